// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: German, the program's own, or one of its built-in
// translations (translations/korvando_<code>.ts); Qt's own texts (the
// sliders' menu, standard dialogs) follow in the same language.
#pragma once

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QStringView>
#include <optional>

class QCoreApplication;
class QSettings;

namespace korvando {

enum class Language { German, English, French, Spanish, Italian, Polish, Dutch, Portuguese, Turkish, Ukrainian };

// Its code as --lang, the settings and the translation's file name have it: "de", "fr", …
QString CodeOf(Language language);
// Its name in its own words, as a menu offers it: "Deutsch", "Français", …
QString NativeNameOf(Language language);
// German and every language the program has a translation of, in the order
// of the enum.
QList<Language> AvailableLanguages();

// The language for the user's UI languages, most wanted first (as
// QLocale::uiLanguages gives them): the first one the program speaks,
// German for the C and POSIX locales and when it speaks none of them.
Language LanguageFor(const QStringList& uiLanguages);

// The language of the system's UI languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language SystemLanguage();

// The available language with that code, as --lang takes them; nothing for any other name.
std::optional<Language> LanguageNamed(QStringView name);

// Installs the program's translation and Qt's own for `language` in place of
// any installed before: the program's built-in one (none for German, its
// texts are German already) and Qt's from the system (none for English, Qt's
// texts are English already). False when the program's translation cannot be
// loaded, or for German Qt's; the untranslated texts stay.
bool InstallTranslations(QCoreApplication& application, Language language);

// The language chosen in the menu, kept in the settings file under
// "language" for the next start; nothing when none was or the program no
// longer has it.
std::optional<Language> RememberedLanguage(const QSettings& file);
void RememberLanguage(QSettings& file, Language language);

// The language last installed; German until then.
Language CurrentLanguage();

// Numbers as the window's language writes them: 14,4 in German, 14.4 in English.
QLocale LocaleOf(Language language);
QLocale NumberLocale();
// `value` so written with `significant` digits: 0,00100, 0,398, 2,00.
QString SignificantNumber(double value, int significant);

}  // namespace korvando
