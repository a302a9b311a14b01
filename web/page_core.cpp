// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's thin C interface to the core: one wave machine, its
// run pass at the steady speed, and its frame as RGBA pixels for a canvas.
// The page (web/*.js) calls these through Emscripten's exports; everything a
// command does is the machine's own command, everything drawn is the frame
// renderer's own pixels.
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <string>
#include <string_view>

#include "display/frame.h"
#include "front/guide_texts.h"
#include "display/lab_charts.h"
#include "front/hands.h"
#include "front/lab_readings.h"
#include "front/page_texts.h"
#include "display/pictures.h"
#include "display/plot.h"
#include "front/window_layout.h"
#include "front/ready_experiments.h"
#include "sim/control_values.h"
#include "sim/experiment.h"
#include "sim/chain_response.h"
#include "sim/experiment_messages.h"
#include "sim/lab_physics.h"
#include "sim/measurement_table.h"
#include "sim/run_loop.h"
#include "sim/steady_clock.h"
#include "sim/wave_machine.h"

namespace korvando {
namespace {

// A raster's pixels within `box` as a canvas takes them (R, G, B, A bytes),
// into `rgba`, which holds the whole raster.
void ConvertBox(const Raster& raster, const FrameBox& box, std::uint8_t* rgba) {
  const int width = raster.Width();
  for (int y = std::max(0, box.top); y < std::min(raster.Height(), box.bottom); ++y) {
    std::uint8_t* out = rgba + (static_cast<std::size_t>(y) * width + std::max(0, box.left)) * 4;
    for (int x = std::max(0, box.left); x < std::min(width, box.right); ++x, out += 4) {
      const Pixel p = raster.At(x, y);
      out[0] = static_cast<std::uint8_t>(p >> 16);
      out[1] = static_cast<std::uint8_t>(p >> 8);
      out[2] = static_cast<std::uint8_t>(p);
      out[3] = 255;
    }
  }
}

// The frame as the canvas takes it, and the boxes changed since the page
// last put it on the canvas.
class CanvasSink final : public FrameSink {
 public:
  void ShowFrameBitmap(const Raster& frame) override {
    Resize(frame);
    ConvertBox(frame, {0, 0, frame.Width(), frame.Height()}, rgba_.data());
    whole_ = true;
  }
  void ShowFrameChanges(const Raster& frame, const std::vector<FrameBox>& changed) override {
    if (static_cast<int>(rgba_.size()) != frame.Width() * frame.Height() * 4) {
      ShowFrameBitmap(frame);
      return;
    }
    for (const FrameBox& box : changed) {
      ConvertBox(frame, box, rgba_.data());
      if (!whole_) dirty_.push_back(box);
    }
  }

  const std::uint8_t* Pixels() const { return rgba_.data(); }
  int width = 0, height = 0;
  // What changed since Taken(): the whole frame, or these boxes (none: nothing).
  bool whole_ = false;
  std::vector<FrameBox> dirty_;
  void Taken() {
    whole_ = false;
    dirty_.clear();
  }

 private:
  void Resize(const Raster& frame) {
    width = frame.Width();
    height = frame.Height();
    rgba_.assign(static_cast<std::size_t>(width) * height * 4, 255);
  }
  std::vector<std::uint8_t> rgba_;
};

// The page around the run pass: the controls as the page last set them, no
// events of its own (the browser runs the page's handlers between two
// passes), and the steady speed from the animation frame's time.
class PageHost final : public RunLoopHost {
 public:
  explicit PageHost(FrameRenderer& renderer) : renderer_(renderer) {}
  ControlPositions controls;
  std::int64_t nowNs = 0;
  long cycleRate = MenuCycleRate;

  ControlPositions ReadControls() override { return controls; }
  void DrawFrame() override { renderer_.RenderChanges(); }
  void PumpMessages() override {}
  void WaitForMessages() override {}
  long CycleRate() override { return cycleRate; }
  long CyclesDue() override { return clock_.Due(nowNs, cycleRate); }
  void Restart(std::int64_t now) { clock_.Reset(now); }

 private:
  FrameRenderer& renderer_;
  SteadyClock clock_;
};

struct Page {
  WaveMachine machine;
  FrameRenderer renderer{machine};
  CanvasSink sink;
  PageHost host{renderer};
  Raster background = ScaledBackground(1.0);
  bool running = false;
  bool passed = false;  // a pass's work is done, its checks are due
  bool lab = false;     // the lab view shows: the damping acts, the diagrams record
  double omega = 0;     // the lab's exact ω (from an experiment), 0 for the slider's
  BallInHand hand;      // pendulum 1 in a pointer's hold
  // The resonances' page as computed last, the points measured (and what
  // for), and a measurement under way.
  ResonanceView resonance;
  std::vector<CurvePoint> measured;
  CurveFor measuredFor;
  std::unique_ptr<ResonanceMeasurement> measurement;
  std::vector<std::uint8_t> plot;     // the diagram last drawn, RGBA
  std::vector<std::uint8_t> picture;  // the animation as shown, RGBA

