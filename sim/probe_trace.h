// SPDX-License-Identifier: GPL-3.0-or-later
// What the lab view's diagrams show over the last stretch of simulation time:
// the displacements of two pendulums, and the chain's energy, each sampled at
// a fixed interval of simulation time into a fixed ring, so recording
// allocates nothing.
#pragma once

#include <array>
#include <cmath>

#include "sim/real.h"

namespace korvando {

// Samples (each with its time `t`) kept one per interval of simulation time,
// the newest `Capacity`.
template <typename SampleType, int SampleCapacity>
class TimeRing {
 public:
  using Sample = SampleType;
  static constexpr int Capacity = SampleCapacity;
  static constexpr double Span = 10.0;  // the simulation time a diagram shows

  explicit constexpr TimeRing(double sampleInterval) : interval_(sampleInterval) {}

  // Whether a sample at `simTime` is kept: the first in a new interval (the
  // intervals are whole multiples of the sample interval). A time before the
  // last sample (the clock was set back) starts the ring afresh.
  bool Due(double simTime) {
    if (size_ == 0) return true;
    if (simTime < last_) {
      Clear();
      return true;
    }
    return Slot(simTime) > lastSlot_;
  }
  // Keeps `sample`; call it only when Due(sample.t).
  void Keep(const Sample& sample) {
    samples_[static_cast<std::size_t>(next_)] = sample;
    next_ = (next_ + 1) % Capacity;
    if (size_ < Capacity) ++size_;
    last_ = sample.t;
    lastSlot_ = Slot(sample.t);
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
  const Sample& Newest() const { return At(size_ - 1); }

 private:
  double Slot(double simTime) const { return std::floor(simTime / interval_ + 1e-6); }

  std::array<Sample, Capacity> samples_{};
  double interval_;
  int size_ = 0;
  int next_ = 0;
  double last_ = 0;
  double lastSlot_ = 0;
};

struct ProbeSample {
  double t;      // SimTime
  double left;   // X of the left pendulum, display units
  double right;  // X of the right pendulum
};

// The displacements of the pendulums at the two marker lines, as the
// displacement–time diagram shows them.
class ProbeTrace : public TimeRing<ProbeSample, 2048> {
 public:
  static constexpr double SampleInterval = 0.005;  // simulation time between samples

  ProbeTrace() : TimeRing(SampleInterval) {}

  // The pendulums traced; a new pair starts the trace afresh.
  int left = 1;
  int right = 66;
  void Follow(int leftPendulum, int rightPendulum) {
    if (leftPendulum == left && rightPendulum == right) return;
    left = leftPendulum;
    right = rightPendulum;
    Clear();
  }

  // One cycle's displacements at `simTime`, kept when due.
  void Record(double simTime, Real leftX, Real rightX) {
    if (Due(simTime)) Keep({simTime, static_cast<double>(leftX), static_cast<double>(rightX)});
  }
};

// The chain's kinetic and coupling energy (unit masses): ½·Σv² and
// ½·k·Σ(xᵢ₊₁ − xᵢ)², in display units² per unit of time². With a second
// medium also the part before the junction (its pendulums and the springs
// up to the junction pendulum) and the part behind it.
struct ChainEnergy {
  double kinetic = 0;
  double coupling = 0;
  bool split = false;  // a second medium: the parts hold
  double beforeJunction = 0;
  double behindJunction = 0;
  double Total() const { return kinetic + coupling; }
};

struct EnergySample {
  double t;
  ChainEnergy energy;
};

// The chain's energy over the last stretch, for the energy–time diagram:
// coarser than the displacements, since the whole chain is summed for each
// sample.
class EnergyTrace : public TimeRing<EnergySample, 512> {
 public:
  static constexpr double SampleInterval = 0.025;

  EnergyTrace() : TimeRing(SampleInterval) {}
};

}  // namespace korvando
