// SPDX-License-Identifier: GPL-3.0-or-later
// A small raster layer: a 32-bit pixel buffer with picture copies and
// pen-outlined, brush-filled ellipses. Pixels are 0xFFRRGGBB, rows top to
// bottom without padding, the layout a QImage of format RGB32 wraps as is.
// Built with KORVANDO_RASTER_RGBA (the browser edition) a pixel is
// 0xFFBBGGRR instead: in little-endian memory the bytes R, G, B, A of a
// canvas' ImageData, so the page puts the raster on its canvas as it is.
#pragma once

#include <cstdint>
#include <vector>

namespace korvando {

using Pixel = std::uint32_t;

#ifdef KORVANDO_RASTER_RGBA
inline constexpr int RedShift = 0, BlueShift = 16;
#else
inline constexpr int RedShift = 16, BlueShift = 0;
#endif

constexpr Pixel Rgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<Pixel>(r & 0xFF) << RedShift) | (static_cast<Pixel>(g & 0xFF) << 8) |
         (static_cast<Pixel>(b & 0xFF) << BlueShift);
}
constexpr int RedOf(Pixel p) { return static_cast<int>((p >> RedShift) & 0xFF); }
constexpr int GreenOf(Pixel p) { return static_cast<int>((p >> 8) & 0xFF); }
constexpr int BlueOf(Pixel p) { return static_cast<int>((p >> BlueShift) & 0xFF); }

// One row of an ellipse, in columns relative to its box's left edge: the span
// inside it and the filled part of that span (each empty when first > last).
struct EllipseRow {
  long long first, last, fillFirst, fillLast;
};

class Raster {
 public:
  Raster() = default;
  Raster(int width, int height, Pixel fill = Rgb(255, 255, 255));

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel* Bits() { return pixels_.data(); }
  const Pixel* Bits() const { return pixels_.data(); }
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void Set(int x, int y, Pixel p) { pixels_[static_cast<std::size_t>(y) * width_ + x] = p; }

  // Copies `picture` in with its top-left corner at (x, y), clipped.
  void Draw(int x, int y, const Raster& picture);
  // Copies [x1, x2) × [y1, y2) of `picture` to the same place here, clipped
  // to both.
  void CopyRect(const Raster& picture, int x1, int y1, int x2, int y2);

  // Fills [x1, x2) × [y1, y2) with `color`, clipped.
  void FillRect(int x1, int y1, int x2, int y2, Pixel color);
  // A straight line from (x1, y1) to (x2, y2), both ends included, `width`
  // pixels thick (a square of that size at every point), clipped.
  void Line(int x1, int y1, int x2, int y2, Pixel color, int width = 1);

  Pixel PenColor = Rgb(0, 0, 0);
  Pixel BrushColor = Rgb(255, 255, 255);

  // The ellipse inscribed in [x1, x2) × [y1, y2): an outline in the pen colour
  // around a brush fill, clipped; any integer corners are safe. The outline is
  // closed and `penWidth` pixels wide (at least 1): a pixel is filled when
  // every pixel within that many steps left, right, up and down is inside.
  void Ellipse(int x1, int y1, int x2, int y2, int penWidth = 1);

 private:
  static constexpr long long MaxShapeRows = 4096;
  const std::vector<EllipseRow>& ShapeOf(long long w, long long h, int penWidth);

  std::vector<EllipseRow> shape_;
  long long shapeWidth_ = -1;
  long long shapeHeight_ = -1;
  int shapePen_ = 0;

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace korvando
