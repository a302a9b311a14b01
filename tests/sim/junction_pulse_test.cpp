// SPDX-License-Identifier: GPL-3.0-or-later
// A pulse sent into the junction: its crests before and after, measured at
// a marker pendulum on each side, against the junction's computed factors.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/media_numbers.h"
#include "sim/wave_machine.h"
#include "sim_fixture.h"

namespace korvando {
namespace {

struct PulseCase {
  double massRatio, couplingRatio;
};

// The crest in a stretch of time: the swing of largest size, with its sign.
struct Crest {
  double value = 0;
  void Take(double x) {
    if (std::fabs(x) > std::fabs(value)) value = x;
  }
};

// A long pulse at the start's k runs from pendulum 1 into a junction at 40
// and on into a matched end, so nothing comes back from the right. At
// pendulum 12 the incident crest passes, then the reflected one, before the
// echo of the driven pendulum 1 could follow; at pendulum 41, next to the
// junction (where 1 + r = t), the transmitted one. Measured r and t, signs
// included, match the long-wave factors within 2 %.
TEST(JunctionPulse, MeasuredFactorsAreTheComputedOnes) {
  for (const PulseCase& c : {PulseCase{4, 1}, PulseCase{0.25, 1}, PulseCase{1, 4}}) {
    SCOPED_TRACE(::testing::Message() << "m2/m1 " << c.massRatio << ", k2/k1 " << c.couplingRatio);
    constexpr int Junction = 40, Left = 12, Right = 41;
    WaveMachine m;
    ControlPositions controls = testing::Controls(ControlPositions{}, Boundary::LooseEnd);
    controls.coupling = PulseCouplingPosition;
    controls.frequency = 60;  // ω = 6: a pulse long against the spacing
    m.IdealEnds = true;
    m.MatchedEnd = true;
    m.Medium = {true, Junction, c.massRatio, c.couplingRatio};
    m.SampleParameters(controls);
    const MediaNumbers n = LongWaveNumbers(m.Coupling, m.Medium);
    m.CommandPulse();
    const double v1 = n.speed1;
    const double reflectedFrom = (2 * Junction - Left - 1) / v1;        // no reflection at 12 before
    const double reechoFrom = reflectedFrom + 2 * (Left - 1) / v1;     // pendulum 1's echo of it
    Crest incident, reflected, transmitted;
    while (m.SimTime < reechoFrom) {
      testing::RunUntil(m, controls, m.SimTime + m.TimeStep / 2);
      (m.SimTime < reflectedFrom ? incident : reflected).Take(static_cast<double>(m.Chain[Left].X));
      transmitted.Take(static_cast<double>(m.Chain[Right].X));
    }
    ASSERT_GT(std::fabs(incident.value), 0.5);
    const double r = reflected.value / incident.value, t = transmitted.value / incident.value;
    const double rComputed = n.longWaves.r.real(), tComputed = n.longWaves.t.real();
    EXPECT_NEAR(r / rComputed, 1.0, 0.02) << "r measured " << r << ", computed " << rComputed;
    EXPECT_NEAR(t / tComputed, 1.0, 0.02) << "t measured " << t << ", computed " << tComputed;
  }
}

}  // namespace
}  // namespace korvando
