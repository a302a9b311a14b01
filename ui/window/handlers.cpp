// SPDX-License-Identifier: GPL-3.0-or-later
// The command buttons: start and restart, pause and resume, zero, the drives of
// pendulum 1, and the end of the program. What a command does is the session's
// command; the window shows which button of a pair the session offers.
// Between two cycles of the run loop they change only the shared state; the
// loop acts on it at its next cycle.
#include <QPushButton>
#include <QScrollBar>

#include "sim/run_loop.h"
#include "ui/window/form1.h"
#include "ui/window/info_cover.h"

namespace korvando {

// "Simulation": starts the run, or restarts the active one in place. A
// second press while this one processes events hides the panel again and
// starts (or restarts) once; two restarts in one pass are one restart.
void TForm1::Button8Click() {
  const bool ranHere = pump_.RunSerially(simulationCalls_, [this] { HideInfoPage(); }, [] {});
  if (!ranHere) return;
  const HandlerPump::Deeper deeper(pump_);  // the run loop's events run a level deeper than this handler
  RunSimulation(session_.MachineForRun(), LoopHost());
}

void TForm1::HideInfoPage() {
  session_.Press(Command::Simulation);
  infoCover_->HidePage();
}

// "Info": brings back the info panel over a chain at rest, both drives off.
// "Stopp" shows, so the run behind the panel is not paused.
void TForm1::Button1Click() {
  Panel7->show();
  session_.Press(Command::Info);
}

void TForm1::Button3Click() { session_.Press(Command::Stopp); }
void TForm1::Button4Click() { session_.Press(Command::Weiter); }

// "NULL": the chain at rest is shown at once, even while paused.
void TForm1::Button5Click() {
  pump_.RunSerially(nullCalls_, [] {}, [this] { session_.Press(Command::Null); });
}

void TForm1::Button6Click() { session_.Press(Command::An); }
void TForm1::Button7Click() { session_.Press(Command::Aus); }

// "An" under "Störung": the pulse, with a strong coupling and a large
// amplitude that the sliders show.
void TForm1::Button11Click() { session_.Press(Command::Pulse); }

void TForm1::Button2Click() {  // "Ende "
  session_.Press(Command::Ende);
  close();
}

// Every close request: the loop ends after the current event pass, even if a
// key already on its way presses a button in the same pass.
void TForm1::FormCloseQuery(bool& canClose) {
  session_.Close();
  canClose = true;
}

// --- Button pairs --------------------------------------------------------------

// Everything a control shows of the session, set again: each control
// changed runs its own handler, which finds the session as it is.
void TForm1::ShowSession() {
  for (const SliderName slider : {SliderName::Frequency, SliderName::Amplitude, SliderName::Coupling,
                                  SliderName::Speed, SliderName::LeftMarker, SliderName::RightMarker}) {
    SliderOf(slider)->setValue(session_.Position(slider));
  }
  BoundaryButtonOf(session_.BoundaryMode())->setChecked(true);
  ShutterButtonOf(session_.Shutters())->setChecked(true);
  if (session_.Offers(Command::Stopp)) ShowStopp();
  else ShowWeiter();
  if (session_.Offers(Command::An)) ShowAN();
  else ShowAUS();
  PlaceMarkers();
}

void TForm1::ShowStopp() { ShowInPlaceOf(Button3, Button4); }
void TForm1::ShowWeiter() { ShowInPlaceOf(Button4, Button3); }
void TForm1::ShowAN() { ShowInPlaceOf(Button6, Button7); }
void TForm1::ShowAUS() { ShowInPlaceOf(Button7, Button6); }

}  // namespace korvando
