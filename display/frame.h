// SPDX-License-Identifier: GPL-3.0-or-later
// The frame renderer: one ball per pendulum on the background picture, composed
// off screen in its FrameBitmap and handed whole to the animation area.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "display/raster.h"
#include "sim/wave_machine.h"

namespace korvando {

constexpr int FrameWidth = 1000;   // pixels
constexpr int FrameHeight = 400;   // pixels
constexpr int BallsDrawn = 130;    // every frame draws this many, whatever the mode
constexpr int BallSpacing = 15;    // pixels between neighbouring pendulums
constexpr int RestRow = 200;       // row of displacement 0
constexpr int BallRadius = 5;      // pixels; a ball is 10 pixels across
constexpr Pixel BallPen = Rgb(0, 0, 0);
constexpr Pixel BallBrush = Rgb(255, 255, 170);
// The second medium's balls: a heavier medium's darker, a lighter one's
// paler than the first medium's; the junction a thin line of its own
// colour, unlike the black marker lines, half way between two balls.
constexpr Pixel HeavierMediumBrush = Rgb(225, 135, 60);
constexpr Pixel LighterMediumBrush = Rgb(165, 215, 255);
constexpr Pixel JunctionLineColour = Rgb(0, 70, 200);
constexpr Pixel BackgroundGrey = Rgb(128, 128, 128);
constexpr Pixel RestLineGrey = Rgb(175, 175, 175);

// Frame pixels [left, right) × [top, bottom).
struct FrameBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
  bool operator==(const FrameBox&) const = default;
  // The smallest box holding both (an empty one adds nothing).
  FrameBox United(const FrameBox& other) const;
};

// Where finished frames go: the window's animation area, or a test.
class FrameSink {
 public:
  virtual ~FrameSink() = default;
  virtual void ShowFrameBitmap(const Raster& frame) = 0;
  // The frame differs from the one handed last only inside `changed`; a sink
  // that cannot show a part shows it whole.
  virtual void ShowFrameChanges(const Raster& frame, const std::vector<FrameBox>& changed) {
    (void)changed;
    ShowFrameBitmap(frame);
  }
  // What one box more costs this sink, counted in pixels shown. Neighbouring
  // moved balls share a box where that is cheaper than a box for each.
  // Measured with the benchmark's steady speed under X11: Qt and the window
  // system pay per rectangle about what copying 20 000 pixels costs; one box
  // for the whole change was cheapest at zoom 1, a box for every few balls at
  // zoom 4, and this figure gives both.
  static constexpr long long WindowBoxCost = 20000;
  virtual long long BoxCost() const { return WindowBoxCost; }
};

// The one place model units become pixels. Pendulum i sits at frame column
// 15·i; the pendulum shown nearest to frame column x is its inverse (1 to 66
// are shown).
constexpr int BallColumn(int i) { return BallSpacing * i; }
int PendulumAtColumn(int x);

// The animation area's first column in the window: frame column c is window
// column AreaLeft + c. The marker lines stand at window columns, so a line on
// pendulum i is at MarkerColumn(i), and a line at window column x is on
// PendulumAtMarker(x); their distance in pendulum spacings is the columns
// between them over BallSpacing.
constexpr int AreaLeft = 8;
constexpr int AreaTop = 8;  // and its first row
constexpr int MarkerColumn(int pendulum) { return AreaLeft + BallColumn(pendulum); }
inline int PendulumAtMarker(int windowColumn) { return PendulumAtColumn(windowColumn - AreaLeft); }
constexpr double SpacingsBetween(int leftColumn, int rightColumn) {
  return (rightColumn - leftColumn) / static_cast<double>(BallSpacing);
}
// Where a line at window column x stands along the chain, in pendulum
// spacings, in the measure in which pendulum i stands at i.
constexpr double SpacingsAt(int windowColumn) { return SpacingsBetween(AreaLeft, windowColumn); }

// Row of a displacement: X·100 + 200 rounded to nearest, ties to even; empty
// when the row cannot be represented (too large, infinite or NaN). Rows this
// far out are invisible anyway.
std::optional<int> BallRow(Real x);

