// SPDX-License-Identifier: GPL-3.0-or-later
// The marker panels' pixels and the worksheet picture's scene.
#include "display/pictures.h"

#include <algorithm>

namespace korvando {

void DrawMarkerPanel(Raster& canvas, int left, int top, int width, int height, int edge) {
  if (width <= 0 || height <= 0) return;
  canvas.FillRect(left, top, left + width, top + height, MarkerFill);
  // One ring `inset` pixels in: top and left in one colour, bottom and right
  // in the other. Drawn outside in reverse, so the outer ring wins where a
  // narrow panel has no room for the inner ones.
  const auto ring = [&](int inset, Pixel topLeft, Pixel bottomRight) {
    const int right = width - 1 - inset, bottom = height - 1 - inset;
    if (right < inset || bottom < inset) return;
    canvas.FillRect(left + inset, top + inset, left + right + 1, top + inset + 1, topLeft);
    canvas.FillRect(left + inset, top + inset, left + inset + 1, top + bottom + 1, topLeft);
    canvas.FillRect(left + inset, top + bottom, left + right + 1, top + bottom + 1, bottomRight);
    canvas.FillRect(left + right, top + inset, left + right + 1, top + bottom + 1, bottomRight);
  };
  edge = std::max(edge, 1);
  for (int j = edge - 1; j >= 0; --j) ring(2 * edge + j, EdgeHighlight, EdgeShadow);  // raised bevel
  for (int j = edge - 1; j >= 0; --j) ring(edge + j, EdgeDarkShadow, EdgeLight);      // sunken edge, inner ring
  for (int j = edge - 1; j >= 0; --j) ring(j, EdgeShadow, EdgeHighlight);              // sunken edge, outer ring
}

PrintScene PrintSceneOf(const WaveMachine& machine, const std::vector<AreaRect>& panels, bool shutters) {
  PrintScene scene;
  for (int i = 1; i <= BallsDrawn; ++i) {
    // Within the area only, as the window's frame shows it: a ball of a
    // large swing never lands on what is drawn below the picture.
    const auto row = BallRow(machine.Chain[static_cast<std::size_t>(i)].X);
    if (row && *row + BallRadius > 0 && *row - BallRadius < FrameHeight) {
      scene.balls.push_back({static_cast<double>(BallColumn(i)), static_cast<double>(*row)});
    }
  }
  for (const AreaRect& p : panels) {
    // Within the area only.
    const double left = std::max(p.left, 0.0), top = std::max(p.top, 0.0);
    const double right = std::min(p.left + p.width, static_cast<double>(FrameWidth));
    const double bottom = std::min(p.top + p.height, static_cast<double>(FrameHeight));
    if (right <= left || bottom <= top) continue;
    scene.panels.push_back({{left, top, right - left, bottom - top}, shutters && right - left > 2});
  }
  return scene;
}

}  // namespace korvando
