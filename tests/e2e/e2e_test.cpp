// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server, driven as a user would: clicks and keys
// at the window's coordinates, screenshots checked at the pixels that matter.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <csignal>
#include <iostream>
#include <functional>
#include <sys/stat.h>

#include "e2e_fixture.h"

namespace korvando::e2e {
namespace {

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(x.StartProgram()) << "the program's window did not appear"; }
  void TearDown() override {
    if (HasFailure() && !last.isNull()) {
      const QString name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
      std::cerr << "screenshot kept: " << x.Keep(last, name).toStdString() << "\n";
    }
  }
  QImage Shot() { return last = x.Shot(); }
  void StartRun() {
    x.Click(Simulation.x, Simulation.y);
    QThread::msleep(200);
  }
  // The fastest simulation speed, so that waves cross the picture in seconds.
  void FastestSpeed() {
    x.Click(SpeedSlider.x, SpeedSlider.y);
    x.Key(QStringLiteral("End"));
  }
  // Polls screenshots until `done` holds, up to `ms`.
  bool Eventually(const std::function<bool(const QImage&)>& done, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
      if (done(Shot())) return true;
      QThread::msleep(100);
    }
    return false;
  }
  static double Deviation(const QImage& shot, int i) {
    const auto row = BallRow(shot, i);
    return row ? std::fabs(*row - RestRow) : 1000;
  }
  static bool AllAtRest(const QImage& shot, double tolerance = 0.01) {
    for (int i = 1; i <= 66; ++i)
      if (Deviation(shot, i) > tolerance) return false;
    return true;
  }
  // The rightmost pendulum that has left the rest line.
  static int Front(const QImage& shot) {
    int front = 0;
    for (int i = 1; i <= 66; ++i)
      if (Deviation(shot, i) > 1.5) front = i;
    return front;
  }
  static QImage Area(const QImage& shot) { return shot.copy(8, 8, 1000, 400); }
  // The program ends by itself within `ms`, with exit code 0.
  void ExpectEndsWithCodeZero(int ms) {
    const auto code = x.WaitForExit(ms);
    ASSERT_TRUE(code.has_value()) << "still running after " << ms << " ms";
    EXPECT_EQ(*code, 0);
  }

  XSession x;
  QImage last;
};

TEST_F(EndToEnd, StartsWithTitleInfoPanelAndInfoPage) {
  EXPECT_EQ(x.WindowName(), "Korvando");
  const QImage shot = Shot();
  ASSERT_GE(shot.width(), 1010);
  ASSERT_GE(shot.height(), 689);
  EXPECT_EQ(shot.pixel(3, 300), qRgb(65, 65, 65));     // window colour
  EXPECT_EQ(shot.pixel(60, 300), qRgb(75, 75, 75));    // info panel over the animation area
  EXPECT_EQ(shot.pixel(700, 650), qRgb(75, 75, 75));   // and over the marker strip
  EXPECT_EQ(shot.pixel(140, 30), qRgb(255, 255, 255)); // the info page
  int dark = 0;
  for (int y = 24; y < 605; ++y)
    for (int xx = 136; xx < 897; ++xx) dark += qGray(shot.pixel(xx, y)) < 80;
  EXPECT_GT(dark, 3000);
  // Shown maximized: the window fills the screen's width.
  EXPECT_GE(shot.width(), 1200);
}

TEST_F(EndToEnd, SimulationShows66BallsOnTheRestLineAndNothingOfPendulum67) {
  StartRun();
  const QImage shot = Shot();
  EXPECT_EQ(shot.pixel(60, 300), qRgb(128, 128, 128));  // the info panel has gone
  for (int i = 1; i <= 66; ++i) {
    const auto row = BallRow(shot, i);
    ASSERT_TRUE(row.has_value()) << i;
    EXPECT_DOUBLE_EQ(*row, RestRow) << i;
  }
  // Ball 66 ends at window column 1002; the last columns of the area stay
  // the rest line, where pendulum 67 would start at 1008.
  for (int c = 1003; c < 1008; ++c) EXPECT_EQ(shot.pixel(c, 208), qRgb(175, 175, 175)) << c;
}

TEST_F(EndToEnd, AnSendsAWaveFromPendulumOneToTheRight) {
  StartRun();
  x.Click(An.x, An.y);
  int first = 0;
  ASSERT_TRUE(Eventually([&](const QImage& s) { return (first = Front(s)) >= 3; }, 10000));
  ASSERT_TRUE(Eventually([&](const QImage& s) { return Front(s) >= first + 5; }, 20000));
}

TEST_F(EndToEnd, StoppFreezesThePictureAndWeiterMovesItAgain) {
  StartRun();
  x.Click(An.x, An.y);
  QThread::msleep(500);
  x.Click(Stopp.x, Stopp.y);
  const QImage a = Area(Shot());
  QThread::msleep(500);
  const QImage b = Area(Shot());
  EXPECT_EQ(a, b);
  x.Click(Stopp.x, Stopp.y);  // "Weiter" in the same place
  QThread::msleep(300);
  EXPECT_NE(Area(Shot()), b);
}

