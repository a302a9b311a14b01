// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's frame for the browser test: a fresh machine's chain composed
// by the frame renderer in the desktop's precision, written as a binary PPM.
// Usage: frame_reference OUT.ppm [SCALE]
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "display/frame.h"
#include "sim/wave_machine.h"

namespace {

class Keep final : public korvando::FrameSink {
 public:
  void ShowFrameBitmap(const korvando::Raster& frame) override { shown = frame; }
  korvando::Raster shown;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: frame_reference OUT.ppm [SCALE]\n");
    return 2;
  }
  const double scale = argc > 2 ? std::atof(argv[2]) : 1.0;
  korvando::WaveMachine machine;
  machine.SampleParameters(korvando::ControlPositions{});
  korvando::FrameRenderer renderer(machine);
  const korvando::Raster background = korvando::ScaledBackground(1.0);
  renderer.CreateFrameBitmap(background);
  Keep sink;
  renderer.SetFrameSink(&sink);
  renderer.SetFrameScale(scale);
  renderer.RenderFrame();
  std::ofstream out(argv[1], std::ios::binary);
  out << "P6\n" << sink.shown.Width() << ' ' << sink.shown.Height() << "\n255\n";
  for (int y = 0; y < sink.shown.Height(); ++y) {
    for (int x = 0; x < sink.shown.Width(); ++x) {
      const korvando::Pixel p = sink.shown.At(x, y);
      const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
      out.write(rgb, 3);
    }
  }
  return out ? 0 : 1;
}
