// SPDX-License-Identifier: GPL-3.0-or-later
// The window read from the back row and worked by keyboard: the radio buttons'
// marks at the zoom, a click anywhere in a radio button's box, the controls
// under the info page out of the keyboard's reach.
#include <gtest/gtest.h>

#include <QTest>
#include <set>
#include <vector>

#include "form_fixture.h"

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
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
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

}  // namespace
}  // namespace korvando
