// SPDX-License-Identifier: GPL-3.0-or-later
// The chain of two media: its own step against the machine's, its energy,
// and the speed of a pulse in each medium.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/media.h"
#include "sim/wave_machine.h"
#include "sim_fixture.h"

namespace korvando {
namespace {

using testing::Controls;
using testing::RunUntil;

struct SameChainCase {
  const char* name;
  Boundary boundary;
  double gamma;
  bool idealEnds;
  int junction;
};

// A second medium equal to the first is the machine's own chain: the two
// steps differ only in the order of their sums, so they agree to rounding
// after a pulse and the harmonic drive have run through every boundary,
// the damping ramp, γ and the junction's place included.
TEST(SecondMedium, EqualToTheFirstIsTheMachinesOwnChain) {
  for (const SameChainCase& c : {SameChainCase{"running wave", Boundary::RunningWave, 0.0, false, 33},
                                 SameChainCase{"fixed end, γ", Boundary::FixedEnd, 0.05, false, 5},
                                 SameChainCase{"loose end", Boundary::LooseEnd, 0.0, false, 60},
                                 SameChainCase{"loose end, ideal", Boundary::LooseEnd, 0.2, true, 20}}) {
    SCOPED_TRACE(c.name);
    const ControlPositions controls = Controls(ControlPositions{}, c.boundary);
    WaveMachine plain, media;
    for (WaveMachine* m : {&plain, &media}) {
      m->ViscousDamping = c.gamma;
      m->IdealEnds = c.idealEnds;
      m->SampleParameters(controls);
      m->CommandPulse();
    }
    media.Medium = {true, c.junction, 1.0, 1.0};
    RunUntil(plain, controls, 3.0);
    RunUntil(media, controls, 3.0);
    for (WaveMachine* m : {&plain, &media}) m->CommandAN();
    RunUntil(plain, controls, 6.0);
    RunUntil(media, controls, 6.0);
    double largest = 0;
    for (int i = 1; i <= plain.PendulumCount; ++i) largest = std::max(largest, std::fabs(double(plain.Chain[i].X)));
    ASSERT_GT(largest, 0.1) << "the chain has moved";
    for (int i = 1; i <= plain.PendulumCount; ++i) {
      EXPECT_NEAR(double(media.Chain[i].X), double(plain.Chain[i].X), 1e-9) << "pendulum " << i;
      EXPECT_NEAR(double(media.Chain[i].V), double(plain.Chain[i].V), 1e-7) << "pendulum " << i;
    }
  }
}

struct MediumCase {
  double massRatio;
  double couplingRatio;
};
std::string Named(const MediumCase& c) {
  return "m2/m1 " + std::to_string(c.massRatio) + ", k2/k1 " + std::to_string(c.couplingRatio);
}

// With ideal ends at the loose end and no γ nothing takes energy from the
// chain: once the pulse has left pendulum 1 the energy of both media
// together (each with its inertia and springs) stays as it was while the
// pulse crosses the junction and comes back from the end.
TEST(SecondMedium, KeepsThePulsesEnergyAcrossTheJunction) {
  for (const MediumCase& c : {MediumCase{4, 1}, MediumCase{0.25, 1}, MediumCase{1, 4}, MediumCase{2.5, 0.4}}) {
    SCOPED_TRACE(Named(c));
    WaveMachine m;
    const ControlPositions controls = Controls(ControlPositions{}, Boundary::LooseEnd);
    m.IdealEnds = true;
    m.Medium = {true, 30, c.massRatio, c.couplingRatio};
    m.SampleParameters(controls);
    m.CommandPulse();
    RunUntil(m, controls, 0.5);  // the pulse has left pendulum 1, which rests again
    const double start = EnergyOf(m).Total();
    ASSERT_GT(start, 0.1);
    double least = start, most = start;
    for (double until = 0.6; until < 8.0; until += 0.1) {
      RunUntil(m, controls, until);
      least = std::min(least, EnergyOf(m).Total());
      most = std::max(most, EnergyOf(m).Total());
    }
    EXPECT_LT((most - least) / start, 0.01);
  }
}

// A pulse's crest runs at √(k₁/m₁) up to the junction and at √(k₂/m₂)
// beyond it: timed between two pendulums of the second medium.
TEST(SecondMedium, APulseRunsAtEachMediumsOwnSpeed) {
  for (const MediumCase& c : {MediumCase{4, 1}, MediumCase{1, 4}, MediumCase{0.5, 0.5}, MediumCase{0.5, 2}}) {
    SCOPED_TRACE(Named(c));
    WaveMachine m;
    ControlPositions controls = Controls(ControlPositions{}, Boundary::RunningWave);
    controls.coupling = 600;
    controls.frequency = 30;  // a long pulse: little dispersion
    m.Medium = {true, 10, c.massRatio, c.couplingRatio};
    m.SampleParameters(controls);
    m.CommandPulse();
    const int from = 20, to = 50;
    double crestTime[2] = {-1, -1}, crest[2] = {0, 0};
    while (m.SimTime < 20 && crestTime[1] < 0) {
      RunUntil(m, controls, m.SimTime + m.TimeStep / 2);
      for (int which = 0; which < 2; ++which) {
        const double x = std::fabs(double(m.Chain[which == 0 ? from : to].X));
        if (crestTime[which] < 0 && x < crest[which] && crest[which] > 0.05) crestTime[which] = m.SimTime;
        crest[which] = std::max(crest[which], x);
      }
    }
    ASSERT_GT(crestTime[1], 0) << "the crest reached pendulum " << to;
    const double speed = (to - from) / (crestTime[1] - crestTime[0]);
    const double expected = std::sqrt(600 * c.couplingRatio / c.massRatio);
    EXPECT_NEAR(speed / expected, 1.0, 0.03) << speed << " against " << expected;
  }
}

// The limits hold whatever a file or a front end hands over.
TEST(SecondMedium, ClampsItsJunctionAndRatios) {
  const SecondMedium wild{true, 500, 20, std::nan("")};
  EXPECT_EQ(wild.Clamped(), (SecondMedium{true, MostJunction, MostMediumRatio, 1.0}));
  EXPECT_EQ((SecondMedium{false, 1, 0.01, -3}.Clamped()),
            (SecondMedium{false, LeastJunction, LeastMediumRatio, LeastMediumRatio}));
}

}  // namespace
}  // namespace korvando