  Page() {
    renderer.CreateFrameBitmap(background);
    renderer.SetFrameSink(&sink);
    machine.SampleParameters(host.controls);
    renderer.RenderFrame();
  }
};

std::unique_ptr<Page>& PageSlot() {
  static std::unique_ptr<Page> page = std::make_unique<Page>();
  return page;
}
Page& ThePage() { return *PageSlot(); }

std::int64_t Nanoseconds(double ms) { return static_cast<std::int64_t>(ms * 1e6); }

using Json = nlohmann::json;

// The page numbers the boundaries as its radio buttons stand: running wave,
// fixed end, loose end.
Boundary BoundaryNumbered(int index) {
  return index == 1 ? Boundary::FixedEnd : index == 2 ? Boundary::LooseEnd : Boundary::RunningWave;
}
int NumberOf(Boundary boundary) {
  return boundary == Boundary::FixedEnd ? 1 : boundary == Boundary::LooseEnd ? 2 : 0;
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Panel: return "panel";
    case ControlKind::Label: return "label";
    case ControlKind::Button: return "button";
    case ControlKind::Slider: return "slider";
    case ControlKind::Radio: return "radio";
    case ControlKind::Animation: return "animation";
    case ControlKind::Marker: return "marker";
    case ControlKind::Picture: return "picture";
  }
  return "";
}

// A colour as CSS writes it.
std::string Css(Pixel p) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(p & 0xFFFFFF));
  return text;
}

Json TextOf(const LayoutText& t) { return Json::array({t.source, t.comment}); }

// What the page shows of an experiment.
Json Shown(const Experiment& e) {
  return {{"frequency", e.controls.frequency}, {"amplitude", e.controls.amplitude},
          {"coupling", e.controls.coupling},   {"speed", e.controls.speed},
          {"boundary", NumberOf(e.controls.Checked())}, {"leftMarker", e.leftMarker},
          {"rightMarker", e.rightMarker},      {"shutters", e.shutters},
          {"cycleRate", e.cycleRate},         {"gamma", e.gamma},
          {"omega", e.omega},                 {"lab", e.lab}};
}

Json ReadingsJson(const std::vector<LabReading>& readings) {
  Json out = Json::array();
  for (const LabReading& r : readings) {
    Json numbers = Json::array();
    for (const ReadingNumber& n : r.numbers) {
      Json number = {{"value", n.value}, {"decimals", n.decimals},
                     {"form", n.form == ReadingNumber::Form::Whole      ? "whole"
                              : n.form == ReadingNumber::Form::Shortest ? "shortest"
                              : n.form == ReadingNumber::Form::Word     ? "word"
                                                                        : "fixed"}};
      if (n.word) number["word"] = n.word;
      numbers.push_back(number);
    }
    out.push_back({{"name", r.name}, {"source", r.source}, {"numbers", numbers}});
  }
  return out;
}

// A whole raster as the canvas takes it.
void ToRgba(const Raster& raster, std::vector<std::uint8_t>& rgba) {
  rgba.resize(static_cast<std::size_t>(raster.Width()) * raster.Height() * 4);
  ConvertBox(raster, {0, 0, raster.Width(), raster.Height()}, rgba.data());
}

Json TicksJson(const std::vector<PlotTick>& ticks) {
  Json out = Json::array();
  for (const PlotTick& t : ticks) out.push_back({{"value", t.value}, {"at", t.at}});
  return out;
}

// The window's layout table, its colours and measures, and the sliders'
// ranges, as the page builds its window from them.
std::string LayoutJson() {
  Json layout = {{"context", LayoutContext}, {"width", ClientWidth},
                 {"height", ClientHeight},   {"fill", Css(WindowFill)},
                 {"text", Css(WindowText)},  {"fontSize", WindowFontSize},
                 {"markerTop", MarkerTop},   {"markerHeight", MarkerHeight},
                 {"lineWidth", MarkerLineWidth}, {"shutterEnd", ShutterEnd},
                 {"areaLeft", AreaLeft},     {"pulseCoupling", PulseCouplingPosition},
                 {"pulseAmplitude", PulseAmplitudePosition}, {"labFill", Css(PanelFill)},
                 {"menuCycleRate", MenuCycleRate}};
  Json& controls = layout["controls"] = Json::array();
  for (const WindowControl& c : WindowControls) {
    controls.push_back({{"name", c.name}, {"kind", KindName(c.kind)}, {"parent", c.parent}, {"left", c.left},
                        {"top", c.top}, {"width", c.width}, {"height", c.height}, {"caption", TextOf(c.caption)},
                        {"accessible", TextOf(c.accessible)}, {"fontSize", c.fontSize}, {"bold", c.bold},
                        {"shown", c.shown}, {"fill", Css(c.color)}});
  }
  Json& sliders = layout["sliders"] = Json::object();
  for (const SliderRange& r : {FrequencySlider, AmplitudeSlider, CouplingSlider, SpeedSlider, LeftMarkerSlider,
                               RightMarkerSlider, DampingSlider}) {
    sliders[r.name] = {{"minimum", r.minimum}, {"maximum", r.maximum}, {"start", r.start},
                       {"perUnit", r.perUnit}, {"decimals", r.decimals}};
  }
  return layout.dump();
}

}  // namespace
}  // namespace korvando

