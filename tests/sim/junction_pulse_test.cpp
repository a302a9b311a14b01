// SPDX-License-Identifier: GPL-3.0-or-later
// A pulse sent into the junction: its crests before and after, measured at
// a marker pendulum on each side, against the junction's computed factors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sim/junction_pulse.h"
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

// The lab's own measurement, wherever the junction lies in its range: the
// crests it reads give r and t as computed, signs included (upside down
// from a heavier medium), and the pendulums it names lie either side.
TEST(JunctionPulse, TheLabMeasuresTheComputedFactors) {
  for (const PulseCase& c : {PulseCase{4, 1}, PulseCase{0.25, 1}, PulseCase{1, 4}}) {
    for (const int junction : {LeastMeasuredJunction, StartJunction, 45, MostJunction}) {
      SCOPED_TRACE(::testing::Message() << "m2/m1 " << c.massRatio << ", k2/k1 " << c.couplingRatio << ", junction "
                                        << junction);
      const SecondMedium medium{true, junction, c.massRatio, c.couplingRatio};
      const std::optional<MeasuredJunction> measured = MeasureJunction(medium);
      ASSERT_TRUE(measured.has_value());
      EXPECT_LT(measured->left, junction);
      EXPECT_GT(measured->right, junction - 1);
      const JunctionFactors computed = LongWaveNumbers(PulseCouplingPosition, medium).longWaves;
      EXPECT_NEAR(measured->r / computed.r.real(), 1.0, 0.02) << "r " << measured->r << ", computed " << computed.r;
      EXPECT_NEAR(measured->t / computed.t.real(), 1.0, 0.02) << "t " << measured->t << ", computed " << computed.t;
    }
  }
}

// The energy before and behind the junction: at every moment the two parts
// make the whole, and once the pulse has passed the junction (before its
// reflection is back at pendulum 1) they are R and T of the pulse's energy,
// the lattice's at the pulse's ω. The pulse is a hand's smooth sin² swing
// of half a unit of time, pendulum 1 held at rest after it, so no tail
// follows it in.
TEST(JunctionPulse, TheEnergySplitsAsRAndT) {
  for (const PulseCase& c : {PulseCase{4, 1}, PulseCase{0.25, 1}, PulseCase{1, 4}}) {
    SCOPED_TRACE(::testing::Message() << "m2/m1 " << c.massRatio << ", k2/k1 " << c.couplingRatio);
    constexpr int Junction = 40;
    constexpr double Pi = 3.141592653589793, Swing = 0.5;
    WaveMachine m;
    ControlPositions controls = testing::Controls(ControlPositions{}, Boundary::LooseEnd);
    controls.coupling = PulseCouplingPosition;
    m.IdealEnds = true;  // the loose end keeps what passed until it is back at the junction
    m.Medium = {true, Junction, c.massRatio, c.couplingRatio};
    m.Recording = true;
    m.SampleParameters(controls);
    m.CommandHold(0);
    // Before the reflection reaches pendulum 1, and before what passed is
    // back at the junction from the loose end.
    const MediaNumbers n = LongWaveNumbers(m.Coupling, m.Medium);
    const double back = std::min((2 * Junction - 4) / n.speed1,
                                 (Junction - 1) / n.speed1 + (2 * (EndModeCount - Junction) - 4) / n.speed2);
    while (m.SimTime < back) {
      const double phase = Pi * std::min(m.SimTime / Swing, 1.0);
      m.CommandMoveHeld(std::sin(phase) * std::sin(phase), 2 * Pi / Swing * std::sin(phase) * std::cos(phase));
      testing::RunUntil(m, controls, m.SimTime + m.TimeStep / 2);
      const ChainEnergy e = EnergyOf(m);
      ASSERT_TRUE(e.split);
      ASSERT_NEAR(e.beforeJunction + e.behindJunction, e.Total(), 1e-12 * (1 + e.Total())) << m.SimTime;
    }
    const ChainEnergy e = EnergyOf(m);
    // The swing's own ω is 2π/Swing: the lattice's R there lies above the
    // long waves' 1/9 (by 10 % for the heavier medium).
    const std::optional<JunctionFactors> atSwing = JunctionAt(2 * Pi / Swing, m.Coupling, m.Medium);
    ASSERT_TRUE(atSwing.has_value());
    const JunctionFactors& f = *atSwing;
    EXPECT_NEAR(e.beforeJunction / e.Total(), f.R, 0.03 * f.R) << "R = " << f.R;
    EXPECT_NEAR(e.behindJunction / e.Total(), f.T, 0.03 * f.T) << "T = " << f.T;
    ASSERT_GT(m.EnergyCurve.Size(), 0);
    EXPECT_TRUE(m.EnergyCurve.Newest().energy.split) << "the diagram's samples carry the parts";
  }
}

// No pulse fits before a junction too near pendulum 1, and one medium has
// no junction to measure.
TEST(JunctionPulse, NothingIsMeasuredWithoutRoomOrJunction) {
  EXPECT_FALSE(MeasureJunction({true, LeastMeasuredJunction - 1, 4, 1}).has_value());
  EXPECT_FALSE(MeasureJunction({false, 40, 4, 1}).has_value());
  EXPECT_TRUE(MeasureJunction({true, LeastMeasuredJunction, 4, 1}).has_value());
}

}  // namespace
}  // namespace korvando
