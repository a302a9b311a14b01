// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted stand-ins for the window: "at event pass N do X". Every call of
// PumpMessages or WaitForMessages is one event pass, counted from 1.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "sim/run_loop.h"
#include "sim/wave_machine.h"

namespace korvando::testing {

// The pass counting both stand-ins share: the scripted action of each pass,
// how deep passes run inside one another, and an end to a run that would
// never stop.
class ScriptedPasses {
 public:
  std::map<long, std::function<void()>> script;  // pass number → action
  long passLimit;
  long passes = 0;
  int depth = 0;  // event passes currently running inside one another
  int maxDepth = 0;

 protected:
  ScriptedPasses(WaveMachine& machine, long limit) : passLimit(limit), machine_(machine) {}

  // One pass: `before` sees the pass number, then the scripted action runs,
  // then `events` processes whatever else the pass has to do.
  template <typename Before, typename Events>
  void Pass(Before before, Events events) {
    const long pass = ++passes;
    maxDepth = std::max(maxDepth, ++depth);
    before(pass);
    if (auto it = script.find(pass); it != script.end()) it->second();
    events();
    if (pass >= passLimit) {
      ADD_FAILURE() << "run did not end within " << passLimit << " event passes";
      machine_.Paused = false;
      machine_.QuitRequested = true;
      machine_.RestartRequested = false;
    }
    --depth;
  }

  WaveMachine& machine_;  // the machine whose run the script drives
};

// Stands in for the whole window around `machine`: the controls are plain
// values, at their start positions.
class ScriptedHost : public RunLoopHost, public ScriptedPasses {
 public:
  explicit ScriptedHost(WaveMachine& machine) : ScriptedPasses(machine, 1'000'000) {}

  ControlPositions controls;
  long frames = 0;
  long waits = 0;
  std::vector<double> simTimeAtFrame;
  std::map<long, long> framesAtPass;  // frames drawn by the time pass N runs

  ControlPositions ReadControls() override { return controls; }
  void DrawFrame() override {
    ++frames;
    simTimeAtFrame.push_back(machine_.SimTime);
  }
  void PumpMessages() override { Pass(); }
  void WaitForMessages() override {
    ++waits;
    Pass();
  }

 private:
  void Pass() {
    ScriptedPasses::Pass([this](long pass) { framesAtPass[pass] = frames; }, [] {});
  }
};

}  // namespace korvando::testing
