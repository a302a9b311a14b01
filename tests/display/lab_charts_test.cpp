// SPDX-License-Identifier: GPL-3.0-or-later
// The resonance curve and the mode bars drawn into rasters.
#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace korvando
