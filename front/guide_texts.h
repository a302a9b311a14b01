// SPDX-License-Identifier: GPL-3.0-or-later
// The quick guide's words, for both editions: what each menu entry does
// (context "korvando::ClassroomView", by the entry's German name), and the
// guide's rows of controls, keys and mouse actions (context
// "korvando::QuickGuide"). The macros below are the ones Qt Linguist reads;
// a front end translates each text and names the controls by their captions.
#pragma once

#include <string_view>
#include <vector>

#include "front/lab_layout.h"

#ifndef QT_TRANSLATE_NOOP
// Keeps the second argument and drops the scope, so without Qt every table below is made of plain
// string literals. The guard lets a definition that came first stand, be it Qt's or that of
// another header with this same fallback.
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace korvando {

// Has to match, letter for letter, the scope written in the macros of MenuEntryTexts. The macro
// throws its scope away when compiled, so the compiler can't notice when the two drift apart, and
// lookups would then miss their translations.
inline constexpr char MenuTextContext[] = "korvando::ClassroomView";
// Bound in the same way to the scope of the control, key and mouse rows, the title, the intro and
// the headings. The rows of GuideLabRows() belong to the lab panel's context instead and aren't
// found under this one.
inline constexpr char GuideContext[] = "korvando::QuickGuide";

struct MenuEntryText {
  // Search key and translatable text at once. MenuEntryDoes compares it exactly, so the space and
  // the "…" in "Bild speichern …" count. Rewording it also means changing the callers that pass
  // the name and the translations keyed by it.
  const char* entry;
  const char* does;
};
// Both texts of an entry carry the macro, since both are translated. Entry names should stay
// unique, because the search stops at the first match. "Kurzanleitung" and "Laboransicht" occur
// again below as title and heading, but under the guide's context, so each needs a translation in
// both.
inline constexpr MenuEntryText MenuEntryTexts[] = {
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Vergrößern"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView", "Zeigt das ganze Fenster eine Stufe größer (um ein Viertel).")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Verkleinern"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView", "Zeigt das ganze Fenster eine Stufe kleiner.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Originalgröße"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView", "Zeigt das Fenster wieder in seiner Originalgröße.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "An Fenster anpassen"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Passt die Größe dem Fenster an und folgt ihm, bis Sie selbst vergrößern oder verkleinern.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Vollbild"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView", "Zeigt das Fenster über den ganzen Bildschirm; Esc kehrt zurück.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Laboransicht"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Zeigt rechts Messwerte, Dämpfung, Maschinentempo, Einzelschritt, Stoppuhr und den "
                       "Verlauf an den Markierungslinien.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Gleichmäßige Geschwindigkeit"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Die Welle läuft auf jedem Rechner gleich schnell, in Bildern im Takt des Bildschirms.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Tempo"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Wie schnell die Simulation läuft, auch in Zeitlupe (×0,1, ×0,25, …); bei ×1 und der "
                       "Start-Simulationsgeschwindigkeit ist eine Zeiteinheit eine Sekunde.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Einzelschritt"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Hält an und rückt die Simulation um einen Schritt weiter (so weit, wie die Laboransicht "
                       "ihn wählt, sonst um ein Bild).")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Bild kopieren"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Legt das Bild der Kette mit den Markierungslinien in die Zwischenablage.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Bild speichern …"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView", "Speichert das Bild der Kette als PNG-Datei.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Bild für den Druck speichern …"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Speichert das Bild für ein Arbeitsblatt: groß und hell, als PNG oder SVG.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Messwerte kopieren"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Legt die Messwerte des Diagramms der Laboransicht als Tabelle in die "
                       "Zwischenablage (für eine Tabellenkalkulation).")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Messwerte speichern …"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Speichert die Messwerte des Diagramms der Laboransicht als CSV-Datei.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Druckbild mit Bildunterschrift"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Schreibt die Einstellungen und die Zeit unter das Bild für den Druck, damit es ohne den "
                       "Bildschirm lesbar ist.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Druckbild mit den Diagrammen"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Setzt die Diagramme der gezeigten Seite der Laboransicht unter das Bild für den Druck.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Versuch öffnen …"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Öffnet einen gespeicherten Versuch: Regler, Randbedingung, Linien und Ansicht.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Versuch speichern …"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView", "Speichert die Einstellungen des Versuchs in eine Datei.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Link kopieren"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView",
                       "Legt den Versuch als Link in die Zwischenablage: an die Adresse von korvando.html "
                       "angehängt öffnet er ihn im Browser, und „korvando“ öffnet ihn von der Befehlszeile.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Kurzanleitung"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView", "Diese Seite.")},
    {QT_TRANSLATE_NOOP("korvando::ClassroomView", "Über Korvando"),
     QT_TRANSLATE_NOOP("korvando::ClassroomView", "Version und Lizenz.")},
};

// What the menu entry named `entry` (its German name) does; "" if none.
inline const char* MenuEntryDoes(std::string_view entry) {
  // A plain walk from the top: the table is short and in no sorted order, so a binary search
  // wouldn't work on it.
  for (const MenuEntryText& t : MenuEntryTexts) {
    // With a string_view on the left this compares characters, not addresses, and over the full
    // length: "Bild" finds nothing, though "Bild kopieren" begins with it. A name already
    // translated finds nothing either, so look up first and translate the result.
    if (entry == t.entry) return t.does;
  }
  // A miss gives a valid pointer just as a hit does, so callers can read the result without a null
  // check. Either way it points to a literal that lasts for the whole program, however short-lived
  // `entry` is.
  return "";
}

// A row of the guide's controls: one control by its name in the window's
// layout, or two of a pair ("AN / AUS"), or a label and its control
// ("Störung: An").
struct GuideControlRow {
  // An identifier rather than words to show, which is why the rows leave it outside the macro. It
  // is tied to the layout by spelling alone: renaming a control there doesn't fail to compile
  // here.
  const char* first;
  const char* second;  // "" for a control alone
  // Tells apart two kinds of row that both fill `second`: "Button6", "Button7" with false are two
  // controls of equal rank, while "Label8", "Button11" with true is one control behind its label.
  // A label may also stand alone with false, as "Label5" does.
  bool labelled;       // first is a label before the second
  // One text for the whole row, so for a pair it has to describe both controls together.
  const char* does;
};
// Fields are given by position, so a row for a single control still has to write out `second` and
// `labelled` before its text.
inline constexpr GuideControlRow GuideControlRows[] = {
    {"Button8", "", false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Schließt die Info-Seite und startet die Simulation mit der Kette in Ruhe.")},
    {"Button6", "Button7", false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Schaltet die harmonische Anregung des ersten Pendels ein und aus.")},
    {"Label8", "Button11", true,
     QT_TRANSLATE_NOOP("korvando::QuickGuide",
                       "Ein einzelner Puls: stellt Kopplung und Amplitude groß ein und lenkt das erste Pendel einmal aus.")},
    {"Button5", "", false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Bringt alle Pendel sofort in Ruhe, auch während angehalten ist.")},
    {"Button3", "Button4", false, QT_TRANSLATE_NOOP("korvando::QuickGuide", "Hält die Simulation an und setzt sie fort.")},
    {"Button1", "", false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Zeigt die Info-Seite; die Kette kommt zur Ruhe, beide Anregungen sind aus.")},
    {"Button2", "", false, QT_TRANSLATE_NOOP("korvando::QuickGuide", "Beendet das Programm.")},
    {"MenuButton", "", false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide",
                       "Öffnet das Menü: Laboransicht, Tempo, Einzelschritt, Bilder, Messwerte, Versuche, Öffnen, "
                       "Speichern, Link, Kurzanleitung.")},
    {"ScrollBar1", "", false, QT_TRANSLATE_NOOP("korvando::QuickGuide", "Die Frequenz der harmonischen Anregung.")},
    {"ScrollBar2", "", false, QT_TRANSLATE_NOOP("korvando::QuickGuide", "Wie weit die Anregung das erste Pendel auslenkt.")},
    {"ScrollBar3", "", false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide",
                       "Wie stark benachbarte Pendel gekoppelt sind: je stärker, desto schneller läuft die Welle.")},
    {"ScrollBar4", "", false, QT_TRANSLATE_NOOP("korvando::QuickGuide", "Wie viel Simulationszeit ein Schritt weiterrückt.")},
    {"RadioButton1", "", false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Die Welle läuft rechts aus dem Bild und kommt nicht zurück.")},
    {"RadioButton2", "", false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide",
                       "Das letzte Pendel ist festgehalten: die Welle wird mit Phasensprung zurückgeworfen.")},
    {"RadioButton3", "", false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Das letzte Pendel ist frei: die Welle wird ohne Phasensprung zurückgeworfen.")},
    {"Label5", "", false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Die beiden Schieberegler verschieben die linke und die rechte Markierungslinie.")},
    {"Button9", "", false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Bringt die linke Linie an den linken, die rechte an den rechten Rand zurück.")},
    {"RadioButton4", "RadioButton5", false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide",
                       "Verbreitert die Linien zu Blenden, die die Kette links und rechts davon verdecken, und macht sie "
                       "wieder schmal.")},
};

// A row of keys or mouse actions: what (a key's own name when `named`, else a
// text to translate) and what it does; some are the desktop's alone.
struct GuideRow {
  // Has to agree with `named`: "F1" is true and stands outside the macro, "Leertaste" is false and
  // inside it. A text left outside the macro but marked false would be looked up without ever
  // having been collected for translation.
  const char* what;
  bool named;
  const char* does;
  // The default lets a row stop after `does` and so apply to both editions; only a row for the
  // desktop alone adds a fourth value.
  bool desktopOnly = false;
};
// No row here sets `desktopOnly`, so all of these keys are listed in both editions.
inline constexpr GuideRow GuideKeyRows[] = {
    {"F1", true, QT_TRANSLATE_NOOP("korvando::QuickGuide", "Diese Kurzanleitung")},
    {"Esc", true, QT_TRANSLATE_NOOP("korvando::QuickGuide", "Vollbild verlassen")},
    {QT_TRANSLATE_NOOP("korvando::QuickGuide", "Tab, Umschalt+Tab"), false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide",
                       "Zum nächsten, zum vorigen Bedienelement; ein gelber Rahmen zeigt, wo Sie sind.")},
    {QT_TRANSLATE_NOOP("korvando::QuickGuide", "Leertaste"), false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Drückt die Schaltfläche mit dem Rahmen oder wählt das Optionsfeld.")},
    {QT_TRANSLATE_NOOP("korvando::QuickGuide", "Pfeiltasten, Bild auf/ab"), false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Bewegen den Schieberegler mit dem Rahmen um einen Schritt.")},
    {QT_TRANSLATE_NOOP("korvando::QuickGuide", "Pos1, Ende"), false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Bringen den Schieberegler an sein Ende.")},
};
// These are all phrases, not key names, so `named` is false throughout. The trailing true on the
// slider's own right-click menu is its `desktopOnly`, which drops that row from the browser's
// guide.
inline constexpr GuideRow GuideMouseRows[] = {
    {QT_TRANSLATE_NOOP("korvando::QuickGuide", "Klick"), false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide",
                       "Auf eine Schaltfläche: drückt sie; in das Feld eines Optionsfelds: wählt es.")},
    {QT_TRANSLATE_NOOP("korvando::QuickGuide", "Rechtsklick ins Fenster"), false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Öffnet das Menü mit den Einträgen oben.")},
    {QT_TRANSLATE_NOOP("korvando::QuickGuide", "Langer Druck mit dem Finger"), false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide",
                       "Auf die Kette oder die Info-Seite, wo er nichts greift: öffnet das Menü wie ein Rechtsklick.")},
    {QT_TRANSLATE_NOOP("korvando::QuickGuide", "Rechtsklick auf einen Schieberegler"), false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Sein eigenes Menü: an diese Stelle, an die Enden, Schritte."), true},
    {QT_TRANSLATE_NOOP("korvando::QuickGuide", "Kugel 1 ziehen"), false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide",
                       "Während die Simulation läuft: führt das erste Pendel von Hand; Loslassen gibt es frei.")},
    {QT_TRANSLATE_NOOP("korvando::QuickGuide", "Markierungslinie ziehen"), false,
     QT_TRANSLATE_NOOP("korvando::QuickGuide", "Verschiebt die Linie (mit ihrer Blende) wie ihr Schieberegler.")},
};

// The guide's title, its opening sentence and its headings.
inline constexpr const char* GuideTitle = QT_TRANSLATE_NOOP("korvando::QuickGuide", "Kurzanleitung");
// The compiler joins the pieces into one string, so the space ending each piece but the last is
// needed: without it "erste" and "Pendel" would run together. The joined text is the translation
// key, so even a changed space calls for an updated translation.
inline constexpr const char* GuideIntro =
    QT_TRANSLATE_NOOP("korvando::QuickGuide",
                      "Korvando zeigt eine Kette gekoppelter Torsionspendel als Reihe von Kugeln. Das erste "
                      "Pendel wird angeregt, die Welle läuft nach rechts und wird am Ende zurückgeworfen "
                      "oder läuft hinaus.");
inline constexpr const char* GuideControlsHeading =
    QT_TRANSLATE_NOOP("korvando::QuickGuide", "Schaltflächen und Schieberegler");
// Translated under the guide's context, unlike the entries listed beneath it, which use
// MenuTextContext. The inner quotes are typographic and so don't end the literal.
inline constexpr const char* GuideMenuHeading =
    QT_TRANSLATE_NOOP("korvando::QuickGuide", "Menü (Knopf „Menü“, Rechtsklick oder langer Druck)");
inline constexpr const char* GuideKeysHeading = QT_TRANSLATE_NOOP("korvando::QuickGuide", "Tasten");
// Covers touch as well, since GuideMouseRows also holds the long press with a finger.
inline constexpr const char* GuideMouseHeading = QT_TRANSLATE_NOOP("korvando::QuickGuide", "Maus und Finger");
// The lab view's controls with what each does, which elsewhere only a tool
// tip tells, and a touch screen shows no tool tip.
inline constexpr const char* GuideLabHeading = QT_TRANSLATE_NOOP("korvando::QuickGuide", "Laboransicht");

// A lab control named as it shows (its caption, else its screen-reader name)
// and what it does (its tool tip, else its description), both texts of the
// lab panel's context ("korvando::LabPanel"); in the panel's order.
struct GuideLabRow {
  // Never null in a row made by GuideLabRows(), and the same holds for `does`. Both are borrowed
  // pointers to the lab control's own texts, so a row is cheap to copy and frees nothing.
  const char* what;
  const char* does;
};
// Built anew on each call, as the rows are chosen from LabControls rather than written out here.
// The caller owns the vector but not the texts, which aren't copied.
inline std::vector<GuideLabRow> GuideLabRows() {
  std::vector<GuideLabRow> rows;
  for (const LabControl& c : LabControls) {
    // Only a null tip gives way to the description; an empty one would be kept and leave the row
    // without an explanation.
    const char* does = c.tip != nullptr ? c.tip : c.description;
    // The same choice for the name: a control with a caption is listed by it even if it has a
    // screen-reader name too, so the guide uses the word seen on the panel.
    const char* what = c.caption != nullptr ? c.caption : c.accessible;
    // A control is left out without notice when both sources of its name, or both of its
    // explanation, are null. The result can thus be shorter than LabControls, and a row's index is
    // no index into that table.
    if (does != nullptr && what != nullptr) rows.push_back({what, does});
  }
  return rows;
}

}  // namespace korvando
