// SPDX-License-Identifier: GPL-3.0-or-later
// Composing and showing frames.
#include "display/frame.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvando {

namespace {

// Beyond this a row is far off the picture; the bound keeps cy ± 5 in int range.
constexpr Real RowLimit = 1.0e9;

int Scaled(double length, double scale) { return static_cast<int>(std::lround(length * scale)); }

long long Area(const FrameBox& box) { return static_cast<long long>(box.right - box.left) * (box.bottom - box.top); }

}  // namespace

// std::rint rounds exactly as std::nearbyint does, in the rounding mode in
// force (to nearest, ties to even: the program never sets another); unlike
// it, it may raise the inexact flag, which nothing reads, and so spares the
// save and restore of the floating-point state on every ball of every frame.
std::optional<int> BallRow(Real x) {
  const Real row = std::rint(x * Real{100.0} + Real{200.0});
  if (!(row >= -RowLimit && row <= RowLimit)) return std::nullopt;
  return static_cast<int>(row);
}

int PendulumAtColumn(int x) {
  constexpr int lastShown = (FrameWidth - 1) / BallSpacing;
  const int nearest = static_cast<int>(std::lround(x / static_cast<double>(BallSpacing)));
  return std::clamp(nearest, 1, lastShown);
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
  changed_.reserve(BallsDrawn);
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

// A ball whose 1 : 1 centre is (cx, cy), at the frame's scale: its box
// round(10 s) across. At scale 1 the box is [cx − 5, cx + 5) × [cy − 5, cy + 5).
// A ball far off the frame gets no place, which also keeps the corners in
// int range.
FrameRenderer::BallPlace FrameRenderer::PlaceBall(int cx, int cy) const {
  const int diameter = std::max(1, Scaled(2 * BallRadius, scale_));
  const double top = std::round(cy * scale_ - diameter / 2.0);
  const double limit = FrameBitmap.Height() + diameter;
  if (top < -limit || top > limit) return {};
  const int x1 = static_cast<int>(std::lround(cx * scale_ - diameter / 2.0));
  const int y1 = static_cast<int>(top);
  const FrameBox box{std::max(x1, 0), std::max(y1, 0), std::min(x1 + diameter, FrameBitmap.Width()),
                     std::min(y1 + diameter, FrameBitmap.Height())};
  return {x1, y1, diameter, box.Empty() ? FrameBox{} : box};
}

FrameRenderer::BallPlace FrameRenderer::PlaceOf(int i) const {
  const auto row = BallRow(machine_.Chain[i].X);
  return row ? PlaceBall(BallColumn(i), *row) : BallPlace{};
}

// The ball's outline is round(s) wide; a ball with no pixels on the frame is
// not drawn at all.
void FrameRenderer::Draw(const BallPlace& place, Pixel brush) {
  if (place.box.Empty()) return;
  FrameBitmap.PenColor = BallPen;
  FrameBitmap.BrushColor = brush;
  FrameBitmap.Ellipse(place.x1, place.y1, place.x1 + place.diameter, place.y1 + place.diameter,
                      std::max(1, Scaled(1, scale_)));
}

FrameBox FrameBox::United(const FrameBox& other) const {
  if (other.Empty()) return *this;
  if (Empty()) return other;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

FrameRenderer::MediumShown FrameRenderer::MediumNow() const {
  const SecondMedium& m = machine_.Medium;
  if (!m.on) return {};
  return {m.junction, m.massRatio > 1 ? HeavierMediumBrush : LighterMediumBrush};
}

// The junction's line lies in the gap between pendulums junction − 1 and
// junction, which no ball's box reaches, so moving balls leave it whole.
void FrameRenderer::DrawJunction() {
  if (medium_.junction == 0) return;
  const int width = std::max(1, Scaled(1, scale_));
  const int column = Scaled(BallColumn(medium_.junction) - BallSpacing / 2.0, scale_) - width / 2;
  FrameBitmap.FillRect(column, 0, column + width, FrameBitmap.Height(), JunctionLineColour);
}

void FrameRenderer::DrawBalls() {
  for (int i = 1; i <= BallsDrawn; ++i) {
    const BallPlace place = PlaceOf(i);
    Draw(place, medium_.junction != 0 && i >= medium_.junction ? medium_.brush : BallBrush);
    drawn_[i] = place.box;
  }
}

void FrameRenderer::RenderFrame() {
  if (background_ != nullptr) FrameBitmap.Draw(0, 0, *background_);
  medium_ = MediumNow();
  DrawJunction();
  DrawBalls();
  ShowFrame();
  // Neighbouring squares round(10 s) wide whose corners lie 15 s apart, each
  // rounded, are at least floor(15 s) apart: where that keeps every ball out
  // of its neighbours' boxes, a ball that kept its box kept its pixels, and
  // the next frame can go by its changes.
  const int diameter = std::max(1, Scaled(2 * BallRadius, scale_));
  partsKnown_ = background_ != nullptr && std::floor(BallSpacing * scale_) >= diameter;
}

void FrameRenderer::RenderChanges() {
  if (!partsKnown_ || !(MediumNow() == medium_)) {
    RenderFrame();
    return;
  }
  before_ = drawn_;
  std::array<BallPlace, BallsDrawn + 1> places;
  for (int i = 1; i <= BallsDrawn; ++i) {
    places[i] = PlaceOf(i);
    drawn_[i] = places[i].box;
  }
  // Where a moved ball was: the background again, then the ball at its new
  // place (no ball reaches into another's columns, so one ball at a time).
  for (int i = 1; i <= BallsDrawn; ++i) {
    const FrameBox& box = before_[i];
    if (box == drawn_[i]) continue;
    if (!box.Empty()) FrameBitmap.CopyRect(*background_, box.left, box.top, box.right, box.bottom);
    Draw(places[i], medium_.junction != 0 && i >= medium_.junction ? medium_.brush : BallBrush);
  }
  GroupChanges();
  if (sink_ != nullptr) sink_->ShowFrameChanges(FrameBitmap, changed_);
}

// Each moved ball's old and new box lie in its own column, one box holding
// both. Neighbouring ones share a box where the pixels that adds cost less
// than a box more costs the sink: the grouping of least cost (the boxes'
// pixels plus the sink's cost of a box each), found by trying every last
// group for every prefix of the moved balls in column order.
void FrameRenderer::GroupChanges() {
  const long long boxCost = sink_ != nullptr ? sink_->BoxCost() : FrameSink::WindowBoxCost;
  std::array<FrameBox, BallsDrawn> moved;
  int n = 0;
  for (int i = 1; i <= BallsDrawn; ++i) {
    if (before_[i] == drawn_[i]) continue;
    const FrameBox box = before_[i].United(drawn_[i]);
    if (!box.Empty()) moved[n++] = box;
  }
  // least[b]: the least cost of the first b moved balls; first[b]: where the
  // last group of that grouping starts.
  std::array<long long, BallsDrawn + 1> least{};
  std::array<int, BallsDrawn + 1> first{};
  for (int b = 1; b <= n; ++b) {
    // The group of moved balls a..b: from a's left edge to b's right edge,
    // as high as the highest and as low as the lowest of them.
    int top = moved[b - 1].top;
    int bottom = moved[b - 1].bottom;
    least[b] = least[b - 1] + boxCost + Area(moved[b - 1]);
    first[b] = b;
    for (int a = b - 1; a >= 1; --a) {
      top = std::min(top, moved[a - 1].top);
      bottom = std::max(bottom, moved[a - 1].bottom);
      const long long area = static_cast<long long>(moved[b - 1].right - moved[a - 1].left) * (bottom - top);
      // A group reaching further left only grows: nothing beyond can win.
      if (boxCost + area >= least[b]) break;
      if (least[a - 1] + boxCost + area < least[b]) {
        least[b] = least[a - 1] + boxCost + area;
        first[b] = a;
      }
    }
  }
  changed_.clear();
  for (int b = n; b >= 1; b = first[b] - 1) {
    FrameBox group;
    for (int k = first[b]; k <= b; ++k) group = group.United(moved[k - 1]);
    changed_.push_back(group);
  }
}

void FrameRenderer::ShowFrame() {
  if (sink_ != nullptr) sink_->ShowFrameBitmap(FrameBitmap);
}

}  // namespace korvando
