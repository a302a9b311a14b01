// SPDX-License-Identifier: GPL-3.0-or-later
// The window read from the back row and worked by keyboard: the radio buttons'
// marks at the zoom, a click anywhere in a radio button's box, the controls
// under the info page out of the keyboard's reach.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <set>
#include <vector>

#include "form_fixture.h"
#include "ui/classroom/focus_outline.h"
#include "ui/classroom/quick_guide.h"

namespace korvando {
namespace {

using testing::FormTest;
using testing::ViewOf;

// The mark's width in the middle row of `strip` (the button left of its
// caption): from the first to the last pixel that differs from the panel's
// grey, which the strip's right edge shows.
int MarkWidth(const QImage& strip) {
  const int row = strip.height() / 2;
  const QRgb panel = strip.pixel(strip.width() - 1, row);
  int first = -1, last = -1;
  for (int c = 0; c < strip.width(); ++c) {
    if (strip.pixel(c, row) == panel) continue;
    if (first < 0) first = c;
    last = c;
  }
  return first < 0 ? 0 : last - first + 1;
}

class RadioMark : public FormTest, public ::testing::WithParamInterface<double> {};

// Chosen and not chosen look plainly different at every zoom, and the mark
// grows with it.
TEST_P(RadioMark, GrowsWithTheZoomAndShowsTheChoice) {
  const double zoom = GetParam();
  ViewOf(*form).SetZoom(zoom);
  QApplication::processEvents();
  const QImage chosen = form->RadioButton1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage other = form->RadioButton2->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const double dpr = form->devicePixelRatioF();
  // The caption's first column is the window's: nothing at its left but the mark.
  const QImage chosenMark = chosen.copy(0, 0, qRound(RadioButton::CaptionLeft * zoom * dpr) - 1, chosen.height());
  const QImage otherMark = other.copy(0, 0, qRound(RadioButton::CaptionLeft * zoom * dpr) - 1, other.height());
  EXPECT_NEAR(MarkWidth(chosenMark), RadioButton::MarkDiameter * zoom * dpr, 1.5);
  EXPECT_NEAR(MarkWidth(otherMark), RadioButton::MarkDiameter * zoom * dpr, 1.5);
  const QPoint centre = QRectF(form->RadioButton1->MarkRect()).center().toPoint() * dpr;
  EXPECT_LT(qGray(chosen.pixel(centre)), 60) << "a dark dot";
  EXPECT_GT(qGray(other.pixel(centre)), 200) << "an empty light disc";
  // Halfway between the centre and the rim the dot has ended: light in both.
  const QPoint between = centre + QPoint(qRound(RadioButton::MarkDiameter * zoom * dpr * 0.33), 0);
  EXPECT_GT(qGray(chosen.pixel(between)), 200);
  EXPECT_GT(qGray(other.pixel(between)), 200);
}

INSTANTIATE_TEST_SUITE_P(Zoom, RadioMark, ::testing::Values(1.0, 2.0, 3.0));

// A click anywhere in a radio button's box chooses it: right of its caption,
// and below the caption at the box's bottom row.
TEST_F(FormTest, ARadioButtonTakesAClickAnywhereInItsBox) {
  struct Case {
    QRadioButton* radio;
    QPoint at;
  };
  for (const Case& c : {Case{form->RadioButton2, {110, 8}}, Case{form->RadioButton3, {100, 16}},
                        Case{form->RadioButton1, {140, 1}}, Case{form->RadioButton4, {112, 9}}}) {
    SCOPED_TRACE(c.radio->objectName().toStdString());
    ASSERT_FALSE(c.radio->isChecked());
    QTest::mouseClick(c.radio, Qt::LeftButton, {}, c.at);
    EXPECT_TRUE(c.radio->isChecked());
  }
}

// The Tab stops from the focused control on, once round the chain.
std::vector<QWidget*> TabRound() {
  std::vector<QWidget*> stops;
  std::set<QWidget*> seen;
  while (QWidget* w = QApplication::focusWidget()) {
    if (!seen.insert(w).second) break;
    stops.push_back(w);
    QTest::keyClick(w, Qt::Key_Tab);
  }
  return stops;
}

// While the info page covers the window, Tab goes round "Simulation" and what
// lies beside the page only, and the covered controls take no key; once it
// has gone, they are all in reach again.
TEST_F(FormTest, TheInfoPageKeepsTheControlsUnderItOutOfReach) {
  for (const bool lab : {false, true}) {
    SCOPED_TRACE(lab ? "with the lab view" : "the window alone");
    ViewOf(*form).SetLab(lab);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    ASSERT_TRUE(form->Panel7->isVisible());
    const std::vector<QWidget*> stops = TabRound();
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.front(), form->Button8);
    for (QWidget* w : stops) {
      const bool beside = form->Panel7->isAncestorOf(w) || !form->Panel7->geometry().intersects(
                                                                 QRect(w->mapTo(form->ClientArea(), QPoint()), w->size()));
      EXPECT_TRUE(beside) << w->objectName().toStdString() << " under the info page";
    }
    EXPECT_EQ(stops.size() > 1, lab) << "the lab view's controls lie beside the page";
    EXPECT_EQ(view->findChild<FocusOutline*>()->Target(), QApplication::focusWidget()) << "Tab shows the ring";
    // Keys go to the focused control only: "Blenden an" never has it.
    EXPECT_EQ(form->RadioButton4->focusPolicy(), Qt::NoFocus);

    form->HideInfoPage();
    EXPECT_EQ(form->RadioButton4->focusPolicy(), Qt::StrongFocus);
    EXPECT_GT(TabRound().size(), 15u);
    // "Info" pressed by keyboard: the page comes back over it and the focus
    // goes to "Simulation", so the next Space starts the run again.
    form->Button1->setFocus(Qt::TabFocusReason);
    form->Panel7->show();
    EXPECT_EQ(QApplication::focusWidget(), form->Button8);
  }
}

class FocusRing : public FormTest, public ::testing::WithParamInterface<double> {};

// Tab puts a bright ring round(2 · zoom) wide around the focused control; no
// pixel changes but the ring's and the two controls' own (the style's mark
// moves); a mouse press puts it away.
TEST_P(FocusRing, FollowsTheKeyboardAndChangesNoOtherPixel) {
  const double zoom = GetParam();
  ViewOf(*form).SetZoom(zoom);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  form->HideInfoPage();
  auto* ring = view->findChild<FocusOutline*>();
  ASSERT_NE(ring, nullptr);
  QWidget* from = QApplication::focusWidget();
  ASSERT_NE(from, nullptr);
  EXPECT_EQ(ring->Target(), nullptr) << "no ring before the keyboard moves the focus";
  const QRect all(QPoint(0, 0), form->ClientArea()->size());
  const QImage before = GrabClient(all);
  QTest::keyClick(from, Qt::Key_Tab);
  QWidget* to = QApplication::focusWidget();
  ASSERT_NE(to, from);
  ASSERT_EQ(ring->Target(), to);
  const int w = qRound(2 * zoom);
  EXPECT_EQ(ring->Width(), w);
  const QRect control(to->mapTo(form->ClientArea(), QPoint(0, 0)), to->size());
  EXPECT_EQ(ring->Bounds(), control.adjusted(-w, -w, w, w));
  const QImage after = GrabClient(all);
  const double dpr = form->devicePixelRatioF();
  const QRect old(from->mapTo(form->ClientArea(), QPoint(0, 0)), from->size());
  const QRect outer = ring->Bounds();
  int ringPixels = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      const QPoint p(qFloor(x / dpr), qFloor(y / dpr));
      const bool inRing = outer.contains(p) && !control.contains(p);
      if (inRing) {
        ringPixels += after.pixel(x, y) == FocusOutline::Color.rgb();
      } else if (!control.contains(p) && !old.contains(p) && before.pixel(x, y) != after.pixel(x, y)) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") changed outside the ring";
        return;
      }
    }
  }
  EXPECT_GE(ringPixels, qFloor(2 * w * (control.width() + control.height()) * dpr * dpr));
  // Moving on moves the ring; a click puts it away.
  QTest::keyClick(to, Qt::Key_Tab);
  EXPECT_EQ(ring->Target(), QApplication::focusWidget());
  QTest::mouseClick(form->Button5, Qt::LeftButton);
  EXPECT_EQ(ring->Target(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Zoom, FocusRing, ::testing::Values(1.0, 2.5));

// The context menu and every dialog opened after a zoom change are set at
// the zoom's font size, and back at 1 : 1.
TEST_F(FormTest, MenusAndDialogsTakeTheZoomsFontSize) {
  const int base = QFontInfo(QApplication::font()).pixelSize();
  for (const double zoom : {3.0, 1.5, 1.0}) {
    SCOPED_TRACE(zoom);
    view->SetZoom(zoom);
    const int want = qRound(base * zoom);
    EXPECT_EQ(QFontInfo(view->ViewMenu()->font()).pixelSize(), want);
    for (const QMenu* submenu : view->ViewMenu()->findChildren<QMenu*>()) {
      EXPECT_EQ(QFontInfo(submenu->font()).pixelSize(), want) << submenu->objectName().toStdString();
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Korvando"), QStringLiteral("Text"));
    box.ensurePolished();  // as on showing: its font is settled by then
    EXPECT_EQ(QFontInfo(box.font()).pixelSize(), want);
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(QFontInfo(files.font()).pixelSize(), want);
    const auto* label = files.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QFontInfo(label->font()).pixelSize(), want) << "the dialog's parts with it";
  }
}

// Every entry of a menu and its submenus.
void CollectEntries(const QMenu& menu, QList<const QAction*>& entries) {
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    entries << action;
    if (action->menu() != nullptr) CollectEntries(*action->menu(), entries);
  }
}

