// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop: sample the controls, step, draw, advance time, process events,
// back to back on the UI thread until a quit request.
#pragma once

#include "sim/chain.h"

namespace korvando {

// What the loop needs from the window around it. The program's window fills
// this with Qt's event processing; tests fill it with a script.
class RunLoopHost {
 public:
  virtual ~RunLoopHost() = default;
  // Current positions of ScrollBar1..4 and checked state of RadioButton1..3.
  virtual ControlPositions ReadControls() = 0;
  // Composes the chain into the frame and shows it (RenderFrame, in the window).
  virtual void DrawFrame() = 0;
  // Runs every pending event's handler, then returns.
  virtual void PumpMessages() = 0;
  // Blocks until at least one event arrives, then runs like PumpMessages.
  virtual void WaitForMessages() = 0;
};

// Enters the loop, or, when it is already active, asks it to restart in place
// and returns at once. Returns when QuitRequested is found after an event pass.
void RunSimulation(RunLoopHost& host);

// Time handling of one cycle: SimTime advances by TimeStep and starts over at 0
// once it passes 1e20.
void AdvanceSimTime();

}  // namespace korvando
