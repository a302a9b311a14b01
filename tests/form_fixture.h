// A fresh main window on a fresh simulation state, shown and activated.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <memory>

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
  QImage Grab() const { return form->ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  std::unique_ptr<TForm1> form;
};

inline QRgb RgbOf(int r, int g, int b) { return qRgb(r, g, b); }

}  // namespace korvando::testing
