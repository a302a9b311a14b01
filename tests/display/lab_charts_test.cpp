// SPDX-License-Identifier: GPL-3.0-or-later
// The resonance curve and the mode bars drawn into rasters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "display/lab_charts.h"

namespace korvando {
namespace {

// Bars left to right as high as their amplitudes against the largest.
TEST(ModeBars, StandAsHighAsTheirModesAmplitudes) {
  Raster canvas(300, 101);
  DrawModeBars(canvas, {0.0, 1.0, 0.5});
  const auto height = [&](int column) {
    int filled = 0;
    for (int y = 0; y < canvas.Height(); ++y) filled += canvas.At(column, y) == ChartBar;
    return filled;
  };
  EXPECT_EQ(height(50), 0);
  EXPECT_EQ(height(150), 100);
  EXPECT_EQ(height(250), 50);
  DrawModeBars(canvas, {0.0, 0.0});
  EXPECT_EQ(height(150), 0) << "nothing rings: no bar";
}

// The curve reaches the top where it is highest, the marks and the cursor
// stand where their frequencies are.
TEST(ResonanceCurve, PeaksAtItsHighestPointWithMarksAndCursor) {
  const ChainSetting fixed{Boundary::FixedEnd, 600, 0.05};
  const std::vector<double> marks = Eigenfrequencies(Boundary::FixedEnd, 600, 3);
  const std::vector<CurvePoint> curve = ResonanceCurve(fixed, 30, 0.0, 5.0, 500);
  Raster canvas(250, 100);
  DrawResonanceCurve(canvas, curve, marks, 3.0, 5.0, 1e9, 100);
  const auto best = std::max_element(curve.begin(), curve.end(),
                                     [](const CurvePoint& a, const CurvePoint& b) { return a.amplitude < b.amplitude; });
  EXPECT_EQ(canvas.At(ChartColumn(best->omega, 5.0, 250), 0), ChartCurve);
  EXPECT_NEAR(best->omega, marks[0], 0.02) << "pendulum 30 rings most in the first mode";
  EXPECT_EQ(canvas.At(ChartColumn(3.0, 5.0, 250), 50), ChartCursor);
  EXPECT_EQ(canvas.At(ChartColumn(marks[2], 5.0, 250), 99), ChartMark);
}

// A point without a number (an undamped chain's response where it cannot be
// solved) leaves a gap: the rest of the curve is drawn at its own height.
TEST(ResonanceCurve, APointWithoutANumberLeavesAGap) {
  std::vector<CurvePoint> curve;
  for (int i = 0; i <= 10; ++i) curve.push_back({i * 0.5, i == 5 ? std::nan("") : 1.0 + 0.1 * i});
  Raster canvas(100, 50);
  DrawResonanceCurve(canvas, curve, {}, 0.0, 5.0, 50.0, 50);
  EXPECT_EQ(canvas.At(ChartColumn(5.0, 5.0, 100), 0), ChartCurve) << "the highest point at the top";
  EXPECT_EQ(canvas.At(ChartColumn(2.5, 5.0, 100), 0), ChartField) << "nothing drawn for the gap";
}

// A measured point is a dark square on the curve; one that had not settled
// a hollow one, the field showing through.
TEST(ResonanceCurve, APointNotSettledIsDrawnHollow) {
  const ChainSetting fixed{Boundary::FixedEnd, 600, 0.5};
  const std::vector<CurvePoint> curve = ResonanceCurve(fixed, 30, 0.0, 5.0, 500);
  const auto at = [&](double omega) {
    return CurvePoint{omega, SteadyAmplitude(fixed, omega, 30)};
  };
  CurvePoint settled = at(1.5), unsettled = at(3.5);
  unsettled.settled = false;
  Raster canvas(500, 200);  // two pixels of pen: squares of 9 × 9
  DrawResonanceCurve(canvas, curve, {}, 0.1, 5.0, 1e9, 100, {settled, unsettled});
  double highest = 0;
  for (const CurvePoint& p : curve) highest = std::max(highest, p.amplitude);
  const auto row = [&](double a) { return static_cast<int>(std::lround(199 - a / highest * 199)); };
  const int x1 = ChartColumn(settled.omega, 5.0, 500), x2 = ChartColumn(unsettled.omega, 5.0, 500);
  EXPECT_EQ(canvas.At(x1, row(settled.amplitude)), ChartMeasured);
  EXPECT_EQ(canvas.At(x1 + 3, row(settled.amplitude) + 3), ChartMeasured);
  EXPECT_EQ(canvas.At(x2 + 4, row(unsettled.amplitude)), ChartMeasured) << "its edge";
  EXPECT_EQ(canvas.At(x2 + 2, row(unsettled.amplitude) + 2), ChartField) << "its inside";
}

// The numbered steps: 1, 2 or 5 times a power of ten, the least within the
// numbers' count, with the decimals their multiples need.
TEST(ChartAxes, StepsAreOneTwoOrFiveTimesAPowerOfTenWithinTheCount) {
  struct Case {
    double range;
    int most;
    double step;
    int decimals;
  };
  for (const Case& c :
       {Case{49.8, 5, 10, 0}, Case{50, 5, 10, 0}, Case{50.1, 5, 20, 0}, Case{7, 5, 2, 0}, Case{2, 4, 0.5, 1},
        Case{0.8, 3, 0.5, 1}, Case{0.03, 3, 0.01, 2}, Case{100, 2, 50, 0}, Case{20, 5, 5, 0}, Case{0, 5, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.range << " in at most " << c.most);
    EXPECT_NEAR(TickStep(c.range, c.most), c.step, c.step * 1e-12);
    EXPECT_EQ(StepDecimals(TickStep(c.range, c.most)), c.decimals);
  }
}

// A curve that is 1 everywhere but a spike of 5 at ω = 2 and a shelf of 3
// from 3.5 on: its pixels show where the chart puts those ω and amplitudes.
std::vector<CurvePoint> SpikedCurve() {
  std::vector<CurvePoint> curve;
  for (int i = 0; i <= 100; ++i) {
    const double omega = i * 0.05;
    curve.push_back({omega, i == 40 ? 5.0 : omega >= 3.5 ? 3.0 : 1.0});
  }
  return curve;
}

// Where the curve is drawn in `row` (its leftmost pixel), and in `column`
// (its topmost).
std::optional<int> CurveColumnIn(const Raster& canvas, int row) {
  for (int x = 0; x < canvas.Width(); ++x) {
    if (canvas.At(x, row) == ChartCurve) return x;
  }
  return std::nullopt;
}
std::optional<int> CurveRowIn(const Raster& canvas, int column) {
  for (int y = 0; y < canvas.Height(); ++y) {
    if (canvas.At(column, y) == ChartCurve) return y;
  }
  return std::nullopt;
}

// Each numbered tick is drawn at the pixel where the curve puts its value:
// ω = 2 under the spike's top, the amplitudes 1 and 3 beside the curve's
// level and shelf, at 1 : 1 and at three times the pixels.
TEST(ChartAxes, TheCurvesTicksSitWhereTheCurvePutsTheirValues) {
  const std::vector<CurvePoint> curve = SpikedCurve();
  for (const int s : {1, 3}) {
    SCOPED_TRACE(testing::Message() << "scale " << s);
    Raster canvas(248 * s, 114 * s);
    DrawResonanceCurve(canvas, curve, {}, 5.0, 5.0, CurveCeiling, 114);
    const ChartAxes axes = ResonanceAxes(curve, 5.0, CurveCeiling, canvas.Width(), canvas.Height());
    std::vector<double> across, up;
    for (const PlotTick& t : axes.across) across.push_back(t.value);
    for (const PlotTick& t : axes.up) up.push_back(t.value);
    EXPECT_EQ(across, (std::vector<double>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(up, (std::vector<double>{0, 2, 4})) << "up to the spike's 5 in at most four steps of 1, 2 or 5";
    EXPECT_EQ(axes.acrossDecimals, 0);
    const int bottom = canvas.Height() - 1;
    for (const PlotTick& t : axes.across) {
      // The cursor at ω = 5 covers the last tick.
      if (t.value < 5) {
        EXPECT_EQ(canvas.At(t.at, bottom), PlotAxis) << "a tick at ω = " << t.value;
      }
    }
    const auto spike = CurveColumnIn(canvas, 0);
    ASSERT_TRUE(spike.has_value());
    EXPECT_NEAR(axes.across[2].at, *spike, s) << "ω = 2 under the spike's top";
    const int level = CurveRowIn(canvas, ChartColumn(1.0, 5.0, canvas.Width())).value();
    const int shelf = CurveRowIn(canvas, ChartColumn(4.5, 5.0, canvas.Width())).value();
    EXPECT_NEAR(axes.up[1].at, (level + shelf) / 2.0, s) << "2 halfway between the curve's 1 and 3";
    EXPECT_NEAR(axes.up[2].at, shelf - (level - shelf) / 2.0, s) << "4 as far above 3 as 2 is below it";
    for (const PlotTick& t : axes.up) EXPECT_EQ(canvas.At(0, t.at), PlotAxis) << "a tick at " << t.value;
  }
}

// Under the bars mode 1 and every fifth, each inside its own bar; the
// shares 50 % and 100 % as light lines at the tops of bars of those shares.
TEST(ChartAxes, TheBarsNumbersSitUnderTheirBarsAndAtTheirTops) {
  std::vector<double> bars(20, 0.0);
  bars[0] = 0.4;  // mode 1: half the largest
  bars[4] = 0.8;  // mode 5: the largest
  bars[9] = 0.4;
  bars[14] = 0.2;
  bars[19] = 0.8;
  Raster canvas(248, 62);
  DrawModeBars(canvas, bars, 62);
  const ChartAxes axes = ModeBarAxes(bars, canvas.Width(), canvas.Height());
  std::vector<double> modes;
  for (const PlotTick& t : axes.across) modes.push_back(t.value);
  EXPECT_EQ(modes, (std::vector<double>{1, 5, 10, 15, 20}));
  const auto topOf = [&](int column) {
    for (int y = 0; y < canvas.Height(); ++y) {
      if (canvas.At(column, y) == ChartBar) return y;
    }
    return canvas.Height();
  };
  for (const PlotTick& t : axes.across) {
    SCOPED_TRACE(testing::Message() << "mode " << t.value);
    EXPECT_EQ(canvas.At(t.at, canvas.Height() - 1), ChartBar) << "its number under its own bar";
  }
  ASSERT_EQ(axes.up.size(), 3u);
  EXPECT_EQ(axes.up[1].value, 50);
  EXPECT_EQ(axes.up[1].at, topOf(axes.across[0].at)) << "50 % at the top of a bar half the largest";
  EXPECT_EQ(axes.up[2].at, topOf(axes.across[1].at)) << "100 % at the top of the largest";
  // Between bars the light lines show through.
  const int gap = axes.across[1].at + 248 / 20 / 2;
  EXPECT_EQ(canvas.At(gap, axes.up[1].at), PlotGrid);
  EXPECT_EQ(canvas.At(gap, axes.up[1].at + 2), ChartField);
  EXPECT_TRUE(ModeBarAxes(std::vector<double>(20, 0.0), 248, 62).up.empty()) << "nothing rings: no shares";
  EXPECT_TRUE(ModeBarAxes({}, 248, 62).across.empty()) << "the running wave: no modes";
}

}  // namespace
}  // namespace korvando