namespace korvando {
namespace {

struct EchoCase {
  const char* name;
  int coupling;
  bool matched;
  double least, most;  // the echo's crest against the incident one
};

// The start pulse watched at pendulum 30: its crest on the way out, and the
// largest swing once the echo from the end can be back (and before the
// echo's own echo from the driven pendulum 1 could be). A matched end sends
// back below 1 %; the loose end without its ramp sends the whole crest back
// upright, which shows the watch sees an echo where there is one.
TEST(MatchedEnd, SendsBackNoEchoOfThePulse) {
  for (const EchoCase& c : {EchoCase{"matched, the pulse's k", PulseCouplingPosition, true, 0.0, 0.01},
                            // Waves shorter against the spacing: the echo grows as q².
                            EchoCase{"matched, k 600", 600, true, 0.0, 0.02},
                            EchoCase{"loose end, no ramp", PulseCouplingPosition, false, 0.9, 1.05}}) {
    SCOPED_TRACE(c.name);
    WaveMachine m;
    ControlPositions controls = Controls(ControlPositions{}, Boundary::LooseEnd);
    controls.coupling = c.coupling;
    controls.amplitude = PulseAmplitudePosition;
    m.IdealEnds = true;
    m.MatchedEnd = c.matched;
    m.SampleParameters(controls);
    m.CommandPulse();
    const int watched = 30;
    const double v = std::sqrt(double(c.coupling));
    const double split = (EndModeCount - 1) / v;                          // the crest at the end
    const double echoBack = (EndModeCount - 1 + EndModeCount - watched) / v;
    const double until = echoBack + (2 * watched - 2) / v * 0.9;          // before the echo's echo
    double incident = 0, echo = 0;
    while (m.SimTime < until) {
      RunUntil(m, controls, m.SimTime + m.TimeStep / 2);
      const double x = std::fabs(double(m.Chain[watched].X));
      (m.SimTime < split ? incident : echo) = std::max(m.SimTime < split ? incident : echo, x);
    }
    ASSERT_GT(incident, 0.5) << "the pulse passed";
    EXPECT_GE(echo / incident, c.least);
    EXPECT_LT(echo / incident, c.most);
  }
}

}  // namespace
}  // namespace korvando
