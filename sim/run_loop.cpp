// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop and its restart in place.
#include "sim/run_loop.h"

#include "sim/step.h"

namespace korvando {

namespace {

void EnterRun() {
  SimTime = 0;
  RestoringConst = 0;
}

enum class AfterPump { Continue, Restart, Quit };

// Checked after every event pass, the pause wait's included.
AfterPump CheckRestart() {
  if (!RestartRequested) return AfterPump::Continue;
  if (QuitRequested) return AfterPump::Quit;
  RestartRequested = false;
  EnterRun();
  return AfterPump::Restart;
}

// Sets LoopActive for exactly the lifetime of the loop, however it is left.
struct ActiveScope {
  ActiveScope() { LoopActive = true; }
  ~ActiveScope() { LoopActive = false; }
  ActiveScope(const ActiveScope&) = delete;
  ActiveScope& operator=(const ActiveScope&) = delete;
};

}  // namespace

void AdvanceSimTime() {
  SimTime = static_cast<double>(static_cast<long double>(SimTime) + static_cast<long double>(TimeStep));
  if (!(SimTime <= 1e20)) SimTime = 0;
}

void RunSimulation(RunLoopHost& host) {
  if (LoopActive) {
    RestartRequested = true;
    return;
  }
  ActiveScope active;
  EnterRun();

  for (;;) {
    if (host.CycleRate() > 0) {
      // Steady speed: the cycles due, one frame, then events until the next.
      for (long due = host.CyclesDue(); due > 0; --due) {
        const ControlPositions controls = host.ReadControls();
        SampleParameters(controls.positions, controls.checked);
        SimulationStep();
        AdvanceSimTime();
      }
      host.DrawFrame();
      host.WaitForNextFrame();
    } else {
      const ControlPositions controls = host.ReadControls();
      SampleParameters(controls.positions, controls.checked);
      SimulationStep();
      host.DrawFrame();
      AdvanceSimTime();
      host.PumpMessages();
    }
    AfterPump after = CheckRestart();
    while (after == AfterPump::Continue && Paused) {
      host.WaitForMessages();
      after = CheckRestart();
    }
    if (after == AfterPump::Quit) break;
    if (after == AfterPump::Restart) continue;  // one full cycle even while paused
    if (QuitRequested) break;
  }
}

}  // namespace korvando
