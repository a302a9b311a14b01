// SPDX-License-Identifier: GPL-3.0-or-later
// Hands on the animation, for both editions: what a press at a point takes
// (a marker line near it, or pendulum 1's ball), and pendulum 1 held by a
// pointer, its velocity the hand's over the simulation time between two
// moves. Points are window columns and frame rows at 1 : 1.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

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

// Several pointers at once (fingers, a pen, the mouse beside them), each by
// its id: a pointer keeps the grip its press took until it ends or is
// cancelled, and a grip one pointer holds is not taken by another, so a
// second finger never takes over the first's ball or line.
class PointerGrips {
 public:
  // What a press of `pointer` takes where `offered` lies under it: nothing
  // when another pointer holds that already, or this one holds a grip.
  Grip Press(int pointer, Grip offered) {
    if (offered == Grip::None || held_.contains(pointer)) return Grip::None;
    for (const auto& [other, grip] : held_) {
      if (grip == offered) return Grip::None;
    }
    held_[pointer] = offered;
    return offered;
  }
  Grip Of(int pointer) const {
    const auto at = held_.find(pointer);
    return at == held_.end() ? Grip::None : at->second;
  }
  // `pointer` ended or was cancelled: the grip it had, free again.
  Grip End(int pointer) {
    const Grip had = Of(pointer);
    held_.erase(pointer);
    return had;
  }
  bool Any() const { return !held_.empty(); }
  // The pointers that hold a grip, for ending them all at once.
  std::vector<int> Holding() const {
    std::vector<int> pointers;
    for (const auto& [pointer, grip] : held_) pointers.push_back(pointer);
    return pointers;
  }

 private:
  std::map<int, Grip> held_;
};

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
