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

namespace {

// The ticks of the time axis for samples from `oldest` to `newest`.
std::vector<PlotTick> TimeTicksFrom(double oldest, double newest, int width) {
  std::vector<PlotTick> ticks;
  // Numbers only where the curves are: not before the first sample kept.
  oldest = std::max(newest - ProbeTrace::Span, oldest);
  for (double t = std::ceil(oldest / TimeTickStep - 1e-9) * TimeTickStep; t <= newest + 1e-9; t += TimeTickStep) {
    ticks.push_back({t, PlotColumn(t, newest, width)});
  }
  return ticks;
}

template <typename Ring>
std::vector<PlotTick> TimeTicksOf(const Ring& ring, int width) {
  if (ring.Size() == 0) return {};
  return TimeTicksFrom(ring.At(0).t, ring.Newest().t, width);
}

// The lines' width at the canvas' scale to the diagram at 1 : 1.
int PenOf(const Raster& canvas) { return std::max(1, static_cast<int>(std::lround(canvas.Height() / double{PlotHeight}))); }

// The field, light grid lines through the numbered ticks, the zero line (if
// any) and the axes' ticks: every numbered value on the left, every unit of
// time up to `newest` (if there are samples) at the bottom.
void DrawField(Raster& canvas, const std::vector<PlotTick>& times, const std::vector<PlotTick>& values, int zeroRow,
               const double* newest) {
  const int w = canvas.Width(), h = canvas.Height();
  const int pen = PenOf(canvas);
  const int tick = 6 * pen;
  // A line `pen` wide centred on a column or row, kept inside the canvas.
  const auto across = [pen](int at, int size) { return std::clamp(at - (pen - 1) / 2, 0, size - pen); };
  canvas.FillRect(0, 0, w, h, PlotField);
  for (const PlotTick& t : times) canvas.FillRect(across(t.at, w), 0, across(t.at, w) + pen, h, PlotGrid);
  for (const PlotTick& x : values) {
    if (x.at != zeroRow) canvas.FillRect(0, across(x.at, h), w, across(x.at, h) + pen, PlotGrid);
  }
  if (zeroRow >= 0) canvas.Line(0, zeroRow, w - 1, zeroRow, PlotZeroLine, pen);
  for (const PlotTick& x : values) canvas.FillRect(0, across(x.at, h), tick, across(x.at, h) + pen, PlotAxis);
  if (newest == nullptr) return;
  for (double t = std::floor(*newest); t > *newest - ProbeTrace::Span; t -= 1.0) {
    const int left = across(PlotColumn(t, *newest, w), w);
    canvas.FillRect(left, h - tick, left + pen, h, PlotAxis);
  }
}

// One curve as line segments from sample to sample within the span, each
// sample's row given by `row`.
template <typename Ring, typename Row>
void DrawCurve(Raster& canvas, const Ring& ring, Row row, Pixel color) {
  if (ring.Size() == 0) return;
  const double newest = ring.Newest().t;
  const int pen = PenOf(canvas);
  bool started = false;
  int px = 0, py = 0;
  for (int i = 0; i < ring.Size(); ++i) {
    const auto& s = ring.At(i);
    if (newest - s.t > ProbeTrace::Span) continue;
    const int x = PlotColumn(s.t, newest, canvas.Width()), y = row(s);
    if (started) canvas.Line(px, py, x, y, color, pen);
    started = true;
    px = x;
    py = y;
  }
}

}  // namespace

std::vector<PlotTick> TimeTicks(const ProbeTrace& trace, int width) { return TimeTicksOf(trace, width); }
std::vector<PlotTick> TimeTicks(const EnergyTrace& trace, int width) { return TimeTicksOf(trace, width); }

std::vector<PlotTick> DisplacementTicks(int height) {
  std::vector<PlotTick> ticks;
  for (double x = -PlotRange; x <= PlotRange; x += 1.0) ticks.push_back({x, PlotRow(x, height)});
  return ticks;
}

double EnergyScale(const EnergyTrace& trace) {
  double largest = 0;
  if (trace.Size() > 0) {
    const double newest = trace.Newest().t;
    for (int i = 0; i < trace.Size(); ++i) {
      const EnergySample& s = trace.At(i);
      if (newest - s.t <= EnergyTrace::Span && std::isfinite(s.energy.Total())) largest = std::max(largest, s.energy.Total());
    }
  }
  if (!(largest > 0)) return 1;
  double power = std::pow(10.0, std::floor(std::log10(largest)));
  for (;;) {
    for (const double step : {1.0, 2.0, 5.0}) {
      // A hair of slack, so a top that is itself 1, 2 or 5 stays.
      if (step * power >= largest * (1 - 1e-12)) return step * power;
    }
    power *= 10;
  }
}

int EnergyRow(double energy, double top, int height) {
  const double row = (height - 1) * (1 - energy / top);
  const double limit = RowLimit(height);
  return static_cast<int>(std::lround(std::clamp(std::isnan(row) ? height - 1.0 : row, -limit, height + limit)));
}

std::vector<PlotTick> EnergyTicks(double top, int height) {
  std::vector<PlotTick> ticks;
  for (int i = 5; i >= 0; --i) ticks.push_back({top * i / 5, EnergyRow(top * i / 5, top, height)});
  return ticks;
}

int EnergyExponent(double top) {
  if (!(top >= 1000)) return 0;
  return 3 * static_cast<int>(std::floor(std::log10(top) / 3 + 1e-9));
}

int EnergyDecimals(double top) {
  const double written = top / std::pow(10.0, EnergyExponent(top));
  return std::max(0, static_cast<int>(std::ceil(-std::log10(written / 5) - 1e-9)));
}

void DrawPlot(Raster& canvas, const ProbeTrace& trace) {
  const int w = canvas.Width(), h = canvas.Height();
  const double newest = trace.Size() > 0 ? trace.Newest().t : 0;
  DrawField(canvas, TimeTicks(trace, w), DisplacementTicks(h), PlotRow(0, h), trace.Size() > 0 ? &newest : nullptr);
  DrawCurve(canvas, trace, [h](const ProbeSample& s) { return PlotRow(s.left, h); }, PlotLeftCurve);
  DrawCurve(canvas, trace, [h](const ProbeSample& s) { return PlotRow(s.right, h); }, PlotRightCurve);
}

void DrawEnergyPlot(Raster& canvas, const EnergyTrace& trace, double top) {
  const int w = canvas.Width(), h = canvas.Height();
  const double newest = trace.Size() > 0 ? trace.Newest().t : 0;
  DrawField(canvas, TimeTicks(trace, w), EnergyTicks(top, h), -1, trace.Size() > 0 ? &newest : nullptr);
  const auto row = [top, h](double e) { return EnergyRow(e, top, h); };
  if (trace.Size() > 0 && trace.Newest().energy.split) {
    DrawCurve(
        canvas, trace, [&](const EnergySample& s) { return row(s.energy.beforeJunction); }, PlotBeforeJunctionCurve);
    DrawCurve(
        canvas, trace, [&](const EnergySample& s) { return row(s.energy.behindJunction); }, PlotBehindJunctionCurve);
  } else {
    DrawCurve(canvas, trace, [&](const EnergySample& s) { return row(s.energy.kinetic); }, PlotKineticCurve);
    DrawCurve(canvas, trace, [&](const EnergySample& s) { return row(s.energy.coupling); }, PlotCouplingCurve);
  }
  DrawCurve(canvas, trace, [&](const EnergySample& s) { return row(s.energy.Total()); }, PlotTotalCurve);
}

}  // namespace korvando
