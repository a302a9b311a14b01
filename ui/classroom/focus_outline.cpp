// SPDX-License-Identifier: GPL-3.0-or-later
// The focus ring: which control it is around, where it goes, and when it shows.
#include "ui/classroom/focus_outline.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>

namespace korvando {

namespace {

// The ring: a widget above the controls that the mouse passes through and
// that paints its mask, the ring, only.
class Ring final : public QWidget {
 public:
  explicit Ring(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), FocusOutline::Color); }
};

}  // namespace

FocusOutline::FocusOutline(QWidget& client, std::function<double()> zoom, QObject* parent)
    : QObject(parent), client_(client), zoom_(std::move(zoom)) {
  qApp->installEventFilter(this);
}

FocusOutline::~FocusOutline() { qApp->removeEventFilter(this); }

int FocusOutline::Width() const { return std::max(1, qRound(2 * zoom_())); }

QWidget* FocusOutline::Target() const { return ring_ != nullptr && !ring_->isHidden() ? target_.data() : nullptr; }

QRect FocusOutline::Bounds() const { return ring_ != nullptr && !ring_->isHidden() ? ring_->geometry() : QRect(); }

bool FocusOutline::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress: {
      // Tab and Backtab move the focus by keyboard (with a single stop they
      // move none, yet ask to see it). Qt hands the focus on with the same
      // reason when a focused control hides, so the reason alone tells nothing.
      // A key a control leaves goes on to its panels: the ring stays with the
      // focused control.
      const int key = static_cast<QKeyEvent*>(event)->key();
      QWidget* focused = QApplication::focusWidget();
      if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && focused != nullptr && client_.isAncestorOf(focused)) {
        byKeyboard_ = true;
        Follow(focused);
      }
      break;
    }
    case QEvent::FocusIn:
      if (byKeyboard_ && widget != nullptr && client_.isAncestorOf(widget)) Follow(widget);
      break;
    case QEvent::MouseButtonPress:
      if (widget != nullptr && widget->window() == client_.window()) {
        byKeyboard_ = false;
        Hide();
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      // The control and the panels it lies in move and grow with the zoom.
      if (widget != nullptr && widget != ring_ && target_ != nullptr &&
          (widget == target_ || widget->isAncestorOf(target_))) {
        Place();
      }
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void FocusOutline::Follow(QWidget* control) {
  target_ = control;
  Place();
}

void FocusOutline::Hide() {
  if (ring_ != nullptr) ring_->hide();
}

void FocusOutline::Place() {
  if (target_ == nullptr || !byKeyboard_ || !target_->isVisibleTo(&client_) || !target_->hasFocus()) {
    Hide();
    return;
  }
  if (ring_ == nullptr) ring_ = new Ring(&client_);
  const int w = Width();
  const QRect control(target_->mapTo(&client_, QPoint(0, 0)), target_->size());
  ring_->setGeometry(control.adjusted(-w, -w, w, w));
  // The ring only: every pixel inside and around it stays the window's.
  const QRect outer(QPoint(0, 0), ring_->size());
  ring_->setMask(QRegion(outer).subtracted(QRegion(outer.adjusted(w, w, -w, -w))));
  ring_->raise();
  ring_->show();
  ring_->update();
}

}  // namespace korvando