using korvando::ThePage;

extern "C" {

// The sliders' positions and the checked boundary (0 running wave, 1 fixed
// end, 2 loose end), as the page's controls show them.
EMSCRIPTEN_KEEPALIVE void kv_set_controls(int frequency, int amplitude, int coupling, int speed, int boundary) {
  korvando::ControlPositions& c = ThePage().host.controls;
  c.frequency = frequency;
  c.amplitude = amplitude;
  c.coupling = coupling;
  c.speed = speed;
  c.Check(korvando::BoundaryNumbered(boundary));
}

// The machine's commands, by the command buttons' order of the window.
enum PageCommand { AN, AUS, Pulse, Stopp, Weiter, Null, Info, Ende };
EMSCRIPTEN_KEEPALIVE void kv_command(int command) {
  korvando::WaveMachine& m = ThePage().machine;
  switch (command) {
    case AN: m.CommandAN(); break;
    case AUS: m.CommandAUS(); break;
    case Pulse: m.CommandPulse(); break;
    case Stopp: m.CommandStopp(); break;
    case Weiter: m.CommandWeiter(); break;
    case Null:
      m.CommandNULL();
      ThePage().renderer.RenderFrame();  // shown at once, even while paused
      break;
    case Info: m.CommandInfo(); break;
    case Ende: m.CommandEnde(); break;
    default: break;
  }
}

// "Simulation": starts the run at `nowMs`, or restarts the active one.
EMSCRIPTEN_KEEPALIVE void kv_start_run(double nowMs) {
  korvando::Page& page = ThePage();
  page.host.Restart(korvando::Nanoseconds(nowMs));
  if (korvando::StartRun(page.machine)) page.passed = false;
  page.running = true;
}

// One pass of the run at the animation frame's time `nowMs`; 0 once the run
// has ended. The page's handlers ran since the last pass, as the desktop's
// run in its pass's event pass: the checks that follow them come first,
// then the pass's work.
EMSCRIPTEN_KEEPALIVE int kv_run_pass(double nowMs) {
  korvando::Page& page = ThePage();
  if (!page.running) return 0;
  if (page.passed && !korvando::RunPassEnd(page.machine)) {
    page.running = page.passed = false;
    return 0;
  }
  page.host.nowNs = korvando::Nanoseconds(nowMs);
  korvando::RunPassWork(page.machine, page.host);
  page.passed = true;
  return 1;
}

// The steady speed in cycles per second.
EMSCRIPTEN_KEEPALIVE void kv_set_cycle_rate(int rate) {
  ThePage().host.cycleRate =
      rate >= korvando::MinCycleRate && rate <= korvando::MaxCycleRate ? rate : korvando::MenuCycleRate;
}

EMSCRIPTEN_KEEPALIVE int kv_cycle_rate() { return static_cast<int>(ThePage().host.cycleRate); }

// The device scale the frame is composed at (the page's zoom times the
// device's pixel ratio); the frame drawn anew.
EMSCRIPTEN_KEEPALIVE void kv_set_frame_scale(double scale) {
  korvando::Page& page = ThePage();
  page.renderer.SetFrameScale(scale);
  page.renderer.RenderFrame();
}

// The frame shown again (a marker line moved).
EMSCRIPTEN_KEEPALIVE void kv_show_frame() { ThePage().renderer.ShowFrame(); }

// The frame's RGBA pixels, its size, and what changed since kv_frame_taken:
// kv_frame_dirty gives -1 for the whole frame, otherwise the number of boxes
// changed, each in kv_frame_box (box, side: 0 left, 1 top, 2 right, 3 bottom).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kv_frame_pixels() { return ThePage().sink.Pixels(); }
EMSCRIPTEN_KEEPALIVE int kv_frame_width() { return ThePage().sink.width; }
EMSCRIPTEN_KEEPALIVE int kv_frame_height() { return ThePage().sink.height; }
EMSCRIPTEN_KEEPALIVE int kv_frame_dirty() {
  const korvando::CanvasSink& s = ThePage().sink;
  return s.whole_ ? -1 : static_cast<int>(s.dirty_.size());
}
EMSCRIPTEN_KEEPALIVE int kv_frame_box(int box, int side) {
  const auto& boxes = ThePage().sink.dirty_;
  if (box < 0 || box >= static_cast<int>(boxes.size())) return 0;
  const korvando::FrameBox& b = boxes[static_cast<std::size_t>(box)];
  return side == 0 ? b.left : side == 1 ? b.top : side == 2 ? b.right : b.bottom;
}
EMSCRIPTEN_KEEPALIVE void kv_frame_taken() { ThePage().sink.Taken(); }

// A fresh machine, as a program started anew has it (after "Ende "), at the
// frame scale the page had.
EMSCRIPTEN_KEEPALIVE void kv_new_machine() {
  const double scale = ThePage().renderer.FrameScale();
  korvando::PageSlot() = std::make_unique<korvando::Page>();
  ThePage().renderer.SetFrameScale(scale);
  ThePage().renderer.RenderFrame();
}

// The pendulum a marker line at window column `column` stands on.
EMSCRIPTEN_KEEPALIVE int kv_pendulum_at_marker(int column) { return korvando::PendulumAtMarker(column); }

// The page's experiment: its sliders, boundary (0, 1, 2), marker lines and
// shutters, at the page's steady speed, as a link's fragment or as a file's
// document; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_experiment(int asLink, int frequency, int amplitude, int coupling, int speed,
                                               int boundary, int leftMarker, int rightMarker, int shutters) {
  static std::string text;
  korvando::Experiment e;
  e.controls.frequency = frequency;
  e.controls.amplitude = amplitude;
  e.controls.coupling = coupling;
  e.controls.speed = speed;
  e.controls.Check(korvando::BoundaryNumbered(boundary));
  e.leftMarker = leftMarker;
  e.rightMarker = rightMarker;
  e.shutters = shutters != 0;
  e.cycleRate = ThePage().host.cycleRate;
  e.gamma = ThePage().machine.LabDamping;
  e.omega = ThePage().omega;
  e.lab = ThePage().lab;
  text = asLink != 0 ? korvando::ExperimentLinkFragment(e) : korvando::ExperimentJson(e);
  return text.c_str();
}