TEST_F(EndToEnd, NullPutsTheChainAtRestAtOnceEvenWhilePaused) {
  StartRun();
  x.Click(An.x, An.y);
  ASSERT_TRUE(Eventually([](const QImage& s) { return Front(s) >= 5; }, 10000));
  x.Click(Stopp.x, Stopp.y);
  x.Click(Null.x, Null.y);
  EXPECT_TRUE(AllAtRest(Shot()));
}

TEST_F(EndToEnd, PulseMovesTheSlidersAndSendsOneSwing) {
  StartRun();
  const QImage before = Shot();
  x.Click(Pulse.x, Pulse.y);
  const QImage after = Shot();
  // The "Kopplung" and "Amplitude" sliders have moved; "Frequenz" has not.
  EXPECT_NE(before.copy(40, 416 + 109, 321, 12), after.copy(40, 416 + 109, 321, 12));
  EXPECT_NE(before.copy(40, 416 + 69, 321, 12), after.copy(40, 416 + 69, 321, 12));
  EXPECT_EQ(before.copy(40, 416 + 29, 321, 12), after.copy(40, 416 + 29, 321, 12));
  EXPECT_TRUE(Eventually([](const QImage& s) { return Front(s) >= 10; }, 15000));
}


TEST_F(EndToEnd, FixedEndHoldsPendulum66WhileThePulseReflects) {
  StartRun();
  FastestSpeed();
  x.Click(FixedEnd.x, FixedEnd.y);
  x.Click(Pulse.x, Pulse.y);
  // The pulse reaches pendulum 60, then runs back; pendulum 66 never leaves the line.
  bool reached = false;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 30000 && !reached) {
    const QImage s = Shot();
    ASSERT_LE(Deviation(s, 66), 2.0);
    reached = Deviation(s, 60) > 20;
  }
  EXPECT_TRUE(reached);
}

TEST_F(EndToEnd, LooseEndSwingsPendulum66) {
  StartRun();
  FastestSpeed();
  x.Click(LooseEnd.x, LooseEnd.y);
  x.Click(Pulse.x, Pulse.y);
  EXPECT_TRUE(Eventually([](const QImage& s) { return Deviation(s, 66) > 40; }, 30000));
}

TEST_F(EndToEnd, RunningWaveCarriesThePulseOutOfThePicture) {
  StartRun();
  QElapsedTimer sincePulse;
  x.Click(Pulse.x, Pulse.y);
  sincePulse.start();
  // The pulse reaches the last fifth of the picture.
  ASSERT_TRUE(Eventually(
      [](const QImage& s) {
        for (int i = 50; i <= 60; ++i)
          if (Deviation(s, i) > 10) return true;
        return false;
      },
      30000));
  const qint64 crossing = sincePulse.elapsed();
  // Nothing comes back: beyond a ripple (the damped extension sends back
  // about a tenth of the pulse, some 11 pixels) the chain settles
  // and stays so for longer than a reflection from the hidden end would take.
  // (Without the damped extension the pulse returns at nearly full height.)
  ASSERT_TRUE(Eventually([](const QImage& s) { return AllAtRest(s, 25.0); }, 30000));
  QElapsedTimer quiet;
  quiet.start();
  while (quiet.elapsed() < 4 * crossing) {
    ASSERT_TRUE(AllAtRest(Shot(), 25.0)) << "a reflection after " << quiet.elapsed() << " ms, crossing " << crossing;
    QThread::msleep(50);
  }
}

TEST_F(EndToEnd, MarkerLineMovesAndWidensIntoAShutterAndBack) {
  StartRun();
  x.Click(LeftMarkerArrow.x, LeftMarkerArrow.y);  // the right arrow: 8 → 9, and the focus
  x.Key(QStringLiteral("Right"), 191);             // → 200
  QImage s = Shot();
  EXPECT_EQ(s.pixel(200, 100), qRgb(160, 160, 160));
  EXPECT_EQ(s.pixel(201, 100), qRgb(255, 255, 255));
  EXPECT_EQ(s.pixel(8, 100), qRgb(128, 128, 128));   // where the line was: the frame
  x.Click(ShuttersOn.x, ShuttersOn.y);
  s = Shot();
  EXPECT_EQ(s.pixel(100, 200), qRgb(97, 97, 97));    // left shutter over columns 8 … 200
  EXPECT_EQ(s.pixel(100, 12), qRgb(128, 128, 128));  // top 8 rows stay uncovered
  EXPECT_EQ(s.pixel(202, 200), qRgb(128, 128, 128));
  x.Click(ShuttersOff.x, ShuttersOff.y);
  s = Shot();
  EXPECT_EQ(s.pixel(100, 200), qRgb(128, 128, 128));
  EXPECT_EQ(s.pixel(200, 100), qRgb(160, 160, 160));
}

