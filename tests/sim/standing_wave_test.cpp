// SPDX-License-Identifier: GPL-3.0-or-later
// The standing wave set up at an eigenfrequency, against the chain the
// machine integrates: started in its steady swing it stands from the first
// frame; started from rest it has built up by the time it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "sim/standing_wave.h"
#include "sim/wave_machine.h"

namespace korvando {
namespace {

struct WaveCase {
  const char* name;
  Boundary boundary;
  int coupling;
  int mode;
};

// The standing waves of both ends, low and high modes, at the couplings of
// the ready-made experiments.
const WaveCase Cases[] = {
    {"Fixed1", Boundary::FixedEnd, 619, 1},
    {"Fixed5", Boundary::FixedEnd, 619, 5},
    {"Fixed3", Boundary::FixedEnd, 619, 3},
    {"Fixed10", Boundary::FixedEnd, 619, 10},
    {"Loose1", Boundary::LooseEnd, 539, 1},
    {"Loose5", Boundary::LooseEnd, 539, 5},
};

class StandingWaveTest : public ::testing::TestWithParam<WaveCase> {
 protected:
  void SetUp() override {
    const WaveCase& c = GetParam();
    setting = {c.boundary, c.coupling, 0};
    const auto found = StandingWaveOf(setting, c.mode);
    ASSERT_TRUE(found);
    wave = *found;
    setting.gamma = wave.gamma;
    last = c.boundary == Boundary::FixedEnd ? FixedEndIndex - 1 : EndModeCount;
    const std::vector<std::complex<double>> x = FrequencyResponse(setting, wave.omega);
    for (int j = 1; j <= last; ++j) computed.push_back(wave.amplitude * std::abs(x[static_cast<std::size_t>(j)]));
    controls.coupling = c.coupling;
    controls.Check(c.boundary);
    // As the lab view drives it: ω, amplitude and damping set exactly.
    m.LabOmega = wave.omega;
    m.LabAmplitude = wave.amplitude;
    m.ViscousDamping = wave.gamma;
    m.SampleParameters(controls);
    m.CommandAN();
  }

  // Runs the chain until `until`; from `from` on, every whole period, each
  // pendulum's swing (its largest displacement in the period) goes to `seen`.
  void Run(double from, double until, const std::function<void(const std::vector<double>&)>& seen) {
    const double period = 2 * Pi / wave.omega;
    std::vector<double> swing(static_cast<std::size_t>(last), 0.0);
    // The first whole period from `from` on.
    double periodEnd = std::ceil(from / period) * period + period;
    while (m.SimTime < until) {
      m.SampleParameters(controls);
      m.SimulationStep();
      m.AdvanceSimTime();
      if (m.SimTime <= periodEnd - period) continue;
      for (int j = 1; j <= last; ++j) {
        double& s = swing[static_cast<std::size_t>(j - 1)];
        s = std::max(s, std::fabs(static_cast<double>(m.Chain[static_cast<std::size_t>(j)].X)));
      }
      if (m.SimTime >= periodEnd) {
        seen(swing);
        std::fill(swing.begin(), swing.end(), 0.0);
        periodEnd += period;
      }
    }
  }

  static constexpr double Pi = 3.141592653589793;
  ChainSetting setting;
  StandingWave wave;
  int last = 0;
  std::vector<double> computed;  // each pendulum's steady swing, display units
  ControlPositions controls;
  WaveMachine m;
};

// Set into its steady swing, every pendulum swings within 2 % of its own
// computed swing from the first period for 30 units of time; a node, whose
// own swing is tiny, within a thousandth of the antinodes' (a tenth of a
// pixel) where that is more.
TEST_P(StandingWaveTest, StartedSettledEverySwingStaysWithinTwoPercentOfTheComputedOne) {
  SetSteadySwing(m, setting, wave.omega, wave.amplitude, m.TimeStep);
  double worst = 0;
  int worstAt = 0, periods = 0;
  Run(0, 30, [&](const std::vector<double>& swing) {
    ++periods;
    for (int j = 1; j <= last; ++j) {
      const double own = computed[static_cast<std::size_t>(j - 1)];
      const double off = std::fabs(swing[static_cast<std::size_t>(j - 1)] - own) /
                         std::max(own, AntinodeSwing / 1000 / BuiltUpWithin);
      if (off > worst) worst = off, worstAt = j;
    }
  });
  EXPECT_GE(periods, 2);
  EXPECT_LE(worst, BuiltUpWithin) << "pendulum " << worstAt;
  EXPECT_NEAR(*std::max_element(computed.begin(), computed.end()), AntinodeSwing, 1e-9)
      << "the antinodes swing one display unit";
}

// From rest the wave builds up: by the named time every pendulum's swing
// lies within 2 % of the antinodes' swing from its steady one, for 30 units
// of time on; at half that time it does not yet.
TEST_P(StandingWaveTest, FromRestItHasBuiltUpByTheTimeItNames) {
  const double namedAt = wave.buildUpTime;
  const auto Off = [&](const std::vector<double>& swing) {
    double off = 0;
    for (int j = 1; j <= last; ++j)
      off = std::max(off, std::fabs(swing[static_cast<std::size_t>(j - 1)] - computed[static_cast<std::size_t>(j - 1)]));
    return off / AntinodeSwing;
  };
  double early = 1e9;
  Run(namedAt / 2, namedAt / 2 + 1, [&](const std::vector<double>& swing) { early = std::min(early, Off(swing)); });
  EXPECT_GT(early, BuiltUpWithin) << "not built up at half the time named";
  double late = 0;
  Run(namedAt, namedAt + 30, [&](const std::vector<double>& swing) { late = std::max(late, Off(swing)); });
  EXPECT_LE(late, BuiltUpWithin) << "built up after " << namedAt;
}

// The damping is the largest slider position that keeps the nodes (the
// driven pendulum among them) within a few percent of the antinodes; the
// next position up swings them more. Without a damping that does, the least.
TEST_P(StandingWaveTest, TheDampingIsTheLargestThatKeepsTheNodesStill) {
  const int position = DampingPositionOf(wave.gamma);
  EXPECT_EQ(ViscousDampingOf(position), wave.gamma) << "a position of the damping slider";
  EXPECT_TRUE(wave.nodeShare <= NodeShareAtMost || wave.gamma == LeastDamping) << wave.nodeShare;
  EXPECT_GE(wave.nodeShare, computed.front()) << "the driven pendulum is a node";
  ChainSetting more = setting;
  more.gamma = ViscousDampingOf(position + 1);
  const auto x = FrequencyResponse(more, wave.omega);
  double largest = 0;
  for (int j = 1; j <= last; ++j) largest = std::max(largest, std::abs(x[static_cast<std::size_t>(j)]));
  EXPECT_GT(1 / largest, NodeShareAtMost) << "the driven pendulum's share at the next position";
}

INSTANTIATE_TEST_SUITE_P(Modes, StandingWaveTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<WaveCase>& info) { return std::string(info.param.name); });

TEST(StandingWave, NoneForTheRunningWaveOrNoMode) {
  EXPECT_FALSE(StandingWaveOf({Boundary::RunningWave, 600, 0}, 1));
  EXPECT_FALSE(StandingWaveOf({Boundary::FixedEnd, 600, 0}, 0));
}

}  // namespace
}  // namespace korvando
