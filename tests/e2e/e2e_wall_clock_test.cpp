// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees measured against the wall clock: the steady speed (the
// real program's pendulum 1 photographed for seconds), and how soon the
// program ends behind a flood of keys. These tests run alone (label
// wall-clock), so that a neighbour's load slows neither the program nor the
// pictures.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <string>
#include <iostream>
#include <utility>
#include <vector>

#include "e2e_fixture.h"

// The half second a request to end is answered in. AddressSanitizer makes the
// program's own work several times slower (a flood of 3000 zoom keys ended
// after 0.51 s there), so the instrumented build is held to twice the time;
// the real program keeps the half second.
#if defined(__SANITIZE_ADDRESS__)
constexpr int EndLimitMs = 1000;
#else
constexpr int EndLimitMs = 500;
#endif

namespace korvando::e2e {
namespace {

// Steady speed at 2000 cycles per second: on screen pendulum 1 swings as
// −0.8 · sin(10.6 · r · t) display units, where r is the simulated time per
// wall second; r must be 1 within 3 %. r is fitted to quick pictures taken
// over at least seven seconds and until there are 30 of them, each at a
// moment known to a few milliseconds.
void ExpectOneUnitOfSimulatedTimePerSecond(XSession& x, double zoom, QImage& last) {
  ASSERT_TRUE(x.StartProgram({QStringLiteral("--cycle-rate"), QStringLiteral("2000"), QStringLiteral("--zoom"),
                              QString::number(zoom)}));
  x.Click(qRound(Simulation.x * zoom), qRound(Simulation.y * zoom));
  x.Click(qRound(An.x * zoom), qRound(An.y * zoom));
  const double rest = RestRow * zoom, amplitude = 80 * zoom;  // pixels
  std::vector<std::pair<double, double>> samples;            // wall seconds, row of pendulum 1
  QElapsedTimer clock;
  clock.start();
  while ((clock.elapsed() < 7000 || samples.size() < 30) && clock.elapsed() < 30000) {
    const double before = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    last = x.QuickShot();
    const double t = (before + static_cast<double>(clock.nsecsElapsed()) * 1e-9) / 2;
    // From the first picture in which the drive has moved pendulum 1: "AN"
    // may be taken a moment after the click.
    const auto row = BallRow(last, 1, zoom);
    if (row && (!samples.empty() || std::fabs(*row - rest) > 3)) samples.emplace_back(t, *row);
  }
  ASSERT_GE(samples.size(), 30u) << "too few pictures of pendulum 1";
  double best = 1e300, bestRate = 0;
  for (double r = 0.85; r <= 1.15; r += 0.0005) {
    for (double phase = 0; phase < 2 * M_PI; phase += 0.02) {
      double sum = 0;
      for (const auto& [t, row] : samples) {
        const double d = row - (rest + amplitude * std::sin(10.6 * r * t + phase));
        sum += d * d;
      }
      if (sum < best) {
        best = sum;
        bestRate = r;
      }
    }
  }
  const double rms = std::sqrt(best / static_cast<double>(samples.size()));
  std::cout << "zoom " << zoom << ": " << samples.size() << " pictures, simulated time per wall second " << bestRate
            << ", rms " << rms << " px\n";
  EXPECT_LT(rms, 0.3 * amplitude) << "the swing does not fit a sine";
  EXPECT_NEAR(bestRate, 1.0, 0.03) << "simulated time per wall second at zoom " << zoom << " (" << samples.size()
                                   << " pictures, rms " << rms << " px)";
}

TEST_F(ClassroomView, SteadySpeedShowsOneUnitOfSimulatedTimePerSecondAtZoomOne) {
  ExpectOneUnitOfSimulatedTimePerSecond(x, 1.0, last);
}

TEST_F(LargeScreen, SteadySpeedShowsOneUnitOfSimulatedTimePerSecondAtZoomTwo) {
  ExpectOneUnitOfSimulatedTimePerSecond(x, 2.0, last);
}

}  // namespace
// Keys from another program at machine speed (3000 zoom keys, or a mix of
// zoom, fit, lab and full screen keys) keep nobody waiting: a close request
// or SIGTERM sent once they are all given ends the program within half a
// second, and after a close request (which comes after the keys) the next
// start shows what the last of them asked for.
struct FloodCase {
  const char* name;
  const char* keys;
  int repeat;
  bool bySignal;
  const char* zoomAfter;  // in the settings file; a signal may overtake keys still on their way
};
void PrintTo(const FloodCase& c, std::ostream* os) { *os << c.name; }

class KeyFlood : public ClassroomView, public ::testing::WithParamInterface<FloodCase> {};

TEST_P(KeyFlood, EndsWithinHalfASecondOfTheRequestBehindIt) {
  const FloodCase& c = GetParam();
  ASSERT_TRUE(x.StartProgram({QStringLiteral("--cycle-rate"), QStringLiteral("2000")}));
  x.Click(Simulation.x, Simulation.y);
  ASSERT_TRUE(AreaAtZoom(1.0));
  x.Click(An.x, An.y);
  x.Run(QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0"), QStringLiteral("--repeat"),
                    QString::number(c.repeat)} +
            QString::fromLatin1(c.keys).split(QLatin1Char(' ')),
        60000);
  QElapsedTimer t;
  t.start();
  if (c.bySignal) {
    x.Signal(SIGTERM);
  } else {
    x.Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), x.WindowId()});
  }
  const auto code = x.WaitForExit(EndLimitMs);
  ASSERT_TRUE(code.has_value()) << "still running after " << t.elapsed() << " ms";
  std::cout << c.name << ": ended after " << t.elapsed() << " ms\n";
  EXPECT_EQ(*code, 0);
  if (c.zoomAfter == nullptr) return;
  QFile settings(x.ConfigDir() + QStringLiteral("/Korvando/korvando.conf"));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const QByteArray written = settings.readAll();
  EXPECT_TRUE(written.contains(QByteArray("zoom=") + c.zoomAfter)) << written.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyFlood,
    ::testing::Values(FloodCase{"ZoomInAndOutThenACloseRequest", "ctrl+plus ctrl+minus ctrl+plus", 1000, false, "4\n"},
                      FloodCase{"ZoomInAndOutThenSigterm", "ctrl+plus ctrl+minus ctrl+plus", 1000, true, nullptr},
                      // Each round: lab on or off, fit on or off, full screen on or off, 0.25 up.
                      FloodCase{"ZoomFitLabAndFullScreenThenACloseRequest",
                                "ctrl+plus ctrl+plus ctrl+minus F11 ctrl+f ctrl+l ctrl+0 ctrl+plus", 400, false,
                                "1.25"}),
    [](const ::testing::TestParamInfo<FloodCase>& info) { return std::string(info.param.name); });

