// SPDX-License-Identifier: GPL-3.0-or-later
// Zeroing the chain and turning control values into run parameters.
#include <gtest/gtest.h>

#include "sim/wave_machine.h"
#include "sim_fixture.h"

namespace korvando {
namespace {

using testing::SimTest;

using ChainStateTest = SimTest;

// Indices start at 1 and the loop goes up to ChainCapacity inclusive, not just to PendulumCount,
// so entries beyond the 130 in use must be zero too.
TEST_F(ChainStateTest, StartsZeroedWithPendulumsAboveTheRunningWaveUnused) {
  for (int i = 1; i <= ChainCapacity; ++i) {
    EXPECT_EQ(m.Chain[i].X, 0);
    EXPECT_EQ(m.Chain[i].V, 0);
  }
  EXPECT_EQ(m.PendulumCount, 130);
  EXPECT_FALSE(m.FixedEnd);
}

// ResetChain clears entries 1 to PendulumCount only and leaves SimTime and ReleaseX as they were.
TEST_F(ChainStateTest, ResetInAnEndModeKeepsTheHiddenPendulumsAndTheRunningWaveContinuesFromThem) {
  // Every pendulum gets its own values, so a shifted or shared entry would show: number 100 holds
  // X = 0.1 and V = -0.2.
  for (int i = 1; i <= RunningWaveCount; ++i) {
    m.Chain[i].X = 0.001L * i;
    m.Chain[i].V = -0.002L * i;
  }
  // Set directly, without sampling controls, so that the reset alone accounts for what changes.
  m.PendulumCount = EndModeCount;
  m.SimTime = 1.5;
  m.ReleaseX = 0.25;
  m.ResetChain();

  for (int i = 1; i <= EndModeCount; ++i) {
    EXPECT_EQ(m.Chain[i].X, 0) << i;
    EXPECT_EQ(m.Chain[i].V, 0) << i;
  }
  // The same long double expressions as in the filling loop, so exact comparison holds.
  for (int i = EndModeCount + 1; i <= RunningWaveCount; ++i) {
    EXPECT_EQ(m.Chain[i].X, 0.001L * i) << i;
    EXPECT_EQ(m.Chain[i].V, -0.002L * i) << i;
  }
  EXPECT_EQ(m.SimTime, 1.5);
  EXPECT_EQ(m.ReleaseX, 0.25);

  // Back to the running wave: pendulum 100 moves on from its kept state.
  m.SampleParameters(ControlPositions{});
  // Taken before the step, which overwrites Chain and leaves the old state in ChainPrev.
  const long double x = m.Chain[100].X;
  const long double v = m.Chain[100].V;
  m.SimulationStep();
  EXPECT_EQ(m.ChainPrev[100].X, x);
  EXPECT_NE(m.Chain[100].X, x);
  // With a step of 0.0005, X goes from 0.1 to about 0.0999; that move of 0.0001 is a hundred times
  // the tolerance.
  EXPECT_NEAR(static_cast<double>(m.Chain[100].X), static_cast<double>(x + v * m.TimeStep), 1e-6);
}

// The controls with one slider moved.
ControlPositions With(int ControlPositions::*slider, int position) {
  ControlPositions c;
  c.*slider = position;
  return c;
}

// Equality is exact on purpose: p / 10.0 rounds once, while 3 * 0.1 would give 0.30000000000000004
// and fail. ASSERT stops at the first bad position.
TEST_F(ChainStateTest, ScaledParametersAreTheNearestDoublesAcrossEverySliderRange) {
  for (int p = FrequencySlider.minimum; p <= FrequencySlider.maximum; ++p) {
    m.SampleParameters(With(&ControlPositions::frequency, p));
    ASSERT_EQ(m.Omega, p / 10.0) << p;
  }
  for (int p = AmplitudeSlider.minimum; p <= AmplitudeSlider.maximum; ++p) {
    m.SampleParameters(With(&ControlPositions::amplitude, p));
    ASSERT_EQ(m.Amplitude, p / 10.0) << p;
  }
  for (int p = SpeedSlider.minimum; p <= SpeedSlider.maximum; ++p) {
    m.SampleParameters(With(&ControlPositions::speed, p));
    ASSERT_EQ(m.TimeStep, p / 100000.0) << p;
  }
}

TEST_F(ChainStateTest, StartAndEndPositionsGiveTheStatedValues) {
  m.SampleParameters(ControlPositions{});
  EXPECT_EQ(m.Omega, 10.6);
  EXPECT_EQ(m.Amplitude, 0.8);
  EXPECT_EQ(m.Coupling, 600);
  EXPECT_EQ(m.TimeStep, 0.0005);
  // Literals check the scaling independently of the divisions above: speed 3 gives 3 / 100000 =
  // 0.00003.
  m.SampleParameters({.frequency = 30, .amplitude = 2, .coupling = 200, .speed = 3});
  EXPECT_EQ(m.Omega, 3.0);
  EXPECT_EQ(m.Amplitude, 0.2);
  EXPECT_EQ(m.Coupling, 200);
  EXPECT_EQ(m.TimeStep, 0.00003);
  m.SampleParameters({.frequency = 200, .amplitude = 20, .coupling = PulseCouplingPosition, .speed = 100});
  EXPECT_EQ(m.Omega, 20.0);
  EXPECT_EQ(m.Amplitude, 2.0);
  EXPECT_EQ(m.Coupling, 1700);  // unscaled
  EXPECT_EQ(m.TimeStep, 0.001);
}

struct ModeCase {
  const char* name;
  bool runningWave, fixedEndChecked, looseEnd;  // the three buttons' checked states
  bool fixedEnd;
  int count;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter, since SimTest already brings the test base class.
class BoundaryModeSampling : public SimTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BoundaryModeSampling, SetsFixedEndAndPendulumCount) {
  const ModeCase& c = GetParam();
  // Start from the opposite of the expected mode so that every field must change.
  m.FixedEnd = !c.fixedEnd;
  m.PendulumCount = c.count == 130 ? 66 : 130;
  ControlPositions controls;
  // All three flags are assigned, so no default button state leaks into a case.
  controls.runningWave = c.runningWave;
  controls.fixedEnd = c.fixedEndChecked;
  controls.looseEnd = c.looseEnd;
  m.SampleParameters(controls);
  EXPECT_EQ(m.FixedEnd, c.fixedEnd);
  EXPECT_EQ(m.PendulumCount, c.count);
}

// The last argument names each instance; such names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Modes, BoundaryModeSampling,
    ::testing::Values(ModeCase{"RunningWave", true, false, false, false, 130},
                      ModeCase{"FixedEnd", false, true, false, true, 66},
                      ModeCase{"LooseEnd", false, false, true, false, 66},
                      // Buttons are tested in turn, so a later checked one wins.
                      ModeCase{"RunningThenLooseTested", true, false, true, false, 66}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvando
