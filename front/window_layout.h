// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout at 1 : 1, for every front end: each control's name,
// kind, parent, place and size, caption, screen-reader name and font, and the
// window's colours. The desktop's form and the browser's page are built from
// this one table.
//
// Captions are the German source texts of the one translation source, in
// the context of the desktop's window ("korvando::TForm1"); the macro below
// is the one Qt Linguist reads, so they are found there as in the code.
#pragma once

#include <array>
#include <string_view>

#include "display/frame.h"
#include "display/raster.h"

#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment) \
  { x, comment }
#endif

namespace korvando {

// A text to translate: the German source and the translator's note that
// tells two equal sources apart ("" for none).
struct LayoutText {
  const char* source = "";
  const char* comment = "";
  constexpr bool Empty() const { return source[0] == '\0'; }
};

inline constexpr char LayoutContext[] = "korvando::TForm1";

enum class ControlKind { Panel, Label, Button, Slider, Radio, Animation, Marker, Picture };

struct WindowControl {
  const char* name;  // the control's objectName
  ControlKind kind;
  const char* parent;  // the panel it lies in, "" for the client area
  int left, top, width, height;
  LayoutText caption{};     // what it shows
  LayoutText accessible{};  // what a screen reader reads, where it differs from the caption
  int fontSize = 0;         // pixels, 0: the parent's
  bool bold = false;
  bool shown = true;  // at a fresh start, under the info page
  Pixel color = 0;    // a panel's fill

