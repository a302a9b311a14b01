// SPDX-License-Identifier: GPL-3.0-or-later
// The wall-clock budget of the steady speed: how many cycles are due at a
// moment, for a rate of N cycles per second, without catch-up bursts.
#pragma once

#include <cstdint>

namespace korvando {

constexpr long MinCycleRate = 100;     // cycles per second
constexpr long MaxCycleRate = 20000;
constexpr long MenuCycleRate = 2000;   // one unit of simulated time per second at the start settings

// A frame's worth of cycles at `rate` cycles per second on a screen refreshed
// `refreshHz` times a second: what the steady speed runs per frame on average,
// and what a single step advances. One cycle for the plain loop (rate 0).
long CyclesPerFrame(long rate, double refreshHz);

// A screen that tells no refresh rate is taken as refreshed this often.
constexpr double DefaultRefreshHz = 60.0;

class SteadyClock {
 public:
  // Starts counting from `nowNs` (nanoseconds on any monotonic clock).
  void Reset(std::int64_t nowNs);
  // The cycles due at `nowNs` since the last call, at the rate `rate`: over
  // time exactly `rate` per second. After a stall no more than a tenth of a
  // second's worth at once; the time beyond that is dropped.
  long Due(std::int64_t nowNs, long rate);

 private:
  std::int64_t lastNs_ = 0;
  std::int64_t budget_ = 0;  // cycles × nanoseconds not yet run
};

}  // namespace korvando
