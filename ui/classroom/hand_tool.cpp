// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging pendulum 1 and the marker lines.
#include "ui/classroom/hand_tool.h"

#include <QApplication>
#include <QInputDevice>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "display/frame.h"
#include "ui/window/form1.h"

namespace korvando {

HandTool::HandTool(TForm1& form) : QObject(&form), form_(form) {
  // The client too: a finger beside the animation reaches the right line.
  for (QWidget* w : {static_cast<QWidget*>(form.AnimationArea()), static_cast<QWidget*>(form.LeftMarkerPanel()),
                     static_cast<QWidget*>(form.RightMarkerPanel()), form.ClientArea()}) {
    w->installEventFilter(this);
    w->setMouseTracking(true);  // for the cursor over a ball or a line
  }
  holdTimer_.setSingleShot(true);
  connect(&holdTimer_, &QTimer::timeout, this, [this] {
    const WaveMachine& m = form_.Machine();
    if (ballPressed_ && m.LoopActive && !form_.TheSession().InfoShown()) {
      TakeBall(pressPoint_);
      ShowCursor(form_.AnimationArea(), pressPoint_);
    }
  });
}

QPointF HandTool::LayoutPoint(QWidget* widget, const QPoint& at) const {
  const QPointF point = form_.Layout().LayoutPoint(widget->mapTo(form_.ClientArea(), at));
  return {point.x(), point.y() - form_.LayoutRect(form_.AnimationArea()).top()};
}

Grip HandTool::GripAt(QWidget* widget, const QPointF& point, bool finger) const {
  // Beside the animation only within its rows, and nothing under the info page.
  if (widget == form_.ClientArea() &&
      (point.y() < 0 || point.y() >= FrameHeight || form_.TheSession().InfoShown())) {
    return Grip::None;
  }
  // Ball 1 only where the animation area itself is pressed: a shutter over it
  // (or a line) takes the press.
  return form_.TheSession().GripAt(point.x(), point.y(), widget == form_.AnimationArea() && !form_.TheSession().InfoShown(),
                                   finger ? FingerReach(form_.LayoutZoom()) : Reach{});
}

// A line moves once it is dragged; the ball is taken once the press has
// become a drag or has been held.
void HandTool::Press(QWidget* widget, const QPointF& point, const QPoint& global, bool finger) {
  grip_ = GripAt(widget, point, finger);
  if (grip_ != Grip::Ball) return;
  grip_ = Grip::None;
  ballPressed_ = true;
  pressPoint_ = point;
  pressGlobal_ = global;
  holdTimer_.start(QApplication::startDragTime());
}

void HandTool::TakeBall(const QPointF& point) {
  ballPressed_ = false;
  holdTimer_.stop();
  grip_ = Grip::Ball;
  form_.TheSession().TakeBall(point.y());
}

void HandTool::Move(const QPointF& point) {
  switch (grip_) {
    case Grip::None: return;
    case Grip::LeftMarker: form_.SetPosition(SliderName::LeftMarker, qRound(point.x())); return;
    case Grip::RightMarker: form_.SetPosition(SliderName::RightMarker, qRound(point.x())); return;
    case Grip::Ball: break;
  }
  form_.TheSession().MoveBall(point.y());
}

void HandTool::Release() {
  if (grip_ == Grip::Ball) form_.TheSession().LetGo();
  grip_ = Grip::None;
  ballPressed_ = false;  // a click: nothing was taken
  holdTimer_.stop();
}

void HandTool::ShowCursor(QWidget* widget, const QPointF& point) {
  switch (grip_ != Grip::None ? grip_ : GripAt(widget, point)) {
    case Grip::Ball: widget->setCursor(grip_ == Grip::Ball ? Qt::ClosedHandCursor : Qt::OpenHandCursor); break;
    case Grip::LeftMarker:
    case Grip::RightMarker: widget->setCursor(Qt::SizeHorCursor); break;
    case Grip::None: widget->unsetCursor(); break;
  }
}

bool HandTool::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
    return false;
  }
  auto* widget = static_cast<QWidget*>(watched);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // The client's own ground only: what a control there passes on is that
  // control's (the area and the marker panels are watched themselves); a
  // press on the ground holds the pointer there until it is let go.
  if (widget == form_.ClientArea()) {
    const bool ground = widget->childAt(mouse->position().toPoint()) == nullptr;
    const bool held = pressedOnGround_ && (mouse->buttons() & Qt::LeftButton || type == QEvent::MouseButtonRelease);
    if (type == QEvent::MouseButtonPress) pressedOnGround_ = ground;
    if (!(type == QEvent::MouseButtonPress ? ground : held || (ground && !pressedOnGround_))) return false;
  } else if (type == QEvent::MouseButtonPress) {
    pressedOnGround_ = false;
  }
  const QPointF point = LayoutPoint(widget, mouse->position().toPoint());
  if (type == QEvent::MouseButtonPress) {
    if (mouse->button() != Qt::LeftButton) return false;
    Press(widget, point, mouse->globalPosition().toPoint(),
          mouse->device() != nullptr && mouse->device()->type() == QInputDevice::DeviceType::TouchScreen);
  } else if (type == QEvent::MouseMove) {
    const int moved = (mouse->globalPosition().toPoint() - pressGlobal_).manhattanLength();
    if (ballPressed_ && (mouse->buttons() & Qt::LeftButton) && moved >= QApplication::startDragDistance()) {
      TakeBall(pressPoint_);
    }
    if (mouse->buttons() & Qt::LeftButton) Move(point);
  } else if (mouse->button() == Qt::LeftButton) {
    Release();
  }
  ShowCursor(widget, point);
  return false;  // the area and the panels do nothing else with the mouse
}

}  // namespace korvando