// An experiment read from a link (`asLink`) or a file's document, checked
// value by value as the desktop checks it: as JSON, {"ok": true, and what
// the page shows of it}, or {"ok": false, "message": [the sentence's German
// source, its values]}; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_read_experiment(int asLink, const char* text) {
  static std::string json;
  korvando::ExperimentError error;
  const std::string_view input(text);
  const auto e = asLink != 0 ? korvando::ParseExperimentLink(input, error)
                             : (static_cast<long>(input.size()) > korvando::ExperimentMaxBytes
                                    ? std::nullopt
                                    : korvando::ParseExperiment(input, error));
  if (!e) {
    if (error.kind == korvando::ExperimentError::Kind::None) error.kind = korvando::ExperimentError::Kind::NotAnObject;
    const korvando::ExperimentMessageText message = korvando::ExperimentErrorText(error);
    korvando::Json words = korvando::Json::array({message.source});
    for (const std::string& arg : message.args) words.push_back(arg);
    json = korvando::Json{{"ok", false}, {"message", words}}.dump();
    return json.c_str();
  }
  korvando::Json shown = korvando::Shown(*e);
  shown["ok"] = true;
  json = shown.dump();
  return json.c_str();
}

// The ready-made experiments: how many, and each as JSON ({"name": its German
// name, "pulse": whether the pulse starts it, and what the page shows of it});
// valid until the next call.
EMSCRIPTEN_KEEPALIVE int kv_ready_count() { return static_cast<int>(korvando::ReadyExperiments().size()); }
EMSCRIPTEN_KEEPALIVE const char* kv_ready(int index) {
  static std::string json;
  const auto& all = korvando::ReadyExperiments();
  if (index < 0 || index >= static_cast<int>(all.size())) return "{}";
  const korvando::ReadyExperiment& r = all[static_cast<std::size_t>(index)];
  korvando::Json shown = korvando::Shown(r.settings);
  shown["name"] = r.name;
  shown["pulse"] = r.pulse;
  json = shown.dump();
  return json.c_str();
}

// An experiment's time starts at 0 (a ready-made one's).
EMSCRIPTEN_KEEPALIVE void kv_time_from_zero() { ThePage().machine.SimTime = 0; }

// The layout as JSON (see LayoutJson), valid while the page lives.
EMSCRIPTEN_KEEPALIVE const char* kv_layout_json() {
  static const std::string json = korvando::LayoutJson();
  return json.c_str();
}

