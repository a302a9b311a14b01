// SPDX-License-Identifier: GPL-3.0-or-later
// Composing and showing frames.
#include "display/frame.h"

#include <cmath>

#include "sim/chain.h"

namespace korvando {

Raster FrameBitmap;

namespace {

const Raster* Background = nullptr;
FrameSink* Sink = nullptr;

// Beyond this a row is far off the picture; the bound keeps cy ± 5 in int range.
constexpr long double RowLimit = 1.0e9L;

}  // namespace

void CreateFrameBitmap(const Raster& background) {
  FrameBitmap = Raster(FrameWidth, FrameHeight);
  Background = &background;
  FrameBitmap.Draw(0, 0, background);
}

void SetFrameSink(FrameSink* sink) { Sink = sink; }

std::optional<int> BallRow(long double x) {
  const long double row = std::nearbyint(x * 100.0L + 200.0L);
  if (!(row >= -RowLimit && row <= RowLimit)) return std::nullopt;
  return static_cast<int>(row);
}

void DrawBall(int cx, int cy) {
  FrameBitmap.PenColor = BallPen;
  FrameBitmap.BrushColor = BallBrush;
  FrameBitmap.Ellipse(cx - BallRadius, cy - BallRadius, cx + BallRadius, cy + BallRadius);
}

void RenderFrame() {
  if (Background != nullptr) FrameBitmap.Draw(0, 0, *Background);
  for (int i = 1; i <= BallsDrawn; ++i) {
    if (const auto row = BallRow(Chain[i].X)) DrawBall(BallColumn(i), *row);
  }
  ShowFrame();
}

void ShowFrame() {
  if (Sink != nullptr) Sink->ShowFrameBitmap(FrameBitmap);
}

}  // namespace korvando
