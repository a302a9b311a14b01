// SPDX-License-Identifier: GPL-3.0-or-later
// Microbenchmarks of the hot parts of a cycle: one integration step, composing
// one frame, and the bare background copy that bounds the composing from below.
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
