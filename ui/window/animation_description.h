// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears about the animation area: its name, and a
// description of what the chain is doing, renewed whenever that changes.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "front/animation_state.h"

class QWidget;

namespace korvando {

// The animation's description in the window's language.
QString DescribeAnimation(const AnimationState& state);

// Keeps the description of `area` in step with what `current` says the
// animation shows: Update renews it only when that has changed. Whoever
// assembles the program calls Update when the machine's state, the boundary,
// the shutters or a marker line change.
class AnimationDescription final : public QObject {
  Q_OBJECT

 public:
  AnimationDescription(QWidget& area, std::function<AnimationState()> current);

  // The animation's state now.
  AnimationState Current() const { return current_(); }
  // Brings the description up to date, if the state has changed.
  void Update();

 private:
  QWidget& area_;
  std::function<AnimationState()> current_;
  std::optional<AnimationState> described_;
};

}  // namespace korvando
