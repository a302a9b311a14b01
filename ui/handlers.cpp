// SPDX-License-Identifier: GPL-3.0-or-later
// The command buttons: start and restart, pause and resume, zero, the drives of
// pendulum 1, and the end of the program. What a command does to the
// simulation is a function of sim/commands.h; a handler adds only which button
// of a pair shows. Between two cycles of the run loop they change only the
// shared state; the loop acts on it at its next cycle.
#include <QPushButton>
#include <QScrollBar>

#include "display/frame.h"
#include "sim/commands.h"
#include "sim/run_loop.h"
#include "ui/form1.h"

namespace korvando {

// "Simulation": starts the run, or restarts the active one in place. A
// second press while this one processes events hides the panel again and
// starts (or restarts) once; two restarts in one pass are one restart.
void TForm1::Button8Click() {
  const bool ranHere = RunSerially(simulationCalls_, [this] { Panel7->hide(); }, [] {});
  if (!ranHere) return;
  // The run's start is told from its first event pass, its end once it is over.
  QMetaObject::invokeMethod(this, &TForm1::UpdateAnimationDescription, Qt::QueuedConnection);
  ++pumpLevel_;  // the run loop's events run a level deeper than this handler
  RunSimulation(LoopHost());
  --pumpLevel_;
  UpdateAnimationDescription();
}

// "Info": brings back the info panel over a chain at rest, both drives off.
// "Stopp" shows, so the run behind the panel is not paused.
void TForm1::Button1Click() {
  Panel7->show();
  ShowAN();
  ShowStopp();
  CommandInfo();
}

void TForm1::Button3Click() {  // "Stopp"
  ShowWeiter();
  CommandStopp();
}

void TForm1::Button4Click() {  // "Weiter"
  ShowStopp();
  CommandWeiter();
}

// "NULL": the chain at rest is shown at once, even while paused.
void TForm1::Button5Click() {
  RunSerially(
      nullCalls_, [] {},
      [] {
        CommandNULL();
        RenderFrame();
      });
}

void TForm1::Button6Click() {  // "AN"
  ShowAUS();
  ShowStopp();
  CommandAN();
}

void TForm1::Button7Click() {  // "AUS"
  ShowAN();
  ShowStopp();
  CommandAUS();
}

// "An" under "Störung": the pulse, with a strong coupling and a large
// amplitude that the sliders show.
void TForm1::Button11Click() {
  ScrollBar3->setValue(PulseCouplingPosition);
  ScrollBar2->setValue(PulseAmplitudePosition);
  ShowStopp();
  CommandPulse();
}

void TForm1::Button2Click() {  // "Ende "
  CommandEnde();
  close();
}

// Every close request: the loop ends after the current event pass.
void TForm1::FormCloseQuery(bool& canClose) {
  CommandEnde();
  canClose = true;
}

// --- Button pairs --------------------------------------------------------------

namespace {

// A button that hides itself hands the keyboard focus to its partner, so the
// next Space works the partner rather than whatever follows in the tab chain.
void ShowInPlaceOf(QPushButton* shown, QPushButton* hidden) {
  const bool hadFocus = hidden->window()->focusWidget() == hidden;
  shown->show();
  if (hadFocus) shown->setFocus(Qt::OtherFocusReason);
  hidden->hide();
}

}  // namespace

void TForm1::ShowStopp() { ShowInPlaceOf(Button3, Button4); }
void TForm1::ShowWeiter() { ShowInPlaceOf(Button4, Button3); }
void TForm1::ShowAN() { ShowInPlaceOf(Button6, Button7); }
void TForm1::ShowAUS() { ShowInPlaceOf(Button7, Button6); }

// --- Handlers that process events ------------------------------------------------

bool TForm1::RunSerially(SerialHandler& handler, const std::function<void()>& before,
                         const std::function<void()>& after) {
  if (handler.level != 0 && handler.level == pumpLevel_) {
    ++handler.pending;
    return false;
  }
  // A call from deeper down (the run loop started inside this handler's
  // events) runs on its own; the outer call's count is kept for it.
  const SerialHandler outer = handler;
  handler.pending = 1;
  do {
    --handler.pending;
    before();
    handler.level = pumpLevel_ + 1;
    PumpNested();
    handler.level = 0;
    after();
    // Once the program is ending, what is still held back would never be seen.
  } while (handler.pending > 0 && !QuitRequested);
  handler = outer;
  return true;
}

void TForm1::PumpNested() {
  ++pumpLevel_;
  LoopHost().PumpMessages();
  --pumpLevel_;
}

}  // namespace korvando
