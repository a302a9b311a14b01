// SPDX-License-Identifier: GPL-3.0-or-later
// The user's commands on the machine: what each command button does to the
// state. Every command tells the machine's listeners.
#include <cmath>

#include "sim/lab_physics.h"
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
  // Position and time are taken together, before the drive flag drops, so the release is recorded
  // as one matching pair.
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
  if (StopwatchOnPulse) {
    StopwatchTime = 0;
    StopwatchRunning = true;
    crest_ = 0;
    stoppedOnCrest_ = false;
  }
  NotifyStateChanged();
}

// Tracks the running maximum of the pendulum's absolute displacement, so a trough counts like a
// crest. The first cycle with a smaller swing ends the timing; equal swings keep it running.
void WaveMachine::WatchForTheCrest() {
  const double swing = std::fabs(static_cast<double>(Chain[static_cast<std::size_t>(StopwatchPendulum)].X));
  if (swing >= crest_) {
    crest_ = swing;
    return;
  }
  // Ripples up to a tenth of the drive amplitude don't stop the watch: with Amplitude 0.8, the
  // maximum must exceed 0.08.
  if (crest_ <= 0.1 * Amplitude) return;
  // The crest passed a cycle ago.
  StopwatchTime -= TimeStep;
  StopwatchRunning = false;
  stoppedOnCrest_ = true;
  NotifyStateChanged();
}

// Speed in pendulum spacings per unit of time, counted from pendulum 1. If pendulum 41 leaves a
// travel of 2.0 after the subtraction, the result is 40 / 2.0 = 20.
std::optional<double> WaveMachine::TimedPulseSpeed() const {
  if (!stoppedOnCrest_ || StopwatchRunning) return std::nullopt;
  const double travel = StopwatchTime - QuarterPeriod(Omega);
  if (!(travel > 0)) return std::nullopt;
  return (StopwatchPendulum - 1) / travel;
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
  // Must precede CommandAUS, which reads pendulum 1 for ReleaseX.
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
  // Set before CommandMoveHeld, which returns at once unless the hand holds the pendulum.
  HandHeld = true;
  CommandMoveHeld(x, 0);
  NotifyStateChanged();
}

void WaveMachine::CommandMoveHeld(double x, double v) {
  if (!HandHeld) return;
  HandX = x;
  HandV = v;
  // While paused, the position goes straight into the chain, with zero velocity there; HandV still
  // keeps v.
  if (Paused) {
    Chain[1].X = x;
    Chain[1].V = 0;
  }
}

void WaveMachine::CommandLetGo() {
  if (!HandHeld) return;
  HandHeld = false;
  // Taken from the hand's last position, not from Chain[1], which CommandMoveHeld leaves alone
  // unless paused.
  ReleaseX = HandX;
  ReleaseTime = SimTime;
  NotifyStateChanged();
}

void WaveMachine::CommandSingleStep(long cycles) {
  Paused = true;
  // Replaces the previous count; repeated calls don't add up.
  StepCycles = cycles;
  NotifyStateChanged();
}

void WaveMachine::CommandEnde() {
  Paused = false;
  QuitRequested = true;
  NotifyStateChanged();
}

void WaveMachine::CommandClose() {
  // Set first, so listeners notified by CommandEnde already see it.
  Closing = true;
  CommandEnde();
}

}  // namespace korvando
