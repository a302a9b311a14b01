// SPDX-License-Identifier: GPL-3.0-or-later
// The displacement–time diagram drawn from a recorded trace.
#include <gtest/gtest.h>

#include <algorithm>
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
// every unit and the displacement axis one at every display unit, light
// grid lines run through the numbered ticks only, and nothing else is drawn.
TEST_P(Plot, CurvesFollowTheRecordedSamples) {
  const int scale = GetParam();
  const ProbeTrace trace = SwingTrace();
  Raster canvas(PlotWidth * scale, PlotHeight * scale);
  DrawPlot(canvas, trace);
  const int w = canvas.Width(), h = canvas.Height();
  const double newest = trace.At(trace.Size() - 1).t;
  int checked = 0;
  for (int i = 0; i < trace.Size(); ++i) {
    const ProbeTrace::Sample& s = trace.At(i);
    if (newest - s.t > ProbeTrace::Span) continue;
    const int x = PlotColumn(s.t, newest, w);
    ASSERT_EQ(canvas.At(x, PlotRow(s.left, h)), PlotLeftCurve) << s.t;
    ASSERT_EQ(canvas.At(x, PlotRow(s.right, h)), PlotRightCurve) << s.t;
    ++checked;
  }
  EXPECT_GE(checked, 1999);
  EXPECT_EQ(PlotColumn(newest, newest, w), w - 1);
  // The right curve is a straight line 0.6 of the way down from the middle.
  EXPECT_EQ(PlotRow(1.2, h), std::lround((h - 1) / 2.0 * 1.6));

  const std::vector<PlotTick> times = TimeTicks(trace, w), displacements = DisplacementTicks(h);
  const auto near = [scale](int a, int b) { return std::abs(a - b) < scale; };
  const auto onGrid = [&](int x, int y) {
    for (const PlotTick& t : times)
      if (near(x, std::clamp(t.at, 0, w - scale))) return true;
    for (const PlotTick& d : displacements)
      if (near(y, std::clamp(d.at, 0, h - scale))) return true;
    return false;
  };
  int zero = 0, other = 0;
  const int zeroRow = PlotRow(0, h), tick = 6 * scale;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Pixel p = canvas.At(x, y);
      if (p == PlotZeroLine) {
        ++zero;
        EXPECT_LT(std::abs(y - zeroRow), scale);
      } else if (p == PlotAxis) {
        ASSERT_TRUE(y >= h - tick || x < tick) << x << ", " << y;
      } else if (p == PlotGrid) {
        ASSERT_TRUE(onGrid(x, y)) << x << ", " << y;
      } else if (p != PlotField && p != PlotLeftCurve && p != PlotRightCurve) {
        ++other;
      }
    }
  }
  EXPECT_GT(zero, w * scale / 2);
  for (double t = 3; t <= 12; t += 1.0) EXPECT_EQ(canvas.At(PlotColumn(t, newest, w), h - 1), PlotAxis) << t;
  for (const PlotTick& d : displacements) EXPECT_EQ(canvas.At(tick - 1, std::clamp(d.at, 0, h - 1)), PlotAxis) << d.value;
  EXPECT_EQ(canvas.At(w / 2, PlotRow(0.5, h)), PlotField) << "no grid line between the numbered ones";
  EXPECT_EQ(other, 0);
}

