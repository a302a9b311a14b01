// SPDX-License-Identifier: GPL-3.0-or-later
// Writing measurements as a table.
#include "sim/measurement_table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <iomanip>
#include <locale>
#include <sstream>

namespace korvando {

namespace {

// Turns measurements into delimited text in two stages. TraceRows, EnergyRows and CurveRows reduce
// their sources to rows of plain doubles, and Table writes these below the header. Header texts
// pass through Field, which quotes where needed; numbers pass through Number and are not quoted,
// so a style's separator must differ from its decimal sign. A non-finite value becomes an empty
// cell, which is how CurveRows leaves a gap.
std::string Field(const std::string& text, TableStyle style) {
  if (text.find(style.separator) == std::string::npos && text.find('"') == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    // A quote inside the field is doubled: a"b comes out as "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// In the classic locale, whatever the program's own is, then with the
// style's decimal sign.
std::string Number(double value, TableStyle style, int decimals) {
  if (!std::isfinite(value)) return {};
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::fixed << std::setprecision(decimals) << value;
  std::string text = out.str();
  for (char& c : text)
    if (c == '.') c = style.decimal;
  return text;
}

}  // namespace

std::string Table(const std::vector<std::string>& header, const TableRows& rows, TableStyle style, int decimals) {
  std::string table = style.byteOrderMark ? Utf8ByteOrderMark : "";
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (i > 0) table += style.separator;
    table += Field(header[i], style);
  }
  table += "\r\n";
  for (const std::vector<double>& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) table += style.separator;
      table += Number(row[i], style, decimals);
    }
    table += "\r\n";
  }
  return table;
}

TableRows TraceRows(const ProbeTrace& trace) {
  TableRows rows;
  // With nothing kept, At(-1) would wrap round to the ring's last slot, which holds no current
  // sample.
  if (trace.Size() == 0) return rows;
  const double newest = trace.At(trace.Size() - 1).t;
  for (int i = 0; i < trace.Size(); ++i) {
    const ProbeTrace::Sample& s = trace.At(i);
    // The ring can hold more than the span: 2048 samples 0.005 apart cover about 10.24 units of
    // time, so the oldest may fall outside the 10 shown.
    if (newest - s.t <= ProbeTrace::Span) rows.push_back({s.t, s.left, s.right});
  }
  return rows;
}

TableRows EnergyRows(const EnergyTrace& trace) {
  TableRows rows;
  if (trace.Size() == 0) return rows;
  const double newest = trace.Newest().t;
  for (int i = 0; i < trace.Size(); ++i) {
    const EnergySample& s = trace.At(i);
    if (newest - s.t <= EnergyTrace::Span) rows.push_back({s.t, s.energy.kinetic, s.energy.coupling, s.energy.Total()});
  }
  return rows;
}

TableRows CurveRows(const std::vector<CurvePoint>& computed, const std::vector<CurvePoint>& measured,
                    const ChainSetting& setting, int pendulum) {
  TableRows rows;
  const double none = std::numeric_limits<double>::quiet_NaN();
  for (const CurvePoint& p : computed) rows.push_back({p.omega, p.amplitude, none});
  // A point that had not settled is no measurement: its row says so by an
  // empty cell.
  for (const CurvePoint& p : measured) {
    rows.push_back({p.omega, SteadyAmplitude(setting, p.omega, pendulum), p.settled ? p.amplitude : none});
  }
  // Sorting by ω alone keeps NaN amplitudes out of the comparison; being stable, it leaves a
  // computed point ahead of a measured one at the same ω.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a[0] < b[0]; });
  return rows;
}

}  // namespace korvando
