// SPDX-License-Identifier: GPL-3.0-or-later
// Placing the window's frame at its restored bounds.
#include "ui/window/restored_bounds.h"

#include <QEvent>
#include <QWindowStateChangeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace korvando {

namespace {

constexpr qint64 RestoreSettleMs = 2000;  // how long the window manager may take to tell its frame
constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

}  // namespace

RestoredBounds::RestoredBounds(QWidget& window, const QRect& bounds)
    : QObject(&window), window_(window), bounds_(bounds) {
  window.installEventFilter(this);
}

// The window manager may tell the restored frame's sizes only after the
// restore, so for a short while they are checked again.
bool RestoredBounds::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::WindowStateChange || !pending_) return false;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  if ((change->oldState() & Qt::WindowMaximized) && !(window_.windowState() & Enlarged)) {
    pending_ = false;
    sinceRestore_.start();
    QMetaObject::invokeMethod(this, &RestoredBounds::Apply, Qt::QueuedConnection);
    // Checked again every tenth of a second while the window manager may still
    // change its frame.
    auto* settle = new QTimer(this);
    settle->setInterval(100);
    connect(settle, &QTimer::timeout, this, [this, settle] {
      Apply();
      if (sinceRestore_.hasExpired(RestoreSettleMs)) settle->deleteLater();
    });
    settle->start();
  }
  return false;
}

void RestoredBounds::Apply() {
  if (window_.windowState() & Enlarged) return;
  const QWindow* handle = window_.windowHandle();
  const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
  if (frame.isNull() || frame == appliedFrame_) return;  // none known, or already applied
  appliedFrame_ = frame;
  window_.resize(bounds_.width() - frame.left() - frame.right(), bounds_.height() - frame.top() - frame.bottom());
  window_.move(bounds_.topLeft());
}

}  // namespace korvando
