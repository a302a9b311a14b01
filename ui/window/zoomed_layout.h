// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixed layout at a zoom: every control's place, size, font and
// panel edge kept at 1 : 1 and shown at the zoom times those numbers.
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <map>
#include <memory>

class QPalette;
class QScrollArea;
class QWidget;

namespace korvando {

// A length of the 1 : 1 layout at a zoom, rounded to whole pixels.
int Times(int length, double zoom);
QRect Times(const QRect& rect, double zoom);

// Puts `client` in a scroll area that fills `window`. The client fills the
// area and is at least the layout's size at the zoom (its minimum size): in a
// larger window the layout has the window colour (`palette`) on the right
// and below (where a shutter moved right is still seen), in a smaller one it
// scrolls. The scroll area itself takes no focus.
QScrollArea* ScrollAreaAround(QWidget& window, QWidget& client, const QPalette& palette);

class ZoomedLayout {
 public:
  ZoomedLayout();
  ~ZoomedLayout();

  // Takes every named control under `client` as it stands now as the 1 : 1
  // layout: its place and, where it has a font of its own, that font. The
  // client is at least the layout's size at the zoom (its minimum size) and
  // may be larger: a larger client shows the layout at its top left, or in
  // its middle when centred, and a control reaching past the layout (a wide
  // shutter moved right) is seen over the client's colour beyond it.
  void Record(QWidget* client, const QSize& size);
  // Adds `root` and the named controls under it, as they stand now at 1 : 1,
  // and shows them at the zoom.
  void Add(QWidget* root);

  // The whole layout's size at 1 : 1; the client's size follows it.
  QSize Size() const { return size_; }
  void SetSize(const QSize& size);

  // A control's place in the 1 : 1 layout.
  QRect Rect(const QWidget* control) const;
  // Moves a control to `rect` of the 1 : 1 layout, shown at the zoom.
  void Place(QWidget* control, const QRect& rect);

  // The layout in the middle of a larger client, or at its top left.
  void SetCentred(bool centred);
  // Where the layout's top left corner lies in the client, in pixels.
  QPoint Origin() const;
  // A point of the client, in pixels, as a point of the 1 : 1 layout.
  QPointF LayoutPoint(const QPoint& clientPoint) const;

  double Zoom() const { return zoom_; }
  // Every recorded control at `zoom`: place, size, font and the edge of a
  // panel or marker panel (round(zoom) pixels, at least 1).
  void Apply(double zoom);
  // The panel edge at the zoom, in pixels.
  int Edge() const;

 private:
  class ResizeWatch;  // the client's size, not one of its children
  struct Placement {
    QRect rect;
    int fontPixels = 0;  // 0: the parent's font
    bool bold = false;
  };
  void Take(QWidget* w);
  void Show(QWidget* w, const Placement& placement) const;
  QRect Shown(const QWidget* w, const QRect& rect) const;
  // The client's top level controls moved to the present origin.
  void FollowClient();

  std::map<QWidget*, Placement> placements_;
  QWidget* client_ = nullptr;
  QSize size_;
  double zoom_ = 1.0;
  bool centred_ = false;
  QPoint origin_;
  std::unique_ptr<ResizeWatch> resizeWatch_;
};

}  // namespace korvando
