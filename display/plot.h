// SPDX-License-Identifier: GPL-3.0-or-later
// The displacement–time diagram: the pendulums at the two marker lines over
// the last ten units of simulation time, the newest at the right edge, drawn
// from the recorded trace into a raster.
#pragma once

#include "display/raster.h"
#include "sim/probe_trace.h"

namespace korvando {

constexpr int PlotWidth = 284;   // pixels at 1 : 1
constexpr int PlotHeight = 200;
constexpr double PlotRange = 2.0;  // display units from the zero line to the top and bottom edge
constexpr Pixel PlotField = Rgb(250, 250, 245);
constexpr Pixel PlotZeroLine = Rgb(150, 150, 150);
constexpr Pixel PlotAxis = Rgb(40, 40, 40);
constexpr Pixel PlotLeftCurve = Rgb(0, 80, 200);    // the left marker line's pendulum
constexpr Pixel PlotRightCurve = Rgb(200, 30, 30);  // the right one's

// Where a sample lands in a plot of width × height pixels: its time against
// the newest sample's (the right edge; Span units across), and its
// displacement (positive is down, as on the chain; ±PlotRange at the edges).
int PlotColumn(double t, double newest, int width);
int PlotRow(double x, int height);

// The whole diagram into `canvas`: the field, the zero line, a tick on the
// time axis at every unit of time, and both curves, lines round(s) wide at
// the scale s = canvas height / PlotHeight.
void DrawPlot(Raster& canvas, const ProbeTrace& trace);

}  // namespace korvando
