// SPDX-License-Identifier: GPL-3.0-or-later
// Measurements as a table: what a spreadsheet reads.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/measurement_table.h"

namespace korvando {
namespace {

TEST(MeasurementTable, HeaderAndRowsInTheStyleAsked) {
  const std::vector<std::string> header{"t (Zeiteinheiten)", "x, Pendel 1", "say \"hi\"", "a; b"};
  const TableRows wide{{0.5, -1.25, 2, 3}, {1, 0, 1e-7, -4}};
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    const char* what;
    TableStyle style;
    std::string expected;
  };
  const Case cases[] = {
      // A point for the decimal sign: commas between the fields, a field with a comma quoted.
      {"CSV with a point", CsvStyle('.'),
       bom + "t (Zeiteinheiten),\"x, Pendel 1\",\"say \"\"hi\"\"\",a; b\r\n0.500,-1.250,2.000,3.000\r\n"
             "1.000,0.000,0.000,-4.000\r\n"},
      // A comma for the decimal sign: semicolons between the fields, a field with a semicolon quoted.
      {"CSV with a comma", CsvStyle(','),
       bom + "t (Zeiteinheiten);x, Pendel 1;\"say \"\"hi\"\"\";\"a; b\"\r\n0,500;-1,250;2,000;3,000\r\n"
             "1,000;0,000;0,000;-4,000\r\n"},
      // The clipboard: tabs, no byte-order mark (a paste would show it).
      {"clipboard", ClipboardStyle(','),
       "t (Zeiteinheiten)\tx, Pendel 1\t\"say \"\"hi\"\"\"\ta; b\r\n0,500\t-1,250\t2,000\t3,000\r\n"
       "1,000\t0,000\t0,000\t-4,000\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Table(header, wide, c.style, 3), c.expected) << c.what;
  EXPECT_EQ(Table({"t", "x"}, {{12.5, -0.75}}, ClipboardStyle(','), 2), "t\tx\r\n12,50\t-0,75\r\n");
  EXPECT_EQ(Table({"a"}, {{std::nan("")}}, CsvStyle('.')), bom + "a\r\n\r\n") << "no number is an empty field";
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

  EnergyTrace energy;
  for (int i = 0; i <= 600; ++i) energy.Keep({i * EnergyTrace::SampleInterval, {1.0 * i, 2.0}});
  const TableRows energyRows = EnergyRows(energy);
  ASSERT_EQ(energyRows.size(), 401u);  // 5 … 15 units of time
  EXPECT_NEAR(energyRows.front()[0], 5.0, 1e-9);
  EXPECT_EQ(energyRows.back(), (TableRows::value_type{15.0, 600.0, 2.0, 602.0}));
}

// The computed curve and the measured points in one table by ω: a measured
// point stands beside the amplitude computed at its own ω, a computed point
// has an empty field for the measured one.
TEST(MeasurementTable, CurveRowsPutTheMeasuredPointsBesideTheComputedOnes) {
  const ChainSetting setting{Boundary::FixedEnd, 600, 0.4};
  const std::vector<CurvePoint> computed = ResonanceCurve(setting, 65, 1.0, 3.0, 3);
  // The point at 2.2 had not settled: no measurement, its cell empty.
  const std::vector<CurvePoint> measured{{2.5, 0.9}, {1.184, 7.0}, {2.2, 3.0, false}};
  const TableRows rows = CurveRows(computed, measured, setting, 65);
  ASSERT_EQ(rows.size(), 6u);
  const std::vector<double> omegas{1.0, 1.184, 2.0, 2.2, 2.5, 3.0};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0], omegas[i]);
    EXPECT_NEAR(rows[i][1], SteadyAmplitude(setting, omegas[i], 65), 1e-12);
  }
  EXPECT_EQ(rows[1][2], 7.0);
  EXPECT_TRUE(std::isnan(rows[3][2])) << "not settled";
  EXPECT_EQ(rows[4][2], 0.9);
  EXPECT_TRUE(std::isnan(rows[0][2]));
  const std::string table = Table({"ω", "berechnet", "gemessen"}, rows, CsvStyle('.'), 3);
  EXPECT_NE(table.find("\r\n1.000,"), std::string::npos) << table;
  EXPECT_NE(table.find(",7.000\r\n"), std::string::npos) << table;
  // No measured value: an empty field at the line's end.
  const std::size_t first = table.find("\r\n") + 2;
  const std::string line = table.substr(first, table.find("\r\n", first) - first);
  EXPECT_EQ(line.rfind("1.000,", 0), 0u) << line;
  EXPECT_EQ(line.back(), ',') << line;
}

}  // namespace
}  // namespace korvando
