// SPDX-License-Identifier: GPL-3.0-or-later
// The command buttons on the real window: their effects, alone and inside the
// running loop, and the end of the program.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "display/frame.h"
#include "form_fixture.h"
#include "form_script.h"

namespace korvando {
namespace {

using testing::FormScript;
using testing::FormTest;

// Which button of each pair shows.
struct Pairs {
  bool stopp;  // "Stopp" rather than "Weiter"
  bool an;     // "AN" rather than "AUS"
};

// Reads both pairs from the buttons' own hidden flags, which makes it usable under the info panel
// too. A pair with both or neither button shown is reported, but a result is still returned, based
// on Button3 and Button6.
Pairs PairsOf(TForm1& f) {
  EXPECT_NE(f.Button3->isHidden(), f.Button4->isHidden()) << "exactly one of Stopp/Weiter";
  EXPECT_NE(f.Button6->isHidden(), f.Button7->isHidden()) << "exactly one of AN/AUS";
  return {!f.Button3->isHidden(), !f.Button6->isHidden()};
}

// One button press as data: the test fills in a run, then calls arrange, press and check in that
// order, comparing the button pairs before check.
struct HandlerCase {
  const char* name;
  std::function<void(TForm1&)> arrange;
  std::function<void(TForm1&)> press;
  Pairs pairs;  // afterwards
  std::function<void(TForm1&)> check;
};
// Found by GoogleTest when it prints the parameter; without it a failure would list the raw bytes
// of the struct.
void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.name; }

class HandlerEffect : public FormTest, public ::testing::WithParamInterface<HandlerCase> {};

// Presses the handlers without a running loop, so what is seen comes from the handler alone. The
// preset release and pulse values differ from those the cases expect, so a handler that forgets to
// write one is noticed.
TEST_P(HandlerEffect, ChangesFlagsDriveMemoryAndButtonPairs) {
  const HandlerCase& c = GetParam();
  // A run in progress, with the drive memory filled in.
  Machine().SimTime = 2.5;
  // Exactly representable in binary, so the release copied from it can be compared with == even
  // across long double and double.
  Machine().Chain[1].X = -0.375L;
  Machine().ReleaseX = 0.1;
  Machine().ReleaseTime = 0.5;
  Machine().PulseStartTime = 0.25;
  // Runs after the presets and may overwrite them, as PausedAndDriven does with SimTime.
  c.arrange(*form);
  c.press(*form);
  const Pairs p = PairsOf(*form);
  EXPECT_EQ(p.stopp, c.pairs.stopp) << "Stopp shown";
  EXPECT_EQ(p.an, c.pairs.an) << "AN shown";
  c.check(*form);
}

// For cases that need no preparation; an empty std::function would throw when called.
void Nothing(TForm1&) {}
// The order matters: "AN" clears the pause and sets the time to 0, so the time is put back
// afterwards and "Stopp" comes last. The result is the pair WeiterAus.
void PausedAndDriven(TForm1& f) {
  f.Button6->click();  // AN: SimTime back to 0
  f.Machine().SimTime = 2.5;
  f.Button3->click();  // Stopp
}

// Named after the buttons that show, which offer the next action and not the present state:
// WeiterAus is a paused run with the drive on.
constexpr Pairs StoppAn{true, true};
constexpr Pairs StoppAus{true, false};
constexpr Pairs WeiterAn{false, true};
constexpr Pairs WeiterAus{false, false};

INSTANTIATE_TEST_SUITE_P(
    Handlers, HandlerEffect,
    ::testing::Values(
        HandlerCase{"StoppPauses", Nothing, [](TForm1& f) { f.Button3->click(); }, WeiterAn,
                    [](TForm1& f) { EXPECT_TRUE(f.Machine().Paused); }},
        HandlerCase{"WeiterResumes", [](TForm1& f) { f.Button3->click(); }, [](TForm1& f) { f.Button4->click(); },
                    StoppAn, [](TForm1& f) { EXPECT_FALSE(f.Machine().Paused); }},
        HandlerCase{"AnStartsTheHarmonicDriveAtTimeZero",
                    [](TForm1& f) { f.Button3->click(); f.Machine().QuitRequested = true; f.Machine().PulseOn = true; },
                    [](TForm1& f) { f.Button6->click(); }, StoppAus,
                    [](TForm1& f) {
                      EXPECT_TRUE(f.Machine().HarmonicOn);
                      // All three flags were set in arrange, so this shows that "AN" clears them
                      // and not that they were clear anyway.
                      EXPECT_FALSE(f.Machine().PulseOn || f.Machine().Paused || f.Machine().QuitRequested);
                      EXPECT_EQ(f.Machine().SimTime, 0);
                    }},
        HandlerCase{"AusRecordsTheReleaseAndResumesAsStoppShows", PausedAndDriven,
                    [](TForm1& f) { f.Button7->click(); }, StoppAn,
                    [](TForm1& f) {
                      EXPECT_FALSE(f.Machine().HarmonicOn);
                      EXPECT_FALSE(f.Machine().Paused);
                      // The release is taken from the state at the press: the position of pendulum
                      // 1, -0.375, and the time 2.5, replacing the preset 0.1 and 0.5.
                      EXPECT_EQ(f.Machine().ReleaseX, -0.375);
                      EXPECT_EQ(f.Machine().ReleaseTime, 2.5);
                    }},
        HandlerCase{"PulseMovesTwoSlidersAndStartsNow",
                    [](TForm1& f) { PausedAndDriven(f); f.Machine().QuitRequested = true; },
                    [](TForm1& f) { f.Button11->click(); }, StoppAus,
                    [](TForm1& f) {
                      // The pulse sets coupling and amplitude through their sliders, from the
                      // start values 600 and 8 to 1700 and 15, so the window shows what is in
                      // force.
                      EXPECT_EQ(f.ScrollBar3->value(), 1700);
                      EXPECT_EQ(f.ScrollBar2->value(), 15);
                      EXPECT_TRUE(f.Machine().PulseOn);
                      EXPECT_TRUE(f.Machine().HarmonicOn);  // left as it was
                      EXPECT_FALSE(f.Machine().Paused || f.Machine().QuitRequested);
                      // The start is the current time in place of the preset 0.25; unlike "AN",
                      // the pulse does not set the clock back.
                      EXPECT_EQ(f.Machine().PulseStartTime, 2.5);
                    }},
        HandlerCase{"InfoZeroesSwitchesOffAndRecordsARestingRelease", PausedAndDriven,
                    [](TForm1& f) { f.Button1->click(); }, StoppAn,
                    [](TForm1& f) {
                      EXPECT_FALSE(f.Panel7->isHidden());
                      EXPECT_FALSE(f.Machine().HarmonicOn || f.Machine().PulseOn);
                      EXPECT_FALSE(f.Machine().Paused);  // "Stopp" shows
                      EXPECT_EQ(f.Machine().Chain[1].X, 0);
                      // Recorded as 0 although pendulum 1 stood at -0.375 before the press: the
                      // chain is at rest afterwards, and the release has to match it.
                      EXPECT_EQ(f.Machine().ReleaseX, 0);
                      EXPECT_EQ(f.Machine().ReleaseTime, 2.5);
                    }},
        HandlerCase{"NullZeroesAndDrawsButKeepsDrivesAndTime", PausedAndDriven,
                    [](TForm1& f) { f.Button5->click(); }, WeiterAus,
                    [](TForm1& f) {
                      EXPECT_EQ(f.Machine().Chain[1].X, 0);
                      EXPECT_TRUE(f.Machine().HarmonicOn && f.Machine().Paused);
                      EXPECT_EQ(f.Machine().SimTime, 2.5);
                      // Pendulum 1 is back on the rest line at 15, 200 in the frame itself, so
                      // "NULL" has drawn although the run is paused and no loop is active.
                      EXPECT_EQ(f.Renderer().FrameBitmap.At(15, 200), BallBrush);
                    }},
        HandlerCase{"EndeRequestsTheQuitAndClearsThePause", PausedAndDriven,
                    [](TForm1& f) { f.Button2->click(); }, WeiterAus,
                    [](TForm1& f) {
                      EXPECT_TRUE(f.Machine().QuitRequested);
                      // The flag is cleared but the pair still shows "Weiter": this is a handler
                      // after which button and flag may differ, as the program is ending.
                      EXPECT_FALSE(f.Machine().Paused);
                      EXPECT_TRUE(f.isVisible());  // stays on screen until the program ends
                    }},
        HandlerCase{"CloseRequestDoesTheSame", PausedAndDriven, [](TForm1& f) { f.close(); }, WeiterAus,
                    [](TForm1& f) {
                      EXPECT_TRUE(f.Machine().QuitRequested);
                      EXPECT_FALSE(f.Machine().Paused);
                    }}),
    [](const ::testing::TestParamInfo<HandlerCase>& info) { return std::string(info.param.name); });

// A button of a pair that hides itself hands the keyboard focus to its
// partner, so a second Space works the partner.
struct FocusCase {
  const char* name;
  std::function<void(TForm1&)> arrange;
  // Pointers to members, since the table of cases is built without a form; the test applies them
  // to its own form.
  QPushButton* TForm1::*pressed;
  QPushButton* TForm1::*partner;
};
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class FocusHandover : public FormTest, public ::testing::WithParamInterface<FocusCase> {};

// Works by keyboard alone: Space on the focused button hides it, and a second Space sent to
// whatever has the focus must undo the first. The window has to be active, or there would be no
// focus widget to ask.
TEST_P(FocusHandover, GoesToThePartnerShownInPlace) {
  const FocusCase& c = GetParam();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  // Brings the button under test on screen first, since half of the cases press the one that is
  // hidden at the start.
  c.arrange(*form);
  QPushButton* pressed = (*form).*c.pressed;
  QPushButton* partner = (*form).*c.partner;
  pressed->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pressed, Qt::Key_Space);
  EXPECT_TRUE(pressed->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), partner);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(QApplication::focusWidget(), pressed) << "Space toggled back";
  // In the creation order "Ende " follows "Weiter", so a focus that merely moved on to the next
  // control could have ended the program with the second Space.
  EXPECT_FALSE(Machine().QuitRequested);
}

