// SPDX-License-Identifier: GPL-3.0-or-later
// The window's restored bounds: where its outer frame goes the first time it
// leaves the maximized state.
#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace korvando {

// The window's outer bounds, frame included, once it is no longer maximized.
inline constexpr QRect RestoredWindowBounds{69, 112, 1094, 920};

class RestoredBounds final : public QObject {
 public:
  // The first time `window` leaves the maximized state, its outer frame is
  // placed at `bounds`; later restores are the window manager's.
  RestoredBounds(QWidget& window, const QRect& bounds);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();

  QWidget& window_;
  QRect bounds_;
  bool pending_ = true;
  QElapsedTimer sinceRestore_;
  QMargins appliedFrame_;  // the frame sizes the bounds were fitted to
};

}  // namespace korvando
