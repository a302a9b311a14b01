// SPDX-License-Identifier: GPL-3.0-or-later
// Hands on the real window: pendulum 1 dragged while the run goes on and
// while it is paused, the marker lines dragged through their sliders, and the
// cursor that shows what can be taken.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QPointingDevice>
#include <QTest>
#include <QTouchEvent>

#include "display/frame.h"
#include "form_fixture.h"
#include "form_script.h"
#include "ui/classroom/hand_tool.h"

namespace korvando {
namespace {

using testing::FormScript;
using testing::FormTest;

// A mouse event at `at` of `w`, as the window system delivers one.
void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}
void Press(QWidget* w, QPoint at) { Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton); }
void Drag(QWidget* w, QPoint at) { Mouse(w, QEvent::MouseMove, at, Qt::LeftButton); }
void Hover(QWidget* w, QPoint at) { Mouse(w, QEvent::MouseMove, at, Qt::NoButton); }
void Release(QWidget* w, QPoint at) { Mouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton); }

// Ball 1's centre in the animation area at the zoom of the window.
QPoint BallOne(TForm1& form, double x) { return QPoint(BallColumn(1), qRound(200 + 100 * x)) * form.LayoutZoom(); }

TEST(HandTool, ThePointersRowIsTheDisplacementWithinTheFrame) {
  EXPECT_EQ(HandTool::DisplacementAtRow(200), 0.0);
  EXPECT_EQ(HandTool::DisplacementAtRow(280), 0.8);
  EXPECT_EQ(HandTool::DisplacementAtRow(-50), -2.0);
  EXPECT_EQ(HandTool::DisplacementAtRow(1000), 1.99);
}

// Taken during the harmonic drive: "AN" shows, the screen reader hears of the
// hand, pendulum 1 follows the pointer, a wave leaves it, and let go it
// relaxes from where it was.
TEST_F(FormTest, PendulumOneDraggedWhileTheRunGoesOn) {
  FormScript script(*form);
  QWidget* area = form->PaintBox1;
  script.script[3] = [&] { form->Button6->click(); };  // AN
  script.script[200] = [&] {
    const QPoint at = BallOne(*form, static_cast<double>(Machine().Chain[1].X)) + QPoint(4, 3);  // within the box
    Press(area, at);
    EXPECT_FALSE(Machine().HandHeld) << "a press is not yet a grab";
    Drag(area, at + QPoint(0, QApplication::startDragDistance()));  // a drag is
    EXPECT_TRUE(Machine().HandHeld);
    EXPECT_FALSE(Machine().HarmonicOn);
    EXPECT_FALSE(form->Button6->isHidden()) << "AN shows";
    EXPECT_TRUE(form->PaintBox1->accessibleDescription().contains(QStringLiteral("von Hand")));
    EXPECT_EQ(area->cursor().shape(), Qt::ClosedHandCursor);
  };
  for (int pass = 201; pass <= 400; ++pass) {
    script.script[pass] = [&, pass] { Drag(area, QPoint(15, 200 + (pass - 200) / 2)); };
  }
  script.script[401] = [&] {
    EXPECT_EQ(Machine().HandX, 1.0);
    EXPECT_GT(Machine().HandV, 0) << "moving down";
    EXPECT_EQ(Machine().ChainPrev[1].X, 1.0L);
    Release(area, QPoint(15, 300));
    EXPECT_FALSE(Machine().HandHeld);
    EXPECT_EQ(Machine().ReleaseX, 1.0);
  };
  script.script[600] = [&] {
    EXPECT_GT(std::fabs(static_cast<double>(Machine().Chain[6].X)), 0.01) << "the wave left";
    EXPECT_LT(Machine().Chain[1].X, 0.5L) << "relaxing";
    form->Button2->click();
  };
  form->Button8->click();
}

// While paused the ball follows the pointer and the frame shows it; the rest
// of the chain stays as it was.
TEST_F(FormTest, PendulumOneDraggedWhilePausedMovesAloneAndIsShown) {
  FormScript script(*form);
  QWidget* area = form->PaintBox1;
  script.script[3] = [&] { form->Button3->click(); };  // Stopp
  script.script[5] = [&] {
    const double rest = static_cast<double>(Machine().Chain[2].X);
    Press(area, BallOne(*form, 0));
    Drag(area, QPoint(15, 260));
    EXPECT_EQ(Machine().Chain[1].X, static_cast<long double>(0.6));
    EXPECT_EQ(static_cast<double>(Machine().Chain[2].X), rest);
    EXPECT_TRUE(Machine().Paused);
    const Raster& frame = Renderer().FrameBitmap;
    EXPECT_EQ(frame.At(15, 260), BallBrush) << "ball 1 drawn where it is held";
    EXPECT_EQ(frame.At(15, 200), RestLineGrey) << "and no longer on the rest line";
    Release(area, QPoint(15, 260));
    form->Button2->click();
  };
  form->Button8->click();
}

