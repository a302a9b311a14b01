// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the resonance curve and the mode bars.
#include "display/lab_charts.h"

#include <algorithm>
#include <cmath>

namespace korvando {

int ChartColumn(double omega, double top, int width) {
  return static_cast<int>(std::lround(std::clamp(omega / top, 0.0, 1.0) * (width - 1)));
}

double TickStep(double range, int most) {
  if (!(range > 0) || !std::isfinite(range) || most < 1) return 1;
  double power = std::pow(10.0, std::floor(std::log10(range / most)));
  for (;;) {
    for (const double step : {1.0, 2.0, 5.0}) {
      // A hair of slack, so that 50 in steps of 10 is five steps.
      if (range / (step * power) <= most * (1 + 1e-9)) return step * power;
    }
    power *= 10;
  }
}

int StepDecimals(double step) { return std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9))); }

namespace {

// The row of amplitude `a` in a field `height` pixels high topped by `highest`.
int CurveRow(double a, double highest, double ceiling, int height) {
  return static_cast<int>(std::lround((height - 1) - std::min(a, ceiling) / highest * (height - 1)));
}

// The height in pixels of a bar of `amplitude` against the `largest`.
int BarHeight(double amplitude, double largest, int height) {
  return static_cast<int>(std::lround(amplitude / largest * (height - 1)));
}

// Whole multiples of `step` from 0 to `top`, each where `place` puts it.
template <typename Place>
std::vector<PlotTick> StepsTo(double top, double step, Place place) {
  std::vector<PlotTick> ticks;
  for (int i = 0; i * step <= top * (1 + 1e-9); ++i) ticks.push_back({i * step, place(i * step)});
  return ticks;
}

// The ticks on the field's edges: `pen` wide, six pens long, in the
// diagrams' axis colour.
void DrawTicks(Raster& canvas, const ChartAxes& axes, int pen) {
  const int w = canvas.Width(), h = canvas.Height(), tick = 6 * pen;
  const auto across = [pen](int at, int size) { return std::clamp(at - (pen - 1) / 2, 0, size - pen); };
  for (const PlotTick& t : axes.across) canvas.FillRect(across(t.at, w), h - tick, across(t.at, w) + pen, h, PlotAxis);
  for (const PlotTick& t : axes.up) canvas.FillRect(0, across(t.at, h), tick, across(t.at, h) + pen, PlotAxis);
}

}  // namespace

double CurveHighest(const std::vector<CurvePoint>& curve, double ceiling) {
  double highest = 0;
  for (const CurvePoint& p : curve) {
    if (std::isfinite(p.amplitude)) highest = std::max(highest, std::min(p.amplitude, ceiling));
  }
  return highest;
}

ChartAxes ResonanceAxes(const std::vector<CurvePoint>& curve, double top, double ceiling, int width, int height) {
  ChartAxes axes;
  const double omegaStep = TickStep(top, 5);
  axes.across = StepsTo(top, omegaStep, [&](double omega) { return ChartColumn(omega, top, width); });
  axes.acrossDecimals = StepDecimals(omegaStep);
  const double highest = CurveHighest(curve, ceiling);
  if (highest > 0) {
    const double step = TickStep(highest, 4);
    axes.up = StepsTo(highest, step, [&](double a) { return CurveRow(a, highest, ceiling, height); });
    axes.upDecimals = StepDecimals(step);
  }
  return axes;
}

int BarColumn(int mode, int count, int width) {
  const int left = (mode - 1) * width / count, right = mode * width / count - std::max(1, width / count / 4);
  return (left + right - 1) / 2;
}

