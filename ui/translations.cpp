// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language and the translators that give it.
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace korvando {

namespace {

Language current = Language::German;
// The translators installed last, so that a new choice replaces them.
QPointer<QTranslator> programTranslator;
QPointer<QTranslator> qtTranslator;

void Remove(QPointer<QTranslator>& translator) {
  if (translator.isNull()) return;
  QCoreApplication::removeTranslator(translator);
  delete translator.data();
}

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
  Remove(programTranslator);
  Remove(qtTranslator);
  current = language;
  if (language == Language::English) {
    // Qt's own texts are English already; only the program's need a translation.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/i18n/korvando_en.qm"))) {
      delete translator;
      return false;
    }
    QCoreApplication::installTranslator(translator);
    programTranslator = translator;
    return true;
  }
  auto* translator = new QTranslator(&application);
  if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  qtTranslator = translator;
  return true;
}

Language CurrentLanguage() { return current; }

}  // namespace korvando
