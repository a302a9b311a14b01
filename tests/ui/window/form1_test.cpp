// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls, start state and first activation.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <functional>

#include "display/frame.h"
#include "form_fixture.h"
#include "ui/window/info_page.h"

namespace korvando {
namespace {

using testing::FormTest;
using testing::RgbOf;

// Checks the main window at its start, after its info page is hidden and at several zooms, against
// one shared table of expected controls. Controls() holds that table, and its rows fetch their
// widgets from whichever form a test passes in, so the tests on structure, tab order, zoom and
// captions all read the same expectations. The kind of a row decides which widget class is
// expected, how its caption is read and whether it should take the focus. Row order matters as
// well, because the tab tests take it for the creation order. The remaining tests compare start
// values, fonts, sampled pixels and the two pictures with fixed numbers.
enum class Kind { Panel, Label, Button, Slider, Radio, Image, PaintArea };

// Widgets are reached through functions instead of pointers because the table is built once per
// process, while the form is handed in by each test.
struct ControlRow {
  const char* name;
  std::function<QWidget*(TForm1&)> get;
  Kind kind;
  std::function<QWidget*(TForm1&)> parent;  // nullptr: the window's client area
  // Relative to the parent widget, as QWidget::geometry() reports it, in pixels at 1 : 1 zoom,
  // given as x, y, width, height.
  QRect geometry;
  QString caption;
  // The control's own shown flag, not whether it can be seen: controls lying under the info panel
  // at the start still count as visible here.
  bool visible;
};

// Expands to two initialisers, the member's name as a string and its getter, so one identifier
// fills both fields and the two cannot drift apart.
#define CONTROL(member) #member, [](TForm1& f) -> QWidget* { return f.member; }
#define PARENT(member) [](TForm1& f) -> QWidget* { return f.member; }
// An empty std::function, which tests as false; the structure test then takes ClientArea() as the
// expected parent.
const std::function<QWidget*(TForm1&)> Window = nullptr;

// Rows stand in creation order, which the tab tests rely on: a row moved here changes the expected
// Tab sequence. ScrollBar5 therefore comes before ScrollBar1, and Panel7 with its children comes
// last.
const std::vector<ControlRow>& Controls() {
  static const std::vector<ControlRow> rows = {
      {CONTROL(Image1), Kind::Image, Window, {8, 8, 1000, 400}, "", false},
      {CONTROL(PaintBox1), Kind::PaintArea, Window, {8, 8, 1000, 400}, "", true},
      {CONTROL(Panel1), Kind::Panel, Window, {8, 16, 2, 384}, "", true},
      {CONTROL(Panel2), Kind::Panel, Window, {1008, 16, 2, 384}, "", true},
      {CONTROL(Panel3), Kind::Panel, Window, {8, 616, 1001, 73}, "", true},
      {CONTROL(Label5), Kind::Label, PARENT(Panel3), {88, 28, 123, 16}, "Markierungslinien", true},
      {CONTROL(ScrollBar5), Kind::Slider, PARENT(Panel3), {240, 13, 441, 12}, "", true},
      {CONTROL(ScrollBar6), Kind::Slider, PARENT(Panel3), {240, 45, 441, 12}, "", true},
      {CONTROL(RadioButton4), Kind::Radio, PARENT(Panel3), {808, 40, 113, 17}, "Blenden an", true},
      {CONTROL(RadioButton5), Kind::Radio, PARENT(Panel3), {808, 16, 113, 17}, "Blenden aus", true},
      {CONTROL(Button9), Kind::Button, PARENT(Panel3), {696, 12, 41, 16}, "Reset", true},
      {CONTROL(Button10), Kind::Button, PARENT(Panel3), {696, 44, 41, 16}, "Reset", true},
      {CONTROL(Panel4), Kind::Panel, Window, {8, 416, 681, 193}, "", true},
      {CONTROL(Label3), Kind::Label, PARENT(Panel4), {240, 147, 192, 16}, "Simulationsgeschwindigkeit", true},
      {CONTROL(Label2), Kind::Label, PARENT(Panel4), {360, 67, 70, 16}, "Amplitude", true},
      {CONTROL(Label1), Kind::Label, PARENT(Panel4), {360, 27, 65, 16}, "Frequenz", true},
      {CONTROL(Label4), Kind::Label, PARENT(Panel4), {360, 107, 66, 16}, "Kopplung", true},
      {CONTROL(ScrollBar3), Kind::Slider, PARENT(Panel4), {32, 109, 321, 12}, "", true},
      {CONTROL(ScrollBar2), Kind::Slider, PARENT(Panel4), {32, 69, 321, 12}, "", true},
      {CONTROL(ScrollBar1), Kind::Slider, PARENT(Panel4), {32, 29, 321, 12}, "", true},
      {CONTROL(ScrollBar4), Kind::Slider, PARENT(Panel4), {32, 149, 201, 12}, "", true},
      {CONTROL(RadioButton1), Kind::Radio, PARENT(Panel4), {512, 40, 145, 17}, "fortlauende Welle", true},
      {CONTROL(RadioButton2), Kind::Radio, PARENT(Panel4), {512, 80, 113, 17}, "festes Ende", true},
      {CONTROL(RadioButton3), Kind::Radio, PARENT(Panel4), {512, 120, 113, 17}, "loses Ende", true},
      {CONTROL(Panel5), Kind::Panel, Window, {696, 416, 313, 193}, "", true},
      {CONTROL(Button5), Kind::Button, PARENT(Panel5), {16, 112, 75, 25}, "NULL", true},
      {CONTROL(Button3), Kind::Button, PARENT(Panel5), {120, 112, 75, 25}, "Stopp", true},
      {CONTROL(Button4), Kind::Button, PARENT(Panel5), {120, 112, 75, 25}, "Weiter", false},
      {CONTROL(Button2), Kind::Button, PARENT(Panel5), {120, 152, 75, 25}, "Ende ", true},
      {CONTROL(Button1), Kind::Button, PARENT(Panel5), {224, 112, 73, 25}, "Info", true},
      {CONTROL(Panel6), Kind::Panel, PARENT(Panel5), {16, 16, 177, 73}, "", true},
      {CONTROL(Label6), Kind::Label, PARENT(Panel6), {8, 4, 159, 32}, "harmonische Anregung    des ersten Pendels", true},
      {CONTROL(Button6), Kind::Button, PARENT(Panel6), {70, 42, 59, 25}, "AN", true},
      {CONTROL(Button7), Kind::Button, PARENT(Panel6), {70, 42, 59, 25}, "AUS", false},
      {CONTROL(Panel8), Kind::Panel, PARENT(Panel5), {208, 16, 89, 73}, "", true},
      {CONTROL(Label8), Kind::Label, PARENT(Panel8), {16, 8, 54, 16}, "Störung", true},
      {CONTROL(Button11), Kind::Button, PARENT(Panel8), {14, 40, 59, 25}, "An", true},
      {CONTROL(Panel7), Kind::Panel, Window, {8, 8, 1002, 681}, "", true},
      {CONTROL(Image2), Kind::Image, PARENT(Panel7), {128, 16, 761, 581}, "", true},
      {CONTROL(Label7), Kind::Label, PARENT(Panel7), {848, 656, 145, 16}, "", true},
      {CONTROL(Button8), Kind::Button, PARENT(Panel7), {424, 624, 169, 33}, "Simulation", true},
  };
  return rows;
}

// The casts rely on the row's kind being right for the widget. Kinds without a text give an empty
// string, which the callers treat as having no caption.
QString CaptionOf(QWidget* w, Kind kind) {
  if (kind == Kind::Button || kind == Kind::Radio) return static_cast<QAbstractButton*>(w)->text();
  if (kind == Kind::Label) return static_cast<QLabel*>(w)->text();
  return {};
}

bool TakesFocus(Kind kind) { return kind == Kind::Button || kind == Kind::Slider || kind == Kind::Radio; }

// The structure is read while the info page still shows; the focus policies are read in a second
// loop after HideInfoPage(), because the page affects which controls take the focus.
TEST_F(FormTest, EveryControlHasItsKindParentGeometryCaptionVisibilityAndFocus) {
  for (const ControlRow& row : Controls()) {
    SCOPED_TRACE(row.name);
    QWidget* w = row.get(*form);
    // Ends the whole test on a null widget, since the checks after it dereference w.
    ASSERT_NE(w, nullptr);
    // The expected parent of a top-level control is the client area inside the scroll area, not
    // the form itself.
    QWidget* parent = row.parent ? row.parent(*form) : form->ClientArea();
    EXPECT_EQ(w->parentWidget(), parent);
    EXPECT_EQ(w->geometry(), row.geometry);
    // isHidden() looks at the widget's own flag. isVisible() would also depend on the ancestors,
    // so a row's result would change with the state of its panel.
    EXPECT_EQ(!w->isHidden(), row.visible);
    switch (row.kind) {
      case Kind::Button: EXPECT_NE(qobject_cast<QPushButton*>(w), nullptr); break;
      case Kind::Slider: EXPECT_NE(qobject_cast<Slider*>(w), nullptr); break;
      case Kind::Radio: EXPECT_NE(qobject_cast<RadioButton*>(w), nullptr); break;
      case Kind::Label:
      case Kind::Image: EXPECT_NE(qobject_cast<QLabel*>(w), nullptr); break;
      // Either class will do for a panel, so a MarkerPanel passes whether or not it is a QFrame.
      case Kind::Panel: EXPECT_TRUE(qobject_cast<QFrame*>(w) != nullptr || qobject_cast<MarkerPanel*>(w) != nullptr); break;
      case Kind::PaintArea: EXPECT_NE(qobject_cast<PaintBox*>(w), nullptr); break;
    }
    EXPECT_EQ(w->objectName(), QString::fromLatin1(row.name));
    // Looking the name up from the form must lead back to the same widget, so another control
    // carrying the same object name and found first would show up here.
    EXPECT_EQ(form->findChild<QWidget*>(QString::fromLatin1(row.name)), w);
    // An empty caption in a row leaves the text unchecked, as for Label7; for buttons the
    // comparison is made in any case.
    if (!row.caption.isEmpty() || row.kind == Kind::Button) {
      EXPECT_EQ(CaptionOf(w, row.kind), row.caption);
    }
    if (row.kind == Kind::Button) {
      auto* b = static_cast<QPushButton*>(w);
      // No button may act as the default one for Enter, and none may hold an ampersand, which Qt
      // would turn into an Alt shortcut.
      EXPECT_FALSE(b->autoDefault());
      EXPECT_FALSE(b->isDefault());
      EXPECT_FALSE(b->text().contains('&'));
    }
  }
  // In the working window (the info page hidden) buttons, sliders and radio
  // buttons take the focus, nothing else does.
  form->HideInfoPage();
  for (const ControlRow& row : Controls()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.get(*form)->focusPolicy() != Qt::NoFocus, TakesFocus(row.kind));
  }
}

// Compares Qt's own focus chain with the table, without sending keys. Only the focus policy is
// tested, so hidden buttons such as Button4 are not filtered out on either side.
TEST_F(FormTest, CreationOrderStacksLaterControlsAboveAndOrdersTheTabChain) {
  // The info panel is the topmost child of the window; the tab chain runs
  // through the focusable controls in creation order.
  EXPECT_EQ(form->ClientArea()->children().last(), form->Panel7);
  form->HideInfoPage();  // the controls under it take the focus again
  std::vector<QWidget*> expected;
  for (const ControlRow& row : Controls()) {
    QWidget* w = row.get(*form);
    if (w->focusPolicy() & Qt::TabFocus) expected.push_back(w);
  }
  std::vector<QWidget*> chain;
  QWidget* w = expected.front();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    chain.push_back(w);
    // The focus chain is a ring through all widgets of the window, labels and panels included, so
    // the walk steps over those that Tab would not stop at.
    do w = w->nextInFocusChain(); while (!(w->focusPolicy() & Qt::TabFocus));
  }
  EXPECT_EQ(chain, expected);
}

