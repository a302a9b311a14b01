// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a finger, with touch events as a touch screen delivers
// them (Qt hands them to the widgets as mouse presses): the menu's buttons,
// a long press that opens the menu where it takes nothing, a finger's wide
// target round each marker line and ball 1, and the mode list's rows.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenu>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTest>

#include "display/frame.h"
#include "form_fixture.h"
#include "form_script.h"
#include "front/hands.h"
#include "ui/lab/lab_panel.h"

namespace korvando {
namespace {

using testing::FormScript;
using testing::FormTest;

// The one touch screen of the tests, made once (Qt keeps its devices).
QPointingDevice* TouchScreen() {
  static QPointingDevice* device = QTest::createTouchDevice();
  return device;
}

// A finger on the window at `at`, a point of the client area in pixels.
void FingerDown(TForm1& form, QPoint at) {
  QTest::touchEvent(&form, TouchScreen()).press(0, form.ClientArea()->mapTo(&form, at), &form);
}
void FingerMove(TForm1& form, QPoint at) {
  QTest::touchEvent(&form, TouchScreen()).move(0, form.ClientArea()->mapTo(&form, at), &form);
}
void FingerUp(TForm1& form, QPoint at) {
  QTest::touchEvent(&form, TouchScreen()).release(0, form.ClientArea()->mapTo(&form, at), &form);
}

// A point of the 1 : 1 layout in the client's pixels at the window's zoom.
QPoint Shown(TForm1& form, double column, double row) {
  return QPoint(qRound(column * form.LayoutZoom()), qRound(row * form.LayoutZoom())) + form.Layout().Origin();
}

// Longer than a long press takes.
int LongPressWait() { return QGuiApplication::styleHints()->mousePressAndHoldInterval() + 300; }

// Both buttons open the menu below themselves, on the info page and in the
// working window, and leave the keyboard's focus where it was.
TEST_F(FormTest, TheMenuButtonsOpenTheMenuOnTheInfoPageAndInTheWindow) {
  QMenu* menu = view->ViewMenu();
  for (QPushButton* button : {form->InfoMenuButton, form->MenuButton}) {
    SCOPED_TRACE(button->objectName().toStdString());
    if (button == form->MenuButton) form->HideInfoPage();
    ASSERT_TRUE(button->isVisibleTo(form));
    QWidget* focused = QApplication::focusWidget();
    QTest::mouseClick(button, Qt::LeftButton);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_TRUE(menu->isVisible());
    // At the button's left edge, moved left only as far as the screen asks.
    const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_EQ(menu->x(), std::min(shown.left(), button->screen()->availableGeometry().right() + 1 - menu->width()));
    EXPECT_EQ(QApplication::focusWidget(), focused);
    menu->close();
  }
}

// The tempo and the single step are in the menu, and work without the lab
// view ever having been shown.
TEST_F(FormTest, TheMenuSetsTheTempoAndStepsWithoutTheLabView) {
  FormScript script(*form);
  QMenu* tempo = form->findChild<QMenu*>(QStringLiteral("TempoMenu"));
  ASSERT_NE(tempo, nullptr);
  QStringList names;
  for (const QAction* a : tempo->actions()) names << a->text();
  EXPECT_EQ(names, QStringList({"Maschinentempo", "×0,1", "×0,25", "×0,5", "×1", "×2"}));
  double stepped = 0;
  script.script[3] = [&] {
    tempo->actions().at(2)->trigger();  // ×0,25
    EXPECT_EQ(view->CycleRate(), 500);
    EXPECT_EQ(form->TheSession().CycleRate(), 500);
    EXPECT_EQ(view->Panel(), nullptr) << "no lab view made";
  };
  script.script[10] = [&] {
    QAction* step = nullptr;
    for (QAction* a : view->ViewMenu()->actions())
      if (a->text() == QStringLiteral("Einzelschritt")) step = a;
    ASSERT_NE(step, nullptr);
    const double before = Machine().SimTime;
    step->trigger();
    EXPECT_FALSE(form->Button4->isHidden()) << "paused: Weiter shows";
    script.script[20] = [&, before] {
      stepped = Machine().SimTime - before;
      form->Press(Command::Ende);
    };
  };
  form->Press(Command::Simulation);
  // One frame's worth of cycles at ×0,25, a step of Δt = 0.0005 each.
  EXPECT_NEAR(stepped, form->Pacer().CyclesPerFrame() * 0.0005, 1e-9);
  EXPECT_GT(stepped, 0);
}

// A finger held still opens the menu where it takes nothing: on the chain
// away from the lines and the ball, on the info page; not on a button, not on
// ball 1 (which it holds), not when it moves.
TEST_F(FormTest, ALongPressOfAFingerOpensTheMenuWhereItTakesNothing) {
  struct Case {
    const char* where;
    double column, row;  // window column and row at 1 : 1
    bool info;           // on the info page
    bool moves;
    bool opens;
  };
  const Case cases[] = {
      {"the chain, away from lines and ball", 500, 100, false, false, true},
      {"the info page", 60, 300, true, false, true},
      {"the lower panel's ground", 400, 680, false, false, true},
      {"a finger that wanders", 500, 100, false, true, false},
      {"ball 1, held", 23, 208, false, false, false},
      {"the left line", 14, 100, false, false, false},
      {"AN", 696 + 16 + 70 + 20, 416 + 16 + 42 + 12, false, false, false},
  };
  FormScript script(*form);
  std::vector<std::pair<std::string, bool>> seen;
  script.script[3] = [&] {
    QMenu* menu = view->ViewMenu();
    for (const Case& c : cases) {
      if (c.info) form->Panel7->show(); else form->HideInfoPage();
      const QPoint at = Shown(*form, c.column, c.row);
      FingerDown(*form, at);
      if (c.moves) {
        QTest::qWait(100);
        FingerMove(*form, at + QPoint(30, 0));
      }
      QTest::qWait(LongPressWait());
      seen.emplace_back(c.where, menu->isVisible());
      menu->close();
      FingerUp(*form, at);
      QTest::qWait(50);
    }
    form->Press(Command::Ende);
  };
  form->Press(Command::Simulation);
  ASSERT_EQ(seen.size(), std::size(cases));
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].second, cases[i].opens) << seen[i].first;
}