  // The table's entries, written as a control and what it has.
  constexpr WindowControl Caption(LayoutText text) const {
    WindowControl c = *this;
    c.caption = text;
    return c;
  }
  constexpr WindowControl Accessible(LayoutText text) const {
    WindowControl c = *this;
    c.accessible = text;
    return c;
  }
  constexpr WindowControl Font(int size, bool isBold) const {
    WindowControl c = *this;
    c.fontSize = size;
    c.bold = isBold;
    return c;
  }
  constexpr WindowControl Hidden() const {
    WindowControl c = *this;
    c.shown = false;
    return c;
  }
  constexpr WindowControl Fill(Pixel fill) const {
    WindowControl c = *this;
    c.color = fill;
    return c;
  }
};

constexpr WindowControl Control(const char* name, ControlKind kind, const char* parent, int left, int top, int width,
                                int height) {
  return {name, kind, parent, left, top, width, height, {}, {}, 0, false, true, 0};
}

// The window's client area, its fill and text colour, and its font.
inline constexpr int ClientWidth = 1010;
inline constexpr int ClientHeight = 689;
inline constexpr Pixel WindowFill = Rgb(65, 65, 65);
inline constexpr Pixel PanelFill = Rgb(75, 75, 75);
inline constexpr Pixel SubPanelFill = Rgb(91, 91, 91);
inline constexpr Pixel WindowText = Rgb(255, 255, 255);
inline constexpr int WindowFontSize = 13;

// The marker lines and shutters: window rows MarkerTop.. for MarkerHeight
// rows; a line is MarkerLineWidth wide at its slider's position; with the
// shutters on, the left one covers from the area's left edge to its line, the
// right one from its line to before ShutterEnd. A slider moves its panel
// sideways as it is, so a wide shutter moved right may reach past the layout.
inline constexpr int MarkerTop = 16;
inline constexpr int MarkerHeight = 384;
inline constexpr int MarkerLineWidth = 2;
inline constexpr int ShutterEnd = 1000;

// Every control, parents before their children, in the order the window
// makes them.
inline constexpr std::array<WindowControl, 41> WindowControls{
    Control("Image1", ControlKind::Picture, "", 8, 8, 1000, 400).Hidden(),
    Control("PaintBox1", ControlKind::Animation, "", AreaLeft, AreaTop, FrameWidth, FrameHeight)
        .Accessible(QT_TRANSLATE_NOOP3("korvando::TForm1", "Animation der Pendelkette", "")),
    Control("Panel1", ControlKind::Marker, "", 8, 16, 2, 384),
    Control("Panel2", ControlKind::Marker, "", 1008, 16, 2, 384),

    Control("Panel3", ControlKind::Panel, "", 8, 616, 1001, 73).Fill(PanelFill),
    Control("Label5", ControlKind::Label, "Panel3", 88, 28, 123, 16)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Markierungslinien", ""))
        .Font(13, true),
    Control("ScrollBar5", ControlKind::Slider, "Panel3", 240, 13, 441, 12)
        .Accessible(QT_TRANSLATE_NOOP3("korvando::TForm1", "Markierungslinien links", "")),
    Control("ScrollBar6", ControlKind::Slider, "Panel3", 240, 45, 441, 12)
        .Accessible(QT_TRANSLATE_NOOP3("korvando::TForm1", "Markierungslinien rechts", "")),
    Control("RadioButton4", ControlKind::Radio, "Panel3", 808, 40, 113, 17)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Blenden an", "")),
    Control("RadioButton5", ControlKind::Radio, "Panel3", 808, 16, 113, 17)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Blenden aus", "")),
    Control("Button9", ControlKind::Button, "Panel3", 696, 12, 41, 16)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Reset", ""))
        .Accessible(QT_TRANSLATE_NOOP3("korvando::TForm1", "Reset links", ""))
        .Font(11, false),
    Control("Button10", ControlKind::Button, "Panel3", 696, 44, 41, 16)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Reset", ""))
        .Accessible(QT_TRANSLATE_NOOP3("korvando::TForm1", "Reset rechts", ""))
        .Font(11, false),

    Control("Panel4", ControlKind::Panel, "", 8, 416, 681, 193).Fill(PanelFill).Font(13, true),
    Control("Label3", ControlKind::Label, "Panel4", 240, 147, 192, 16)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Simulationsgeschwindigkeit", "")),
    Control("Label2", ControlKind::Label, "Panel4", 360, 67, 70, 16)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Amplitude", "")),
    Control("Label1", ControlKind::Label, "Panel4", 360, 27, 65, 16)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Frequenz", "")),
    Control("Label4", ControlKind::Label, "Panel4", 360, 107, 66, 16)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Kopplung", "")),
    Control("ScrollBar3", ControlKind::Slider, "Panel4", 32, 109, 321, 12)
        .Accessible(QT_TRANSLATE_NOOP3("korvando::TForm1", "Kopplung", "slider")),
    Control("ScrollBar2", ControlKind::Slider, "Panel4", 32, 69, 321, 12)
        .Accessible(QT_TRANSLATE_NOOP3("korvando::TForm1", "Amplitude", "slider")),
    Control("ScrollBar1", ControlKind::Slider, "Panel4", 32, 29, 321, 12)
        .Accessible(QT_TRANSLATE_NOOP3("korvando::TForm1", "Frequenz", "slider")),
    Control("ScrollBar4", ControlKind::Slider, "Panel4", 32, 149, 201, 12)
        .Accessible(QT_TRANSLATE_NOOP3("korvando::TForm1", "Simulationsgeschwindigkeit", "slider")),
    Control("RadioButton1", ControlKind::Radio, "Panel4", 512, 40, 145, 17)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "fortlauende Welle", "")),
    Control("RadioButton2", ControlKind::Radio, "Panel4", 512, 80, 113, 17)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "festes Ende", "")),
    Control("RadioButton3", ControlKind::Radio, "Panel4", 512, 120, 113, 17)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "loses Ende", "")),

    Control("Panel5", ControlKind::Panel, "", 696, 416, 313, 193).Fill(PanelFill).Font(13, true),
    Control("Button5", ControlKind::Button, "Panel5", 16, 112, 75, 25)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "NULL", "")),
    Control("Button3", ControlKind::Button, "Panel5", 120, 112, 75, 25)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Stopp", "")),
    Control("Button4", ControlKind::Button, "Panel5", 120, 112, 75, 25)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Weiter", ""))
        .Hidden(),
    Control("Button2", ControlKind::Button, "Panel5", 120, 152, 75, 25)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Ende ", "")),
    Control("Button1", ControlKind::Button, "Panel5", 224, 112, 73, 25)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Info", "")),
    Control("Panel6", ControlKind::Panel, "Panel5", 16, 16, 177, 73).Fill(SubPanelFill),
    Control("Label6", ControlKind::Label, "Panel6", 8, 4, 159, 32)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "harmonische Anregung    des ersten Pendels", "")),
    Control("Button6", ControlKind::Button, "Panel6", 70, 42, 59, 25)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "AN", "")),
    Control("Button7", ControlKind::Button, "Panel6", 70, 42, 59, 25)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "AUS", ""))
        .Hidden(),
    Control("Panel8", ControlKind::Panel, "Panel5", 208, 16, 89, 73).Fill(SubPanelFill),
    Control("Label8", ControlKind::Label, "Panel8", 16, 8, 54, 16)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Störung", "")),
    Control("Button11", ControlKind::Button, "Panel8", 14, 40, 59, 25)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "An", "")),

    Control("Panel7", ControlKind::Panel, "", 8, 8, 1002, 681).Fill(PanelFill),
    Control("Image2", ControlKind::Picture, "Panel7", 128, 16, 761, 581)
        .Accessible(QT_TRANSLATE_NOOP3("korvando::TForm1", "Korvando", "")),
    Control("Label7", ControlKind::Label, "Panel7", 848, 656, 145, 16)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Korvando-Projekt, 2026", "")),
    Control("Button8", ControlKind::Button, "Panel7", 424, 624, 169, 33)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Simulation", ""))
        .Font(13, true),
};

// The buttons that open the menu, besides the controls above, so that
// everything the menu holds is one click or one tap away: one in the free
// place below "Info", where no control lies, and one on the info page beside
// its picture, at the same place in the window. A click on one leaves the
// keyboard's focus where it was (Shift+F10 and the menu key open the menu
// from the keyboard), so neither is a Tab stop.
inline constexpr std::array<WindowControl, 2> MenuButtons{
    Control("MenuButton", ControlKind::Button, "Panel5", 224, 152, 73, 25)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Menü", "")),
    Control("InfoMenuButton", ControlKind::Button, "Panel7", 912, 560, 73, 25)
        .Caption(QT_TRANSLATE_NOOP3("korvando::TForm1", "Menü", "")),
};

// Beside "Simulation" on the info page, in both editions: "wie vorher
// fortsetzen", the experiment as it was at the last "Ende ".
struct ResumeRect {
  int left, top, width, height;
};
inline constexpr ResumeRect ResumePlace{616, 624, 216, 33};

// The control named `name`; the first one for a name not in the table.
constexpr const WindowControl& ControlNamed(std::string_view name) {
  for (const WindowControl& c : WindowControls)
    if (name == c.name) return c;
  return WindowControls[0];
}

}  // namespace korvando
