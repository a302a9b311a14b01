// SPDX-License-Identifier: GPL-3.0-or-later
// The steady speed, headless: the clock's budget and the loop that runs the
// cycles due in batches, against the plain loop.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "sim/run_loop.h"
#include "sim/steady_clock.h"
#include "sim_fixture.h"

namespace korvando {
namespace {

using testing::SimTest;

constexpr std::int64_t Ms = 1'000'000;  // nanoseconds

TEST(SteadyClock, RunsExactlyTheRateOverTimeInUnevenSteps) {
  SteadyClock clock;
  clock.Reset(0);
  long cycles = 0;
  std::int64_t now = 0;
  for (int frame = 0; frame < 6000; ++frame) {  // 100 s in frames of 16 or 17 ms
    now += (frame % 3 == 0 ? 16 : 17) * Ms;
    cycles += clock.Due(now, 2000);
  }
  EXPECT_NEAR(static_cast<double>(cycles), now * 2000.0 / 1e9, 1.0);
}

TEST(SteadyClock, AfterAStallRunsAtMostATenthOfASecondsWorth) {
  for (const long rate : {100L, 2000L, 20000L}) {
    SCOPED_TRACE(rate);
    SteadyClock clock;
    clock.Reset(0);
    EXPECT_EQ(clock.Due(2000 * Ms, rate), rate / 10);  // a 2-second stall
    EXPECT_LE(clock.Due(2016 * Ms, rate), rate * 16 / 1000 + 1) << "the time beyond was dropped";
    EXPECT_EQ(clock.Due(1'000'000 * Ms, rate), rate / 10);  // suspended for a long time
  }
}

// A stand-in for the window with commands keyed by cycle number: each runs in
// the event pass after that cycle, one command per pass. In steady mode the
// batches are uneven and end where a command is due.
class CycleScript : public RunLoopHost {
 public:
  long rate = 0;
  std::map<long, std::vector<std::function<void()>>> at;  // cycle → commands after it
  long cycles = 0;
  long frames = 0;
  long batch = 0;

  ControlPositions ReadControls() override {
    ++cycles;
    return controls;
  }
  void DrawFrame() override { ++frames; }
  void PumpMessages() override { Pass(); }
  void WaitForMessages() override { Pass(); }
  long CycleRate() override { return rate; }
  long CyclesDue() override {
    long due = 20 + (++batch % 7) * 5;  // 20 to 50
    if (auto next = at.upper_bound(cycles); next != at.end()) due = std::min(due, next->first - cycles);
    return due;
  }
  void WaitForNextFrame() override { Pass(); }

  ControlPositions controls;

 private:
  void Pass() {
    auto it = at.find(cycles);
    if (it == at.end() || it->second.empty()) return;
    auto command = it->second.front();
    it->second.erase(it->second.begin());
    command();
  }
};

// The same commands at the same cycle numbers, through every drive and mode.
void Script(WaveMachine& m, CycleScript& host) {
  host.at[100] = {[&] { m.CommandAN(); }};
  host.at[20'000] = {[&] { host.controls.Check(Boundary::FixedEnd); }};
  host.at[30'000] = {[&] { m.CommandStopp(); }, [&] { m.CommandNULL(); }, [&] { m.CommandWeiter(); }};
  host.at[40'000] = {[&] {
    host.controls.coupling = PulseCouplingPosition;
    host.controls.amplitude = PulseAmplitudePosition;
    m.CommandPulse();
  }};
  host.at[50'000] = {[&] { m.CommandAUS(); }, [&] { host.controls.Check(Boundary::LooseEnd); }};
  host.at[60'000] = {[&] { m.CommandInfo(); }, [&] { RunSimulation(m, host); }, [&] { m.CommandAN(); }};
  host.at[75'000] = {[&] { host.controls.Check(Boundary::RunningWave); }};
  host.at[100'000] = {[&] { m.CommandEnde(); }};
}

ChainArray RunWith(long rate, long& cycles) {
  WaveMachine m;
  CycleScript host;
  host.rate = rate;
  Script(m, host);
  RunSimulation(m, host);
  cycles = host.cycles;
  return m.Chain;
}

TEST(SteadySpeed, GivesTheSameChainBitForBitAsThePlainLoop) {
  long plainCycles = 0, steadyCycles = 0;
  const ChainArray plain = RunWith(0, plainCycles);
  const ChainArray steady = RunWith(2000, steadyCycles);
  EXPECT_EQ(plainCycles, 100'000);
  EXPECT_EQ(steadyCycles, plainCycles);
  bool moved = false;
  for (int i = 1; i <= ChainCapacity; ++i) {
    ASSERT_EQ(std::memcmp(&plain[i].X, &steady[i].X, 10), 0) << i;
    ASSERT_EQ(std::memcmp(&plain[i].V, &steady[i].V, 10), 0) << i;
    moved = moved || plain[i].X != 0;
  }
  EXPECT_TRUE(moved);
}

// Switching the mode takes effect at the next pass, running or paused.
TEST_F(SimTest, ModeSwitchesAtOnceRunningAndPaused) {
  CycleScript host;
  long framesAtSwitch = 0, cyclesAtSwitch = 0;
  host.at[1000] = {[&] {
    host.rate = 2000;
    framesAtSwitch = host.frames;
    cyclesAtSwitch = host.cycles;
  }};
  host.at[3000] = {[&] {
    // Steady: more cycles than frames since the switch.
    EXPECT_LT(host.frames - framesAtSwitch, (host.cycles - cyclesAtSwitch) / 10);
  },
                   [&] { m.CommandStopp(); }, [&] { host.rate = 0; }, [&] { m.CommandWeiter(); }};
  host.at[3100] = {[&] {
    EXPECT_EQ(host.cycles, 3100);
    m.CommandEnde();
  }};
  RunSimulation(m, host);
  EXPECT_FALSE(m.LoopActive);
  EXPECT_EQ(host.cycles, 3100);
}

}  // namespace
}  // namespace korvando
