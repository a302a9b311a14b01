// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view's resonance curve and mode bars, drawn into rasters: the same
// pixels for every front end.
#pragma once

#include <vector>

#include "display/plot.h"
#include "display/raster.h"
#include "sim/chain_response.h"

namespace korvando {

constexpr Pixel ChartField = Rgb(250, 250, 245);
constexpr Pixel ChartCurve = Rgb(0, 80, 200);
constexpr Pixel ChartMark = Rgb(200, 200, 190);    // an eigenfrequency
constexpr Pixel ChartCursor = Rgb(200, 30, 30);    // the drive's ω now
constexpr Pixel ChartBar = Rgb(0, 120, 80);
constexpr Pixel ChartMeasured = Rgb(20, 20, 20);   // a point measured on the simulated chain
// The curve is clipped at this many times the drive's amplitude, so the
// first resonances do not flatten the rest.
constexpr double CurveCeiling = 50.0;

// Where ω lands across a chart `width` pixels wide showing 0 … `top`.
int ChartColumn(double omega, double top, int width);

// A chart's numbered axes, as the displacement–time diagram has them: the
// ticks along the bottom edge (ω, or the modes' numbers) and up the left
// edge (the amplitude), where the chart puts those values, and the decimals
// their numbers need. The front end writes the numbers beside the field.
struct ChartAxes {
  std::vector<PlotTick> across;
  std::vector<PlotTick> up;
  int acrossDecimals = 0;
  int upDecimals = 0;
};
// 1, 2 or 5 times a power of ten: the least step that numbers `range` with
// at most `most` steps (1 for an empty range).
double TickStep(double range, int most);
// The decimals a number needs to be written at a multiple of `step`.
int StepDecimals(double step);

// The height the curve is scaled to: its highest point, at most `ceiling`
// (0 for a curve without a positive point).
double CurveHighest(const std::vector<CurvePoint>& curve, double ceiling);
// ω at whole steps from 0 to `top`, the amplitude from 0 to the curve's
// height, for a field of width × height pixels.
ChartAxes ResonanceAxes(const std::vector<CurvePoint>& curve, double top, double ceiling, int width, int height);
// Under the bars mode 1 and every mode at a whole step (at most five
// numbers), up the side the amplitude in percent of the largest (0, 50,
// 100); no ticks up the side when all are 0.
ChartAxes ModeBarAxes(const std::vector<double>& amplitudes, int width, int height);
// The column of mode `mode`'s bar (1 is the leftmost) of `count`: its middle.
int BarColumn(int mode, int count, int width);

// The curve scaled to its own highest point (clipped at `ceiling` times the
// drive's amplitude, so the first resonances do not flatten the rest), the
// eigenfrequencies as light lines and the present ω as a red one, lines
// round(s) wide at s = height / `baseHeight`; the measured points on it as
// small dark squares, hollow where a point had not settled; the axes'
// ticks (ResonanceAxes) on the bottom and left edges, under the rest.
void DrawResonanceCurve(Raster& canvas, const std::vector<CurvePoint>& curve, const std::vector<double>& marks,
                        double cursor, double top, double ceiling, int baseHeight,
                        const std::vector<CurvePoint>& measured = {});

// One bar per mode, left to right, each as high as its amplitude against
// the largest (an empty chart when all are 0), over light lines across at
// the numbered shares (ModeBarAxes), round(s) wide at s = height /
// `baseHeight` (1 without one); the bars stand for the modes' ticks.
void DrawModeBars(Raster& canvas, const std::vector<double>& amplitudes, int baseHeight = 0);

}  // namespace korvando
