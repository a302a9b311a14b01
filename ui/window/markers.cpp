// SPDX-License-Identifier: GPL-3.0-or-later
// The marker lines and shutters over the animation area: the session places
// the two panels, the window moves and resizes them and shows the last frame
// again; the simulation is never touched.
#include <QRadioButton>
#include <QScrollBar>

#include "front/window_layout.h"
#include "ui/window/form1.h"

namespace korvando {

void TForm1::PlaceMarkers() {
  const MarkerPlace left = session_.LeftPanel(), right = session_.RightPanel();
  layout_.Place(Panel1, MarkerRect(left.left, left.width));
  layout_.Place(Panel2, MarkerRect(right.left, right.width));
}

void TForm1::ScrollBar5Change() {
  session_.SetPosition(SliderName::LeftMarker, ScrollBar5->value());
  PlaceMarkers();
  session_.Renderer().ShowFrame();
}

void TForm1::ScrollBar6Change() {
  session_.SetPosition(SliderName::RightMarker, ScrollBar6->value());
  PlaceMarkers();
  session_.Renderer().ShowFrame();
}

// Left "Reset": to the slider's minimum, 8.
void TForm1::Button9Click() { session_.Press(Command::ResetLeft); }

// Right "Reset": back to the maximum and start value.
void TForm1::Button10Click() { session_.Press(Command::ResetRight); }

// "Blenden an": the left shutter covers columns 8..left position, the right
// one right position..999.
void TForm1::RadioButton4Click() {
  session_.SetShutters(true);
  PlaceMarkers();
  session_.Renderer().ShowFrame();
}

// "Blenden aus": both back to 2-pixel lines at the slider positions.
void TForm1::RadioButton5Click() {
  pump_.RunSerially(
      shuttersOffCalls_,
      [this] {
        session_.SetShutters(false);
        PlaceMarkers();
      },
      [this] { session_.Renderer().ShowFrame(); });
}

}  // namespace korvando