// Both directions of both pairs; for "Weiter" and "AUS" the partner is clicked beforehand so that
// they show.
INSTANTIATE_TEST_SUITE_P(
    Pairs, FocusHandover,
    ::testing::Values(FocusCase{"Stopp", Nothing, &TForm1::Button3, &TForm1::Button4},
                      FocusCase{"Weiter", [](TForm1& f) { f.Button3->click(); }, &TForm1::Button4, &TForm1::Button3},
                      FocusCase{"AN", Nothing, &TForm1::Button6, &TForm1::Button7},
                      FocusCase{"AUS", [](TForm1& f) { f.Button6->click(); }, &TForm1::Button7, &TForm1::Button6}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

// Mouse clicks posted to a control, as a window system delivers a burst of them.
void PostClicks(QWidget* w, int count) {
  // Queues the clicks and returns at once; they take effect when a later event pass delivers them.
  // Press and release are posted as a pair at the widget's centre, because a button clicks on the
  // release inside it. Qt owns posted events and deletes them, hence the bare new.
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  for (int i = 0; i < count; ++i) {
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
  }
}

class RunningForm : public FormTest {
 protected:
  // The click returns once the simulation loop has ended, so the script must be filled in
  // beforehand and one of its steps has to press "Ende ".
  void Run() {
    form->Button8->click();
    EXPECT_FALSE(Machine().LoopActive);
  }
  // Pendulum 1 on the harmonic drive at time t (the golden run pins its bits).
  double Drive(double t) { return -Machine().Amplitude * std::sin(Machine().Omega * t); }
};

TEST_F(RunningForm, SimulationHidesTheInfoPanelAndRunsUntilEnde) {
  FormScript script(*form);
  // Starts as false, so the test also fails if pass 5 is never reached.
  bool hiddenWhileRunning = false;
  script.script[5] = [&] {
    hiddenWhileRunning = form->Panel7->isHidden();
    form->Button6->click();
  };
  script.script[300] = [&] { form->Button2->click(); };
  Run();
  EXPECT_TRUE(hiddenWhileRunning);
  EXPECT_EQ(script.frames, 299);  // pass 1 is "Simulation"'s own, before the loop
  EXPECT_NE(Machine().Chain[10].X, 0);  // the wave has travelled
}

TEST_F(RunningForm, InfoDuringTheHarmonicDriveLeavesPendulumOneAtRestAfterSimulation) {
  FormScript script(*form);
  // Negative until the step at pass 400 has run, which the check after Run() tells apart from a
  // real time.
  double timeAtInfo = -1;
  script.script[3] = [&] { form->Button6->click(); };
  script.script[400] = [&] {
    timeAtInfo = Machine().SimTime;
    form->Button1->click();
  };
  script.script[401] = [&] {
    EXPECT_EQ(Machine().ReleaseX, 0);
    EXPECT_EQ(Machine().ReleaseTime, timeAtInfo);
    EXPECT_TRUE(PairsOf(*form).an);
  };
  script.script[450] = [&] { form->Button8->click(); };  // restart in place
  script.script[451] = [&] { EXPECT_TRUE(form->Panel7->isHidden()); };
  script.script[2000] = [&] {
    // Pendulums are counted from 1 up to and including ChainCapacity. 1550 passes after the
    // restart they must all still be at exactly 0, so the recorded release has set nothing in
    // motion.
    for (int i = 1; i <= ChainCapacity; ++i) ASSERT_EQ(Machine().Chain[i].X, 0) << i;
    form->Button2->click();
  };
  Run();
  EXPECT_GT(timeAtInfo, 0);
}

TEST_F(RunningForm, NullWithTheDriveOnResumesTheSineFromTheUnchangedTime) {
  FormScript script(*form);
  double timeAtNull = -1;
  script.script[2] = [&] { form->Button6->click(); };
  script.script[500] = [&] {
    timeAtNull = Machine().SimTime;
    form->Button5->click();
    // "NULL" resets the chain and leaves the clock alone, so the drive picks up its sine where it
    // was and does not start from phase 0.
    EXPECT_EQ(Machine().SimTime, timeAtNull);
    EXPECT_EQ(Machine().Chain[1].X, 0);
  };
  // Pass 501 is the one inside "NULL"; 502 ends the next cycle.
  script.script[502] = [&] {
    // The next step put pendulum 1 back on the sine at the unchanged time
    // (the snapshot holds it before the coupling pull).
    EXPECT_NEAR(static_cast<double>(Machine().ChainPrev[1].X), Drive(timeAtNull), 1e-12);
    // Keeps the comparison above from being met trivially by a sine that happens to be 0 at that
    // time.
    EXPECT_NE(Machine().ChainPrev[1].X, 0);
    form->Button2->click();
  };
  Run();
}

TEST_F(RunningForm, NullWhilePausedShowsTheZeroedChainAtOnceAndStaysPaused) {
  FormScript script(*form);
  long framesBefore = 0;
  script.script[2] = [&] { form->Button6->click(); };
  script.script[300] = [&] { form->Button3->click(); };
  script.script[305] = [&] {
    framesBefore = script.frames;
    form->Button5->click();
    // Pendulum i rests at x = 15 * i on row 200. 66 of them fit, the last at 990; the next, at
    // 1005, would lie outside the 1000-pixel frame.
    for (int i = 1; i <= 66; ++i) ASSERT_EQ(Renderer().FrameBitmap.At(15 * i, 200), BallBrush) << i;
  };
  script.script[320] = [&] {
    EXPECT_TRUE(Machine().Paused);
    // What "NULL" draws itself is not in script.frames, so equality here means the loop has drawn
    // no frame in the 15 passes since.
    EXPECT_EQ(script.frames, framesBefore);
    form->Button2->click();
  };
  Run();
}

// Sets up a clock that lies before the release: "AUS" records a ReleaseTime above 0, then
// "Simulation" puts SimTime back to 0. A decay computed over that negative span would grow instead
// of fading, which the bound of 2.0 on each pendulum would catch after 2000 further passes.
TEST_F(RunningForm, DrivePressedUnderTheInfoPanelThenRestartNeverGrowsPendulumOne) {
  FormScript script(*form);
  script.script[2] = [&] { form->Button6->click(); };
  script.script[200] = [&] { form->Button1->click(); };  // Info
  script.script[210] = [&] { form->Button6->click(); };  // AN from the keyboard under the panel
  script.script[3000] = [&] { form->Button7->click(); };  // AUS: ReleaseX ≠ 0, ReleaseTime > 0
  script.script[3001] = [&] { form->Button8->click(); };  // Simulation: SimTime back to 0
  script.script[5000] = [&] { form->Button2->click(); };
  Run();
  for (int i = 1; i <= ChainCapacity; ++i) {
    ASSERT_TRUE(std::isfinite(Machine().Chain[i].X)) << i;
    ASSERT_LT(std::fabs(Machine().Chain[i].X), 2.0L) << i;
  }
}

// A burst of clicks on a handler that processes events itself: every click
// takes effect once, in order, and no handler runs nested in its own events.
struct FloodCase {
  const char* name;
  // Whether "Stopp" is pressed at pass 50, before the flood, and also the pause state expected
  // after it.
  bool paused;
  std::function<void(TForm1&)> flood;
  std::function<void(TForm1&, int framesShownByHandlers)> check;
};
void PrintTo(const FloodCase& c, std::ostream* os) { *os << c.name; }

class ClickFlood : public RunningForm, public ::testing::WithParamInterface<FloodCase> {};

// Lets the drive run, posts the burst at pass 100 and looks at the outcome at pass 3500. With one
// held-back click per pass, 3000 clicks are done at about pass 3100, which leaves some room.
TEST_P(ClickFlood, TakesEveryClickOnceWithoutNesting) {
  const FloodCase& c = GetParam();
  FormScript script(*form);
  testing::CountingSink sink(form->Renderer());
  long loopFrames = 0;
  int shown = 0;
  script.script[3] = [&] { form->Button6->click(); };
  if (c.paused) script.script[50] = [&] { form->Button3->click(); };
  script.script[100] = [&] {
    // Both counters are noted before the flood, so frames from the first 100 passes drop out of
    // the difference.
    loopFrames = script.frames;
    shown = sink.shown;
    c.flood(*form);
  };
  // Each held-back click runs after its predecessor, one event pass each.
  script.script[3500] = [&] {
    // The sink counts all frames shown, script.frames just the loop's. If 3400 had been shown and
    // 400 of them came from the loop, the handlers would account for 3000.
    c.check(*form, sink.shown - shown - static_cast<int>(script.frames - loopFrames));
    EXPECT_EQ(Machine().Paused, c.paused);
    form->Button2->click();
  };
  Run();
  // The limit is small and independent of the number of clicks: handlers running inside each
  // other's events would nest deeper with every further click.
  EXPECT_LE(script.maxDepth, 4) << "event passes nested inside one another";
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ClickFlood,
    ::testing::Values(
        FloodCase{"NullWhileRunning", false, [](TForm1& f) { PostClicks(f.Button5, 3000); },
                  [](TForm1&, int shownByHandlers) { EXPECT_EQ(shownByHandlers, 3000); }},
        FloodCase{"NullWhilePaused", true, [](TForm1& f) { PostClicks(f.Button5, 3000); },
                  [](TForm1&, int shownByHandlers) { EXPECT_EQ(shownByHandlers, 3000); }},
        FloodCase{"ShuttersOnAndOffWhileRunning", false,
                  [](TForm1& f) {
                    // With the shutters still off this moves the marker line and shows one frame,
                    // the single 1 in the expected sum; the 500 rounds below add two clicks each.
                    f.ScrollBar5->setValue(300);
                    for (int i = 0; i < 500; ++i) {
                      PostClicks(f.RadioButton4, 1);
                      PostClicks(f.RadioButton5, 1);
                    }
                  },
                  [](TForm1& f, int shownByHandlers) {
                    EXPECT_EQ(shownByHandlers, 1 + 1000);  // the slider moved first, then each click
                    EXPECT_TRUE(f.RadioButton5->isChecked());
                    // With the shutters off at the end, Panel1 is again the 2-pixel line, standing
                    // at the slider's 300.
                    EXPECT_EQ(f.Panel1->geometry(), QRect(300, 16, 2, 384));
                  }},
        FloodCase{"SimulationWhilePaused", true,
                  [](TForm1& f) {
                    f.Button1->click();  // Info, then "Simulation" on its panel again and again
                    // Info has cleared the pause set at pass 50, so "Stopp" is needed once more
                    // for the flood to meet a paused run.
                    f.Button3->click();
                    PostClicks(f.Button8, 3000);
                  },
                  [](TForm1& f, int) {
                    EXPECT_TRUE(f.Panel7->isHidden());
                    // Checked from inside a pass: the repeated presses have neither ended the
                    // running loop nor left the panel open.
                    EXPECT_TRUE(f.Machine().LoopActive);
                  }}),
    [](const ::testing::TestParamInfo<FloodCase>& info) { return std::string(info.param.name); });

// "Ende " behind a burst of clicks: the program ends at once, not after
// working off every click held back before it.
TEST_F(RunningForm, EndeBehindAFloodOfNullEndsWithoutWorkingOffTheRest) {
  FormScript script(*form);
  testing::CountingSink sink(form->Renderer());
  script.script[3] = [&] { form->Button6->click(); };
  script.script[10] = [&] {
    // "Ende " is queued behind all 3000 clicks, so it must be acted on before they have been
    // worked off.
    PostClicks(form->Button5, 3000);
    PostClicks(form->Button2, 1);
  };
  Run();
  EXPECT_TRUE(Machine().QuitRequested);
  // Both limits lie far below 3000: had each click drawn its frame or taken its own pass first,
  // either count would run into the thousands.
  EXPECT_LT(sink.shown, 100);
  EXPECT_LT(script.passes, 100);
}

// Wherever "Stopp" shows the run goes on: after Stopp, Info and Simulation the
// chain moves again at the first press of AN.
TEST_F(RunningForm, StoppThenInfoThenSimulationRunsWithStoppShowing) {
  FormScript script(*form);
  long framesAtRestart = 0;
  script.script[3] = [&] { form->Button6->click(); };
  script.script[50] = [&] { form->Button3->click(); };
  script.script[60] = [&] { form->Button1->click(); };
  script.script[70] = [&] { form->Button8->click(); };
  script.script[72] = [&] {
    framesAtRestart = script.frames;
    form->Button6->click();
  };
  script.script[300] = [&] {
    EXPECT_FALSE(form->Button3->isHidden());
    EXPECT_FALSE(Machine().Paused);
    // From pass 72 to pass 300 there are 228 passes, so more than 200 frames means the loop drew
    // nearly throughout; a run still paused would add none.
    EXPECT_GT(script.frames, framesAtRestart + 200);
    // Pendulum 2 is not driven itself and moves through the coupling, so the chain as a whole is
    // being computed.
    EXPECT_NE(Machine().Chain[2].X, 0);
    form->Button2->click();
  };
  Run();
}

// A slider's right-click menu speaks German and leaves the run going while it
// is open; its entries act on the slider.
TEST_F(RunningForm, SliderMenuIsGermanAndDoesNotHoldTheRun) {
  FormScript script(*form);
  // A modal menu would hold the run; close it after a while so the test fails
  // instead of hanging.
  QTimer::singleShot(5000, form, [] {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  });
  Slider* slider = form->ScrollBar1;
  long framesAtOpen = 0;
  script.script[3] = [&] { form->Button6->click(); };
  script.script[10] = [&] {
    const QPoint at(100, 6);
    // Sent straight to the slider at a point halfway down its 12 pixels, as a right click there
    // would arrive.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, slider->mapToGlobal(at));
    QApplication::sendEvent(slider, &event);
    framesAtOpen = script.frames;
  };
  script.script[200] = [&] {
    // 190 passes lie between opening and this step; over 150 frames show that the run went on with
    // the menu open.
    EXPECT_GT(script.frames, framesAtOpen + 150);
    QMenu* menu = slider->OpenMenu();
    // A menu that blocked the run would have been closed by the timer before this pass, and so
    // could not be found open here.
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QStringList texts;
    QAction* leftEdge = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      texts << a->text();
      // Looked up through the same translation context Qt uses for scroll bars, so the entry is
      // found by its translated text. That the English text is missing from the list, checked
      // below, shows that a translation is in force.
      if (a->text() == QCoreApplication::translate("QScrollBar", "Left edge")) leftEdge = a;
    }
    // The entries of Qt's standard menu for a horizontal scroll bar, separators left out: scroll
    // here, two edges, two pages and two single steps.
    EXPECT_EQ(texts.size(), 7);
    EXPECT_FALSE(texts.contains("Scroll here")) << texts.join(", ").toStdString();
    EXPECT_FALSE(texts.contains("Left edge"));
    ASSERT_NE(leftEdge, nullptr);
    leftEdge->trigger();
    // Triggering the entry has to move the slider itself, here from 106 to its minimum of 30.
    EXPECT_EQ(slider->value(), slider->minimum());
    menu->close();
  };
  script.script[300] = [&] { form->Button2->click(); };
  Run();
}

TEST_F(RunningForm, CloseBeforeTheFirstRunEndsTheEventLoopDirectly) {
  // The close request comes from a timer so that it falls inside exec(); a quit asked for before
  // the event loop starts would have no effect on it. No simulation loop is running here that
  // could notice QuitRequested, so closing must end exec() by itself.
  QTimer::singleShot(20, form, [&] { form->close(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(Machine().QuitRequested);
  EXPECT_FALSE(Machine().LoopActive);
}

}  // namespace
}  // namespace korvando