// Ball 1 dragged down and up by the mouse sends a wave along the chain; a
// marker line dragged sideways moves with the pointer.
TEST_F(EndToEnd, DraggingBallOneSendsAWaveAndALineFollowsThePointer) {
  StartRun();
  ASSERT_TRUE(Eventually([](const QImage& s) { return AllAtRest(s); }, 5000));
  const int ballX = 8 + 15;
  QList<QPoint> path;
  for (int row = 208; row <= 268; row += 6) path << QPoint(ballX, row);
  for (int row = 268; row >= 208; row -= 6) path << QPoint(ballX, row);
  x.Drag(QPoint(ballX, 208), path);
  EXPECT_TRUE(Eventually([](const QImage& s) { return Front(s) >= 10; }, 10000)) << "front at " << Front(last);
  // The left line from column 8 to about 400.
  QList<QPoint> sideways;
  for (int column = 40; column <= 400; column += 40) sideways << QPoint(column, 300);
  x.Drag(QPoint(9, 300), sideways);
  EXPECT_TRUE(Eventually([](const QImage& s) { return s.pixel(400, 100) != qRgb(128, 128, 128) &&
                                                       s.pixel(9, 100) == qRgb(128, 128, 128); }, 3000))
      << "no line at column 400";
  EXPECT_TRUE(x.ProgramRunning());
}

TEST_F(EndToEnd, InfoThenSimulationRestartsAtRest) {
  StartRun();
  x.Click(An.x, An.y);
  ASSERT_TRUE(Eventually([](const QImage& s) { return Front(s) >= 5; }, 10000));
  x.Click(Info.x, Info.y);
  EXPECT_EQ(Shot().pixel(60, 300), qRgb(75, 75, 75));
  StartRun();
  QThread::msleep(300);
  EXPECT_TRUE(AllAtRest(Shot()));
  EXPECT_TRUE(x.ProgramRunning());
}

TEST_F(EndToEnd, EndeEndsTheProgramWithCodeZeroWithinASecond) {
  StartRun();
  x.Click(An.x, An.y);
  QElapsedTimer t;
  t.start();
  x.Click(Ende.x, Ende.y);
  const auto code = x.WaitForExit(1000);
  ASSERT_TRUE(code.has_value()) << "still running after " << t.elapsed() << " ms";
  EXPECT_EQ(*code, 0);
}

TEST_F(EndToEnd, WindowManagerCloseRequestEndsWithCodeZeroWhilePaused) {
  StartRun();
  x.Click(Stopp.x, Stopp.y);
  x.Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), x.WindowId()});
  ExpectEndsWithCodeZero(1000);
}

// Three thousand clicks as fast as the X server takes them, on "NULL" while
// running and while paused: the program survives, works through them, and
// ends normally after.
TEST_F(EndToEnd, AFloodOfClicksOnNullLeavesTheProgramRunningAndItEndsWithCodeZero) {
  StartRun();
  x.Click(An.x, An.y);
  for (bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "running");
    if (paused) x.Click(Stopp.x, Stopp.y);
    x.Run(QStringLiteral("xdotool"),
          {QStringLiteral("mousemove"), QStringLiteral("--window"), x.WindowId(), QString::number(Null.x),
           QString::number(Null.y), QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("3000"),
           QStringLiteral("--delay"), QStringLiteral("0"), QStringLiteral("1")},
          60000);
    QThread::msleep(500);
    ASSERT_TRUE(x.ProgramRunning());
  }
  EXPECT_TRUE(Eventually([](const QImage& s) { return AllAtRest(s); }));
  x.Click(Ende.x, Ende.y);
  ExpectEndsWithCodeZero(3000);
}

// "Stopp" clicked, then Space: the focus went to "Weiter", so the run goes on
// instead of the program ending.
TEST_F(EndToEnd, SpaceAfterStoppResumesTheRun) {
  StartRun();
  x.Click(An.x, An.y);
  x.Click(Stopp.x, Stopp.y);
  const QImage paused = Area(Shot());
  x.Key(QStringLiteral("space"));
  QThread::msleep(300);
  ASSERT_TRUE(x.ProgramRunning());
  EXPECT_NE(Area(Shot()), paused);
}

// Out of the maximized state the window's outer frame, not its client area,
// has the restored bounds.
TEST_F(EndToEnd, RestoredWindowHasItsFrameAtTheRestoredBounds) {
  x.Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), x.WindowId(), QStringLiteral("-b"),
                                   QStringLiteral("remove,maximized_vert,maximized_horz")});
  QRect client, frame;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 5000) {
    QThread::msleep(200);
    const QString info = x.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), x.WindowId()});
    const QStringList extents = x.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), x.WindowId(),
                                                                QStringLiteral("_NET_FRAME_EXTENTS")})
                                    .section('=', 1)
                                    .split(',');
    auto field = [&](const char* name) {
      return info.section(QString::fromLatin1(name), 1).section('\n', 0, 0).trimmed().toInt();
    };
    client = QRect(field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"), field("Height:"));
    if (extents.size() != 4) continue;
    const int left = extents[0].toInt(), right = extents[1].toInt(), top = extents[2].toInt(), bottom = extents[3].toInt();
    frame = client.adjusted(-left, -top, right, bottom);
    if (frame == QRect(69, 112, 1094, 920)) break;
  }
  EXPECT_EQ(frame, QRect(69, 112, 1094, 920)) << "client " << client.x() << "," << client.y() << " " << client.width()
                                              << "x" << client.height();
}

