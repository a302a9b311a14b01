// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language and the translators that give it.
#include "ui/settings/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

#include "sim/lab_physics.h"

namespace korvando {

namespace {

Language current = Language::German;
// The translator installed last, so that a new choice replaces it.
QPointer<QTranslator> installed;

}  // namespace

Language LanguageFor(const QStringList& uiLanguages) {
  for (const QString& entry : uiLanguages) {
    // "en", "en-US", "en_GB.UTF-8": the language is what comes before the
    // first separator.
    const QString code = entry.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
    if (code == QLatin1String("en")) return Language::English;
    if (code == QLatin1String("de") || code == QLatin1String("c") || code == QLatin1String("posix")) {
      return Language::German;
    }
  }
  return Language::German;
}

Language SystemLanguage() { return LanguageFor(QLocale::system().uiLanguages()); }

std::optional<Language> LanguageNamed(QStringView name) {
  if (name == u"de") return Language::German;
  if (name == u"en") return Language::English;
  return std::nullopt;
}

bool InstallTranslations(QCoreApplication& application, Language language) {
  if (!installed.isNull()) {
    QCoreApplication::removeTranslator(installed);
    delete installed.data();
  }
  current = language;
  // One translator either way: English needs only the program's (Qt's texts
  // are English already), German only Qt's (the program's are German already).
  auto* translator = new QTranslator(&application);
  const bool loaded =
      language == Language::English
          ? translator->load(QStringLiteral(":/i18n/korvando_en.qm"))
          : translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!loaded) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

Language CurrentLanguage() { return current; }

QLocale NumberLocale() {
  return CurrentLanguage() == Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                : QLocale(QLocale::German, QLocale::Germany);
}

QString SignificantNumber(double value, int significant) {
  return NumberLocale().toString(value, 'f', DecimalsFor(value, significant));
}

}  // namespace korvando
