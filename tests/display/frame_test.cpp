// SPDX-License-Identifier: GPL-3.0-or-later
// Composing frames: where the balls land, which are visible, and the seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "display/frame.h"
#include "display/pictures.h"
#include "sim/wave_machine.h"

namespace korvando {
namespace {

// The background as the window's picture holds it: grey with the rest line
// in columns 1..999 of row 200.
Raster RestLineBackground() {
  Raster r(FrameWidth, FrameHeight, BackgroundGrey);
  for (int x = 1; x < FrameWidth; ++x) r.Set(x, RestRow, RestLineGrey);
  return r;
}

struct CountingSink : FrameSink {
  int shown = 0;
  const Raster* last = nullptr;
  void ShowFrameBitmap(const Raster& frame) override {
    ++shown;
    last = &frame;
  }
};

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    r.CreateFrameBitmap(background_);
    r.SetFrameSink(&sink_);
  }
  // The frame's pixels that are not background.
  int BallPixelsInColumns(int from, int to) const {
    int n = 0;
    for (int y = 0; y < FrameHeight; ++y)
      for (int x = from; x <= to; ++x) n += r.FrameBitmap.At(x, y) != background_.At(x, y);
    return n;
  }
  bool BallCentredAt(int cx, int cy) const {
    return r.FrameBitmap.At(cx, cy) == BallBrush && r.FrameBitmap.At(cx - 5, cy) == BallPen &&
           r.FrameBitmap.At(cx + 4, cy) == BallPen && r.FrameBitmap.At(cx, cy - 5) == BallPen &&
           r.FrameBitmap.At(cx, cy + 4) == BallPen;
  }

  Raster background_ = RestLineBackground();
  CountingSink sink_;
  WaveMachine m;
  FrameRenderer r{m};  // draws m's chain
};

TEST_F(FrameTest, ZeroedChainShows66BallsOnTheRestLineAndShowsTheFrameOnce) {
  r.RenderFrame();
  for (int i = 1; i <= 66; ++i) EXPECT_TRUE(BallCentredAt(BallColumn(i), RestRow)) << i;
  // Ten columns of ball per pendulum, nothing between them or of pendulum 67 on.
  EXPECT_EQ(BallPixelsInColumns(0, 999), 66 * 80);
  EXPECT_EQ(BallPixelsInColumns(996, 999), 0);
  EXPECT_EQ(sink_.shown, 1);
  EXPECT_EQ(sink_.last, &r.FrameBitmap);
}

TEST_F(FrameTest, EachFrameStartsFromTheWholeBackground) {
  m.Chain[3].X = 0.5L;
  r.RenderFrame();
  m.Chain[3].X = 0;
  r.RenderFrame();
  EXPECT_EQ(BallPixelsInColumns(40, 50), 80);
  EXPECT_TRUE(BallCentredAt(45, RestRow));
  EXPECT_EQ(r.FrameBitmap.At(45, 250), BackgroundGrey);
}

struct RowCase {
  const char* name;
  long double x;
  std::optional<int> row;  // centre row, none when not representable
  int visiblePixels;       // of this one ball
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class BallRows : public FrameTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(BallRows, PlacesOrDropsTheBallAndDrawsEveryOther) {
  const RowCase& c = GetParam();
  EXPECT_EQ(BallRow(c.x), c.row);
  m.Chain[10].X = c.x;
  r.RenderFrame();
  EXPECT_EQ(BallPixelsInColumns(145, 154), c.visiblePixels);
  for (int i = 1; i <= 66; ++i)
    if (i != 10) {
      ASSERT_TRUE(BallCentredAt(BallColumn(i), RestRow)) << i;
    }
  EXPECT_EQ(sink_.shown, 1);
}

constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Rows, BallRows,
    ::testing::Values(RowCase{"TieRoundsDownToEven", 0.125L, 212, 80},
                      RowCase{"TieRoundsUpToEven", 0.375L, 238, 80},
                      RowCase{"MinusTwoAndAHalfIsOffThePicture", -2.5L, -50, 0},
                      RowCase{"RowMinus4ShowsItsBottomRow", -2.04L, -4, 4},
                      RowCase{"RowMinus5IsGone", -2.05L, -5, 0},
                      RowCase{"Row404ShowsItsTopRow", 2.04L, 404, 4},
                      RowCase{"Row405IsGone", 2.05L, 405, 0},
                      RowCase{"Huge", 1e40L, std::nullopt, 0},
                      RowCase{"HugeNegative", -1e300L, std::nullopt, 0},
                      RowCase{"Infinite", Inf, std::nullopt, 0},
                      RowCase{"MinusInfinite", -Inf, std::nullopt, 0},
                      RowCase{"NaN", NaN, std::nullopt, 0}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(FrameTest, ShowFrameRepeatsTheLastFrameWithoutComposing) {
  m.Chain[5].X = 0.3L;
  r.RenderFrame();
  const std::vector<Pixel> before(r.FrameBitmap.Bits(), r.FrameBitmap.Bits() + FrameWidth * FrameHeight);
  m.Chain[5].X = -0.3L;
  r.ShowFrame();
  EXPECT_EQ(sink_.shown, 2);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), r.FrameBitmap.Bits()));
}