TEST_F(EndToEnd, CloseRequestBeforeTheFirstRunEndsWithCodeZero) {
  x.Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), x.WindowId()});
  ExpectEndsWithCodeZero(1000);
}

// --- The classroom view, on a 1920 × 1080 screen ----------------------------------

// Ctrl+F: the whole layout fills the window without scroll bars; Ctrl+Plus,
// Ctrl+Minus and Ctrl+0 step the zoom; F11 and Escape switch full screen.
TEST_F(ClassroomView, KeysFitZoomAndSwitchFullScreen) {
  ASSERT_TRUE(x.StartProgram());
  x.Click(Simulation.x, Simulation.y);
  ASSERT_TRUE(AreaAtZoom(1.0)) << AreaHeight(last);
  x.Key(QStringLiteral("ctrl+f"));
  // The window's client is 1920 × (1080 − title bar); the fit is 1.5 here.
  ASSERT_TRUE(AreaAtZoom(1.5)) << AreaHeight(last);
  const QImage fitted = last;
  EXPECT_GE(qRound(689 * 1.5) / static_cast<double>(fitted.height()), 0.95);
  // No scroll bar: the bottom rows are the window's colour, as is the right edge.
  EXPECT_EQ(fitted.pixel(fitted.width() - 3, fitted.height() - 3), qRgb(65, 65, 65));
  x.Key(QStringLiteral("ctrl+minus"));
  EXPECT_TRUE(AreaAtZoom(1.25)) << AreaHeight(last);
  x.Key(QStringLiteral("ctrl+plus"));
  EXPECT_TRUE(AreaAtZoom(1.5)) << AreaHeight(last);
  x.Key(QStringLiteral("ctrl+0"));
  EXPECT_TRUE(AreaAtZoom(1.0)) << AreaHeight(last);

  x.Key(QStringLiteral("F11"));
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 5000 && !x.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), x.WindowId(),
                                                               QStringLiteral("_NET_WM_STATE")})
                                   .contains(QStringLiteral("FULLSCREEN"))) {
    QThread::msleep(100);
  }
  EXPECT_TRUE(t.elapsed() < 5000) << "not full screen";
  x.Key(QStringLiteral("Escape"));
  t.restart();
  while (t.elapsed() < 5000 && x.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), x.WindowId(),
                                                              QStringLiteral("_NET_WM_STATE")})
                                  .contains(QStringLiteral("FULLSCREEN"))) {
    QThread::msleep(100);
  }
  EXPECT_TRUE(t.elapsed() < 5000) << "still full screen";
  EXPECT_TRUE(x.ProgramRunning());
}

// At zoom 1.5 clicks land where the user sees the controls: "Simulation",
// "AN", and a slider that the keyboard then moves.
TEST_F(ClassroomView, ClicksActWhereTheControlsAreShownAtZoomOneAndAHalf) {
  ASSERT_TRUE(x.StartProgram({QStringLiteral("--zoom"), QStringLiteral("1.5")}));
  auto at = [](Point p) { return Point{qRound(p.x * 1.5), qRound(p.y * 1.5)}; };
  x.Click(at(Simulation).x, at(Simulation).y);
  ASSERT_TRUE(AreaAtZoom(1.5)) << "the info panel did not go";
  x.Click(at(An).x, at(An).y);
  // The wave leaves pendulum 1: a ball off the rest line near the left.
  QElapsedTimer t;
  t.start();
  bool moved = false;
  while (!moved && t.elapsed() < 10000) {
    const QImage shot = Shot();
    for (int row = 24; row < 600 && !moved; ++row)
      if (row < 300 || row > 330) moved = shot.pixel(qRound(8 * 1.5 + 15 * 3 * 1.5), row) == qRgb(255, 255, 170);
    QThread::msleep(100);
  }
  EXPECT_TRUE(moved) << "AN did not start the drive";
  // The left marker slider: clicked, then End moves the line to column 1000.
  x.Click(at(LeftMarkerArrow).x - 200, at(LeftMarkerArrow).y);
  x.Key(QStringLiteral("End"));
  QThread::msleep(300);
  const QImage shot = Shot();
  const int lineColumn = qRound(1000 * 1.5);
  EXPECT_NE(shot.pixel(lineColumn, qRound(200 * 1.5)), qRgb(128, 128, 128)) << "no line at column 1000";
  EXPECT_TRUE(x.ProgramRunning());
}

// "Bild kopieren" puts the frame, at its own size, on the clipboard.
TEST_F(ClassroomView, CopyPutsTheFrameOnTheClipboard) {
  ASSERT_TRUE(x.StartProgram({QStringLiteral("--zoom"), QStringLiteral("2")}));
  x.Key(QStringLiteral("ctrl+c"));
  QThread::msleep(300);
  const QString png = x.Run(QStringLiteral("sh"), {QStringLiteral("-c"),
                                                   QStringLiteral("xclip -selection clipboard -t image/png -o | "
                                                                  "file -")});
  EXPECT_TRUE(png.contains(QStringLiteral("PNG image data, 2000 x 800"))) << png.toStdString();
}

