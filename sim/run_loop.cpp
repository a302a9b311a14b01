// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop and its restart in place.
#include "sim/run_loop.h"

namespace korvando {

namespace {

void EnterRun(WaveMachine& m) {
  m.SimTime = 0;
  m.RestoringConst = 0;
}

enum class AfterPump { Continue, Restart, Quit };

// Checked after every event pass, the pause wait's included.
AfterPump CheckRestart(WaveMachine& m) {
  if (!m.RestartRequested) return AfterPump::Continue;
  if (m.QuitRequested) return AfterPump::Quit;
  m.RestartRequested = false;
  EnterRun(m);
  return AfterPump::Restart;
}

// Sets LoopActive for exactly the lifetime of the loop, however it is left,
// and tells the machine's listeners of both changes.
class ActiveScope {
 public:
  explicit ActiveScope(WaveMachine& m) : m_(m) {
    m_.LoopActive = true;
    m_.NotifyStateChanged();
  }
  ~ActiveScope() {
    m_.LoopActive = false;
    m_.NotifyStateChanged();
  }
  ActiveScope(const ActiveScope&) = delete;
  ActiveScope& operator=(const ActiveScope&) = delete;

 private:
  WaveMachine& m_;
};

// The cycles a single step owes, each as a running cycle has it, then their
// one frame; the run stays paused.
void RunSingleStep(WaveMachine& m, RunLoopHost& host) {
  for (; m.StepCycles > 0; --m.StepCycles) {
    m.SampleParameters(host.ReadControls());
    m.SimulationStep();
    m.AdvanceSimTime();
    m.AfterCycle();
  }
  host.DrawFrame();
}

}  // namespace

void RunSimulation(WaveMachine& m, RunLoopHost& host) {
  if (m.LoopActive) {
    m.RestartRequested = true;
    return;
  }
  ActiveScope active(m);
  EnterRun(m);

  for (;;) {
    if (host.CycleRate() > 0) {
      // Steady speed: the cycles due, one frame, then events until the next.
      for (long due = host.CyclesDue(); due > 0; --due) {
        m.SampleParameters(host.ReadControls());
        m.SimulationStep();
        m.AdvanceSimTime();
        m.AfterCycle();
      }
      host.DrawFrame();
      host.WaitForNextFrame();
    } else {
      m.SampleParameters(host.ReadControls());
      m.SimulationStep();
      host.DrawFrame();
      m.AdvanceSimTime();
      m.AfterCycle();
      host.PumpMessages();
    }
    AfterPump after = CheckRestart(m);
    while (after == AfterPump::Continue && m.Paused) {
      if (m.StepCycles > 0) RunSingleStep(m, host);
      host.WaitForMessages();
      after = CheckRestart(m);
    }
    if (after == AfterPump::Quit) break;
    if (after == AfterPump::Restart) continue;  // one full cycle even while paused
    if (m.QuitRequested) break;
  }
}

}  // namespace korvando
