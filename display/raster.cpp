// SPDX-License-Identifier: GPL-3.0-or-later
// Picture copies and ellipses on the raster.
#include "display/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace korvando {

Raster::Raster(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Raster::FillRect(int x1, int y1, int x2, int y2, Pixel color) {
  const int left = std::max(x1, 0), right = std::min(x2, width_);
  const int top = std::max(y1, 0), bottom = std::min(y2, height_);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) Set(x, y, color);
}

// Bresenham's line, every point a width × width square.
void Raster::Line(int x1, int y1, int x2, int y2, Pixel color, int width) {
  width = std::max(width, 1);
  const int before = (width - 1) / 2;
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    FillRect(x1 - before, y1 - before, x1 - before + width, y1 - before + width, color);
    if (x1 == x2 && y1 == y2) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void Raster::CopyRect(const Raster& picture, int x1, int y1, int x2, int y2) {
  const int left = std::max(x1, 0);
  const int top = std::max(y1, 0);
  const int right = std::min({x2, width_, picture.width_});
  const int bottom = std::min({y2, height_, picture.height_});
  if (left >= right || top >= bottom) return;
  const auto columns = static_cast<std::size_t>(right - left);
  for (int row = top; row < bottom; ++row) {
    std::memcpy(pixels_.data() + static_cast<std::size_t>(row) * width_ + left,
                picture.pixels_.data() + static_cast<std::size_t>(row) * picture.width_ + left, columns * sizeof(Pixel));
  }
}

void Raster::Draw(int x, int y, const Raster& picture) {
  const long long left = std::max<long long>(x, 0);
  const long long top = std::max<long long>(y, 0);
  const long long right = std::min<long long>(static_cast<long long>(x) + picture.width_, width_);
  const long long bottom = std::min<long long>(static_cast<long long>(y) + picture.height_, height_);
  if (left >= right || top >= bottom) return;

  const auto columns = static_cast<std::size_t>(right - left);
  if (x == 0 && y == 0 && picture.width_ == width_ && picture.height_ == height_) {
    std::memcpy(pixels_.data(), picture.pixels_.data(), pixels_.size() * sizeof(Pixel));
    return;
  }
  for (long long row = top; row < bottom; ++row) {
    const Pixel* from = picture.pixels_.data() + (row - y) * picture.width_ + (left - x);
    std::memcpy(pixels_.data() + row * width_ + left, from, columns * sizeof(Pixel));
  }
}

namespace {

// Columns whose pixel centres lie inside the ellipse on one row, as [first, last];
// empty when first > last. Worked out in doubles so that huge corners neither
// overflow nor lose the shape of boxes of ordinary size.
struct Span {
  long long first = 1;
  long long last = 0;
  bool Empty() const { return first > last; }
};

// floor and ceil for values well inside the range of long long, without a
// library call on the baseline x86-64 instruction set.
long long Floor(double v) {
  const auto t = static_cast<long long>(v);
  return t - (static_cast<double>(t) > v);
}
long long Ceil(double v) {
  const auto t = static_cast<long long>(v);
  return t + (static_cast<double>(t) < v);
}

// An ellipse inscribed in a w × h box, in coordinates relative to the box's
// top-left corner: its centre is (rx, ry).
struct EllipseBox {
  EllipseBox(long long w, long long h) : rx(w / 2.0), ry(h / 2.0), invRy(2.0 / static_cast<double>(h)), rows(h) {}

  double rx, ry, invRy;
  long long rows;

  Span Row(long long y) const {
    if (y < 0 || y >= rows) return {};
    const double dy = (static_cast<double>(y) + 0.5 - ry) * invRy;
    const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    const Span span{Ceil(rx - half - 0.5), Floor(rx + half - 0.5)};
    // Every row of the box keeps at least its middle pixels, so that narrow
    // ellipses stay closed and reach the top and bottom of their box.
    if (span.Empty()) return {Ceil(rx - 1.0), Floor(rx)};
    return span;
  }

  // A row's span and the part of it that is filled: a pixel is filled when
  // it and every pixel within `pen` steps across and along are inside; the
  // rest of the span is outline, which keeps the outline closed. With a pen of
  // 1 these are the four neighbours.
  EllipseRow RowWithFill(long long y, int pen) const {
    const Span row = Row(y);
    Span fill{row.first + pen, row.last - pen};
    for (int dy = 1; dy <= pen && !fill.Empty(); ++dy) {
      const long long inset = pen - dy;
      for (const Span other : {Row(y - dy), Row(y + dy)}) {
        if (other.Empty()) {
          fill = {};
          break;
        }
        fill.first = std::max(fill.first, other.first + inset);
        fill.last = std::min(fill.last, other.last - inset);
      }
    }
    if (fill.Empty()) fill = {};
    return {row.first, row.last, fill.first, fill.last};
  }
};

}  // namespace

// The shape of an ellipse depends only on the size of its box, so the spans of
// the last size drawn are kept: every ball of a frame has the same size.
const std::vector<EllipseRow>& Raster::ShapeOf(long long w, long long h, int penWidth) {
  if (w == shapeWidth_ && h == shapeHeight_ && penWidth == shapePen_) return shape_;
  const EllipseBox e(w, h);
  shape_.resize(static_cast<std::size_t>(h));
  for (long long y = 0; y < h; ++y) shape_[static_cast<std::size_t>(y)] = e.RowWithFill(y, penWidth);
  shapeWidth_ = w;
  shapeHeight_ = h;
  shapePen_ = penWidth;
  return shape_;
}

void Raster::Ellipse(int x1, int y1, int x2, int y2, int penWidth) {
  penWidth = std::max(penWidth, 1);
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  // Nothing of it lands on the raster (the hidden pendulums' balls).
  if (x2 <= 0 || x1 >= width_ || y2 <= 0 || y1 >= height_) return;

  const long long w = static_cast<long long>(x2) - x1;
  const long long h = static_cast<long long>(y2) - y1;
  const long long top = std::max<long long>(y1, 0);
  const long long bottom = std::min<long long>(y2, height_);

  // Paints columns [from, to] of a row, clipped to the raster.
  auto paint = [this](Pixel* line, long long from, long long to, Pixel color) {
    from = std::max<long long>(from, 0);
    to = std::min<long long>(to, width_ - 1);
    if (from <= to) std::fill(line + from, line + to + 1, color);
  };
  auto paintRow = [&](long long y, const EllipseRow& r) {
    if (r.first > r.last) return;
    Pixel* line = pixels_.data() + y * width_;
    if (r.fillFirst > r.fillLast) {
      paint(line, x1 + r.first, x1 + r.last, PenColor);
    } else {
      paint(line, x1 + r.first, x1 + r.fillFirst - 1, PenColor);
      paint(line, x1 + r.fillFirst, x1 + r.fillLast, BrushColor);
      paint(line, x1 + r.fillLast + 1, x1 + r.last, PenColor);
    }
  };

  if (h <= MaxShapeRows) {
    const std::vector<EllipseRow>& shape = ShapeOf(w, h, penWidth);
    for (long long y = top; y < bottom; ++y) paintRow(y, shape[static_cast<std::size_t>(y - y1)]);
    return;
  }

  // A box taller than any picture: only its visible rows are worked out.
  const EllipseBox e(w, h);
  for (long long y = top; y < bottom; ++y) paintRow(y, e.RowWithFill(y - y1, penWidth));
}

}  // namespace korvando