// A finger takes a line from further off than a mouse, at every offset
// within a finger's target (half of FingerTarget on screen each side),
// beside the animation too where the right line stands at its edge; a mouse
// keeps its 4 pixels.
TEST_F(FormTest, AFingerTakesAMarkerLineWithinAFingersTarget) {
  struct Case {
    const char* what;
    bool right;     // the right line at its edge, or the left moved to 300
    double offset;  // screen pixels from the line, + to the right
    bool finger;
    bool moves;
  };
  const Case cases[] = {
      {"on the line", false, 0, true, true},        {"3 px right", false, 3, true, true},
      {"6 px right", false, 6, true, true},         {"10 px left", false, -10, true, true},
      {"15 px right", false, 15, true, true},       {"21 px left", false, -21, true, true},
      {"30 px right", false, 30, true, false},      {"a mouse 6 px right", false, 6, false, false},
      {"right line, 10 px left", true, -10, true, true}, {"right line, beside the animation", true, 8, true, true},
  };
  form->resize(1300, 800);  // the client wider than the layout, as in a maximized window
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  form->HideInfoPage();
  const double zoom = form->LayoutZoom();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form->SetPosition(SliderName::LeftMarker, 300);
    form->SetPosition(SliderName::RightMarker, RightMarkerSlider.start);
    const int line = c.right ? RightMarkerSlider.start : 300;
    const QPoint at = Shown(*form, line, 100) + QPoint(qRound(c.offset), 0);
    const QPoint to = at - QPoint(qRound(100 * zoom), 0);
    QScrollBar* slider = c.right ? form->ScrollBar6 : form->ScrollBar5;
    if (c.finger) {
      FingerDown(*form, at);
      FingerMove(*form, to);
      FingerUp(*form, to);
    } else {
      QWidget* under = form->ClientArea()->childAt(at);
      ASSERT_NE(under, nullptr);
      QTest::mousePress(under, Qt::LeftButton, {}, under->mapFrom(form->ClientArea(), at));
      QMouseEvent move(QEvent::MouseMove, QPointF(under->mapFrom(form->ClientArea(), to)),
                       QPointF(form->ClientArea()->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(under, &move);
      QTest::mouseRelease(under, Qt::LeftButton, {}, under->mapFrom(form->ClientArea(), to));
    }
    const int moved = line - slider->value();
    if (c.moves) {
      EXPECT_NEAR(moved, 100 - c.offset / zoom, 1);
    } else {
      EXPECT_EQ(moved, 0);
    }
  }
}

// A finger takes ball 1 within a finger's target round it, where a mouse
// must land within 5 pixels of its box.
TEST_F(FormTest, AFingerTakesBallOneWithinAFingersTarget) {
  FormScript script(*form);
  std::vector<std::pair<int, bool>> held;
  script.script[3] = [&] {
    for (const int offset : {0, 8, 15, -15, 30}) {  // screen pixels beside the ball's centre
      const QPoint at = Shown(*form, MarkerColumn(1), AreaTop + RestRow) + QPoint(0, offset);
      FingerDown(*form, at);
      FingerMove(*form, at + QPoint(0, 2 * QApplication::startDragDistance()));
      held.emplace_back(offset, Machine().HandHeld);
      FingerUp(*form, at);
      QTest::qWait(20);
    }
    form->Press(Command::Ende);
  };
  form->Press(Command::Simulation);
  const double reach = FingerTarget / 2;  // on screen, from the ball's centre
  for (const auto& [offset, taken] : held) EXPECT_EQ(taken, std::abs(offset) < reach) << offset << " px";
}

// With a touch screen the mode list's rows are a finger's target high.
TEST_F(FormTest, TheModeListsRowsAreAFingersTargetHighWithATouchScreen) {
  TouchScreen();
  form->RadioButton2->click();  // a fixed end: the chain's eigenfrequencies
  view->SetLab(true);
  LabPanel* panel = view->Panel();
  ASSERT_NE(panel, nullptr);
  panel->ShowResonances(true);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  QListWidget* list = panel->ModeList;
  ASSERT_GT(list->count(), 3);
  for (int row = 0; row < 3; ++row) {
    EXPECT_GE(list->visualItemRect(list->item(row)).height(), FingerTarget) << "row " << row;
  }
}

}  // namespace
}  // namespace korvando
