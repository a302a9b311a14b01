// SPDX-License-Identifier: GPL-3.0-or-later
// The displacement–time diagram drawn from a recorded trace.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "display/plot.h"

namespace korvando {
namespace {

// Twelve units of time at the start settings' step: the left pendulum swings
// as 0.8·sin(10.6 t), the right one stands at 1.2 display units.
ProbeTrace SwingTrace() {
  ProbeTrace trace;
  for (int cycle = 0; cycle <= 24'000; ++cycle) {
    const double t = cycle * 0.0005;
    trace.Record(t, 0.8L * std::sin(10.6L * t), 1.2L);
  }
  return trace;
}

class Plot : public ::testing::TestWithParam<int> {};

// Every sample of the last ten units lies on its curve, in its colour; the
// zero line runs across where no curve passes, the time axis has a tick at
// every unit, and nothing else is drawn.
TEST_P(Plot, CurvesFollowTheRecordedSamples) {
  const int scale = GetParam();
  const ProbeTrace trace = SwingTrace();
  Raster canvas(PlotWidth * scale, PlotHeight * scale);
  DrawPlot(canvas, trace);
  const double newest = trace.At(trace.Size() - 1).t;
  int checked = 0;
  for (int i = 0; i < trace.Size(); ++i) {
    const ProbeTrace::Sample& s = trace.At(i);
    if (newest - s.t > ProbeTrace::Span) continue;
    const int x = PlotColumn(s.t, newest, canvas.Width());
    ASSERT_EQ(canvas.At(x, PlotRow(s.left, canvas.Height())), PlotLeftCurve) << s.t;
    ASSERT_EQ(canvas.At(x, PlotRow(s.right, canvas.Height())), PlotRightCurve) << s.t;
    ++checked;
  }
  EXPECT_GE(checked, 1999);
  EXPECT_EQ(PlotColumn(newest, newest, canvas.Width()), canvas.Width() - 1);
  // The right curve is a straight line 0.6 of the way down from the middle.
  EXPECT_EQ(PlotRow(1.2, canvas.Height()), std::lround((canvas.Height() - 1) / 2.0 * 1.6));
  int zero = 0, ticks = 0, other = 0;
  const int zeroRow = PlotRow(0, canvas.Height());
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const Pixel p = canvas.At(x, y);
      if (p == PlotZeroLine) {
        ++zero;
        EXPECT_LT(std::abs(y - zeroRow), scale);
      } else if (p == PlotAxis) {
        ++ticks;
        EXPECT_GE(y, canvas.Height() - 6 * scale);
      } else if (p != PlotField && p != PlotLeftCurve && p != PlotRightCurve) {
        ++other;
      }
    }
  }
  EXPECT_GT(zero, canvas.Width() * scale / 2);
  EXPECT_EQ(ticks, 10 * 6 * scale * scale) << "one tick of 6 rows at each of the ten units";
  EXPECT_EQ(other, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, Plot, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "Scale" + std::to_string(info.param); });

TEST(Plot, AnEmptyTraceIsTheFieldAndTheZeroLineAndFarSwingsAreClipped) {
  Raster canvas(PlotWidth, PlotHeight);
  DrawPlot(canvas, ProbeTrace{});
  EXPECT_EQ(canvas.At(10, 10), PlotField);
  EXPECT_EQ(canvas.At(10, PlotRow(0, PlotHeight)), PlotZeroLine);
  ProbeTrace far;
  far.Record(0, 1e30L, -1e30L);
  far.Record(1, -1e30L, std::numeric_limits<long double>::quiet_NaN());
  DrawPlot(canvas, far);  // stays within the canvas and quick
  EXPECT_EQ(PlotRow(1e30, PlotHeight), 2 * PlotHeight);
  EXPECT_EQ(PlotRow(-1e30, PlotHeight), -PlotHeight);
}

}  // namespace
}  // namespace korvando
