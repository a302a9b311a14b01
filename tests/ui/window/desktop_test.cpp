// SPDX-License-Identifier: GPL-3.0-or-later
// What a desktop expects of the window beyond its layout: names a screen
// reader can announce, and a whole-window scaling on high-density screens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include "display/frame.h"
#include "control_table.h"
#include "form_fixture.h"

namespace korvando {
namespace {

using testing::FormTest;

QString AccessibleText(QWidget* w, QAccessible::Text which) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a != nullptr ? a->text(which) : QString();
}

TEST_F(FormTest, EveryControlCarriesAnAccessibleName) {
  TForm1& f = *form;
  const std::vector<testing::ControlRow> table = testing::ControlTable();
  ASSERT_FALSE(table.empty());
  for (const testing::ControlRow& row : table) {
    QWidget* w = f.findChild<QWidget*>(row.name);
    ASSERT_NE(w, nullptr) << row.name.toStdString();
    EXPECT_EQ(AccessibleText(w, QAccessible::Name).trimmed(), row.german) << row.name.toStdString();
  }
  // The drive buttons say what they drive; the info page reads out its text.
  EXPECT_TRUE(AccessibleText(f.Button6, QAccessible::Description).contains("Anregung"));
  EXPECT_TRUE(AccessibleText(f.Button11, QAccessible::Description).contains("Puls"));
  const QString page = AccessibleText(f.Image2, QAccessible::Description);
  EXPECT_TRUE(page.contains("Euler-Cauchy-Verfahren")) << page.toStdString();
  EXPECT_TRUE(page.contains("65 Pendel"));
}

// Run by CTest once at the screen's own scale and once more with QT_SCALE_FACTOR=2.
TEST_F(FormTest, WholeWindowScalesAsOneAndTheFrameIsDrawnAtTheScreensResolution) {
  const int scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2 : 1;
  ASSERT_EQ(form->devicePixelRatio(), scale);
  form->HideInfoPage();
  Machine().Chain[20].X = 0.4L;
  Renderer().RenderFrame();
  QApplication::processEvents();
  ASSERT_EQ(Renderer().FrameBitmap.Width(), 1000 * scale);
  ASSERT_EQ(Renderer().FrameBitmap.Height(), 400 * scale);
  const QImage shot = Grab();
  ASSERT_EQ(shot.size(), TForm1::ClientSize * scale);  // nothing clipped
  // One frame pixel to one device pixel: composed at that resolution, not
  // enlarged afterwards.
  for (int y = 0; y < Renderer().FrameBitmap.Height(); ++y) {
    for (int x = 0; x < Renderer().FrameBitmap.Width(); ++x) {
      if (x < 4 * scale && y >= 8 * scale && y < 392 * scale) continue;  // the left marker line lies over it
      const Pixel p = Renderer().FrameBitmap.At(x, y);
      ASSERT_EQ(shot.pixel(8 * scale + x, 8 * scale + y), qRgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF))
          << x << "," << y;
    }
  }
  // The controls scale with it: the panel grey fills the parameter panel.
  EXPECT_EQ(shot.pixel(scale * 200, scale * 600), qRgb(75, 75, 75));
}

}  // namespace
}  // namespace korvando