// Tab from the focused control `times` times; the controls that had the focus.
std::vector<QWidget*> TabWalk(std::size_t times) {
  std::vector<QWidget*> visited;
  for (std::size_t i = 0; i < times; ++i) {
    // The focus is recorded before the key goes out. The walk thus begins with the current control
    // and leaves the focus one stop beyond the last one recorded; after as many steps as there are
    // stops it is back at the start.
    visited.push_back(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  return visited;
}

// Once the info page has gone, every shown button, slider and radio button is
// one Tab stop, in creation order, whichever radio button is checked; the
// focus that "Simulation" hands on starts at the first.
TEST_F(FormTest, TabStopsAtEveryShownControlOnceInCreationOrderFromTheFirst) {
  // QApplication::focusWidget() is null while no window of the program is active, so the
  // activation has to be waited for.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  ASSERT_EQ(QApplication::focusWidget(), form->Button8) << "the info page's Simulation at start";
  form->HideInfoPage();
  std::vector<QWidget*> expected;
  // row.visible drops Button4 and Button7, the hidden halves of their pairs. Button8 needs its own
  // exclusion: its row says visible, but its panel has just been hidden.
  for (const ControlRow& row : Controls())
    if (TakesFocus(row.kind) && row.visible && row.get(*form) != form->Button8) expected.push_back(row.get(*form));
  // The first focusable row is ScrollBar5, in the marker strip.
  ASSERT_EQ(QApplication::focusWidget(), expected.front());
  EXPECT_EQ(TabWalk(expected.size()), expected);
  EXPECT_EQ(QApplication::focusWidget(), expected.front()) << "the chain closes";

  // A radio button clicked with the mouse takes the focus; its group's other
  // buttons stay Tab stops.
  QTest::mouseClick(form->RadioButton2, Qt::LeftButton, {}, QPoint(5, 8));
  ASSERT_TRUE(form->RadioButton2->isChecked());
  ASSERT_EQ(QApplication::focusWidget(), form->RadioButton2);
  // TabWalk starts at the focused control, so the expected ring is turned to begin there:
  // RadioButton2, RadioButton3, Button5 and so on, with RadioButton1 at the end. The cyclic order
  // itself stays the same.
  std::rotate(expected.begin(), std::find(expected.begin(), expected.end(), form->RadioButton2), expected.end());
  EXPECT_EQ(TabWalk(expected.size()), expected);
}

// The scroll area around the layout is no Tab stop: once the info page has
// gone, the keys reach the first slider, not the view.
TEST_F(FormTest, PageDownAfterTheInfoPageMovesTheFirstSliderNotTheView) {
  // Smaller than the 1010 x 689 layout in both directions, so that the view has room to scroll and
  // a misdirected key would move it.
  form->resize(600, 400);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  form->HideInfoPage();
  auto* area = form->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
  // The view has scrolled to the focused slider at the layout's bottom.
  const int scrolled = area->verticalScrollBar()->value();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  // The slider starts at its minimum 8 and its page step is 1, so one Page Down gives 9.
  EXPECT_EQ(form->ScrollBar5->value(), 9);
  EXPECT_EQ(area->verticalScrollBar()->value(), scrolled);
}

// The thumb of the focused slider carries a mark that no other slider shows.
TEST_F(FormTest, AFocusedSliderMarksItsThumbAndOnlyThere) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  QScrollBar* s = form->ScrollBar1;
  // The reference picture has to be taken before the focus moves; the value stays the same between
  // the grabs, so differences come from the focus mark.
  const QImage unfocused = s->grab().toImage();
  s->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  const QImage focused = s->grab().toImage();
  // Filled by hand because QScrollBar::initStyleOption() is protected. The style works out the
  // thumb's place from range, value and page step, so a field left out here would give a wrong
  // rectangle.
  QStyleOptionSlider option;
  option.initFrom(s);
  option.orientation = Qt::Horizontal;
  option.minimum = s->minimum();
  option.maximum = s->maximum();
  option.sliderPosition = option.sliderValue = s->value();
  option.pageStep = s->pageStep();
  option.singleStep = s->singleStep();
  const QRect thumb = s->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, s);
  int changed = 0;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x)
      if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
        // Pixels of the grab are compared with a rectangle in widget coordinates; the two agree at
        // a device pixel ratio of 1.
        ++changed;
        EXPECT_TRUE(thumb.contains(x, y)) << x << "," << y;
      }
  // More than a stray pixel must change, or the mark would hardly be seen.
  EXPECT_GT(changed, 10);
  form->ScrollBar2->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  // Once ScrollBar2 has the focus, the first slider must look exactly as it did before, with no
  // trace of the mark left.
  EXPECT_EQ(s->grab().toImage(), unfocused);
}

