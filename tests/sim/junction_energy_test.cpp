// SPDX-License-Identifier: GPL-3.0-or-later
// A pulse split at the junction: the energy it carried in, and the energies
// of the reflected and the transmitted pulse once both have left the
// junction, each summed over its own pendulums and springs.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/media_numbers.h"
#include "sim/wave_machine.h"
#include "sim_fixture.h"

namespace korvando {
namespace {

// Kinetic and coupling energy of pendulums from … to and the springs
// between them (each medium's inertia and coupling).
double EnergyBetween(const WaveMachine& m, int from, int to) {
  double e = 0;
  for (int i = from; i <= to; ++i) {
    const double v = static_cast<double>(m.Chain[static_cast<std::size_t>(i)].V);
    e += 0.5 * m.Medium.MassOf(i) * v * v;
    if (i < to) {
      const double stretch = static_cast<double>(m.Chain[static_cast<std::size_t>(i + 1)].X -
                                                 m.Chain[static_cast<std::size_t>(i)].X);
      e += 0.5 * m.Medium.SpringRightOf(i, m.Coupling) * stretch * stretch;
    }
  }
  return e;
}

struct ShareCase {
  double massRatio, couplingRatio;
};

// The same pulse sent along the chain with `medium`, from rest.
WaveMachine PulseInto(const SecondMedium& medium, const ControlPositions& controls) {
  WaveMachine m;
  m.IdealEnds = true;
  m.Medium = medium;
  m.SampleParameters(controls);
  m.CommandPulse();
  return m;
}

// A pulse from pendulum 1 (ideal ends, no γ) splits at the junction; once
// both pulses have left it (the least energy within four pendulums of it,
// before either comes back), the energy left of the junction is the
// reflected share R and right of it the transmitted share T of the energy
// the same pulse carries along a chain of one medium at that moment. They
// add up to the whole within 1 %. Their squared crests do not: r² + (Z₂/Z₁)·t²
// of the measured crests comes out 0.99 … 1.015, as a lattice pulse does not
// keep its shape. A lattice reflects short waves more than long ones: R is
// at least the long waves' r², and by the pulse's short waves (beyond the
// heavier medium's cut-off √(k₂/m₂)·2 they are all reflected) up to a
// quarter more.
TEST(JunctionEnergy, TheSeparatedPulsesShareTheIncidentEnergy) {
  for (const ShareCase& c : {ShareCase{4, 1}, ShareCase{0.25, 1}, ShareCase{1, 4}}) {
    SCOPED_TRACE(::testing::Message() << "m2/m1 " << c.massRatio << ", k2/k1 " << c.couplingRatio);
    constexpr int Junction = 33;
    ControlPositions controls = testing::Controls(ControlPositions{}, Boundary::LooseEnd);
    controls.coupling = PulseCouplingPosition;
    controls.frequency = 60;  // ω = 6: a pulse long against the spacing
    const SecondMedium medium{true, Junction, c.massRatio, c.couplingRatio};
    WaveMachine m = PulseInto(medium, controls), one = PulseInto({}, controls);
    const MediaNumbers n = LongWaveNumbers(m.Coupling, medium);
    // The front at the junction; the first echo back at it, from pendulum 1 or from the end.
    const double reached = (Junction - 1) / n.speed1;
    const double echo = std::min(3 * reached, reached + 2 * (EndModeCount - Junction) / n.speed2);
    double nearest = 1e300, R = 0, T = 0;
    for (double t = reached + 0.4; t < echo; t += 0.01) {
      testing::RunUntil(m, controls, t);
      testing::RunUntil(one, controls, t);
      const double incident = EnergyBetween(one, 1, EndModeCount);
      const double near = EnergyBetween(m, Junction - 4, Junction + 4) / incident;
      if (near < nearest) {
        nearest = near;
        R = EnergyBetween(m, 1, Junction - 1) / incident;
        T = EnergyBetween(m, Junction, EndModeCount) / incident;
      }
    }
    ASSERT_LT(nearest, 0.01) << "the pulses had left the junction";
    EXPECT_NEAR(R + T, 1.0, 0.01) << "R " << R << ", T " << T;
    EXPECT_GT(R, 0.98 * n.longWaves.R);
    EXPECT_LT(R, 1.25 * n.longWaves.R);
    EXPECT_LT(T, 1.02 * n.longWaves.T);
  }
}

}  // namespace
}  // namespace korvando
