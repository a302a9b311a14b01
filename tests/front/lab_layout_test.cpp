// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel's one table, which both editions lay their panels out from:
// every control named once, inside the panel, the diagram's field inside
// its box.
#include "front/lab_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace korvando {
namespace {

TEST(LabLayout, EveryControlIsNamedOnceAndLiesInsideThePanel) {
  std::set<std::string> names;
  for (const LabControl& c : LabControls) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(names.insert(c.name).second) << "named twice";
    EXPECT_GE(c.place.left, 0);
    EXPECT_GE(c.place.top, 0);
    EXPECT_GT(c.place.width, 0);
    EXPECT_GT(c.place.height, 0);
    EXPECT_LE(c.place.left + c.place.width, LabArea.width);
    EXPECT_LE(c.place.top + c.place.height, LabArea.height);
  }
  EXPECT_EQ(LabArea.left + LabArea.width + 8, LabLayoutWidth);
  EXPECT_EQ(LabArea.height + LabArea.top, LabLayoutHeight);
}

TEST(LabLayout, TheDiagramsFieldLiesInsideItsBox) {
  const LabRect box = LabControlNamed("PlotBox").place, field = LabControlNamed("PlotField").place;
  EXPECT_LE(field.left + field.width, box.width);
  EXPECT_LE(field.top + field.height, box.height);
  EXPECT_EQ(field.width, PlotWidth);
  EXPECT_EQ(field.height, PlotHeight);
}

TEST(LabLayout, AControlIsFoundByItsName) {
  EXPECT_STREQ(LabControlNamed("StepButton").caption, "Einzelschritt");
  EXPECT_EQ(LabControlNamed("StopwatchReading").place.top, 340);
}

}  // namespace
}  // namespace korvando
