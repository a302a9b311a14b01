// SPDX-License-Identifier: GPL-3.0-or-later
// The steady speed's cycle budget.
#include "sim/steady_clock.h"

#include <algorithm>
#include <cmath>

namespace korvando {

namespace {
constexpr std::int64_t NsPerSecond = 1'000'000'000;
}  // namespace

long CyclesPerFrame(long rate, double refreshHz) {
  if (rate <= 0 || !(refreshHz >= 1)) return 1;
  return std::max(1L, std::lround(static_cast<double>(rate) / refreshHz));
}

void SteadyClock::Reset(std::int64_t nowNs) {
  lastNs_ = nowNs;
  budget_ = 0;
}

long SteadyClock::Due(std::int64_t nowNs, long rate) {
  if (rate <= 0) return 0;
  // A stall longer than this would be dropped anyway; the bound keeps the
  // budget's product in range.
  const std::int64_t elapsed = std::clamp<std::int64_t>(nowNs - lastNs_, 0, NsPerSecond);
  lastNs_ = nowNs;
  budget_ += elapsed * rate;
  auto due = static_cast<long>(budget_ / NsPerSecond);
  budget_ -= static_cast<std::int64_t>(due) * NsPerSecond;
  const long limit = std::max(rate / 10, 1L);
  if (due > limit) {
    due = limit;
    budget_ = 0;
  }
  return due;
}

}  // namespace korvando
