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

void DrawPlot(Raster& canvas, const ProbeTrace& trace) {
  const int w = canvas.Width(), h = canvas.Height();
  const int pen = std::max(1, static_cast<int>(std::lround(h / static_cast<double>(PlotHeight))));
  canvas.FillRect(0, 0, w, h, PlotField);
  const int zero = PlotRow(0, h);
  canvas.Line(0, zero, w - 1, zero, PlotZeroLine, pen);
  if (trace.Size() == 0) return;

  // The time axis: a tick at every whole unit of time, from the right edge.
  const double newest = trace.At(trace.Size() - 1).t;
  const int tick = 6 * pen;
  for (double t = std::floor(newest); t > newest - ProbeTrace::Span; t -= 1.0) {
    const int left = std::clamp(PlotColumn(t, newest, w) - (pen - 1) / 2, 0, w - pen);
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
