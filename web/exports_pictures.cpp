// SPDX-License-Identifier: GPL-3.0-or-later
// The page's exports for pictures: the animation as shown, with its marker
// panels drawn as the window draws them, and the worksheet picture's scene.
#include <emscripten/emscripten.h>

#include <cmath>

#include "display/pictures.h"
#include "front/window_layout.h"
#include "web/page_core.h"

namespace korvando {
namespace {

// The marker panels that show, as the session places them.
std::vector<MarkerPlace> ShownPanels() {
  std::vector<MarkerPlace> panels;
  for (const MarkerPlace& p : {ThePage().session.LeftPanel(), ThePage().session.RightPanel()}) {
    if (p.width > 0) panels.push_back(p);
  }
  return panels;
}

}  // namespace
}  // namespace korvando

using korvando::ThePage;

extern "C" {

// The animation as shown: the frame at its scale with the marker panels
// drawn as the window draws them; RGBA at kv_picture_pixels, the frame's size.
EMSCRIPTEN_KEEPALIVE void kv_shown_picture() {
  korvando::Page& page = ThePage();
  korvando::Raster& picture = page.picture;
  picture = page.session.Renderer().FrameBitmap;
  const double scale = page.session.Renderer().FrameScale();
  const int edge = std::max(1, static_cast<int>(std::lround(scale)));
  const auto at = [scale](double v) { return static_cast<int>(std::lround(v * scale)); };
  for (const korvando::MarkerPlace& p : korvando::ShownPanels()) {
    const int x = at(p.left - korvando::AreaLeft), y = at(korvando::MarkerTop - korvando::AreaTop);
    korvando::DrawMarkerPanel(picture, x, y, at(p.left - korvando::AreaLeft + p.width) - x,
                              at(korvando::MarkerTop - korvando::AreaTop + korvando::MarkerHeight) - y, edge);
  }
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kv_picture_pixels() { return korvando::CanvasBytes(ThePage().picture); }

// The worksheet picture's scene with the marker panels as shown, as JSON
// ({"balls": [[column, row]], "panels": [{"left", "top", "width", "height",
// "shutter"}]}, at 1 : 1 in the animation area), with its measures and
// colours; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kv_print_scene() {
  static std::string json;
  std::vector<korvando::AreaRect> panels;
  for (const korvando::MarkerPlace& p : korvando::ShownPanels()) {
    panels.push_back({static_cast<double>(p.left - korvando::AreaLeft),
                      static_cast<double>(korvando::MarkerTop - korvando::AreaTop), static_cast<double>(p.width),
                      static_cast<double>(korvando::MarkerHeight)});
  }
  const korvando::Session& s = ThePage().session;
  const korvando::PrintScene scene = korvando::PrintSceneOf(s.Machine(), panels, s.Shutters());
  korvando::Json balls = korvando::Json::array(), shown = korvando::Json::array();
  for (const korvando::PrintBall& b : scene.balls) balls.push_back({b.column, b.row});
  for (const korvando::PrintPanel& p : scene.panels) {
    shown.push_back({{"left", p.place.left}, {"top", p.place.top}, {"width", p.place.width},
                     {"height", p.place.height}, {"shutter", p.shutter}});
  }
  using korvando::Css;
  return korvando::Handed(
      json, korvando::Json{{"width", korvando::FrameWidth}, {"height", korvando::FrameHeight},
                           {"restRow", korvando::RestRow}, {"radius", korvando::BallRadius - 0.5},
                           {"ink", Css(korvando::PrintInk)}, {"paper", Css(korvando::PrintPaper)},
                           {"ballFill", Css(korvando::PrintBallFill)},
                           {"shutterFill", Css(korvando::PrintShutterFill)}, {"balls", balls},
                           {"panels", shown}}
                .dump());
}

}  // extern "C"
