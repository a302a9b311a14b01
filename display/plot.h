// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view's diagrams over the last ten units of simulation time, the
// newest at the right edge, drawn from the recorded samples into a raster:
// the displacement–time diagram of the pendulums at the two marker lines, and
// the energy–time diagram of the whole chain.
#pragma once

#include <vector>

#include "display/raster.h"
#include "sim/probe_trace.h"

namespace korvando {

constexpr int PlotWidth = 254;   // pixels at 1 : 1, the field without its numbers
constexpr int PlotHeight = 184;
constexpr double PlotRange = 2.0;  // display units from the zero line to the top and bottom edge
constexpr Pixel PlotField = Rgb(250, 250, 245);
constexpr Pixel PlotZeroLine = Rgb(150, 150, 150);
constexpr Pixel PlotGrid = Rgb(225, 225, 220);      // the lines through the numbered ticks
constexpr Pixel PlotAxis = Rgb(40, 40, 40);
constexpr Pixel PlotLeftCurve = Rgb(0, 80, 200);    // the left marker line's pendulum
constexpr Pixel PlotRightCurve = Rgb(200, 30, 30);  // the right one's
constexpr Pixel PlotKineticCurve = PlotLeftCurve;    // the energy of motion
constexpr Pixel PlotCouplingCurve = PlotRightCurve;  // the coupling's energy
constexpr Pixel PlotTotalCurve = Rgb(20, 20, 20);    // their sum
// With a second medium: the energy before the junction and behind it.
constexpr Pixel PlotBeforeJunctionCurve = PlotLeftCurve;
constexpr Pixel PlotBehindJunctionCurve = PlotRightCurve;

// Where a sample lands in a plot of width × height pixels: its time against
// the newest sample's (the right edge; Span units across), and its
// displacement (positive is down, as on the chain; ±PlotRange at the edges).
int PlotColumn(double t, double newest, int width);
int PlotRow(double x, int height);

// A numbered tick: its value (a time, or a displacement in display units)
// and where it lies (a column of the time axis, a row of the displacement
// axis). The front end writes the numbers beside the field.
struct PlotTick {
  double value;
  int at;
};
constexpr double TimeTickStep = 2.0;  // units of time between numbered ticks
// The whole multiples of TimeTickStep within the span shown and not before
// the oldest sample, oldest first; none for an empty trace.
std::vector<PlotTick> TimeTicks(const ProbeTrace& trace, int width);
std::vector<PlotTick> TimeTicks(const EnergyTrace& trace, int width);
// −PlotRange, …, 0, …, PlotRange in whole display units, top to bottom.
std::vector<PlotTick> DisplacementTicks(int height);

// The energy axis runs from 0 at the bottom edge to a top of 1, 2 or 5 times
// a power of ten, the lowest at or above the largest total energy within the
// span (1 for a chain at rest), numbered at every fifth of it.
double EnergyScale(const EnergyTrace& trace);
int EnergyRow(double energy, double top, int height);
std::vector<PlotTick> EnergyTicks(double top, int height);
// The energy axis' numbers are written in units of 10^EnergyExponent (a
// multiple of 3, so that they keep to a few digits beside the field), each
// with the decimals it needs.
int EnergyExponent(double top);
int EnergyDecimals(double top);

// The whole diagram into `canvas`: the field, light grid lines through the
// numbered ticks, the zero line, a tick on the time axis at every unit of
// time and one on the displacement axis at every display unit, and both
// curves, lines round(s) wide at the scale s = canvas height / PlotHeight.
void DrawPlot(Raster& canvas, const ProbeTrace& trace);
// The energy–time diagram the same way, up to `top` (EnergyScale): the
// kinetic and the coupling energy and, over them, their sum; with a second
// medium (the newest sample split) the energy before and behind the
// junction in their place.
void DrawEnergyPlot(Raster& canvas, const EnergyTrace& trace, double top);

}  // namespace korvando
