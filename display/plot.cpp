// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the displacement–time diagram.
#include "display/plot.h"

#include <algorithm>
#include <cmath>

namespace korvando {

namespace {

// A curve far beyond the edges is drawn as if it left one plot height away:
// the part shown keeps its slope near the edge, and no line is long.
double RowLimit(int height) { return static_cast<double>(height); }

}  // namespace

int PlotColumn(double t, double newest, int width) {
  const double fromRight = (newest - t) / ProbeTrace::Span * (width - 1);
  return static_cast<int>(std::lround((width - 1) - fromRight));
}

int PlotRow(double x, int height) {
  const double middle = (height - 1) / 2.0;
  const double row = middle + x / PlotRange * middle;
  const double limit = RowLimit(height);
  return static_cast<int>(std::lround(std::clamp(std::isnan(row) ? middle : row, -limit, height + limit)));
}

std::vector<PlotTick> TimeTicks(const ProbeTrace& trace, int width) {
  std::vector<PlotTick> ticks;
  if (trace.Size() == 0) return ticks;
  const double newest = trace.At(trace.Size() - 1).t;
  // Numbers only where the curves are: not before the first sample kept.
  const double oldest = std::max(newest - ProbeTrace::Span, trace.At(0).t);
  for (double t = std::ceil(oldest / TimeTickStep - 1e-9) * TimeTickStep; t <= newest + 1e-9; t += TimeTickStep) {
    ticks.push_back({t, PlotColumn(t, newest, width)});
  }
  return ticks;
}

std::vector<PlotTick> DisplacementTicks(int height) {
  std::vector<PlotTick> ticks;
  for (double x = -PlotRange; x <= PlotRange; x += 1.0) ticks.push_back({x, PlotRow(x, height)});
  return ticks;
}

void DrawPlot(Raster& canvas, const ProbeTrace& trace) {
  const int w = canvas.Width(), h = canvas.Height();
  const int pen = std::max(1, static_cast<int>(std::lround(h / static_cast<double>(PlotHeight))));
  const int tick = 6 * pen;
  // A line `pen` wide centred on a column or row, kept inside the canvas.
  const auto across = [pen](int at, int size) { return std::clamp(at - (pen - 1) / 2, 0, size - pen); };
  canvas.FillRect(0, 0, w, h, PlotField);
  for (const PlotTick& t : TimeTicks(trace, w)) canvas.FillRect(across(t.at, w), 0, across(t.at, w) + pen, h, PlotGrid);
  for (const PlotTick& x : DisplacementTicks(h)) {
    if (x.value != 0) canvas.FillRect(0, across(x.at, h), w, across(x.at, h) + pen, PlotGrid);
  }
  const int zero = PlotRow(0, h);
  canvas.Line(0, zero, w - 1, zero, PlotZeroLine, pen);
  for (const PlotTick& x : DisplacementTicks(h)) canvas.FillRect(0, across(x.at, h), tick, across(x.at, h) + pen, PlotAxis);
  if (trace.Size() == 0) return;

  // The time axis: a tick at every whole unit of time, from the right edge.
  const double newest = trace.At(trace.Size() - 1).t;
  for (double t = std::floor(newest); t > newest - ProbeTrace::Span; t -= 1.0) {
    const int left = across(PlotColumn(t, newest, w), w);
    canvas.FillRect(left, h - tick, left + pen, h, PlotAxis);
  }

  // Each curve as line segments from sample to sample within the span.
  for (const bool left : {true, false}) {
    const Pixel color = left ? PlotLeftCurve : PlotRightCurve;
    bool started = false;
    int px = 0, py = 0;
    for (int i = 0; i < trace.Size(); ++i) {
      const ProbeTrace::Sample& s = trace.At(i);
      if (newest - s.t > ProbeTrace::Span) continue;
      const int x = PlotColumn(s.t, newest, w), y = PlotRow(left ? s.left : s.right, h);
      if (started) canvas.Line(px, py, x, y, color, pen);
      started = true;
      px = x;
      py = y;
    }
  }
}

}  // namespace korvando
