// SPDX-License-Identifier: GPL-3.0-or-later
// What the end-to-end tests share: where the controls are on screen and the
// classroom view's session on a screen of its own size.
#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <iostream>

#include "x_session.h"

namespace korvando::e2e {

// Window coordinates of the controls' centres.
inline constexpr Point Simulation{8 + 424 + 84, 8 + 624 + 16};
inline constexpr Point An{696 + 16 + 70 + 29, 416 + 16 + 42 + 12};    // "AN" and "AUS"
inline constexpr Point Stopp{696 + 120 + 37, 416 + 112 + 12};          // "Stopp" and "Weiter"
inline constexpr Point Null{696 + 16 + 37, 416 + 112 + 12};
inline constexpr Point Ende{696 + 120 + 37, 416 + 152 + 12};
inline constexpr Point Info{696 + 224 + 36, 416 + 112 + 12};
inline constexpr Point Pulse{696 + 208 + 14 + 29, 416 + 16 + 40 + 12};
inline constexpr Point FixedEnd{8 + 512 + 7, 416 + 80 + 8};
inline constexpr Point LooseEnd{8 + 512 + 7, 416 + 120 + 8};
inline constexpr Point SpeedSlider{8 + 32 + 100, 416 + 149 + 6};
inline constexpr Point LeftMarkerArrow{8 + 240 + 441 - 5, 616 + 13 + 6};
inline constexpr Point ShuttersOn{8 + 808 + 7, 616 + 40 + 8};
inline constexpr Point ShuttersOff{8 + 808 + 7, 616 + 16 + 8};
inline constexpr double RestRow = 208;  // window row of displacement 0

// The classroom view, on a 1920 × 1080 screen.
class ClassroomView : public ::testing::Test {
 protected:
  explicit ClassroomView(QSize screen = QSize(1920, 1080)) : x(screen) {}
  void TearDown() override {
    if (HasFailure() && !last.isNull()) {
      const QString name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
      std::cerr << "screenshot kept: " << x.Keep(last, name).toStdString() << "\n";
    }
  }
  QImage Shot() { return last = x.Shot(); }
  // The animation area's height on screen (400 times the zoom), from its grey
  // in column 300: no marker line reaches its top or bottom rows.
  static int AreaHeight(const QImage& shot) {
    int first = -1, lastRow = -1;
    for (int r = 0; r < shot.height(); ++r) {
      if (shot.pixel(300, r) == qRgb(128, 128, 128)) {
        if (first < 0) first = r;
        lastRow = r;
      }
    }
    return first < 0 ? 0 : lastRow - first + 1;
  }
  // Waits until the area is shown at `zoom`.
  bool AreaAtZoom(double zoom, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
      if (AreaHeight(Shot()) == qRound(400 * zoom)) return true;
      QThread::msleep(100);
    }
    return false;
  }
  XSession x;
  QImage last;
};

// At zoom 2 the whole layout needs a screen of 2560 × 1600.
class LargeScreen : public ClassroomView {
 protected:
  LargeScreen() : ClassroomView(QSize(2560, 1600)) {}
};

}  // namespace korvando::e2e
