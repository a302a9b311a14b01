// SPDX-License-Identifier: GPL-3.0-or-later
// The drives of pendulum 1, the boundary modes and the arithmetic of the step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "sim/wave_machine.h"
#include "sim_fixture.h"

namespace korvando {
namespace {

using testing::SameValue;
using testing::SimTest;
using Real = long double;

// The drives' values as a physicist writes them, in doubles. The golden run
// pins the step's exact bits; these rows check what the drive does: its sign,
// its size and its course in time.
double X1(const WaveMachine& m) { return static_cast<double>(m.Chain[1].X); }
constexpr double Near = 1e-15;

// --- Drive regimes ----------------------------------------------------------

struct DriveCase {
  const char* name;
  std::function<void(WaveMachine&)> arrange;      // flags, time and drive memory
  std::function<void(const WaveMachine&)> check;  // Chain[1] and the memory afterwards
};
void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.name; }

class DriveRegime : public SimTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(DriveRegime, SetsPendulumOne) {
  m.Chain[1].V = 3;  // every regime holds pendulum 1 still
  GetParam().arrange(m);
  m.DrivePendulumOne();
  EXPECT_EQ(m.Chain[1].V, 0);
  GetParam().check(m);
}

// A phase of exactly 0.7·π: t − PulseStartTime must be the extended constant
// itself, so it is split into a double and the small double remainder.
void ArrangeExactPulseEnd(WaveMachine& m) {
  const double hi = static_cast<double>(PulseEndPhase);
  const double lo = static_cast<double>(PulseEndPhase - hi);
  ASSERT_EQ(Real{hi} - Real{-lo}, PulseEndPhase);
  m.Omega = 1.0;
  m.SimTime = hi;
  m.PulseStartTime = -lo;
  m.PulseOn = true;
  m.HoldX = -0.5;
  m.HoldTime = hi - 0.25;
}

INSTANTIATE_TEST_SUITE_P(
    Regimes, DriveRegime,
    ::testing::Values(
        DriveCase{"HarmonicAtTimeZeroStartsAtRest", [](WaveMachine& m) { m.HarmonicOn = true; m.SimTime = 0; },
                  [](const WaveMachine& m) { EXPECT_EQ(m.Chain[1].X, 0); }},
        DriveCase{"HarmonicRisesOnScreenFirst",
                  [](WaveMachine& m) { m.HarmonicOn = true; m.SimTime = 0.05; },  // Omega·t = 0.53 < π/2
                  [](const WaveMachine& m) {
                    EXPECT_LT(m.Chain[1].X, 0);
                    EXPECT_NEAR(X1(m), -0.8 * std::sin(10.6 * 0.05), Near);
                  }},
        DriveCase{"ReleaseRelaxesFromReleaseX",
                  [](WaveMachine& m) { m.ReleaseX = 0.4; m.ReleaseTime = 1.0; m.SimTime = 1.25; },
                  [](const WaveMachine& m) {
                    EXPECT_GT(m.Chain[1].X, 0);
                    EXPECT_LT(m.Chain[1].X, 0.4L);
                    EXPECT_NEAR(X1(m), 0.4 * std::exp(-0.25 * 10.6), Near);
                  }},
        DriveCase{"ReleaseNeverSwitchedOnHoldsAtRest", [](WaveMachine& m) { m.SimTime = 7.0; },
                  [](const WaveMachine& m) { EXPECT_TRUE(SameValue(m.Chain[1].X, 0)); }},
        DriveCase{"PulseBelowEndPhaseFollowsTheSampleRoundedToDouble",
                  [](WaveMachine& m) { m.PulseOn = true; m.PulseStartTime = 0.5; m.SimTime = 0.6; },
                  [](const WaveMachine& m) {
                    EXPECT_NEAR(m.HoldX, -0.8 * std::sin(0.1 * 10.6), Near);
                    EXPECT_EQ(m.HoldTime, 0.6);
                    EXPECT_EQ(m.Chain[1].X, Real{m.HoldX});  // the held sample is the one shown
                  }},
        DriveCase{"PulseAtExactlyEndPhaseTakesNoSampleAndDecays", ArrangeExactPulseEnd,
                  [](const WaveMachine& m) {
                    EXPECT_EQ(m.HoldX, -0.5);
                    EXPECT_EQ(m.HoldTime, static_cast<double>(PulseEndPhase) - 0.25);
                    EXPECT_NEAR(X1(m), -0.5 * std::exp(-0.25), Near);
                  }},
        DriveCase{"PulseAfterEndPhaseDecaysFromTheLastSample",
                  [](WaveMachine& m) { m.PulseOn = true; m.PulseStartTime = 0; m.SimTime = 1.0; m.HoldX = -0.6; m.HoldTime = 0.2; },
                  [](const WaveMachine& m) {
                    EXPECT_EQ(m.HoldTime, 0.2);
                    EXPECT_NEAR(X1(m), -0.6 * std::exp(-0.8 * 10.6), Near);
                  }},
        DriveCase{"BothFlagsDriveHarmonicallyOnly",
                  [](WaveMachine& m) { m.HarmonicOn = true; m.PulseOn = true; m.SimTime = 0.1; m.HoldX = 0.3; m.HoldTime = 0.05; },
                  [](const WaveMachine& m) {
                    EXPECT_NEAR(X1(m), -0.8 * std::sin(10.6 * 0.1), Near);
                    EXPECT_EQ(m.HoldX, 0.3);
                    EXPECT_EQ(m.HoldTime, 0.05);
                  }}),
    [](const ::testing::TestParamInfo<DriveCase>& info) { return std::string(info.param.name); });

// --- The mended decay ----------------------------------------------------------

struct DecayCase {
  const char* name;
  bool pulse;
  double held;       // ReleaseX or HoldX
  double reference;  // ReleaseTime or HoldTime, far after SimTime
};
void PrintTo(const DecayCase& c, std::ostream* os) { *os << c.name; }

class NegativeElapsedTime : public SimTest, public ::testing::WithParamInterface<DecayCase> {};

TEST_P(NegativeElapsedTime, NeverGrowsTheHeldDisplacement) {
  const DecayCase& c = GetParam();
  m.SimTime = 0;  // a restart or "AN" set the clock back
  if (c.pulse) {
    m.PulseOn = true;
    m.PulseStartTime = -100;  // phase far past the end: decay only
    m.HoldX = c.held;
    m.HoldTime = c.reference;
  } else {
    m.ReleaseX = c.held;
    m.ReleaseTime = c.reference;
  }
  for (int i = 0; i < 2000; ++i) {
    m.SimulationStep();
    ASSERT_TRUE(std::isfinite(m.Chain[1].X));
    ASSERT_LE(std::fabs(m.Chain[1].X), std::fabs(c.held) + 1e-12L);
    m.SimTime += m.TimeStep;
  }
  if (c.held == 0) {
    for (int i = 1; i <= ChainCapacity; ++i) ASSERT_EQ(m.Chain[i].X, 0) << i;
  } else {
    // Relaxed from the held value since the clock was set back: 1 unit of time
    // at Omega 10.6 leaves e^-10.6 of it, before the chain's pull.
    EXPECT_LT(std::fabs(m.Chain[1].X), 1e-3L);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Decays, NegativeElapsedTime,
    ::testing::Values(DecayCase{"ReleaseAfterInfoIsExactlyZero", false, 0.0, 5000.0},
                      DecayCase{"ReleaseFromKeyboardUnderInfoPanel", false, 0.35, 8.7},
                      DecayCase{"ReleaseHugeGap", false, -0.8, 1e15},
                      DecayCase{"PulseEarlierSample", true, -0.65, 8.7},
                      DecayCase{"PulseHugeGap", true, 1.2, 1e19}),
    [](const ::testing::TestParamInfo<DecayCase>& info) { return std::string(info.param.name); });

TEST_F(SimTest, MendedDecayStartsFromTheHeldDisplacementAtTheCurrentTime) {
  m.SimTime = 0.5;
  m.ReleaseX = 0.35;
  m.ReleaseTime = 9.0;
  m.DrivePendulumOne();
  EXPECT_EQ(m.Chain[1].X, Real{0.35});
  EXPECT_EQ(m.ReleaseTime, 0.5);
}

// --- Boundary modes and damping ---------------------------------------------

// Damping seen by pendulum i in one step: with the chain at rest and v(i) = 1,
// the new velocity is 1 − c·dt.
double DampingOf(WaveMachine& m, int i) {
  m.Chain = {};
  m.Chain[i].V = 1;
  m.SimulationStep();
  return static_cast<double>((1 - m.Chain[i].V) / Real{m.TimeStep});
}

struct BoundaryCase {
  const char* name;
  Boundary boundary;
  int last;                               // last pendulum integrated
  std::vector<std::pair<int, double>> damping;  // pendulum → coefficient
};
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

class BoundaryMode : public SimTest, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(BoundaryMode, IntegratesUpToTheLastPendulumWithTheIndexDampingRamp) {
  const BoundaryCase& b = GetParam();
  m.SampleParameters(testing::Controls({}, b.boundary));
  ASSERT_EQ(m.PendulumCount, b.last);

  for (const auto& [i, c] : b.damping) EXPECT_NEAR(DampingOf(m, i), c, 1e-9) << "pendulum " << i;
  // Damping keeps the value left by pendulum n−1.
  EXPECT_NEAR(m.Damping, (b.last - 1) / 60.0 * 6.0 - 6.0, 1e-12);

  // The last pendulum is pulled by its left neighbour only; beyond it nothing moves.
  m.Chain = {};
  const Real a = 0.125L;
  m.Chain[b.last - 1].X = a;
  m.Chain[b.last + 1].X = 0.5L;  // would pull the last one if it were coupled
  m.SimulationStep();
  const Real k = m.Coupling, dt = m.TimeStep;
  EXPECT_EQ(m.Chain[b.last].V, k * a * dt);
  EXPECT_EQ(m.Chain[b.last + 1].X, 0.5L);
  EXPECT_EQ(m.Chain[b.last + 1].V, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BoundaryMode,
    ::testing::Values(
        BoundaryCase{"RunningWave", Boundary::RunningWave, 130,
                     {{2, 0.0}, {60, 0.0}, {61, 0.1}, {66, 0.6}, {119, 5.9}, {129, 6.9}, {130, 6.9}}},
        BoundaryCase{"LooseEnd", Boundary::LooseEnd, 66, {{60, 0.0}, {61, 0.1}, {65, 0.5}, {66, 0.5}}}),
    [](const ::testing::TestParamInfo<BoundaryCase>& info) { return std::string(info.param.name); });

TEST_F(SimTest, FixedEndRestsPendulum66BeforeTheUpdateThenMovesItByThePullOf65) {
  m.SampleParameters(testing::Controls({}, Boundary::FixedEnd));
  m.Chain[65].X = 0.25L;
  m.Chain[66].X = 0.75L;
  m.Chain[66].V = -2;
  m.Chain[67].X = 0.5L;  // beyond the end: untouched
  m.SimulationStep();
  const Real k = m.Coupling, dt = m.TimeStep;
  EXPECT_EQ(m.ChainPrev[66].X, 0);
  EXPECT_EQ(m.ChainPrev[66].V, 0);
  EXPECT_EQ(m.Chain[66].X, k * 0.25L * dt * dt);
  EXPECT_EQ(m.Chain[67].X, 0.5L);
  m.SimulationStep();
  EXPECT_EQ(m.ChainPrev[66].X, 0);
}

TEST_F(SimTest, FirstPendulumIsPulledOffTheDriveCurveByItsRightNeighbour) {
  m.HarmonicOn = true;
  m.SimTime = 0;
  m.Chain[2].X = 0.5L;
  m.SimulationStep();
  const Real k = m.Coupling, dt = m.TimeStep;
  EXPECT_EQ(m.Chain[1].V, k * 0.5L * dt);
  EXPECT_EQ(m.Chain[1].X, k * 0.5L * dt * dt);
}

TEST_F(SimTest, InnerPendulumReadsItsLeftNeighbourFromTheSnapshot) {
  m.Chain[10].X = 0.3L;
  m.Chain[11].X = -0.2L;
  m.Chain[12].X = 0.1L;
  m.SimulationStep();
  const Real k = m.Coupling, dt = m.TimeStep;
  // Pendulum 11 sees 10 at 0.3 although 10 has already moved.
  const Real v11 = (k * ((0.3L + 0.1L) - 2.0L * -0.2L)) * dt;
  EXPECT_NE(m.Chain[10].X, 0.3L);
  EXPECT_EQ(m.Chain[11].V, v11);
  EXPECT_EQ(m.Chain[11].X, v11 * dt + -0.2L);
}

TEST_F(SimTest, ChainAtRestWithPendulumOneHeldAtZeroStaysExactlyAtRest) {
  for (int step = 0; step < 20000; ++step) {
    m.SimulationStep();
    m.SimTime += m.TimeStep;
  }
  for (int i = 1; i <= ChainCapacity; ++i) {
    ASSERT_EQ(m.Chain[i].X, 0) << i;
    ASSERT_EQ(m.Chain[i].V, 0) << i;
  }
}

// --- Determinism ---------------------------------------------------------------

// A scripted run over every regime and mode: drive on, off, a pulse, mode changes.
ChainArray ScriptedRun() {
  WaveMachine m;
  const Boundary modes[] = {Boundary::RunningWave, Boundary::FixedEnd, Boundary::LooseEnd};
  for (int step = 0; step < 30000; ++step) {
    m.SampleParameters(testing::Controls(
        {.frequency = 106 + step / 5000, .coupling = 600 + step / 100, .speed = 50 + step / 3000},
        modes[(step / 7000) % 3]));
    if (step == 10) m.CommandAN();
    if (step == 9000) m.CommandAUS();
    if (step == 15000) m.CommandPulse();
    if (step == 22000) m.CommandNULL();
    m.SimulationStep();
    m.AdvanceSimTime();
  }
  return m.Chain;
}

TEST(Determinism, TheSameScriptedRunTwiceGivesBitIdenticalChains) {
  const ChainArray first = ScriptedRun();
  const ChainArray second = ScriptedRun();
  bool moved = false;
  for (int i = 1; i <= ChainCapacity; ++i) {
    ASSERT_TRUE(SameValue(first[i].X, second[i].X)) << i;
    ASSERT_TRUE(SameValue(first[i].V, second[i].V)) << i;
    moved = moved || first[i].X != 0;
  }
  EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace korvando
