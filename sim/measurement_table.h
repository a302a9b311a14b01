// SPDX-License-Identifier: GPL-3.0-or-later
// Measurements as a table for a spreadsheet: a header row that names each
// column with its unit, then one row of numbers per measurement, in a CSV
// file or on the clipboard.
#pragma once

#include <string>
#include <vector>

#include "sim/chain_response.h"
#include "sim/probe_trace.h"

namespace korvando {

struct TableStyle {
  char separator;
  char decimal;
  bool byteOrderMark = false;  // UTF-8's, before the header
};
// A CSV file as the spreadsheets of the window's language read it: commas
// between the fields where the decimal sign is a point, semicolons where it
// is a comma; UTF-8 with its byte-order mark, so that a spreadsheet does not
// take the units' letters (ω, λ, ²) for another code page.
inline constexpr TableStyle CsvStyle(char decimal) { return {decimal == ',' ? ';' : ',', decimal, true}; }
// The clipboard: tabs between the fields, the window language's decimal sign.
inline constexpr TableStyle ClipboardStyle(char decimal) { return {'\t', decimal}; }
inline constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";

using TableRows = std::vector<std::vector<double>>;

// The header and the rows, each number with `decimals` digits after the
// decimal sign; a header field holding the separator or a quote is quoted.
// Lines end with "\r\n", as CSV has it.
std::string Table(const std::vector<std::string>& header, const TableRows& rows, TableStyle style, int decimals = 6);

// The trace's samples within the diagram's span: time, left, right.
TableRows TraceRows(const ProbeTrace& trace);
// The energy samples within the diagram's span: time, kinetic, coupling,
// total.
TableRows EnergyRows(const EnergyTrace& trace);
// The resonance curve of `pendulum` for `setting`: ω, the computed and the
// measured amplitude, by ω; the computed points with no measured one (an
// empty field), and each measured point beside the amplitude computed at its
// own ω.
TableRows CurveRows(const std::vector<CurvePoint>& computed, const std::vector<CurvePoint>& measured,
                    const ChainSetting& setting, int pendulum);

}  // namespace korvando
