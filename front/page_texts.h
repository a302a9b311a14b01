// SPDX-License-Identifier: GPL-3.0-or-later
// Texts only the browser edition shows, in the one translation source
// (context "Page"; the macro below is the one Qt Linguist reads). The page
// looks each up by its German source.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x  // a text with a count, in the language's plural forms
#endif

namespace korvando {

inline constexpr const char* PageTexts[] = {
    // The context menu: the worksheet picture as vector graphics (the
    // desktop's file dialog offers it as a file type).
    QT_TRANSLATE_NOOP("Page", "Bild für den Druck als SVG speichern …"),
    // The quick guide's button.
    QT_TRANSLATE_NOOP("Page", "Schließen"),
    // A slider's context menu, in the words of a desktop scroll bar's.
    QT_TRANSLATE_NOOP("Page", "Hierher scrollen"),
    QT_TRANSLATE_NOOP("Page", "Linker Rand"),
    QT_TRANSLATE_NOOP("Page", "Rechter Rand"),
    QT_TRANSLATE_NOOP("Page", "Eine Seite nach links"),
    QT_TRANSLATE_NOOP("Page", "Eine Seite nach rechts"),
    QT_TRANSLATE_NOOP("Page", "Nach links scrollen"),
    QT_TRANSLATE_NOOP("Page", "Nach rechts scrollen"),
    // The installed app: a newer build is ready, the page shown is the old one.
    QT_TRANSLATE_NOOP("Page", "Neue Version – neu laden"),
    // The lab's tempo list for an experiment of the machine's own tempo (the
    // desktop's), which the page does not have.
    QT_TRANSLATE_NOOP("Page", "Rechnertempo, hier %1/s"),
    QT_TRANSLATE_N_NOOP("Page", "Der Versuch hat das Tempo des Rechners, das die Seite nicht hat: hier läuft er "
                                "gleichmäßig mit %n Zyklen je Sekunde. Gespeichert und als Link behält er das Tempo "
                                "des Rechners, bis ein anderes gewählt ist."),
    // "Link kopieren": what was copied, or where the link stands when the
    // clipboard refuses it; and that a page that is a file shares nothing.
    QT_TRANSLATE_NOOP("Page", "In der Zwischenablage steht der Link zu diesem Versuch: %1"),
    QT_TRANSLATE_NOOP("Page", "Der Link zu diesem Versuch steht in der Adresszeile, zum Kopieren von dort: %1"),
    QT_TRANSLATE_NOOP("Page", "Diese Seite ist eine Datei auf diesem Computer: der Link öffnet den Versuch nur in "
                              "dieser Datei auf diesem Computer. Zum Weitergeben die Seite auf eine Lernplattform oder "
                              "einen Webserver legen und den Link dort kopieren."),
};

// The quick guide's row for "Ende " in the page, which cannot close itself.
inline constexpr const char* PageEndDoes =
    QT_TRANSLATE_NOOP("Page", "Beendet den Lauf und zeigt die Info-Seite über einer frischen Kette, wie nach einem "
                              "neuen Start.");

}  // namespace korvando
