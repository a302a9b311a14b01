// SPDX-License-Identifier: GPL-3.0-or-later
// Hands on the animation: pendulum 1 dragged with the mouse or a finger, and
// the marker lines dragged sideways; on a touch screen every finger by its
// own touch point, each keeping the grip it took (front/hands.h). A finger
// reaches a finger's target round each line and the ball, also beside the
// animation where the right line stands. A click is not a grab: the ball is taken once the pointer
// has moved the platform's drag distance, or after a press held for the
// platform's drag time, and never through a marker panel that lies over it. A marker line moves through its slider, so the window's
// own handlers place it and its shutter exactly as the slider does.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include "front/hands.h"

class QMouseEvent;
class QScrollBar;
class QWidget;

namespace korvando {

class TForm1;

class HandTool final : public QObject {
 public:
  // How near a marker line a press takes it, and how far ball 1's box is
  // enlarged for a press, in pixels at 1 : 1 (times the zoom on screen).
  static constexpr int MarkerReach = korvando::MarkerReach;
  static constexpr int BallReach = korvando::BallReach;

  explicit HandTool(TForm1& form);

  // The displacement a pointer at frame row `row` (1 : 1) holds pendulum 1
  // at: (row − 200) / 100, within the frame's rows.
  static double DisplacementAtRow(double row) { return korvando::DisplacementAtRow(row); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A point of the animation area or a marker panel in 1 : 1 window columns
  // and frame rows.
  QPointF LayoutPoint(QWidget* widget, const QPoint& at) const;
  // What a press at `point` on `widget` would take, by a finger or not.
  Grip GripAt(QWidget* widget, const QPointF& point, bool finger = false) const;
  void Press(int pointer, QWidget* widget, const QPointF& point, const QPoint& global, bool finger);
  // Takes pendulum 1 at `point` (a press on it became a grab).
  void TakeBall(const QPointF& point);
  // `pointer` moved to `point` (`global` on the screen) with its press held.
  void Move(int pointer, const QPointF& point, const QPoint& global);
  void Release(int pointer);
  bool Touched(QWidget* widget, QEvent* event);
  void ShowCursor(QWidget* widget, const QPointF& point);

  // The mouse's pointer among the touch points' ids, which Qt counts from 0.
  static constexpr int MousePointer = -1;

  TForm1& form_;
  PointerGrips grips_;
  // A press on ball 1 that is not yet a grab (its pointer holds the ball's
  // grip): where it was (layout point, screen point), and the wait for a
  // press held long enough.
  bool ballPressed_ = false;
  bool ballTaken_ = false;
  QPointF pressPoint_;
  QPoint pressGlobal_;
  QTimer holdTimer_;
  bool pressedOnGround_ = false;  // the last press was on the client itself
};

}  // namespace korvando
