// SPDX-License-Identifier: GPL-3.0-or-later
// Composing and showing frames.
#include "display/frame.h"

#include <algorithm>
#include <cmath>

namespace korvando {

namespace {

// Beyond this a row is far off the picture; the bound keeps cy ± 5 in int range.
constexpr long double RowLimit = 1.0e9L;

int Scaled(double length, double scale) { return static_cast<int>(std::lround(length * scale)); }

}  // namespace

std::optional<int> BallRow(long double x) {
  const long double row = std::nearbyint(x * 100.0L + 200.0L);
  if (!(row >= -RowLimit && row <= RowLimit)) return std::nullopt;
  return static_cast<int>(row);
}

Raster ScaledBackground(double scale) {
  Raster picture(Scaled(FrameWidth, scale), Scaled(FrameHeight, scale), BackgroundGrey);
  const int top = Scaled(RestRow, scale);
  const int thickness = std::max(1, Scaled(1, scale));
  const int left = Scaled(1, scale);  // the rest line starts at column 1
  for (int y = top; y < std::min(top + thickness, picture.Height()); ++y)
    for (int x = left; x < picture.Width(); ++x) picture.Set(x, y, RestLineGrey);
  return picture;
}

void FrameRenderer::CreateFrameBitmap(const Raster& background) {
  FrameBitmap = Raster(FrameWidth, FrameHeight);
  pictureBackground_ = &background;
  background_ = &background;
  scale_ = 1.0;
  FrameBitmap.Draw(0, 0, background);
}

void FrameRenderer::SetFrameScale(double scale) {
  if (!(scale > 0)) scale = 1.0;
  scale_ = scale;
  if (scale == 1.0 && pictureBackground_ != nullptr) {
    background_ = pictureBackground_;
  } else {
    scaledBackground_ = ScaledBackground(scale);
    background_ = &scaledBackground_;
  }
  FrameBitmap = Raster(background_->Width(), background_->Height());
  FrameBitmap.Draw(0, 0, *background_);
}

// A ball whose 1 : 1 centre is (cx, cy), drawn at the frame's scale: its box
// round(10 s) across, its outline round(s) wide. At scale 1 the box is
// [cx − 5, cx + 5) × [cy − 5, cy + 5). A ball wholly off the frame is not
// drawn, which also keeps the corners in int range.
void FrameRenderer::DrawBall(int cx, int cy) {
  const int diameter = std::max(1, Scaled(2 * BallRadius, scale_));
  const double top = std::round(cy * scale_ - diameter / 2.0);
  const double limit = FrameBitmap.Height() + diameter;
  if (top < -limit || top > limit) return;
  const int x1 = static_cast<int>(std::lround(cx * scale_ - diameter / 2.0));
  const int y1 = static_cast<int>(top);
  FrameBitmap.PenColor = BallPen;
  FrameBitmap.BrushColor = BallBrush;
  FrameBitmap.Ellipse(x1, y1, x1 + diameter, y1 + diameter, std::max(1, Scaled(1, scale_)));
}

void FrameRenderer::RenderFrame() {
  if (background_ != nullptr) FrameBitmap.Draw(0, 0, *background_);
  for (int i = 1; i <= BallsDrawn; ++i) {
    if (const auto row = BallRow(machine_.Chain[i].X)) DrawBall(BallColumn(i), *row);
  }
  ShowFrame();
}

void FrameRenderer::ShowFrame() {
  if (sink_ != nullptr) sink_->ShowFrameBitmap(FrameBitmap);
}

}  // namespace korvando
