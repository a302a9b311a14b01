// SPDX-License-Identifier: GPL-3.0-or-later
// The displacements of two pendulums over the last stretch of simulation time,
// as the displacement–time diagram shows them: sampled at a fixed interval of
// simulation time into a fixed ring, so recording allocates nothing.
#pragma once

#include <array>
#include <cmath>

#include "sim/real.h"

namespace korvando {

class ProbeTrace {
 public:
  static constexpr int Capacity = 2048;
  static constexpr double SampleInterval = 0.005;  // simulation time between samples
  static constexpr double Span = 10.0;             // the simulation time the diagram shows

  struct Sample {
    double t;      // SimTime
    double left;   // X of the left pendulum, display units
    double right;  // X of the right pendulum
  };

  // The pendulums traced; a new pair starts the trace afresh.
  int left = 1;
  int right = 66;
  void Follow(int leftPendulum, int rightPendulum) {
    if (leftPendulum == left && rightPendulum == right) return;
    left = leftPendulum;
    right = rightPendulum;
    Clear();
  }

  // One cycle's displacements at `simTime`: kept when it is the first in a
  // new sample interval (the intervals are whole multiples of SampleInterval).
  // A time before the last sample (the clock was set back) starts the trace
  // afresh.
  void Record(double simTime, Real leftX, Real rightX) {
    const double slot = std::floor(simTime / SampleInterval + 1e-6);
    if (size_ > 0) {
      if (simTime < last_) {
        Clear();
      } else if (!(slot > lastSlot_)) {
        return;
      }
    }
    samples_[static_cast<std::size_t>(next_)] = {simTime, static_cast<double>(leftX), static_cast<double>(rightX)};
    next_ = (next_ + 1) % Capacity;
    if (size_ < Capacity) ++size_;
    last_ = simTime;
    lastSlot_ = slot;
  }

  void Clear() {
    size_ = 0;
    next_ = 0;
  }
  int Size() const { return size_; }
  // Sample i, 0 the oldest kept.
  const Sample& At(int i) const {
    return samples_[static_cast<std::size_t>((next_ - size_ + i + Capacity) % Capacity)];
  }

 private:
  std::array<Sample, Capacity> samples_{};
  int size_ = 0;
  int next_ = 0;
  double last_ = 0;
  double lastSlot_ = 0;
};

}  // namespace korvando
