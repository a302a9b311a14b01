// SPDX-License-Identifier: GPL-3.0-or-later
// Recording the 1 : 1 layout and showing it at a zoom.
#include "ui/window/zoomed_layout.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "ui/window/controls.h"
#include "ui/window/window_look.h"

namespace korvando {

// Keeps every recorded control's 1 : 1 rectangle and font in placements_ and works out what is
// shown from these, so rounding doesn't build up over repeated zooms. Record and Add take the
// present geometry as 1 : 1 and must therefore see controls before they are scaled. Apply then
// sets the zoom, the client's size and the origin, and shows each control. Between zooms, a watch
// on the client's resizing moves the controls when the centred origin shifts.
int Times(int length, double zoom) { return qRound(length * zoom); }

// The width is scaled by itself, not from the right edge, so equal controls stay equal: at 1.5 a
// width of 3 becomes 5 wherever it lies.
QRect Times(const QRect& r, double zoom) {
  return QRect(Times(r.x(), zoom), Times(r.y(), zoom), Times(r.width(), zoom), Times(r.height(), zoom));
}

QScrollArea* ScrollAreaAround(QWidget& window, QWidget& client, const QPalette& palette) {
  auto* area = new QScrollArea(&window);
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  // The client grows to fill the viewport but not below its minimum size, which SetSize sets;
  // below that the area scrolls.
  area->setWidgetResizable(true);
  area->viewport()->setAutoFillBackground(true);
  area->viewport()->setPalette(palette);
  area->setWidget(&client);
  auto* layout = new QHBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area);
  return area;
}

// Calls back whenever the watched widget has been resized.
class ZoomedLayout::ResizeWatch : public QObject {
 public:
  ResizeWatch(QWidget& watched, std::function<void()> resized) : resized_(std::move(resized)) {
    watched.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) resized_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> resized_;
};

ZoomedLayout::ZoomedLayout() = default;
ZoomedLayout::~ZoomedLayout() = default;

void ZoomedLayout::Take(QWidget* w) {
  // A control without a name isn't recorded, so zooming passes over it.
  if (w->objectName().isEmpty()) return;
  Placement& p = placements_[w];
  p.rect = w->geometry();
  // Inherited fonts are left to follow the parent's. A font set in points has pixelSize() -1,
  // which Show skips.
  if (w->testAttribute(Qt::WA_SetFont)) {
    p.fontPixels = w->font().pixelSize();
    p.bold = w->font().bold();
  }
}

void ZoomedLayout::Record(QWidget* client, const QSize& size) {
  client_ = client;
  size_ = size;
  for (QWidget* w : client->findChildren<QWidget*>()) Take(w);
  resizeWatch_ = std::make_unique<ResizeWatch>(*client, [this] { FollowClient(); });
}

void ZoomedLayout::Add(QWidget* root) {
  QList<QWidget*> added = root->findChildren<QWidget*>();
  added.prepend(root);
  // All are measured before any is shown, since scaling the root could already change its
  // children.
  for (QWidget* w : added) Take(w);
  for (QWidget* w : added)
    if (const auto it = placements_.find(w); it != placements_.end()) Show(w, it->second);
}

void ZoomedLayout::SetSize(const QSize& size) {
  size_ = size;
  if (client_ == nullptr) return;
  const QSize shown(Times(size_.width(), zoom_), Times(size_.height(), zoom_));
  client_->setMinimumSize(shown);
  // Only grows the client: 800 × 600 at 1.5 needs 1200 × 900, so a client of 1000 × 1000 becomes
  // 1200 × 1000.
  client_->resize(client_->size().expandedTo(shown));
  FollowClient();
}

void ZoomedLayout::SetCentred(bool centred) {
  centred_ = centred;
  FollowClient();
}

QPoint ZoomedLayout::Origin() const {
  if (!centred_ || client_ == nullptr) return {};
  // With 1000 pixels shown in a client of 1100, the origin lies at x = 50; a client too small
  // gives 0, not a negative origin.
  const QSize spare = client_->size() - QSize(Times(size_.width(), zoom_), Times(size_.height(), zoom_));
  return {std::max(0, spare.width() / 2), std::max(0, spare.height() / 2)};
}

// The inverse of Shown for the client's own controls: with the origin at x = 50 and zoom 1.25, 175
// gives 100.
QPointF ZoomedLayout::LayoutPoint(const QPoint& clientPoint) const {
  const QPoint at = clientPoint - origin_;
  return {at.x() / zoom_, at.y() / zoom_};
}

void ZoomedLayout::FollowClient() {
  if (Origin() == origin_) return;
  origin_ = Origin();
  // Controls inside a panel move along with it.
  for (const auto& [w, placement] : placements_)
    if (w->parentWidget() == client_) w->setGeometry(Shown(w, placement.rect));
}

// The client's own controls lie at the origin; those in a panel in the panel.
QRect ZoomedLayout::Shown(const QWidget* w, const QRect& rect) const {
  const QRect shown = Times(rect, zoom_);
  return w->parentWidget() == client_ ? shown.translated(origin_) : shown;
}

QRect ZoomedLayout::Rect(const QWidget* control) const {
  const auto it = placements_.find(const_cast<QWidget*>(control));
  return it != placements_.end() ? it->second.rect : QRect();
}

void ZoomedLayout::Place(QWidget* control, const QRect& rect) {
  // Makes a record if there is none, so a control placed here follows later zooms even without a
  // name.
  placements_[control].rect = rect;
  control->setGeometry(Shown(control, rect));
}

// At least one pixel, as a zoom of 0.4 would round the edge away.
int ZoomedLayout::Edge() const { return std::max(1, Times(1, zoom_)); }

void ZoomedLayout::Show(QWidget* w, const Placement& placement) const {
  w->setGeometry(Shown(w, placement.rect));
  if (placement.fontPixels > 0) w->setFont(WindowFont(Times(placement.fontPixels, zoom_), placement.bold));
  // A QLabel is a QFrame too, but its line width is left alone.
  if (auto* frame = qobject_cast<QFrame*>(w); frame != nullptr && qobject_cast<QLabel*>(w) == nullptr) {
    frame->setLineWidth(Edge());
  }
  if (auto* radio = qobject_cast<RadioButton*>(w)) radio->SetZoom(zoom_);
  if (auto* marker = qobject_cast<MarkerPanel*>(w)) marker->SetEdge(Edge());
}

void ZoomedLayout::Apply(double zoom) {
  // Set first, because the size, the origin and every rectangle below are multiplied by it.
  zoom_ = zoom;
  SetSize(size_);
  origin_ = Origin();
  for (const auto& [w, placement] : placements_) Show(w, placement);
}

}  // namespace korvando
