// SPDX-License-Identifier: GPL-3.0-or-later
// The user's commands on the machine: what each command button does to the
// state. Every command tells the machine's listeners.
#include "sim/wave_machine.h"

namespace korvando {

void WaveMachine::CommandAN() {
  PulseOn = false;
  Paused = false;
  QuitRequested = false;
  HarmonicOn = true;
  SimTime = 0;
  NotifyStateChanged();
}

void WaveMachine::CommandAUS() {
  Paused = false;
  ReleaseX = static_cast<double>(Chain[1].X);
  ReleaseTime = SimTime;
  HarmonicOn = false;
  NotifyStateChanged();
}

void WaveMachine::CommandPulse() {
  Paused = false;
  QuitRequested = false;
  PulseOn = true;
  PulseStartTime = SimTime;
  NotifyStateChanged();
}

void WaveMachine::CommandStopp() {
  Paused = true;
  NotifyStateChanged();
}

void WaveMachine::CommandWeiter() {
  Paused = false;
  NotifyStateChanged();
}

void WaveMachine::CommandNULL() {
  ResetChain();
  NotifyStateChanged();
}

void WaveMachine::CommandInfo() {
  ResetChain();
  PulseOn = false;
  HarmonicOn = false;
  Paused = false;
  CommandAUS();  // tells the listeners
}

void WaveMachine::CommandHold(double x) {
  if (HarmonicOn) {  // released as "AUS" releases it, the pause kept
    ReleaseX = static_cast<double>(Chain[1].X);
    ReleaseTime = SimTime;
    HarmonicOn = false;
  }
  PulseOn = false;
  HandHeld = true;
  CommandMoveHeld(x, 0);
  NotifyStateChanged();
}

void WaveMachine::CommandMoveHeld(double x, double v) {
  if (!HandHeld) return;
  HandX = x;
  HandV = v;
  if (Paused) {
    Chain[1].X = x;
    Chain[1].V = 0;
  }
}

void WaveMachine::CommandLetGo() {
  if (!HandHeld) return;
  HandHeld = false;
  ReleaseX = HandX;
  ReleaseTime = SimTime;
  NotifyStateChanged();
}

void WaveMachine::CommandSingleStep(long cycles) {
  Paused = true;
  StepCycles = cycles;
  NotifyStateChanged();
}

void WaveMachine::CommandEnde() {
  Paused = false;
  QuitRequested = true;
  NotifyStateChanged();
}

}  // namespace korvando
