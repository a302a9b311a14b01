// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language and the translators that give it.
#include "ui/settings/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <utility>

#include "sim/lab_physics.h"

namespace korvando {

namespace {

// The code names the translation file, is stored in the settings and is matched against requested
// languages. It has to be lower case, because LanguageFor lowers an entry before comparing.
struct LanguageRow {
  Language language;
  const char* code;
  const char* nativeName;
  QLocale::Language locale;
  QLocale::Territory territory;
};
// The ten the program is made for; those without a translation in the
// program are not offered.
constexpr LanguageRow Rows[] = {
    {Language::German, "de", "Deutsch", QLocale::German, QLocale::Germany},
    {Language::English, "en", "English", QLocale::English, QLocale::UnitedKingdom},
    {Language::French, "fr", "Français", QLocale::French, QLocale::France},
    {Language::Spanish, "es", "Español", QLocale::Spanish, QLocale::Spain},
    {Language::Italian, "it", "Italiano", QLocale::Italian, QLocale::Italy},
    {Language::Polish, "pl", "Polski", QLocale::Polish, QLocale::Poland},
    {Language::Dutch, "nl", "Nederlands", QLocale::Dutch, QLocale::Netherlands},
    {Language::Portuguese, "pt", "Português", QLocale::Portuguese, QLocale::Portugal},
    {Language::Turkish, "tr", "Türkçe", QLocale::Turkish, QLocale::Turkey},
    {Language::Ukrainian, "uk", "Українська", QLocale::Ukrainian, QLocale::Ukraine},
};

// Indexes by the enumerator's value without looking at the row's language field, so Rows must keep
// the order of the enum. A new language needs its row at the matching position.
const LanguageRow& RowOf(Language language) { return Rows[static_cast<int>(language)]; }

// A path in the program's built-in resources: Polish gives ":/i18n/korvando_pl.qm". The check for
// availability and the loading both use it, so they look for the same file.
QString ProgramTranslation(Language language) {
  return QStringLiteral(":/i18n/korvando_%1.qm").arg(CodeOf(language));
}

// Set by InstallTranslations and read by NumberLocale. A widget given its locale earlier keeps the
// old one after a change.
Language current = Language::German;
// The translators installed last, so that a new choice replaces them.
QList<QPointer<QTranslator>> installed;

}  // namespace

QString CodeOf(Language language) { return QLatin1String(RowOf(language).code); }
QString NativeNameOf(Language language) { return QString::fromUtf8(RowOf(language).nativeName); }

// German is listed without a file because the source texts are German. The result keeps the order
// of Rows and is never empty.
QList<Language> AvailableLanguages() {
  QList<Language> available;
  for (const LanguageRow& row : Rows) {
    if (row.language == Language::German || QFile::exists(ProgramTranslation(row.language))) {
      available.append(row.language);
    }
  }
  return available;
}

// Takes the first entry that is offered, in the user's order of preference: "sv-SE", "fr-CH", "en"
// gives French if its translation is present, as Swedish has no row. An empty list, or one without
// a match, gives German.
Language LanguageFor(const QStringList& uiLanguages) {
  for (const QString& entry : uiLanguages) {
    // "en", "en-US", "en_GB.UTF-8": the language is what comes before the
    // first separator.
    const QString code = entry.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
    // The plain C locale ends the search at once, even if a later entry names an offered language.
    if (code == QLatin1String("c") || code == QLatin1String("posix")) return Language::German;
    if (const auto language = LanguageNamed(code)) return *language;
  }
  return Language::German;
}

Language SystemLanguage() { return LanguageFor(QLocale::system().uiLanguages()); }

// An exact, case-sensitive match on the code. A language whose translation is absent counts as
// unknown, like an empty name.
std::optional<Language> LanguageNamed(QStringView name) {
  for (const Language language : AvailableLanguages()) {
    if (name == CodeOf(language)) return language;
  }
  return std::nullopt;
}

// Replaces the translators of the previous call and makes the language current before loading, so
// CurrentLanguage reports it even when a load fails.
bool InstallTranslations(QCoreApplication& application, Language language) {
  for (const QPointer<QTranslator>& translator : std::as_const(installed)) {
    // Translators are children of the application they were installed for. When main's short-lived
    // core application ends, it deletes them, and the QPointers turn null instead of dangling into
    // the second call.
    if (translator.isNull()) continue;
    QCoreApplication::removeTranslator(translator);
    delete translator.data();
  }
  installed.clear();
  current = language;
  const auto install = [&application](const auto& load) {
    auto* translator = new QTranslator(&application);
    if (!load(*translator)) {
      delete translator;
      return false;
    }
    // Qt asks the translator installed last first, so the program's own texts, installed after
    // Qt's, win where both have an entry.
    QCoreApplication::installTranslator(translator);
    installed.append(translator);
    return true;
  };
  // Qt's own texts from the system (pt's from pt_BR, the one Debian has);
  // missing, they stay English, which is no reason to refuse the language.
  bool qtLoaded = true;
  // Qt's source texts are English already, so there is nothing to load for it.
  if (language != Language::English) {
    qtLoaded = install([language](QTranslator& t) {
      return t.load(LocaleOf(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
             t.load(QStringLiteral("qtbase_%1_BR").arg(CodeOf(language)),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
  }
  if (language == Language::German) return qtLoaded;
  return install([language](QTranslator& t) { return t.load(ProgramTranslation(language)); });
}

// A missing entry reads as an empty string, which matches no code, so the caller gets nullopt.
std::optional<Language> RememberedLanguage(const QSettings& file) {
  return LanguageNamed(file.value(QStringLiteral("language")).toString());
}

// Stored as the code, not the enum's number, so the entry keeps its meaning if the enum is
// reordered.
void RememberLanguage(QSettings& file, Language language) { file.setValue(QStringLiteral("language"), CodeOf(language)); }

Language CurrentLanguage() { return current; }

QLocale LocaleOf(Language language) { return QLocale(RowOf(language).locale, RowOf(language).territory); }

// Follows the window's language, not the system's: in German 0.5 is written "0,5" on any machine.
QLocale NumberLocale() { return LocaleOf(CurrentLanguage()); }

// Fixed notation, so no exponent appears however large or small the value; DecimalsFor picks the
// decimals from the value's size.
QString SignificantNumber(double value, int significant) {
  return NumberLocale().toString(value, 'f', DecimalsFor(value, significant));
}

}  // namespace korvando