// --- Zoom --------------------------------------------------------------------

class Zoomed : public FormTest, public ::testing::WithParamInterface<double> {};

// Each of the four numbers is rounded on its own. At 1.25 the line {8, 16, 2, 384} becomes {10,
// 20, 3, 480}, its width of 2.5 being rounded up.
QRect Times(const QRect& r, double z) {
  return QRect(qRound(r.x() * z), qRound(r.y() * z), qRound(r.width() * z), qRound(r.height() * z));
}

// Every control at its 1 : 1 place and size times the zoom, the fonts with
// them, the frame composed at the zoom, and the marker lines where their
// sliders put them, scaled.
TEST_P(Zoomed, EveryControlFontFrameAndMarkerScalesByTheZoom) {
  const double z = GetParam();
  view->SetZoom(z);
  EXPECT_EQ(view->Zoom(), z);
  for (const ControlRow& row : Controls()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.get(*form)->geometry(), Times(row.geometry, z));
  }
  // Font sizes are rounded like the geometry: at 1.5 the window font has 19.5, so 20 pixels, and
  // at 1.25 the small button font has 13.75, so 14.
  EXPECT_EQ(form->font().pixelSize(), qRound(13 * z));
  EXPECT_EQ(form->Button9->font().pixelSize(), qRound(11 * z));
  EXPECT_TRUE(form->Label1->font().bold());
  EXPECT_EQ(form->ClientArea()->minimumSize(), QSize(qRound(1010 * z), qRound(689 * z)));
  // The frame is measured in device pixels, so the screen's pixel ratio multiplies the zoom: 1000
  // wide at zoom 1.5 and ratio 2 makes 3000.
  EXPECT_EQ(Renderer().FrameBitmap.Width(), qRound(1000 * z * form->devicePixelRatioF()));
  EXPECT_EQ(Renderer().FrameBitmap.Height(), qRound(400 * z * form->devicePixelRatioF()));
  form->ScrollBar5->setValue(300);
  form->RadioButton4->click();  // the left shutter 8..300
  // Both ends count, so the width is 300 - 8 + 1 = 293.
  EXPECT_EQ(form->Panel1->geometry(), Times(QRect(8, 16, 293, 384), z));
  form->ScrollBar5->setValue(500);
  // With the shutters on, a slider shifts the panel and keeps the width it had: the left edge goes
  // to 500 and the 293 stay.
  EXPECT_EQ(form->Panel1->geometry(), Times(QRect(500, 16, 293, 384), z));
  // LayoutRect() must return the exact 1 : 1 rectangle even where the scaled one was rounded: at
  // 1.25 the width is 366.25, shown as 366, and still has to read as 293.
  EXPECT_EQ(form->LayoutRect(form->Panel1), QRect(500, 16, 293, 384));
  // Back at 1 : 1 everything is where it was.
  view->SetZoom(1.0);
  for (const ControlRow& row : Controls()) {
    if (row.get(*form) == form->Panel1 || row.get(*form) == form->Panel2) continue;  // moved above
    EXPECT_EQ(row.get(*form)->geometry(), row.geometry) << row.name;
  }
  EXPECT_EQ(form->font().pixelSize(), 13);
  EXPECT_EQ(Renderer().FrameBitmap.Width(), qRound(1000 * form->devicePixelRatioF()));
}

