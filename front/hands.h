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

// A finger's target: about 9 mm across, 44 pixels on screen (CSS pixels at a
// Chromebook's scale, device-independent pixels on the desktop).
inline constexpr double FingerTarget = 44;

// How far a press reaches, in pixels at 1 : 1: to a marker line, and beyond
// the edge of ball 1's box.
struct Reach {
  double marker = MarkerReach;
  double ball = BallReach;
};

// A finger's reach at `zoom` screen pixels to a pixel at 1 : 1: a target
// FingerTarget across round each line and ball 1, never less than a mouse's.
inline Reach FingerReach(double zoom) {
  const double half = FingerTarget / 2 / std::max(zoom, 1e-3);
  return {std::max<double>(MarkerReach, half), std::max<double>(BallReach, half - BallRadius)};
}

enum class Grip { None, Ball, LeftMarker, RightMarker, Junction };

// The junction's line, in the gap before its pendulum, at a window column;
// and the junction whose line lies nearest a column.
inline double JunctionColumn(int junction) { return MarkerColumn(junction) - BallSpacing / 2.0; }
inline int JunctionAtColumn(double column) {
  return static_cast<int>(std::lround((column - MarkerColumn(0)) / BallSpacing + 0.5));
}

// The displacement a pointer at frame row `row` holds pendulum 1 at:
// (row − 200) / 100, within the frame's rows.
inline double DisplacementAtRow(double row) {
  return (std::clamp(row, 0.0, static_cast<double>(FrameHeight - 1)) - RestRow) / 100.0;
}

// What a press at (`column`, `row`) takes with the marker lines at window
// columns `left` and `right`: a line within a mouse's reach of it; else, of
// the nearer line and ball 1 within `reach`, the nearer (the line at a tie),
// so that a finger's wide targets share the ground between them. Ball 1 only
// where the animation itself is pressed (`onAnimation`: no shutter or other
// panel over it) while the run goes (paused or not). The junction's line
// (`junction` above 0) is a line as the marker lines are, after them: a
// marker line within a mouse's reach keeps its grip.
inline Grip GripAt(const WaveMachine& machine, double column, double row, int left, int right, bool onAnimation,
                   Reach reach = {}, int junction = 0) {
  const double toLeft = std::fabs(column - left), toRight = std::fabs(column - right);
  double toLine = std::min(toLeft, toRight);
  Grip line = toLeft <= toRight ? Grip::LeftMarker : Grip::RightMarker;
  if (toLine <= MarkerReach) return line;
  if (junction > 0 && std::fabs(column - JunctionColumn(junction)) < toLine) {
    toLine = std::fabs(column - JunctionColumn(junction));
    line = Grip::Junction;
  }
  if (toLine <= MarkerReach) return line;
  const auto ballRow = BallRow(machine.Chain[1].X);
  if (machine.LoopActive && onAnimation && ballRow) {
    // From the edge of the ball's box, 0 within it.
    const double toBall =
        std::max(0.0, std::max(std::fabs(column - MarkerColumn(1)), std::fabs(row - *ballRow)) - BallRadius);
    if (toBall < reach.ball && !(toLine <= reach.marker && toLine <= toBall)) return Grip::Ball;
  }
  return toLine <= reach.marker ? line : Grip::None;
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
