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

void EndRun(WaveMachine& m) {
  m.LoopActive = false;
  m.InPauseWait = false;
  m.NotifyStateChanged();
}

// Ends the run however the blocking loop is left.
class EndOnExit {
 public:
  explicit EndOnExit(WaveMachine& m) : m_(m) {}
  ~EndOnExit() {
    if (m_.LoopActive) EndRun(m_);
  }
  EndOnExit(const EndOnExit&) = delete;
  EndOnExit& operator=(const EndOnExit&) = delete;

 private:
  WaveMachine& m_;
};

void RunCycle(WaveMachine& m, RunLoopHost& host) {
  m.SampleParameters(host.ReadControls());
  m.SimulationStep();
  m.AdvanceSimTime();
  m.AfterCycle();
}

// A long single step runs in parts of this many cycles with an event pass
// between them, so a close request or a signal is heard within a part.
constexpr long StepCyclesPerPass = 2000;

// A part of the cycles a single step owes, each as a running cycle has it;
// once they are all done their one frame, and true. The run stays paused.
bool RunSingleStep(WaveMachine& m, RunLoopHost& host) {
  for (long part = 0; m.StepCycles > 0 && part < StepCyclesPerPass; ++part, --m.StepCycles) RunCycle(m, host);
  if (m.StepCycles > 0) return false;
  host.DrawFrame();
  return true;
}

// What follows an event pass: the pause wait goes on, or the pass ends with
// the run going on (a restart's first cycle runs even while paused) or over.
bool AfterEvents(WaveMachine& m, AfterPump after) {
  if (after == AfterPump::Continue && m.Paused) {
    m.InPauseWait = true;
    return true;
  }
  m.InPauseWait = false;
  if (after == AfterPump::Quit) return false;
  if (after == AfterPump::Restart) return true;
  return !m.QuitRequested;
}

}  // namespace

bool StartRun(WaveMachine& m) {
  if (m.LoopActive) {
    m.RestartRequested = true;
    return false;
  }
  m.LoopActive = true;
  m.InPauseWait = false;
  m.NotifyStateChanged();
  EnterRun(m);
  return true;
}

namespace {

// How a pass's events are taken after its work.
enum class EventPass { Wait, UntilNextFrame, Pump };

EventPass PassWork(WaveMachine& m, RunLoopHost& host) {
  if (m.InPauseWait) {
    // The events between a step's parts come as they are, without a wait.
    if (m.StepCycles > 0 && !RunSingleStep(m, host)) return EventPass::Pump;
    return EventPass::Wait;
  }
  if (host.CycleRate() > 0) {
    // Steady speed: the cycles due and one frame, then events until the next.
    for (long due = host.CyclesDue(); due > 0; --due) RunCycle(m, host);
    host.DrawFrame();
    return EventPass::UntilNextFrame;
  }
  m.SampleParameters(host.ReadControls());
  m.SimulationStep();
  host.DrawFrame();
  m.AdvanceSimTime();
  m.AfterCycle();
  return EventPass::Pump;
}

}  // namespace

bool RunPass(WaveMachine& m, RunLoopHost& host) {
  switch (PassWork(m, host)) {
    case EventPass::Wait: host.WaitForMessages(); break;
    case EventPass::UntilNextFrame: host.WaitForNextFrame(); break;
    case EventPass::Pump: host.PumpMessages(); break;
  }
  return RunPassEnd(m);
}

void RunPassWork(WaveMachine& m, RunLoopHost& host) { PassWork(m, host); }

bool RunPassEnd(WaveMachine& m) {
  // Closing ends the run whatever the same pass pressed after it.
  if (!m.Closing && AfterEvents(m, CheckRestart(m))) return true;
  EndRun(m);
  return false;
}

void RunSimulation(WaveMachine& m, RunLoopHost& host) {
  if (!StartRun(m)) return;
  const EndOnExit end(m);
  while (RunPass(m, host)) {
  }
}

}  // namespace korvando
