// SPDX-License-Identifier: GPL-3.0-or-later
// The animation's description, in words and kept up to date.
#include "ui/window/animation_description.h"

#include <QStringList>
#include <QWidget>
#include <utility>

namespace korvando {

QString DescribeAnimation(const AnimationState& state) {
  QString run;
  switch (state.run) {
    case AnimationState::Run::NotStarted: run = AnimationDescription::tr("Die Simulation ist nicht gestartet."); break;
    case AnimationState::Run::Running: run = AnimationDescription::tr("Die Simulation läuft."); break;
    case AnimationState::Run::Paused: run = AnimationDescription::tr("Die Simulation ist angehalten."); break;
  }
  QString drive;
  switch (state.drive) {
    case AnimationState::Drive::Harmonic: drive = AnimationDescription::tr("Das erste Pendel wird harmonisch angeregt."); break;
    case AnimationState::Drive::Pulse: drive = AnimationDescription::tr("Das erste Pendel folgt einer Störung, einem einzelnen Puls."); break;
    case AnimationState::Drive::Decaying: drive = AnimationDescription::tr("Das erste Pendel klingt ohne Anregung ab."); break;
    case AnimationState::Drive::Hand: drive = AnimationDescription::tr("Das erste Pendel wird von Hand geführt."); break;
  }
  QString boundary;
  switch (state.boundary) {
    case AnimationState::Boundary::RunningWave: boundary = AnimationDescription::tr("Fortlaufende Welle."); break;
    case AnimationState::Boundary::FixedEnd: boundary = AnimationDescription::tr("Festes Ende."); break;
    case AnimationState::Boundary::LooseEnd: boundary = AnimationDescription::tr("Loses Ende."); break;
  }
  const QString markers = state.shutters ? AnimationDescription::tr("Blenden an: links bis Pendel %1, rechts ab Pendel %2.")
                                         : AnimationDescription::tr("Markierungslinien bei Pendel %1 und Pendel %2.");
  return QStringList{run, drive, boundary, markers.arg(state.leftPendulum).arg(state.rightPendulum)}.join(u' ');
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