// A click on ball 1 (a press and a release where it was, or a move shorter
// than the platform's drag distance) takes nothing, running and paused; a
// press held for the platform's drag time takes it; a shutter over the ball
// takes the press itself.
TEST_F(FormTest, AClickOnBallOneIsNotAGrabButAHeldPressIs) {
  FormScript script(*form);
  QWidget* area = form->PaintBox1;
  const auto ball = [&] { return BallOne(*form, static_cast<double>(Machine().Chain[1].X)); };
  const auto click = [&](QWidget* on, QPoint at) {
    Press(on, at);
    Drag(on, at + QPoint(QApplication::startDragDistance() - 1, 0) / 2);
    Release(on, at);
  };
  script.script[3] = [&] { form->Press(Command::An); };
  script.script[100] = [&] {
    click(area, ball());
    EXPECT_TRUE(Machine().HarmonicOn) << "running";
    EXPECT_FALSE(Machine().HandHeld);
    form->Press(Command::Stopp);
  };
  script.script[102] = [&] {
    click(area, ball());
    EXPECT_TRUE(Machine().HarmonicOn) << "paused";
    // The left shutter closed over ball 1: a click and a drag on it take no ball.
    form->SetPosition(SliderName::LeftMarker, 100);
    form->SetShutters(true);
    QWidget* shutter = form->Panel1;
    const QPoint onShutter = shutter->mapFromGlobal(area->mapToGlobal(ball()));
    click(shutter, onShutter);
    Press(shutter, onShutter);
    Drag(shutter, onShutter + QPoint(0, 40));
    Release(shutter, onShutter + QPoint(0, 40));
    EXPECT_TRUE(Machine().HarmonicOn) << "through the shutter";
    EXPECT_FALSE(Machine().HandHeld);
    form->SetShutters(false);
    // Held still for the drag time: taken.
    Press(area, ball());
    QTest::qWait(QApplication::startDragTime() + 200);
    EXPECT_TRUE(Machine().HandHeld);
    EXPECT_FALSE(Machine().HarmonicOn);
    Release(area, ball());
    EXPECT_FALSE(Machine().HandHeld);
    form->Press(Command::Ende);
  };
  form->Press(Command::Simulation);
}

// Two fingers at once on a touch screen: each keeps what it took. Finger A
// holds ball 1 while finger B drags the right line; A's moves move the ball
// alone, B's the line alone, and once both are lifted nothing is held. A
// cancelled touch lets go of the ball too.
TEST_F(FormTest, EachFingerKeepsItsOwnGrip) {
  FormScript script(*form);
  QWidget* area = form->PaintBox1;
  QPointingDevice* screen = QTest::createTouchDevice();
  script.script[3] = [&] { form->Button3->click(); };  // Stopp: the ball follows the hand at once
  script.script[5] = [&] {
    const QPoint ball = BallOne(*form, 0);
    const auto onPanel2 = [&](int column) { return form->Panel2->mapFrom(form->ClientArea(), QPoint(column, 108)); };
    const QPoint drag(0, QApplication::startDragDistance());
    QTest::touchEvent(area, screen).press(0, ball, area);
    QTest::touchEvent(area, screen).move(0, ball + drag, area);
    ASSERT_TRUE(Machine().HandHeld) << "finger A took the ball";
    QTest::touchEvent(area, screen).stationary(0).press(1, onPanel2(1008), form->Panel2);
    QTest::touchEvent(area, screen).move(0, QPoint(15, 260), area).stationary(1);
    EXPECT_EQ(Machine().Chain[1].X, static_cast<long double>(0.6)) << "A's move is the ball's";
    EXPECT_EQ(form->ScrollBar6->value(), 1008) << "and not the line's";
    QTest::touchEvent(area, screen).stationary(0).move(1, onPanel2(900), form->Panel2);
    EXPECT_EQ(form->ScrollBar6->value(), 900) << "B's move is the line's";
    EXPECT_EQ(Machine().Chain[1].X, static_cast<long double>(0.6)) << "and not the ball's";
    QTest::touchEvent(area, screen).stationary(0).release(1, onPanel2(900), form->Panel2);
    EXPECT_TRUE(Machine().HandHeld) << "B's lift is not A's";
    QTest::touchEvent(area, screen).release(0, QPoint(15, 260), area);
    EXPECT_FALSE(Machine().HandHeld) << "both lifted, nothing held";

    // A touch the system cancels: the ball is let go.
    QTest::touchEvent(area, screen).press(2, QPoint(15, 260), area);
    QTest::touchEvent(area, screen).move(2, QPoint(15, 280), area);
    ASSERT_TRUE(Machine().HandHeld);
    QTouchEvent cancel(QEvent::TouchCancel, screen);
    QApplication::sendEvent(area, &cancel);
    EXPECT_FALSE(Machine().HandHeld) << "a cancelled touch holds nothing";
    // And the ball can be taken afresh, by the mouse.
    Press(area, BallOne(*form, static_cast<double>(Machine().Chain[1].X)));
    Drag(area, QPoint(15, 300));
    EXPECT_TRUE(Machine().HandHeld);
    Release(area, QPoint(15, 300));
    EXPECT_FALSE(Machine().HandHeld);
    form->Button2->click();
  };
  form->Button8->click();
}

