// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears about the animation area: its name, and a
// description of what the chain is doing, renewed whenever that changes.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace korvando {

class TForm1;

// What a screen reader is told about the animation: whether the run goes on,
// what drives the first pendulum, the boundary mode and where the marker
// lines stand (as the nearest pendulum shown).
struct AnimationState {
  enum class Run { NotStarted, Running, Paused } run = Run::NotStarted;
  enum class Drive { Harmonic, Pulse, Decaying, Hand } drive = Drive::Decaying;
  enum class Boundary { RunningWave, FixedEnd, LooseEnd } boundary = Boundary::RunningWave;
  bool shutters = false;
  int leftPendulum = 1;
  int rightPendulum = 1;
  bool operator==(const AnimationState&) const = default;
};

// The animation's description in the window's language.
QString DescribeAnimation(const AnimationState& state);

// The pendulum shown nearest to a marker line at column `x` of the animation
// area (pendulum i stands at 15 i; 1 to 66 are shown).
int PendulumAtColumn(int x);

// Keeps the animation area's description in step with the window: it listens
// to the wave machine (commands, the run's start and end, the boundary mode
// it meets), to the boundary buttons, the shutters and the marker lines, and
// renews the description only when what it says has changed. The window
// holds it; its Qt connections end with it.
class AnimationDescription final : public QObject {
 public:
  explicit AnimationDescription(TForm1& form);

  // The animation's state as the window shows it now.
  AnimationState Current() const;
  // Brings the description up to date, if the state has changed.
  void Update();

 private:
  TForm1& form_;
  std::optional<AnimationState> described_;
};

}  // namespace korvando
