// SPDX-License-Identifier: GPL-3.0-or-later
// The command buttons: start and restart, pause and resume, zero, the drives of
// pendulum 1, and the end of the program. What a command does to the
// simulation is a command of the wave machine; a handler adds only which
// button of a pair shows. Between two cycles of the run loop they change only the
// shared state; the loop acts on it at its next cycle.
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
  RunSimulation(machine_, LoopHost());
}

void TForm1::HideInfoPage() { infoCover_->HidePage(); }

// "Info": brings back the info panel over a chain at rest, both drives off.
// "Stopp" shows, so the run behind the panel is not paused.
void TForm1::Button1Click() {
  Panel7->show();
  ShowAN();
  ShowStopp();
  machine_.CommandInfo();
}

void TForm1::Button3Click() {  // "Stopp"
  ShowWeiter();
  machine_.CommandStopp();
}

void TForm1::Button4Click() {  // "Weiter"
  ShowStopp();
  machine_.CommandWeiter();
}

// "NULL": the chain at rest is shown at once, even while paused.
void TForm1::Button5Click() {
  pump_.RunSerially(
      nullCalls_, [] {},
      [this] {
        machine_.CommandNULL();
        renderer_.RenderFrame();
      });
}

void TForm1::Button6Click() {  // "AN"
  ShowAUS();
  ShowStopp();
  machine_.CommandAN();
}

void TForm1::Button7Click() {  // "AUS"
  ShowAN();
  ShowStopp();
  machine_.CommandAUS();
}

// "An" under "Störung": the pulse, with a strong coupling and a large
// amplitude that the sliders show.
void TForm1::Button11Click() {
  ScrollBar3->setValue(PulseCouplingPosition);
  ScrollBar2->setValue(PulseAmplitudePosition);
  ShowStopp();
  machine_.CommandPulse();
}

void TForm1::Button2Click() {  // "Ende "
  machine_.CommandEnde();
  close();
}

// Every close request: the loop ends after the current event pass.
void TForm1::FormCloseQuery(bool& canClose) {
  machine_.CommandEnde();
  canClose = true;
}

// --- Button pairs --------------------------------------------------------------

void TForm1::ShowStopp() { ShowInPlaceOf(Button3, Button4); }
void TForm1::ShowWeiter() { ShowInPlaceOf(Button4, Button3); }
void TForm1::ShowAN() { ShowInPlaceOf(Button6, Button7); }
void TForm1::ShowAUS() { ShowInPlaceOf(Button7, Button6); }

}  // namespace korvando