// A press within 4 pixels of a line takes it; the line moves through its
// slider, so its handler places it (and a shutter) as the slider does.
TEST_F(FormTest, MarkerLinesDraggedMoveTheirSliders) {
  form->HideInfoPage();
  Hover(form->Panel1, QPoint(1, 100));
  EXPECT_EQ(form->Panel1->cursor().shape(), Qt::SizeHorCursor);
  // Events go on to the panel that was pressed, wherever it has moved to.
  const auto onPanel1 = [&](int column) { return form->Panel1->mapFrom(form->ClientArea(), QPoint(column, 108)); };
  Press(form->Panel1, onPanel1(9));  // the left line at window column 8
  EXPECT_EQ(form->ScrollBar5->value(), 8) << "a press alone moves nothing";
  Drag(form->Panel1, onPanel1(150));
  Drag(form->Panel1, onPanel1(300));
  Release(form->Panel1, onPanel1(300));
  EXPECT_EQ(form->ScrollBar5->value(), 300);
  EXPECT_EQ(form->Panel1->geometry(), QRect(300, 16, 2, 384));

  form->ScrollBar6->setValue(600);
  form->RadioButton4->click();  // shutters: the right one from 600 to 1000
  const QPoint edge = form->PaintBox1->mapFromGlobal(form->Panel2->mapToGlobal(QPoint(1, 50)));
  Press(form->PaintBox1, edge - QPoint(3, 0));  // just left of the shutter, on the area
  Drag(form->PaintBox1, QPoint(700 - 8, 50));
  Release(form->PaintBox1, QPoint(700 - 8, 50));
  EXPECT_EQ(form->ScrollBar6->value(), 700);
  form->ScrollBar6->setValue(600);
  const QRect bySlider = form->Panel2->geometry();
  form->ScrollBar6->setValue(700);
  EXPECT_EQ(form->Panel2->geometry().x(), 700);
  EXPECT_EQ(form->Panel2->geometry().size(), bySlider.size());

  // Far from every line and from ball 1 the pointer takes nothing.
  Press(form->PaintBox1, QPoint(500, 300));
  Drag(form->PaintBox1, QPoint(520, 300));
  Release(form->PaintBox1, QPoint(520, 300));
  EXPECT_EQ(form->ScrollBar5->value(), 300);
  EXPECT_EQ(form->ScrollBar6->value(), 700);
  EXPECT_FALSE(Machine().HandHeld);
  EXPECT_EQ(form->PaintBox1->cursor().shape(), Qt::ArrowCursor);
}

// In a fitted window the layout sits in the middle of it: the pointer's
// column is still read in the layout's own columns.
TEST_F(FormTest, ALineDraggedInAFittedWindowFollowsThePointersColumn) {
  form->resize(2100, 1500);
  view->SetFit(true);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  ASSERT_GT(form->Layout().Origin().x(), 0) << "the layout is centred, not at the client's corner";
  form->HideInfoPage();
  const double zoom = form->LayoutZoom();
  const auto column = [&](int c) { return QPoint(qRound((c - 8) * zoom), qRound(100 * zoom)); };
  Press(form->PaintBox1, column(8) + QPoint(1, 0));
  Drag(form->PaintBox1, column(150));
  Drag(form->PaintBox1, column(300));
  Release(form->PaintBox1, column(300));
  EXPECT_EQ(form->ScrollBar5->value(), 300);
}

}  // namespace
}  // namespace korvando
