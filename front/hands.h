// SPDX-License-Identifier: GPL-3.0-or-later
// Hands on the animation, for both editions: what a press at a point takes
// (a marker line near it, or pendulum 1's ball), and pendulum 1 held by a
// pointer, its velocity the hand's over the simulation time between two
// moves. Points are window columns and frame rows at 1 : 1.
#pragma once

#include <algorithm>
#include <cmath>

#include "display/frame.h"
#include "sim/wave_machine.h"

namespace korvando {

// How near a marker line a press takes it, and how far ball 1's box is
// enlarged for a press, in pixels at 1 : 1.
inline constexpr int MarkerReach = 4;
inline constexpr int BallReach = 5;

enum class Grip { None, Ball, LeftMarker, RightMarker };

// The displacement a pointer at frame row `row` holds pendulum 1 at:
// (row − 200) / 100, within the frame's rows.
inline double DisplacementAtRow(double row) {
  return (std::clamp(row, 0.0, static_cast<double>(FrameHeight - 1)) - RestRow) / 100.0;
}

// What a press at (`column`, `row`) takes with the marker lines at window
// columns `left` and `right`: the nearer line within reach; else ball 1, but
// only where the animation itself is pressed (`onAnimation`: no shutter or
// other panel over it) while the run goes (paused or not).
inline Grip GripAt(const WaveMachine& machine, double column, double row, int left, int right, bool onAnimation) {
  const double toLeft = std::fabs(column - left), toRight = std::fabs(column - right);
  if (std::min(toLeft, toRight) <= MarkerReach) return toLeft <= toRight ? Grip::LeftMarker : Grip::RightMarker;
  if (!machine.LoopActive || !onAnimation) return Grip::None;
  const auto ballRow = BallRow(machine.Chain[1].X);
  const int reach = BallRadius + BallReach;
  if (ballRow && std::fabs(column - MarkerColumn(1)) < reach && std::fabs(row - *ballRow) < reach) return Grip::Ball;
  return Grip::None;
}

// Pendulum 1 in a hand: taken at a row (the front end holds it at the
// displacement Take gives, through its own "hold" so that its buttons
// follow), moved, let go as after "AUS".
class BallInHand {
 public:
  double Take(const WaveMachine& machine, double row) {
    lastX_ = DisplacementAtRow(row);
    lastSimTime_ = machine.SimTime;
    return lastX_;
  }
  void Move(WaveMachine& machine, double row) {
    const double x = DisplacementAtRow(row);
    const double elapsed = machine.SimTime - lastSimTime_;
    const double v = elapsed > 0 ? (x - lastX_) / elapsed : machine.HandV;
    machine.CommandMoveHeld(x, std::isfinite(v) ? v : 0.0);
    if (elapsed > 0 || x != lastX_) {
      lastX_ = x;
      lastSimTime_ = machine.SimTime;
    }
  }
  static void LetGo(WaveMachine& machine) { machine.CommandLetGo(); }

 private:
  double lastX_ = 0;        // pendulum 1's displacement at the last move
  double lastSimTime_ = 0;  // and SimTime then
};

}  // namespace korvando
