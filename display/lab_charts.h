// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view's resonance curve and mode bars, drawn into rasters: the same
// pixels for every front end.
#pragma once

#include <vector>

#include "display/raster.h"
#include "sim/chain_response.h"

namespace korvando {

constexpr Pixel ChartField = Rgb(250, 250, 245);
constexpr Pixel ChartCurve = Rgb(0, 80, 200);
constexpr Pixel ChartMark = Rgb(200, 200, 190);    // an eigenfrequency
constexpr Pixel ChartCursor = Rgb(200, 30, 30);    // the drive's ω now
constexpr Pixel ChartBar = Rgb(0, 120, 80);
constexpr Pixel ChartMeasured = Rgb(20, 20, 20);   // a point measured on the simulated chain

// Where ω lands across a chart `width` pixels wide showing 0 … `top`.
int ChartColumn(double omega, double top, int width);

// The curve scaled to its own highest point (clipped at `ceiling` times the
// drive's amplitude, so the first resonances do not flatten the rest), the
// eigenfrequencies as light lines and the present ω as a red one, lines
// round(s) wide at s = height / `baseHeight`; the measured points on it as
// small dark squares, hollow where a point had not settled.
void DrawResonanceCurve(Raster& canvas, const std::vector<CurvePoint>& curve, const std::vector<double>& marks,
                        double cursor, double top, double ceiling, int baseHeight,
                        const std::vector<CurvePoint>& measured = {});

// One bar per mode, left to right, each as high as its amplitude against
// the largest (an empty chart when all are 0).
void DrawModeBars(Raster& canvas, const std::vector<double>& amplitudes);

}  // namespace korvando