// --lab: the lab panel stands right of the layout, and Ctrl+F fits the wider
// layout to the screen, filling at least 95 % of its width.
TEST_F(ClassroomView, LabViewStartsBesideTheLayoutAndTheFitFillsTheScreensWidthCentred) {
  ASSERT_TRUE(x.StartProgram({QStringLiteral("--lab")}));
  x.Click(Simulation.x, Simulation.y);
  ASSERT_TRUE(AreaAtZoom(1.0)) << AreaHeight(last);
  const QImage start = Shot();
  // The panel's grey just inside its left and right edges, the window's colour beyond.
  EXPECT_EQ(start.pixel(1018 + 4, 300), qRgb(75, 75, 75));
  EXPECT_EQ(start.pixel(1018 + 295, 300), qRgb(75, 75, 75));
  EXPECT_EQ(start.pixel(1018 + 310, 300), qRgb(65, 65, 65));
  x.Key(QStringLiteral("ctrl+f"));
  QElapsedTimer t;
  t.start();
  double zoom = 1.0;
  while (t.elapsed() < 5000 && (zoom = AreaHeight(Shot()) / 400.0) <= 1.0) QThread::msleep(100);
  ASSERT_GT(zoom, 1.0) << "the fit did not act";
  const QImage fitted = last;
  EXPECT_GE(1326 * zoom / fitted.width(), 0.95) << "zoom " << zoom;
  // Centred: as much window colour on the left as on the right, above as below.
  const int left = (fitted.width() - qRound(1326 * zoom)) / 2;
  const int top = (fitted.height() - qRound(689 * zoom)) / 2;
  int areaTop = 0;
  while (areaTop < fitted.height() && fitted.pixel(300, areaTop) != qRgb(128, 128, 128)) ++areaTop;
  EXPECT_NEAR(areaTop, top + 8 * zoom, 1.5);
  EXPECT_EQ(fitted.pixel(left + qRound((1018 + 296) * zoom), top + qRound(300 * zoom)), qRgb(75, 75, 75))
      << "the panel at the zoom";
  EXPECT_EQ(fitted.pixel(fitted.width() - 1 - left / 2, top + qRound(300 * zoom)), qRgb(65, 65, 65));
  EXPECT_EQ(fitted.pixel(left / 2, top + qRound(300 * zoom)), qRgb(65, 65, 65));
  EXPECT_TRUE(x.ProgramRunning());
}

// `content` as the file `name` in `dir`; its path.
QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& content) {
  const QString path = dir.filePath(QLatin1String(name));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
  return path;
}

// An experiment file named on the command line opens at start, as a double
// click in the file manager asks: the lab view and the zoom it holds. A
// broken one is told in the window, and the program runs all the same.
TEST_F(ClassroomView, AnExperimentFileOnTheCommandLineOpensAtStart) {
  QTemporaryDir dir;
  const QString path = WriteFile(dir, "welle.korvando", R"({"format": "korvando-experiment", "version": 1, "frequency": 150, "amplitude": 8, "coupling": 600,
                 "speed": 50, "leftMarker": 308, "rightMarker": 1008, "boundary": "fixed end", "shutters": false,
                 "damping": 10, "cycleRate": 0, "lab": true, "zoom": 1.25})");
  ASSERT_TRUE(x.StartProgram({path}));
  x.Click(qRound(Simulation.x * 1.25), qRound(Simulation.y * 1.25));
  EXPECT_TRUE(AreaAtZoom(1.25)) << AreaHeight(last);
  EXPECT_EQ(last.pixel(qRound((1018 + 4) * 1.25), qRound(300 * 1.25)), qRgb(75, 75, 75)) << "the lab view";
  EXPECT_NE(last.pixel(qRound(308 * 1.25), qRound(100 * 1.25)), qRgb(128, 128, 128)) << "the left line at 308";
  EXPECT_TRUE(x.ProgramRunning());
}

TEST_F(ClassroomView, ABrokenExperimentFileIsToldInTheWindow) {
  QTemporaryDir dir;
  const QString path = WriteFile(dir, "kaputt.korvando", R"({"format": "korvando-experiment", "version": 7})");
  ASSERT_TRUE(x.StartProgram({path}));
  QElapsedTimer t;
  t.start();
  QString found;
  while (t.elapsed() < 5000 && found.isEmpty()) {
    found = x.Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                              QStringLiteral("Versuch öffnen")}).trimmed();
    QThread::msleep(100);
  }
  EXPECT_FALSE(found.isEmpty()) << "no message in the window";
  EXPECT_TRUE(x.ProgramRunning());
}

