// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh program (the window with everything around it), shown and
// activated. The window holds its own wave machine, so every test starts from
// a fresh program.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <memory>

#include "display/frame.h"
#include "sim/wave_machine.h"
#include "ui/classroom/classroom_view.h"
#include "ui/startup/program.h"
#include "ui/window/form1.h"

namespace korvando::testing {

// The classroom view the program puts around `form`.
inline ClassroomView& ViewOf(TForm1& form) { return *form.findChild<ClassroomView*>(); }

// A fresh program, shown; true once the window's first activation has run.
inline bool ShowAndActivate(TForm1& form) {
  form.show();
  // The first activation runs from the event loop once the window shows.
  for (int i = 0; i < 20 && !form.FormActivated(); ++i) QApplication::processEvents();
  return form.FormActivated();
}

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program = std::make_unique<Program>();
    form = &program->Window();
    view = &program->View();
    ASSERT_TRUE(ShowAndActivate(*form));
  }
  void TearDown() override {
    form = nullptr;
    view = nullptr;
    program.reset();
  }

  WaveMachine& Machine() { return form->Machine(); }
  FrameRenderer& Renderer() { return form->Renderer(); }

  // The client layout's pixels, as the window shows them now.
  QImage Grab() const { return GrabClient(QRect(QPoint(0, 0), TForm1::ClientSize)); }
  // Any part of the client area (which a window larger than the layout
  // widens), cut where the client ends as the screen cuts it.
  QImage GrabClient(const QRect& rect) const {
    QWidget* client = form->ClientArea();
    return client->grab(rect & client->rect()).toImage().convertToFormat(QImage::Format_RGB32);
  }

  std::unique_ptr<Program> program;
  TForm1* form = nullptr;         // the program's window
  ClassroomView* view = nullptr;  // and its classroom view
};

// Counts ShowFrame calls of `renderer` on the way to the real animation area.
struct CountingSink : FrameSink {
  explicit CountingSink(FrameRenderer& renderer) : renderer(renderer), next(renderer.Sink()) {
    renderer.SetFrameSink(this);
  }
  ~CountingSink() override { renderer.SetFrameSink(next); }
  CountingSink(const CountingSink&) = delete;
  CountingSink& operator=(const CountingSink&) = delete;
  void ShowFrameBitmap(const Raster& frame) override {
    ++shown;
    next->ShowFrameBitmap(frame);
  }
  FrameRenderer& renderer;
  FrameSink* next;
  int shown = 0;
};

inline QRgb RgbOf(int r, int g, int b) { return qRgb(r, g, b); }

}  // namespace korvando::testing
