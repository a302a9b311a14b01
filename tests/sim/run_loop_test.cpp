// SPDX-License-Identifier: GPL-3.0-or-later
// The run loop driven by a script: cycles, pause, quit and restart in place.
#include <gtest/gtest.h>

#include "scripted_host.h"
#include "sim/run_loop.h"
#include "sim_fixture.h"

namespace korvando {
namespace {

using testing::ScriptedHost;
using testing::SimTest;

class RunLoopTest : public SimTest {
 protected:
  void Run() {
    RunSimulation(m, host);
    EXPECT_FALSE(m.LoopActive);
  }
  ScriptedHost host{m};
};

TEST_F(RunLoopTest, OneStepOneFrameAndOneEventPassPerCycleUntilQuit) {
  host.script[100] = [&] { m.CommandEnde(); };
  m.SimTime = 42;
  m.RestoringConst = 3;
  Run();
  EXPECT_EQ(host.frames, 100);
  EXPECT_EQ(host.passes, 100);
  EXPECT_EQ(host.waits, 0);
  EXPECT_EQ(m.RestoringConst, 0);
  EXPECT_EQ(host.simTimeAtFrame.front(), 0);  // entered at SimTime 0, advanced after drawing
  EXPECT_NEAR(m.SimTime, 100 * 0.0005, 1e-15);
}

TEST_F(RunLoopTest, LoopIsActiveFromEntryToReturnAndASecondCallOnlyRequestsARestart) {
  bool activeInside = false;
  host.script[3] = [&] {
    activeInside = m.LoopActive;
    RunSimulation(m, host);  // "Simulation" pressed while running
    EXPECT_TRUE(m.RestartRequested);
  };
  host.script[10] = [&] { m.CommandEnde(); };
  Run();
  EXPECT_TRUE(activeInside);
  EXPECT_EQ(host.maxDepth, 1);
  EXPECT_FALSE(m.RestartRequested);
  // The restart after pass 3 set SimTime back to 0 before cycle 4.
  EXPECT_EQ(host.simTimeAtFrame[3], 0);
}

TEST_F(RunLoopTest, PauseHoldsAfterTheCycleDrawnAndNothingStepsWhilePaused) {
  host.script[5] = [&] { m.CommandStopp(); };
  host.script[7] = [&] { host.controls.speed = 100; };   // slider moved while paused
  host.script[20] = [&] { m.CommandWeiter(); };
  host.script[25] = [&] { m.CommandEnde(); };
  Run();
  EXPECT_EQ(host.framesAtPass[5], 5);   // the cycle of "Stopp" was drawn
  EXPECT_EQ(host.framesAtPass[20], 5);  // nothing drawn during the pause
  EXPECT_EQ(host.waits, 15);
  EXPECT_EQ(host.frames, 10);
  // Time stood still; the new TimeStep acts from the first cycle after the pause.
  EXPECT_DOUBLE_EQ(host.simTimeAtFrame[5], 5 * 0.0005);
  EXPECT_DOUBLE_EQ(host.simTimeAtFrame[6], 5 * 0.0005 + 0.001);
}

TEST_F(RunLoopTest, TimeStepMovedMidRunIsUsedByTheNextStepAndAdvancesSimTime) {
  m.HarmonicOn = true;
  host.script[4] = [&] { host.controls.speed = 3; };
  host.script[5] = [&] { m.CommandEnde(); };
  Run();
  EXPECT_EQ(m.TimeStep, 0.00003);
  EXPECT_DOUBLE_EQ(m.SimTime, 4 * 0.0005 + 0.00003);
}

TEST_F(RunLoopTest, StoppThenEndeTakesNoFurtherStep) {
  host.script[3] = [&] { m.CommandStopp(); };
  host.script[6] = [&] { m.CommandEnde(); };
  Run();
  EXPECT_EQ(host.frames, 3);
  EXPECT_EQ(host.passes, 6);
}

TEST_F(RunLoopTest, QuitFollowedByADriveCommandInTheSamePassKeepsRunning) {
  host.script[3] = [&] {
    m.CommandEnde();  // a close request
    m.CommandAN();    // "AN" in the same pass
  };
  host.script[50] = [&] { m.CommandEnde(); };
  Run();
  EXPECT_EQ(host.frames, 50);
}

TEST_F(RunLoopTest, InfoAndSimulationAlternatedManyTimesKeepOneLoopAndRestartAtZero) {
  m.HarmonicOn = true;
  for (long pass = 10; pass < 10 + 2 * 500; pass += 2) {
    host.script[pass] = [this] { RunSimulation(m, host); };
  }
  host.script[2000] = [&] { m.CommandEnde(); };
  Run();
  EXPECT_EQ(host.maxDepth, 1);
  EXPECT_EQ(host.frames, 2000);
  // After each restart the next cycle begins at SimTime 0.
  for (long pass = 10; pass < 10 + 2 * 500; pass += 2) ASSERT_EQ(host.simTimeAtFrame[pass], 0) << pass;
}

TEST_F(RunLoopTest, RestartWhilePausedDrawsOneFullCycleBeforeThePauseHoldsAgain) {
  host.script[3] = [&] { m.CommandStopp(); };
  host.script[8] = [this] { RunSimulation(m, host); };  // "Simulation" during the pause
  host.script[15] = [&] { m.CommandEnde(); };
  Run();
  EXPECT_EQ(host.framesAtPass[8], 3);
  EXPECT_EQ(host.framesAtPass[9], 4);   // one cycle, drawn at SimTime 0
  EXPECT_EQ(host.framesAtPass[15], 4);  // then paused again
  EXPECT_EQ(host.simTimeAtFrame[3], 0);
}

TEST_F(RunLoopTest, RestartAndQuitInTheSamePassEnds) {
  host.script[4] = [this] {
    RunSimulation(m, host);
    m.QuitRequested = true;
  };
  Run();
  EXPECT_EQ(host.frames, 4);
}

// A single step of many cycles runs in parts of 2000 with an event pass
// between them and no wait: its one frame comes after the last part, the
// time advanced by exactly its cycles; a close request between two parts
// ends the run there.
TEST_F(RunLoopTest, ALongSingleStepRunsInPartsWithEventsBetween) {
  long framesBefore = 0;
  double timeBefore = 0;
  host.script[3] = [&] { m.CommandStopp(); };
  host.script[5] = [&] {
    framesBefore = host.frames;
    timeBefore = m.SimTime;
    m.CommandSingleStep(5000);
  };
  host.script[7] = [&] {
    EXPECT_EQ(m.StepCycles, 1000) << "two parts run, an event pass after each";
    EXPECT_EQ(host.frames, framesBefore) << "no frame before the step is done";
  };
  host.script[8] = [&] {
    EXPECT_EQ(m.StepCycles, 0);
    EXPECT_EQ(host.frames, framesBefore + 1);
    WaveMachine reference;
    reference.SimTime = timeBefore;
    reference.TimeStep = m.TimeStep;
    for (int i = 0; i < 5000; ++i) reference.AdvanceSimTime();
    EXPECT_EQ(m.SimTime, reference.SimTime);
    m.CommandSingleStep(5000);
  };
  host.script[10] = [&] { m.CommandClose(); };
  const long waitsBefore = host.waits;
  Run();
  EXPECT_EQ(host.passes, 10);
  EXPECT_EQ(m.StepCycles, 1000) << "the close heard between two parts";
  EXPECT_EQ(host.waits - waitsBefore, 3) << "the pause waits of passes 4, 5 and 8 alone";
}

// A close request (or a signal) is final: whatever the same event pass
// presses after it (a single step, "Stopp", "AN", the pulse, a restart), the
// run ends with that pass, while paused or running.
struct AfterCloseCase {
  const char* name;
  bool paused;
  void (*press)(WaveMachine&);
};
void PrintTo(const AfterCloseCase& c, std::ostream* os) { *os << c.name; }

class CloseThenAPress : public RunLoopTest, public ::testing::WithParamInterface<AfterCloseCase> {};

TEST_P(CloseThenAPress, EndsTheRunWithThatPass) {
  const AfterCloseCase& c = GetParam();
  if (c.paused) host.script[2] = [&] { m.CommandStopp(); };
  host.script[4] = [&] {
    m.CommandClose();
    c.press(m);
  };
  host.passLimit = 100;
  Run();
  EXPECT_EQ(host.passes, 4);
  EXPECT_TRUE(m.Closing);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, CloseThenAPress,
    ::testing::Values(
        AfterCloseCase{"SingleStepWhileRunning", false, [](WaveMachine& m) { m.CommandSingleStep(1000); }},
        AfterCloseCase{"SingleStepWhilePaused", true, [](WaveMachine& m) { m.CommandSingleStep(1000); }},
        AfterCloseCase{"Stopp", false, [](WaveMachine& m) { m.CommandStopp(); }},
        AfterCloseCase{"AnWhilePaused", true, [](WaveMachine& m) { m.CommandAN(); }},
        AfterCloseCase{"Pulse", false, [](WaveMachine& m) { m.CommandPulse(); }},
        AfterCloseCase{"Restart", false, [](WaveMachine& m) { m.RestartRequested = true; }}),
    [](const ::testing::TestParamInfo<AfterCloseCase>& info) { return std::string(info.param.name); });

struct TimeCase {
  const char* name;
  double before, step, after;
};
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class SimTimeAdvance : public SimTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(SimTimeAdvance, AddsTheStepAndStartsOverAbove1e20) {
  m.SimTime = GetParam().before;
  m.TimeStep = GetParam().step;
  m.AdvanceSimTime();
  EXPECT_EQ(m.SimTime, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Times, SimTimeAdvance,
    ::testing::Values(TimeCase{"Ordinary", 0.5, 0.0005, 0.5005},
                      TimeCase{"Exactly1e20Stays", 1e20, 0.0, 1e20},
                      TimeCase{"Above1e20StartsOver", 1e20, 1e5, 0.0},
                      // A double stops changing once the step is below half its spacing.
                      TimeCase{"StillMovesAt1e13", 1e13, 0.001, 1e13 + 0.001953125},
                      TimeCase{"StandsStillAt2e13", 3.5e13, 0.001, 3.5e13}),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvando
