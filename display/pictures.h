// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures both editions make of the animation: the marker panels as the
// window draws them (so that the animation as shown can be composed from the
// frame and its panels), and the worksheet picture's scene (what is drawn
// where, for a front end to paint as PNG or write as SVG).
#pragma once

#include <vector>

#include "display/frame.h"
#include "display/raster.h"
#include "sim/wave_machine.h"

namespace korvando {

// A marker panel's grey and the usual desktop 3D shading of its sunken edge
// and raised bevel. The shadow is lighter than the animation's grey so that
// a 2-pixel line shows on it.
inline constexpr Pixel MarkerFill = Rgb(97, 97, 97);
inline constexpr Pixel EdgeShadow = Rgb(160, 160, 160);
inline constexpr Pixel EdgeDarkShadow = Rgb(105, 105, 105);
inline constexpr Pixel EdgeHighlight = Rgb(255, 255, 255);
inline constexpr Pixel EdgeLight = Rgb(227, 227, 227);

// A marker panel of `width` × `height` with its top left corner at (left,
// top), each ring of its edges `edge` pixels thick (the zoom's width of one
// pixel), clipped to `canvas`.
void DrawMarkerPanel(Raster& canvas, int left, int top, int width, int height, int edge);

// The worksheet picture's colours: black lines on white, light balls and shutters.
inline constexpr Pixel PrintInk = Rgb(0, 0, 0);
inline constexpr Pixel PrintPaper = Rgb(255, 255, 255);
inline constexpr Pixel PrintBallFill = Rgb(235, 235, 235);
inline constexpr Pixel PrintShutterFill = Rgb(215, 215, 215);

// A marker panel's place in the animation area at 1 : 1 (columns from the
// area's left edge, rows from its top).
struct AreaRect {
  double left = 0, top = 0, width = 0, height = 0;
};

// The worksheet picture of the animation at 1 : 1 (FrameWidth × FrameHeight):
// a rest line along RestRow + 0.5 from column 1, the balls shown (centres,
// radius BallRadius − 0.5, outlined; those that reach into the area, which
// the picture clips them to), and each marker panel within the area
// as a shutter (outlined, light, inset by half a line) or as a dark line.
struct PrintBall {
  double column, row;
};
struct PrintPanel {
  AreaRect place;
  bool shutter;
};
struct PrintScene {
  std::vector<PrintBall> balls;
  std::vector<PrintPanel> panels;
};
PrintScene PrintSceneOf(const WaveMachine& machine, const std::vector<AreaRect>& panels, bool shutters);

}  // namespace korvando
