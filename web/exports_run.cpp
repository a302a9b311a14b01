// SPDX-License-Identifier: GPL-3.0-or-later
// The page's exports for the window: its controls and commands as the
// session's operations, the run pass, the frame, the hands and the state a
// screen reader and the tests read.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "web/page_core.h"

namespace korvando {
namespace {

std::int64_t Nanoseconds(double ms) { return static_cast<std::int64_t>(ms * 1e6); }

bool Named(int value, int count) { return value >= 0 && value < count; }

// Who holds what on the animation, by the browser's pointer ids.
PointerGrips& Grips() {
  static PointerGrips grips;
  return grips;
}

}  // namespace
}  // namespace korvando

using korvando::ThePage;

namespace {

// The frame and its changed boxes since the last take, for kv_frame_take
// and kv_run_pass.
const std::int32_t* TakeFrame(korvando::Page& page) {
  static std::vector<std::int32_t> taken;
  const korvando::Raster& frame = page.session.Renderer().FrameBitmap;
  korvando::CanvasSink& sink = page.sink;
  const int changes = sink.whole ? -1 : static_cast<int>(sink.dirty.size());
  taken.assign({changes, frame.Width(), frame.Height(),
                static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(korvando::CanvasBytes(frame)))});
  if (!sink.whole) {
    for (const korvando::FrameBox& b : sink.dirty) taken.insert(taken.end(), {b.left, b.top, b.right, b.bottom});
  }
  sink.Taken();
  return taken.data();
}

}  // namespace

