// SPDX-License-Identifier: GPL-3.0-or-later
// The page's exports for the lab view: switching it, its damping, the exact
// ω, the stopwatch and the single step as the session's operations; its
// readouts, diagrams, resonances, measurement and tables; the quick guide.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cmath>
#include <optional>

#include "display/lab_charts.h"
#include "front/guide_texts.h"
#include "front/lab_layout.h"
#include "front/page_texts.h"
#include "web/page_core.h"

namespace korvando {
namespace {

std::string GuideJson() {
  Json controls = Json::array(), keys = Json::array(), mouse = Json::array(), menu = Json::array();
  for (const GuideControlRow& r : GuideControlRows) {
    Json row = {{"first", r.first}, {"second", r.second}, {"labelled", r.labelled}, {"does", r.does}};
    // "Ende " ends the run only: a page cannot close itself.
    if (std::string_view(r.first) == "Button2") row["pageDoes"] = PageEndDoes;
    controls.push_back(row);
  }
  for (const GuideRow& r : GuideKeyRows) keys.push_back({{"what", r.what}, {"named", r.named}, {"does", r.does}});
  for (const GuideRow& r : GuideMouseRows) {
    if (!r.desktopOnly) mouse.push_back({{"what", r.what}, {"named", r.named}, {"does", r.does}});
  }
  for (const MenuEntryText& t : MenuEntryTexts) menu.push_back({{"entry", t.entry}, {"does", t.does}});
  Json lab = Json::array();
  for (const GuideLabRow& r : GuideLabRows()) lab.push_back({{"what", r.what}, {"does", r.does}});
  return Json{{"context", GuideContext},       {"menuContext", MenuTextContext},
              {"title", GuideTitle},           {"intro", GuideIntro},
              {"controlsHeading", GuideControlsHeading}, {"menuHeading", GuideMenuHeading},
              {"keysHeading", GuideKeysHeading}, {"mouseHeading", GuideMouseHeading},
              {"labHeading", GuideLabHeading}, {"controls", controls}, {"keys", keys}, {"mouse", mouse},
              {"menu", menu}, {"lab", lab}}
      .dump();
}

}  // namespace
}  // namespace korvando

using korvando::ThePage;

