// SPDX-License-Identifier: GPL-3.0-or-later
// The page's session and what its exports share: the canvas' pixels, the
// texts handed across the boundary, the JSON the page reads.
#include "web/page_core.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>

namespace korvando {

// The session's change signal reaches the page's listener, if it has one.
EM_JS(void, TellPageOfChange, (), {
  if (Module["onSessionChanged"]) Module["onSessionChanged"]();
});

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

void ToRgba(const Raster& raster, std::vector<std::uint8_t>& rgba) {
  rgba.resize(static_cast<std::size_t>(raster.Width()) * raster.Height() * 4);
  ConvertBox(raster, {0, 0, raster.Width(), raster.Height()}, rgba.data());
}

void CanvasSink::ShowFrameBitmap(const Raster& frame) {
  width = frame.Width();
  height = frame.Height();
  rgba_.assign(static_cast<std::size_t>(width) * height * 4, 255);
  ConvertBox(frame, {0, 0, width, height}, rgba_.data());
  whole = true;
}

void CanvasSink::ShowFrameChanges(const Raster& frame, const std::vector<FrameBox>& changed) {
  if (static_cast<int>(rgba_.size()) != frame.Width() * frame.Height() * 4) {
    ShowFrameBitmap(frame);
    return;
  }
  for (const FrameBox& box : changed) {
    ConvertBox(frame, box, rgba_.data());
    if (!whole) dirty.push_back(box);
  }
}

// The page always runs at a steady speed: one unit of simulated time per
// second at the start settings.
Page::Page() {
  session.SetCycleRate(MenuCycleRate);
  session.Renderer().CreateFrameBitmap(background);
  session.Renderer().SetFrameSink(&sink);
  session.MachineForRun().SampleParameters(session.Controls());
  session.Renderer().RenderFrame();
  session.OnChanged([] { TellPageOfChange(); });
}

namespace {
std::unique_ptr<Page>& PageSlot() {
  static std::unique_ptr<Page> page = std::make_unique<Page>();
  return page;
}
}  // namespace

Page& ThePage() { return *PageSlot(); }

void NewPage() {
  const double scale = ThePage().session.Renderer().FrameScale();
  PageSlot() = std::make_unique<Page>();
  ThePage().session.Renderer().SetFrameScale(scale);
  ThePage().session.Renderer().RenderFrame();
}

const char* Handed(std::string& slot, std::string text) {
  slot = std::move(text);
  return slot.c_str();
}

Boundary BoundaryNumbered(int index) {
  return index == 1 ? Boundary::FixedEnd : index == 2 ? Boundary::LooseEnd : Boundary::RunningWave;
}

int NumberOf(Boundary boundary) { return static_cast<int>(boundary); }

std::string Css(Pixel p) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(p & 0xFFFFFF));
  return text;
}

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

Json TicksJson(const std::vector<PlotTick>& ticks) {
  Json out = Json::array();
  for (const PlotTick& t : ticks) out.push_back({{"value", t.value}, {"at", t.at}});
  return out;
}

}  // namespace korvando
