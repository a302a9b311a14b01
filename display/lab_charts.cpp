// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the resonance curve and the mode bars.
#include "display/lab_charts.h"

#include <algorithm>
#include <cmath>

namespace korvando {

int ChartColumn(double omega, double top, int width) {
  return static_cast<int>(std::lround(std::clamp(omega / top, 0.0, 1.0) * (width - 1)));
}

void DrawResonanceCurve(Raster& canvas, const std::vector<CurvePoint>& curve, const std::vector<double>& marks,
                        double cursor, double top, double ceiling, int baseHeight,
                        const std::vector<CurvePoint>& measured) {
  const int w = canvas.Width(), h = canvas.Height();
  const int pen = std::max(1, static_cast<int>(std::lround(h / static_cast<double>(baseHeight))));
  canvas.FillRect(0, 0, w, h, ChartField);
  for (const double omega : marks) {
    const int x = std::clamp(ChartColumn(omega, top, w) - (pen - 1) / 2, 0, w - pen);
    canvas.FillRect(x, 0, x + pen, h, ChartMark);
  }
  double highest = 0;
  for (const CurvePoint& p : curve) {
    if (std::isfinite(p.amplitude)) highest = std::max(highest, std::min(p.amplitude, ceiling));
  }
  if (highest > 0) {
    const auto row = [&](double a) {
      return static_cast<int>(std::lround((h - 1) - std::min(a, ceiling) / highest * (h - 1)));
    };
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

void DrawModeBars(Raster& canvas, const std::vector<double>& amplitudes) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.FillRect(0, 0, w, h, ChartField);
  const double largest = amplitudes.empty() ? 0 : *std::max_element(amplitudes.begin(), amplitudes.end());
  if (!(largest > 0)) return;
  const int n = static_cast<int>(amplitudes.size());
  for (int m = 0; m < n; ++m) {
    const int left = m * w / n, right = (m + 1) * w / n - std::max(1, w / n / 4);
    const int height = static_cast<int>(std::lround(amplitudes[static_cast<std::size_t>(m)] / largest * (h - 1)));
    if (height > 0 && right > left) canvas.FillRect(left, h - height, right, h, ChartBar);
  }
}

}  // namespace korvando