// F1 opens the quick guide at the zoom; it names every menu entry with what
// it does, every key of the window's actions and every button's caption.
TEST_F(FormTest, F1OpensAQuickGuideThatLeavesNothingOut) {
  view->SetZoom(2.0);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  auto* guide = form->findChild<QuickGuide*>();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->isVisible());
  EXPECT_EQ(QFontInfo(guide->font()).pixelSize(), qRound(QFontInfo(QApplication::font()).pixelSize() * 2.0));
  const QString text = guide->findChild<QTextBrowser*>()->toPlainText();
  QList<const QAction*> entries;
  CollectEntries(*view->ViewMenu(), entries);
  ASSERT_GT(entries.size(), 15);
  for (const QAction* entry : entries) {
    QString caption = entry->text();
    caption.remove(QStringLiteral(" …"));
    EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
  }
  // Each entry of the menu itself has its line (a ready-made experiment is
  // told by its submenu's).
  for (const QAction* entry : view->ViewMenu()->actions()) {
    if (entry->isSeparator()) continue;
    const QString does = entry->menu() != nullptr ? entry->menu()->whatsThis() : entry->whatsThis();
    EXPECT_FALSE(does.isEmpty()) << entry->text().toStdString() << ": no line says what it does";
    EXPECT_TRUE(text.contains(does)) << does.toStdString();
  }
  for (const QAction* action : form->actions()) {
    for (const QKeySequence& key : action->shortcuts()) {
      EXPECT_TRUE(text.contains(key.toString(QKeySequence::NativeText))) << key.toString().toStdString();
    }
  }
  for (const QAbstractButton* button : form->ClientArea()->findChildren<QAbstractButton*>()) {
    if (form->ClientArea()->isAncestorOf(button) && button->parentWidget() != nullptr &&
        !button->text().trimmed().isEmpty()) {
      EXPECT_TRUE(text.contains(button->text().trimmed())) << button->objectName().toStdString();
    }
  }
  // Pressed again, the one guide comes to the front.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  EXPECT_EQ(form->findChildren<QuickGuide*>().size(), 1);
}

}  // namespace
}  // namespace korvando
