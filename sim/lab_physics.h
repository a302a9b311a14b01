// SPDX-License-Identifier: GPL-3.0-or-later
// What the lab view computes from the chain's own physics. For
// x″ᵢ = k·(xᵢ₋₁ + xᵢ₊₁ − 2xᵢ) a wave xᵢ = sin(ωt − 2πi/λ) needs
// ω = 2√k·sin(π/λ): lengths are in pendulum spacings, times in units of
// simulation time.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvando {

inline constexpr double Pi = 3.14159265358979323846;

// Above this angular frequency no wave travels along the chain.
inline double CutoffFrequency(int coupling) { return 2.0 * std::sqrt(static_cast<double>(coupling)); }

// The drive's exact ω the lab's field, a file and a link may set: from
// 0.001 to the chain's top frequency, cut to the field's three decimals.
inline constexpr double ExactOmegaBottom = 0.001;
inline double ExactOmegaTop(int coupling) { return std::floor(CutoffFrequency(coupling) * 1000.0) / 1000.0; }
inline bool ExactOmegaValid(double omega, int coupling) {
  return omega >= ExactOmegaBottom && omega <= ExactOmegaTop(coupling);
}

// The speed of long waves, pendulum spacings per unit of time.
inline double LongWaveSpeed(int coupling) { return std::sqrt(static_cast<double>(coupling)); }

inline double Period(double omega) { return 2.0 * Pi / omega; }
// A pulse's crest leaves pendulum 1 a quarter of the drive's period after
// the pulse starts.
inline double QuarterPeriod(double omega) { return Pi / (2.0 * omega); }

// The digits after the decimal sign that show `value` with `significant`
// digits (0,00123 and 1,23 with three); none for 0.
inline int DecimalsFor(double value, int significant) {
  if (!(std::fabs(value) > 0) || !std::isfinite(value)) return 0;
  // The rounding can carry into the next power of ten: 0,000999 → 0,00100.
  int decimals = std::max(0, significant - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
  const double rounded = std::round(std::fabs(value) * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
  if (rounded > 0 && std::floor(std::log10(rounded)) > std::floor(std::log10(std::fabs(value))) && decimals > 0) --decimals;
  return decimals;
}

// λ = π / arcsin(ω / 2√k); none at or above the cut-off.
inline std::optional<double> Wavelength(double omega, int coupling) {
  const double ratio = omega / CutoffFrequency(coupling);
  if (!(ratio < 1.0) || !(ratio > 0.0)) return std::nullopt;
  return Pi / std::asin(ratio);
}

// The speed of the wave's crests, ω·λ/2π, and the speed of a pulse (a group
// of such waves), √k·cos(π/λ), both in pendulum spacings per unit of time;
// none at or above the cut-off. A pulse timed between two lines runs at the
// group speed, which is below λ·f: the chain disperses.
inline std::optional<double> PhaseSpeed(double omega, int coupling) {
  const auto lambda = Wavelength(omega, coupling);
  if (!lambda) return std::nullopt;
  return omega * *lambda / (2.0 * Pi);
}
inline std::optional<double> GroupSpeed(double omega, int coupling) {
  const auto lambda = Wavelength(omega, coupling);
  if (!lambda) return std::nullopt;
  return LongWaveSpeed(coupling) * std::cos(Pi / *lambda);
}

// How far a single step goes: a frame's worth of cycles (as the run shows
// them), one cycle, or a time; and the cycles that is at the time step
// `timeStep` when a frame is `cyclesPerFrame` (at least one).
enum class StepSize { Frame, Cycle, TenthOfAUnit, Unit };
inline constexpr StepSize StepSizes[] = {StepSize::Frame, StepSize::Cycle, StepSize::TenthOfAUnit, StepSize::Unit};
inline long StepCycles(StepSize size, double timeStep, long cyclesPerFrame) {
  switch (size) {
    case StepSize::Frame: return std::max(1L, cyclesPerFrame);
    case StepSize::Cycle: return 1;
    case StepSize::TenthOfAUnit: return std::max(1L, std::lround(0.1 / timeStep));
    case StepSize::Unit: return std::max(1L, std::lround(1.0 / timeStep));
  }
  return 1;
}

}  // namespace korvando
