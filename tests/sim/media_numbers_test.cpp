// SPDX-License-Identifier: GPL-3.0-or-later
// The junction's factors and the eigenfrequencies of two media, against
// their long-wave limits, the plain chain's closed forms and the simulated
// chain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/chain_response.h"
#include "sim/lab_physics.h"
#include "sim/media_numbers.h"
#include "sim/wave_machine.h"
#include "sim_fixture.h"

namespace korvando {
namespace {

struct FactorCase {
  double massRatio, couplingRatio;
  double r;  // for long waves
};

// The classroom's cases: a medium of twice the impedance reflects a third
// upside down, one of half the impedance a third upright; the energy's
// shares add up to the whole.
TEST(JunctionFactors, ForLongWavesFollowTheImpedances) {
  for (const FactorCase& c : {FactorCase{4, 1, -1.0 / 3}, FactorCase{0.25, 1, 1.0 / 3}, FactorCase{1, 4, -1.0 / 3},
                              FactorCase{1, 0.25, 1.0 / 3}, FactorCase{4, 0.25, 0.0}}) {
    SCOPED_TRACE(::testing::Message() << "m2/m1 " << c.massRatio << ", k2/k1 " << c.couplingRatio);
    const MediaNumbers n = LongWaveNumbers(600, {true, 33, c.massRatio, c.couplingRatio});
    EXPECT_NEAR(n.longWaves.r.real(), c.r, 1e-12);
    EXPECT_NEAR(n.longWaves.t.real(), 1 + c.r, 1e-12) << "the junction pendulum moves with both";
    EXPECT_NEAR(n.longWaves.R + n.longWaves.T, 1.0, 1e-12);
    EXPECT_NEAR(n.speed2, std::sqrt(600 * c.couplingRatio / c.massRatio), 1e-9);
    EXPECT_NEAR(n.impedance2 / n.impedance1, std::sqrt(c.couplingRatio * c.massRatio), 1e-12);
  }
}

// The lattice's own factors: the long-wave ones as ω → 0, the energy kept
// at every ω below the cut-offs, a junction to a heavier medium reflecting
// more the shorter the wave, and none at or above a cut-off.
TEST(JunctionFactors, OfTheLatticeAtOmega) {
  const SecondMedium heavier{true, 33, 4, 1};
  const MediaNumbers n = LongWaveNumbers(600, heavier);
  const auto low = JunctionAt(0.01, 600, heavier);
  ASSERT_TRUE(low.has_value());
  EXPECT_NEAR(low->r.real(), n.longWaves.r.real(), 1e-4);
  EXPECT_NEAR(low->t.real(), n.longWaves.t.real(), 1e-4);
  double last = 0;
  const double cutoff2 = 2 * n.speed2;
  for (double omega = 0.5; omega < cutoff2; omega += 0.5) {
    SCOPED_TRACE(omega);
    const auto f = JunctionAt(omega, 600, heavier);
    ASSERT_TRUE(f.has_value());
    EXPECT_NEAR(f->R + f->T, 1.0, 1e-9);
    EXPECT_GT(std::abs(f->r), last);
    last = std::abs(f->r);
  }
  EXPECT_FALSE(JunctionAt(cutoff2 + 0.01, 600, heavier).has_value());
  EXPECT_FALSE(JunctionAt(0, 600, heavier).has_value());
  // Stiffer, softer and both: the long-wave limit and the energy kept.
  for (const SecondMedium& other : {SecondMedium{true, 33, 1, 4}, SecondMedium{true, 33, 0.5, 2},
                                    SecondMedium{true, 33, 2, 0.25}}) {
    SCOPED_TRACE(::testing::Message() << "m2/m1 " << other.massRatio << ", k2/k1 " << other.couplingRatio);
    const MediaNumbers o = LongWaveNumbers(600, other);
    const auto longWave = JunctionAt(0.01, 600, other);
    ASSERT_TRUE(longWave.has_value());
    EXPECT_NEAR(longWave->r.real(), o.longWaves.r.real(), 1e-4);
    for (double omega = 1; omega < 2 * std::min(o.speed1, o.speed2); omega += 1) {
      const auto f = JunctionAt(omega, 600, other);
      ASSERT_TRUE(f.has_value()) << omega;
      EXPECT_NEAR(f->R + f->T, 1.0, 1e-9) << omega;
    }
  }
}

// Without a second medium the eigenvalues are the plain chain's closed forms.
TEST(MediaEigenfrequencies, OfOneMediumAreTheClosedForms) {
  for (const int coupling : {200, 600, 2000}) {
    for (const Boundary boundary : {Boundary::FixedEnd, Boundary::LooseEnd}) {
      SCOPED_TRACE(::testing::Message() << "k " << coupling << ", boundary " << static_cast<int>(boundary));
      const auto computed = MediaEigenfrequencies(boundary == Boundary::FixedEnd, coupling, {}, 12);
      const auto closed = Eigenfrequencies(boundary, coupling, 12);
      ASSERT_EQ(computed.size(), closed.size());
      for (std::size_t m = 0; m < closed.size(); ++m) EXPECT_NEAR(computed[m] / closed[m], 1.0, 1e-12) << m + 1;
    }
  }
}

struct ModeCase {
  bool fixedEnd;
  SecondMedium medium;
  int mode;
};

// Each computed mode is one the simulated chain keeps: the chain started
// at rest in its shape (pendulum 1 held at rest, no damping anywhere)
// stands upside down half its period later and as it began after a whole
// period.
TEST(MediaEigenfrequencies, AreTheSimulatedChainsOwnModes) {
  for (const ModeCase& c : {ModeCase{true, {true, 33, 4, 1}, 1}, ModeCase{false, {true, 20, 0.25, 1}, 2},
                            ModeCase{true, {true, 45, 1, 4}, 3}, ModeCase{false, {true, 33, 2, 0.5}, 1}}) {
    SCOPED_TRACE(::testing::Message() << (c.fixedEnd ? "fixed" : "loose") << " end, mode " << c.mode);
    ControlPositions controls;
    controls.Check(c.fixedEnd ? Boundary::FixedEnd : Boundary::LooseEnd);
    WaveMachine m;
    m.IdealEnds = true;
    m.Medium = c.medium;
    m.SampleParameters(controls);
    const double omega =
        MediaEigenfrequencies(c.fixedEnd, m.Coupling, c.medium, c.mode)[static_cast<std::size_t>(c.mode - 1)];
    const std::vector<double> shape = MediaModeShape(c.fixedEnd, m.Coupling, c.medium, omega);
    for (int i = 1; i <= EndModeCount; ++i) m.Chain[i] = {shape[static_cast<std::size_t>(i)], 0};
    const auto overlap = [&] {
      double xs = 0, xx = 0, ss = 0;
      for (int i = 2; i <= EndModeCount; ++i) {
        const double x = static_cast<double>(m.Chain[i].X), s = shape[static_cast<std::size_t>(i)];
        xs += x * s;
        xx += x * x;
        ss += s * s;
      }
      return xs / std::sqrt(xx * ss);
    };
    ASSERT_GT(omega, 0.1);
    ASSERT_LT(omega, 2 * std::sqrt(4.0 * m.Coupling)) << "below the stiffer medium's cut-off";
    const double period = 2 * Pi / omega;
    testing::RunUntil(m, controls, period / 2);
    EXPECT_LT(overlap(), -0.995) << "upside down half a period on";
    testing::RunUntil(m, controls, period);
    EXPECT_GT(overlap(), 0.995) << "as it began a period on";
  }
}

struct DrivenCase {
  Boundary boundary;
  SecondMedium medium;
  int mode;
};

// The largest swing of any pendulum within (from, to] of a chain driven
// from rest at ω with ideal ends and no damping.
struct DrivenSwings {
  double firstHalf = 0, secondHalf = 0;
};
DrivenSwings DrivenAt(const DrivenCase& c, double omega, double duration) {
  ControlPositions controls;
  controls.Check(c.boundary);
  WaveMachine m;
  m.IdealEnds = true;
  m.Medium = c.medium;
  m.LabOmega = omega;
  m.SampleParameters(controls);
  m.CommandAN();
  DrivenSwings swings;
  while (m.SimTime < duration) {
    testing::RunUntil(m, controls, m.SimTime + 0.05);
    double largest = 0;
    for (int i = 2; i <= EndModeCount; ++i) largest = std::max(largest, std::fabs(static_cast<double>(m.Chain[i].X)));
    double& half = m.SimTime <= duration / 2 ? swings.firstHalf : swings.secondHalf;
    half = std::max(half, largest);
  }
  return swings;
}

// Driven at a listed eigenfrequency of two media, the undamped chain
// resonates: its swing keeps growing, about twice as large in the second
// half of the run as in the first. Driven half way between two of them it
// does not: its swing stays as it was, beating.
TEST(MediaEigenfrequencies, TheDrivenChainResonatesAtThemAndNotBetween) {
  for (const DrivenCase& c : {DrivenCase{Boundary::FixedEnd, {true, 33, 4, 1}, 1},
                              DrivenCase{Boundary::LooseEnd, {true, 33, 4, 1}, 2},
                              DrivenCase{Boundary::FixedEnd, {true, 20, 0.25, 1}, 2},
                              DrivenCase{Boundary::LooseEnd, {true, 45, 1, 4}, 1}}) {
    SCOPED_TRACE(::testing::Message() << "boundary " << static_cast<int>(c.boundary) << ", m2/m1 "
                                      << c.medium.massRatio << ", k2/k1 " << c.medium.couplingRatio << ", mode "
                                      << c.mode);
    const ChainSetting setting{c.boundary, WaveMachine::ParametersOf(ControlPositions{}).Coupling, 0, true, c.medium};
    const std::vector<double> omegas = Eigenfrequencies(setting, c.mode + 1);
    ASSERT_EQ(omegas.size(), static_cast<std::size_t>(c.mode + 1));
    const double listed = omegas[static_cast<std::size_t>(c.mode - 1)];
    const double between = (listed + omegas.back()) / 2;
    const double duration = 24 * Pi / (omegas.back() - listed);  // six beats between
    const DrivenSwings at = DrivenAt(c, listed, duration), off = DrivenAt(c, between, duration);
    EXPECT_GT(at.secondHalf, 1.6 * at.firstHalf) << "resonating at ω = " << listed;
    EXPECT_LT(off.secondHalf, 1.2 * off.firstHalf) << "not resonating at ω = " << between;
    EXPECT_GT(at.secondHalf, 4 * off.secondHalf);
  }
}

struct CurveCase {
  Boundary boundary;
  SecondMedium medium;
  bool matchedEnd;
  int pendulum;  // on either side of the junction
};

// The resonance curve of two media, computed from the chain's frequency
// response and measured on copies of the simulated chain: at the first two
// eigenfrequencies and between them, each measured point within 3 % of the
// computed one, and the computed curve peaks at the listed eigenfrequencies
// rather than at the uniform chain's.
TEST(MediaResonanceCurve, MeasuredOnTheChainIsTheComputedOne) {
  for (const CurveCase& c : {CurveCase{Boundary::FixedEnd, {true, 33, 4, 1}, false, 20},
                             CurveCase{Boundary::LooseEnd, {true, 20, 0.25, 1}, false, 50},
                             CurveCase{Boundary::FixedEnd, {true, 45, 1, 4}, false, 55},
                             CurveCase{Boundary::LooseEnd, {true, 33, 4, 1}, true, 40}}) {
    SCOPED_TRACE(::testing::Message() << "boundary " << static_cast<int>(c.boundary) << ", m2/m1 "
                                      << c.medium.massRatio << ", k2/k1 " << c.medium.couplingRatio
                                      << (c.matchedEnd ? ", matched end" : ""));
    ControlPositions controls{.coupling = 600};
    controls.Check(c.boundary);
    const double gamma = 0.2;
    const ChainSetting setting{c.boundary, 600, gamma, false, c.medium, c.matchedEnd};
    // A matched end has none of its own: measured at the loose end's.
    ChainSetting listed = setting;
    listed.matchedEnd = false;
    const std::vector<double> modes = Eigenfrequencies(listed, 2);
    ASSERT_EQ(modes.size(), 2u);
    const std::vector<double> omegas{modes[0], (modes[0] + modes[1]) / 2, modes[1]};
    ResonanceMeasurement measurement(controls, gamma, c.pendulum, omegas, false, c.medium, c.matchedEnd);
    while (measurement.Advance(50'000)) {
    }
    ASSERT_EQ(measurement.Points().size(), omegas.size());
    for (const CurvePoint& p : measurement.Points()) {
      EXPECT_NEAR(p.amplitude / SteadyAmplitude(setting, p.omega, c.pendulum), 1.0, 0.03) << "at ω = " << p.omega;
    }
    if (c.matchedEnd) continue;  // a matched end swallows the resonances
    // Near each listed ω the computed curve has its peak.
    for (const double mode : modes) {
      double peak = 0, highest = 0;
      for (double omega = mode * 0.9; omega <= mode * 1.1; omega += mode * 0.001) {
        const double a = SteadyAmplitude({c.boundary, 600, 0.01, true, c.medium}, omega, c.pendulum);
        if (a > highest) highest = a, peak = omega;
      }
      EXPECT_NEAR(peak / mode, 1.0, 0.002) << "the peak by ω = " << mode;
    }
  }
}

// The chain of two media set into one of its modes lights that mode's bar
// alone, at the mode's largest swing; the uniform chain's modes would spread it.
TEST(MediaModes, AModesShapeLightsItsBarAlone) {
  for (const ModeCase& c : {ModeCase{true, {true, 33, 4, 1}, 1}, ModeCase{false, {true, 20, 0.25, 1}, 2},
                            ModeCase{true, {true, 45, 1, 4}, 3}}) {
    SCOPED_TRACE(::testing::Message() << (c.fixedEnd ? "fixed" : "loose") << " end, mode " << c.mode);
    ControlPositions controls;
    controls.Check(c.fixedEnd ? Boundary::FixedEnd : Boundary::LooseEnd);
    WaveMachine m;
    m.Medium = c.medium;
    m.SampleParameters(controls);
    const double omega =
        MediaEigenfrequencies(c.fixedEnd, m.Coupling, c.medium, c.mode)[static_cast<std::size_t>(c.mode - 1)];
    const std::vector<double> shape = MediaModeShape(c.fixedEnd, m.Coupling, c.medium, omega);
    constexpr double Swing = 0.8;
    for (int i = 1; i <= EndModeCount; ++i) m.Chain[i] = {Swing * shape[static_cast<std::size_t>(i)], 0};
    const std::vector<double> bars = ModeAmplitudes(m, controls.Checked(), m.Coupling, 20);
    ASSERT_EQ(bars.size(), 20u);
    for (std::size_t b = 0; b < bars.size(); ++b) {
      if (static_cast<int>(b) + 1 == c.mode) {
        EXPECT_NEAR(bars[b], Swing, 0.01 * Swing);
      } else {
        EXPECT_LT(bars[b], 0.01 * Swing) << "bar " << b + 1;
      }
    }
  }
}

}  // namespace
}  // namespace korvando
