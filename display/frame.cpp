// SPDX-License-Identifier: GPL-3.0-or-later
// Composing and showing frames.
#include "display/frame.h"

#include <algorithm>
#include <cmath>

#include "sim/chain.h"

namespace korvando {

Raster FrameBitmap;

namespace {

const Raster* Background = nullptr;
const Raster* PictureBackground = nullptr;  // the window's 1 : 1 picture
Raster ScaledBackgroundPicture;             // the background at a scale other than 1
double Scale = 1.0;
FrameSink* Sink = nullptr;

// Beyond this a row is far off the picture; the bound keeps cy ± 5 in int range.
constexpr long double RowLimit = 1.0e9L;

}  // namespace

void CreateFrameBitmap(const Raster& background) {
  FrameBitmap = Raster(FrameWidth, FrameHeight);
  PictureBackground = &background;
  Background = &background;
  Scale = 1.0;
  FrameBitmap.Draw(0, 0, background);
}

namespace {

int Scaled(double length, double scale) { return static_cast<int>(std::lround(length * scale)); }

}  // namespace

Raster ScaledBackground(double scale) {
  Raster picture(Scaled(FrameWidth, scale), Scaled(FrameHeight, scale), BackgroundGrey);
  const int top = Scaled(RestRow, scale);
  const int thickness = std::max(1, Scaled(1, scale));
  const int left = Scaled(1, scale);  // the rest line starts at column 1
  for (int y = top; y < std::min(top + thickness, picture.Height()); ++y)
    for (int x = left; x < picture.Width(); ++x) picture.Set(x, y, RestLineGrey);
  return picture;
}

void SetFrameScale(double scale) {
  if (!(scale > 0)) scale = 1.0;
  Scale = scale;
  if (scale == 1.0 && PictureBackground != nullptr) {
    Background = PictureBackground;
  } else {
    ScaledBackgroundPicture = ScaledBackground(scale);
    Background = &ScaledBackgroundPicture;
  }
  FrameBitmap = Raster(Background->Width(), Background->Height());
  FrameBitmap.Draw(0, 0, *Background);
}

double FrameScale() { return Scale; }

void SetFrameSink(FrameSink* sink) { Sink = sink; }

std::optional<int> BallRow(long double x) {
  const long double row = std::nearbyint(x * 100.0L + 200.0L);
  if (!(row >= -RowLimit && row <= RowLimit)) return std::nullopt;
  return static_cast<int>(row);
}

// A ball whose 1 : 1 centre is (cx, cy), drawn at the frame's scale: its box
// round(10 s) across, its outline round(s) wide. At scale 1 the box is
// [cx − 5, cx + 5) × [cy − 5, cy + 5). A ball wholly off the frame is not
// drawn, which also keeps the corners in int range.
void DrawBall(int cx, int cy) {
  const int diameter = std::max(1, Scaled(2 * BallRadius, Scale));
  const double top = std::round(cy * Scale - diameter / 2.0);
  const double limit = FrameBitmap.Height() + diameter;
  if (top < -limit || top > limit) return;
  const int x1 = static_cast<int>(std::lround(cx * Scale - diameter / 2.0));
  const int y1 = static_cast<int>(top);
  FrameBitmap.PenColor = BallPen;
  FrameBitmap.BrushColor = BallBrush;
  FrameBitmap.Ellipse(x1, y1, x1 + diameter, y1 + diameter, std::max(1, Scaled(1, Scale)));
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