ChartAxes ModeBarAxes(const std::vector<double>& amplitudes, int width, int height) {
  ChartAxes axes;
  const int n = static_cast<int>(amplitudes.size());
  if (n == 0) return axes;
  // Whole modes only: two bars are numbered 1 and 2.
  const int step = std::max(1, static_cast<int>(TickStep(n, 5)));
  for (int mode = 1; mode <= n; ++mode) {
    if (mode == 1 || mode % step == 0) axes.across.push_back({static_cast<double>(mode), BarColumn(mode, n, width)});
  }
  const double largest = *std::max_element(amplitudes.begin(), amplitudes.end());
  // In percent of the largest: a bar's top row is where its share lies.
  if (largest > 0 && std::isfinite(largest)) {
    axes.up = StepsTo(100, 50, [&](double percent) {
      return height - std::max(1, BarHeight(percent / 100 * largest, largest, height));
    });
  }
  return axes;
}

void DrawResonanceCurve(Raster& canvas, const std::vector<CurvePoint>& curve, const std::vector<double>& marks,
                        double cursor, double top, double ceiling, int baseHeight,
                        const std::vector<CurvePoint>& measured) {
  const int w = canvas.Width(), h = canvas.Height();
  const int pen = std::max(1, static_cast<int>(std::lround(h / static_cast<double>(baseHeight))));
  canvas.FillRect(0, 0, w, h, ChartField);
  DrawTicks(canvas, ResonanceAxes(curve, top, ceiling, w, h), pen);
  for (const double omega : marks) {
    const int x = std::clamp(ChartColumn(omega, top, w) - (pen - 1) / 2, 0, w - pen);
    canvas.FillRect(x, 0, x + pen, h, ChartMark);
  }
  const double highest = CurveHighest(curve, ceiling);
  if (highest > 0) {
    const auto row = [&](double a) { return CurveRow(a, highest, ceiling, h); };
    for (std::size_t i = 1; i < curve.size(); ++i) {
      // A point the response cannot give (no number) leaves a gap.
      if (!std::isfinite(curve[i - 1].amplitude) || !std::isfinite(curve[i].amplitude)) continue;
      canvas.Line(ChartColumn(curve[i - 1].omega, top, w), row(curve[i - 1].amplitude), ChartColumn(curve[i].omega, top, w),
                  row(curve[i].amplitude), ChartCurve, pen);
    }
    const int half = 2 * pen;
    for (const CurvePoint& p : measured) {
      const int x = ChartColumn(p.omega, top, w), y = row(p.amplitude);
      const int left = std::max(0, x - half), upper = std::max(0, y - half);
      const int right = std::min(w, x + half + 1), lower = std::min(h, y + half + 1);
      canvas.FillRect(left, upper, right, lower, ChartMeasured);
      // Not settled: a hollow square, its inside the field's.
      if (!p.settled && right - left > 2 * pen && lower - upper > 2 * pen) {
        canvas.FillRect(left + pen, upper + pen, right - pen, lower - pen, ChartField);
      }
    }
  }
  const int x = std::clamp(ChartColumn(cursor, top, w) - (pen - 1) / 2, 0, w - pen);
  canvas.FillRect(x, 0, x + pen, h, ChartCursor);
}

void DrawModeBars(Raster& canvas, const std::vector<double>& amplitudes, int baseHeight) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.FillRect(0, 0, w, h, ChartField);
  // The numbered shares as light lines across, under the bars: a tick at
  // the edge would hide under the first bar.
  const int pen = baseHeight > 0 ? std::max(1, static_cast<int>(std::lround(h / static_cast<double>(baseHeight)))) : 1;
  for (const PlotTick& t : ModeBarAxes(amplitudes, w, h).up) {
    const int y = std::clamp(t.at - (pen - 1) / 2, 0, h - pen);
    if (t.value > 0) canvas.FillRect(0, y, w, y + pen, PlotGrid);
  }
  const double largest = amplitudes.empty() ? 0 : *std::max_element(amplitudes.begin(), amplitudes.end());
  if (!(largest > 0)) return;
  const int n = static_cast<int>(amplitudes.size());
  for (int m = 0; m < n; ++m) {
    const int left = m * w / n, right = (m + 1) * w / n - std::max(1, w / n / 4);
    const int height = BarHeight(amplitudes[static_cast<std::size_t>(m)], largest, h);
    if (height > 0 && right > left) canvas.FillRect(left, h - height, right, h, ChartBar);
  }
}

}  // namespace korvando