namespace {

// An experiment file of the lab view at `zoom` with the time step `speed`
// (in 100 000ths), for the program to open at its start.
QString LabExperiment(const QTemporaryDir& dir, int speed, double zoom) {
  const QString path = dir.filePath(QStringLiteral("labor.korvando"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral(R"({"format": "korvando-experiment", "version": 1, "frequency": 106, "amplitude": 8,
             "coupling": 600, "speed": %1, "leftMarker": 8, "rightMarker": 1008, "boundary": "running wave",
             "shutters": false, "damping": 0, "cycleRate": 0, "lab": true, "zoom": %2})")
                 .arg(speed)
                 .arg(zoom)
                 .toUtf8());
  return path;
}

// The lab panel's controls, in window coordinates at 1 : 1 (the panel
// stands at 1018, 8).
constexpr Point StepButton{1018 + 8 + 65, 8 + 306 + 12};
constexpr Point ResonancePageButton{1018 + 196 + 48, 8 + 4 + 11};
constexpr Point FirstMode{1018 + 8 + 100, 8 + 30 + 10};

void SendEnd(XSession& x, bool bySignal) {
  if (bySignal) {
    x.Signal(SIGTERM);
  } else {
    x.Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), x.WindowId()});
  }
}

}  // namespace

// Keys given while the program is stopped (SIGSTOP), so that all of them
// wait for it when it goes on (SIGCONT), as keys given at machine speed
// faster than it takes them do.
void KeysAheadOfTheProgram(XSession& x, const QStringList& keys, int repeat) {
  x.Signal(SIGSTOP);
  x.Run(QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0"), QStringLiteral("--repeat"),
                    QString::number(repeat)} +
            keys,
        90000);
  x.Signal(SIGCONT);
}

