// SPDX-License-Identifier: GPL-3.0-or-later
// The chain's resonances, frequency response, normal modes and energy in
// closed form, against the chain the machine integrates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sim/chain_response.h"
#include "sim/lab_physics.h"
#include "sim/wave_machine.h"
#include "sim_fixture.h"

namespace korvando {
namespace {

using testing::RunUntil;

ControlPositions ControlsFor(Boundary boundary, int coupling) {
  ControlPositions controls{.coupling = coupling};
  controls.Check(boundary);
  return controls;
}

TEST(Eigenfrequencies, AreTheClosedFormsAndNoneForTheRunningWave) {
  const std::vector<double> fixed = Eigenfrequencies(Boundary::FixedEnd, 600, 10);
  ASSERT_EQ(fixed.size(), 10u);
  const double listed[] = {1.184, 2.367, 3.549, 4.728, 5.905};
  for (int m = 0; m < 5; ++m) EXPECT_NEAR(fixed[static_cast<std::size_t>(m)], listed[m], 0.0005) << m + 1;
  EXPECT_TRUE(std::is_sorted(fixed.begin(), fixed.end()));
  const std::vector<double> loose = Eigenfrequencies(Boundary::LooseEnd, 600, 3);
  EXPECT_NEAR(loose[0], 2 * std::sqrt(600.0) * std::sin(Pi / 262), 1e-12);
  EXPECT_NEAR(loose[1], 2 * std::sqrt(600.0) * std::sin(3 * Pi / 262), 1e-12);
  EXPECT_TRUE(Eigenfrequencies(Boundary::RunningWave, 600, 10).empty());
  EXPECT_DOUBLE_EQ(ModeWavelength(Boundary::FixedEnd, 5), 26.0) << "nodes every 13 pendulums";
  EXPECT_DOUBLE_EQ(ModeWavelength(Boundary::LooseEnd, 1), 262.0);
}

// The sum of the squared steady amplitudes along the chain at ω.
double Response(const ChainSetting& s, double omega) {
  double sum = 0;
  for (const auto& x : FrequencyResponse(s, omega)) sum += std::norm(x);
  return sum;
}

struct ModeCase {
  Boundary boundary;
  int coupling;
  int mode;
};

// A matched end has no eigenfrequencies: driven at those of the loose end
// it stands in for, a chain of one medium swings as much as half way between
// them (the wave leaves, nothing comes back to stand), where the loose end
// swings ten times as much and more. With a second medium the junction's
// echo between it and the drive still rings a little, but at none of them.
TEST(Eigenfrequencies, NoneForAMatchedEnd) {
  for (const SecondMedium& medium : {SecondMedium{}, SecondMedium{true, 33, 4.0, 1.0}, SecondMedium{true, 33, 0.25, 1.0}}) {
    SCOPED_TRACE(::testing::Message() << "m2/m1 " << (medium.on ? medium.massRatio : 1.0));
    const ChainSetting loose{Boundary::LooseEnd, 600, 0.0, false, medium};
    ChainSetting matched = loose;
    matched.matchedEnd = true;
    EXPECT_TRUE(Eigenfrequencies(matched, 10).empty());
    const std::vector<double> omegas = Eigenfrequencies(loose, 4);
    ASSERT_EQ(omegas.size(), 4u);
    for (int m = 0; m < 3; ++m) {
      const double at = omegas[static_cast<std::size_t>(m)];
      const double between = (at + omegas[static_cast<std::size_t>(m + 1)]) / 2;
      EXPECT_GT(Response(loose, at), 10 * Response(loose, between)) << "the loose end stands, mode " << m + 1;
      EXPECT_LT(Response(matched, at), (medium.on ? 4.0 : 1.05) * Response(matched, between)) << "mode " << m + 1;
    }
  }
}

// The frequency response peaks at each listed eigenfrequency: the largest
// response within half a mode spacing of ω_m lies within a hundredth of the
// spacing of it.
TEST(FrequencyResponse, PeaksAtTheEigenfrequencies) {
  for (const ModeCase& c : {ModeCase{Boundary::FixedEnd, 600, 1}, ModeCase{Boundary::FixedEnd, 600, 5},
                            ModeCase{Boundary::FixedEnd, 200, 3}, ModeCase{Boundary::FixedEnd, 2000, 10},
                            ModeCase{Boundary::LooseEnd, 600, 1}, ModeCase{Boundary::LooseEnd, 600, 4},
                            ModeCase{Boundary::LooseEnd, 1500, 8}}) {
    SCOPED_TRACE(::testing::Message() << "boundary " << static_cast<int>(c.boundary) << ", k " << c.coupling
                                      << ", mode " << c.mode);
    const std::vector<double> omegas = Eigenfrequencies(c.boundary, c.coupling, c.mode + 1);
    const double omega = omegas[static_cast<std::size_t>(c.mode - 1)];
    const double spacing = omegas[static_cast<std::size_t>(c.mode)] - omega;
    const ChainSetting setting{c.boundary, c.coupling, 0.0};
    double best = omega, largest = 0;
    for (int step = -500; step <= 500; ++step) {
      const double w = omega + spacing * 0.5 * step / 500.0;
      if (const double r = Response(setting, w); r > largest) {
        largest = r;
        best = w;
      }
    }
    EXPECT_NEAR(best, omega, spacing / 100);
    EXPECT_GT(largest, 10 * Response(setting, omega + spacing / 2)) << "a peak, not a slope";
  }
}

// Driven at ω_m with a little damping, the simulated chain settles at the
// computed steady amplitudes: pendulum by pendulum within 3 % of the largest,
// and mode m's bar is the largest.
TEST(FrequencyResponse, IsTheSimulatedChainsSteadyState) {
  for (const ModeCase& c : {ModeCase{Boundary::FixedEnd, 600, 1}, ModeCase{Boundary::FixedEnd, 600, 5},
                            ModeCase{Boundary::LooseEnd, 600, 2}, ModeCase{Boundary::FixedEnd, 1200, 3}}) {
    SCOPED_TRACE(::testing::Message() << "boundary " << static_cast<int>(c.boundary) << ", k " << c.coupling
                                      << ", mode " << c.mode);
    const ControlPositions controls = ControlsFor(c.boundary, c.coupling);
    WaveMachine m;
    m.LabOmega = Eigenfrequencies(c.boundary, c.coupling, c.mode)[static_cast<std::size_t>(c.mode - 1)];
    m.ViscousDamping = 0.1;
    m.SampleParameters(controls);
    m.CommandAN();
    const double period = Period(m.LabOmega);
    RunUntil(m, controls, 150.0);
    // Each pendulum's largest swing over the last period.
    std::vector<double> swing(EndModeCount + 1);
    const double end = m.SimTime + period;
    while (m.SimTime < end) {
      RunUntil(m, controls, m.SimTime + period / 200);
      for (int i = 1; i <= EndModeCount; ++i)
        swing[static_cast<std::size_t>(i)] = std::max(swing[static_cast<std::size_t>(i)], std::fabs(static_cast<double>(m.Chain[i].X)));
    }
    const std::vector<std::complex<double>> x = FrequencyResponse({c.boundary, c.coupling, 0.1}, m.LabOmega);
    double largest = 0;
    for (int i = 1; i <= EndModeCount; ++i) largest = std::max(largest, m.Amplitude * std::abs(x[static_cast<std::size_t>(i)]));
    ASSERT_GT(largest, 3 * m.Amplitude) << "a resonance";
    for (int i = 2; i < EndModeCount; ++i) {
      EXPECT_NEAR(swing[static_cast<std::size_t>(i)], m.Amplitude * std::abs(x[static_cast<std::size_t>(i)]), 0.03 * largest) << i;
    }
    const std::vector<double> bars = ModeAmplitudes(m, c.boundary, m.Coupling, 20);
    EXPECT_EQ(std::max_element(bars.begin(), bars.end()) - bars.begin(), c.mode - 1);
  }
}

// The curve measured on copies of the chain lies on the computed one: with
// the damping of a ready-made experiment, between the resonances and at them.
TEST(ResonanceMeasurement, MeasuredPointsLieOnTheComputedCurve) {
  ControlPositions controls{.coupling = 600};
  controls.Check(Boundary::FixedEnd);
  const std::vector<double> modes = Eigenfrequencies(Boundary::FixedEnd, 600, 3);
  const std::vector<double> omegas{0.6, modes[0], (modes[0] + modes[1]) / 2, modes[2]};
  ResonanceMeasurement measurement(controls, 0.2, 30, omegas);
  EXPECT_DOUBLE_EQ(measurement.Progress(), 0.0);
  int slices = 0;
  while (measurement.Advance(20'000)) ++slices;
  EXPECT_GT(slices, 4) << "in slices";
  EXPECT_DOUBLE_EQ(measurement.Progress(), 1.0);
  ASSERT_EQ(measurement.Points().size(), omegas.size());
  const ChainSetting setting{Boundary::FixedEnd, 600, 0.2};
  for (const CurvePoint& p : measurement.Points()) {
    const double computed = SteadyAmplitude(setting, p.omega, 30);
    EXPECT_NEAR(p.amplitude / computed, 1.0, 0.03) << "at ω = " << p.omega;
  }
}

// Each point measured on a copy of the chain settles onto the computed curve
// within 1 %: stiff and soft chains, both ends, little and much damping, on
// a resonance and between two, the cases a class tries included.
struct SettleCase {
  const char* name;
  int coupling;
  Boundary boundary;
  double gamma;
  int mode;      // on the m-th resonance, or between it and the next
  bool between;
  int pendulum;
  double omega = 0;  // this ω instead
  int speed = SpeedSlider.start;
  bool idealEnds = false;
};

class MeasuredPoint : public ::testing::TestWithParam<SettleCase> {};

TEST_P(MeasuredPoint, SettlesWithinOnePercentOfTheComputedCurve) {
  const SettleCase& c = GetParam();
  const std::vector<double> modes = Eigenfrequencies(c.boundary, c.coupling, c.mode + 1);
  const double omega = c.omega > 0 ? c.omega : c.between ? (modes[c.mode - 1] + modes[c.mode]) / 2 : modes[c.mode - 1];
  ControlPositions controls = ControlsFor(c.boundary, c.coupling);
  controls.speed = c.speed;
  ResonanceMeasurement measurement(controls, c.gamma, c.pendulum, {omega}, c.idealEnds);
  while (measurement.Advance(100'000)) {
  }
  ASSERT_EQ(measurement.Points().size(), 1u);
  const CurvePoint& p = measurement.Points().front();
  EXPECT_TRUE(p.settled);
  const double computed = SteadyAmplitude({c.boundary, c.coupling, c.gamma, c.idealEnds}, omega, c.pendulum);
  EXPECT_NEAR(p.amplitude / computed, 1.0, 0.01) << "at ω = " << omega << ": " << p.amplitude << " against " << computed;
}

INSTANTIATE_TEST_SUITE_P(
    ResonanceMeasurement, MeasuredPoint,
    ::testing::Values(SettleCase{"Stiff_Fixed_OnFifth", 2000, Boundary::FixedEnd, 0.1, 5, false, 66 - 1},
                      // Measured 4.5 % above the curve when the rule was three stretches within 0.5 %.
                      SettleCase{"Stiff_Fixed_AsATeacherTriedIt", 2000, Boundary::FixedEnd, 0.1, 1, false, 65, 33.54},
                      // So high on a stiff chain the time step's own response lies 1.8 % below the
                      // curve at Δt = 0.0005 (settled there: 4.133 against 4.209); at 0.0002, 0.4 %.
                      SettleCase{"Stiff_Fixed_AsATeacherTriedItHigher", 2000, Boundary::FixedEnd, 0.1, 1, false, 65, 55.9,
                                 20},
                      SettleCase{"Stiff_Fixed_BetweenFifthAndSixth", 2000, Boundary::FixedEnd, 0.1, 5, true, 30},
                      SettleCase{"Stiff_Loose_OnSecond", 2000, Boundary::LooseEnd, 0.3, 2, false, 66},
                      SettleCase{"Middle_Fixed_OnFirst_LittleDamping", 600, Boundary::FixedEnd, 0.05, 1, false, 30},
                      SettleCase{"Middle_Fixed_BetweenFirstAndSecond", 600, Boundary::FixedEnd, 0.05, 1, true, 30},
                      SettleCase{"Middle_Loose_OnThird", 600, Boundary::LooseEnd, 0.1, 3, false, 66},
                      SettleCase{"Middle_Loose_BetweenThirdAndFourth", 600, Boundary::LooseEnd, 1.0, 3, true, 66},
                      SettleCase{"Soft_Fixed_OnSecond", 200, Boundary::FixedEnd, 0.2, 2, false, 30},
                      SettleCase{"Soft_Loose_OnFirst_LittleDamping", 200, Boundary::LooseEnd, 0.05, 1, false, 66},
                      SettleCase{"Soft_Loose_BetweenFirstAndSecond", 200, Boundary::LooseEnd, 1.0, 1, true, 40},
                      // Without the ramp a resonance rises higher, and only γ lets it settle.
                      SettleCase{"Middle_Fixed_OnFirst_IdealEnds", 600, Boundary::FixedEnd, 0.1, 1, false, 30, 0,
                                 SpeedSlider.start, true},
                      SettleCase{"Middle_Loose_BetweenSecondAndThird_IdealEnds", 600, Boundary::LooseEnd, 0.1, 2, true,
                                 66, 0, SpeedSlider.start, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Without damping at a fixed end the start-up motion has nothing but the
// chain's ramp to die in: a point that has not come to rest in the time
// allowed is kept, as not settled.
TEST(ResonanceMeasurement, APointThatCannotSettleInTimeIsKeptAsNotSettled) {
  const double omega = Eigenfrequencies(Boundary::FixedEnd, 600, 1).front() * 1.02;
  ResonanceMeasurement measurement(ControlsFor(Boundary::FixedEnd, 600), 0.0, 30, {omega});
  EXPECT_TRUE(measurement.TimeIsAtMost());
  EXPECT_EQ(measurement.TimeStillNeeded(), ResonanceMeasurement::MaxTime);
  while (measurement.Advance(200'000)) {
  }
  ASSERT_EQ(measurement.Points().size(), 1u);
  const CurvePoint& p = measurement.Points().front();
  if (p.settled) {  // come to rest by itself: then on the curve
    EXPECT_NEAR(p.amplitude / SteadyAmplitude({Boundary::FixedEnd, 600, 0.0}, omega, 30), 1.0, 0.01);
  }
  EXPECT_EQ(measurement.TimeStillNeeded(), 0.0);
}

// The damping says how long a point takes: the start-up motion dies as
// e^(−γt/2), so 2·ln(10⁴)/γ; none without damping.
TEST(ResonanceMeasurement, SettleTimeFollowsFromTheDamping) {
  EXPECT_NEAR(ResonanceMeasurement::SettleTime(0.1), 2 * std::log(1e4) / 0.1, 1e-9);
  EXPECT_NEAR(std::exp(-0.5 * 0.5 * ResonanceMeasurement::SettleTime(0.5)), 1e-4, 1e-12);
  EXPECT_TRUE(std::isinf(ResonanceMeasurement::SettleTime(0.0)));
  ResonanceMeasurement measurement(ControlsFor(Boundary::FixedEnd, 600), 0.2, 30, {1.0, 2.0});
  EXPECT_NEAR(measurement.TimeStillNeeded(), 2 * ResonanceMeasurement::SettleTime(0.2), 1e-9);
}

// A chain set in the shape of one normal mode lights that mode's bar alone,
// whether it stands at its largest swing or passes through rest.
TEST(ModeAmplitudes, AModesShapeLightsItsBarAlone) {
  for (const Boundary boundary : {Boundary::FixedEnd, Boundary::LooseEnd}) {
    for (const int mode : {1, 4, 13}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(boundary) << ", mode " << mode);
      WaveMachine m;
      m.SampleParameters(ControlsFor(boundary, 600));
      const double omega = Eigenfrequencies(boundary, 600, mode).back();
      for (const bool moving : {false, true}) {
        for (int j = 2; j <= EndModeCount; ++j) {
          const double s = j - 1;
          const double shape = boundary == Boundary::FixedEnd ? std::sin(mode * Pi * s / 65) : std::sin((2 * mode - 1) * Pi * s / 131);
          m.Chain[j].X = moving ? 0 : 0.5 * shape;
          m.Chain[j].V = moving ? 0.5 * omega * shape : 0;
        }
        const std::vector<double> bars = ModeAmplitudes(m, boundary, m.Coupling, 20);
        for (int b = 1; b <= 20; ++b) EXPECT_NEAR(bars[static_cast<std::size_t>(b - 1)], b == mode ? 0.5 : 0.0, 1e-9) << b;
      }
    }
  }
  WaveMachine running;
  EXPECT_TRUE(ModeAmplitudes(running, Boundary::RunningWave, running.Coupling, 20).empty());
}

// Kinetic and coupling energy of unit masses, on a small fixture: two
// neighbours apart by 0.1 at k = 600 hold ½·600·0.01 twice over.
TEST(Energy, IsHalfTheSquaredSpeedsAndStretches) {
  WaveMachine m;
  m.SampleParameters(ControlsFor(Boundary::FixedEnd, 600));
  m.Chain[10].X = 0.1;
  m.Chain[20].V = 2.0;
  const ChainEnergy e = EnergyOf(m);
  EXPECT_DOUBLE_EQ(e.coupling, 2 * 0.5 * 600 * 0.01);
  EXPECT_DOUBLE_EQ(e.kinetic, 0.5 * 4.0);
  EXPECT_DOUBLE_EQ(e.Total(), 6.0 + 2.0);
}

// A pulse at γ = 0 keeps its energy while it runs through the undamped part
// of the chain (within 1 %), before it reaches the end pendulums.
TEST(Energy, APulseKeepsItsEnergyAtGammaZero) {
  const ControlPositions controls = ControlsFor(Boundary::FixedEnd, 600);
  WaveMachine m;
  m.SampleParameters(controls);
  const double c = LongWaveSpeed(600), sigma = 3.0;
  for (int i = 2; i < 40; ++i) {
    const double d = i - 18.0, x = 0.5 * std::exp(-d * d / (2 * sigma * sigma));
    m.Chain[i].X = x;
    m.Chain[i].V = c * d / (sigma * sigma) * x;
  }
  m.ReleaseX = 0;
  const double start = EnergyOf(m).Total();
  RunUntil(m, controls, 1.0);
  EXPECT_NEAR(EnergyOf(m).Total() / start, 1.0, 0.01) << "on its way";
}

// The pulse of "An" under "Störung" at γ = 0 against what the guide says of
// it: at a fixed or loose end the damping of pendulums 61 … 65 takes a part
// at each reflection (a fixed end about 6 %, a loose one about 11 %); the
// running wave's 60 unseen pendulums of growing damping swallow it but for an
// echo of about 7 %, back at pendulum 40 two units of time after the pulse.
struct PulseCase {
  const char* name;
  Boundary boundary;
  double afterOne, afterTwo;  // of the energy at t = 1, at t = 4 and t = 7
};

class PulseAtAnEnd : public ::testing::TestWithParam<PulseCase> {};

ControlPositions PulseControls(Boundary boundary) {
  ControlPositions controls = ControlsFor(boundary, PulseCouplingPosition);
  controls.amplitude = PulseAmplitudePosition;
  return controls;
}

TEST_P(PulseAtAnEnd, LosesAPartAtEachReflection) {
  const ControlPositions controls = PulseControls(GetParam().boundary);
  WaveMachine m;
  m.SampleParameters(controls);
  m.CommandPulse();
  RunUntil(m, controls, 1.0);
  const double start = EnergyOf(m).Total();
  RunUntil(m, controls, 4.0);
  EXPECT_NEAR(EnergyOf(m).Total() / start, GetParam().afterOne, 0.005);
  RunUntil(m, controls, 7.0);
  EXPECT_NEAR(EnergyOf(m).Total() / start, GetParam().afterTwo, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Energy, PulseAtAnEnd,
                         ::testing::Values(PulseCase{"FixedEnd", Boundary::FixedEnd, 0.937, 0.880},
                                           PulseCase{"LooseEnd", Boundary::LooseEnd, 0.887, 0.788}),
                         [](const auto& info) { return std::string(info.param.name); });

// With ideal ends nothing takes energy from the chain at γ = 0: the same
// pulse keeps its energy over ten reflections at either end (31 units of
// time, each reflection about 3 units apart), looked at every 0.05 units.
// What is left is the time step's own error in the energy read off: it swings
// by up to 0.3 % about its value at Δt = 0.0005 and loses nothing; at
// Δt = 0.0001 it stays within 0.1 %.
struct IdealEndCase {
  const char* name;
  Boundary boundary;
  int speed;         // Δt = speed / 100000
  double tolerance;  // of the energy at t = 1
};

class PulseAtAnIdealEnd : public ::testing::TestWithParam<IdealEndCase> {};

TEST_P(PulseAtAnIdealEnd, KeepsItsEnergyOverTenReflections) {
  ControlPositions controls = PulseControls(GetParam().boundary);
  controls.speed = GetParam().speed;
  WaveMachine m;
  m.IdealEnds = true;
  m.SampleParameters(controls);
  m.CommandPulse();
  RunUntil(m, controls, 1.0);
  const double start = EnergyOf(m).Total();
  double lowest = 1, highest = 1;
  for (double t = 1.05; t <= 31.0; t += 0.05) {
    RunUntil(m, controls, t);
    lowest = std::min(lowest, EnergyOf(m).Total() / start);
    highest = std::max(highest, EnergyOf(m).Total() / start);
  }
  EXPECT_GT(lowest, 1 - GetParam().tolerance);
  EXPECT_LT(highest, 1 + GetParam().tolerance);
  EXPECT_NEAR(EnergyOf(m).Total() / start, 1.0, GetParam().tolerance) << "after ten reflections";
}

INSTANTIATE_TEST_SUITE_P(Energy, PulseAtAnIdealEnd,
                         ::testing::Values(IdealEndCase{"FixedEnd_FineStep", Boundary::FixedEnd, 10, 0.001},
                                           IdealEndCase{"LooseEnd_FineStep", Boundary::LooseEnd, 10, 0.001},
                                           IdealEndCase{"FixedEnd_StartStep", Boundary::FixedEnd, 50, 0.0035},
                                           IdealEndCase{"LooseEnd_StartStep", Boundary::LooseEnd, 50, 0.0035}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without them, as the machine has it, the same pulse keeps little after ten
// reflections: 0.553 at a fixed end, 0.325 at a loose one.
TEST(Energy, WithoutIdealEndsTenReflectionsTakeMuch) {
  for (const auto& [boundary, left] : {std::pair{Boundary::FixedEnd, 0.553}, std::pair{Boundary::LooseEnd, 0.325}}) {
    const ControlPositions controls = PulseControls(boundary);
    WaveMachine m;
    m.SampleParameters(controls);
    m.CommandPulse();
    RunUntil(m, controls, 1.0);
    const double start = EnergyOf(m).Total();
    RunUntil(m, controls, 31.0);
    EXPECT_NEAR(EnergyOf(m).Total() / start, left, 0.005) << static_cast<int>(boundary);
  }
}

// The running wave keeps its ramp with ideal ends: the same pendulums as
// without, step for step.
TEST(IdealEnds, LeaveTheRunningWaveAsItIs) {
  const ControlPositions controls = PulseControls(Boundary::RunningWave);
  WaveMachine plain, ideal;
  ideal.IdealEnds = true;
  for (WaveMachine* m : {&plain, &ideal}) {
    m->SampleParameters(controls);
    m->CommandPulse();
    RunUntil(*m, controls, 4.0);
  }
  for (int i = 1; i <= RunningWaveCount; ++i) {
    EXPECT_EQ(plain.Chain[i].X, ideal.Chain[i].X) << i;
    EXPECT_EQ(plain.Chain[i].V, ideal.Chain[i].V) << i;
  }
  EXPECT_GT(WaveMachine::OwnDamping(100, true, RunningWaveCount), 0.0);
  EXPECT_EQ(WaveMachine::OwnDamping(63, true, EndModeCount), 0.0);
  EXPECT_EQ(WaveMachine::OwnDamping(63, false, EndModeCount), WaveMachine::OwnDamping(63));
}

TEST(Energy, TheRunningWavesDampingSendsBackASmallEcho) {
  const ControlPositions controls = PulseControls(Boundary::RunningWave);
  WaveMachine m;
  m.SampleParameters(controls);
  m.CommandPulse();
  double pulse = 0, echo = 0, echoAt = 0, start = 0;
  while (m.SimTime < 8.0) {
    if (start == 0 && m.SimTime >= 1.0) start = EnergyOf(m).Total();
    m.SampleParameters(controls);
    m.SimulationStep();
    m.AdvanceSimTime();
    const double x = std::fabs(static_cast<double>(m.Chain[40].X));
    if (m.SimTime < 2.5) {
      pulse = std::max(pulse, x);
    } else if (x > echo) {
      echo = x;
      echoAt = m.SimTime;
    }
  }
  EXPECT_NEAR(echo / pulse, 0.07, 0.01);
  EXPECT_NEAR(echoAt, 3.1, 0.2);
  EXPECT_LT(EnergyOf(m).Total(), 1e-3 * start) << "the rest swallowed";
}

// While the lab view records, the chain's energy is kept every 0.025 units
// of time over more than the diagram's ten: driven from rest it grows from
// 0, each sample the chain's energy at its time. A machine that does not
// record keeps none.
TEST(Energy, IsRecordedForTheDiagramWhileTheLabViewRecords) {
  const ControlPositions controls = ControlsFor(Boundary::FixedEnd, 600);
  WaveMachine m, plain;
  m.Recording = true;
  for (WaveMachine* machine : {&m, &plain}) {
    machine->SampleParameters(controls);
    machine->CommandAN();
  }
  double checkedAt = -1;
  for (int cycle = 0; cycle < 30'000; ++cycle) {
    for (WaveMachine* machine : {&m, &plain}) {
      machine->SampleParameters(controls);
      machine->SimulationStep();
      machine->AdvanceSimTime();
      machine->AfterCycle();
    }
    const EnergySample& newest = m.EnergyCurve.Newest();
    if (newest.t == m.SimTime && newest.t != checkedAt) {
      ASSERT_EQ(newest.energy.Total(), EnergyOf(m).Total()) << newest.t;
      checkedAt = newest.t;
    }
  }
  EXPECT_EQ(plain.EnergyCurve.Size(), 0);
  const EnergyTrace& e = m.EnergyCurve;
  ASSERT_EQ(e.Size(), EnergyTrace::Capacity);
  EXPECT_GT(e.Newest().t - e.At(0).t, EnergyTrace::Span);
  for (int i = 1; i < e.Size(); ++i) ASSERT_NEAR(e.At(i).t - e.At(i - 1).t, EnergyTrace::SampleInterval, 1e-6);
  EXPECT_GT(e.Newest().energy.Total(), 0);
}

// The two wave speeds at the start settings: crests at ω·λ/2π, a pulse at
// √k·cos(π/λ), both below √k.
TEST(WaveSpeeds, PhaseAndGroupSpeedAtTheStartSettings) {
  EXPECT_NEAR(*PhaseSpeed(10.6, 600), 24.3, 0.05);
  EXPECT_NEAR(*GroupSpeed(10.6, 600), 23.9, 0.05);
  EXPECT_NEAR(LongWaveSpeed(600), 24.5, 0.05);
  EXPECT_FALSE(PhaseSpeed(60, 600).has_value());
  EXPECT_FALSE(GroupSpeed(60, 600).has_value());
}

// The stopwatch on the pulse: started by the pulse, it stops itself when the
// crest passes pendulum p (to the cycle: the same time the swing there is
// largest), and the speed it gives from pendulum 1 is the pulse's, within
// 5 % of √k·cos(π/λ) (1.8 % at pendulum 30, 0.4 % at 50).
TEST(StopwatchOnPulse, StopsOnTheCrestAndGivesThePulsesSpeed) {
  for (const int pendulum : {30, 50}) {
    SCOPED_TRACE(pendulum);
    const ControlPositions controls{.amplitude = PulseAmplitudePosition, .coupling = PulseCouplingPosition};
    WaveMachine m;
    m.SampleParameters(controls);
    m.StopwatchOnPulse = true;
    m.StopwatchPendulum = pendulum;
    m.CommandPulse();
    ASSERT_TRUE(m.StopwatchRunning);
    double largest = 0, largestAt = 0;
    while (m.SimTime < 5.0) {
      RunUntil(m, controls, m.SimTime + m.TimeStep / 2);
      const double swing = std::fabs(static_cast<double>(m.Chain[pendulum].X));
      if (swing > largest) {
        largest = swing;
        largestAt = m.SimTime;
      }
    }
    EXPECT_FALSE(m.StopwatchRunning) << "stopped by itself";
    EXPECT_NEAR(m.StopwatchTime, largestAt, 1.5 * m.TimeStep) << "on the crest";
    const auto timed = m.TimedPulseSpeed();
    ASSERT_TRUE(timed.has_value());
    const double group = *GroupSpeed(m.Omega, m.Coupling), phase = *PhaseSpeed(m.Omega, m.Coupling);
    EXPECT_NEAR(*timed / group, 1.0, 0.05) << "timed " << *timed << ", group " << group << ", phase " << phase;
    // The pulse is broadband: its crest runs at the long waves' speed √k.
    EXPECT_NEAR(*timed / LongWaveSpeed(m.Coupling), 1.0, 0.01) << "timed " << *timed;
  }
  WaveMachine idle;
  EXPECT_FALSE(idle.TimedPulseSpeed().has_value()) << "nothing timed yet";
}

}  // namespace
}  // namespace korvando
