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
// empty when first > last. Coordinates are doubles so that huge corners neither
// overflow nor lose the shape of boxes of ordinary size.
struct Span {
  double first = 1;
  double last = 0;
  bool Empty() const { return first > last; }
};

struct EllipseGeometry {
  double cx, cy, rx, ry;

  Span Row(long long y) const {
    const double dy = (static_cast<double>(y) + 0.5 - cy) / ry;
    if (!(dy > -1.0 && dy < 1.0)) return {};
    const double half = rx * std::sqrt(1.0 - dy * dy);
    const Span span{std::ceil(cx - half - 0.5), std::floor(cx + half - 0.5)};
    // Every row of the box keeps at least its middle pixels, so that narrow
    // ellipses stay closed and reach the top and bottom of their box.
    if (span.Empty()) return {std::ceil(cx - 1.0), std::floor(cx)};
    return span;
  }
};

}  // namespace

void Raster::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;

  const EllipseGeometry e{(static_cast<double>(x1) + x2) / 2.0, (static_cast<double>(y1) + y2) / 2.0,
                          (static_cast<double>(x2) - x1) / 2.0, (static_cast<double>(y2) - y1) / 2.0};

  const long long top = std::max<long long>(y1, 0);
  const long long bottom = std::min<long long>(y2, height_);
  const double maxColumn = width_ - 1;

  for (long long y = top; y < bottom; ++y) {
    const Span row = e.Row(y);
    if (row.Empty()) continue;
    // A pixel is filled when it and its four neighbours are all inside; the
    // rest of the row's span is outline, which keeps the outline closed.
    const Span up = e.Row(y - 1);
    const Span down = e.Row(y + 1);
    Span fill{row.first + 1, row.last - 1};
    if (up.Empty() || down.Empty()) {
      fill = {};
    } else {
      fill.first = std::max({fill.first, up.first, down.first});
      fill.last = std::min({fill.last, up.last, down.last});
    }

    const double first = std::max(row.first, 0.0);
    const double last = std::min(row.last, maxColumn);
    if (first > last) continue;
    Pixel* line = pixels_.data() + y * width_;
    for (auto x = static_cast<long long>(first); x <= static_cast<long long>(last); ++x) {
      const auto column = static_cast<double>(x);
      line[x] = (column >= fill.first && column <= fill.last) ? BrushColor : PenColor;
    }
  }
}

}  // namespace korvando