INSTANTIATE_TEST_SUITE_P(Zoom, Zoomed, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           // Test names may not contain a dot, so 1.25 becomes Zoom125. The cast
                           // cuts off decimals; the listed zooms are exact in binary, whereas 1.15
                           // would come out as 114.
                           return "Zoom" + std::to_string(static_cast<int>(info.param * 100));
                         });

// Requests outside the range are clamped, not ignored: 9 moves the zoom from 1 to 4 instead of
// leaving it at 1.
TEST_F(FormTest, ZoomStaysBetweenOneAndFour) {
  view->SetZoom(0.5);
  EXPECT_EQ(view->Zoom(), 1.0);
  view->SetZoom(9);
  EXPECT_EQ(view->Zoom(), 4.0);
  view->SetZoom(1);
}

TEST_F(FormTest, StartStateMatchesTheWindowDescription) {
  EXPECT_EQ(form->windowTitle(), "Korvando");
  EXPECT_FALSE(form->windowIcon().isNull());
  // Two independent groups each have one button checked: RadioButton1 for the chain's end,
  // RadioButton5 for the shutters.
  EXPECT_TRUE(form->RadioButton1->isChecked());
  EXPECT_TRUE(form->RadioButton5->isChecked());
  EXPECT_FALSE(form->RadioButton4->isChecked());
  struct Range { QScrollBar* s; int min, max, start; };
  for (const Range r : {Range{form->ScrollBar1, 30, 200, 106}, Range{form->ScrollBar2, 2, 20, 8},
                        Range{form->ScrollBar3, 200, 2000, 600}, Range{form->ScrollBar4, 3, 100, 50},
                        Range{form->ScrollBar5, 8, 1000, 8}, Range{form->ScrollBar6, 8, 1008, 1008}}) {
    EXPECT_EQ(r.s->minimum(), r.min);
    EXPECT_EQ(r.s->maximum(), r.max);
    EXPECT_EQ(r.s->value(), r.start);
    EXPECT_EQ(r.s->singleStep(), 1);
    // A page step equal to the single step means Page Down moves a slider by one, which the Page
    // Down test above counts on.
    EXPECT_EQ(r.s->pageStep(), 1);
    EXPECT_EQ(r.s->orientation(), Qt::Horizontal);
  }
  EXPECT_EQ(Machine().PendulumCount, 130);
  EXPECT_FALSE(Machine().Paused || Machine().QuitRequested || Machine().HarmonicOn || Machine().PulseOn);
  // The four numbers are the start values of ScrollBar1 to ScrollBar4 in that order. A changed
  // slider start therefore needs the matching default in ControlPositions changed too, or the last
  // comparison fails.
  const ControlPositions c = form->ReadControls();
  EXPECT_EQ(c, (ControlPositions{.frequency = 106,
                                 .amplitude = 8,
                                 .coupling = 600,
                                 .speed = 50,
                                 .runningWave = true,
                                 .fixedEnd = false,
                                 .looseEnd = false}));
  EXPECT_EQ(c, ControlPositions{}) << "a fresh ControlPositions is the window at its start";
}

