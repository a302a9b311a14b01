// SPDX-License-Identifier: GPL-3.0-or-later
// The steady speed as the user sees it, measured against the wall clock: the
// real program's pendulum 1 photographed for seconds. These tests run alone
// (label wall-clock), so that a neighbour's load slows neither the program
// nor the pictures.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cmath>
#include <iostream>
#include <utility>
#include <vector>

#include "e2e_fixture.h"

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
}  // namespace korvando::e2e
