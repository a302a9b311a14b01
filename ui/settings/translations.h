// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: German, the program's own, or English from its
// built-in translation; Qt's own texts (the sliders' menu, standard dialogs)
// follow in the same language.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QStringView>
#include <optional>

class QCoreApplication;

namespace korvando {

enum class Language { German, English };

// The language for the user's UI languages, most wanted first (as
// QLocale::uiLanguages gives them): English when an English entry comes
// before any German one, German otherwise, also for the C and POSIX locales
// and when neither is asked for.
Language LanguageFor(const QStringList& uiLanguages);

// The language of the system's UI languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language SystemLanguage();

// "de" or "en", as --lang takes them; nothing for any other name.
std::optional<Language> LanguageNamed(QStringView name);

// Installs the program's translation and Qt's own for `language` in place of
// any installed before: for English the program's built-in one (Qt's own
// texts are English already), for German Qt's from the system (the program's
// texts are German already). False when that translation cannot be loaded;
// the untranslated texts stay.
bool InstallTranslations(QCoreApplication& application, Language language);

// The language last installed; German until then.
Language CurrentLanguage();

// Numbers as the window's language writes them: 14,4 in German, 14.4 in English.
QLocale NumberLocale();
// `value` so written with `significant` digits: 0,00100, 0,398, 2,00.
QString SignificantNumber(double value, int significant);

}  // namespace korvando
