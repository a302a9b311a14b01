// SPDX-License-Identifier: GPL-3.0-or-later
// The golden run's chain frame by frame, for comparing one precision of the
// chain with another: at every frame the displacement of pendulums 1 … 130
// (as doubles) and the row each ball is drawn at (the frame's pixels follow
// from these rows alone), written to a binary file.
// Usage: golden_trace OUT
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "display/frame.h"
#include "golden_run.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: golden_trace OUT\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  korvando::WaveMachine m;
  korvando::golden::Host host(m);
  host.onFrame = [&] {
    for (int i = 1; i <= korvando::BallsDrawn; ++i) {
      const double x = static_cast<double>(m.Chain[static_cast<std::size_t>(i)].X);
      const auto row = korvando::BallRow(m.Chain[static_cast<std::size_t>(i)].X);
      const std::int32_t r = row ? *row : INT32_MIN;
      out.write(reinterpret_cast<const char*>(&x), sizeof x);
      out.write(reinterpret_cast<const char*>(&r), sizeof r);
    }
  };
  korvando::golden::RunBlocking(m, host);
  std::printf("%ld frames\n", host.frames);
  return out ? 0 : 1;
}
