// SPDX-License-Identifier: GPL-3.0-or-later
// The marker lines and shutters: geometry after each handler, what counts as a
// change, and what the animation area shows where a line has just been.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "display/frame.h"
#include "form_fixture.h"

namespace korvando {
namespace {

using testing::CountingSink;
using testing::FormTest;
using testing::RgbOf;

// One row of the table below: `arrange` brings the window to a starting state, `act` is the step
// under test, and the remaining fields are what must hold after it. Both rectangles are checked in
// every row, so a step on one side also proves that the other panel stayed put.
struct MarkerCase {
  const char* name;
  std::function<void(TForm1&)> arrange;
  std::function<void(TForm1&)> act;
  QRect left, right;  // Panel1, Panel2 afterwards
  int framesShown;    // by the action
};
// gtest calls this when it reports a parameter; without it a failure would dump the bytes of the
// struct.
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class MarkerEdgeCase : public FormTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerEdgeCase, SetsThePanelsAndShowsTheFrameAgain) {
  const MarkerCase& c = GetParam();
  c.arrange(*form);
  // Attached between the two steps, so frames that `arrange` causes don't count towards
  // `framesShown`.
  CountingSink sink(form->Renderer());
  c.act(*form);
  EXPECT_EQ(form->Panel1->geometry(), c.left);
  EXPECT_EQ(form->Panel2->geometry(), c.right);
  EXPECT_EQ(sink.shown, c.framesShown);
}

void Start(TForm1&) {}
void ShuttersOn(TForm1& f) { f.RadioButton4->click(); }

// Switching the shutters on takes their widths from the sliders. The left one runs from column 8
// through the slider's column: at 100 it is 100 - 8 + 1 = 93 wide, at the minimum 8 it is 1. The
// right one runs from the slider up to column 999: at 900 it is 1000 - 900 = 100 wide, from 1000
// on it is 0. Later slider moves shift a shutter but keep that width, until switching off makes
// 2-wide lines again. Each real change shows one frame, so moving both sliders gives 2 and a step
// without effect gives 0. Row names become test names and must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Markers, MarkerEdgeCase,
    ::testing::Values(
        MarkerCase{"LeftResetAt8ReportsNoChange", Start, [](TForm1& f) { f.Button9->click(); },
                   {8, 16, 2, 384}, {1008, 16, 2, 384}, 0},
        MarkerCase{"LeftResetClampsTo8", [](TForm1& f) { f.ScrollBar5->setValue(400); },
                   [](TForm1& f) { f.Button9->click(); }, {8, 16, 2, 384}, {1008, 16, 2, 384}, 1},
        MarkerCase{"RightResetGoesBackTo1008", [](TForm1& f) { f.ScrollBar6->setValue(500); },
                   [](TForm1& f) { f.Button10->click(); }, {8, 16, 2, 384}, {1008, 16, 2, 384}, 1},
        MarkerCase{"LinesFollowTheirSliders", Start,
                   [](TForm1& f) { f.ScrollBar5->setValue(250); f.ScrollBar6->setValue(700); },
                   {250, 16, 2, 384}, {700, 16, 2, 384}, 2},
        MarkerCase{"SlidersClampToTheirRanges", Start,
                   [](TForm1& f) { f.ScrollBar5->setValue(5000); f.ScrollBar6->setValue(-3); },
                   {1000, 16, 2, 384}, {8, 16, 2, 384}, 2},
        MarkerCase{"ShuttersOnAtTheLeftMinimumGiveOnePixelAndNoRightShutter", Start, ShuttersOn,
                   {8, 16, 1, 384}, {1008, 16, 0, 384}, 1},
        MarkerCase{"ShuttersOnCoverUpToAndFromTheSliders",
                   [](TForm1& f) { f.ScrollBar5->setValue(100); f.ScrollBar6->setValue(900); }, ShuttersOn,
                   {8, 16, 93, 384}, {900, 16, 100, 384}, 1},
        MarkerCase{"RightSliderAt1000GivesNoRightShutter", [](TForm1& f) { f.ScrollBar6->setValue(1000); },
                   ShuttersOn, {8, 16, 1, 384}, {1000, 16, 0, 384}, 1},
        MarkerCase{"MovingASliderSlidesTheShutterWithoutResizing",
                   [](TForm1& f) { f.ScrollBar5->setValue(100); ShuttersOn(f); },
                   [](TForm1& f) { f.ScrollBar5->setValue(300); }, {300, 16, 93, 384}, {1008, 16, 0, 384}, 1},
        MarkerCase{"WideLeftShutterMovedRightKeepsItsWidthPastTheLayout",
                   [](TForm1& f) { f.ScrollBar5->setValue(1000); ShuttersOn(f); },
                   [](TForm1& f) { f.ScrollBar5->setValue(500); }, {500, 16, 993, 384}, {1008, 16, 0, 384}, 1},
        MarkerCase{"RightShutterResetSlidesItTo1008KeepingItsWidth",
                   [](TForm1& f) { f.ScrollBar6->setValue(700); ShuttersOn(f); },
                   [](TForm1& f) { f.Button10->click(); }, {8, 16, 1, 384}, {1008, 16, 300, 384}, 1},
        MarkerCase{"ShuttersOffMakeLinesAtTheSliders",
                   [](TForm1& f) { f.ScrollBar5->setValue(100); ShuttersOn(f); f.ScrollBar6->setValue(950); },
                   [](TForm1& f) { f.RadioButton5->click(); }, {100, 16, 2, 384}, {950, 16, 2, 384}, 1},
        MarkerCase{"ShuttersOffAtStartChangeNothing", Start, [](TForm1& f) { f.RadioButton5->click(); },
                   {8, 16, 2, 384}, {1008, 16, 2, 384}, 0},
        MarkerCase{"ShuttersOnWhileOnChangeNothing",
                   [](TForm1& f) { f.ScrollBar5->setValue(100); ShuttersOn(f); f.ScrollBar5->setValue(50); },
                   ShuttersOn, {50, 16, 93, 384}, {1008, 16, 0, 384}, 0}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

TEST_F(FormTest, MarkersNeverTouchTheSimulation) {
  // 0.25 is exact in binary, so the equality check at the end can be strict.
  Machine().Chain[5].X = 0.25L;
  Machine().SimTime = 3;
  // Away from the ends, so that the two resets below really move something: 300 back to 8 and 600
  // back to 1008.
  form->ScrollBar5->setValue(300);
  form->RadioButton4->click();
  form->ScrollBar6->setValue(600);
  form->RadioButton5->click();
  form->Button9->click();
  form->Button10->click();
  EXPECT_EQ(Machine().Chain[5].X, 0.25L);
  EXPECT_EQ(Machine().SimTime, 3);
  // One expectation for four flags: it fails as soon as one of them is set.
  EXPECT_FALSE(Machine().Paused || Machine().HarmonicOn || Machine().PulseOn || Machine().QuitRequested);
}

TEST_F(FormTest, ChangeIsReportedOnlyWhenThePositionReallyChanges) {
  QSignalSpy changes(form->ScrollBar5, &QScrollBar::valueChanged);
  // 8 is already the value, and -50 is clamped to 8 before it is compared, so neither call emits
  // the signal.
  form->ScrollBar5->setValue(8);
  form->ScrollBar5->setValue(-50);
  EXPECT_EQ(changes.count(), 0);
  // Single step and page step are both 1 here: 8 to 9 to 10, with one signal for each.
  form->ScrollBar5->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  form->ScrollBar5->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(form->ScrollBar5->value(), 10);
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(FormTest, ArrowKeysMoveASliderTheWayTheyPointAndHomeEndReachItsEnds) {
  QScrollBar* s = form->ScrollBar5;
  s->setFocus();
  QTest::keyClick(s, Qt::Key_Right);
  QTest::keyClick(s, Qt::Key_Right);
  EXPECT_EQ(s->value(), 10);
  QTest::keyClick(s, Qt::Key_Left);
  EXPECT_EQ(s->value(), 9);
  // Page keys also move by 1, and down means towards higher values: 9 to 10 to 11. Up and PageUp
  // undo it.
  QTest::keyClick(s, Qt::Key_PageDown);
  QTest::keyClick(s, Qt::Key_Down);
  EXPECT_EQ(s->value(), 11);
  QTest::keyClick(s, Qt::Key_PageUp);
  QTest::keyClick(s, Qt::Key_Up);
  EXPECT_EQ(s->value(), 9);
  QTest::keyClick(s, Qt::Key_End);
  EXPECT_EQ(s->value(), 1000);
  // The panel's position shows that the key reached the marker's handler and not just the slider.
  EXPECT_EQ(form->Panel1->x(), 1000);
  QTest::keyClick(s, Qt::Key_Home);
  EXPECT_EQ(s->value(), 8);
}

// Where a line has just been, the animation area shows the last frame.
TEST_F(FormTest, AreaLeftByAMovedLineShowsTheFrameNotTheWindowColour) {
  form->HideInfoPage();  // as "Simulation" does; the run is paused
  Machine().Chain[1].X = 0.1L;
  // Renders the displaced chain into `FrameBitmap`, the reference for the pixel comparison below.
  Renderer().RenderFrame();
  // The left line leaves columns 8 and 9. The right one stops at 20 and goes back, which uncovers
  // columns 20 and 21; these four are the columns compared.
  form->ScrollBar5->setValue(200);
  form->ScrollBar6->setValue(20);
  form->ScrollBar6->setValue(1008);
  QApplication::processEvents();
  const QImage shot = Grab();
  for (int y = 16; y < 400; ++y) {
    for (int x : {8, 9, 20, 21}) {
      // The animation area starts at (8, 8) in the window, so window pixel (20, 16) is frame pixel
      // (12, 8).
      const Pixel p = Renderer().FrameBitmap.At(x - 8, y - 8);
      // ASSERT stops at the first wrong pixel; otherwise a missing repaint could report 4 · 384 =
      // 1536 failures.
      ASSERT_EQ(shot.pixel(x, y), RgbOf((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF)) << x << "," << y;
    }
  }
  // The lines themselves lie over the frame.
  EXPECT_NE(shot.pixel(200, 100), RgbOf(128, 128, 128));
  // The line at 200 is 2 wide: it covers 200 and 201, and 202 is the frame's grey again.
  EXPECT_NE(shot.pixel(201, 100), RgbOf(128, 128, 128));
  EXPECT_EQ(shot.pixel(202, 100), RgbOf(128, 128, 128));
}

TEST_F(FormTest, LinesAndShuttersLeaveTheTopAndBottomEightRowsUncovered) {
  form->HideInfoPage();
  form->ScrollBar5->setValue(500);
  form->ScrollBar6->setValue(600);
  // Clicked after the sliders are set, because the widths are fixed now: the left shutter covers 8
  // to 500, the right one 600 to 999.
  form->RadioButton4->click();
  QApplication::processEvents();
  const QImage shot = Grab();
  for (int x : {8, 300, 500, 600, 999}) {
    // Rows 15 and 400 are the neighbours of the panels' first and last rows, 16 and 399.
    EXPECT_EQ(shot.pixel(x, 15), RgbOf(128, 128, 128)) << x;
    EXPECT_EQ(shot.pixel(x, 400), RgbOf(128, 128, 128)) << x;
    EXPECT_NE(shot.pixel(x, 16), RgbOf(128, 128, 128)) << x;
    EXPECT_NE(shot.pixel(x, 399), RgbOf(128, 128, 128)) << x;
  }
  // Shutter fill between its bevels; columns 1000..1007 stay uncovered.
  EXPECT_EQ(shot.pixel(300, 300), RgbOf(97, 97, 97));
  EXPECT_EQ(shot.pixel(1003, 300), RgbOf(128, 128, 128));
  // 501 and 599 are the first and last columns of the gap between the shutters.
  EXPECT_EQ(shot.pixel(501, 300), RgbOf(128, 128, 128));
  EXPECT_EQ(shot.pixel(599, 300), RgbOf(128, 128, 128));
}

// In a window wider than the layout (as a maximized one is) a shutter moved
// right keeps its width and covers the window's colour beyond column 1009.
TEST_F(FormTest, AShutterMovedRightReachesPastTheLayoutButNotIntoTheTopAndBottomRows) {
  form->resize(1600, 1000);
  form->HideInfoPage();
  // The order matters: switched on at 1000 the shutter is 1000 - 8 + 1 = 993 wide, and moved to
  // 500 it covers 500 to 1492.
  form->ScrollBar5->setValue(1000);
  form->RadioButton4->click();
  form->ScrollBar5->setValue(500);
  QApplication::processEvents();
  const QImage shot = GrabClient(QRect(0, 0, 1600, 700));
  // Must hold before pixels are read, since the columns below reach far beyond the layout's width.
  ASSERT_EQ(shot.size(), QSize(1600, 700)) << "the client fills the window";
  for (int x : {500, 1009, 1010, 1300, 1492}) {
    // Only "not the window's colour" is asked here, as the shutter's bevels differ from its fill.
    EXPECT_NE(shot.pixel(x, 200), RgbOf(65, 65, 65)) << x;
    EXPECT_NE(shot.pixel(x, 16), RgbOf(65, 65, 65)) << x;
    EXPECT_NE(shot.pixel(x, 399), RgbOf(65, 65, 65)) << x;
  }
  EXPECT_EQ(shot.pixel(1200, 200), RgbOf(97, 97, 97));  // the shutter's fill
  // Only columns past the layout: further left, row 15 belongs to the animation area and isn't the
  // window's colour.
  for (int x : {1010, 1300, 1492}) {
    EXPECT_EQ(shot.pixel(x, 15), RgbOf(65, 65, 65)) << x;
    EXPECT_EQ(shot.pixel(x, 400), RgbOf(65, 65, 65)) << x;
  }
  // 500 + 993 = 1493 is the first column right of the shutter.
  EXPECT_EQ(shot.pixel(1493, 200), RgbOf(65, 65, 65));
  EXPECT_EQ(shot.pixel(600, 12), RgbOf(128, 128, 128));  // the animation's top rows stay in view
}

}  // namespace
}  // namespace korvando
