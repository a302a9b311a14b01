// SPDX-License-Identifier: GPL-3.0-or-later
// The page's exports for experiments: the one shown written as a link or a
// file, one read and applied as the desktop applies it, the ready-made ones
// started, and the window's layout table the page builds itself from.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <string_view>

#include "front/hands.h"
#include "front/lab_layout.h"
#include "front/window_layout.h"
#include "sim/experiment_messages.h"
#include "web/page_core.h"

namespace korvando {
namespace {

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

Json TextOf(const LayoutText& t) { return Json::array({t.source, t.comment}); }

// The window's layout table, its colours and measures, the lab panel's
// table and the sliders' ranges, as the page builds its window from them.
std::string LayoutJson() {
  Json layout = {{"context", LayoutContext}, {"width", ClientWidth},
                 {"height", ClientHeight},   {"fill", Css(WindowFill)},
                 {"text", Css(WindowText)},  {"fontSize", WindowFontSize},
                 {"markerTop", MarkerTop},   {"markerHeight", MarkerHeight},
                 {"lineWidth", MarkerLineWidth}, {"shutterEnd", ShutterEnd},
                 {"areaLeft", AreaLeft},     {"pulseCoupling", PulseCouplingPosition},
                 {"pulseAmplitude", PulseAmplitudePosition}, {"labFill", Css(PanelFill)},
                 {"menuCycleRate", MenuCycleRate}, {"fingerTarget", FingerTarget},
                 {"resume", {{"left", ResumePlace.left}, {"top", ResumePlace.top}, {"width", ResumePlace.width},
                             {"height", ResumePlace.height}}}};
  const auto control = [](const WindowControl& c) {
    return Json{{"name", c.name}, {"kind", KindName(c.kind)}, {"parent", c.parent}, {"left", c.left},
                {"top", c.top}, {"width", c.width}, {"height", c.height}, {"caption", TextOf(c.caption)},
                {"accessible", TextOf(c.accessible)}, {"fontSize", c.fontSize}, {"bold", c.bold},
                {"shown", c.shown}, {"fill", Css(c.color)}};
  };
  Json& controls = layout["controls"] = Json::array();
  for (const WindowControl& c : WindowControls) controls.push_back(control(c));
  Json& menuButtons = layout["menuButtons"] = Json::array();
  for (const WindowControl& c : MenuButtons) menuButtons.push_back(control(c));
  Json lab = {{"area", {{"left", LabArea.left}, {"top", LabArea.top}, {"width", LabArea.width}, {"height", LabArea.height}}},
              {"size", {{"width", LabLayoutWidth}, {"height", LabLayoutHeight}}}};
  Json& labControls = lab["controls"] = Json::object();
  const auto text = [](const char* source) { return source != nullptr ? Json(source) : Json(nullptr); };
  for (const LabControl& c : LabControls) {
    labControls[c.name] = {{"left", c.place.left},           {"top", c.place.top},
                           {"width", c.place.width},         {"height", c.place.height},
                           {"caption", text(c.caption)},     {"accessible", text(c.accessible)},
                           {"description", text(c.description)}, {"tip", text(c.tip)}};
  }
  layout["lab"] = lab;
  Json& sliders = layout["sliders"] = Json::object();
  for (const SliderRange& r : {FrequencySlider, AmplitudeSlider, CouplingSlider, SpeedSlider, LeftMarkerSlider,
                               RightMarkerSlider, DampingSlider}) {
    sliders[r.name] = {{"minimum", r.minimum}, {"maximum", r.maximum}, {"start", r.start},
                       {"perUnit", r.perUnit}, {"decimals", r.decimals}};
  }
  return layout.dump();
}

// An experiment from a link or a file's document, checked value by value as
// the desktop checks it; the error says which value is wrong.
std::optional<Experiment> Read(bool asLink, std::string_view input, ExperimentError& error) {
  auto e = asLink ? ParseExperimentLink(input, error)
                  : (static_cast<long>(input.size()) > ExperimentMaxBytes ? std::nullopt : ParseExperiment(input, error));
  if (!e && error.kind == ExperimentError::Kind::None) error.kind = ExperimentError::Kind::NotAnObject;
  return e;
}

// A page runs at a steady speed: an experiment of the machine's own tempo
// (a desktop's) runs at the menu's, and is saved with its own again.
void KeepASteadySpeed(Session& session) {
  ThePage().machineTempo = session.CycleRate() == 0;
  if (ThePage().machineTempo) session.SetCycleRate(MenuCycleRate);
}

// {"ok": false, "message": [the sentence's German source, its values]}.
Json Refused(const ExperimentError& error) {
  const ExperimentMessageText message = ExperimentErrorText(error);
  Json words = Json::array({message.source});
  for (const std::string& arg : message.args) words.push_back(arg);
  return {{"ok", false}, {"message", words}};
}

}  // namespace
}  // namespace korvando

