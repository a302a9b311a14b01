// SPDX-License-Identifier: GPL-3.0-or-later
// While the info page covers the window, the controls under it are out of the
// keyboard's reach: Tab passes over them and no key works them unseen.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace korvando {

class InfoPageCover final : public QObject {
 public:
  // `page` lies over part of `client`; `firstOnPage` takes the focus when
  // the page shows over the focused control.
  InfoPageCover(QWidget& page, QWidget& client, QWidget& firstOnPage);

  // Gives the covered controls their focus back. Called just before the page
  // is hidden, so the focus its hidden controls hand on finds them; a page
  // hidden without it is uncovered as it goes.
  void Uncover();
  // Runs `change` with the covered controls' focus given back for the while
  // (Qt's Tab order takes in no control that takes no focus).
  void WhileUncovered(const std::function<void()>& change);
  // Hides the page, uncovered first: the focus that its hidden controls hand
  // on reaches the controls under it.
  void HidePage();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Cover();

  QWidget& page_;
  QWidget& client_;
  QWidget& firstOnPage_;
  // Each covered control with the focus policy it had.
  std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> covered_;
};

}  // namespace korvando
