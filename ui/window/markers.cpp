// SPDX-License-Identifier: GPL-3.0-or-later
// The marker lines and shutters over the animation area. They move and resize
// two panels and show the last frame again; the simulation is never touched.
#include <QRadioButton>
#include <QScrollBar>

#include "front/window_layout.h"
#include "ui/window/form1.h"

namespace korvando {

void TForm1::ScrollBar5Change() {
  layout_.Place(Panel1, MarkerRect(ScrollBar5->value(), LayoutRect(Panel1).width()));
  renderer_.ShowFrame();
}

void TForm1::ScrollBar6Change() {
  layout_.Place(Panel2, MarkerRect(ScrollBar6->value(), LayoutRect(Panel2).width()));
  renderer_.ShowFrame();
}

// Left "Reset": 0 clamps to the slider's minimum, 8.
void TForm1::Button9Click() { ScrollBar5->setValue(0); }

// Right "Reset": back to the maximum and start value.
void TForm1::Button10Click() { ScrollBar6->setValue(RightMarkerSlider.start); }

// "Blenden an": the left shutter covers columns 8..left position, the right
// one right position..999.
void TForm1::RadioButton4Click() {
  layout_.Place(Panel1, MarkerRect(AreaLeft, ScrollBar5->value() - (AreaLeft - 1)));
  layout_.Place(Panel2, MarkerRect(ScrollBar6->value(), ShutterEnd - ScrollBar6->value()));
  renderer_.ShowFrame();
}

// "Blenden aus": both back to 2-pixel lines at the slider positions.
void TForm1::RadioButton5Click() {
  pump_.RunSerially(
      shuttersOffCalls_,
      [this] {
        layout_.Place(Panel1, MarkerRect(ScrollBar5->value(), MarkerLineWidth));
        layout_.Place(Panel2, MarkerRect(ScrollBar6->value(), MarkerLineWidth));
      },
      [this] { renderer_.ShowFrame(); });
}

}  // namespace korvando
