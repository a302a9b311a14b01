// SPDX-License-Identifier: GPL-3.0-or-later
// The window read from the back row and worked by keyboard: the radio buttons'
// marks at the zoom, a click anywhere in a radio button's box, the controls
// under the info page out of the keyboard's reach.
#include <gtest/gtest.h>

#include <QTest>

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

}  // namespace
}  // namespace korvando
