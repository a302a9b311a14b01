// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's thin C interface to the core: one wave machine, its
// run pass at the steady speed, and its frame as RGBA pixels for a canvas.
// The page (web/*.js) calls these through Emscripten's exports; everything a
// command does is the machine's own command, everything drawn is the frame
// renderer's own pixels.
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <string>

#include "display/frame.h"
#include "display/window_layout.h"
#include "display/ready_experiments.h"
#include "sim/control_values.h"
#include "sim/experiment.h"
#include "sim/experiment_messages.h"
#include "sim/run_loop.h"
#include "sim/steady_clock.h"
#include "sim/wave_machine.h"

namespace korvando {
namespace {

// The frame as the canvas takes it (R, G, B, A bytes), and the boxes changed
// since the page last put it on the canvas.
class CanvasSink final : public FrameSink {
 public:
  void ShowFrameBitmap(const Raster& frame) override {
    Resize(frame);
    Convert(frame, {0, 0, frame.Width(), frame.Height()});
    whole_ = true;
  }
  void ShowFrameChanges(const Raster& frame, const std::vector<FrameBox>& changed) override {
    if (static_cast<int>(rgba_.size()) != frame.Width() * frame.Height() * 4) {
      ShowFrameBitmap(frame);
      return;
    }
    for (const FrameBox& box : changed) {
      Convert(frame, box);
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
  void Convert(const Raster& frame, const FrameBox& box) {
    for (int y = std::max(0, box.top); y < std::min(height, box.bottom); ++y) {
      std::uint8_t* out = &rgba_[(static_cast<std::size_t>(y) * width + std::max(0, box.left)) * 4];
      for (int x = std::max(0, box.left); x < std::min(width, box.right); ++x, out += 4) {
        const Pixel p = frame.At(x, y);
        out[0] = static_cast<std::uint8_t>(p >> 16);
        out[1] = static_cast<std::uint8_t>(p >> 8);
        out[2] = static_cast<std::uint8_t>(p);
        out[3] = 255;
      }
    }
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
          {"cycleRate", e.cycleRate}};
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
                 {"pulseAmplitude", PulseAmplitudePosition}};
  Json& controls = layout["controls"] = Json::array();
  for (const WindowControl& c : WindowControls) {
    controls.push_back({{"name", c.name}, {"kind", KindName(c.kind)}, {"parent", c.parent}, {"left", c.left},
                        {"top", c.top}, {"width", c.width}, {"height", c.height}, {"caption", TextOf(c.caption)},
                        {"accessible", TextOf(c.accessible)}, {"fontSize", c.fontSize}, {"bold", c.bold},
                        {"shown", c.shown}, {"fill", Css(c.color)}});
  }
  Json& sliders = layout["sliders"] = Json::object();
  for (const SliderRange& r : {FrequencySlider, AmplitudeSlider, CouplingSlider, SpeedSlider, LeftMarkerSlider,
                               RightMarkerSlider}) {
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
