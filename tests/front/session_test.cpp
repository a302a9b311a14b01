// SPDX-License-Identifier: GPL-3.0-or-later
// The session's operations, without a window or a page: the button pairs,
// the marker panels, the experiment's order, the lab switch, the stopwatch
// and the measurement in slices.
#include "front/session.h"
#include "sim/media_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "front/window_layout.h"
#include "sim/run_loop.h"

namespace korvando {
namespace {

// --- Button pairs ------------------------------------------------------------------------

struct PairCase {
  const char* name;
  std::vector<Command> presses;
  bool stoppShows;
  bool anShows;
};

class ButtonPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(ButtonPairs, ExactlyOneOfEachPairShows) {
  Session session;
  for (Command c : GetParam().presses) session.Press(c);
  EXPECT_EQ(session.Offers(Command::Stopp), GetParam().stoppShows);
  EXPECT_EQ(session.Offers(Command::Weiter), !GetParam().stoppShows);
  EXPECT_EQ(session.Offers(Command::An), GetParam().anShows);
  EXPECT_EQ(session.Offers(Command::Aus), !GetParam().anShows);
}

INSTANTIATE_TEST_SUITE_P(
    Session, ButtonPairs,
    ::testing::Values(PairCase{"Fresh", {}, true, true}, PairCase{"Stopp", {Command::Stopp}, false, true},
                      PairCase{"StoppWeiter", {Command::Stopp, Command::Weiter}, true, true},
                      PairCase{"An", {Command::An}, true, false},
                      PairCase{"StoppThenAnResumes", {Command::Stopp, Command::An}, true, false},
                      PairCase{"AnAus", {Command::An, Command::Aus}, true, true},
                      PairCase{"StoppThenPulseResumes", {Command::Stopp, Command::Pulse}, true, true},
                      PairCase{"InfoResetsBoth", {Command::An, Command::Stopp, Command::Info}, true, true},
                      PairCase{"NullKeepsBoth", {Command::An, Command::Stopp, Command::Null}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Session, CommandsActOnTheMachine) {
  Session session;
  session.Press(Command::An);
  EXPECT_TRUE(session.Machine().HarmonicOn);
  session.Press(Command::Stopp);
  EXPECT_TRUE(session.Machine().Paused);
  session.Press(Command::Pulse);
  EXPECT_FALSE(session.Machine().Paused);
  EXPECT_TRUE(session.Machine().PulseOn);
  // The pulse's strong coupling and large amplitude show on the sliders.
  EXPECT_EQ(session.Position(SliderName::Coupling), PulseCouplingPosition);
  EXPECT_EQ(session.Position(SliderName::Amplitude), PulseAmplitudePosition);
  EXPECT_TRUE(session.InfoShown());
  session.Press(Command::Simulation);
  EXPECT_FALSE(session.InfoShown());
  session.Press(Command::Info);
  EXPECT_TRUE(session.InfoShown());
  EXPECT_FALSE(session.Machine().HarmonicOn);
  EXPECT_FALSE(session.Machine().PulseOn);
}

TEST(Session, TakingTheBallReleasesTheDriveAsAusDoes) {
  Session session;
  session.Press(Command::An);
  ASSERT_FALSE(session.Offers(Command::An));
  session.TakeBallAt(0.5);
  EXPECT_TRUE(session.Offers(Command::An));
  EXPECT_TRUE(session.Machine().HandHeld);
  EXPECT_FALSE(session.Machine().HarmonicOn);
  session.LetGo();
  EXPECT_FALSE(session.Machine().HandHeld);
  EXPECT_EQ(session.Machine().ReleaseX, 0.5);
}

// --- Sliders and marker panels -------------------------------------------------------------

TEST(Session, SlidersClampToTheirRangesAndResetsGoToTheirEnds) {
  Session session;
  session.SetPosition(SliderName::Coupling, 5000);
  EXPECT_EQ(session.Position(SliderName::Coupling), CouplingSlider.maximum);
  session.SetPosition(SliderName::LeftMarker, 300);
  session.SetPosition(SliderName::RightMarker, 400);
  session.Press(Command::ResetLeft);
  session.Press(Command::ResetRight);
  EXPECT_EQ(session.Position(SliderName::LeftMarker), LeftMarkerSlider.minimum);
  EXPECT_EQ(session.Position(SliderName::RightMarker), RightMarkerSlider.start);
}

TEST(Session, ShuttersWidenFromTheLinesAndAMovedShutterKeepsItsWidth) {
  Session session;
  session.SetPosition(SliderName::LeftMarker, 200);
  session.SetPosition(SliderName::RightMarker, 700);
  EXPECT_EQ(session.LeftPanel(), (MarkerPlace{200, MarkerLineWidth}));
  session.SetShutters(true);
  EXPECT_EQ(session.LeftPanel(), (MarkerPlace{AreaLeft, 200 - (AreaLeft - 1)}));
  EXPECT_EQ(session.RightPanel(), (MarkerPlace{700, ShutterEnd - 700}));
  // A slider moves its panel, the shutter's width stays as it was.
  session.SetPosition(SliderName::LeftMarker, 250);
  EXPECT_EQ(session.LeftPanel(), (MarkerPlace{250, 200 - (AreaLeft - 1)}));
  session.SetShutters(false);
  EXPECT_EQ(session.LeftPanel(), (MarkerPlace{250, MarkerLineWidth}));
  EXPECT_EQ(session.RightPanel(), (MarkerPlace{700, MarkerLineWidth}));
}

TEST(Session, TheChangeSignalTellsEveryChangeAndNothingElse) {
  Session session;
  int told = 0;
  session.OnChanged([&] { ++told; });
  session.SetPosition(SliderName::Speed, session.Position(SliderName::Speed));  // no change
  session.ChooseBoundary(Boundary::RunningWave);                                // already so
  session.SetShutters(false);                                                   // already so
  EXPECT_EQ(told, 0);
  session.SetPosition(SliderName::Speed, 20);
  EXPECT_EQ(told, 1);
  session.ChooseBoundary(Boundary::FixedEnd);
  EXPECT_EQ(told, 2);
  session.Press(Command::Stopp);
  EXPECT_EQ(told, 3);
  (void)session.Readings();
  (void)session.Shown();
  EXPECT_EQ(told, 3);
}

// --- The lab view ------------------------------------------------------------------------------

TEST(Session, DampingAndExactOmegaActOnlyWhileTheLabShows) {
  Session session;
  session.SetDamping(0.3);
  session.ChooseOmega(7.25);
  session.SetIdealEnds(true);
  EXPECT_EQ(session.Machine().ViscousDamping, 0.0);
  EXPECT_EQ(session.Machine().LabOmega, 0.0);
  EXPECT_FALSE(session.Machine().IdealEnds);
  session.SetLab(true);
  EXPECT_EQ(session.Machine().ViscousDamping, 0.3);
  EXPECT_EQ(session.Machine().LabOmega, 7.25);
  EXPECT_TRUE(session.Machine().IdealEnds);
  EXPECT_TRUE(session.Machine().Recording);
  // The slider shows the nearest position and keeps the drive.
  EXPECT_EQ(session.Position(SliderName::Frequency), 73);
  EXPECT_EQ(session.ChosenOmega(), 7.25);
  // Moved by the user, it takes the drive back.
  session.SetPosition(SliderName::Frequency, 80);
  EXPECT_EQ(session.ChosenOmega(), 0.0);
  EXPECT_EQ(session.Machine().LabOmega, 0.0);
  session.SetLab(false);
  EXPECT_EQ(session.Machine().ViscousDamping, 0.0);
  EXPECT_FALSE(session.Machine().Recording);
  EXPECT_FALSE(session.Machine().IdealEnds);
  EXPECT_EQ(session.Damping(), 0.3);  // kept for the next time it shows
  EXPECT_TRUE(session.IdealEnds());
}

// The second medium acts while the lab shows, within its limits, and
// tells of its change; hidden, the chain is the machine's own again.
TEST(Session, TheSecondMediumActsWhileTheLabShowsWithinItsLimits) {
  Session session;
  int told = 0;
  session.OnChanged([&] { ++told; });
  session.SetMedium({true, 200, 9.0, 0.1});
  EXPECT_EQ(told, 1);
  const SecondMedium clamped{true, MostJunction, MostMediumRatio, LeastMediumRatio};
  EXPECT_EQ(session.Medium(), clamped);
  EXPECT_FALSE(session.Machine().Medium.on);
  session.SetLab(true);
  EXPECT_EQ(session.Machine().Medium, clamped);
  session.SetLab(false);
  EXPECT_FALSE(session.Machine().Medium.on);
  EXPECT_EQ(session.Medium(), clamped) << "kept for the next time the lab shows";
  session.SetMatchedEnd(true);
  EXPECT_EQ(told, 4);
  EXPECT_FALSE(session.Machine().MatchedEnd);
  session.SetLab(true);
  EXPECT_TRUE(session.Machine().MatchedEnd);
  // An experiment carries both to another session.
  Session other;
  other.ApplyExperiment(session.CurrentExperiment());
  EXPECT_EQ(other.Medium(), clamped);
  EXPECT_TRUE(other.MatchedEnd());
  EXPECT_TRUE(other.Machine().MatchedEnd);
}

// The junction's line is taken as the marker lines are, while the lab shows
// a second medium, the marker lines keeping theirs where they lie on it;
// dragged, the junction follows the line within its limits.
TEST(Session, TheJunctionsLineIsTakenAndDraggedWithinItsLimits) {
  Session session;
  session.SetMedium({true, 33, 4, 1});
  const double line = JunctionColumn(33);
  EXPECT_EQ(session.GripAt(line, 100, true), Grip::None) << "the lab hidden, its medium is not on the chain";
  session.SetLab(true);
  struct Case {
    double column;
    Grip grip;
  };
  for (const Case& c : {Case{line, Grip::Junction}, Case{line + MarkerReach, Grip::Junction},
                        Case{line - MarkerReach, Grip::Junction}, Case{line + MarkerReach + 1, Grip::None}}) {
    EXPECT_EQ(session.GripAt(c.column, 100, true), c.grip) << c.column;
  }
  session.SetPosition(SliderName::LeftMarker, static_cast<int>(std::lround(line)));
  EXPECT_EQ(session.GripAt(line, 100, true), Grip::LeftMarker) << "a marker line on the junction's keeps its grip";
  session.SetPosition(SliderName::LeftMarker, LeftMarkerSlider.start);

  struct Drag {
    double column;
    int junction;
  };
  for (const Drag& d : {Drag{JunctionColumn(40) + 3, 40}, Drag{JunctionColumn(12) - 5, 12}, Drag{0, LeastJunction},
                        Drag{2000, MostJunction}}) {
    session.MoveJunction(d.column);
    EXPECT_EQ(session.Medium().junction, d.junction) << d.column;
    EXPECT_EQ(session.Machine().Medium.junction, d.junction);
    EXPECT_EQ(session.Medium().massRatio, 4) << "the rest of the medium stays";
  }
  session.SetMedium({false, 33, 4, 1});
  EXPECT_EQ(session.GripAt(JunctionColumn(33), 100, true), Grip::None) << "one medium has no junction";
  session.MoveJunction(JunctionColumn(20));
  EXPECT_EQ(session.Medium().junction, 33);
}

// The media page's readout: the numbers of the medium set, at the drive's
// ω, and a single line while there is one medium.
TEST(Session, TheMediaReadoutNamesTheMediasNumbers) {
  Session session;
  session.SetLab(true);
  const auto media = [&] {
    std::vector<LabReading> lines;
    for (const LabReading& r : session.Readings()) {
      if (std::string(r.name) == "MediaReading") lines.push_back(r);
    }
    return lines;
  };
  ASSERT_EQ(media().size(), 1u);
  EXPECT_TRUE(media()[0].numbers.empty());
  const SecondMedium heavier{true, 33, 4, 1};
  session.SetMedium(heavier);
  const std::vector<LabReading> lines = media();
  ASSERT_EQ(lines.size(), 7u);
  const int k = session.Machine().Coupling > 0 ? session.Machine().Coupling : CouplingSlider.start;
  EXPECT_NEAR(lines[1].numbers[0].value, std::sqrt(k / 4.0), 1e-9) << "v₂";
  EXPECT_NEAR(lines[2].numbers[0].value, -1.0 / 3, 1e-12) << "r, upside down";
  const auto atOmega = JunctionAt(session.Machine().Omega > 0 ? session.Machine().Omega : 10.6, k, heavier);
  ASSERT_TRUE(atOmega.has_value());
  EXPECT_NEAR(lines[4].numbers[1].value, -std::abs(atOmega->r), 1e-12) << "r(ω) at the drive's ω";
  const std::vector<double> fixed = MediaEigenfrequencies(true, k, heavier, 3);
  for (std::size_t m = 0; m < 3; ++m) EXPECT_EQ(lines[5].numbers[m].value, fixed[m]);
}

// Beside the computed factors the readout names the ones a pulse measured,
// signed (upside down from the heavier medium), for the medium now set; a
// junction too near the start for the pulse says from where it measures.
TEST(Session, TheMediaReadoutNamesTheMeasuredFactors) {
  Session session;
  session.SetLab(true);
  const auto measuredLine = [&] {
    for (const LabReading& r : session.Readings()) {
      const bool measured = std::string(r.source).find("gemessen") != std::string::npos;
      if (std::string(r.name) == "MediaReading" && measured) return r;
    }
    return LabReading{};
  };
  struct Case {
    SecondMedium medium;
    double r, t;  // the long waves' factors
  };
  for (const Case& c : {Case{{true, 33, 4, 1}, -1.0 / 3, 2.0 / 3}, Case{{true, 33, 0.25, 1}, 1.0 / 3, 4.0 / 3},
                        Case{{true, 50, 1, 4}, -1.0 / 3, 2.0 / 3}}) {
    SCOPED_TRACE(::testing::Message() << "m2/m1 " << c.medium.massRatio << ", k2/k1 " << c.medium.couplingRatio);
    session.SetMedium(c.medium);
    const LabReading line = measuredLine();
    ASSERT_EQ(line.numbers.size(), 2u);
    ASSERT_TRUE(session.JunctionMeasured().has_value());
    EXPECT_EQ(line.numbers[0].value, session.JunctionMeasured()->r);
    EXPECT_EQ(line.numbers[1].value, session.JunctionMeasured()->t);
    EXPECT_NEAR(line.numbers[0].value, c.r, 0.02 * std::fabs(c.r));
    EXPECT_NEAR(line.numbers[1].value, c.t, 0.02 * c.t);
  }
  session.SetMedium({true, LeastMeasuredJunction - 1, 4, 1});
  EXPECT_FALSE(session.JunctionMeasured().has_value());
  const LabReading refused = measuredLine();
  ASSERT_EQ(refused.numbers.size(), 1u);
  EXPECT_EQ(refused.numbers[0].value, LeastMeasuredJunction);
}

// With a second medium the energy diagram's legend names the media's parts
// (before and behind the junction), as its samples carry them; with one medium again
// it names the kinds of energy.
TEST(Session, TheEnergyLegendNamesTheJunctionsSides) {
  Session session;
  session.SetLab(true);
  session.SetMedium({true, 33, 4, 1});
  WaveMachine& m = session.MachineForRun();
  const auto run = [&] {
    const double until = m.SimTime + 0.1;
    while (m.SimTime < until) {
      m.SampleParameters(session.Controls());
      m.SimulationStep();
      m.AdvanceSimTime();
      m.AfterCycle();
    }
  };
  run();
  const std::string split = session.WordsOf(Diagram::Energy).legend.source;
  EXPECT_NE(split.find("Medium 2"), std::string::npos) << split;
  EXPECT_NE(std::string(session.WordsOf(Diagram::Energy).description.source).find("Medium 2"), std::string::npos);
  session.SetMedium({false, 33, 4, 1});
  run();
  const std::string kinds = session.WordsOf(Diagram::Energy).legend.source;
  EXPECT_EQ(kinds.find("Medium"), std::string::npos) << kinds;
}

// The worksheet picture's caption names the second medium on the chain:
// where it begins, its ratios and the long waves' factors, signed.
TEST(Session, TheCaptionNamesTheSecondMedium) {
  Session session;
  session.SetMedium({true, 40, 4, 1});
  EXPECT_FALSE(session.MediaCaption().has_value()) << "the lab hidden, the chain has one medium";
  session.SetLab(true);
  struct Case {
    SecondMedium medium;
    double r, t;
  };
  for (const Case& c : {Case{{true, 40, 4, 1}, -1.0 / 3, 2.0 / 3}, Case{{true, 12, 0.25, 1}, 1.0 / 3, 4.0 / 3},
                        Case{{true, 20, 1, 4}, -1.0 / 3, 2.0 / 3}}) {
    session.SetMedium(c.medium);
    const std::optional<LabReading> caption = session.MediaCaption();
    ASSERT_TRUE(caption.has_value());
    ASSERT_EQ(caption->numbers.size(), 5u);
    EXPECT_EQ(caption->numbers[0].value, c.medium.junction);
    EXPECT_EQ(caption->numbers[1].value, c.medium.massRatio);
    EXPECT_EQ(caption->numbers[2].value, c.medium.couplingRatio);
    EXPECT_NEAR(caption->numbers[3].value, c.r, 1e-12);
    EXPECT_NEAR(caption->numbers[4].value, c.t, 1e-12);
  }
  session.SetMedium({false, 40, 4, 1});
  EXPECT_FALSE(session.MediaCaption().has_value());
}

// With a second medium the lab's list names the two media's eigenfrequencies
// at either end, and one chosen from it drives at it as the uniform chain's
// do; the resonance curve, its marks and a measurement are the two media's.
TEST(Session, TheModeListAndTheCurveAreTheTwoMedias) {
  const SecondMedium heavier{true, 33, 4, 1};
  for (const Boundary boundary : {Boundary::FixedEnd, Boundary::LooseEnd}) {
    SCOPED_TRACE(::testing::Message() << "boundary " << static_cast<int>(boundary));
    Session session;
    session.ChooseBoundary(boundary);
    session.SetLab(true);
    const int k = session.Controls().coupling;
    const std::vector<double> uniform = Eigenfrequencies(boundary, k, ModesListed);
    ASSERT_EQ(session.ModeList().size(), uniform.size());
    EXPECT_EQ(session.ModeList()[0].omega, uniform[0]);
    EXPECT_EQ(session.ModeList()[0].reading.numbers.size(), 4u) << "ω, λ and λ/2 of one medium";

    session.SetMedium(heavier);
    const std::vector<double> media = MediaEigenfrequencies(boundary == Boundary::FixedEnd, k, heavier, ModesListed);
    const std::vector<ModeEntry> list = session.ModeList();
    ASSERT_EQ(list.size(), media.size());
    for (std::size_t m = 0; m < list.size(); ++m) {
      EXPECT_EQ(list[m].omega, media[m]) << m + 1;
      ASSERT_EQ(list[m].reading.numbers.size(), 2u) << "no single wavelength in two media";
      EXPECT_EQ(list[m].reading.numbers[1].value, media[m]);
    }
    EXPECT_LT(media[0], 0.9 * uniform[0]) << "the heavier medium swings slower";

    session.ChooseOmega(list[1].omega);
    EXPECT_EQ(session.ChosenMode(), 2);
    EXPECT_EQ(session.Machine().LabOmega, media[1]) << "the drive at the chosen eigenfrequency";
    const ResonanceView& view = session.Resonances();
    EXPECT_EQ(view.curveFor.setting.medium, heavier);
    EXPECT_EQ(view.modes, media) << "the curve's marks";
    EXPECT_EQ(view.curve.size(), static_cast<std::size_t>(CurvePoints));
    for (const CurvePoint& p : view.curve) {
      EXPECT_EQ(p.amplitude, SteadyAmplitude(view.curveFor.setting, p.omega, view.curveFor.pendulum));
    }

    // A measurement is the two media's; a change of the medium ends it and says so.
    session.StartMeasuring();
    ASSERT_TRUE(session.Measuring());
    session.MeasureSlice(10);
    EXPECT_TRUE(session.Measuring());
    session.SetMedium({true, 33, 2, 1});
    EXPECT_FALSE(session.MeasureSlice(10));
    ASSERT_EQ(session.MeasurementWords().size(), 1u);
    EXPECT_STREQ(session.MeasurementWords()[0].source, "Messung abgebrochen: das Medium wurde geändert.");
    EXPECT_EQ(session.ChosenMode(), 0) << "no longer an eigenfrequency of the chain";
  }
}

// An ω set exactly (a resonance from the list, a link) is read with the
// digits it was set to, not the slider's tenths.
TEST(Session, AnExactOmegaIsReadWithItsThreeDecimals) {
  Session session;
  session.SetLab(true);
  const auto frequency = [&](const std::vector<LabReading>& readings, const char* name) {
    for (const LabReading& r : readings) {
      if (std::string(r.name) == name) return r;
    }
    return LabReading{};
  };
  LabReading omega = frequency(session.Readings(), "FrequencyReading");
  EXPECT_EQ(omega.numbers[0].decimals, 1);
  EXPECT_EQ(omega.numbers[1].decimals, 2);
  session.ChooseOmega(2.367);
  omega = frequency(session.Readings(), "FrequencyReading");
  EXPECT_EQ(omega.numbers[0].value, 2.367);
  EXPECT_EQ(omega.numbers[0].decimals, 3);
  EXPECT_EQ(omega.numbers[1].decimals, 3);
  EXPECT_NEAR(omega.numbers[1].value, 2.367 / (2 * Pi), 1e-12);
  EXPECT_EQ(session.Caption().numbers[1].decimals, 3);
  session.SetPosition(SliderName::Frequency, 50);  // the slider decides again
  EXPECT_EQ(frequency(session.Readings(), "FrequencyReading").numbers[0].decimals, 1);
}

TEST(Session, BadDampingAndOmegaAreRefused) {
  Session session;
  session.SetDamping(-1);
  EXPECT_EQ(session.Damping(), 0.0);
  session.SetDamping(1e9);
  EXPECT_EQ(session.Damping(), MostDamping);
  session.SetDamping(std::nan(""));
  EXPECT_EQ(session.Damping(), 0.0);
  session.ChooseOmega(std::numeric_limits<double>::infinity());
  EXPECT_EQ(session.ChosenOmega(), 0.0);
  session.ChooseOmega(1e6);  // beyond the slider: it stands at its end, the drive at the ω chosen
  EXPECT_EQ(session.Position(SliderName::Frequency), FrequencySlider.maximum);
  EXPECT_EQ(session.ChosenOmega(), 1e6);
}

TEST(Session, TheDiagramAndTheStopwatchFollowTheMarkerLines) {
  Session session;
  session.SetLab(true);
  session.SetPosition(SliderName::LeftMarker, 8 + 15 * 9);
  session.SetPosition(SliderName::RightMarker, 8 + 15 * 29);
  EXPECT_EQ(session.Machine().Trace.left, PendulumAtMarker(8 + 15 * 9));
  EXPECT_EQ(session.Machine().Trace.right, PendulumAtMarker(8 + 15 * 29));
  EXPECT_EQ(session.Machine().StopwatchPendulum, PendulumAtMarker(8 + 15 * 29));
}

struct StopwatchCase {
  const char* name;
  std::vector<StopwatchAction> actions;
  bool running;
  bool onPulse;
};

class Stopwatch : public ::testing::TestWithParam<StopwatchCase> {};

TEST_P(Stopwatch, ActionsSetItsState) {
  Session session;
  for (StopwatchAction a : GetParam().actions) session.Stopwatch(a);
  EXPECT_EQ(session.Machine().StopwatchRunning, GetParam().running);
  EXPECT_EQ(session.Machine().StopwatchOnPulse, GetParam().onPulse);
}

INSTANTIATE_TEST_SUITE_P(
    Session, Stopwatch,
    ::testing::Values(StopwatchCase{"Start", {StopwatchAction::StartOrStop}, true, false},
                      StopwatchCase{"StartStop", {StopwatchAction::StartOrStop, StopwatchAction::StartOrStop}, false, false},
                      StopwatchCase{"ResetKeepsRunning", {StopwatchAction::StartOrStop, StopwatchAction::Reset}, true, false},
                      StopwatchCase{"OnPulse", {StopwatchAction::PulseStarts}, false, true},
                      StopwatchCase{"OnPulseOff", {StopwatchAction::PulseStarts, StopwatchAction::PulseDoesNot}, false,
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Session, TheStopwatchResetsToZeroAndThePulseStartsIt) {
  Session session;
  WaveMachine& m = session.MachineForRun();
  session.Stopwatch(StopwatchAction::StartOrStop);
  m.TimeStep = 0.01;
  for (int i = 0; i < 10; ++i) m.AfterCycle();
  EXPECT_NEAR(m.StopwatchTime, 0.1, 1e-12);
  session.Stopwatch(StopwatchAction::Reset);
  EXPECT_EQ(m.StopwatchTime, 0.0);
  session.Stopwatch(StopwatchAction::StartOrStop);
  session.Stopwatch(StopwatchAction::PulseStarts);
  session.Press(Command::Pulse);
  EXPECT_TRUE(m.StopwatchRunning);
}

// A single step pauses a running chain first, so "Weiter" shows; before
// the run starts there is nothing to step.
TEST(Session, ASingleStepPausesFirstAndOwesItsCycles) {
  Session session;
  session.SingleStep(StepSize::Cycle, 33);
  EXPECT_EQ(session.Machine().StepCycles, 0);
  EXPECT_TRUE(session.Offers(Command::Stopp));
  StartRun(session.MachineForRun());
  session.SingleStep(StepSize::Frame, 33);
  EXPECT_TRUE(session.Offers(Command::Weiter));
  EXPECT_TRUE(session.Machine().Paused);
  EXPECT_EQ(session.Machine().StepCycles, 33);
  session.SingleStep(StepSize::Unit, 33);  // 1 / (50 / 100000) cycles
  EXPECT_EQ(session.Machine().StepCycles, 2000);
}

// The time readout says what a unit of time is at the tempo chosen: the
// seconds of the room's clock the run loop takes for it, 1 / (rate × Δt).
TEST(Session, TheTimeReadoutSaysHowLongAUnitOfTimeTakesAtTheTempo) {
  struct Case {
    long rate;  // cycles per second, 0: as fast as the machine goes
    int speed;  // the "Simulationsgeschwindigkeit" slider: Δt = speed / 100000
    double seconds;
  };
  for (const Case& c : {Case{2000, 50, 1.0}, Case{200, 50, 10.0}, Case{500, 50, 4.0}, Case{4000, 50, 0.5},
                        Case{2000, 100, 0.5}, Case{1000, 25, 4.0}, Case{0, 50, 0}}) {
    SCOPED_TRACE(testing::Message() << c.rate << " cycles/s, speed " << c.speed);
    Session session;
    session.SetCycleRate(c.rate);
    session.SetPosition(SliderName::Speed, c.speed);
    const std::vector<LabReading> readings = session.Readings();
    const auto time = std::find_if(readings.begin(), readings.end(),
                                   [](const LabReading& r) { return std::string(r.name) == "TimeReading"; });
    ASSERT_NE(time, readings.end());
    if (c.rate == 0) {
      EXPECT_STREQ(time->source, "Zeit t = %1 Zeiteinheiten (Maschinentempo)");
      EXPECT_EQ(time->numbers.size(), 1u);
      continue;
    }
    EXPECT_STREQ(time->source, "Zeit t = %1 Zeiteinheiten (je %2 s)");
    ASSERT_EQ(time->numbers.size(), 2u);
    EXPECT_DOUBLE_EQ(time->numbers[1].value, c.seconds);
    // What the run loop does at that tempo: rate cycles a second, Δt each.
    EXPECT_NEAR(1.0 / (static_cast<double>(session.CycleRate()) * WaveMachine::ParametersOf(session.Controls()).TimeStep), c.seconds, 1e-12);
  }
}

TEST(Session, ReadingTheLabChangesNothing) {
  Session session;
  session.SetLab(true);
  session.SetPosition(SliderName::RightMarker, 500);
  const WaveMachine before = session.Machine();
  (void)session.Readings();
  (void)session.Caption();
  (void)session.TableOf(MeasurementTable::Displacement, {"t", "x1", "x2"}, CsvStyle('.'));
  EXPECT_EQ(session.Machine().StopwatchPendulum, before.StopwatchPendulum);
  EXPECT_EQ(session.Machine().Trace.left, before.Trace.left);
  EXPECT_EQ(session.Machine().Trace.right, before.Trace.right);
  EXPECT_EQ(session.Machine().LabOmega, before.LabOmega);
}

// --- The measurement in slices ------------------------------------------------------------------

TEST(Session, TheMeasurementRunsInSlicesUntilEveryPointIsMeasured) {
  Session session;
  session.ChooseBoundary(Boundary::FixedEnd);
  session.SetLab(true);
  session.SetDamping(1.0);  // settles soon
  session.StartMeasuring();
  ASSERT_TRUE(session.Measuring());
  const std::size_t wanted = MeasuredFrequencies(Boundary::FixedEnd, session.Controls().coupling).size();
  double progress = 0;
  int slices = 0;
  double stillNeeded = 1e300;
  while (session.MeasureSlice(4000)) {
    EXPECT_GE(session.MeasureProgress(), progress);
    progress = session.MeasureProgress();
    // While it runs, the time still to compute, falling.
    const std::vector<LabReading> words = session.MeasurementWords();
    ASSERT_EQ(words.size(), 1u);
    EXPECT_STREQ(words[0].source, "Noch mindestens %1 Zeiteinheiten der Kette zu rechnen.");
    EXPECT_LE(words[0].numbers[0].value, stillNeeded);
    stillNeeded = words[0].numbers[0].value;
    ASSERT_LT(++slices, 100000);
  }
  EXPECT_TRUE(session.MeasurementWords().empty()) << "done, every point settled";
  EXPECT_GT(slices, 1);  // more than one slice: the front end stays responsive
  EXPECT_FALSE(session.Measuring());
  EXPECT_EQ(session.Measured().size(), wanted);
  // Another setting's curve drops the points measured for this one.
  session.Resonances();
  EXPECT_EQ(session.Measured().size(), wanted);
  session.SetPosition(SliderName::Coupling, 900);
  session.Resonances();
  EXPECT_TRUE(session.Measured().empty());
}

// A measurement whose setting changes (the boundary, the coupling, the
// damping, the right marker line, a ready-made experiment) stops: its bar
// back at 0, its points dropped, and its words say why, first, whether the
// change is found by a slice or by the resonances' page.
struct StoppedCase {
  const char* name;
  std::function<void(Session&)> change;
  const char* why;
  bool foundByThePage;
};
void PrintTo(const StoppedCase& c, std::ostream* os) { *os << c.name; }

class MeasurementStopped : public ::testing::TestWithParam<StoppedCase> {};

TEST_P(MeasurementStopped, ByAChangeOfItsSettingSaysWhyAndClearsItsBar) {
  const StoppedCase& c = GetParam();
  Session session;
  session.ChooseBoundary(Boundary::FixedEnd);
  session.SetLab(true);
  session.SetDamping(0.4);
  session.StartMeasuring();
  for (int i = 0; i < 200 && session.MeasureProgress() == 0; ++i) ASSERT_TRUE(session.MeasureSlice(4000));
  ASSERT_GT(session.MeasureProgress(), 0);
  int told = 0;
  session.OnChanged([&] { ++told; });
  c.change(session);
  told = 0;
  if (c.foundByThePage) {
    session.Resonances();
  } else {
    EXPECT_FALSE(session.MeasureSlice(4000));
  }
  EXPECT_FALSE(session.Measuring());
  EXPECT_GE(told, 1) << "the end of a measurement is a change of state";
  EXPECT_EQ(session.MeasureProgress(), 0);
  EXPECT_TRUE(session.Measured().empty());
  const std::vector<LabReading> words = session.MeasurementWords();
  ASSERT_FALSE(words.empty());
  EXPECT_STREQ(words[0].source, c.why);
  EXPECT_STREQ(words[0].name, "MeasureProgress");
  // A new measurement says nothing of the old one's end.
  session.StartMeasuring();
  for (const LabReading& reading : session.MeasurementWords()) EXPECT_STRNE(reading.source, c.why);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MeasurementStopped,
    ::testing::Values(
        StoppedCase{"Boundary", [](Session& s) { s.ChooseBoundary(Boundary::LooseEnd); },
                    "Messung abgebrochen: die Randbedingung wurde geändert.", false},
        StoppedCase{"Coupling", [](Session& s) { s.SetPosition(SliderName::Coupling, 900); },
                    "Messung abgebrochen: die Kopplung wurde geändert.", false},
        StoppedCase{"CouplingOnThePage", [](Session& s) { s.SetPosition(SliderName::Coupling, 900); },
                    "Messung abgebrochen: die Kopplung wurde geändert.", true},
        StoppedCase{"Damping", [](Session& s) { s.SetDamping(0.5); },
                    "Messung abgebrochen: die Dämpfung wurde geändert.", false},
        StoppedCase{"RightMarker", [](Session& s) { s.SetPosition(SliderName::RightMarker, 8 + 15 * 40); },
                    "Messung abgebrochen: die rechte Markierungslinie wurde verschoben.", false},
        StoppedCase{"ReadyExperimentOnThePage", [](Session& s) { s.StartReady(ReadyExperiments()[1]); },
                    "Messung abgebrochen: die Kopplung wurde geändert.", true}),
    [](const ::testing::TestParamInfo<StoppedCase>& info) { return std::string(info.param.name); });

TEST(Session, AMeasurementStoppedByTheUserSaysNothingOfASetting) {
  Session session;
  session.SetLab(true);
  session.StartMeasuring();
  ASSERT_TRUE(session.MeasureSlice(4000));
  session.StopMeasuring();
  EXPECT_TRUE(session.MeasurementWords().empty());
}

// --- The exact ω --------------------------------------------------------------------------------

// An ω typed into the lab's field is taken to its three decimals within
// 0.001 … the chain's top frequency 2√k (48.989 at k = 600, 28.284 at
// k = 200); anything else is refused and the drive stays as it was.
struct TypedCase {
  const char* name;
  int coupling;
  double typed;
  double taken;  // 0: refused
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedOmega : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedOmega, IsTakenWithinTheChainsFrequenciesOrRefused) {
  const TypedCase& c = GetParam();
  Session session;
  session.SetLab(true);
  session.SetPosition(SliderName::Coupling, c.coupling);
  session.ChooseOmega(10.0);
  EXPECT_EQ(session.ChooseTypedOmega(c.typed), c.taken > 0);
  const double drives = c.taken > 0 ? c.taken : 10.0;
  EXPECT_EQ(session.ChosenOmega(), drives);
  EXPECT_EQ(session.Machine().LabOmega, drives);
  EXPECT_EQ(session.Resonances().omega, drives) << "what drives is what the page shows";
}

INSTANTIATE_TEST_SUITE_P(
    Values, TypedOmega,
    ::testing::Values(TypedCase{"Within", 600, 12.345, 12.345},
                      TypedCase{"ToThreeDecimals", 600, 12.3456, 12.346},
                      TypedCase{"TheTop", 600, 48.989, 48.989},
                      TypedCase{"JustAboveTheTop", 600, 48.99, 0},
                      TypedCase{"AboveTheTop", 600, 49.5, 0},
                      TypedCase{"AboveTheTopOfAWeakChain", 200, 28.285, 0},
                      TypedCase{"TheTopOfAWeakChain", 200, 28.284, 28.284},
                      TypedCase{"TheBottom", 600, 0.001, 0.001},
                      TypedCase{"BelowTheBottom", 600, 0.0001, 0},
                      TypedCase{"Zero", 600, 0.0, 0},
                      TypedCase{"NegativeZero", 600, -0.0, 0},
                      TypedCase{"Negative", 600, -5.0, 0},
                      TypedCase{"Infinite", 600, std::numeric_limits<double>::infinity(), 0},
                      TypedCase{"NotANumber", 600, std::numeric_limits<double>::quiet_NaN(), 0}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

TEST(Session, ARefusedOmegaIsToldWithTheLimitsAtTheCoupling) {
  Session session;
  session.SetPosition(SliderName::Coupling, 200);
  const LabReading refusal = session.OmegaRefusal();
  ASSERT_EQ(refusal.numbers.size(), 3u);
  EXPECT_EQ(refusal.numbers[0].value, 0.001);
  EXPECT_EQ(refusal.numbers[1].value, 28.284);
  EXPECT_EQ(refusal.numbers[1].decimals, 3);
  EXPECT_EQ(refusal.numbers[2].value, 200);
}

// The exact ω stays within the chain's frequencies, so the field, the
// readout and the drive agree: a weaker coupling takes it down to its own
// top, a stronger one leaves it.
TEST(Session, TheExactOmegaStaysBelowTheChainsTop) {
  Session session;
  session.SetLab(true);
  session.ChooseOmega(40.0);
  EXPECT_EQ(session.Machine().LabOmega, 40.0);
  session.SetPosition(SliderName::Coupling, 200);
  EXPECT_EQ(session.ChosenOmega(), 28.284);
  EXPECT_EQ(session.Machine().LabOmega, 28.284);
  EXPECT_EQ(session.Resonances().omega, 28.284);
  session.SetPosition(SliderName::Coupling, 2000);
  EXPECT_EQ(session.ChosenOmega(), 28.284);
  session.ChooseOmega(20.0);
  session.SetPosition(SliderName::Coupling, 200);
  EXPECT_EQ(session.ChosenOmega(), 20.0) << "below the weaker chain's top";
  session.ChooseOmega(0);
  EXPECT_EQ(session.ChosenOmega(), 0.0) << "0 hands the drive back to the slider";
}

// The points that had not settled are counted beside the progress.
TEST(Session, PointsNotSettledAreCountedInWords) {
  const std::vector<CurvePoint> measured{{1.0, 2.0}, {1.5, 3.0, false}, {2.0, 0.5, false}};
  const std::vector<LabReading> words = MeasurementWords(false, 0, false, measured);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_STREQ(words[0].source, "%1 von %2 Punkten nicht eingeschwungen: hohl gezeichnet, nicht in der Tabelle.");
  EXPECT_EQ(words[0].numbers[0].value, 2);
  EXPECT_EQ(words[0].numbers[1].value, 3);
  EXPECT_TRUE(MeasurementWords(false, 0, false, {{1.0, 2.0}}).empty());
  // Without damping to bound it, the time still to compute is the most it takes.
  EXPECT_STREQ(MeasurementWords(true, 600, true, {})[0].source, "Noch höchstens %1 Zeiteinheiten der Kette zu rechnen.");
}

// A slice bounded by time: it runs for its budget and then returns, on a
// slow machine as on a fast one, so a longer budget does more of the work.
TEST(Session, AMeasurementSliceRunsForItsTimeBudget) {
  const auto measured = [](std::chrono::microseconds budget) {
    Session session;
    session.SetLab(true);
    session.StartMeasuring();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(session.MeasureFor(budget)) << "the whole curve in one slice";
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, budget);
    // A chunk of cycles past the budget at most, with room for a loaded machine.
    EXPECT_LT(took, budget + std::chrono::milliseconds(200));
    return session.MeasureProgress();
  };
  const double short_ = measured(std::chrono::milliseconds(2));
  const double long_ = measured(std::chrono::milliseconds(60));
  EXPECT_GT(short_, 0.0);
  EXPECT_GT(long_, 5 * short_) << "thirty times the time does more than five times the work";
  Session idle;
  EXPECT_FALSE(idle.MeasureFor(std::chrono::milliseconds(1))) << "no measurement runs";
}

TEST(Session, HidingTheLabStopsAMeasurement) {
  Session session;
  session.SetLab(true);
  session.StartMeasuring();
  session.MeasureSlice(100);
  session.SetLab(false);
  EXPECT_FALSE(session.Measuring());
  EXPECT_FALSE(session.MeasureSlice(100));
}

// --- Experiments ---------------------------------------------------------------------------------

TEST(Session, AnExperimentKeepsItsExactOmegaAfterItsFrequencySlider) {
  Session session;
  Experiment e;
  e.controls.frequency = 60;
  e.controls.coupling = 619;
  e.controls.Check(Boundary::FixedEnd);
  e.gamma = 0.1;
  e.omega = 5.998;
  e.lab = true;
  e.leftMarker = 200;
  e.rightMarker = 400;
  e.shutters = true;
  e.cycleRate = 500;
  e.idealEnds = true;
  session.ApplyExperiment(e);
  EXPECT_TRUE(session.Machine().IdealEnds);
  EXPECT_EQ(session.ChosenOmega(), 5.998);
  EXPECT_EQ(session.Machine().LabOmega, 5.998);
  EXPECT_EQ(session.Machine().ViscousDamping, 0.1);
  EXPECT_EQ(session.Position(SliderName::Frequency), 60);
  EXPECT_EQ(session.BoundaryMode(), Boundary::FixedEnd);
  EXPECT_EQ(session.RightPanel(), (MarkerPlace{400, ShutterEnd - 400}));
  EXPECT_EQ(session.CycleRate(), 500);
  Experiment back = session.CurrentExperiment();
  back.zoom = e.zoom;
  EXPECT_EQ(back, e);
}

TEST(Session, AReadyExperimentStartsAfreshAtTimeZero) {
  for (const ReadyExperiment& ready : ReadyExperiments()) {
    SCOPED_TRACE(ready.name);
    Session session;
    session.Press(Command::An);
    session.MachineForRun().SimTime = 12.5;
    session.MachineForRun().Chain[3].X = 0.4;
    EXPECT_TRUE(session.StartReady(ready));  // not running yet: the front end starts it
    EXPECT_EQ(session.Machine().SimTime, 0.0);
    if (ready.mode > 0) {  // a standing wave starts in its steady swing at time 0, nothing left of before
      WaveMachine steady;
      SetSteadySwing(steady, {ready.settings.controls.Checked(), ready.settings.controls.coupling,
                              session.Machine().ViscousDamping, ready.settings.idealEnds, ready.settings.medium,
                              ready.settings.matchedEnd},
                     session.Machine().LabOmega, session.Machine().LabAmplitude,
                     WaveMachine::ParametersOf(ready.settings.controls).TimeStep);
      EXPECT_EQ(session.Machine().Chain[3].X, steady.Chain[3].X);
      EXPECT_NE(session.Machine().Chain[3].X, 0.4L);
      EXPECT_EQ(session.ChosenMode(), ready.mode);
    } else {
      EXPECT_EQ(session.Machine().Chain[3].X, 0.0L);
    }
    EXPECT_EQ(session.Machine().PulseOn, ready.pulse);
    EXPECT_EQ(session.Machine().HarmonicOn, !ready.pulse);
    EXPECT_EQ(session.Offers(Command::Aus), !ready.pulse);
    EXPECT_EQ(session.Lab(), ready.settings.lab);
  }
}

// --- The standing wave -------------------------------------------------------------------------

// Offered once an eigenfrequency is chosen; started settled the chain stands
// in its steady swing at time 0, from rest it is at rest; either way the
// wave's damping and exact amplitude drive it, and the "Amplitude" slider
// moved takes the amplitude back.
TEST(Session, AStandingWaveIsSetUpAtTheChosenEigenfrequency) {
  for (const bool settled : {true, false}) {
    SCOPED_TRACE(settled ? "settled" : "from rest");
    Session session;
    session.SetLab(true);
    session.ChooseBoundary(Boundary::FixedEnd);
    session.SetPosition(SliderName::Coupling, 619);
    session.ChooseOmega(5.0);  // no eigenfrequency
    EXPECT_EQ(session.ChosenMode(), 0);
    EXPECT_FALSE(session.StandingWaveNow());
    EXPECT_FALSE(session.StartStandingWave(settled));
    EXPECT_FALSE(session.Machine().HarmonicOn) << "nothing started";

    const std::vector<double> omegas = Eigenfrequencies(Boundary::FixedEnd, 619, 5);
    session.ChooseOmega(omegas[4]);
    EXPECT_EQ(session.ChosenMode(), 5);
    const std::optional<StandingWave> wave = session.StandingWaveNow();
    ASSERT_TRUE(wave);
    session.MachineForRun().SimTime = 9.0;
    EXPECT_TRUE(session.StartStandingWave(settled));
    const WaveMachine& m = session.Machine();
    EXPECT_EQ(m.SimTime, 0.0);
    EXPECT_TRUE(m.HarmonicOn);
    EXPECT_EQ(m.ViscousDamping, wave->gamma);
    EXPECT_EQ(m.LabAmplitude, wave->amplitude);
    EXPECT_EQ(m.LabOmega, omegas[4]);
    EXPECT_EQ(session.Position(SliderName::Amplitude), AmplitudeSlider.minimum) << "its nearest position";
    WaveMachine steady;
    SetSteadySwing(steady, {Boundary::FixedEnd, 619, wave->gamma}, wave->omega, wave->amplitude,
                   WaveMachine::ParametersOf(session.Controls()).TimeStep);
    double largest = 0;
    for (int j = 2; j < FixedEndIndex; ++j) {
      const auto i = static_cast<std::size_t>(j);
      EXPECT_EQ(m.Chain[i].X, settled ? steady.Chain[i].X : 0.0L) << j;
      EXPECT_EQ(m.Chain[i].V, settled ? steady.Chain[i].V : 0.0L) << j;
      largest = std::max(largest, std::fabs(static_cast<double>(steady.Chain[i].X)));
    }
    EXPECT_GT(largest, 0.5) << "the antinodes' swing at time 0";
    EXPECT_EQ(session.CurrentExperiment().driveAmplitude, wave->amplitude);

    session.SetPosition(SliderName::Amplitude, 5);
    EXPECT_EQ(session.ChosenAmplitude(), 0.0);
    EXPECT_EQ(session.Machine().LabAmplitude, 0.0);
  }
}

// Set up before the first start, when the machine has not yet taken the
// coupling slider's value, a standing wave lights its own mode's bar, and
// every bar is a number.
TEST(Session, AStandingWaveSetUpBeforeTheFirstStartLightsItsBar) {
  Session session;
  session.SetLab(true);
  session.ChooseBoundary(Boundary::FixedEnd);
  session.SetPosition(SliderName::Coupling, 619);
  ASSERT_EQ(session.Machine().Coupling, 0.0) << "the fixture: not started yet";
  session.ChooseOmega(Eigenfrequencies(Boundary::FixedEnd, 619, 3)[2]);
  ASSERT_TRUE(session.StartStandingWave(true));
  const std::vector<double> bars = session.Resonances().bars;
  ASSERT_EQ(bars.size(), static_cast<std::size_t>(ModeBars));
  for (const double bar : bars) EXPECT_TRUE(std::isfinite(bar)) << bar;
  EXPECT_EQ(std::max_element(bars.begin(), bars.end()) - bars.begin(), 2) << "mode 3's bar the strongest";
}

// The pulses into a second medium come back from the junction upside down
// from the heavier one and upright from the lighter one, as the lesson
// says; the matched end sends almost nothing back. Watched at pendulum 12
// while the run goes from the experiment's own start.
TEST(Session, TheReadyPulsesIntoTheMediaComeBackAsTheFactorsSay) {
  struct Case {
    const char* name;
    double least, most;  // the reflected crest against the incident one
  };
  for (const Case& c : {Case{"Puls in ein schwereres Medium", -0.45, -0.25},
                        Case{"Puls in ein leichteres Medium", 0.25, 0.45},
                        Case{"Angepasstes Ende: kein Echo", -0.02, 0.02}}) {
    SCOPED_TRACE(c.name);
    const ReadyExperiment* ready = nullptr;
    for (const ReadyExperiment& r : ReadyExperiments()) {
      if (std::string(r.name) == c.name) ready = &r;
    }
    ASSERT_NE(ready, nullptr);
    Session session;
    session.StartReady(*ready);
    WaveMachine& m = session.MachineForRun();
    // The pulse sets the window's strong coupling, as its button does.
    ControlPositions controls = session.Controls();
    controls.coupling = PulseCouplingPosition;
    const double v = std::sqrt(double(PulseCouplingPosition));
    const int junction = session.Medium().on ? session.Medium().junction : EndModeCount;
    const double back = (2 * junction - 12 - 1) / v, again = back + 2 * 11 / v;
    double incident = 0, reflected = 0;
    while (m.SimTime < again) {
      m.SampleParameters(controls);
      m.SimulationStep();
      m.AdvanceSimTime();
      const double x = static_cast<double>(m.Chain[12].X);
      double& crest = m.SimTime < back ? incident : reflected;
      if (std::fabs(x) > std::fabs(crest)) crest = x;
    }
    ASSERT_GT(std::fabs(incident), 0.3);
    EXPECT_GT(reflected / incident, c.least);
    EXPECT_LT(reflected / incident, c.most);
  }
}

// The standing wave in two media at the chain's first eigenfrequency:
// started settled it stands, its shape the computed mode's and its antinode
// swinging as set up, period after period; from rest it grows.
TEST(Session, TheReadyStandingWaveInTwoMediaStands) {
  const ReadyExperiment* ready = nullptr;
  for (const ReadyExperiment& r : ReadyExperiments()) {
    if (std::string(r.name) == "Stehende Welle in zwei Medien") ready = &r;
  }
  ASSERT_NE(ready, nullptr);
  Session session;
  session.StartReady(*ready);
  const SecondMedium& medium = session.Medium();
  ASSERT_TRUE(medium.on);
  const int k = session.Controls().coupling;
  const double omega = MediaEigenfrequencies(true, k, medium, 1)[0];
  EXPECT_EQ(session.Machine().LabOmega, omega);
  EXPECT_EQ(session.ChosenMode(), 1);
  const std::vector<double> shape = MediaModeShape(true, k, medium, omega);
  WaveMachine& m = session.MachineForRun();
  const ControlPositions controls = session.Controls();
  const auto run = [&](double until, const std::function<void()>& watch) {
    while (m.SimTime < until) {
      m.SampleParameters(controls);
      m.SimulationStep();
      m.AdvanceSimTime();
      watch();
    }
  };
  // The largest swing along the chain and how far the chain's shape, at
  // the moment of that swing, is from the mode's.
  const auto watchSwing = [&](double& largest, double& overlap) {
    return [&] {
      double xs = 0, xx = 0, ss = 0, most = 0;
      for (int i = 2; i < FixedEndIndex; ++i) {
        const double x = static_cast<double>(m.Chain[i].X), s = shape[static_cast<std::size_t>(i)];
        xs += x * s, xx += x * x, ss += s * s;
        most = std::max(most, std::fabs(x));
      }
      if (most > largest) largest = most, overlap = std::fabs(xs) / std::sqrt(xx * ss);
    };
  };
  const double period = 2 * Pi / omega;
  double first = 0, firstOverlap = 0, later = 0, laterOverlap = 0;
  run(2 * period, watchSwing(first, firstOverlap));
  run(10 * period, [] {});
  run(12 * period, watchSwing(later, laterOverlap));
  EXPECT_NEAR(first, AntinodeSwing, 0.1 * AntinodeSwing) << "as set up";
  EXPECT_NEAR(later / first, 1.0, 0.03) << "and so it stays";
  EXPECT_GT(firstOverlap, 0.995);
  EXPECT_GT(laterOverlap, 0.995) << "the mode's shape, largest in the heavier medium";
  const auto heaviest = std::max_element(shape.begin(), shape.end()) - shape.begin();
  EXPECT_GE(heaviest, medium.junction);

  // "aufschwingen lassen": from rest the same wave builds up.
  session.StartStandingWave(false);
  ASSERT_EQ(m.SimTime, 0.0);
  ASSERT_EQ(m.Chain[20].X, 0.0L) << "from rest";
  double early = 0, unused = 0, grown = 0;
  run(2 * period, watchSwing(early, unused));
  run(8 * period, watchSwing(grown, unused));
  EXPECT_GT(grown, 2 * early) << "it grows";
}

// --- The description ----------------------------------------------------------------------------

TEST(Session, TheDescriptionSaysWhatTheAnimationShows) {
  Session session;
  EXPECT_STREQ(WordsOf(session.Shown()).run, "Die Simulation ist nicht gestartet.");
  StartRun(session.MachineForRun());
  session.Press(Command::An);
  session.ChooseBoundary(Boundary::LooseEnd);
  session.SetShutters(true);
  const AnimationWords words = WordsOf(session.Shown());
  EXPECT_STREQ(words.run, "Die Simulation läuft.");
  EXPECT_STREQ(words.drive, "Das erste Pendel wird harmonisch angeregt.");
  EXPECT_STREQ(words.boundary, "Loses Ende.");
  EXPECT_STREQ(words.markers, "Blenden an: links bis Pendel %1, rechts ab Pendel %2.");
  EXPECT_EQ(words.leftPendulum, PendulumAtMarker(LeftMarkerSlider.start));
  session.Press(Command::Stopp);
  EXPECT_STREQ(WordsOf(session.Shown()).run, "Die Simulation ist angehalten.");
}

}  // namespace
}  // namespace korvando