using korvando::ThePage;

extern "C" {

// The experiment shown, as a link's fragment (`asLink`) or as a file's
// document (of the machine's own tempo while it runs at the menu's for one);
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_experiment(int asLink) {
  static std::string text;
  korvando::Experiment e = ThePage().session.CurrentExperiment();
  if (ThePage().machineTempo) e.cycleRate = 0;
  return korvando::Handed(text, asLink != 0 ? korvando::ExperimentLinkFragment(e) : korvando::ExperimentJson(e));
}

// An experiment read from a link (`asLink`) or a file's document and, if
// every value holds, applied as the desktop applies it (a tempo of the
// machine's own, which a page cannot run, becomes the menu's). As JSON:
// {"ok": true, and what the page shows of it} or {"ok": false, "message"};
// a refused one changes nothing. `length` bytes are read: a NUL among them
// is the text's, and refuses it. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_apply_experiment(int asLink, const char* text, int length) {
  static std::string json;
  korvando::ExperimentError error;
  const auto e =
      korvando::Read(asLink != 0, std::string_view(text, static_cast<std::size_t>(std::max(0, length))), error);
  if (!e) return korvando::Handed(json, korvando::Refused(error).dump());
  korvando::Session& s = ThePage().session;
  s.ApplyExperiment(*e);
  korvando::KeepASteadySpeed(s);
  korvando::Json shown = korvando::Shown(*e);
  shown["ok"] = true;
  return korvando::Handed(json, shown.dump());
}

// The ready-made experiments: how many, each as JSON ({"name": its German
// name, "pulse": whether the pulse starts it, and what the page shows of
// it}), valid until the next call; and one started as the desktop starts
// it: 1 when the run has yet to be started ("Simulation").
EMSCRIPTEN_KEEPALIVE int kv_ready_count() { return static_cast<int>(korvando::ReadyExperiments().size()); }
EMSCRIPTEN_KEEPALIVE const char* kv_ready(int index) {
  static std::string json;
  const auto& all = korvando::ReadyExperiments();
  if (index < 0 || index >= static_cast<int>(all.size())) return "{}";
  const korvando::ReadyExperiment& r = all[static_cast<std::size_t>(index)];
  korvando::Json shown = korvando::Shown(r.settings);
  shown["name"] = r.name;
  shown["pulse"] = r.pulse;
  return korvando::Handed(json, shown.dump());
}
EMSCRIPTEN_KEEPALIVE int kv_start_ready(int index) {
  const auto& all = korvando::ReadyExperiments();
  if (index < 0 || index >= static_cast<int>(all.size())) return 0;
  korvando::Session& s = ThePage().session;
  const bool start = s.StartReady(all[static_cast<std::size_t>(index)]);
  korvando::KeepASteadySpeed(s);
  return start ? 1 : 0;
}

// The layout as JSON (see LayoutJson), valid while the page lives.
EMSCRIPTEN_KEEPALIVE const char* kv_layout_json() {
  static const std::string json = korvando::LayoutJson();
  return json.c_str();
}

}  // extern "C"
