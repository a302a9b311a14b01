// SPDX-License-Identifier: GPL-3.0-or-later
// A second medium in the chain: from the junction pendulum on, every
// pendulum has the inertia m₂ = m₂/m₁ · m₁ and every spring between two of
// them the coupling k₂ = k₂/k₁ · k₁; the spring into the junction pendulum is
// still the first medium's. The first medium is the machine's own chain:
// m₁ = 1, k₁ the "Kopplung" slider's k.
#pragma once

#include <algorithm>
#include <cmath>

namespace korvando {

inline constexpr int LeastJunction = 5;   // room for a pulse to form before it
inline constexpr int MostJunction = 60;   // the last pendulum before the damping ramp
inline constexpr int StartJunction = 33;  // half way to the end's 66
inline constexpr double LeastMediumRatio = 0.25;
inline constexpr double MostMediumRatio = 4.0;

struct SecondMedium {
  bool on = false;
  int junction = StartJunction;  // the first pendulum of the second medium
  double massRatio = 1;          // m₂/m₁
  double couplingRatio = 1;      // k₂/k₁

  bool operator==(const SecondMedium&) const = default;

  // The same medium with every value within its limits (NaN to its start).
  SecondMedium Clamped() const {
    const auto ratio = [](double r) { return std::isnan(r) ? 1.0 : std::clamp(r, LeastMediumRatio, MostMediumRatio); };
    return {on, std::clamp(junction, LeastJunction, MostJunction), ratio(massRatio), ratio(couplingRatio)};
  }
  // The inertia of pendulum i and the coupling of the spring from i to i + 1.
  double MassOf(int i) const { return on && i >= junction ? massRatio : 1.0; }
  double SpringRightOf(int i, double k1) const { return on && i >= junction ? couplingRatio * k1 : k1; }
};

}  // namespace korvando