// Single steps of a whole unit of time at the smallest time step (33 333
// cycles each), asked for by 20 Space at machine speed on "Einzelschritt":
// a signal that overtakes them ends the program within half a second,
// though the keys behind it press "Einzelschritt" again after it.
class StepBurst : public ClassroomView, public ::testing::WithParamInterface<int> {};

TEST_P(StepBurst, EndsWithinHalfASecondOfASignalThatOvertakesIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(x.StartProgram({LabExperiment(dir, 3, 1.0)}));
  x.Click(Simulation.x, Simulation.y);
  ASSERT_TRUE(AreaAtZoom(1.0));
  // Clicked, "Einzelschritt" has the focus; the step size after it in the
  // Tab order is set to its last entry, "1 Zeiteinheit".
  x.Click(StepButton.x, StepButton.y);
  x.Key(QStringLiteral("Tab"));
  x.Key(QStringLiteral("End"));
  x.Key(QStringLiteral("shift+Tab"));
  x.Key(QStringLiteral("space"));
  // At machine speed: the program takes each step longer than the next key takes to come.
  x.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0"),
                                    QStringLiteral("--repeat"), QStringLiteral("20"), QStringLiteral("space")});
  QElapsedTimer t;
  t.start();
  x.Signal(GetParam());
  const auto code = x.WaitForExit(EndLimitMs);
  ASSERT_TRUE(code.has_value()) << "still running after " << t.elapsed() << " ms";
  EXPECT_EQ(*code, 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, StepBurst, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "Term" : info.param == SIGINT ? "Int" : "Hup");
                         });

// 2000 rounds of Down, Return, Up, Return waiting in the list of
// eigenfrequencies at zoom 2, each Return a choice of the drive's ω: a
// signal or a close request behind them ends the program within half a
// second.
struct ListFloodCase {
  const char* name;
  bool bySignal;
  int rounds;
};
void PrintTo(const ListFloodCase& c, std::ostream* os) { *os << c.name; }

class ModeListFlood : public LargeScreen, public ::testing::WithParamInterface<ListFloodCase> {};

TEST_P(ModeListFlood, EndsWithinHalfASecondOfTheRequestBehindIt) {
  const ListFloodCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(x.StartProgram({LabExperiment(dir, 50, 2.0)}));
  x.Click(Simulation.x * 2, Simulation.y * 2);
  ASSERT_TRUE(AreaAtZoom(2.0));
  x.Click(ResonancePageButton.x * 2, ResonancePageButton.y * 2);
  x.Click(FirstMode.x * 2, FirstMode.y * 2);
  KeysAheadOfTheProgram(
      x, {QStringLiteral("Down"), QStringLiteral("Return"), QStringLiteral("Up"), QStringLiteral("Return")}, c.rounds);
  QElapsedTimer t;
  t.start();
  SendEnd(x, c.bySignal);
  const auto code = x.WaitForExit(EndLimitMs);
  ASSERT_TRUE(code.has_value()) << "still running after " << t.elapsed() << " ms";
  std::cout << c.name << ": ended after " << t.elapsed() << " ms\n";
  EXPECT_EQ(*code, 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, ModeListFlood,
                         ::testing::Values(ListFloodCase{"Sigterm", true, 2000},
                                           ListFloodCase{"CloseRequest", false, 2000}),
                         [](const ::testing::TestParamInfo<ListFloodCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace korvando::e2e
