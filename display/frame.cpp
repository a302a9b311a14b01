// SPDX-License-Identifier: GPL-3.0-or-later
// Composing and showing frames.
#include "display/frame.h"

#include <algorithm>
#include <array>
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
  partsKnown_ = false;
  changed_.reserve(ChangeStrips);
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
  partsKnown_ = false;
}

// A ball whose 1 : 1 centre is (cx, cy), drawn at the frame's scale: its box
// round(10 s) across, its outline round(s) wide. At scale 1 the box is
// [cx − 5, cx + 5) × [cy − 5, cy + 5). A ball wholly off the frame is not
// drawn, which also keeps the corners in int range.
FrameBox FrameRenderer::DrawBall(int cx, int cy) {
  const int diameter = std::max(1, Scaled(2 * BallRadius, scale_));
  const double top = std::round(cy * scale_ - diameter / 2.0);
  const double limit = FrameBitmap.Height() + diameter;
  if (top < -limit || top > limit) return {};
  const int x1 = static_cast<int>(std::lround(cx * scale_ - diameter / 2.0));
  const int y1 = static_cast<int>(top);
  FrameBitmap.PenColor = BallPen;
  FrameBitmap.BrushColor = BallBrush;
  FrameBitmap.Ellipse(x1, y1, x1 + diameter, y1 + diameter, std::max(1, Scaled(1, scale_)));
  const FrameBox box{std::max(x1, 0), std::max(y1, 0), std::min(x1 + diameter, FrameBitmap.Width()),
                     std::min(y1 + diameter, FrameBitmap.Height())};
  return box.Empty() ? FrameBox{} : box;
}

FrameBox FrameBox::United(const FrameBox& other) const {
  if (other.Empty()) return *this;
  if (Empty()) return other;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

void FrameRenderer::DrawBalls() {
  for (int i = 1; i <= BallsDrawn; ++i) {
    const auto row = BallRow(machine_.Chain[i].X);
    drawn_[i] = row ? DrawBall(BallColumn(i), *row) : FrameBox{};
  }
}

void FrameRenderer::RenderFrame() {
  if (background_ != nullptr) FrameBitmap.Draw(0, 0, *background_);
  DrawBalls();
  ShowFrame();
  partsKnown_ = background_ != nullptr;
}

void FrameRenderer::RenderChanges() {
  if (!partsKnown_) {
    RenderFrame();
    return;
  }
  // Where a ball was: the background again. A ball is never drawn over
  // another (15 pixels apart, 10 across, at every scale), so one that kept
  // its box kept its pixels.
  before_ = drawn_;
  for (int i = 1; i <= BallsDrawn; ++i) {
    const FrameBox& box = before_[i];
    if (!box.Empty()) FrameBitmap.CopyRect(*background_, box.left, box.top, box.right, box.bottom);
  }
  DrawBalls();
  // The moved balls' old and new boxes gathered by column strip, one band per strip.
  std::array<FrameBox, ChangeStrips> bands{};
  const int width = std::max(FrameBitmap.Width(), 1);
  for (int i = 1; i <= BallsDrawn; ++i) {
    if (before_[i] == drawn_[i]) continue;
    for (const FrameBox& box : {before_[i], drawn_[i]}) {
      if (box.Empty()) continue;
      const int strip = std::clamp(box.left * ChangeStrips / width, 0, ChangeStrips - 1);
      bands[strip] = bands[strip].United(box);
    }
  }
  changed_.clear();
  for (const FrameBox& band : bands)
    if (!band.Empty()) changed_.push_back(band);
  if (sink_ != nullptr) sink_->ShowFrameChanges(FrameBitmap, changed_);
}

void FrameRenderer::ShowFrame() {
  if (sink_ != nullptr) sink_->ShowFrameBitmap(FrameBitmap);
}

}  // namespace korvando
