// SPDX-License-Identifier: GPL-3.0-or-later
// Recording the 1 : 1 layout and showing it at a zoom.
#include "ui/window/zoomed_layout.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "ui/window/controls.h"

namespace korvando {

QFont WindowFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

int Times(int length, double zoom) { return qRound(length * zoom); }

QRect Times(const QRect& r, double zoom) {
  return QRect(Times(r.x(), zoom), Times(r.y(), zoom), Times(r.width(), zoom), Times(r.height(), zoom));
}

void ZoomedLayout::Take(QWidget* w) {
  if (w->objectName().isEmpty()) return;
  Placement& p = placements_[w];
  p.rect = w->geometry();
  if (w->testAttribute(Qt::WA_SetFont)) {
    p.fontPixels = w->font().pixelSize();
    p.bold = w->font().bold();
  }
}

void ZoomedLayout::Record(QWidget* client, const QSize& size) {
  client_ = client;
  size_ = size;
  for (QWidget* w : client->findChildren<QWidget*>()) Take(w);
}

void ZoomedLayout::Add(QWidget* root) {
  QList<QWidget*> added = root->findChildren<QWidget*>();
  added.prepend(root);
  for (QWidget* w : added) Take(w);
  for (QWidget* w : added)
    if (const auto it = placements_.find(w); it != placements_.end()) Show(w, it->second);
}

void ZoomedLayout::SetSize(const QSize& size) {
  size_ = size;
  if (client_ == nullptr) return;
  const QSize shown(Times(size_.width(), zoom_), Times(size_.height(), zoom_));
  client_->setMinimumSize(shown);
  client_->resize(shown);
}

QRect ZoomedLayout::Rect(const QWidget* control) const {
  const auto it = placements_.find(const_cast<QWidget*>(control));
  return it != placements_.end() ? it->second.rect : QRect();
}

void ZoomedLayout::Place(QWidget* control, const QRect& rect) {
  placements_[control].rect = rect;
  control->setGeometry(Times(rect, zoom_));
}

int ZoomedLayout::Edge() const { return std::max(1, Times(1, zoom_)); }

void ZoomedLayout::Show(QWidget* w, const Placement& placement) const {
  w->setGeometry(Times(placement.rect, zoom_));
  if (placement.fontPixels > 0) w->setFont(WindowFont(Times(placement.fontPixels, zoom_), placement.bold));
  if (auto* frame = qobject_cast<QFrame*>(w); frame != nullptr && qobject_cast<QLabel*>(w) == nullptr) {
    frame->setLineWidth(Edge());
  }
  if (auto* radio = qobject_cast<RadioButton*>(w)) radio->SetZoom(zoom_);
}

void ZoomedLayout::Apply(double zoom) {
  zoom_ = zoom;
  SetSize(size_);
  for (const auto& [w, placement] : placements_) Show(w, placement);
}

}  // namespace korvando
