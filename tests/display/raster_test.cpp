// SPDX-License-Identifier: GPL-3.0-or-later
// The raster layer: picture copies and the shape of ellipses.
#include <gtest/gtest.h>

#include <climits>

#include "display/raster.h"

namespace korvando {
namespace {

// Checks pixel by pixel what the raster's Draw and Ellipse leave on a small canvas. Canvas hands
// out a fresh raster whose ground, outline and fill differ in colour, so a pixel read back tells
// which step painted it. The tests go from exact pixels to general properties: one ball is
// compared with a drawn pattern, then many sizes with symmetry and closure rules, then shifted
// balls with a whole one, and last come extreme, empty and swapped corners.
constexpr Pixel Paper = Rgb(1, 2, 3);
constexpr Pixel Pen = Rgb(0, 0, 0);
constexpr Pixel Brush = Rgb(255, 255, 170);

Raster Canvas(int w, int h) {
  Raster r(w, h, Paper);
  r.PenColor = Pen;
  r.BrushColor = Brush;
  return r;
}

TEST(RasterDraw, CopiesAPictureClippedAtEveryEdge) {
  Raster picture(4, 3);
  // Each pixel carries its own source coordinates, so a copied pixel shows where it came from;
  // blue 9 keeps it apart from Paper, whose blue is 3.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) picture.Set(x, y, Rgb(x, y, 9));
  Raster r = Canvas(6, 5);
  r.Draw(-1, -1, picture);  // top-left corner cut off
  // With the picture at (-1, -1), canvas (0, 0) shows source (1, 1), and canvas (2, 1) shows the
  // last source pixel, (3, 2). Column 3 would need source column 4, so it stays Paper.
  EXPECT_EQ(r.At(0, 0), Rgb(1, 1, 9));
  EXPECT_EQ(r.At(2, 1), Rgb(3, 2, 9));
  EXPECT_EQ(r.At(3, 0), Paper);
  r.Draw(4, 3, picture);  // bottom-right corner cut off
  EXPECT_EQ(r.At(5, 4), Rgb(1, 1, 9));
  r.Draw(INT_MAX, INT_MIN, picture);  // entirely outside: nothing, no overflow
  r.Draw(0, 0, Raster());
  EXPECT_EQ(r.At(4, 0), Paper);
}

// The 10 × 10 ball: rows of the inside, '#' outline, 'o' fill.
TEST(RasterEllipse, TenByTenIsARoundBallInsideItsBox) {
  Raster r = Canvas(14, 14);
  // The right and bottom corners are exclusive: 2 to 12 covers columns and rows 2 to 11, ten each.
  r.Ellipse(2, 2, 12, 12);
  const char* expected[] = {
      "..............",
      "..............",
      ".....####.....",
      "...##oooo##...",
      "...#oooooo#...",
      "..#oooooooo#..",
      "..#oooooooo#..",
      "..#oooooooo#..",
      "..#oooooooo#..",
      "...#oooooo#...",
      "...##oooo##...",
      ".....####.....",
      "..............",
      "..............",
  };
  for (int y = 0; y < 14; ++y) {
    std::string row;
    for (int x = 0; x < 14; ++x) {
      const Pixel p = r.At(x, y);
      // A fourth colour becomes '?', which matches nothing in the pattern.
      row += p == Pen ? '#' : p == Brush ? 'o' : p == Paper ? '.' : '?';
    }
    EXPECT_EQ(row, expected[y]) << "row " << y;
  }
}

TEST(RasterEllipse, IsSymmetricAndClosedForManyBoxSizes) {
  for (int w = 1; w <= 24; ++w) {
    for (int h = 1; h <= 24; h += 5) {
      Raster r = Canvas(w + 2, h + 2);
      r.Ellipse(1, 1, 1 + w, 1 + h);
      for (int y = 0; y < h + 2; ++y) {
        for (int x = 0; x < w + 2; ++x) {
          const Pixel p = r.At(x, y);
          const bool inBox = x >= 1 && x <= w && y >= 1 && y <= h;
          if (!inBox) {
            ASSERT_EQ(p, Paper) << w << "x" << h << " at " << x << "," << y;
          }
          // The box fills columns 1 to w, so x mirrors to w + 1 - x, and the margin columns 0 and
          // w + 1 swap.
          ASSERT_EQ(p, r.At(w + 1 - x, y)) << "mirror x " << w << "x" << h;
          ASSERT_EQ(p, r.At(x, h + 1 - y)) << "mirror y " << w << "x" << h;
          // A filled pixel never touches the outside: the outline is closed.
          if (p == Brush) {
            // These neighbours exist: the box check above has already ended the test if a Brush
            // pixel lay in the margin.
            ASSERT_NE(r.At(x - 1, y), Paper);
            ASSERT_NE(r.At(x + 1, y), Paper);
            ASSERT_NE(r.At(x, y - 1), Paper);
            ASSERT_NE(r.At(x, y + 1), Paper);
          }
        }
      }
      // Touches all four sides of its box.
      bool top = false, bottom = false, left = false, right = false;
      for (int x = 1; x <= w; ++x) top |= r.At(x, 1) != Paper, bottom |= r.At(x, h) != Paper;
      for (int y = 1; y <= h; ++y) left |= r.At(1, y) != Paper, right |= r.At(w, y) != Paper;
      EXPECT_TRUE(top && bottom && left && right) << w << "x" << h;
    }
  }
}

TEST(RasterEllipse, ClipsAtAllFourEdgesLikeTheUnclippedBall) {
  // The ball drawn half off each edge equals the matching part of a ball drawn whole.
  Raster whole = Canvas(30, 30);
  whole.Ellipse(10, 10, 20, 20);
  struct Shift { int dx, dy; };
  // The whole ball's centre is at 15, so a shift of 15 puts it on an edge of the 30-pixel canvas.
  for (const Shift s : {Shift{-15, 0}, Shift{15, 0}, Shift{0, -15}, Shift{0, 15}}) {
    Raster r = Canvas(30, 30);
    r.Ellipse(10 + s.dx, 10 + s.dy, 20 + s.dx, 20 + s.dy);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        const int wx = x - s.dx, wy = y - s.dy;
        // For dx = 15, canvas column 25 compares with column 10 of the whole ball; positions that
        // map outside that canvas must be Paper.
        const Pixel want = (wx >= 0 && wx < 30 && wy >= 0 && wy < 30) ? whole.At(wx, wy) : Paper;
        ASSERT_EQ(r.At(x, y), want) << s.dx << "," << s.dy << " at " << x << "," << y;
      }
  }
}

TEST(RasterEllipse, AnyIntegerCornersAreSafe) {
  Raster r = Canvas(20, 10);
  // This box is wider than an int can hold, so its size cannot be computed in int without
  // overflow.
  r.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // covers the canvas: filled
  EXPECT_EQ(r.At(10, 5), Brush);
  Raster empty = Canvas(20, 10);
  empty.Ellipse(INT_MAX - 10, 0, INT_MAX, 10);
  empty.Ellipse(5, 5, 5, 9);   // no width
  empty.Ellipse(0, 3, 10, 3);  // no height
  empty.Ellipse(-100, -100, -90, -90);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(empty.At(x, y), Paper);
  Raster flipped = Canvas(14, 14), straight = Canvas(14, 14);
  // Corners given in reverse order must draw the same ball.
  flipped.Ellipse(12, 12, 2, 2);
  straight.Ellipse(2, 2, 12, 12);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) ASSERT_EQ(flipped.At(x, y), straight.At(x, y));
}

}  // namespace
}  // namespace korvando
