// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the real event loop, measured against the wall clock and the
// processor clock: the pause costs no processor time, the steady speed runs
// its rate, and a flood of zoom keys is worked off at once. These tests run
// alone (label wall-clock), so that a neighbour's load does not slow them.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <iostream>
#include <memory>

#include "form_fixture.h"
#include "ui/settings/view_settings.h"

namespace korvando {
namespace {

using testing::FormTest;

// The bounds of wall time hold for the optimised program; built with
// AddressSanitizer every step takes about three times as long.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Slowdown = 3;
#else
constexpr int Slowdown = 1;
#endif

// The real event processing: timers stand in for the user, the pause wait
// blocks, and the close request ends the program's event loop with code 0.
TEST_F(FormTest, RealEventLoopRunsPausesWithoutCpuAndEndsWithCodeZeroOnClose) {
  std::clock_t cpuAtPause = 0;
  std::clock_t cpuPaused = 0;
  double timeAtPause = -1;
  QTimer::singleShot(0, form, [&] { form->Button8->click(); });
  QTimer::singleShot(50, form, [&] { form->Button6->click(); });
  QTimer::singleShot(300, form, [&] { form->Button3->click(); });
  QTimer::singleShot(350, form, [&] {
    cpuAtPause = std::clock();
    timeAtPause = Machine().SimTime;
  });
  QTimer::singleShot(850, form, [&] {
    cpuPaused = std::clock() - cpuAtPause;
    EXPECT_EQ(Machine().SimTime, timeAtPause);
    form->close();  // the window manager's close request
  });
  const int code = QApplication::exec();
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(Machine().LoopActive);
  EXPECT_GT(timeAtPause, 0);
  // Half a second paused costs next to no processor time.
  EXPECT_LT(static_cast<double>(cpuPaused) / CLOCKS_PER_SEC, 0.05);
}

// Steady speed with the real event loop: a second of wall time is 2000 cycles
// (one unit of simulated time at the start settings), the processor mostly
// sleeps, a pause holds the time without a jump afterwards, and the close
// request still ends the program's event loop with code 0.
class SteadyAtZoom : public FormTest, public ::testing::WithParamInterface<double> {};

TEST_P(SteadyAtZoom, RunsTwoThousandCyclesASecondAndSleepsBetweenFrames) {
  form->resize(2100, 1500);
  view->SetZoom(GetParam());
  view->SetCycleRate(2000);
  double timeAt300 = -1, timeAt1300 = -1, timeAtPause = -1, timeAfterResume = -1;
  std::clock_t cpuAt300 = 0, cpuAt1300 = 0;
  QTimer::singleShot(0, form, [&] { form->Button8->click(); });
  QTimer::singleShot(50, form, [&] { form->Button6->click(); });
  QTimer::singleShot(300, form, [&] {
    timeAt300 = Machine().SimTime;
    cpuAt300 = std::clock();
  });
  QTimer::singleShot(1300, form, [&] {
    timeAt1300 = Machine().SimTime;
    cpuAt1300 = std::clock();
    form->Button3->click();  // Stopp
  });
  QTimer::singleShot(1400, form, [&] { timeAtPause = Machine().SimTime; });
  QTimer::singleShot(1900, form, [&] {
    EXPECT_EQ(Machine().SimTime, timeAtPause) << "time stands still while paused";
    form->Button4->click();  // Weiter
  });
  QTimer::singleShot(1950, form, [&] { timeAfterResume = Machine().SimTime; });
  QTimer::singleShot(2000, form, [&] { form->close(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(Machine().LoopActive);
  EXPECT_NEAR(timeAt1300 - timeAt300, 1.0, 0.03) << "simulated time per second of wall time";
  // Between frames it sleeps (the plain loop takes a whole core); at a larger
  // zoom each frame moves more pixels, so the bound holds at 1 : 1.
  if (GetParam() == 1.0) {
    EXPECT_LT(static_cast<double>(cpuAt1300 - cpuAt300) / CLOCKS_PER_SEC, 0.5);
  }
  // 50 ms after the pause 0.05 units at most: no catch-up of the paused half second.
  EXPECT_LT(timeAfterResume - timeAtPause, 0.08);
  view->SetCycleRate(0);
}

INSTANTIATE_TEST_SUITE_P(Steady, SteadyAtZoom, ::testing::Values(1.0, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return "Zoom" + std::to_string(static_cast<int>(info.param));
                         });


// Ctrl+Plus held down at machine speed: 2000 presses are worked off within
// 2 s, a close request queued behind them ends the event loop within 0.5 s,
// the settings file is written a few times at most, and at the end it holds
// the last zoom.
TEST_F(FormTest, AFloodOfZoomKeysIsWorkedOffAtOnceAndTheSettingsFileWrittenAFewTimes) {
  QTemporaryDir dir;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  QStandardPaths::setTestModeEnabled(true);
  auto keeper = std::make_unique<SettingsKeeper>(ViewSettings::Read(QSettings()));
  view->KeepSettingsIn(*keeper);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  constexpr int Presses = 2000;
  for (int i = 0; i < Presses; ++i) {
    QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier));
    QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Plus, Qt::ControlModifier));
  }
  QElapsedTimer clock;
  qint64 closeAt = -1;
  QMetaObject::invokeMethod(
      form,
      [&] {
        closeAt = clock.elapsed();
        form->close();
      },
      Qt::QueuedConnection);
  QTimer::singleShot(10000, form, [] { QCoreApplication::exit(99); });
  clock.start();
  EXPECT_EQ(QApplication::exec(), 0);
  const qint64 endAt = clock.elapsed();
  EXPECT_EQ(view->Zoom(), ViewSettings::MaxZoom) << "every press was taken";
  EXPECT_GE(closeAt, 0);
  EXPECT_LT(closeAt, 2000 * Slowdown) << "ms to work off the presses";
  EXPECT_LT(endAt - closeAt, 500 * Slowdown) << "ms from the close request to the end";
  EXPECT_LE(keeper->Writes(), 1 + endAt / SettingsKeeper::WriteDelayMs);
  keeper.reset();  // the program's end writes what is pending
  EXPECT_EQ(ViewSettings::Read(QSettings()).zoom, ViewSettings::MaxZoom);
  std::cout << Presses << " presses in " << closeAt << " ms, end " << endAt - closeAt << " ms later\n";
}

}  // namespace
}  // namespace korvando
