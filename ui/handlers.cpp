// The command buttons: start and restart, pause and resume, zero, the drives of
// pendulum 1, and the end of the program. Between two cycles of the run loop
// they change only the shared state; the loop acts on it at its next cycle.
#include <QPushButton>
#include <QScrollBar>

#include "display/frame.h"
#include "sim/chain.h"
#include "sim/run_loop.h"
#include "ui/form1.h"

namespace korvando {

// "Simulation": starts the run, or restarts the active one in place. A
// second press while this one processes events hides the panel again and
// starts (or restarts) once; two restarts in one pass are one restart.
void TForm1::Button8Click() {
  if (!RunSerially(simulationCalls_, [this] { Panel7->hide(); }, [] {})) return;
  ++pumpLevel_;  // the run loop's events run a level deeper than this handler
  RunSimulation(LoopHost());
  --pumpLevel_;
}

// "Info": zeroes the chain, brings back the info panel and switches both
// drives off; the hidden "AUS" is clicked to record the release. "Stopp"
// shows, so the run behind the panel is not paused.
void TForm1::Button1Click() {
  ResetChain();
  Panel7->show();
  ShowAN();
  ShowStopp();
  PulseOn = false;
  HarmonicOn = false;
  Paused = false;
  Button7->click();
}

// "Stopp"
void TForm1::Button3Click() {
  ShowWeiter();
  Paused = true;
}

// "Weiter"
void TForm1::Button4Click() {
  ShowStopp();
  Paused = false;
}

// "NULL": the zeroed chain is shown at once, even while paused.
void TForm1::Button5Click() {
  RunSerially(nullCalls_, [] {}, [] {
    ResetChain();
    korvando::RenderFrame();
  });
}

// "AN": the harmonic drive starts at SimTime 0, so at zero displacement.
void TForm1::Button6Click() {
  ShowAUS();
  ShowStopp();
  PulseOn = false;
  Paused = false;
  QuitRequested = false;
  HarmonicOn = true;
  SimTime = 0;
}

// "AUS": pendulum 1 relaxes from where it is now. "Stopp" shows, so the run
// goes on.
void TForm1::Button7Click() {
  ShowAN();
  ShowStopp();
  Paused = false;
  ReleaseX = static_cast<double>(Chain[1].X);
  ReleaseTime = SimTime;
  HarmonicOn = false;
}

// "An" under "Störung": one partial sine swing from now, with a strong
// coupling and a large amplitude.
void TForm1::Button11Click() {
  ScrollBar3->setValue(1700);
  ScrollBar2->setValue(15);
  ShowStopp();
  Paused = false;
  QuitRequested = false;
  PulseOn = true;
  PulseStartTime = SimTime;
}

// "Ende "
void TForm1::Button2Click() {
  Paused = false;
  QuitRequested = true;
  close();
}

// A button that hides itself hands the keyboard focus to its partner, so the
// next Space works the partner rather than whatever follows in the tab chain.
namespace {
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
  while (handler.pending > 0) {
    --handler.pending;
    before();
    handler.level = pumpLevel_ + 1;
    PumpNested();
    handler.level = 0;
    after();
  }
  handler = outer;
  return true;
}

void TForm1::PumpNested() {
  ++pumpLevel_;
  LoopHost().PumpMessages();
  --pumpLevel_;
}

// Every close request: the loop ends after the current event pass.
void TForm1::FormCloseQuery(bool& canClose) {
  Paused = false;
  QuitRequested = true;
  canClose = true;
}

}  // namespace korvando