// The numbers beside the field: the time every two units within the span
// shown (the oldest sample's time included), the displacement at every
// display unit from −2 at the top to 2 at the bottom.
TEST(Plot, TicksAreNumberedAtEveryTwoUnitsOfTimeAndEveryDisplayUnit) {
  const ProbeTrace trace = SwingTrace();  // the newest sample at t = 12
  const std::vector<PlotTick> times = TimeTicks(trace, PlotWidth);
  ASSERT_EQ(times.size(), 6u);
  for (std::size_t i = 0; i < times.size(); ++i) {
    EXPECT_DOUBLE_EQ(times[i].value, 2.0 + 2.0 * static_cast<double>(i));
    EXPECT_EQ(times[i].at, PlotColumn(times[i].value, 12.0, PlotWidth));
  }
  EXPECT_EQ(times.front().at, 0);
  EXPECT_EQ(times.back().at, PlotWidth - 1);
  EXPECT_TRUE(TimeTicks(ProbeTrace{}, PlotWidth).empty());
  ProbeTrace young;  // six units old: no numbers before its start
  for (int cycle = 0; cycle <= 12'200; ++cycle) young.Record(cycle * 0.0005, 0, 0);
  std::vector<double> values;
  for (const PlotTick& t : TimeTicks(young, PlotWidth)) values.push_back(t.value);
  EXPECT_EQ(values, (std::vector<double>{0, 2, 4, 6}));
  const std::vector<PlotTick> displacements = DisplacementTicks(PlotHeight);
  ASSERT_EQ(displacements.size(), 5u);
  EXPECT_EQ(displacements.front().value, -2.0);
  EXPECT_EQ(displacements.front().at, 0);
  EXPECT_EQ(displacements[2].at, PlotRow(0, PlotHeight));
  EXPECT_EQ(displacements.back().value, 2.0);
  EXPECT_EQ(displacements.back().at, PlotHeight - 1);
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

// --- The energy–time diagram ---------------------------------------------------------

// The axis' top is the lowest 1, 2 or 5 times a power of ten at or above
// the largest total within the span, numbered at every fifth.
TEST(EnergyPlot, ScalesToANiceTopAboveTheLargestTotal) {
  // Numbers of a thousand and more are written in thousands (or millions).
  struct Row {
    double largest;
    double top;
    int exponent;
    int decimals;
  };
  for (const Row& row : {Row{0, 1, 0, 1}, Row{0.9, 1, 0, 1}, Row{1, 1, 0, 1}, Row{1.01, 2, 0, 1}, Row{3, 5, 0, 0},
                         Row{6, 10, 0, 0}, Row{0.03, 0.05, 0, 2}, Row{420, 500, 0, 0}, Row{999, 1000, 3, 1},
                         Row{1500, 2000, 3, 1}, Row{4200, 5000, 3, 0}, Row{3e6, 5e6, 6, 0}}) {
    SCOPED_TRACE(row.largest);
    EnergyTrace trace;
    trace.Keep({0.0, {row.largest / 4, row.largest * 3 / 4}});
    trace.Keep({0.5, {0, 0}});
    EXPECT_DOUBLE_EQ(EnergyScale(trace), row.top);
    EXPECT_EQ(EnergyExponent(row.top), row.exponent);
    EXPECT_EQ(EnergyDecimals(row.top), row.decimals);
  }
  // Only what the diagram shows counts: a large energy twelve units ago no longer.
  EnergyTrace old;
  old.Keep({0.0, {900, 0}});
  old.Keep({12.0, {3, 0}});
  EXPECT_EQ(EnergyScale(old), 5);
  const std::vector<PlotTick> ticks = EnergyTicks(5, PlotHeight);
  ASSERT_EQ(ticks.size(), 6u);
  EXPECT_EQ(ticks.front().value, 5);
  EXPECT_EQ(ticks.front().at, 0);
  EXPECT_EQ(ticks.back().value, 0);
  EXPECT_EQ(ticks.back().at, PlotHeight - 1);
}

// With a second medium the energy before the junction (blue) and behind it
// (red) stand in the kinds' place, under their sum: nothing is drawn where
// the kinds alone would lie.
TEST(EnergyPlot, DrawsTheEnergyBeforeAndBehindTheJunction) {
  EnergyTrace trace;
  for (int i = 0; i <= 480; ++i) {
    const double before = 0.1 + 0.4 * i / 480;
    ChainEnergy e{1.0, 1.0};
    e.split = true;
    e.beforeJunction = before;
    e.behindJunction = 2 - before;
    trace.Keep({i * EnergyTrace::SampleInterval, e});
  }
  Raster canvas(PlotWidth, PlotHeight);
  const double top = EnergyScale(trace);
  ASSERT_EQ(top, 2);
  DrawEnergyPlot(canvas, trace, top);
  const double newest = trace.Newest().t;
  for (int i = 0; i < trace.Size(); ++i) {
    const EnergySample& s = trace.At(i);
    if (newest - s.t > EnergyTrace::Span) continue;
    const int x = PlotColumn(s.t, newest, canvas.Width());
    ASSERT_EQ(canvas.At(x, EnergyRow(s.energy.beforeJunction, top, canvas.Height())), PlotBeforeJunctionCurve) << s.t;
    ASSERT_EQ(canvas.At(x, EnergyRow(s.energy.behindJunction, top, canvas.Height())), PlotBehindJunctionCurve) << s.t;
    ASSERT_EQ(canvas.At(x, EnergyRow(s.energy.Total(), top, canvas.Height())), PlotTotalCurve) << s.t;
    const Pixel kinds = canvas.At(x, EnergyRow(s.energy.kinetic, top, canvas.Height()));
    ASSERT_TRUE(kinds == PlotField || kinds == PlotGrid) << s.t;
  }
}

// The three curves on their samples, the sum over the other two, on a field
// with grid lines and no zero line of its own.
TEST(EnergyPlot, DrawsKineticCouplingAndTheirSum) {
  EnergyTrace trace;
  for (int i = 0; i <= 480; ++i) {
    const double t = i * EnergyTrace::SampleInterval, swing = std::sin(2 * t);
    trace.Keep({t, {3 * swing * swing, 3 * (1 - swing * swing) + 0.5}});
  }
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    Raster canvas(PlotWidth * scale, PlotHeight * scale);
    const double top = EnergyScale(trace);
    ASSERT_EQ(top, 5);
    DrawEnergyPlot(canvas, trace, top);
    const int w = canvas.Width(), h = canvas.Height();
    const double newest = trace.Newest().t;
    for (int i = 0; i < trace.Size(); ++i) {
      const EnergySample& s = trace.At(i);
      if (newest - s.t > EnergyTrace::Span) continue;
      const int x = PlotColumn(s.t, newest, w);
      ASSERT_EQ(canvas.At(x, EnergyRow(s.energy.Total(), top, h)), PlotTotalCurve) << s.t;
      const Pixel kinetic = canvas.At(x, EnergyRow(s.energy.kinetic, top, h));
      ASSERT_TRUE(kinetic == PlotKineticCurve || kinetic == PlotCouplingCurve) << s.t;
    }
    int zero = 0, grid = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        zero += canvas.At(x, y) == PlotZeroLine;
        grid += canvas.At(x, y) == PlotGrid;
      }
    EXPECT_EQ(zero, 0);
    EXPECT_GT(grid, 4 * w * scale);
  }
  Raster empty(PlotWidth, PlotHeight);
  DrawEnergyPlot(empty, EnergyTrace{}, 1);
  EXPECT_EQ(empty.At(100, 100), PlotField);
  EXPECT_TRUE(TimeTicks(EnergyTrace{}, PlotWidth).empty());
}

}  // namespace
}  // namespace korvando
