// SPDX-License-Identifier: GPL-3.0-or-later
// The animation area: paints the frame it was last handed.
#include "ui/window/paint_box.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "ui/window/raster_image.h"

namespace korvando {

namespace {

// Assistive technology sees the area as an animation (not an empty pane),
// with the name and description the window gives it.
QAccessibleInterface* AnimationAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(PaintBox::staticMetaObject.className()) || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Animation);
}

}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(AnimationAccessible);
    return true;
  }();
  (void)factoryInstalled;
  // Every pixel is painted from the frame, so nothing need be cleared first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

// The frame is composed at the screen's resolution, so it is drawn one frame
// pixel to one device pixel.
void PaintBox::Wrap(const Raster& frame, double dpr) {
  if (wrapped_ == frame.Bits() && image_.width() == frame.Width() && image_.height() == frame.Height() &&
      image_.devicePixelRatio() == dpr) {
    return;
  }
  wrapped_ = frame.Bits();
  image_ = WrapRaster(frame);
  image_.setDevicePixelRatio(dpr);
}

void PaintBox::ShowFrameBitmap(const Raster& frame) {
  Wrap(frame, devicePixelRatioF());
  repaint();
}

void PaintBox::ShowFrameChanges(const Raster& frame, const std::vector<FrameBox>& changed) {
  const double dpr = devicePixelRatioF();
  Wrap(frame, dpr);
  // Frame pixels to the widget's own, rounded outwards.
  QRegion region;
  for (const FrameBox& box : changed) {
    const int left = static_cast<int>(std::floor(box.left / dpr));
    const int top = static_cast<int>(std::floor(box.top / dpr));
    region += QRect(QPoint(left, top), QPoint(static_cast<int>(std::ceil(box.right / dpr)) - 1,
                                              static_cast<int>(std::ceil(box.bottom / dpr)) - 1));
  }
  if (region.isEmpty()) return;
  showingChanges_ = true;
  repaint(region);
  showingChanges_ = false;
}

// Also every repaint by the window system: the last frame handed over.
void PaintBox::paintEvent(QPaintEvent* event) {
  if (image_.isNull()) return;  // beneath the info panel until the first frame
  QPainter painter(this);
  // One frame pixel to one device pixel: each rectangle asked for is copied
  // alone, which costs what it covers and no more. Where the region is more
  // than one rectangle, Qt hands a copy of 96 rows or more to its worker
  // threads. That is what the plain loop wants (its frame reaches the screen
  // sooner), but at a steady speed, which waits for the next refresh anyway,
  // the hand-over costs more processor time than the copy itself: there the
  // changes are copied in slices of fewer rows, which stay in this thread.
  if (image_.devicePixelRatio() == 1.0) {
    constexpr int SliceRows = 64;
    for (const QRect& r : event->region()) {
      const int rows = showingChanges_ ? SliceRows : r.height();
      for (int top = r.top(); top <= r.bottom(); top += rows) {
        const QRect slice(r.left(), top, r.width(), std::min(rows, r.bottom() + 1 - top));
        painter.drawImage(slice.topLeft(), image_, slice);
      }
    }
    return;
  }
  painter.drawImage(0, 0, image_);
}

}  // namespace korvando
