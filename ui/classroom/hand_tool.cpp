// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging pendulum 1 and the marker lines.
#include "ui/classroom/hand_tool.h"

#include <QApplication>
#include <QInputDevice>
#include <QMouseEvent>
#include <QTouchEvent>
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
    w->setAttribute(Qt::WA_AcceptTouchEvents);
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
// become a drag or has been held. A grip another pointer holds is not taken.
void HandTool::Press(int pointer, QWidget* widget, const QPointF& point, const QPoint& global, bool finger) {
  Release(pointer);  // a pointer pressed anew has ended its last press, seen or not
  if (grips_.Press(pointer, GripAt(widget, point, finger)) != Grip::Ball) return;
  ballPressed_ = true;
  ballTaken_ = false;
  pressPoint_ = point;
  pressGlobal_ = global;
  holdTimer_.start(QApplication::startDragTime());
}

void HandTool::TakeBall(const QPointF& point) {
  ballPressed_ = false;
  ballTaken_ = true;
  holdTimer_.stop();
  form_.TheSession().TakeBall(point.y());
}

void HandTool::Move(int pointer, const QPointF& point, const QPoint& global) {
  switch (grips_.Of(pointer)) {
    case Grip::None: return;
    case Grip::LeftMarker: form_.SetPosition(SliderName::LeftMarker, qRound(point.x())); return;
    case Grip::RightMarker: form_.SetPosition(SliderName::RightMarker, qRound(point.x())); return;
    case Grip::Junction: form_.TheSession().MoveJunction(point.x()); return;
    case Grip::Ball: break;
  }
  if (ballPressed_ && (global - pressGlobal_).manhattanLength() >= QApplication::startDragDistance()) {
    TakeBall(pressPoint_);
  }
  if (ballTaken_) form_.TheSession().MoveBall(point.y());
}

void HandTool::Release(int pointer) {
  if (grips_.End(pointer) != Grip::Ball) return;
  if (ballTaken_) form_.TheSession().LetGo();
  ballTaken_ = false;
  ballPressed_ = false;  // a click: nothing was taken
  holdTimer_.stop();
}

void HandTool::ShowCursor(QWidget* widget, const QPointF& point) {
  Grip held = grips_.Of(MousePointer);
  if (held == Grip::Ball && !ballTaken_) held = Grip::None;  // pressed, not yet taken
  switch (held != Grip::None ? held : GripAt(widget, point)) {
    case Grip::Ball: widget->setCursor(held == Grip::Ball ? Qt::ClosedHandCursor : Qt::OpenHandCursor); break;
    case Grip::LeftMarker:
    case Grip::RightMarker:
    case Grip::Junction: widget->setCursor(Qt::SizeHorCursor); break;
    case Grip::None: widget->unsetCursor(); break;
  }
}

// Every finger by its own touch point: pressed, moved, lifted; a cancelled
// touch lets go of what any finger held. A touch that begins where no finger
// takes anything (a control on the client, its ground away from the lines)
// is left to Qt, which makes a mouse of it: a tap, or a long press for the menu.
bool HandTool::Touched(QWidget* widget, QEvent* event) {
  auto* touch = static_cast<QTouchEvent*>(event);
  if (event->type() == QEvent::TouchBegin) {
    bool takes = false;
    for (const QEventPoint& p : touch->points()) {
      const bool onControl = widget == form_.ClientArea() && widget->childAt(p.position().toPoint()) != nullptr;
      if (!onControl && GripAt(widget, LayoutPoint(widget, p.position().toPoint()), true) != Grip::None) takes = true;
    }
    if (!takes) {
      event->ignore();
      return false;
    }
  }
  if (event->type() == QEvent::TouchCancel) {
    for (const int pointer : grips_.Holding()) {
      if (pointer != MousePointer) Release(pointer);
    }
  } else {
    for (const QEventPoint& p : touch->points()) {
      const QPointF point = LayoutPoint(widget, p.position().toPoint());
      switch (p.state()) {
        case QEventPoint::Pressed: Press(p.id(), widget, point, p.globalPosition().toPoint(), true); break;
        case QEventPoint::Updated: Move(p.id(), point, p.globalPosition().toPoint()); break;
        case QEventPoint::Released: Release(p.id()); break;
        default: break;
      }
    }
  }
  event->accept();  // taken here: no mouse made of the touch
  return true;
}

bool HandTool::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  auto* widget = static_cast<QWidget*>(watched);
  if (type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd ||
      type == QEvent::TouchCancel) {
    return Touched(widget, event);
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
    return false;
  }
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
    Press(MousePointer, widget, point, mouse->globalPosition().toPoint(),
          mouse->device() != nullptr && mouse->device()->type() == QInputDevice::DeviceType::TouchScreen);
  } else if (type == QEvent::MouseMove) {
    if (mouse->buttons() & Qt::LeftButton) Move(MousePointer, point, mouse->globalPosition().toPoint());
  } else if (mouse->button() == Qt::LeftButton) {
    Release(MousePointer);
  }
  ShowCursor(widget, point);
  return false;  // the area and the panels do nothing else with the mouse
}

}  // namespace korvando
