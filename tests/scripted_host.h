// A scripted stand-in for the window: "at event pass N do X". Every call of
// PumpMessages or WaitForMessages is one event pass, counted from 1.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "sim/run_loop.h"
#include "sim_fixture.h"

namespace korvando::testing {

class ScriptedHost : public RunLoopHost {
 public:
  ControlPositions controls = StartControls();
  std::map<long, std::function<void()>> script;  // pass number → action
  long passLimit = 1'000'000;                     // ends a run that would never stop

  long passes = 0;
  long frames = 0;
  long waits = 0;
  int depth = 0;     // event passes currently running inside one another
  int maxDepth = 0;
  std::vector<double> simTimeAtFrame;

  ControlPositions ReadControls() override { return controls; }
  void RenderFrame() override {
    ++frames;
    simTimeAtFrame.push_back(SimTime);
  }
  void PumpMessages() override { Pass(); }
  void WaitForMessages() override {
    ++waits;
    Pass();
  }

  // Frames drawn by the time pass `pass` runs.
  std::map<long, long> framesAtPass;

 private:
  void Pass() {
    ++passes;
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    framesAtPass[passes] = frames;
    if (auto it = script.find(passes); it != script.end()) it->second();
    if (passes >= passLimit) {
      ADD_FAILURE() << "run did not end within " << passLimit << " event passes";
      Paused = false;
      QuitRequested = true;
      RestartRequested = false;
    }
    --depth;
  }
};

}  // namespace korvando::testing