// A language chosen in the menu, from the keyboard as a user may: the window
// is made anew in it at once, running, at the zoom it had, the experiment's
// settings kept; it is remembered for the next start.
TEST_F(ClassroomView, ALanguageChosenInTheMenuSwitchesAtOnceAndIsRemembered) {
  ASSERT_TRUE(x.StartProgram({}, {QStringLiteral("LANG=de_DE.UTF-8")}));
  x.Click(Simulation.x, Simulation.y);
  ASSERT_TRUE(AreaAtZoom(1.0));
  x.Click(FixedEnd.x, FixedEnd.y);
  x.Key(QStringLiteral("ctrl+plus"));
  ASSERT_TRUE(AreaAtZoom(1.25));
  const auto at = [](Point p) { return QPoint(qRound(p.x * 1.25), qRound(p.y * 1.25)); };
  const QRect endButton(at(Ende) - QPoint(40, 12), QSize(80, 24));
  const QImage german = Shot().copy(endButton);
  // The fixed end's radio button checked: its centre as the loose end's is not.
  const QRgb checked = last.pixel(at(FixedEnd));
  ASSERT_NE(checked, last.pixel(at(LooseEnd)));
  // The menu's last entry is "Sprache"; its languages: Deutsch, English, Français, …
  x.Click(300, 300, 3);
  QThread::msleep(300);
  x.Key(QStringLiteral("Up"));
  x.Key(QStringLiteral("Right"));
  QThread::msleep(200);
  x.Key(QStringLiteral("Down"), 2);
  const QString before = x.WindowId();
  x.Key(QStringLiteral("Return"));
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 5000 && x.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), before}).contains(
                                   QStringLiteral("IsViewable"))) {
    QThread::msleep(50);
  }
  ASSERT_TRUE(x.FindWindow()) << "the window made anew";
  EXPECT_NE(x.WindowId(), before);
  ASSERT_TRUE(AreaAtZoom(1.25)) << "the zoom kept";
  const QImage french = last.copy(endButton);
  EXPECT_TRUE(x.ProgramRunning());
  EXPECT_NE(french, german) << "\"Ende \" in another language";
  EXPECT_EQ(last.pixel(at(FixedEnd)), checked) << "still the fixed end";
  EXPECT_NE(last.pixel(at(LooseEnd)), checked);
  x.Click(at(Ende).x(), at(Ende).y());
  const auto code = x.WaitForExit(3000);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0);
  QFile settings(x.ConfigDir() + QStringLiteral("/Korvando/korvando.conf"));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_TRUE(settings.readAll().contains("language=fr"));
}

// A pipe in the settings file's place would hold the start for good: the
// program starts with the defaults, never opens it, and ends with code 0.
TEST_F(ClassroomView, APipeAsTheSettingsFileIsLeftAlone) {
  QDir().mkpath(x.ConfigDir() + QStringLiteral("/Korvando"));
  const QString pipe = x.ConfigDir() + QStringLiteral("/Korvando/korvando.conf");
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  QElapsedTimer t;
  t.start();
  ASSERT_TRUE(x.StartProgram());
  EXPECT_LT(t.elapsed(), 15000);
  x.Click(Simulation.x, Simulation.y);
  EXPECT_TRUE(AreaAtZoom(1.0)) << AreaHeight(last);
  x.Key(QStringLiteral("ctrl+plus"));  // a change that would be remembered
  x.Click(qRound(Ende.x * 1.25), qRound(Ende.y * 1.25));
  const auto code = x.WaitForExit(3000);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0);
  EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe is still a pipe";
  EXPECT_TRUE(QFileInfo::exists(pipe));
}