extern "C" {

// --- The controls -------------------------------------------------------------------

// A slider (SliderName) moved to `position`, clamped to its range; and where
// the session has it.
EMSCRIPTEN_KEEPALIVE void kv_set_position(int slider, int position) {
  if (korvando::Named(slider, 6)) ThePage().session.SetPosition(static_cast<korvando::SliderName>(slider), position);
}
EMSCRIPTEN_KEEPALIVE int kv_position(int slider) {
  if (!korvando::Named(slider, 6)) return 0;
  return ThePage().session.Position(static_cast<korvando::SliderName>(slider));
}

// The four parameter sliders and the checked boundary (Boundary) at once.
EMSCRIPTEN_KEEPALIVE void kv_set_controls(int frequency, int amplitude, int coupling, int speed, int boundary) {
  using korvando::SliderName;
  korvando::Session& s = ThePage().session;
  s.SetPosition(SliderName::Frequency, frequency);
  s.SetPosition(SliderName::Amplitude, amplitude);
  s.SetPosition(SliderName::Coupling, coupling);
  s.SetPosition(SliderName::Speed, speed);
  s.ChooseBoundary(korvando::BoundaryNumbered(boundary));
}

EMSCRIPTEN_KEEPALIVE void kv_choose_boundary(int boundary) {
  ThePage().session.ChooseBoundary(korvando::BoundaryNumbered(boundary));
}
EMSCRIPTEN_KEEPALIVE int kv_boundary() { return korvando::NumberOf(ThePage().session.BoundaryMode()); }

// A command button (Command) pressed; whether its button shows (of a pair,
// the one in its place); whether the info page shows.
EMSCRIPTEN_KEEPALIVE void kv_command(int command) {
  if (korvando::Named(command, 11)) ThePage().session.Press(static_cast<korvando::Command>(command));
}
EMSCRIPTEN_KEEPALIVE int kv_offers(int command) {
  return korvando::Named(command, 11) && ThePage().session.Offers(static_cast<korvando::Command>(command)) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int kv_info_shown() { return ThePage().session.InfoShown() ? 1 : 0; }

// The shutters on or off, and the marker panels' places: panel 0 the left,
// 1 the right; side 0 its window column, 1 its width (0 or less: not shown).
EMSCRIPTEN_KEEPALIVE void kv_set_shutters(int on) { ThePage().session.SetShutters(on != 0); }
EMSCRIPTEN_KEEPALIVE int kv_shutters() { return ThePage().session.Shutters() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int kv_marker_panel(int panel, int side) {
  const korvando::Session& s = ThePage().session;
  const korvando::MarkerPlace place = panel == 0 ? s.LeftPanel() : s.RightPanel();
  return side == 0 ? place.left : place.width;
}

// --- The run --------------------------------------------------------------------------

// "Simulation": starts the run at `nowMs`, or restarts the active one.
EMSCRIPTEN_KEEPALIVE void kv_start_run(double nowMs) {
  korvando::Page& page = ThePage();
  page.host.Restart(korvando::Nanoseconds(nowMs));
  if (korvando::StartRun(page.session.MachineForRun())) page.passed = false;
  page.running = true;
}

// One pass of the run at the animation frame's time `nowMs`, and the frame
// taken after it as kv_frame_take takes it, so that a frame of the run
// crosses the boundary once; null once the run has ended. The page's
// handlers ran since the last pass, as the desktop's run in its pass's event
// pass: the checks that follow them come first, then the pass's work.
EMSCRIPTEN_KEEPALIVE const std::int32_t* kv_run_pass(double nowMs) {
  korvando::Page& page = ThePage();
  if (!page.running) return nullptr;
  if (page.passed && !korvando::RunPassEnd(page.session.MachineForRun())) {
    page.running = page.passed = false;
    return nullptr;
  }
  page.host.nowNs = korvando::Nanoseconds(nowMs);
  korvando::RunPassWork(page.session.MachineForRun(), page.host);
  page.passed = true;
  return TakeFrame(page);
}

// The steady speed in cycles per second (out of range: the menu's).
EMSCRIPTEN_KEEPALIVE void kv_set_cycle_rate(int rate) {
  const bool steady = rate >= korvando::MinCycleRate && rate <= korvando::MaxCycleRate;
  ThePage().session.SetCycleRate(steady ? rate : korvando::MenuCycleRate);
  ThePage().machineTempo = false;  // a tempo chosen: the experiment's is this one
}
EMSCRIPTEN_KEEPALIVE int kv_cycle_rate() { return static_cast<int>(ThePage().session.CycleRate()); }
// 1 while an experiment of the machine's own tempo runs at the menu's.
EMSCRIPTEN_KEEPALIVE int kv_machine_tempo() { return ThePage().machineTempo ? 1 : 0; }

// A fresh session, as a program started anew has it (after "Ende "), at the
// frame scale the page had.
EMSCRIPTEN_KEEPALIVE void kv_new_machine() { korvando::NewPage(); }

// --- The frame --------------------------------------------------------------------------

// The device scale the frame is composed at (the page's zoom times the
// device's pixel ratio); the frame drawn anew.
EMSCRIPTEN_KEEPALIVE void kv_set_frame_scale(double scale) {
  korvando::FrameRenderer& renderer = ThePage().session.Renderer();
  renderer.SetFrameScale(scale);
  renderer.RenderFrame();
}

// The frame shown again (a marker line moved).
EMSCRIPTEN_KEEPALIVE void kv_show_frame() { ThePage().session.Renderer().ShowFrame(); }

// What the page puts on its canvas, taken in one call a frame: the frame's
// size and pixels (R, G, B, A bytes, the renderer's own) and what changed
// since the last call, as int32s {changes, width, height, pixels, then
// left, top, right, bottom of each box}; changes is -1 for the whole frame,
// otherwise the number of boxes. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::int32_t* kv_frame_take() { return TakeFrame(ThePage()); }
EMSCRIPTEN_KEEPALIVE int kv_frame_width() { return ThePage().session.Renderer().FrameBitmap.Width(); }
EMSCRIPTEN_KEEPALIVE int kv_frame_height() { return ThePage().session.Renderer().FrameBitmap.Height(); }

// --- Hands on the animation ----------------------------------------------------------------

// The pendulum a marker line at window column `column` stands on.
EMSCRIPTEN_KEEPALIVE int kv_pendulum_at_marker(int column) { return korvando::PendulumAtMarker(column); }

// What a press at window column `column`, frame row `row` takes (Grip) with
// the marker lines where the session has them; `onAnimation` when nothing
// lies over the area there; a finger's press (`fingerZoom` > 0, the CSS
// pixels to a pixel at 1 : 1) reaches as far as a finger's target.
EMSCRIPTEN_KEEPALIVE int kv_grip_at(double column, double row, int onAnimation, double fingerZoom) {
  const korvando::Reach reach = fingerZoom > 0 ? korvando::FingerReach(fingerZoom) : korvando::Reach{};
  return static_cast<int>(ThePage().session.GripAt(column, row, onAnimation != 0, reach));
}

// A press of pointer `pointer` (the browser's id) at window column `column`,
// frame row `row`: what it takes (Grip), nothing where another pointer holds
// that; what a pointer holds; and a pointer ended or cancelled: what it held,
// free again (front/hands.h). A finger's press (`fingerZoom` > 0) reaches as
// far as a finger's target.
EMSCRIPTEN_KEEPALIVE int kv_pointer_press(int pointer, double column, double row, int onAnimation, double fingerZoom) {
  const korvando::Reach reach = fingerZoom > 0 ? korvando::FingerReach(fingerZoom) : korvando::Reach{};
  return static_cast<int>(korvando::Grips().Press(pointer, ThePage().session.GripAt(column, row, onAnimation != 0, reach)));
}
EMSCRIPTEN_KEEPALIVE int kv_pointer_grip(int pointer) { return static_cast<int>(korvando::Grips().Of(pointer)); }
// The junction's line dragged to window column `column` (Grip::Junction).
EMSCRIPTEN_KEEPALIVE void kv_move_junction(double column) { ThePage().session.MoveJunction(column); }
EMSCRIPTEN_KEEPALIVE int kv_pointer_end(int pointer) { return static_cast<int>(korvando::Grips().End(pointer)); }

// Ball 1 taken, moved and let go by a pointer at frame row `row`; a paused
// chain shows the ball where the hand holds it.
EMSCRIPTEN_KEEPALIVE void kv_take_ball(double row) { ThePage().session.TakeBall(row); }
EMSCRIPTEN_KEEPALIVE void kv_move_ball(double row) { ThePage().session.MoveBall(row); }
EMSCRIPTEN_KEEPALIVE void kv_let_go() { ThePage().session.LetGo(); }

// --- What the page shows of the run ----------------------------------------------------------

// The animation's description: its four German sentences and the two
// pendulums the last one names, as JSON; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_description() {
  static std::string json;
  const korvando::AnimationWords w = korvando::WordsOf(ThePage().session.Shown());
  return korvando::Handed(json, korvando::Json{{"context", korvando::DescriptionContext},
                                               {"sentences", {w.run, w.drive, w.boundary, w.markers}},
                                               {"left", w.leftPendulum},
                                               {"right", w.rightPendulum}}
                                    .dump());
}

EMSCRIPTEN_KEEPALIVE double kv_sim_time() { return ThePage().session.Machine().SimTime; }
EMSCRIPTEN_KEEPALIVE double kv_x(int pendulum) {
  if (pendulum < 1 || pendulum > korvando::ChainCapacity) return 0;
  return static_cast<double>(ThePage().session.Machine().Chain[static_cast<std::size_t>(pendulum)].X);
}
// The run's state as RunBit's bits.
EMSCRIPTEN_KEEPALIVE int kv_state() {
  using korvando::RunBit;
  const korvando::WaveMachine& m = ThePage().session.Machine();
  const bool ends = m.PendulumCount == korvando::EndModeCount;
  const auto bit = [](bool on, RunBit b) { return on ? static_cast<int>(b) : 0; };
  return bit(m.LoopActive, RunBit::Running) | bit(m.Paused, RunBit::Paused) | bit(m.HarmonicOn, RunBit::Harmonic) |
         bit(m.PulseOn, RunBit::Pulse) | bit(ends && m.FixedEnd, RunBit::FixedEnd) |
         bit(ends && !m.FixedEnd, RunBit::LooseEnd) | bit(m.HandHeld, RunBit::Hand);
}

}  // extern "C"
