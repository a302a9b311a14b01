// SPDX-License-Identifier: GPL-3.0-or-later
// At a steady speed the window is handed only the parts of each frame that
// changed: what it holds after every frame equals the whole frame composed
// anew, through drives, boundaries, marker lines, shutters, pause and NULL,
// at several zooms.
#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollBar>

#include "form_fixture.h"
#include "form_script.h"

namespace korvando {
namespace {

using testing::FormScript;
using testing::FormTest;
using testing::ViewOf;

// After every frame: the animation area as the window's backing store holds
// it against the same area painted anew from the whole frame.
class ComparingScript : public FormScript {
 public:
  explicit ComparingScript(TForm1& form) : FormScript(form), form_(form) {}
  void DrawFrame() override {
    FormScript::DrawFrame();
    if (mismatch >= 0) return;
    const QRect area(form_.PaintBox1->mapTo(&form_, QPoint(0, 0)), form_.PaintBox1->size());
    // The backing store in device pixels, the area cut out of it at the
    // screen's pixel ratio.
    const double dpr = form_.devicePixelRatioF();
    const QImage held = form_.screen()
                            ->grabWindow(form_.winId())
                            .toImage()
                            .copy(QRect(QPoint(qRound(area.x() * dpr), qRound(area.y() * dpr)),
                                        QSize(qRound(area.width() * dpr), qRound(area.height() * dpr))))
                            .convertToFormat(QImage::Format_RGB32);
    QImage anew = form_.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    anew.setDevicePixelRatio(1);
    ++compared;
    if (held.size() != anew.size() || held != anew) mismatch = frames;
  }
  long compared = 0;
  long mismatch = -1;  // the first frame whose window pixels differed

 private:
  TForm1& form_;
};

class SteadyChanges : public FormTest, public ::testing::WithParamInterface<double> {};

TEST_P(SteadyChanges, TheWindowHoldsTheWholeFrameAfterEveryFrame) {
  const double zoom = GetParam();
  form->resize(qRound(1010 * zoom) + 20, qRound(689 * zoom) + 20);  // the whole area in view
  ViewOf(*form).SetZoom(zoom);
  ViewOf(*form).SetCycleRate(2000);  // the frames go out by their changes
  ComparingScript script(*form);
  const auto at = [&](long pass, std::function<void()> action) { script.script[pass] = std::move(action); };
  at(3, [&] { form->Button6->click(); });                     // AN
  at(40, [&] { form->ScrollBar5->setValue(300); });           // a marker line over the wave
  at(60, [&] { form->RadioButton4->click(); });               // shutters on
  at(80, [&] { form->ScrollBar6->setValue(700); });           // a shutter slides
  at(100, [&] { form->RadioButton2->click(); });              // fixed end
  at(130, [&] { form->Button3->click(); });                   // Stopp
  at(140, [&] { form->Button5->click(); });                   // NULL while paused
  at(150, [&] { form->Button4->click(); });                   // Weiter
  at(160, [&] { form->Button11->click(); });                  // a pulse
  at(200, [&] { form->RadioButton3->click(); });              // loose end
  at(230, [&] { form->RadioButton5->click(); });              // shutters off
  at(250, [&] { form->RadioButton1->click(); });              // running wave
  at(300, [&] { form->Button2->click(); });                   // Ende
  form->Button8->click();
  EXPECT_GT(script.compared, 250);
  EXPECT_EQ(script.mismatch, -1) << "the window differed from the whole frame after frame " << script.mismatch;
}

// At the screen's own pixel ratio only: the offscreen platform's grab of a
// window larger than its screen ends at the screen's edge.
INSTANTIATE_TEST_SUITE_P(AtZoom, SteadyChanges, ::testing::Values(1.0, 1.5, 2.0, 3.0));

}  // namespace
}  // namespace korvando
