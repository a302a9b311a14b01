// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered settings: the limits a value is brought within, and how the
// command line's choices go over what was remembered.
#include <gtest/gtest.h>

#include <limits>

#include "ui/settings/view_settings.h"

namespace korvando {
namespace {

TEST(ViewSettings, AZoomIsBroughtWithinItsLimitsAndNaNIsTheStart) {
  struct Row {
    double asked, given;
  };
  for (const Row& row : {Row{1.0, 1.0}, Row{2.5, 2.5}, Row{4.0, 4.0}, Row{0.5, 1.0}, Row{-3, 1.0}, Row{9.0, 4.0},
                         Row{std::numeric_limits<double>::infinity(), 4.0},
                         Row{std::numeric_limits<double>::quiet_NaN(), 1.0}}) {
    EXPECT_EQ(ViewSettings::ClampZoom(row.asked), row.given) << row.asked;
  }
}

TEST(ViewSettings, ACycleRateIsThePlainLoopOrWithinItsLimits) {
  struct Row {
    long asked, given;
  };
  for (const Row& row : {Row{0, 0}, Row{-5, 0}, Row{1, MinCycleRate}, Row{2000, 2000}, Row{1'000'000, MaxCycleRate}}) {
    EXPECT_EQ(ViewSettings::ClampCycleRate(row.asked), row.given) << row.asked;
  }
  EXPECT_TRUE(ViewSettings::ValidCycleRate(0));
  EXPECT_FALSE(ViewSettings::ValidCycleRate(MinCycleRate - 1));
  EXPECT_FALSE(ViewSettings::ValidCycleRate(MaxCycleRate + 1));
}

// Each choice given on the command line goes over the remembered one; a zoom
// given ends a remembered fit, --fit starts one; what is not given stays.
TEST(ViewOptions, EachChoiceGivenGoesOverTheRememberedOne) {
  const ViewSettings remembered{.zoom = 2.0, .fit = true, .cycleRate = 500, .lab = false};
  const auto asked = [](auto set) {
    ViewOptions options;
    set(options);
    return options;
  };
  struct Row {
    const char* name;
    ViewOptions asked;
    ViewSettings expected;
  };
  const Row rows[] = {
      {"Nothing", ViewOptions{}, remembered},
      {"Zoom", asked([](ViewOptions& o) { o.zoom = 1.5; }), {.zoom = 1.5, .fit = false, .cycleRate = 500, .lab = false}},
      {"ZoomAndFit",
       asked([](ViewOptions& o) {
         o.zoom = 1.5;
         o.fit = true;
       }),
       {.zoom = 1.5, .fit = true, .cycleRate = 500, .lab = false}},
      {"CycleRate", asked([](ViewOptions& o) { o.cycleRate = 0; }), {.zoom = 2.0, .fit = true, .cycleRate = 0, .lab = false}},
      {"Lab", asked([](ViewOptions& o) { o.lab = true; }), {.zoom = 2.0, .fit = true, .cycleRate = 500, .lab = true}},
  };
  for (const Row& row : rows) EXPECT_EQ(row.asked.Over(remembered), row.expected) << row.name;
  // --lab only turns the lab view on; without it a remembered lab view stays.
  EXPECT_TRUE(ViewOptions{}.Over({.lab = true}).lab);
}

}  // namespace
}  // namespace korvando
