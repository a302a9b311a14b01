// SPDX-License-Identifier: GPL-3.0-or-later
// The animation area: where finished frames reach the screen.
#pragma once

#include <QImage>
#include <QWidget>

#include "display/frame.h"

namespace korvando {

// Shows FrameBitmap, at once through ShowFrame and again whenever the window
// system repaints it, so it never shows anything but the last composed frame.
class PaintBox final : public QWidget, public FrameSink {
  Q_OBJECT

 public:
  explicit PaintBox(QWidget* parent);
  void ShowFrameBitmap(const Raster& frame) override;
  // Repaints only where the frame changed: the window system is handed those
  // boxes, not the whole area. Anything Qt repaints besides (an expose, a
  // resize, the marker lines) is painted from the whole frame as ever.
  void ShowFrameChanges(const Raster& frame, const std::vector<FrameBox>& changed) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Wrap(const Raster& frame, double dpr);
  QImage image_;  // wraps FrameBitmap's pixels without a copy
  const Pixel* wrapped_ = nullptr;
  bool showingChanges_ = false;  // the paint under way is ShowFrameChanges'
};

}  // namespace korvando
