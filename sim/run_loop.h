// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop: sample the controls, step, draw, advance time, process events,
// back to back on the UI thread until a quit request.
#pragma once

#include "sim/wave_machine.h"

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

  // Steady speed. CycleRate: cycles per second of wall time, or 0 for the
  // plain loop (one cycle per event pass, as fast as the machine allows).
  // CyclesDue: how many cycles the wall clock asks for now, never more than a
  // tenth of a second's worth. WaitForNextFrame: handles events as they come
  // until the next frame is due (or a restart or quit request ends the wait).
  virtual long CycleRate() { return 0; }
  virtual long CyclesDue() { return 1; }
  virtual void WaitForNextFrame() { PumpMessages(); }
};

// Runs `machine`: enters the loop, or, when it is already active, asks it to
// restart in place and returns at once. Returns when QuitRequested is found
// after an event pass. With a steady speed each pass runs the cycles due by
// the clock (each the same read, step and time advance) and draws one frame;
// otherwise every pass is one cycle with its frame. The machine's listeners
// are told when the loop starts and when it ends.
void RunSimulation(WaveMachine& machine, RunLoopHost& host);

}  // namespace korvando
