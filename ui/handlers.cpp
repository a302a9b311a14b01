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

// "Simulation": starts the run, or restarts the active one in place.
void TForm1::Button8Click() {
  Panel7->hide();
  LoopHost().PumpMessages();
  RunSimulation(LoopHost());
}

// "Info": zeroes the chain, brings back the info panel and switches both
// drives off; the hidden "AUS" is clicked to record the release.
void TForm1::Button1Click() {
  ResetChain();
  Panel7->show();
  Button7->hide();
  Button6->show();
  Button4->hide();
  Button3->show();
  PulseOn = false;
  HarmonicOn = false;
  Button7->click();
}

// "Stopp"
void TForm1::Button3Click() {
  Button3->hide();
  Button4->show();
  Paused = true;
}

// "Weiter"
void TForm1::Button4Click() {
  Button4->hide();
  Button3->show();
  Paused = false;
}

// "NULL": the zeroed chain is shown at once, even while paused.
void TForm1::Button5Click() {
  LoopHost().PumpMessages();
  ResetChain();
  korvando::RenderFrame();
}

// "AN": the harmonic drive starts at SimTime 0, so at zero displacement.
void TForm1::Button6Click() {
  Button6->hide();
  Button7->show();
  Button4->hide();
  Button3->show();
  PulseOn = false;
  Paused = false;
  QuitRequested = false;
  HarmonicOn = true;
  SimTime = 0;
}

// "AUS": pendulum 1 relaxes from where it is now.
void TForm1::Button7Click() {
  Button7->hide();
  Button6->show();
  Button4->hide();
  Button3->show();
  ReleaseX = static_cast<double>(Chain[1].X);
  ReleaseTime = SimTime;
  HarmonicOn = false;
}

// "An" under "Störung": one partial sine swing from now, with a strong
// coupling and a large amplitude.
void TForm1::Button11Click() {
  ScrollBar3->setValue(1700);
  ScrollBar2->setValue(15);
  Button4->hide();
  Button3->show();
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

// Every close request: the loop ends after the current event pass.
void TForm1::FormCloseQuery(bool& canClose) {
  Paused = false;
  QuitRequested = true;
  canClose = true;
}

}  // namespace korvando
