// SPDX-License-Identifier: GPL-3.0-or-later
// Composing frames: where the balls land, which are visible, and the seam.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "display/frame.h"
#include "sim/chain.h"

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
  // Only the address is kept, so a test can tell that the sink was given FrameBitmap itself and
  // not a copy.
  const Raster* last = nullptr;
  void ShowFrameBitmap(const Raster& frame) override {
    ++shown;
    last = &frame;
  }
};

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    CreateFrameBitmap(background_);
    SetFrameSink(&sink_);
  }
  void TearDown() override {
    // The sink is a member of this fixture, so it has to be unregistered before the fixture is
    // destroyed.
    SetFrameSink(nullptr);
    ResetAllState();
  }
  // The frame's pixels that are not background.
  int BallPixelsInColumns(int from, int to) const {
    // Counts over the full height with both column bounds included; each differing pixel adds 1.
    int n = 0;
    for (int y = 0; y < FrameHeight; ++y)
      for (int x = from; x <= to; ++x) n += FrameBitmap.At(x, y) != background_.At(x, y);
    return n;
  }
  bool BallCentredAt(int cx, int cy) const {
    // A ball is ten pixels across and so has no middle pixel: centred on 150 it covers columns 145
    // to 154, hence 5 to one side and 4 to the other.
    return FrameBitmap.At(cx, cy) == BallBrush && FrameBitmap.At(cx - 5, cy) == BallPen &&
           FrameBitmap.At(cx + 4, cy) == BallPen && FrameBitmap.At(cx, cy - 5) == BallPen &&
           FrameBitmap.At(cx, cy + 4) == BallPen;
  }

  Raster background_ = RestLineBackground();
  CountingSink sink_;
};

TEST_F(FrameTest, ZeroedChainShows66BallsOnTheRestLineAndShowsTheFrameOnce) {
  RenderFrame();
  for (int i = 1; i <= 66; ++i) EXPECT_TRUE(BallCentredAt(BallColumn(i), RestRow)) << i;
  // Ten columns of ball per pendulum, nothing between them or of pendulum 67 on.
  EXPECT_EQ(BallPixelsInColumns(0, 999), 66 * 80);
  // Ball 66 is centred on column 990 and ends at 994; ball 67 would begin at 1000, just past the
  // picture.
  EXPECT_EQ(BallPixelsInColumns(996, 999), 0);
  EXPECT_EQ(sink_.shown, 1);
  EXPECT_EQ(sink_.last, &FrameBitmap);
}

TEST_F(FrameTest, EachFrameStartsFromTheWholeBackground) {
  Chain[3].X = 0.5L;
  RenderFrame();
  Chain[3].X = 0;
  RenderFrame();
  // The raised value put the ball on row 250. Had it not been wiped, both balls would count here
  // and give 160.
  EXPECT_EQ(BallPixelsInColumns(40, 50), 80);
  EXPECT_TRUE(BallCentredAt(45, RestRow));
  EXPECT_EQ(FrameBitmap.At(45, 250), BackgroundGrey);
}

struct RowCase {
  const char* name;
  long double x;
  std::optional<int> row;  // centre row, none when not representable
  int visiblePixels;       // of this one ball
};
// GoogleTest finds this by its name and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

// FrameTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class BallRows : public FrameTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(BallRows, PlacesOrDropsTheBallAndDrawsEveryOther) {
  const RowCase& c = GetParam();
  // The row is checked apart from the pixels, because a ball can have a valid row, such as -50,
  // and still show nothing.
  EXPECT_EQ(BallRow(c.x), c.row);
  Chain[10].X = c.x;
  RenderFrame();
  EXPECT_EQ(BallPixelsInColumns(145, 154), c.visiblePixels);
  for (int i = 1; i <= 66; ++i)
    if (i != 10) {
      // Stops at the first misplaced neighbour: a bad value in pendulum 10 must not disturb the
      // other 65.
      ASSERT_TRUE(BallCentredAt(BallColumn(i), RestRow)) << i;
    }
  EXPECT_EQ(sink_.shown, 1);
}

constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

// The expected rows follow 200 + 100 · x, with ties going to the even row: 0.125 gives 212.5 and
// so 212, 0.375 gives 237.5 and so 238. A ball covers its row - 5 to row + 4, so at -4 only its
// bottom row of 4 pixels is left, on row 0, and at 404 only its top one, on row 399.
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
  Chain[5].X = 0.3L;
  RenderFrame();
  // A copy, since a new composition would change FrameBitmap in place and leave nothing to compare
  // with.
  const std::vector<Pixel> before(FrameBitmap.Bits(), FrameBitmap.Bits() + FrameWidth * FrameHeight);
  // Moves the ball's due row from 230 to 170, so composing again would show up as a difference.
  Chain[5].X = -0.3L;
  ShowFrame();
  EXPECT_EQ(sink_.shown, 2);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), FrameBitmap.Bits()));
}

TEST_F(FrameTest, CreationDrawsTheBackgroundIn) {
  EXPECT_EQ(FrameBitmap.Width(), 1000);
  EXPECT_EQ(FrameBitmap.Height(), 400);
  // No frame has been rendered here, so these pixels come from CreateFrameBitmap in SetUp alone.
  EXPECT_TRUE(std::equal(background_.Bits(), background_.Bits() + FrameWidth * FrameHeight, FrameBitmap.Bits()));
}

}  // namespace
}  // namespace korvando