// --- Pictures ---------------------------------------------------------------------

// The animation as shown: the frame at its scale with the marker panels at
// window columns `left1`, `left2`, `width1`, `width2` wide (0: not shown),
// drawn as the window draws them; RGBA at kv_picture_pixels, the frame's size.
EMSCRIPTEN_KEEPALIVE void kv_shown_picture(int left1, int width1, int left2, int width2) {
  korvando::Page& page = ThePage();
  korvando::Raster picture = page.renderer.FrameBitmap;
  const double scale = page.renderer.FrameScale();
  const int edge = std::max(1, static_cast<int>(std::lround(scale)));
  const auto at = [scale](double v) { return static_cast<int>(std::lround(v * scale)); };
  for (const auto& [left, width] : {std::pair{left1, width1}, std::pair{left2, width2}}) {
    if (width <= 0) continue;
    const int x = at(left - korvando::AreaLeft), y = at(korvando::MarkerTop - korvando::AreaTop);
    korvando::DrawMarkerPanel(picture, x, y, at(left - korvando::AreaLeft + width) - x,
                              at(korvando::MarkerTop - korvando::AreaTop + korvando::MarkerHeight) - y, edge);
  }
  korvando::ToRgba(picture, page.picture);
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kv_picture_pixels() { return ThePage().picture.data(); }

// The worksheet picture's scene for marker panels as kv_shown_picture has
// them, with or without shutters, as JSON ({"balls": [[column, row]],
// "panels": [{"left", "top", "width", "height", "shutter"}]}, at 1 : 1 in
// the animation area), with its measures and colours; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_print_scene(int left1, int width1, int left2, int width2, int shutters) {
  static std::string json;
  std::vector<korvando::AreaRect> panels;
  for (const auto& [left, width] : {std::pair{left1, width1}, std::pair{left2, width2}}) {
    if (width > 0) {
      panels.push_back({static_cast<double>(left - korvando::AreaLeft),
                        static_cast<double>(korvando::MarkerTop - korvando::AreaTop), static_cast<double>(width),
                        static_cast<double>(korvando::MarkerHeight)});
    }
  }
  const korvando::PrintScene scene = korvando::PrintSceneOf(ThePage().machine, panels, shutters != 0);
  korvando::Json balls = korvando::Json::array(), shown = korvando::Json::array();
  for (const korvando::PrintBall& b : scene.balls) balls.push_back({b.column, b.row});
  for (const korvando::PrintPanel& p : scene.panels) {
    shown.push_back({{"left", p.place.left}, {"top", p.place.top}, {"width", p.place.width},
                     {"height", p.place.height}, {"shutter", p.shutter}});
  }
  json = korvando::Json{{"width", korvando::FrameWidth}, {"height", korvando::FrameHeight},
                        {"restRow", korvando::RestRow}, {"radius", korvando::BallRadius - 0.5},
                        {"ink", korvando::Css(korvando::PrintInk)}, {"paper", korvando::Css(korvando::PrintPaper)},
                        {"ballFill", korvando::Css(korvando::PrintBallFill)},
                        {"shutterFill", korvando::Css(korvando::PrintShutterFill)}, {"balls", balls},
                        {"panels", shown}}
             .dump();
  return json.c_str();
}

// --- Hands on the animation ---------------------------------------------------------

// What a press at window column `column`, frame row `row` takes (0 nothing,
// 1 ball 1, 2 the left line, 3 the right one) with the lines at window
// columns `left` and `right`; `onAnimation` when nothing lies over the area there.
EMSCRIPTEN_KEEPALIVE int kv_grip_at(double column, double row, int left, int right, int onAnimation) {
  return static_cast<int>(korvando::GripAt(ThePage().machine, column, row, left, right, onAnimation != 0));
}

// Ball 1 taken, moved and let go by a pointer at frame row `row`; a paused
// chain shows the ball where the hand holds it.
EMSCRIPTEN_KEEPALIVE void kv_take_ball(double row) {
  korvando::Page& page = ThePage();
  page.machine.CommandHold(page.hand.Take(page.machine, row));
  if (page.machine.Paused) page.renderer.RenderFrame();
}
EMSCRIPTEN_KEEPALIVE void kv_move_ball(double row) {
  korvando::Page& page = ThePage();
  page.hand.Move(page.machine, row);
  if (page.machine.Paused) page.renderer.RenderFrame();
}
EMSCRIPTEN_KEEPALIVE void kv_let_go() { korvando::BallInHand::LetGo(ThePage().machine); }

// --- The lab view ---------------------------------------------------------------