// A garbage zoom in the settings file starts at 1 : 1.
TEST_F(ClassroomView, AGarbageSettingStartsAtOneToOne) {
  QDir().mkpath(x.ConfigDir() + QStringLiteral("/Korvando"));
  QFile file(x.ConfigDir() + QStringLiteral("/Korvando/korvando.conf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[view]\nzoom=banana\nfit=perhaps\n[run]\ncycleRate=-7\n");
  file.close();
  ASSERT_TRUE(x.StartProgram());
  x.Click(Simulation.x, Simulation.y);
  EXPECT_TRUE(AreaAtZoom(1.0)) << AreaHeight(last);
}

// A logout (SIGHUP), Ctrl+C (SIGINT) or kill (SIGTERM) ends the program as
// "Ende " does, from every state: exit code 0 within half a second, and the
// zoom changed just before is in the settings file.
enum class StateAtSignal { InfoPage, Running, Paused, SteadySpeed, MenuOpen };
struct SignalCase {
  const char* name;
  int signal;
  StateAtSignal state;
};
void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class EndBySignal : public ClassroomView, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(EndBySignal, EndsWithCodeZeroAndTheSettingsWritten) {
  const SignalCase& c = GetParam();
  const QStringList arguments = c.state == StateAtSignal::SteadySpeed
                                    ? QStringList{QStringLiteral("--cycle-rate"), QStringLiteral("600")}
                                    : QStringList{};
  ASSERT_TRUE(x.StartProgram(arguments));
  if (c.state != StateAtSignal::InfoPage) {
    x.Click(Simulation.x, Simulation.y);
    ASSERT_TRUE(AreaAtZoom(1.0));
    x.Click(An.x, An.y);
  }
  if (c.state == StateAtSignal::Paused) x.Click(Stopp.x, Stopp.y);
  x.Key(QStringLiteral("ctrl+plus"));
  if (c.state == StateAtSignal::MenuOpen) {
    ASSERT_TRUE(AreaAtZoom(1.25));
    x.Click(300, 300, 3);
    const QImage before = last;
    ASSERT_NE(Shot(), before) << "no context menu";
  }
  QElapsedTimer t;
  t.start();
  x.Signal(c.signal);
  const auto code = x.WaitForExit(500);
  ASSERT_TRUE(code.has_value()) << "still running after " << t.elapsed() << " ms";
  EXPECT_EQ(*code, 0);
  QFile settings(x.ConfigDir() + QStringLiteral("/Korvando/korvando.conf"));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_TRUE(settings.readAll().contains("zoom=1.25"));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, EndBySignal,
    ::testing::Values(SignalCase{"TermOnTheInfoPage", SIGTERM, StateAtSignal::InfoPage},
                      SignalCase{"TermRunning", SIGTERM, StateAtSignal::Running},
                      SignalCase{"TermPaused", SIGTERM, StateAtSignal::Paused},
                      SignalCase{"TermAtASteadySpeed", SIGTERM, StateAtSignal::SteadySpeed},
                      SignalCase{"TermWithTheMenuOpen", SIGTERM, StateAtSignal::MenuOpen},
                      SignalCase{"IntOnTheInfoPage", SIGINT, StateAtSignal::InfoPage},
                      SignalCase{"IntRunning", SIGINT, StateAtSignal::Running},
                      SignalCase{"IntPaused", SIGINT, StateAtSignal::Paused},
                      SignalCase{"IntAtASteadySpeed", SIGINT, StateAtSignal::SteadySpeed},
                      SignalCase{"IntWithTheMenuOpen", SIGINT, StateAtSignal::MenuOpen},
                      SignalCase{"HupOnTheInfoPage", SIGHUP, StateAtSignal::InfoPage},
                      SignalCase{"HupRunning", SIGHUP, StateAtSignal::Running},
                      SignalCase{"HupPaused", SIGHUP, StateAtSignal::Paused},
                      SignalCase{"HupAtASteadySpeed", SIGHUP, StateAtSignal::SteadySpeed},
                      SignalCase{"HupWithTheMenuOpen", SIGHUP, StateAtSignal::MenuOpen}),
    [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

// A scale factor in the environment that Qt cannot paint at is left out with
// one line on standard error: the program runs at scale 1, nothing more is
// printed, and it ends normally. A sensible one is taken.
struct ScaleCase {
  const char* name;
  const char* value;
  double areaZoom;  // the animation area's height on screen / 400
  int errorLines;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ScaleFactor : public ClassroomView, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleFactor, NonsenseIsIgnoredInOneLine) {
  const ScaleCase& c = GetParam();
  ASSERT_TRUE(x.StartProgram({}, {QStringLiteral("QT_SCALE_FACTOR=") + QLatin1String(c.value),
                                  QStringLiteral("XDG_RUNTIME_DIR=") + x.ConfigDir()}));
  x.Click(qRound(Simulation.x * c.areaZoom), qRound(Simulation.y * c.areaZoom));
  // The area's height from the top of the window down to the panels only: at
  // scale 1.5 the panels' text is smoothed into the area's grey here and there.
  const auto areaHeight = [&] { return AreaHeight(Shot().copy(0, 0, last.width(), qRound(500 * c.areaZoom))); };
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 5000 && areaHeight() != qRound(400 * c.areaZoom)) QThread::msleep(100);
  EXPECT_EQ(areaHeight(), qRound(400 * c.areaZoom));
  QThread::msleep(1000);  // long enough for a flood to show
  x.Click(qRound(Ende.x * c.areaZoom), qRound(Ende.y * c.areaZoom));
  const auto code = x.WaitForExit(3000);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0);
  const QString errors = x.ProgramErrors();
  EXPECT_EQ(errors.count(u'\n'), c.errorLines) << errors.left(2000).toStdString();
  if (c.errorLines > 0) {
    EXPECT_TRUE(errors.contains(QLatin1String(c.value))) << errors.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Environment, ScaleFactor,
                         ::testing::Values(ScaleCase{"Zero", "0", 1.0, 1}, ScaleCase{"Negative", "-1", 1.0, 1},
                                           ScaleCase{"NotANumber", "nan", 1.0, 1},
                                           ScaleCase{"FarTooLarge", "1000", 1.0, 1},
                                           ScaleCase{"Word", "banana", 1.0, 1}, ScaleCase{"Sensible", "1.5", 1.5, 0}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

// On a 3840 × 2160 screen, fitted, as a teacher at a projector would use it:
// Tab on the info page stays on "Simulation" and Space starts the run; the
// layout sits in the middle; the radio marks are drawn at the zoom; Tab shows
// the bright focus ring; the context menu is set at the zoom's font size.
class ProjectorScreen : public ClassroomView {
 protected:
  ProjectorScreen() : ClassroomView(QSize(3840, 2160)) {}
  // The bounding box of the pixels in which two shots differ.
  static QRect Changed(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
      for (int x = 0; x < std::min(a.width(), b.width()); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
  }
};

TEST_F(ProjectorScreen, ReadableFromTheBackRowAndWorkedByKeyboard) {
  ASSERT_TRUE(x.StartProgram({QStringLiteral("--fit")}));
  x.Key(QStringLiteral("Tab"), 5);  // one stop on the info page: "Simulation"
  x.Key(QStringLiteral("space"));
  QElapsedTimer t;
  t.start();
  int height = 0;
  // The area's grey in the screen's middle column, where the centred area lies.
  const auto areaHeight = [](const QImage& s) {
    int first = -1, lastRow = -1;
    for (int r = 0; r < s.height(); ++r) {
      if (s.pixel(s.width() / 2, r) != qRgb(128, 128, 128)) continue;
      if (first < 0) first = r;
      lastRow = r;
    }
    return first < 0 ? 0 : lastRow - first + 1;
  };
  while (t.elapsed() < 10000 && (height = areaHeight(Shot())) < 800) QThread::msleep(100);
  ASSERT_GT(height, 800) << "Space on the info page did not start the run";
  const double zoom = height / 400.0;
  const QImage shot = last;
  // Centred: the layout's spare room split on both sides.
  const int left = (shot.width() - qRound(1010 * zoom)) / 2;
  const int top = (shot.height() - qRound(689 * zoom)) / 2;
  int areaTop = 0;
  while (areaTop < shot.height() && shot.pixel(300 + left, areaTop) != qRgb(128, 128, 128)) ++areaTop;
  EXPECT_NEAR(areaTop, top + 8 * zoom, 2.0) << "zoom " << zoom;
  int areaLeft = 0;
  while (areaLeft < shot.width() && shot.pixel(areaLeft, areaTop + 20) != qRgb(128, 128, 128)) ++areaLeft;
  EXPECT_NEAR(areaLeft, left + 8 * zoom, 2.0);
  // The radio marks: a disc 14 · zoom across, dark in the chosen one's middle.
  const auto mark = [&](int layoutTop) {
    const QPoint centre(left + qRound((8 + 512 + 7) * zoom), top + qRound((416 + layoutTop + 8.5) * zoom));
    int from = centre.x(), to = centre.x();
    while (shot.pixel(from - 1, centre.y()) != qRgb(75, 75, 75)) --from;
    while (shot.pixel(to + 1, centre.y()) != qRgb(75, 75, 75)) ++to;
    return std::pair{to - from + 1, qGray(shot.pixel(centre))};
  };
  const auto [chosenWidth, chosenMiddle] = mark(40);
  const auto [otherWidth, otherMiddle] = mark(80);
  EXPECT_NEAR(chosenWidth, 14 * zoom, 3);
  EXPECT_NEAR(otherWidth, 14 * zoom, 3);
  EXPECT_LT(chosenMiddle, 60);
  EXPECT_GT(otherMiddle, 200);
  // Tab: the ring round(2 · zoom) wide is around the focused control: its top
  // edge as many rows thick.
  x.Key(QStringLiteral("Tab"));
  const QImage ringed = Shot();
  const QRgb bright = qRgb(255, 214, 0);
  QPoint corner(-1, -1);
  for (int y = 0; y < ringed.height() && corner.x() < 0; ++y)
    for (int c = 0; c < ringed.width(); ++c)
      if (ringed.pixel(c, y) == bright) {
        corner = QPoint(c, y);
        break;
      }
  ASSERT_GE(corner.x(), 0) << "no ring";
  int thickness = 0;
  while (ringed.pixel(corner.x() + qRound(10 * zoom), corner.y() + thickness) == bright) ++thickness;
  EXPECT_EQ(thickness, qRound(2 * zoom));
  // The context menu: its box grows with the zoom as against 1 : 1. Opened
  // near the top, so that the shot of the window holds the whole zoomed menu
  // (lower, the window's bottom edge cut the box).
  const auto menuBox = [&] {
    const QImage before = Shot();
    x.Click(left + qRound(300 * zoom) + 40, top + qRound(60 * zoom), 3);
    const QRect box = Changed(before, Shot());
    x.Key(QStringLiteral("Escape"));
    return box;
  };
  const QRect zoomed = menuBox();
  x.Key(QStringLiteral("ctrl+0"));
  ASSERT_TRUE(AreaAtZoom(1.0));
  const QRect plain = menuBox();
  ASSERT_TRUE(zoomed.isValid() && plain.isValid());
  EXPECT_GT(zoomed.height(), plain.height() * zoom * 0.8) << zoomed.height() << " against " << plain.height();
  x.Click(qRound(Ende.x * 1.0), qRound(Ende.y * 1.0));
  const auto code = x.WaitForExit(3000);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0);
}

}  // namespace
}  // namespace korvando::e2e
