// SPDX-License-Identifier: GPL-3.0-or-later
// The animation's description, in words and kept up to date.
#include "ui/window/animation_description.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <utility>

namespace korvando {

// The session's sentences in the window's language (their context is this class's).
QString DescribeAnimation(const AnimationState& state) {
  const AnimationWords w = WordsOf(state);
  const auto tr = [](const char* source) { return QCoreApplication::translate(DescriptionContext, source); };
  return QStringList{tr(w.run), tr(w.drive), tr(w.boundary), tr(w.markers).arg(w.leftPendulum).arg(w.rightPendulum)}
      .join(u' ');
}

AnimationDescription::AnimationDescription(QWidget& area, std::function<AnimationState()> current)
    : QObject(&area), area_(area), current_(std::move(current)) {
  Update();
}

void AnimationDescription::Update() {
  const AnimationState state = Current();
  if (state == described_) return;
  described_ = state;
  // Qt tells assistive technology of the change itself.
  area_.setAccessibleDescription(DescribeAnimation(state));
}

}  // namespace korvando
