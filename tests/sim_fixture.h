// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh simulation state at the controls' start positions, for every test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "sim/chain.h"

namespace korvando::testing {

// ScrollBar1..4 at their start positions, the running wave checked.
inline ControlPositions StartControls() { return {{106, 8, 600, 50}, {true, false, false}}; }

class SimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    const ControlPositions c = StartControls();
    SampleParameters(c.positions, c.checked);
  }
  void TearDown() override { ResetAllState(); }
};

// Equal as values and in sign, so that -0 and +0 count as different.
inline bool SameValue(long double a, long double b) {
  return (a == b && std::signbit(a) == std::signbit(b)) || (a != a && b != b);
}

}  // namespace korvando::testing
