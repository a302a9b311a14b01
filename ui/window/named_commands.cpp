// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands, sliders and choices by name, for what is added around
// it: each works the window's own control, so its own handler runs.
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "ui/window/form1.h"

namespace korvando {

// Maps each name to a widget and acts through that widget, so a change made by name takes the same
// path as one made by hand. State is read back from session_, not from the widgets. Apply and Read
// carry a whole experiment in and out on the same footing. The lookups don't return null: a value
// outside the enumeration falls through to a default control.
QAbstractButton* TForm1::ButtonOf(Command command) const {
  switch (command) {
    case Command::Simulation: return Button8;
    case Command::Info: return Button1;
    case Command::Stopp: return Button3;
    case Command::Weiter: return Button4;
    case Command::Null: return Button5;
    case Command::An: return Button6;
    case Command::Aus: return Button7;
    case Command::Pulse: return Button11;
    case Command::Ende: return Button2;
    case Command::ResetLeft: return Button9;
    case Command::ResetRight: return Button10;
  }
  return Button8;
}

QScrollBar* TForm1::SliderOf(SliderName slider) const {
  switch (slider) {
    case SliderName::Frequency: return ScrollBar1;
    case SliderName::Amplitude: return ScrollBar2;
    case SliderName::Coupling: return ScrollBar3;
    case SliderName::Speed: return ScrollBar4;
    case SliderName::LeftMarker: return ScrollBar5;
    case SliderName::RightMarker: return ScrollBar6;
  }
  return ScrollBar1;
}

// RunningWave leaves the switch and shares the default's button.
QAbstractButton* TForm1::BoundaryButtonOf(Boundary boundary) const {
  switch (boundary) {
    case Boundary::FixedEnd: return RadioButton2;
    case Boundary::LooseEnd: return RadioButton3;
    case Boundary::RunningWave: break;
  }
  return RadioButton1;
}

QAbstractButton* TForm1::ShutterButtonOf(bool on) const { return on ? RadioButton4 : RadioButton5; }

// The last control of the working area in the Tab order, before the info
// page's "Simulation".
QWidget* TForm1::LastWorkingControl() const { return Button11; }

// click() does nothing on a disabled button, so a command that is disabled at the moment is
// ignored.
void TForm1::Press(Command command) { ButtonOf(command)->click(); }

// isHidden() tells only whether the button itself was hidden. One in a window not yet shown still
// counts as offered, and so does a disabled one.
bool TForm1::Offers(Command command) const { return !ButtonOf(command)->isHidden(); }

int TForm1::Position(SliderName slider) const { return session_.Position(slider); }

// The scroll bar clamps the position to its range and signals only a real change, so setting the
// present value runs no handler.
void TForm1::SetPosition(SliderName slider, int position) { SliderOf(slider)->setValue(position); }

Boundary TForm1::BoundaryMode() const { return session_.BoundaryMode(); }

void TForm1::ChooseBoundary(Boundary boundary) { BoundaryButtonOf(boundary)->setChecked(true); }

bool TForm1::Shutters() const { return session_.Shutters(); }

// Off is chosen by checking the other button, because the checked radio button of an exclusive
// group can't be unchecked directly.
void TForm1::SetShutters(bool on) { ShutterButtonOf(on)->setChecked(true); }

void TForm1::Apply(const Experiment& e) {
  ScrollBar1->setValue(e.controls.frequency);
  ScrollBar2->setValue(e.controls.amplitude);
  ScrollBar3->setValue(e.controls.coupling);
  ScrollBar4->setValue(e.controls.speed);
  ChooseBoundary(e.controls.Checked());
  ScrollBar5->setValue(e.leftMarker);
  ScrollBar6->setValue(e.rightMarker);
  // Comes last because switching the shutters off processes pending events in RadioButton5Click;
  // by then the sliders and the boundary are set.
  SetShutters(e.shutters);
}

// Overwrites these four fields and leaves anything else in `e` as the caller had it.
void TForm1::Read(Experiment& e) {
  const Experiment shown = session_.CurrentExperiment();
  e.controls = shown.controls;
  e.leftMarker = shown.leftMarker;
  e.rightMarker = shown.rightMarker;
  e.shutters = shown.shutters;
}

void TForm1::TakeBall(double x) { session_.TakeBallAt(x); }

AnimationState TForm1::ShownState() const { return session_.Shown(); }

}  // namespace korvando