// At 1094 x 920 the layout of 1010 x 689 fits and no scroll bar shows; 800 x 500 is too small both
// ways, so both appear.
TEST_F(FormTest, RestoredBoundsAndScrollBarsWhenTheWindowIsSmallerThanTheLayout) {
  EXPECT_EQ(form->pos(), QPoint(69, 112));
  EXPECT_EQ(form->size(), QSize(1094, 920));
  auto* area = form->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  QApplication::processEvents();
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
  form->resize(800, 500);
  QApplication::processEvents();
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  // The largest scroll position plus the visible width is the content's width, so the right edge
  // of the layout can be reached and nothing beyond it.
  EXPECT_EQ(area->horizontalScrollBar()->maximum() + area->viewport()->width(), TForm1::ClientSize.width());
}

// Bold does not simply follow the panel: Label5 and RadioButton4 share Panel3, yet just the label
// is bold, and Button9 there is smaller as well.
TEST_F(FormTest, FontsAreThe13PixelWindowFontBoldInsideTheParameterAndCommandPanels) {
  EXPECT_EQ(form->font().pixelSize(), 13);
  EXPECT_TRUE(form->Label1->font().bold());
  EXPECT_TRUE(form->Button6->font().bold());
  EXPECT_TRUE(form->Label8->font().bold());
  EXPECT_TRUE(form->Label5->font().bold());
  EXPECT_TRUE(form->Button8->font().bold());
  EXPECT_FALSE(form->RadioButton4->font().bold());
  EXPECT_FALSE(form->Label7->font().bold());
  EXPECT_EQ(form->Button9->font().pixelSize(), 11);
  EXPECT_FALSE(form->Button9->font().bold());
  // QFontInfo names the font really in use, while QFont::family() would merely repeat the request,
  // even if it had been substituted.
  const QString family = QFontInfo(form->font()).family();
  EXPECT_TRUE(family == "MS Sans Serif" || family == "Liberation Sans") << family.toStdString();
}

