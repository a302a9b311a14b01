// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the animation: the run, the drive of
// pendulum 1, the boundary and the marker lines, as German source texts of
// the one translation source (context "korvando::AnimationDescription") and
// the two pendulums the last sentence names. A front end translates them.
#pragma once

#include "sim/control_values.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace korvando {

inline constexpr char DescriptionContext[] = "korvando::AnimationDescription";

// Whether the run goes on, what drives the first pendulum, the boundary mode
// shown and where the marker lines stand (as the nearest pendulum shown).
struct AnimationState {
  enum class Run { NotStarted, Running, Paused } run = Run::NotStarted;
  enum class Drive { Harmonic, Pulse, Decaying, Hand } drive = Drive::Decaying;
  using Boundary = korvando::Boundary;  // as the boundary buttons choose it
  Boundary boundary = Boundary::RunningWave;
  bool shutters = false;
  int leftPendulum = 1;
  int rightPendulum = 1;
  bool operator==(const AnimationState&) const = default;
};

// The description's four sentences; the last one's %1 and %2 are
// `leftPendulum` and `rightPendulum`.
struct AnimationWords {
  const char* run;
  const char* drive;
  const char* boundary;
  const char* markers;
  int leftPendulum;
  int rightPendulum;
};

inline AnimationWords WordsOf(const AnimationState& s) {
  using Run = AnimationState::Run;
  using Drive = AnimationState::Drive;
  const char* run = s.run == Run::NotStarted ? QT_TRANSLATE_NOOP("korvando::AnimationDescription",
                                                                  "Die Simulation ist nicht gestartet.")
                    : s.run == Run::Paused   ? QT_TRANSLATE_NOOP("korvando::AnimationDescription",
                                                                  "Die Simulation ist angehalten.")
                                             : QT_TRANSLATE_NOOP("korvando::AnimationDescription", "Die Simulation läuft.");
  const char* drive =
      s.drive == Drive::Hand       ? QT_TRANSLATE_NOOP("korvando::AnimationDescription", "Das erste Pendel wird von Hand geführt.")
      : s.drive == Drive::Harmonic ? QT_TRANSLATE_NOOP("korvando::AnimationDescription",
                                                       "Das erste Pendel wird harmonisch angeregt.")
      : s.drive == Drive::Pulse    ? QT_TRANSLATE_NOOP("korvando::AnimationDescription",
                                                       "Das erste Pendel folgt einer Störung, einem einzelnen Puls.")
                                   : QT_TRANSLATE_NOOP("korvando::AnimationDescription",
                                                       "Das erste Pendel klingt ohne Anregung ab.");
  const char* boundary = s.boundary == Boundary::FixedEnd ? QT_TRANSLATE_NOOP("korvando::AnimationDescription", "Festes Ende.")
                         : s.boundary == Boundary::LooseEnd
                             ? QT_TRANSLATE_NOOP("korvando::AnimationDescription", "Loses Ende.")
                             : QT_TRANSLATE_NOOP("korvando::AnimationDescription", "Fortlaufende Welle.");
  const char* markers =
      s.shutters ? QT_TRANSLATE_NOOP("korvando::AnimationDescription", "Blenden an: links bis Pendel %1, rechts ab Pendel %2.")
                 : QT_TRANSLATE_NOOP("korvando::AnimationDescription", "Markierungslinien bei Pendel %1 und Pendel %2.");
  return {run, drive, boundary, markers, s.leftPendulum, s.rightPendulum};
}

}  // namespace korvando