TEST_F(FrameTest, CreationDrawsTheBackgroundIn) {
  EXPECT_EQ(r.FrameBitmap.Width(), 1000);
  EXPECT_EQ(r.FrameBitmap.Height(), 400);
  EXPECT_TRUE(std::equal(background_.Bits(), background_.Bits() + FrameWidth * FrameHeight, r.FrameBitmap.Bits()));
}

// --- Frames at a device scale ----------------------------------------------------

class ScaledFrame : public FrameTest, public ::testing::WithParamInterface<double> {
 protected:
  static int Round(double v) { return static_cast<int>(std::lround(v)); }
};

// The frame is composed at the screen's resolution: its size, the rest line,
// and every ball a round disc of the scaled size with a closed outline of the
// scaled width, centred where the 1 : 1 ball is times the scale.
TEST_P(ScaledFrame, DrawsTheFieldTheRestLineAndRoundClosedBallsAtThatResolution) {
  const double s = GetParam();
  r.SetFrameScale(s);
  EXPECT_EQ(r.FrameScale(), s);
  m.Chain[10].X = 0.5L;  // row 250 at 1 : 1
  r.RenderFrame();
  ASSERT_EQ(r.FrameBitmap.Width(), Round(1000 * s));
  ASSERT_EQ(r.FrameBitmap.Height(), Round(400 * s));
  const int line = Round(200 * s), thickness = std::max(1, Round(s));
  for (int y = 0; y < r.FrameBitmap.Height(); ++y) {
    const bool onLine = y >= line && y < line + thickness;
    EXPECT_EQ(r.FrameBitmap.At(r.FrameBitmap.Width() - 1, y), onLine ? RestLineGrey : BackgroundGrey) << y;
  }
  EXPECT_EQ(r.FrameBitmap.At(0, line), BackgroundGrey);  // the line starts at column 1 times s

  const int d = Round(10 * s), pen = std::max(1, Round(s));
  for (const auto& [i, row] : {std::pair{10, 250}, std::pair{20, 200}, std::pair{66, 200}}) {
    SCOPED_TRACE(i);
    const int x1 = Round(15 * i * s - d / 2.0), y1 = Round(row * s - d / 2.0);
    int inside = 0;
    for (int y = y1 - 2; y < y1 + d + 2; ++y) {
      for (int x = x1 - 2; x < x1 + d + 2; ++x) {
        const Pixel p = r.FrameBitmap.At(x, y);
        const bool ball = p == BallPen || p == BallBrush;
        const bool inBox = x >= x1 && x < x1 + d && y >= y1 && y < y1 + d;
        if (!inBox) {
          EXPECT_FALSE(ball) << x << "," << y;
        }
        inside += ball;
        // Symmetric in both axes within the box.
        if (inBox) {
          const Pixel mx = r.FrameBitmap.At(2 * x1 + d - 1 - x, y), my = r.FrameBitmap.At(x, 2 * y1 + d - 1 - y);
          EXPECT_EQ(ball, mx == BallPen || mx == BallBrush) << x << "," << y;
          EXPECT_EQ(ball, my == BallPen || my == BallBrush) << x << "," << y;
        }
        // Closed: a fill pixel has ball pixels for `pen` steps in each direction.
        if (p == BallBrush) {
          for (int k = 1; k <= pen; ++k) {
            for (const auto& [dx, dy] : {std::pair{k, 0}, std::pair{-k, 0}, std::pair{0, k}, std::pair{0, -k}}) {
              const Pixel q = r.FrameBitmap.At(x + dx, y + dy);
              EXPECT_TRUE(q == BallPen || q == BallBrush) << x << "," << y;
            }
          }
        }
      }
    }
    // The middle row is d wide; the outline across it is `pen` pixels on each side.
    const int mid = y1 + d / 2;
    int pens = 0, width = 0;
    for (int x = x1; x < x1 + d; ++x) {
      width += r.FrameBitmap.At(x, mid) == BallPen || r.FrameBitmap.At(x, mid) == BallBrush;
      pens += r.FrameBitmap.At(x, mid) == BallPen;
    }
    EXPECT_EQ(width, d);
    EXPECT_EQ(pens, 2 * pen);
    EXPECT_GT(inside, d * d / 2);  // a disc, not a ring or a dot
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledFrame, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return "Scale" + std::to_string(static_cast<int>(info.param * 100));
                         });