extern "C" {

// Shows or hides the lab view: while it shows the chosen damping and ω act
// and the diagrams record; hidden, the machine runs as without it.
EMSCRIPTEN_KEEPALIVE void kv_set_lab(int on) { ThePage().session.SetLab(on != 0); }
EMSCRIPTEN_KEEPALIVE int kv_lab() { return ThePage().session.Lab() ? 1 : 0; }

// The damping slider's position (0 … 332, as on the desktop), set and read.
EMSCRIPTEN_KEEPALIVE void kv_set_damping_position(int position) { ThePage().session.SetDampingPosition(position); }
EMSCRIPTEN_KEEPALIVE int kv_damping_position() { return ThePage().session.DampingPosition(); }

// The ideal ends (no damping ramp at a fixed or loose end), set and read.
EMSCRIPTEN_KEEPALIVE void kv_set_ideal_ends(int on) { ThePage().session.SetIdealEnds(on != 0); }
EMSCRIPTEN_KEEPALIVE int kv_ideal_ends() { return ThePage().session.IdealEnds() ? 1 : 0; }

// The second medium, set whole and read part by part: 0 on, 1 the junction
// pendulum, 2 m₂/m₁, 3 k₂/k₁.
EMSCRIPTEN_KEEPALIVE void kv_set_medium(int on, int junction, double massRatio, double couplingRatio) {
  ThePage().session.SetMedium(korvando::SecondMedium{on != 0, junction, massRatio, couplingRatio});
}
EMSCRIPTEN_KEEPALIVE void kv_set_matched_end(int on) { ThePage().session.SetMatchedEnd(on != 0); }
EMSCRIPTEN_KEEPALIVE int kv_matched_end() { return ThePage().session.MatchedEnd() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE double kv_medium(int part) {
  const korvando::SecondMedium& m = ThePage().session.Medium();
  switch (part) {
    case 0: return m.on ? 1 : 0;
    case 1: return m.junction;
    case 2: return m.massRatio;
    case 3: return m.couplingRatio;
    default: return 0;
  }
}

// The drive at exactly `omega` while the lab view shows (0: the "Frequenz"
// slider decides again); the slider then stands at its nearest position.
EMSCRIPTEN_KEEPALIVE void kv_choose_omega(double omega) { ThePage().session.ChooseOmega(omega); }
EMSCRIPTEN_KEEPALIVE double kv_chosen_omega() { return ThePage().session.ChosenOmega(); }
// An ω typed into the lab's field: 1 if taken, 0 if refused (the
// resonances' "refusal" says the limits).
EMSCRIPTEN_KEEPALIVE int kv_choose_typed_omega(double omega) {
  return ThePage().session.ChooseTypedOmega(omega) ? 1 : 0;
}

// "stehende Welle einstellen" (1: settled) or "aufschwingen lassen" (0) at
// the chosen eigenfrequency: 1 when the run has yet to be started.
EMSCRIPTEN_KEEPALIVE int kv_standing_wave(int settled) {
  return ThePage().session.StartStandingWave(settled != 0) ? 1 : 0;
}

// A single step of the size chosen (StepSize) once the run has started; a
// running chain pauses first. The run's next pass takes it.
EMSCRIPTEN_KEEPALIVE void kv_single_step(int size) {
  if (size < 0 || size > static_cast<int>(korvando::StepSize::Unit)) return;
  // A frame's worth of cycles at the steady speed and 60 frames a second.
  ThePage().session.SingleStep(static_cast<korvando::StepSize>(size), ThePage().session.CycleRate() / 60);
}

// The stopwatch (StopwatchAction); its state: 1 running, 2 on the pulse.
EMSCRIPTEN_KEEPALIVE void kv_stopwatch(int action) {
  if (action >= 0 && action <= static_cast<int>(korvando::StopwatchAction::PulseDoesNot)) {
    ThePage().session.Stopwatch(static_cast<korvando::StopwatchAction>(action));
  }
}
EMSCRIPTEN_KEEPALIVE int kv_stopwatch_state() {
  const korvando::WaveMachine& m = ThePage().session.Machine();
  return (m.StopwatchRunning ? 1 : 0) | (m.StopwatchOnPulse ? 2 : 0);
}

// The readouts of the measurements' page, as JSON ([{"name", "source",
// "numbers": [{"value", "decimals", "form"}]}]). Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_lab_readings() {
  static std::string json;
  return korvando::Handed(json, korvando::ReadingsJson(ThePage().session.Readings()).dump());
}

// The worksheet picture's caption: its readings as JSON, the settings and,
// with a second medium, its words. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_print_caption() {
  static std::string json;
  std::vector<korvando::LabReading> caption{ThePage().session.Caption()};
  if (const auto media = ThePage().session.MediaCaption()) caption.push_back(*media);
  return korvando::Handed(json, korvando::ReadingsJson(caption).dump());
}

// The diagram's (Diagram) legend and its description for a screen reader,
// and the stopwatch's button, as JSON ({"legend", "description": readings,
// "stopwatch": [caption, name]}); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_diagram_words(int diagram) {
  static std::string json;
  korvando::Session& s = ThePage().session;
  const korvando::DiagramWords words =
      s.WordsOf(diagram == static_cast<int>(korvando::Diagram::Energy) ? korvando::Diagram::Energy
                                                                       : korvando::Diagram::Displacement);
  const korvando::StopwatchWords stopwatch = korvando::StopwatchWordsOf(s.Machine().StopwatchRunning);
  const korvando::Json readings = korvando::ReadingsJson({words.legend, words.description});
  return korvando::Handed(json, korvando::Json{{"legend", readings[0]},
                                               {"description", readings[1]},
                                               {"stopwatch", {stopwatch.caption, stopwatch.accessible}}}
                                    .dump());
}

