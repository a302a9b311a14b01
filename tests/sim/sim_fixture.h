// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh wave machine at the controls' start positions, for every test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "sim/wave_machine.h"

namespace korvando::testing {

class SimTest : public ::testing::Test {
 protected:
  void SetUp() override { m.SampleParameters(ControlPositions{}); }
  WaveMachine m;
};

// `controls` with the button of `boundary` checked alone.
inline ControlPositions Controls(ControlPositions controls, Boundary boundary) {
  controls.Check(boundary);
  return controls;
}

// Runs `m` cycle by cycle, as the loop does (the controls read every cycle,
// then the step, the time and what follows each cycle), until SimTime
// reaches `until`.
inline void RunUntil(WaveMachine& m, const ControlPositions& controls, double until) {
  while (m.SimTime < until) {
    m.SampleParameters(controls);
    m.SimulationStep();
    m.AdvanceSimTime();
    m.AfterCycle();
  }
}

// Equal as values and in sign, so that -0 and +0 count as different.
inline bool SameValue(long double a, long double b) {
  return (a == b && std::signbit(a) == std::signbit(b)) || (a != a && b != b);
}

}  // namespace korvando::testing