// Shows or hides the lab view: while it shows the chosen damping acts and
// the diagrams record; hidden, the machine runs as without it.
EMSCRIPTEN_KEEPALIVE void kv_set_lab(int on) {
  korvando::Page& page = ThePage();
  page.lab = on != 0;
  korvando::WaveMachine& m = page.machine;
  m.Recording = page.lab;
  if (!page.lab) page.measurement.reset();
  if (page.lab) {
    m.Trace.Clear();
    m.EnergyCurve.Clear();
  }
  m.ViscousDamping = page.lab ? m.LabDamping : 0.0;
  m.LabOmega = page.lab ? page.omega : 0.0;
}

// An experiment's damping γ and exact ω (0: the slider's), in force while
// the lab view shows.
EMSCRIPTEN_KEEPALIVE void kv_set_lab_settings(double gamma, double omega) {
  korvando::Page& page = ThePage();
  page.machine.LabDamping = std::clamp(gamma, 0.0, korvando::MostDamping);
  page.omega = std::max(0.0, omega);
  page.machine.ViscousDamping = page.lab ? page.machine.LabDamping : 0.0;
  page.machine.LabOmega = page.lab ? page.omega : 0.0;
}

// The "Frequenz" slider moved: it decides the drive's ω again.
EMSCRIPTEN_KEEPALIVE void kv_slider_omega() {
  ThePage().omega = 0;
  ThePage().machine.LabOmega = 0;
}

// The damping slider's position (0 … 332, as on the desktop), set and read.
EMSCRIPTEN_KEEPALIVE void kv_set_damping_position(int position) {
  korvando::WaveMachine& m = ThePage().machine;
  m.LabDamping = korvando::ViscousDampingOf(position);
  if (ThePage().lab) m.ViscousDamping = m.LabDamping;
}
EMSCRIPTEN_KEEPALIVE int kv_damping_position() { return korvando::DampingPositionOf(ThePage().machine.LabDamping); }

// The readouts of the measurements' page for marker lines at window columns
// `left` and `right`, as JSON ([{"name", "source", "numbers": [{"value",
// "decimals", "form"}]}]); the stopwatch's pulse and the diagram follow the
// lines, as on the desktop. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_lab_readings(int left, int right) {
  static std::string json;
  korvando::Page& page = ThePage();
  korvando::WaveMachine& m = page.machine;
  m.StopwatchPendulum = korvando::PendulumAtMarker(right);
  m.Trace.Follow(korvando::PendulumAtMarker(left), korvando::PendulumAtMarker(right));
  json = korvando::ReadingsJson(korvando::LabReadings(korvando::LabStateOf(m, page.host.controls, left, right))).dump();
  return json.c_str();
}

// The worksheet picture's caption for the marker lines at `left` and
// `right`: one reading as JSON. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_print_caption(int left, int right) {
  static std::string json;
  const korvando::Page& page = ThePage();
  const korvando::LabState state = korvando::LabStateOf(page.machine, page.host.controls, left, right);
  json = korvando::ReadingsJson({korvando::PrintCaption(state, page.host.controls.Checked())})[0].dump();
  return json.c_str();
}

// A single step of the size chosen (0 a frame, 1 a cycle, 2 a tenth of a
// unit, 3 a unit), once the run has started; the run's next pass takes it.
EMSCRIPTEN_KEEPALIVE void kv_single_step(int size) {
  korvando::Page& page = ThePage();
  korvando::WaveMachine& m = page.machine;
  if (!m.LoopActive || size < 0 || size > 3) return;
  const double timeStep = korvando::WaveMachine::ParametersOf(page.host.controls).TimeStep;
  // A frame's worth of cycles at the steady speed and 60 frames a second.
  const long perFrame = std::max(1L, page.host.cycleRate / 60);
  m.CommandSingleStep(korvando::StepCycles(korvando::StepSizes[size], timeStep, perFrame));
}

// The stopwatch: 0 started or stopped, 1 back to 0, 2 the pulse starts it
// from now on, 3 no longer. Its state: 1 running, 2 on the pulse.
EMSCRIPTEN_KEEPALIVE void kv_stopwatch(int what) {
  korvando::WaveMachine& m = ThePage().machine;
  switch (what) {
    case 0: m.StopwatchRunning = !m.StopwatchRunning; break;
    case 1: m.StopwatchTime = 0; break;
    case 2: m.StopwatchOnPulse = true; break;
    case 3: m.StopwatchOnPulse = false; break;
    default: break;
  }
}
EMSCRIPTEN_KEEPALIVE int kv_stopwatch_state() {
  const korvando::WaveMachine& m = ThePage().machine;
  return (m.StopwatchRunning ? 1 : 0) | (m.StopwatchOnPulse ? 2 : 0);
}

// The diagram (0 displacement–time, 1 energy–time) drawn by display/ at
// `width` × `height` device pixels; its RGBA pixels at kv_plot_pixels, and
// what is written beside it as JSON ({"times", "values": [{"value", "at"}],
// "decimals", "exponent"}), valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_draw_plot(int kind, int width, int height) {
  static std::string json;
  korvando::Page& page = ThePage();
  const korvando::WaveMachine& m = page.machine;
  korvando::Raster raster(std::max(1, width), std::max(1, height));
  korvando::Json out;
  if (kind == 1) {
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
  korvando::ToRgba(raster, page.plot);
  json = out.dump();
  return json.c_str();
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kv_plot_pixels() { return ThePage().plot.data(); }

// The resonances' page for the right marker line at window column `right`:
// its readouts, the eigenfrequencies' list, the drive's ω now, the top of
// the range, whether an ω of the lab's own drives, and the measurement's
// state, as JSON; the curve and the bars computed for kv_draw_chart. Valid
// until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_resonances(int right) {
  static std::string json;
  korvando::Page& page = ThePage();
  const korvando::WaveMachine& m = page.machine;
  const korvando::ControlPositions& controls = page.host.controls;
  const korvando::ResonanceView& v = page.resonance = korvando::ResonanceViewOf(m, controls, right);
  if (!page.measured.empty() && page.measuredFor != v.curveFor) {
    page.measurement.reset();
    page.measured.clear();
  }
  korvando::Json modes = korvando::Json::array();
  for (const korvando::ModeEntry& entry : korvando::ModeEntries(controls.Checked(), controls.coupling)) {
    modes.push_back({{"omega", entry.omega}, {"reading", korvando::ReadingsJson({entry.reading})[0]}});
  }
  json = korvando::Json{{"readings", korvando::ReadingsJson(korvando::ResonanceReadings(
                                         m, controls.coupling, v.omega, v.curveFor.pendulum, v.bars))},
                        {"modes", modes}, {"omega", v.omega}, {"top", v.top}, {"chosen", m.LabOmega > 0},
                        {"pendulum", v.curveFor.pendulum}, {"measuring", page.measurement != nullptr},
                        {"measured", page.measured.size()}}
             .dump();
  return json.c_str();
}

// The resonance curve (0) or the mode bars (1) as computed by the last
// kv_resonances, drawn by display/ at `width` × `height` device pixels; its
// RGBA pixels at kv_plot_pixels.
EMSCRIPTEN_KEEPALIVE void kv_draw_chart(int chart, int width, int height) {
  korvando::Page& page = ThePage();
  korvando::Raster raster(std::max(1, width), std::max(1, height), korvando::ChartField);
  const korvando::ResonanceView& v = page.resonance;
  if (chart == 0) {
    const korvando::ChainSetting& s = v.curveFor.setting;
    korvando::DrawResonanceCurve(raster, v.curve, korvando::Eigenfrequencies(s.boundary, s.coupling, korvando::ModesListed),
                                 v.omega, v.top, 50.0, 140, page.measured);
  } else {
    korvando::DrawModeBars(raster, v.bars);
  }
  korvando::ToRgba(raster, page.plot);
}

// The drive at exactly `omega` while the lab view shows (0: the "Frequenz"
// slider decides again); gives the slider's nearest position.
EMSCRIPTEN_KEEPALIVE int kv_choose_omega(double omega) {
  korvando::Page& page = ThePage();
  page.omega = std::isfinite(omega) ? std::max(0.0, omega) : 0.0;
  page.machine.LabOmega = page.lab ? page.omega : 0.0;
  return static_cast<int>(std::lround(page.omega * korvando::FrequencySlider.perUnit));
}

// Measuring the resonance curve on copies of the chain, for the right
// marker line at window column `right`: started (or started anew), a slice
// of it (its progress in percent, -1 once done), stopped.
EMSCRIPTEN_KEEPALIVE void kv_measure_start(int right) {
  korvando::Page& page = ThePage();
  const korvando::ControlPositions& controls = page.host.controls;
  page.measuredFor = korvando::CurveForNow(controls, page.machine.ViscousDamping, right);
  page.measurement = std::make_unique<korvando::ResonanceMeasurement>(
      controls, page.machine.ViscousDamping, page.measuredFor.pendulum,
      korvando::MeasuredFrequencies(controls.Checked(), controls.coupling));
  page.measured.clear();
}
EMSCRIPTEN_KEEPALIVE int kv_measure_slice() {
  korvando::Page& page = ThePage();
  if (!page.measurement) return -1;
  const bool more = page.measurement->Advance(4000);
  page.measured = page.measurement->Points();
  const int progress = static_cast<int>(std::lround(page.measurement->Progress() * 100));
  if (!more) page.measurement.reset();
  return more ? progress : -1;
}
EMSCRIPTEN_KEEPALIVE void kv_measure_stop() { ThePage().measurement.reset(); }