// At scale 1 nothing changes: the picture is the window's, the frame the 1 : 1 one.
TEST_F(FrameTest, ScaleOneIsTheOneToOneFramePixelForPixel) {
  m.Chain[7].X = -0.33L;
  r.RenderFrame();
  const Raster before = r.FrameBitmap;
  r.SetFrameScale(2.0);
  r.RenderFrame();
  r.SetFrameScale(1.0);
  r.RenderFrame();
  ASSERT_EQ(r.FrameBitmap.Width(), before.Width());
  for (int y = 0; y < FrameHeight; ++y)
    for (int x = 0; x < FrameWidth; ++x) ASSERT_EQ(r.FrameBitmap.At(x, y), before.At(x, y)) << x << "," << y;
  const Raster drawn = ScaledBackground(1.0);
  for (int y = 0; y < FrameHeight; ++y)
    for (int x = 0; x < FrameWidth; ++x) ASSERT_EQ(drawn.At(x, y), background_.At(x, y)) << x << "," << y;
}

// Remembers what RenderChanges hands on; a box more costs it `boxCost` pixels.
struct ChangeSink : FrameSink {
  int whole = 0, parts = 0;
  std::vector<FrameBox> changed;
  long long boxCost = WindowBoxCost;
  void ShowFrameBitmap(const Raster&) override { ++whole; }
  void ShowFrameChanges(const Raster&, const std::vector<FrameBox>& boxes) override {
    ++parts;
    changed = boxes;
  }
  long long BoxCost() const override { return boxCost; }
};

// The scale, and what a box more costs the sink: a window's, or a canvas'
// (the page's, a tenth of it, which hands on boxes of a few balls each).
class FrameChanges : public ::testing::TestWithParam<std::pair<double, long long>> {};

