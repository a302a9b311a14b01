// SPDX-License-Identifier: GPL-3.0-or-later
// The golden run in WebAssembly, under node: the core built by Emscripten must
// give its precision's stored chain, in the blocking loop and pass by pass, and
// the renderer must draw that chain's balls where the desktop draws them, and
// an experiment document must read back as it was written.
#include <cstdio>

#include "display/frame.h"
#include "sim/experiment.h"
#include "golden_run.h"

namespace {

using namespace korvando;

bool Check(const char* what, bool passed) {
  std::printf("%s %s\n", passed ? "ok  " : "FAIL", what);
  return passed;
}

bool BallsWhereTheChainHasThem(const WaveMachine& m) {
  const Raster background(FrameWidth, FrameHeight, BackgroundGrey);
  FrameRenderer renderer(m);
  renderer.CreateFrameBitmap(background);
  renderer.RenderFrame();
  int drawn = 0;
  for (int i = 1; i <= BallsDrawn; ++i) {
    const auto row = BallRow(m.Chain[i].X);
    if (!row || *row < 0 || *row >= FrameHeight || BallColumn(i) >= FrameWidth) continue;
    if (renderer.FrameBitmap.At(BallColumn(i), *row) != BallBrush) return false;
    ++drawn;
  }
  return drawn > 0;
}

}  // namespace

int main() {
  std::printf("chain: %d-digit mantissa, %zu bytes\n", std::numeric_limits<Real>::digits, sizeof(Real));
  bool passed = true;
  {
    WaveMachine m;
    golden::Host host(m);
    golden::RunBlocking(m, host);
    const std::uint64_t hash = golden::HashOfState(m);
    std::printf("blocking loop: %ld frames, hash 0x%016llx, stored 0x%016llx\n", host.frames,
                static_cast<unsigned long long>(hash), static_cast<unsigned long long>(golden::StoredHash()));
    passed &= Check("frames of the blocking loop", host.frames == golden::ExpectedFrames);
    passed &= Check("hash of the blocking loop", hash == golden::StoredHash());
    passed &= Check("balls drawn at the chain's rows", BallsWhereTheChainHasThem(m));
  }
  {
    WaveMachine m;
    golden::Host host(m);
    golden::RunByPasses(m, host);
    passed &= Check("frames pass by pass", host.frames == golden::ExpectedFrames);
    passed &= Check("hash pass by pass", golden::HashOfState(m) == golden::StoredHash());
  }
  {
    // Experiment files read and written by the same core code as the desktop's.
    Experiment e;
    e.controls.Check(Boundary::LooseEnd);
    e.gamma = 0.0123;
    e.omega = 1.184;
    e.zoom = 1.5;
    ExperimentError error;
    const auto read = ParseExperiment(ExperimentJson(e), error);
    passed &= Check("an experiment read back as written", read && *read == e);
    passed &= Check("a broken experiment refused", !ParseExperiment(R"({"format": "korvando-experiment"})", error) &&
                                                       error.kind == ExperimentError::Kind::Missing && error.key == "version");
  }
  return passed ? 0 : 1;
}
