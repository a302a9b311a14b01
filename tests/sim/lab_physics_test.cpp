// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view's physics against the chain itself: the wavelength the
// dispersion relation gives and the one measured along a running wave, the
// damping γ on a driven resonance and on a free pulse, the single step and the
// stopwatch in the run loop, and the recorded trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "scripted_host.h"
#include "sim/lab_physics.h"
#include "sim/run_loop.h"
#include "sim/wave_machine.h"
#include "sim_fixture.h"

namespace korvando {
namespace {

using testing::ScriptedHost;
using Real = long double;

using testing::RunUntil;

// --- Wavelength ------------------------------------------------------------------

struct WaveCase {
  const char* name;
  int frequency;  // ScrollBar1
  int coupling;   // ScrollBar3
};
void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

class Dispersion : public ::testing::TestWithParam<WaveCase> {};

// A running wave driven for long enough that the chain up to the damping
// ramp carries it: twice the mean distance of its zero crossings along
// pendulums 3..55 is the wavelength, within 2 % of π / arcsin(ω / 2√k).
TEST_P(Dispersion, ComputedWavelengthIsTheOneMeasuredAlongTheChain) {
  const WaveCase& c = GetParam();
  const ControlPositions controls{.frequency = c.frequency, .coupling = c.coupling};
  WaveMachine m;
  m.SampleParameters(controls);
  m.CommandAN();
  RunUntil(m, controls, 12.0);
  std::vector<double> crossings;
  for (int i = 3; i < 55; ++i) {
    const double a = static_cast<double>(m.Chain[i].X), b = static_cast<double>(m.Chain[i + 1].X);
    if ((a > 0) != (b > 0)) crossings.push_back(i + a / (a - b));
  }
  ASSERT_GE(crossings.size(), 3u);
  const double measured = 2.0 * (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
  const auto computed = Wavelength(m.Omega, m.Coupling);
  ASSERT_TRUE(computed.has_value());
  EXPECT_NEAR(measured / *computed, 1.0, 0.02) << "measured " << measured << ", computed " << *computed;
}

INSTANTIATE_TEST_SUITE_P(Waves, Dispersion,
                         ::testing::Values(WaveCase{"StartSettings", 106, 600}, WaveCase{"HighFrequency", 200, 600},
                                           WaveCase{"StrongCoupling", 106, 1000},
                                           WaveCase{"NearTheCutOff", 200, 200}, WaveCase{"Middle", 150, 400}),
                         [](const ::testing::TestParamInfo<WaveCase>& info) { return std::string(info.param.name); });

TEST(Dispersion, NoWaveAtOrAboveTheCutOff) {
  EXPECT_DOUBLE_EQ(CutoffFrequency(600), 2 * std::sqrt(600.0));
  EXPECT_FALSE(Wavelength(CutoffFrequency(200), 200).has_value());
  EXPECT_FALSE(Wavelength(20.0, 64).has_value());
  EXPECT_NEAR(*Wavelength(10.6, 600), 14.4, 0.05);
  EXPECT_NEAR(LongWaveSpeed(600), 24.5, 0.05);
  EXPECT_NEAR(Period(10.6), 0.593, 0.0005);
}

// --- Damping -----------------------------------------------------------------------

// The largest displacement of pendulums 1..66 while SimTime runs from `from` to `to`.
double LargestSwing(WaveMachine& m, const ControlPositions& controls, double from, double to) {
  RunUntil(m, controls, from);
  double largest = 0;
  while (m.SimTime < to) {
    RunUntil(m, controls, m.SimTime + 0.01);
    for (int i = 1; i <= EndModeCount; ++i) largest = std::max(largest, std::fabs(static_cast<double>(m.Chain[i].X)));
  }
  return largest;
}

// The start settings with a fixed end lie next to the chain's ninth mode
// (ω₉ = 2√600·sin(9π/130) = 10.57): undamped the standing wave keeps growing
// for a hundred units of time; with γ = 0.4 it settles at a bounded swing.
TEST(ViscousDamping, BoundsADrivenResonanceThatGrowsWithoutIt) {
  const ControlPositions controls = testing::Controls({}, Boundary::FixedEnd);
  double early[2], late[2], later[2];
  for (const double gamma : {0.0, 0.4}) {
    WaveMachine m;
    m.ViscousDamping = gamma;
    m.SampleParameters(controls);
    m.CommandAN();
    const int row = gamma == 0 ? 0 : 1;
    early[row] = LargestSwing(m, controls, 20, 30);
    late[row] = LargestSwing(m, controls, 90, 100);
    later[row] = LargestSwing(m, controls, 140, 150);
  }
  EXPECT_GT(late[0], 1.5 * early[0]) << "undamped, the resonance grows";
  EXPECT_LT(late[1], 1.1 * early[1]) << "damped, it has settled";
  EXPECT_NEAR(later[1] / late[1], 1.0, 0.05);
  EXPECT_LT(late[1], late[0] / 2);
}

// Twice the energy of pendulums 1..60 (kinetic and coupling).
double TwiceTheEnergy(const WaveMachine& m) {
  double e = 0;
  for (int i = 1; i < UndampedCount; ++i) {
    const double v = static_cast<double>(m.Chain[i].V);
    const double stretch = static_cast<double>(m.Chain[i + 1].X - m.Chain[i].X);
    e += v * v + m.Coupling * stretch * stretch;
  }
  return e;
}

// A pulse running to the right through the undamped part of the chain loses
// its energy as e^(−γt): on a travelling wave half the energy is kinetic, and
// the damping takes 2γ of the kinetic energy per unit of time.
TEST(ViscousDamping, AFreePulseLosesItsEnergyAtTheRateGammaPredicts) {
  for (const double gamma : {0.0, 0.5, 1.0, 2.0}) {
    SCOPED_TRACE(gamma);
    WaveMachine m;
    const ControlPositions controls;
    m.SampleParameters(controls);
    m.ViscousDamping = gamma;
    const double c = LongWaveSpeed(m.Coupling), sigma = 3.0;
    for (int i = 2; i < UndampedCount; ++i) {
      const double d = i - 18.0, x = 0.5 * std::exp(-d * d / (2 * sigma * sigma));
      m.Chain[i].X = x;
      m.Chain[i].V = c * d / (sigma * sigma) * x;  // x(i − ct)
    }
    const double start = TwiceTheEnergy(m);
    RunUntil(m, controls, 1.0);
    EXPECT_NEAR(TwiceTheEnergy(m) / start, std::exp(-m.ViscousDamping * m.SimTime), 0.02);
  }
}

// --- Single step and stopwatch ---------------------------------------------------

class LabLoop : public testing::SimTest {
 protected:
  ScriptedHost host{m};
};

// While paused a single step runs exactly its cycles, draws one frame and
// stays paused; while running it pauses first.
TEST_F(LabLoop, SingleStepAdvancesByExactlyItsCyclesAndStaysPaused) {
  double timeAtStep = 0;
  long framesAtStep = 0;
  host.script[10] = [&] { m.CommandStopp(); };
  host.script[12] = [&] {
    timeAtStep = m.SimTime;
    framesAtStep = host.frames;
    m.CommandSingleStep(33);
  };
  host.script[14] = [&] {
    WaveMachine reference;
    reference.SimTime = timeAtStep;
    reference.TimeStep = m.TimeStep;
    for (int i = 0; i < 33; ++i) reference.AdvanceSimTime();
    EXPECT_EQ(m.SimTime, reference.SimTime);
    EXPECT_EQ(host.frames, framesAtStep + 1);
    EXPECT_TRUE(m.Paused);
    EXPECT_EQ(m.StepCycles, 0);
    m.CommandSingleStep(1);  // a second step: one cycle more
  };
  host.script[16] = [&] {
    EXPECT_EQ(host.frames, framesAtStep + 2);
    m.CommandWeiter();
  };
  host.script[20] = [&] {
    EXPECT_FALSE(m.Paused);
    m.CommandSingleStep(5);  // while running: pauses, then steps
  };
  host.script[22] = [&] { EXPECT_TRUE(m.Paused); };
  host.script[24] = [&] { m.CommandEnde(); };
  RunSimulation(m, host);
}

// The stopwatch counts simulation time only: not while paused, every single
// step's cycles, and nothing while it is stopped.
TEST_F(LabLoop, StopwatchEqualsTheSimulationTimeElapsedAcrossPausesAndSteps) {
  double timeAtStart = 0, timeAtHalt = 0;
  host.script[100] = [&] {
    m.StopwatchRunning = true;
    timeAtStart = m.SimTime;
  };
  host.script[200] = [&] { m.CommandStopp(); };
  host.script[210] = [&] { m.CommandSingleStep(40); };
  host.script[220] = [&] { m.CommandWeiter(); };
  host.script[400] = [&] {
    m.StopwatchRunning = false;
    timeAtHalt = m.SimTime;
  };
  host.script[500] = [&] { m.CommandEnde(); };
  RunSimulation(m, host);
  // Passes 100..200 and 221..400 ran, 201..220 waited in the pause but for the step.
  EXPECT_NEAR(m.StopwatchTime, timeAtHalt - timeAtStart, 1e-12);
  EXPECT_NEAR(m.StopwatchTime, (400 - 100 - 20 + 40) * m.TimeStep, 1e-12);
}

// The digits after the decimal sign that write a value with three
// significant ones, the rounding's carry into the next power of ten included.
TEST(SignificantDigits, AreCountedFromTheFirstDigitThatIsNotZero) {
  struct Row {
    double value;
    int decimals;
  };
  for (const Row& row : {Row{0, 0}, Row{0.001, 5}, Row{0.00123, 5}, Row{0.0123, 4}, Row{0.398, 3}, Row{1, 2},
                         Row{2, 2}, Row{24.5, 1}, Row{600, 0}, Row{12345, 0}, Row{0.0009996, 5}, Row{0.9996, 2},
                         Row{-0.5, 3}}) {
    EXPECT_EQ(DecimalsFor(row.value, 3), row.decimals) << row.value;
  }
}

// --- The trace ---------------------------------------------------------------------

TEST(ProbeTrace, KeepsOneSampleAnIntervalInAFixedRingAndStartsAfreshWhenTheClockGoesBack) {
  ProbeTrace trace;
  for (int cycle = 0; cycle < 100'000; ++cycle) trace.Record(cycle * 0.0005, cycle, -cycle);
  EXPECT_EQ(trace.Size(), ProbeTrace::Capacity);
  // The newest samples cover the last Capacity intervals, oldest first.
  EXPECT_NEAR(trace.At(trace.Size() - 1).t, 99'990 * 0.0005, 1e-6);
  for (int i = 1; i < trace.Size(); ++i) ASSERT_NEAR(trace.At(i).t - trace.At(i - 1).t, ProbeTrace::SampleInterval, 1e-6);
  EXPECT_GE(trace.At(trace.Size() - 1).t - trace.At(0).t, ProbeTrace::Span);
  EXPECT_EQ(trace.At(0).right, -trace.At(0).left);
  trace.Record(0.0, 1, 2);  // "AN" set the time back
  EXPECT_EQ(trace.Size(), 1);
  trace.Follow(3, 9);
  EXPECT_EQ(trace.Size(), 0);
}

// --- Pendulum 1 by hand -------------------------------------------------------------

// Taken by hand during the harmonic drive: the drive is released as "AUS"
// releases it, pendulum 1 stands where the hand holds it at every step, a
// wave leaves it, and let go it relaxes from there.
TEST(HandDrive, HoldsPendulumOneSendsAWaveAndLetsGoAsAfterAus) {
  WaveMachine m;
  const ControlPositions controls;
  m.SampleParameters(controls);
  m.CommandAN();
  m.CommandPulse();
  RunUntil(m, controls, 0.1);
  const double x1 = static_cast<double>(m.Chain[1].X);
  m.CommandHold(0.5);
  EXPECT_FALSE(m.HarmonicOn);
  EXPECT_FALSE(m.PulseOn);
  EXPECT_EQ(m.ReleaseX, x1) << "released as AUS does";
  for (int i = 0; i < 400; ++i) {
    m.CommandMoveHeld(0.5 + i * 0.001, 2.0);
    RunUntil(m, controls, m.SimTime + m.TimeStep / 2);
    ASSERT_EQ(m.ChainPrev[1].X, Real{0.5 + i * 0.001});
    ASSERT_EQ(m.ChainPrev[1].V, Real{2.0});
  }
  EXPECT_GT(std::fabs(static_cast<double>(m.Chain[8].X)), 0.01) << "a wave left pendulum 1";
  const double heldAt = m.HandX;
  m.CommandLetGo();
  EXPECT_FALSE(m.HandHeld);
  EXPECT_EQ(m.ReleaseX, heldAt);
  EXPECT_EQ(m.ReleaseTime, m.SimTime);
  RunUntil(m, controls, m.SimTime + 1.0);
  EXPECT_LT(std::fabs(static_cast<double>(m.ChainPrev[1].X)), 1e-3 * heldAt) << "relaxed as after AUS";
}

// While paused the hand moves pendulum 1 alone.
TEST(HandDrive, WhilePausedOnlyPendulumOneFollowsTheHand) {
  WaveMachine m;
  m.Chain[5].X = 0.25L;
  m.CommandStopp();
  m.CommandHold(-0.75);
  EXPECT_EQ(m.Chain[1].X, -0.75L);
  m.CommandMoveHeld(0.3, 1.0);
  EXPECT_EQ(m.Chain[1].X, Real{0.3});
  EXPECT_EQ(m.Chain[1].V, 0);
  EXPECT_EQ(m.Chain[5].X, 0.25L);
  EXPECT_TRUE(m.Paused);
  m.CommandMoveHeld(0.1, 0);
  m.CommandLetGo();
  m.CommandMoveHeld(0.9, 0);  // no longer held: nothing moves
  EXPECT_EQ(m.Chain[1].X, Real{0.1});
}

}  // namespace
}  // namespace korvando