// A long run of frames composed by parts, against the same frames composed
// whole: pixel for pixel equal, every pixel that changed lies in a band
// handed on, and there are few bands. Displacements of every kind: small
// steps, jumps, off the picture and back, NaN, the hidden pendulums.
TEST_P(FrameChanges, EqualTheWholeFrameAndNameEveryChangedPixel) {
  const auto [scale, boxCost] = GetParam();
  const Raster background = RestLineBackground();
  WaveMachine m;
  FrameRenderer byParts(m), whole(m);
  for (FrameRenderer* r : {&byParts, &whole}) {
    r->CreateFrameBitmap(background);
    r->SetFrameScale(scale);
  }
  ChangeSink sink;
  sink.boxCost = boxCost;
  byParts.SetFrameSink(&sink);
  Raster previous;
  for (int frame = 0; frame < 400; ++frame) {
    for (int i = 1; i <= BallsDrawn; ++i) {
      long double x = 1.5L * std::sin(0.07L * frame - 0.2L * i);
      if (frame % 97 == 13 && i % 5 == 0) x = 40;  // far off the picture
      if (frame % 89 == 7 && i == 3) x = std::numeric_limits<long double>::quiet_NaN();
      if (frame % 50 == 25) x = -x;                // a jump of the whole chain
      m.Chain[i].X = x;
    }
    byParts.RenderChanges();
    whole.RenderFrame();
    SCOPED_TRACE(frame);
    ASSERT_EQ(byParts.FrameBitmap.Width(), whole.FrameBitmap.Width());
    bool same = true;
    for (int y = 0; y < whole.FrameBitmap.Height() && same; ++y)
      for (int x = 0; x < whole.FrameBitmap.Width() && same; ++x)
        same = byParts.FrameBitmap.At(x, y) == whole.FrameBitmap.At(x, y);
    ASSERT_TRUE(same) << "differs from the whole frame";
    if (frame == 0) {
      EXPECT_EQ(sink.whole, 1) << "the first frame goes out whole";
    } else {
      // The boxes do not overlap: no pixel is shown twice.
      EXPECT_LE(sink.changed.size(), static_cast<std::size_t>(BallsDrawn));
      for (std::size_t a = 0; a < sink.changed.size(); ++a) {
        for (std::size_t b = a + 1; b < sink.changed.size(); ++b) {
          const FrameBox& p = sink.changed[a];
          const FrameBox& q = sink.changed[b];
          ASSERT_TRUE(p.right <= q.left || q.right <= p.left || p.bottom <= q.top || q.bottom <= p.top)
              << "boxes " << a << " and " << b << " overlap";
        }
      }
      for (int y = 0; y < previous.Height(); ++y) {
        for (int x = 0; x < previous.Width(); ++x) {
          if (previous.At(x, y) == byParts.FrameBitmap.At(x, y)) continue;
          const bool named = std::any_of(sink.changed.begin(), sink.changed.end(), [&](const FrameBox& b) {
            return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
          });
          ASSERT_TRUE(named) << "pixel (" << x << ", " << y << ") changed unannounced";
        }
      }
    }
    previous = byParts.FrameBitmap;
  }
  EXPECT_EQ(sink.parts, 399);
  // A new scale: the next frame goes out whole again.
  byParts.SetFrameScale(scale * 2);
  byParts.RenderChanges();
  EXPECT_EQ(sink.whole, 2);
}

constexpr long long Window = FrameSink::WindowBoxCost, Canvas = 2000;
INSTANTIATE_TEST_SUITE_P(Scale, FrameChanges,
                         ::testing::Values(std::pair{1.0, Window}, std::pair{1.5, Window}, std::pair{2.0, Window},
                                           std::pair{3.0, Window}, std::pair{1.0, Canvas}, std::pair{3.0, Canvas}));

// At a scale where neighbouring balls can touch, redrawing only the moved
// ones could wipe a neighbour: every frame then goes out whole.
TEST(FrameChangesAtATinyScale, GoOutWhole) {
  const Raster background = RestLineBackground();
  WaveMachine m;
  FrameRenderer r(m);
  r.CreateFrameBitmap(background);
  r.SetFrameScale(0.06);  // balls 1 pixel across, less than 1 pixel apart
  ChangeSink sink;
  r.SetFrameSink(&sink);
  for (int frame = 0; frame < 3; ++frame) {
    m.Chain[2].X = 0.5 * frame;
    r.RenderChanges();
  }
  EXPECT_EQ(sink.whole, 3);
  EXPECT_EQ(sink.parts, 0);
}

long long Pixels(const FrameBox& b) { return static_cast<long long>(b.right - b.left) * (b.bottom - b.top); }