// The diagram (Diagram) drawn by display/ at `width` × `height` device
// pixels; its RGBA pixels at kv_plot_pixels, and what is written beside it
// as JSON ({"times", "values": [{"value", "at"}], "decimals", "exponent"}),
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_draw_plot(int diagram, int width, int height) {
  static std::string json;
  korvando::Page& page = ThePage();
  const korvando::WaveMachine& m = page.session.Machine();
  korvando::Raster& raster = page.plot;
  // The diagram's field is filled first: a raster of the size asked keeps its
  // memory, where a new one would cost ten times a second an allocation and a fill.
  if (raster.Width() != std::max(1, width) || raster.Height() != std::max(1, height))
    raster = korvando::Raster(std::max(1, width), std::max(1, height));
  korvando::Json out;
  if (diagram == static_cast<int>(korvando::Diagram::Energy)) {
    const double top = korvando::EnergyScale(m.EnergyCurve);
    korvando::DrawEnergyPlot(raster, m.EnergyCurve, top);
    const int exponent = korvando::EnergyExponent(top);
    korvando::Json values = korvando::Json::array();
    for (korvando::PlotTick tick : korvando::EnergyTicks(top, raster.Height())) {
      tick.value /= std::pow(10.0, exponent);
      values.push_back({{"value", tick.value}, {"at", tick.at}});
    }
    out = {{"times", korvando::TicksJson(korvando::TimeTicks(m.EnergyCurve, raster.Width()))},
           {"values", values}, {"decimals", korvando::EnergyDecimals(top)}, {"exponent", exponent}};
  } else {
    korvando::DrawPlot(raster, m.Trace);
    out = {{"times", korvando::TicksJson(korvando::TimeTicks(m.Trace, raster.Width()))},
           {"values", korvando::TicksJson(korvando::DisplacementTicks(raster.Height()))}, {"decimals", 0},
           {"exponent", 0}, {"left", m.Trace.left}, {"right", m.Trace.right}};
  }
  return korvando::Handed(json, out.dump());
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kv_plot_pixels() { return korvando::CanvasBytes(ThePage().plot); }

// The resonances' page for the right marker line: its readouts, the
// eigenfrequencies' list, the drive's ω now, the top of the range, whether
// an ω of the lab's own drives, the measurement's state and what the ω
// field says of a value it refuses, as JSON; the
// curve and the bars computed for kv_draw_chart. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_resonances() {
  static std::string json;
  korvando::Session& s = ThePage().session;
  const korvando::ControlPositions& controls = s.Controls();
  const korvando::ResonanceView& v = s.Resonances();
  korvando::Json modes = korvando::Json::array();
  for (const korvando::ModeEntry& entry : s.ModeList()) {
    modes.push_back({{"omega", entry.omega}, {"reading", korvando::ReadingsJson({entry.reading})[0]}});
  }
  auto readings = korvando::ResonanceReadings(s.Machine(), controls.coupling, v.omega, v.curveFor.pendulum, v.bars);
  const std::optional<korvando::StandingWave> wave = s.StandingWaveNow();
  readings.push_back(korvando::StandingWaveReading(wave));
  return korvando::Handed(json, korvando::Json{{"readings", korvando::ReadingsJson(readings)},
                                               {"modes", modes},
                                               {"omega", v.omega},
                                               {"top", v.top},
                                               {"chosen", s.Machine().LabOmega > 0},
                                               {"standing", wave.has_value()},
                                               {"pendulum", v.curveFor.pendulum},
                                               {"measuring", s.Measuring()},
                                               {"progress", s.MeasureProgress()},
                                               {"measured", s.Measured().size()},
                                               {"measurement", korvando::ReadingsJson(s.MeasurementWords())},
                                               {"refusal", korvando::ReadingsJson({s.OmegaRefusal()})[0]}}
                                    .dump());
}

