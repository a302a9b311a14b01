// SPDX-License-Identifier: GPL-3.0-or-later
// The marker lines and shutters over the animation area. They move and resize
// two panels and show the last frame again; the simulation is never touched.
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "display/frame.h"
#include "ui/form1.h"

namespace korvando {

namespace {

constexpr int MarkerTop = 16;       // window rows 16..399 carry lines and shutters
constexpr int MarkerHeight = 384;   // pixels
constexpr int LineWidth = 2;        // pixels
constexpr int AreaLeft = 8;         // first window column of the animation area
constexpr int ShutterEnd = 1000;    // the right shutter ends before this column

// A width of 0 or less shows nothing. A wide shutter moved to the right may
// reach past the layout, over the window's own colour.
QRect MarkerRect(int left, int width) { return QRect(left, MarkerTop, std::max(width, 0), MarkerHeight); }

}  // namespace

void TForm1::ScrollBar5Change() {
  PlaceAt(Panel1, MarkerRect(ScrollBar5->value(), LayoutRect(Panel1).width()));
  ShowFrame();
}

void TForm1::ScrollBar6Change() {
  PlaceAt(Panel2, MarkerRect(ScrollBar6->value(), LayoutRect(Panel2).width()));
  ShowFrame();
}

// Left "Reset": 0 clamps to the slider's minimum, 8.
void TForm1::Button9Click() { ScrollBar5->setValue(0); }

// Right "Reset": back to the maximum and start value.
void TForm1::Button10Click() { ScrollBar6->setValue(1008); }

// "Blenden an": the left shutter covers columns 8..left position, the right
// one right position..999.
void TForm1::RadioButton4Click() {
  PlaceAt(Panel1, MarkerRect(AreaLeft, ScrollBar5->value() - (AreaLeft - 1)));
  PlaceAt(Panel2, MarkerRect(ScrollBar6->value(), ShutterEnd - ScrollBar6->value()));
  ShowFrame();
}

// "Blenden aus": both back to 2-pixel lines at the slider positions.
void TForm1::RadioButton5Click() {
  RunSerially(
      shuttersOffCalls_,
      [this] {
        PlaceAt(Panel1, MarkerRect(ScrollBar5->value(), LineWidth));
        PlaceAt(Panel2, MarkerRect(ScrollBar6->value(), LineWidth));
      },
      [] { ShowFrame(); });
}

}  // namespace korvando