// The least cost of showing `boxes` (in column order) in groups of
// neighbours at `boxCost` a box, tried over every grouping.
long long LeastCostByTryingAll(const std::vector<FrameBox>& boxes, long long boxCost) {
  const int n = static_cast<int>(boxes.size());
  long long least = std::numeric_limits<long long>::max();
  for (unsigned cuts = 0; cuts < (1u << std::max(n - 1, 0)); ++cuts) {
    long long cost = 0;
    FrameBox group = boxes[0];
    for (int k = 1; k <= n; ++k) {
      if (k == n || (cuts >> (k - 1) & 1u) != 0) {
        cost += boxCost + Pixels(group);
        if (k < n) group = boxes[k];
      } else {
        group = group.United(boxes[k]);
      }
    }
    least = std::min(least, cost);
  }
  return least;
}

struct GroupingCase {
  const char* name;
  double scale;
  std::vector<int> moved;  // balls moved from rest, each to its own height
  double amplitude;        // the heights: amplitude · sin(0.7 · index)
  std::size_t boxes;       // how many boxes the change needs, 0: not fixed
  long long boxCost = FrameSink::WindowBoxCost;  // what a box more costs the sink
};

// The moved balls are handed on in the grouping of least cost for the sink
// (checked against every grouping), covering each ball's old and new place:
// for a window a wave along the chain goes out as one box at zoom 1, for a
// sink whose boxes cost little (the page's canvas) in several.
TEST(FrameChangeGrouping, IsTheCheapestGroupingOfTheMovedBalls) {
  const std::vector<GroupingCase> cases = {
      {"wave at zoom 1", 1.0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0.8, 1},
      {"two balls far apart at zoom 4", 4.0, {2, 40}, 0.5, 2},
      {"two neighbours at zoom 4", 4.0, {20, 21}, 0.01, 1},
      {"a tall wave at zoom 4", 4.0, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 1.8, 0},
      {"scattered at zoom 2.5", 2.5, {1, 2, 5, 9, 10, 11, 30, 31, 32, 50, 51, 60}, 1.2, 0},
      {"one off the picture at zoom 3", 3.0, {5, 6, 7}, 30.0, 0},
      {"wave at zoom 1, cheap boxes", 1.0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0.8, 3, 2000},
      {"a tall wave at zoom 3, cheap boxes", 3.0, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 1.8, 0, 2000},
      {"two neighbours at zoom 1, free boxes", 1.0, {20, 21}, 0.3, 2, 0},
  };
  for (const GroupingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Raster background = RestLineBackground();
    WaveMachine m;
    FrameRenderer r(m);
    r.CreateFrameBitmap(background);
    r.SetFrameScale(c.scale);
    ChangeSink sink;
    sink.boxCost = c.boxCost;
    r.SetFrameSink(&sink);
    r.RenderChanges();  // whole: every ball at rest
    std::vector<FrameBox> wanted;
    for (const int i : c.moved) {
      const FrameBox before = r.BallBox(BallColumn(i), RestRow);
      m.Chain[i].X = c.amplitude * std::sin(0.7 * i) + 0.05;
      const FrameBox after = r.BallBox(BallColumn(i), *BallRow(m.Chain[i].X));
      if (before != after) wanted.push_back(before.United(after));
    }
    r.RenderChanges();
    ASSERT_EQ(sink.parts, 1);
    long long cost = 0;
    for (const FrameBox& b : sink.changed) cost += c.boxCost + Pixels(b);
    EXPECT_EQ(cost, LeastCostByTryingAll(wanted, c.boxCost));
    for (const FrameBox& w : wanted) {
      EXPECT_TRUE(std::any_of(sink.changed.begin(), sink.changed.end(), [&](const FrameBox& b) {
        return b.left <= w.left && b.right >= w.right && b.top <= w.top && b.bottom >= w.bottom;
      })) << "a moved ball's place is not in a box";
    }
    if (c.boxes > 0) {
      EXPECT_EQ(sink.changed.size(), c.boxes);
    }
  }
}

