// SPDX-License-Identifier: GPL-3.0-or-later
// Ten million cycles at the largest time step and coupling, with the drives
// switched now and then, and the time handling near the ends of a double.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/wave_machine.h"
#include "sim_fixture.h"

namespace korvando {
namespace {

using testing::SimTest;

// Driven near resonance with a reflecting end, standing waves grow to some
// tens of display units (about 55 in this run) before the damping of
// pendulums 61..66 holds them. An unstable step would grow without end and
// pass this bound within a few thousand cycles.
constexpr long double Bound = 1000;

long double ExpectChainFiniteAndBounded(const WaveMachine& m, long cycle) {
  long double largest = 0;
  for (int i = 1; i <= ChainCapacity; ++i) {
    EXPECT_TRUE(std::isfinite(m.Chain[i].X) && std::isfinite(m.Chain[i].V)) << i << " at " << cycle;
    EXPECT_LT(std::fabs(m.Chain[i].X), Bound) << i << " at " << cycle;
    largest = std::max(largest, std::fabs(m.Chain[i].X));
  }
  return largest;
}

TEST_F(SimTest, TenMillionCyclesAtTheLargestStepAndCouplingStayFiniteAndBounded) {
  const Boundary modes[] = {Boundary::RunningWave, Boundary::FixedEnd, Boundary::LooseEnd};
  long double largest = 0;
  for (long cycle = 0; cycle < 10'000'000; ++cycle) {
    m.SampleParameters(testing::Controls(
        {.frequency = 30 + static_cast<int>(cycle / 1'000'000) * 17, .amplitude = 20, .coupling = 2000, .speed = 100},
        modes[(cycle / 2'500'000) % 3]));
    switch (cycle % 400'000) {
      case 0: m.CommandAN(); break;
      case 150'000: m.CommandAUS(); break;
      case 250'000: m.CommandPulse(); break;
      case 330'000: m.SimTime = 0; break;  // a restart in place
      default: break;
    }
    m.SimulationStep();
    m.AdvanceSimTime();
    if (cycle % 10'000 == 0) {
      largest = std::max(largest, ExpectChainFiniteAndBounded(m, cycle));
      if (HasFailure()) return;
    }
  }
  std::cout << "largest displacement: " << static_cast<double>(largest) << " display units\n";
}

TEST_F(SimTest, TimeStandsStillWhereTheStepIsBelowHalfASpacingAndTheDriveStaysFinite) {
  m.SampleParameters({.frequency = 200, .amplitude = 20, .coupling = 2000, .speed = 100});
  m.HarmonicOn = true;
  for (const double start : {1.8e13, 4.5e15, 9.99e19}) {
    m.SimTime = start;
    for (int cycle = 0; cycle < 100'000; ++cycle) {
      m.SimulationStep();
      m.AdvanceSimTime();
    }
    EXPECT_EQ(m.SimTime, start);
    ExpectChainFiniteAndBounded(m, 0);
    EXPECT_LE(std::fabs(m.ChainPrev[1].X), 2.0L);  // the sine itself, at any time
  }
}

}  // namespace
}  // namespace korvando