TEST_F(FormTest, CaptionsFitTheirControlsInTheChosenFont) {
  for (const ControlRow& row : Controls()) {
    SCOPED_TRACE(row.name);
    QWidget* w = row.get(*form);
    const QString caption = CaptionOf(w, row.kind);
    if (caption.isEmpty()) continue;
    const QFontMetrics metrics(w->font());
    // A wrapping label must fit its height and also need more than one line, so the long caption
    // of Label6 is really broken and not cut off.
    if (row.kind == Kind::Label && static_cast<QLabel*>(w)->wordWrap()) {
      EXPECT_LE(static_cast<QLabel*>(w)->heightForWidth(w->width()), w->height());
      EXPECT_GT(static_cast<QLabel*>(w)->heightForWidth(w->width()), metrics.height());  // two lines
    } else if (row.kind == Kind::Radio) {
      // A radio button's text shares the width with its round indicator and the gap after it, both
      // taken from the current style.
      const int indicator = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                            w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
      EXPECT_LE(indicator + metrics.horizontalAdvance(caption), w->width());
    } else {
      // Trimmed because "Ende " carries a trailing blank that need not fit; buttons must keep 4
      // pixels free besides the text.
      EXPECT_LE(metrics.horizontalAdvance(caption.trimmed()) + (row.kind == Kind::Button ? 4 : 0), w->width());
      EXPECT_LE(metrics.height(), w->height());
    }
  }
}

