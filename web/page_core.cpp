// SPDX-License-Identifier: GPL-3.0-or-later
// The page's session and what its exports share: the canvas' pixels, the
// texts handed across the boundary, the JSON the page reads.
#include "web/page_core.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <bit>
#include <cstdio>

namespace korvando {

// The session's change signal reaches the page's listener, if it has one.
EM_JS(void, TellPageOfChange, (), {
  if (Module["onSessionChanged"]) Module["onSessionChanged"]();
});

// Red sits in the lowest byte, so Rgb(1, 2, 3) lies in little-endian memory as 01 02 03 FF, the
// order ImageData reads.
static_assert(std::endian::native == std::endian::little && Rgb(1, 2, 3) == 0xFF030201u,
              "the canvas takes a raster's bytes as R, G, B, A");

// The whole frame covers any box still waiting, so the list is emptied. Only the raster's address
// is kept, to recognise it in ShowFrameChanges.
void CanvasSink::ShowFrameBitmap(const Raster& frame) {
  frame_ = &frame;
  whole = true;
  dirty.clear();
}

// Boxes mean something only against the raster shown before; another raster is therefore shown
// whole.
void CanvasSink::ShowFrameChanges(const Raster& frame, const std::vector<FrameBox>& changed) {
  if (frame_ != &frame) {
    ShowFrameBitmap(frame);
    return;
  }
  // Boxes pile up unmerged over several calls until Taken(); while the whole frame is due they
  // would add nothing.
  if (!whole) dirty.insert(dirty.end(), changed.begin(), changed.end());
}

// The page always runs at a steady speed: one unit of simulated time per
// second at the start settings.
Page::Page() {
  // The sink is set before the first RenderFrame, so that frame can reach it, and the change
  // signal is connected last, so the page's listener hears nothing of this setup.
  session.SetCycleRate(MenuCycleRate);
  session.Renderer().CreateFrameBitmap(background);
  session.Renderer().SetFrameSink(&sink);
  session.MachineForRun().SampleParameters(session.Controls());
  session.Renderer().RenderFrame();
  session.OnChanged([] { TellPageOfChange(); });
}

namespace {
// Built on first use. The pointer itself is returned so that NewPage can replace the page, after
// which earlier references from ThePage() dangle.
std::unique_ptr<Page>& PageSlot() {
  static std::unique_ptr<Page> page = std::make_unique<Page>();
  return page;
}
}  // namespace

Page& ThePage() { return *PageSlot(); }

void NewPage() {
  // Read before the old page is destroyed by the assignment below.
  const double scale = ThePage().session.Renderer().FrameScale();
  PageSlot() = std::make_unique<Page>();
  ThePage().session.Renderer().SetFrameScale(scale);
  ThePage().session.Renderer().RenderFrame();
}

// The caller's slot must outlive the call, as the static one in kv_description does; refilling it
// invalidates the pointer.
const char* Handed(std::string& slot, std::string text) {
  slot = std::move(text);
  return slot.c_str();
}

// Any index but 1 and 2, negative ones included, gives the running wave.
Boundary BoundaryNumbered(int index) {
  return index == 1 ? Boundary::FixedEnd : index == 2 ? Boundary::LooseEnd : Boundary::RunningWave;
}

int NumberOf(Boundary boundary) { return static_cast<int>(boundary); }

std::string Css(Pixel p) {
  // Room for "#", six hex digits and the terminating null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(p), GreenOf(p), BlueOf(p));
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
  // An explicit array, so that no readings give [] rather than null.
  Json out = Json::array();
  for (const LabReading& r : readings) {
    Json numbers = Json::array();
    for (const ReadingNumber& n : r.numbers) {
      Json number = {{"value", n.value}, {"decimals", n.decimals},
                     {"form", n.form == ReadingNumber::Form::Whole      ? "whole"
                              : n.form == ReadingNumber::Form::Shortest ? "shortest"
                              : n.form == ReadingNumber::Form::Word     ? "word"
                                                                        : "fixed"}};
      // Without a word the key is absent, not null.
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
