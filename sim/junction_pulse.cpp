// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/junction_pulse.h"

#include <cmath>
#include <vector>

#include "sim/wave_machine.h"

namespace korvando {

namespace {

// The swing of largest size in a stretch of samples, with its sign.
double CrestOf(const std::vector<double>& swings) {
  double crest = 0;
  for (const double x : swings) {
    if (std::fabs(x) > std::fabs(crest)) crest = x;
  }
  return crest;
}

struct Watched {
  std::vector<double> left, junction;
};

// The pulse as the "Puls" button sends it (its strong coupling), ω = 6 so
// it is some fifteen spacings long, a long wave to the lattice; undamped,
// into a matched end, watched cycle by cycle until `until`.
Watched SendPulse(const SecondMedium& medium, int left, double until) {
  ControlPositions controls;
  controls.Check(Boundary::LooseEnd);
  controls.coupling = PulseCouplingPosition;
  controls.amplitude = PulseAmplitudePosition;
  controls.frequency = 30;
  WaveMachine m;
  m.IdealEnds = true;
  m.MatchedEnd = true;
  m.Medium = medium;
  m.SampleParameters(controls);
  m.CommandPulse();
  Watched w;
  while (m.SimTime < until) {
    m.SampleParameters(controls);
    m.SimulationStep();
    m.AdvanceSimTime();
    w.left.push_back(static_cast<double>(m.Chain[static_cast<std::size_t>(left)].X));
    w.junction.push_back(static_cast<double>(m.Chain[static_cast<std::size_t>(medium.junction)].X));
  }
  return w;
}

}  // namespace

std::optional<MeasuredJunction> MeasureJunction(const SecondMedium& asked) {
  const SecondMedium medium = asked.Clamped();
  if (!medium.on || medium.junction < LeastMeasuredJunction) return std::nullopt;
  MeasuredJunction out;
  out.left = medium.junction - 8;
  out.right = medium.junction;
  // The chain is linear: what the junction sends back is the swing at the
  // left pendulum less the swing the same pulse gives there in one medium.
  // Watched until pendulum 1's echo of the reflection could reach the left
  // pendulum: 2J − L − 1 spacings at v₁ = √k₁, then 2(L − 1) more.
  const double v1 = std::sqrt(static_cast<double>(PulseCouplingPosition));
  const double until = (2 * medium.junction + out.left - 3) / v1;
  SecondMedium one = medium;
  one.on = false;
  const Watched alone = SendPulse(one, out.left, until), both = SendPulse(medium, out.left, until);
  std::vector<double> back(both.left.size());
  for (std::size_t i = 0; i < back.size(); ++i) back[i] = both.left[i] - alone.left[i];
  out.incident = CrestOf(alone.left);
  out.reflected = CrestOf(back);
  out.transmitted = CrestOf(both.junction);
  out.r = out.reflected / out.incident;
  out.t = out.transmitted / CrestOf(alone.junction);
  return out;
}

}  // namespace korvando