// The worksheet picture keeps a ball while any of it reaches into the area
// (which the picture clips it to) and drops one wholly beyond it, so a large
// swing never lands on the diagrams or the caption below.
TEST(PrintScene, KeepsTheBallsThatReachIntoTheArea) {
  struct Case {
    long double x;  // row 200 + 100·x
    bool kept;
  };
  for (const Case c : {Case{0.0L, true}, Case{2.04L, true}, Case{2.05L, false}, Case{3.5L, false},
                       Case{-2.04L, true}, Case{-2.05L, false}, Case{-4.0L, false}}) {
    SCOPED_TRACE(static_cast<double>(c.x));
    WaveMachine m;
    for (auto& p : m.Chain) p.X = c.x;
    const PrintScene scene = PrintSceneOf(m, {}, false);
    EXPECT_EQ(scene.balls.size(), c.kept ? static_cast<std::size_t>(BallsDrawn) : 0u);
  }
}

}  // namespace
}  // namespace korvando

namespace korvando {
namespace {

struct MediumFrameCase {
  const char* name;
  SecondMedium medium;
  Pixel brush;  // of the second medium's balls
};
void PrintTo(const MediumFrameCase& c, std::ostream* os) { *os << c.name; }

class MediumFrame : public FrameTest, public ::testing::WithParamInterface<MediumFrameCase> {};

// The second medium's balls in their own fill from the junction pendulum
// on, the first medium's as ever, and the junction a line from top to
// bottom in the gap before the junction pendulum.
TEST_P(MediumFrame, FillsTheSecondMediumsBallsAndDrawsTheJunction) {
  const MediumFrameCase& c = GetParam();
  m.Medium = c.medium;
  r.RenderFrame();
  for (int i = 1; i <= 66; ++i) {
    const Pixel fill = i >= c.medium.junction ? c.brush : BallBrush;
    EXPECT_EQ(r.FrameBitmap.At(BallColumn(i), RestRow), fill) << "ball " << i;
  }
  const int line = BallColumn(c.medium.junction) - BallSpacing / 2;
  for (int y = 0; y < FrameHeight; y += 7) {
    EXPECT_EQ(r.FrameBitmap.At(line, y), JunctionLineColour) << "row " << y;
    EXPECT_EQ(r.FrameBitmap.At(line - 1, y), background_.At(line - 1, y)) << "a thin line, row " << y;
    EXPECT_EQ(r.FrameBitmap.At(line + 1, y), background_.At(line + 1, y)) << "a thin line, row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Media, MediumFrame,
    ::testing::Values(MediumFrameCase{"heavier", {true, 33, 4.0, 1.0}, HeavierMediumBrush},
                      MediumFrameCase{"lighter", {true, 5, 0.25, 1.0}, LighterMediumBrush},
                      MediumFrameCase{"stiffer alone", {true, 60, 1.0, 4.0}, LighterMediumBrush}));

// A medium switched on, its junction moved and its fill changed while the
// frames go by their changes: each frame is the whole frame pixel for pixel.
TEST(MediumFrameChanges, EqualTheWholeFrameAsTheMediumChanges) {
  for (const double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const Raster background = RestLineBackground();
    WaveMachine m;
    FrameRenderer byParts(m), whole(m);
    for (FrameRenderer* r : {&byParts, &whole}) {
      r->CreateFrameBitmap(background);
      r->SetFrameScale(scale);
    }
    ChangeSink sink;
    byParts.SetFrameSink(&sink);
    for (int frame = 0; frame < 80; ++frame) {
      if (frame == 20) m.Medium = {true, 33, 4.0, 1.0};
      if (frame == 40) m.Medium.junction = 12;
      if (frame == 60) m.Medium.massRatio = 0.5;
      if (frame == 70) m.Medium.on = false;
      for (int i = 1; i <= BallsDrawn; ++i) m.Chain[i].X = 1.2L * std::sin(0.05L * frame - 0.3L * i);
      byParts.RenderChanges();
      whole.RenderFrame();
      bool same = true;
      for (int y = 0; y < whole.FrameBitmap.Height() && same; ++y)
        for (int x = 0; x < whole.FrameBitmap.Width() && same; ++x)
          same = byParts.FrameBitmap.At(x, y) == whole.FrameBitmap.At(x, y);
      ASSERT_TRUE(same) << "frame " << frame << " differs from the whole frame";
    }
    EXPECT_EQ(sink.whole, 5) << "the first frame and each change of the medium go out whole";
  }
}

}  // namespace
}  // namespace korvando
