// SPDX-License-Identifier: GPL-3.0-or-later
// The user's commands on the simulation state.
#include "sim/commands.h"

#include "sim/chain.h"

namespace korvando {

void CommandAN() {
  PulseOn = false;
  Paused = false;
  QuitRequested = false;
  HarmonicOn = true;
  SimTime = 0;
}

void CommandAUS() {
  Paused = false;
  ReleaseX = static_cast<double>(Chain[1].X);
  ReleaseTime = SimTime;
  HarmonicOn = false;
}

void CommandPulse() {
  Paused = false;
  QuitRequested = false;
  PulseOn = true;
  PulseStartTime = SimTime;
}

void CommandStopp() { Paused = true; }

void CommandWeiter() { Paused = false; }

void CommandNULL() { ResetChain(); }

void CommandInfo() {
  ResetChain();
  PulseOn = false;
  HarmonicOn = false;
  Paused = false;
  CommandAUS();
}

void CommandEnde() {
  Paused = false;
  QuitRequested = true;
}

}  // namespace korvando