TEST_F(FormTest, AtStartTheInfoPanelCoversTheWorkingAreaOnTheWindowColour) {
  const QImage shot = Grab();
  EXPECT_EQ(shot.size(), TForm1::ClientSize);
  EXPECT_EQ(shot.pixel(3, 3), RgbOf(65, 65, 65));
  EXPECT_EQ(shot.pixel(3, 600), RgbOf(65, 65, 65));
  EXPECT_EQ(shot.pixel(60, 300), RgbOf(75, 75, 75));   // info panel, over the animation area
  EXPECT_EQ(shot.pixel(700, 650), RgbOf(75, 75, 75));  // over the marker strip
  // Panel7 starts at 8, 8 and Image2 at 128, 16 inside it; the 2 steps just inside the page's
  // corner. The next check does the same at the opposite corner, 2 pixels before the last column
  // and row.
  EXPECT_EQ(shot.pixel(8 + 128 + 2, 8 + 16 + 2), RgbOf(255, 255, 255));  // the info page
  EXPECT_EQ(shot.pixel(8 + 128 + 758, 8 + 16 + 578), RgbOf(255, 255, 255));
  // The page carries dark lettering.
  int dark = 0;
  // The loops keep to the page's own 761 x 581 pixels: the panel's grey of 75 lies below the limit
  // of 80 and would count as lettering.
  for (int y = 24; y < 24 + 581; ++y)
    for (int x = 136; x < 136 + 761; ++x) dark += qGray(shot.pixel(x, y)) < 80;
  EXPECT_GT(dark, 3000);
}

TEST_F(FormTest, InfoPageTextFitsThePicture) {
  QTextDocument text;
  LoadInfoPage(text);
  ASSERT_FALSE(text.isEmpty());
  // The picture is rendered directly instead of being grabbed from the window, so text running too
  // far shows up as non-white pixels in the 12-pixel margins.
  const QImage page = RenderInfoPicture(text);
  EXPECT_EQ(page.size(), QSize(761, 581));
  // Nothing runs off the bottom: the last rows and columns stay blank.
  for (int x = 0; x < page.width(); ++x)
    for (int y = page.height() - 12; y < page.height(); ++y) ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  for (int y = 0; y < page.height(); ++y)
    for (int x = page.width() - 12; x < page.width(); ++x) ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST_F(FormTest, FirstActivationZeroesTheChainAndDrawsBeneathTheInfoPanelOnce) {
  // The zeroed chain is in the frame; a later activation changes neither.
  EXPECT_EQ(Renderer().FrameBitmap.At(15, 200), BallBrush);
  // A value in the chain and a pixel in the frame serve as marks: a second zeroing would wipe the
  // first, a second drawing the other.
  Machine().Chain[1].X = 0.5L;
  Renderer().FrameBitmap.Set(0, 0, Rgb(1, 2, 3));
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(form, &activate);
  // Hiding and showing gives the window a second chance to run its first-activation work, besides
  // the activation event sent directly.
  form->hide();
  form->show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(Machine().Chain[1].X, 0.5L);
  EXPECT_EQ(Renderer().FrameBitmap.At(0, 0), Rgb(1, 2, 3));
}

TEST_F(FormTest, BackgroundAssetIsGreyWithTheRestLinePixelForPixel) {
  const QImage background(QStringLiteral(":/background.png"));
  ASSERT_EQ(background.size(), QSize(1000, 400));
  EXPECT_GE(background.depth(), 24);
  EXPECT_FALSE(background.hasAlphaChannel());
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 1000; ++x) {
      // The rest line starts at column 1, so the pixel at 0, 200 keeps the background grey.
      const QRgb want = (y == 200 && x >= 1) ? qRgb(175, 175, 175) : qRgb(128, 128, 128);
      ASSERT_EQ(background.pixel(x, y), want) << x << "," << y;
    }
}

}  // namespace
}  // namespace korvando