// The table's header ([{"source", "numbers"}], as the readouts) of the
// displacements (0), the energy (1) or the resonance curve (2), and the table itself with `header` (JSON array of the texts)
// as CSV (`csv`) or for the clipboard with the decimal sign `decimal`.
EMSCRIPTEN_KEEPALIVE const char* kv_table_header(int kind) {
  static std::string json;
  const korvando::Page& page = ThePage();
  const korvando::ProbeTrace& t = page.machine.Trace;
  json = korvando::ReadingsJson(kind == 2 ? korvando::CurveTableHeader(page.resonance.curveFor.pendulum)
                                          : korvando::DiagramTableHeader(kind == 1, t.left, t.right))
             .dump();
  return json.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* kv_table(int kind, const char* header, int csv, int decimal) {
  static std::string text;
  const korvando::WaveMachine& m = ThePage().machine;
  std::vector<std::string> columns;
  const korvando::Json parsed = korvando::Json::parse(header, nullptr, false);
  if (parsed.is_array()) {
    for (const auto& c : parsed) columns.push_back(c.is_string() ? c.get<std::string>() : std::string());
  }
  const korvando::TableStyle style = csv != 0 ? korvando::CsvStyle : korvando::ClipboardStyle(static_cast<char>(decimal));
  const korvando::Page& page = ThePage();
  text = korvando::Table(columns,
                         kind == 2   ? korvando::CurveRows(page.resonance.curve, page.measured, page.resonance.curveFor.setting,
                                                           page.resonance.curveFor.pendulum)
                         : kind == 1 ? korvando::EnergyRows(m.EnergyCurve)
                                     : korvando::TraceRows(m.Trace),
                         style);
  return text.c_str();
}

// The quick guide's rows and words as JSON (front/guide_texts.h), valid
// while the page lives.
EMSCRIPTEN_KEEPALIVE const char* kv_guide_json() {
  static const std::string json = [] {
    using korvando::Json;
    Json controls = Json::array(), keys = Json::array(), mouse = Json::array(), menu = Json::array();
    for (const korvando::GuideControlRow& r : korvando::GuideControlRows) {
      Json row = {{"first", r.first}, {"second", r.second}, {"labelled", r.labelled}, {"does", r.does}};
      // "Ende " ends the run only: a page cannot close itself.
      if (std::string_view(r.first) == "Button2") row["pageDoes"] = korvando::PageEndDoes;
      controls.push_back(row);
    }
    for (const korvando::GuideRow& r : korvando::GuideKeyRows) {
      keys.push_back({{"what", r.what}, {"named", r.named}, {"does", r.does}});
    }
    for (const korvando::GuideRow& r : korvando::GuideMouseRows) {
      if (!r.desktopOnly) mouse.push_back({{"what", r.what}, {"named", r.named}, {"does", r.does}});
    }
    for (const korvando::MenuEntryText& t : korvando::MenuEntryTexts) menu.push_back({{"entry", t.entry}, {"does", t.does}});
    return Json{{"context", korvando::GuideContext},       {"menuContext", korvando::MenuTextContext},
                {"title", korvando::GuideTitle},           {"intro", korvando::GuideIntro},
                {"controlsHeading", korvando::GuideControlsHeading}, {"menuHeading", korvando::GuideMenuHeading},
                {"keysHeading", korvando::GuideKeysHeading}, {"mouseHeading", korvando::GuideMouseHeading},
                {"controls", controls}, {"keys", keys}, {"mouse", mouse}, {"menu", menu}}
        .dump();
  }();
  return json.c_str();
}

// What the page shows of the run and tests read off it.
EMSCRIPTEN_KEEPALIVE double kv_sim_time() { return ThePage().machine.SimTime; }
EMSCRIPTEN_KEEPALIVE double kv_x(int pendulum) {
  if (pendulum < 1 || pendulum > 150) return 0;
  return static_cast<double>(ThePage().machine.Chain[static_cast<std::size_t>(pendulum)].X);
}
// Bits: 1 running (a loop active), 2 paused, 4 harmonic drive, 8 pulse,
// 16 fixed end, 32 loose end, 64 held by hand.
EMSCRIPTEN_KEEPALIVE int kv_state() {
  const korvando::WaveMachine& m = ThePage().machine;
  return (m.LoopActive ? 1 : 0) | (m.Paused ? 2 : 0) | (m.HarmonicOn ? 4 : 0) | (m.PulseOn ? 8 : 0) |
         (m.PendulumCount == korvando::EndModeCount && m.FixedEnd ? 16 : 0) |
         (m.PendulumCount == korvando::EndModeCount && !m.FixedEnd ? 32 : 0) | (m.HandHeld ? 64 : 0);
}

}  // extern "C"
