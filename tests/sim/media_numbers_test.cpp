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

}  // namespace
}  // namespace korvando
