// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh main window on a fresh simulation state, shown and activated.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <memory>

#include "display/frame.h"
#include "sim/chain.h"
#include "ui/form1.h"

namespace korvando::testing {

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    form = std::make_unique<TForm1>();
    form->show();
    // The first activation runs from the event loop once the window shows.
    for (int i = 0; i < 20 && !form->FormActivated(); ++i) QApplication::processEvents();
    ASSERT_TRUE(form->FormActivated());
  }
  void TearDown() override {
    form.reset();
    ResetAllState();
  }
  // The client layout's pixels, as the window shows them now.
  QImage Grab() const { return GrabClient(QRect(QPoint(0, 0), TForm1::ClientSize)); }
  // Any part of the client area, which a window larger than the layout widens.
  QImage GrabClient(const QRect& rect) const {
    return form->ClientArea()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
  }

  std::unique_ptr<TForm1> form;
};

// Counts ShowFrame calls on the way to the real animation area.
struct CountingSink : FrameSink {
  explicit CountingSink(FrameSink* next) : next(next) { SetFrameSink(this); }
  ~CountingSink() override { SetFrameSink(next); }
  CountingSink(const CountingSink&) = delete;
  CountingSink& operator=(const CountingSink&) = delete;
  void ShowFrameBitmap(const Raster& frame) override {
    ++shown;
    next->ShowFrameBitmap(frame);
  }
  FrameSink* next;
  int shown = 0;
};

inline QRgb RgbOf(int r, int g, int b) { return qRgb(r, g, b); }

}  // namespace korvando::testing
