// SPDX-License-Identifier: GPL-3.0-or-later
// Zeroing the chain and turning control values into run parameters.
#include <gtest/gtest.h>

#include "sim/chain.h"
#include "sim/step.h"
#include "sim_fixture.h"

namespace korvando {
namespace {

using testing::SimTest;
using testing::StartControls;

using ChainStateTest = SimTest;

// Runs the simulation's shared state through ResetChain, SampleParameters and SimulationStep, and
// checks what each leaves behind. Chain is indexed from 1, and PendulumCount decides how much of
// it a reset clears. SampleParameters turns four slider positions and three button states into
// Omega, Amplitude, Coupling, TimeStep, FixedEnd and PendulumCount, so it has to run before a step
// that relies on them.
TEST_F(ChainStateTest, StartsZeroedWithPendulumsAboveTheRunningWaveUnused) {
  for (int i = 1; i <= ChainCapacity; ++i) {
    EXPECT_EQ(Chain[i].X, 0);
    EXPECT_EQ(Chain[i].V, 0);
  }
  EXPECT_EQ(PendulumCount, 130);
  EXPECT_FALSE(FixedEnd);
}

TEST_F(ChainStateTest, ResetInAnEndModeKeepsTheHiddenPendulumsAndTheRunningWaveContinuesFromThem) {
  // Each pendulum gets its own nonzero state, so one that is cleared or mixed up with another
  // shows. Pendulum 100 gets X = 0.1 and V = -0.2.
  for (int i = 1; i <= RunningWaveCount; ++i) {
    Chain[i].X = 0.001L * i;
    Chain[i].V = -0.002L * i;
  }
  // Set before ResetChain, which takes from it how many pendulums to zero.
  PendulumCount = EndModeCount;
  SimTime = 1.5;
  ReleaseX = 0.25;
  ResetChain();

  for (int i = 1; i <= EndModeCount; ++i) {
    EXPECT_EQ(Chain[i].X, 0) << i;
    EXPECT_EQ(Chain[i].V, 0) << i;
  }
  for (int i = EndModeCount + 1; i <= RunningWaveCount; ++i) {
    EXPECT_EQ(Chain[i].X, 0.001L * i) << i;
    EXPECT_EQ(Chain[i].V, -0.002L * i) << i;
  }
  EXPECT_EQ(SimTime, 1.5);
  EXPECT_EQ(ReleaseX, 0.25);

  // Back to the running wave: pendulum 100 moves on from its kept state.
  const ControlPositions c = StartControls();
  SampleParameters(c.positions, c.checked);
  // Copied before the step, which overwrites Chain and leaves the old state in ChainPrev.
  const long double x = Chain[100].X;
  const long double v = Chain[100].V;
  SimulationStep();
  EXPECT_EQ(ChainPrev[100].X, x);
  EXPECT_NE(Chain[100].X, x);
  // With TimeStep 0.0005 the expected move is -0.2 · 0.0005 = -0.0001, a hundred times the
  // tolerance, so a pendulum left standing would fail.
  EXPECT_NEAR(static_cast<double>(Chain[100].X), static_cast<double>(x + v * TimeStep), 1e-6);
}

TEST_F(ChainStateTest, ScaledParametersAreTheNearestDoublesAcrossEverySliderRange) {
  for (int p = 30; p <= 200; ++p) {
    SampleParameters({p, 8, 600, 50}, {true, false, false});
    // Exact equality is meant: dividing by 10.0 rounds once, to the nearest double, while
    // multiplying by 0.1 can miss it, as 3 · 0.1 does not equal 0.3.
    ASSERT_EQ(Omega, p / 10.0) << p;
  }
  for (int p = 2; p <= 20; ++p) {
    SampleParameters({106, p, 600, 50}, {true, false, false});
    ASSERT_EQ(Amplitude, p / 10.0) << p;
  }
  for (int p = 3; p <= 100; ++p) {
    SampleParameters({106, 8, 600, p}, {true, false, false});
    ASSERT_EQ(TimeStep, p / 100000.0) << p;
  }
}

TEST_F(ChainStateTest, StartAndEndPositionsGiveTheStatedValues) {
  SampleParameters(testing::StartControls().positions, {true, false, false});
  EXPECT_EQ(Omega, 10.6);
  EXPECT_EQ(Amplitude, 0.8);
  EXPECT_EQ(Coupling, 600);
  EXPECT_EQ(TimeStep, 0.0005);
  // The lower end of each slider, in the order Omega, Amplitude, Coupling, TimeStep: 30 / 10 = 3.0
  // and 3 / 100000 = 0.00003.
  SampleParameters({30, 2, 200, 3}, {true, false, false});
  EXPECT_EQ(Omega, 3.0);
  EXPECT_EQ(Amplitude, 0.2);
  EXPECT_EQ(Coupling, 200);
  EXPECT_EQ(TimeStep, 0.00003);
  SampleParameters({200, 20, 1700, 100}, {true, false, false});
  EXPECT_EQ(Omega, 20.0);
  EXPECT_EQ(Amplitude, 2.0);
  EXPECT_EQ(Coupling, 1700);  // unscaled
  EXPECT_EQ(TimeStep, 0.001);
}

struct ModeCase {
  const char* name;
  std::array<bool, 3> checked;
  bool fixedEnd;
  int count;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class BoundaryModeSampling : public SimTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BoundaryModeSampling, SetsFixedEndAndPendulumCount) {
  const ModeCase& m = GetParam();
  // Start from the opposite of the expected mode so that every field must change.
  FixedEnd = !m.fixedEnd;
  PendulumCount = m.count == 130 ? 66 : 130;
  // For RunningThenLooseTested this starts from a fixed end with 130 pendulums and must arrive at
  // a free end with 66.
  SampleParameters(testing::StartControls().positions, m.checked);
  EXPECT_EQ(FixedEnd, m.fixedEnd);
  EXPECT_EQ(PendulumCount, m.count);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BoundaryModeSampling,
    ::testing::Values(ModeCase{"RunningWave", {true, false, false}, false, 130},
                      ModeCase{"FixedEnd", {false, true, false}, true, 66},
                      ModeCase{"LooseEnd", {false, false, true}, false, 66},
                      // Buttons are tested in turn, so a later checked one wins.
                      ModeCase{"RunningThenLooseTested", {true, false, true}, false, 66}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvando
