// SPDX-License-Identifier: GPL-3.0-or-later
// Measurements as a table: what a spreadsheet reads.
#include <gtest/gtest.h>

#include "sim/measurement_table.h"

namespace korvando {
namespace {

TEST(MeasurementTable, HeaderAndRowsInTheStyleAsked) {
  const TableRows rows{{0.5, -1.25, 2}, {1, 0, 1e-7}};
  EXPECT_EQ(Table({"t (Zeiteinheiten)", "x, Pendel 1", "say \"hi\""}, rows, CsvStyle, 3),
            "t (Zeiteinheiten),\"x, Pendel 1\",\"say \"\"hi\"\"\"\r\n0.500,-1.250,2.000\r\n1.000,0.000,0.000\r\n");
  EXPECT_EQ(Table({"t", "x"}, {{12.5, -0.75}}, ClipboardStyle(','), 2), "t\tx\r\n12,50\t-0,75\r\n");
  EXPECT_EQ(Table({"a"}, {{std::nan("")}}, CsvStyle), "a\r\n\r\n") << "no number is an empty field";
}

// The trace's rows are its samples within the diagram's span, oldest first.
TEST(MeasurementTable, TraceRowsAreTheSamplesShown) {
  ProbeTrace trace;
  for (int cycle = 0; cycle <= 24'000; ++cycle) trace.Record(cycle * 0.0005, 0.1L, -0.2L);
  const TableRows rows = TraceRows(trace);
  ASSERT_FALSE(rows.empty());
  EXPECT_NEAR(rows.front()[0], 2.0, 1e-9);
  EXPECT_NEAR(rows.back()[0], 12.0, 1e-9);
  EXPECT_EQ(rows.size(), 2001u);
  EXPECT_DOUBLE_EQ(rows.back()[1], static_cast<double>(0.1L));
  EXPECT_DOUBLE_EQ(rows.back()[2], static_cast<double>(-0.2L));
  EXPECT_TRUE(TraceRows(ProbeTrace{}).empty());
  const TableRows curve = CurveRows({{1.0, 2.0}, {1.5, 3.0}});
  EXPECT_EQ(curve, (TableRows{{1.0, 2.0}, {1.5, 3.0}}));
}

}  // namespace
}  // namespace korvando