// The background at scale s, as SetFrameScale draws it; at 1 it is the
// 1000 × 400 picture pixel for pixel.
Raster ScaledBackground(double scale);

// Draws a machine's chain into its frame bitmap and hands finished frames to
// a sink. The program's window holds one; tests make their own.
class FrameRenderer {
 public:
  explicit FrameRenderer(const WaveMachine& machine) : machine_(machine) {}

  // The frame: 1000 × 400 at scale 1, round(1000 s) × round(400 s) at s.
  Raster FrameBitmap;

  // Creates FrameBitmap (1000 × 400) and draws `background` into it; the
  // picture stays the caller's and must outlive every later frame.
  void CreateFrameBitmap(const Raster& background);

  // The device scale frames are composed at (the window's zoom times the
  // screen's pixel ratio). At s the frame is drawn at that resolution: the
  // grey field, the rest line round(s) rows thick, balls round(10 s) across
  // with an outline round(s) wide, each centred at its 1 : 1 place times s.
  // Setting it creates FrameBitmap anew and draws the background into it.
  void SetFrameScale(double scale);
  double FrameScale() const { return scale_; }

  // Sets where ShowFrame hands frames; nullptr shows nothing.
  void SetFrameSink(FrameSink* sink) {
    sink_ = sink;
    partsKnown_ = false;
  }
  FrameSink* Sink() const { return sink_; }

  // Composing a frame: the background, one ball per pendulum at the chain's
  // present displacements, then ShowFrame. Only this and RenderChanges read
  // the chain.
  void RenderFrame();
  // The same frame, composed with less copying and handed on as its changes:
  // only the balls that moved are touched, their old boxes given the
  // background back and the balls drawn at their new places (outside the
  // balls the last frame was background already, and a ball that kept its
  // box kept its pixels, so the result is RenderFrame's pixel for pixel), and
  // the sink is told boxes holding the moved balls' old and new places. The
  // first frame, and the first after a new scale, background or sink, goes
  // out whole, as does every frame at a scale where balls could touch.
  void RenderChanges();
  // The boxes RenderChanges handed on last.
  const std::vector<FrameBox>& Changed() const { return changed_; }
  // Showing the frame again: FrameBitmap as it was last composed goes to the
  // sink once more, whatever the chain has done since. The marker lines and
  // shutters call this when they move, so they never advance the picture
  // of a paused run.
  void ShowFrame();

  // The frame pixels a ball centred at the 1 : 1 point (cx, cy) covers at
  // the frame's scale (empty when none).
  FrameBox BallBox(int cx, int cy) const { return PlaceBall(cx, cy).box; }

 private:
  const WaveMachine& machine_;
  const Raster* background_ = nullptr;
  const Raster* pictureBackground_ = nullptr;  // the caller's 1 : 1 picture
  Raster scaledBackground_;                    // the background at a scale other than 1
  double scale_ = 1.0;
  FrameSink* sink_ = nullptr;
  void DrawBalls();
  // What of the second medium the frame shows: the junction pendulum (0
  // for none) and its balls' fill.
  struct MediumShown {
    int junction = 0;
    Pixel brush = BallBrush;
    bool operator==(const MediumShown&) const = default;
  };
  MediumShown MediumNow() const;
  void DrawJunction();
  MediumShown medium_;
  // Where a ball centred at the 1 : 1 point (cx, cy) goes: the top-left
  // corner and size of its square, and the frame pixels it covers (empty
  // when it lies wholly off the frame, and then it is not drawn).
  struct BallPlace {
    int x1 = 0, y1 = 0, diameter = 0;
    FrameBox box;
  };
  BallPlace PlaceBall(int cx, int cy) const;
  BallPlace PlaceOf(int i) const;
  void Draw(const BallPlace& place, Pixel brush = BallBrush);
  // Groups the boxes of the balls that moved into changed_.
  void GroupChanges();
  // Each ball's box in FrameBitmap now and in the frame before (empty: not
  // drawn); valid while partsKnown_ (the sink shows FrameBitmap as composed).
  std::array<FrameBox, BallsDrawn + 1> drawn_{}, before_{};
  std::vector<FrameBox> changed_;
  bool partsKnown_ = false;
};

}  // namespace korvando