// The resonance curve or the mode bars (Chart) as computed by the last
// kv_resonances, its field drawn by display/ at `width` × `height` device
// pixels (RGBA at kv_plot_pixels); where its numbered ticks lie, as JSON.
EMSCRIPTEN_KEEPALIVE const char* kv_draw_chart(int chart, int width, int height) {
  static std::string json;
  korvando::Page& page = ThePage();
  korvando::Raster& raster = page.plot;
  raster = korvando::Raster(std::max(1, width), std::max(1, height), korvando::ChartField);
  const korvando::ResonanceView& v = page.session.LastResonances();
  korvando::ChartAxes axes;
  if (chart == static_cast<int>(korvando::Chart::Curve)) {
    korvando::DrawResonanceCurve(raster, v.curve, v.modes, v.omega, v.top, korvando::CurveCeiling,
                                 korvando::LabControlNamed("CurveField").place.height, page.session.Measured());
    axes = korvando::ResonanceAxes(v.curve, v.top, korvando::CurveCeiling, raster.Width(), raster.Height());
  } else {
    korvando::DrawModeBars(raster, v.bars, korvando::LabControlNamed("BarsField").place.height);
    axes = korvando::ModeBarAxes(v.bars, raster.Width(), raster.Height());
  }
  return korvando::Handed(json, korvando::Json{{"across", korvando::TicksJson(axes.across)},
                                               {"up", korvando::TicksJson(axes.up)},
                                               {"acrossDecimals", axes.acrossDecimals},
                                               {"upDecimals", axes.upDecimals}}
                                    .dump());
}

// Measuring the resonance curve on copies of the chain for the right marker
// line: started (or started anew), a slice of it (its progress in percent,
// -1 once done), stopped.
EMSCRIPTEN_KEEPALIVE void kv_measure_start() { ThePage().session.StartMeasuring(); }
EMSCRIPTEN_KEEPALIVE int kv_measure_slice() {
  korvando::Session& s = ThePage().session;
  // 4 ms of cycles, on any machine: the page's frames go on beside them.
  if (!s.MeasureFor(std::chrono::milliseconds(4))) return -1;
  return static_cast<int>(std::lround(s.MeasureProgress() * 100));
}
EMSCRIPTEN_KEEPALIVE void kv_measure_stop() { ThePage().session.StopMeasuring(); }

// The header ([{"source", "numbers"}], as the readouts) of a table of
// measurements (MeasurementTable), and the table itself with `header` (a
// JSON array of the texts) as CSV (`csv`) or for the clipboard with the
// decimal sign `decimal`; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_table_header(int table) {
  static std::string json;
  if (table < 0 || table > static_cast<int>(korvando::MeasurementTable::Curve)) return "[]";
  const auto header = ThePage().session.TableHeader(static_cast<korvando::MeasurementTable>(table));
  return korvando::Handed(json, korvando::ReadingsJson(header).dump());
}
EMSCRIPTEN_KEEPALIVE const char* kv_table(int table, const char* header, int csv, int decimal) {
  static std::string text;
  if (table < 0 || table > static_cast<int>(korvando::MeasurementTable::Curve)) return "";
  std::vector<std::string> columns;
  const korvando::Json parsed = korvando::Json::parse(header, nullptr, false);
  if (parsed.is_array()) {
    for (const auto& c : parsed) columns.push_back(c.is_string() ? c.get<std::string>() : std::string());
  }
  const korvando::TableStyle style = csv != 0 ? korvando::CsvStyle(static_cast<char>(decimal))
                                                  : korvando::ClipboardStyle(static_cast<char>(decimal));
  return korvando::Handed(
      text, ThePage().session.TableOf(static_cast<korvando::MeasurementTable>(table), columns, style));
}

// The quick guide's rows and words as JSON (front/guide_texts.h), valid
// while the page lives.
EMSCRIPTEN_KEEPALIVE const char* kv_guide_json() {
  static const std::string json = korvando::GuideJson();
  return json.c_str();
}

}  // extern "C"
