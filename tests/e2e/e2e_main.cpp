// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end tests' main: a core application for the processes and files
// they handle, then every test.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
