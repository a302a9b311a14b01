// SPDX-License-Identifier: GPL-3.0-or-later
// Microbenchmarks of the hot parts of a cycle: one integration step, composing
// one frame whole and by its changes, and the bare background copy that bounds the composing from below.
#include <benchmark/benchmark.h>

#include "display/frame.h"
#include "sim/wave_machine.h"

namespace korvando {
namespace {

// The start settings with the harmonic drive on, a wave already running.
void WarmChain(WaveMachine& m) {
  m.SampleParameters(ControlPositions{});
  m.CommandAN();
  for (int i = 0; i < 5000; ++i) {
    m.SimulationStep();
    m.SimTime += m.TimeStep;
  }
}

Raster Background() {
  Raster r(FrameWidth, FrameHeight, BackgroundGrey);
  for (int x = 1; x < FrameWidth; ++x) r.Set(x, RestRow, RestLineGrey);
  return r;
}

void BM_SimulationStep(benchmark::State& state) {
  WaveMachine m;
  WarmChain(m);
  for (auto _ : state) {
    m.SimulationStep();
    m.SimTime += m.TimeStep;
    benchmark::DoNotOptimize(m.Chain[66].X);
  }
}
BENCHMARK(BM_SimulationStep);

// The same chain with a second medium from pendulum 33 on: its own step.
void BM_SimulationStepTwoMedia(benchmark::State& state) {
  WaveMachine m;
  m.Medium = {true, StartJunction, 4.0, 1.0};
  WarmChain(m);
  for (auto _ : state) {
    m.SimulationStep();
    m.SimTime += m.TimeStep;
    benchmark::DoNotOptimize(m.Chain[66].X);
  }
}
BENCHMARK(BM_SimulationStepTwoMedia);

void BM_ComposeFrame(benchmark::State& state) {
  WaveMachine m;
  WarmChain(m);
  const Raster background = Background();
  FrameRenderer renderer(m);  // no sink: compose only
  renderer.CreateFrameBitmap(background);
  for (auto _ : state) {
    renderer.RenderFrame();
    benchmark::DoNotOptimize(renderer.FrameBitmap.Bits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComposeFrame);

// One frame of the steady speed at the zoom given (in tenths): the steps a
// 60 Hz frame holds at 2000 cycles per second, then the frame composed by
// its changes and their boxes worked out. The steps are timed apart.
void BM_ComposeChanges(benchmark::State& state) {
  WaveMachine m;
  WarmChain(m);
  const Raster background = Background();
  FrameRenderer renderer(m);
  renderer.CreateFrameBitmap(background);
  renderer.SetFrameScale(static_cast<double>(state.range(0)) / 10.0);
  renderer.RenderFrame();
  std::size_t boxes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 33; ++i) {
      m.SimulationStep();
      m.SimTime += m.TimeStep;
    }
    state.ResumeTiming();
    renderer.RenderChanges();
    boxes += renderer.Changed().size();
    benchmark::DoNotOptimize(renderer.FrameBitmap.Bits());
    benchmark::ClobberMemory();
  }
  state.counters["boxes"] = benchmark::Counter(static_cast<double>(boxes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ComposeChanges)->Arg(10)->Arg(40);

void BM_BackgroundCopy(benchmark::State& state) {
  const Raster background = Background();
  Raster frame(FrameWidth, FrameHeight);
  for (auto _ : state) {
    frame.Draw(0, 0, background);
    benchmark::DoNotOptimize(frame.Bits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BackgroundCopy);

}  // namespace
}  // namespace korvando

BENCHMARK_MAIN();
