// SPDX-License-Identifier: GPL-3.0-or-later
// r and t measured: a long pulse, sent as the "Puls" button sends it, runs
// on a copy of the chain into the junction, and once more on a chain of one
// medium; its crests are read at a pendulum before the junction and at the
// junction pendulum.
#pragma once

#include <optional>

#include "sim/media.h"

namespace korvando {

// The least junction the pulse fits before: the reflected crest passes the
// left pendulum before pendulum 1 sends it back again.
inline constexpr int LeastMeasuredJunction = 20;

struct MeasuredJunction {
  int left = 0;   // where the incident and the reflected crest were read
  int right = 0;  // where the transmitted one was: the junction pendulum
  double incident = 0, reflected = 0, transmitted = 0;  // the crests, signed
  // reflected / incident, and transmitted against the crest one medium
  // gives at the junction pendulum.
  double r = 0, t = 0;
};

// None with the medium off or its junction before LeastMeasuredJunction.
// Measured undamped, into a matched end, at the pulse's own coupling.
std::optional<MeasuredJunction> MeasureJunction(const SecondMedium& medium);

}  // namespace korvando
