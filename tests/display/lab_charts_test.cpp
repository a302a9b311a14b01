// SPDX-License-Identifier: GPL-3.0-or-later
// The resonance curve and the mode bars drawn into rasters.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace korvando
