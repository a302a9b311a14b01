// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the covered controls out of the keyboard's reach and giving them back.
#include "ui/window/info_cover.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace korvando {

// Answers the page's show and hide events: Cover takes focus from the controls lying under the
// page, and Uncover gives it back. The two meet in covered_, which holds each control's former
// focus policy. Cover skips controls that already refuse focus, so covering twice can't record
// NoFocus as the policy to restore. A page already visible here sends no further Show event, hence
// the direct call.
InfoPageCover::InfoPageCover(QWidget& page, QWidget& client, QWidget& firstOnPage)
    : QObject(&page), page_(page), client_(client), firstOnPage_(firstOnPage) {
  page.installEventFilter(this);
  if (page.isVisible()) Cover();
}

bool InfoPageCover::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &page_) {
    if (event->type() == QEvent::Show) Cover();
    if (event->type() == QEvent::Hide) Uncover();
  }
  return QObject::eventFilter(watched, event);
}

void InfoPageCover::Cover() {
  const QRect page(page_.mapTo(&client_, QPoint(0, 0)), page_.size());
  QWidget* focused = QApplication::focusWidget();
  bool focusCovered = false;
  for (QWidget* w : client_.findChildren<QWidget*>()) {
    if (w == &page_ || page_.isAncestorOf(w) || w->focusPolicy() == Qt::NoFocus) continue;
    if (!page.intersects(QRect(w->mapTo(&client_, QPoint(0, 0)), w->size()))) continue;
    covered_.emplace_back(w, w->focusPolicy());
    w->setFocusPolicy(Qt::NoFocus);
    // The second test finds the focus an inactive window remembers, when focusWidget() names
    // nothing in it. A changed policy alone doesn't take focus away.
    if (w == focused || w->window()->focusWidget() == w) focusCovered = true;
  }
  if (focusCovered) firstOnPage_.setFocus(Qt::OtherFocusReason);
}

void InfoPageCover::WhileUncovered(const std::function<void()>& change) {
  // Must be read before Uncover, which empties the list.
  const bool covering = !covered_.empty();
  Uncover();
  change();
  if (covering) Cover();
}

void InfoPageCover::HidePage() {
  Uncover();
  page_.hide();
}

void InfoPageCover::Uncover() {
  for (const auto& [w, policy] : covered_)
    if (w) w->setFocusPolicy(policy);
  covered_.clear();
}

}  // namespace korvando
