// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's core: one session, its run pass at the steady speed
// from the animation frame's time, and its frame as RGBA pixels for a
// canvas. The exports (exports_*.cpp, called through web/core.js) are thin:
// every behaviour is the session's, every pixel the renderer's.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/frame.h"
#include "display/plot.h"
#include "display/raster.h"
#include "front/session.h"
#include "sim/run_loop.h"
#include "sim/steady_clock.h"

namespace korvando {

using Json = nlohmann::json;

// The frame the canvas shows and the boxes changed since the page last put
// it on the canvas. The core's rasters are in the canvas' byte order
// (KORVANDO_RASTER_RGBA), so the page puts the renderer's own pixels.
class CanvasSink final : public FrameSink {
 public:
  void ShowFrameBitmap(const Raster& frame) override;
  void ShowFrameChanges(const Raster& frame, const std::vector<FrameBox>& changed) override;
  // A box more is one putImageData more. Measured in headless Chromium, once
  // an animation frame as the run puts them: a call costs 0.3 to 0.8 µs
  // beyond its pixels, a pixel about 0.27 ns; about 2000 pixels a call.
  static constexpr long long CanvasBoxCost = 2000;
  long long BoxCost() const override { return CanvasBoxCost; }

  const Raster* Frame() const { return frame_; }
  // What changed since Taken(): the whole frame, or these boxes (none: nothing).
  bool whole = false;
  std::vector<FrameBox> dirty;
  void Taken() {
    whole = false;
    dirty.clear();
  }

 private:
  const Raster* frame_ = nullptr;
};

// A raster's pixels as a canvas' ImageData takes them, in place.
inline const std::uint8_t* CanvasBytes(const Raster& raster) {
  return reinterpret_cast<const std::uint8_t*>(raster.Bits());
}

// The page around the run pass: the controls as the session holds them, no
// events of its own (the browser runs the page's handlers between two
// passes), and the steady speed from the animation frame's time.
class PageHost final : public RunLoopHost {
 public:
  explicit PageHost(Session& session) : session_(session) {}
  std::int64_t nowNs = 0;

  ControlPositions ReadControls() override { return session_.Controls(); }
  void DrawFrame() override { session_.Renderer().RenderChanges(); }
  void PumpMessages() override {}
  void WaitForMessages() override {}
  long CycleRate() override { return session_.CycleRate(); }
  long CyclesDue() override { return clock_.Due(nowNs, session_.CycleRate()); }
  void Restart(std::int64_t now) { clock_.Reset(now); }

 private:
  Session& session_;
  SteadyClock clock_;
};

struct Page {
  Session session;
  CanvasSink sink;
  PageHost host{session};
  Raster background = ScaledBackground(1.0);
  bool running = false;
  bool passed = false;                // a pass's work is done, its checks are due
  Raster plot;     // the diagram or chart last drawn
  Raster picture;  // the animation as shown
  // An experiment of the machine's own tempo runs at the menu's steady speed;
  // saved again, it keeps its own until another tempo is chosen.
  bool machineTempo = false;

  Page();
};

// The page's one session; a fresh one after "Ende ", as a program started anew.
Page& ThePage();
void NewPage();

// Texts across the boundary: valid until the next call of the same export.
const char* Handed(std::string& slot, std::string text);

// The page numbers the boundaries as its radio buttons stand: running wave,
// fixed end, loose end (Boundary's own order).
Boundary BoundaryNumbered(int index);
int NumberOf(Boundary boundary);
// A colour as CSS writes it.
std::string Css(Pixel p);
// What the page shows of an experiment.
Json Shown(const Experiment& e);
Json ReadingsJson(const std::vector<LabReading>& readings);
Json TicksJson(const std::vector<PlotTick>& ticks);

}  // namespace korvando
