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

// The loop as passes a caller can run from its own frame callback (a browser
// cannot block): StartRun, then RunPass until it gives false. RunSimulation is
// the blocking loop over the same passes.
//
// StartRun begins a run of `machine` (LoopActive, SimTime 0, the listeners
// told); when a run is active already it asks that one to restart in place
// and gives false.
bool StartRun(WaveMachine& machine);

// One pass: the cycles due (one cycle in the plain loop, the clock's count at
// a steady speed, each the same read, step and time advance) with one frame
// and one event pass; or, while paused, one turn of the pause wait (the
// cycles a single step owes with their frame, then the wait for events; a
// step of more than 2000 cycles in parts of 2000, each with an event pass
// and no wait, the frame after the last). The
// restart, quit and pause checks follow every event pass. False once the run
// has ended; LoopActive is then false and the listeners have been told.
bool RunPass(WaveMachine& machine, RunLoopHost& host);

// The same pass in two halves, for a host whose events come between two
// calls (a browser runs the page's handlers between its animation frames):
// RunPassWork is the pass without its event pass, RunPassEnd the restart,
// quit and pause checks that follow the events (false once the run has
// ended). RunPass is the one, the host's event pass, then the other.
void RunPassWork(WaveMachine& machine, RunLoopHost& host);
bool RunPassEnd(WaveMachine& machine);

// Runs `machine`: enters the loop, or, when it is already active, asks it to
// restart in place and returns at once. Returns when QuitRequested is found
// after an event pass.
void RunSimulation(WaveMachine& machine, RunLoopHost& host);

}  // namespace korvando
