// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the window tests inside one QApplication, on the offscreen platform
// unless the environment names another.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/settings/translations.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  korvando::InstallTranslations(application, korvando::Language::German);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
