// SPDX-License-Identifier: GPL-3.0-or-later
// Ready-made experiments ("Versuche"), for both editions: a running wave,
// standing waves at a fixed and at a loose end with the chain's resonance and
// the marker lines on two nodes, and a pulse reflected at either end. A front
// end starts one: it sets its window through its controls, sets the chain at
// rest and starts the drive or the pulse, the experiment's time from 0.
//
// The names are the German sources of the one translation source (context
// "Experiments"; the macro below is the one Qt Linguist reads).
#pragma once

#include <vector>

#include "display/frame.h"
#include "sim/experiment.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace korvando {

inline constexpr char ReadyExperimentContext[] = "Experiments";

struct ReadyExperiment {
  const char* name;  // its German name, the source of its translation
  Experiment settings;
  bool pulse;        // started by the pulse rather than the harmonic drive
  int leftNode;      // for a standing wave: the pendulums at the marker lines, nodes of the wave
  int rightNode;
  int mode = 0;      // a standing wave's eigenfrequency (1 …): set up standing from its first frame
};

namespace detail {
inline Experiment ReadySettings(int frequency, int amplitude, int coupling, Boundary boundary, double gamma,
                                long cycleRate, int left, int right) {
  Experiment e;
  e.controls.frequency = frequency;
  e.controls.amplitude = amplitude;
  e.controls.coupling = coupling;
  e.controls.Check(boundary);
  e.leftMarker = MarkerColumn(left);
  e.rightMarker = MarkerColumn(right);
  e.gamma = gamma;
  e.cycleRate = cycleRate;
  e.lab = true;
  e.zoom = 1.0;
  return e;
}
// The same settings with a second medium and a matched end, as version 2
// documents carry them.
inline Experiment WithMedium(Experiment e, const SecondMedium& medium, bool matchedEnd) {
  e.medium = medium;
  e.matchedEnd = matchedEnd;
  return e;
}
}  // namespace detail

// The resonances of the 66-pendulum chain driven at pendulum 1 (a node):
// with a fixed end at 66 the m-th has ω = 2√k·sin(mπ/130); with a loose end
// (a mirror half a spacing beyond 66) ω = 2√k·sin((2m−1)π/262). The
// couplings are chosen so that a slider position of ω meets one.
inline const std::vector<ReadyExperiment>& ReadyExperiments() {
  using detail::ReadySettings;
  static const std::vector<ReadyExperiment> experiments{
      // λ = 14.4 at the start settings: the lines one wavelength apart.
      {QT_TRANSLATE_NOOP("Experiments", "Laufende Welle"),
       ReadySettings(106, 8, 600, Boundary::RunningWave, 0, 1000, 10, 24), false, 0, 0},
      // m = 5 at k = 619: ω = 5.998, nodes every 13 pendulums (1, 14, 27, 40, 53, 66);
      // the standing wave sets its own damping and amplitude.
      {QT_TRANSLATE_NOOP("Experiments", "Stehende Welle am festen Ende"),
       ReadySettings(60, 2, 619, Boundary::FixedEnd, 0, 1000, 14, 27), false, 14, 27, 5},
      // m = 5 at k = 539: ω = 5.001, λ = 29.1, nodes near 1, 15.6, 30.1, 44.7, 59.2.
      {QT_TRANSLATE_NOOP("Experiments", "Stehende Welle am losen Ende"),
       ReadySettings(50, 2, 539, Boundary::LooseEnd, 0, 1000, 30, 59), false, 30, 59, 5},
      // The pulse sets its own strong coupling and large amplitude.
      {QT_TRANSLATE_NOOP("Experiments", "Reflexion eines Pulses am festen Ende"),
       ReadySettings(106, 8, 600, Boundary::FixedEnd, 0, 200, 30, 66), true, 0, 0},
      {QT_TRANSLATE_NOOP("Experiments", "Reflexion eines Pulses am losen Ende"),
       ReadySettings(106, 8, 600, Boundary::LooseEnd, 0, 200, 30, 66), true, 0, 0},
      // Into a medium of four times the inertia (Z₂ = 2Z₁): r = −1/3, the echo
      // upside down; into one of a quarter (Z₂ = Z₁/2): r = +1/3, upright. The
      // matched end beyond swallows what passes.
      {QT_TRANSLATE_NOOP("Experiments", "Puls in ein schwereres Medium"),
       detail::WithMedium(ReadySettings(106, 8, 600, Boundary::LooseEnd, 0, 200, 12, 52), {true, 33, 4.0, 1.0}, true),
       true, 0, 0},
      {QT_TRANSLATE_NOOP("Experiments", "Puls in ein leichteres Medium"),
       detail::WithMedium(ReadySettings(106, 8, 600, Boundary::LooseEnd, 0, 200, 12, 52), {true, 33, 0.25, 1.0}, true),
       true, 0, 0},
      // The loose end with its dashpot: the pulse leaves without an echo.
      {QT_TRANSLATE_NOOP("Experiments", "Angepasstes Ende: kein Echo"),
       detail::WithMedium(ReadySettings(106, 8, 600, Boundary::LooseEnd, 0, 200, 30, 66), {}, true), true, 0, 0},
      // The first eigenfrequency of a chain whose second half is four times
      // as heavy: its swing is largest in the heavier medium, the lines on
      // the junction and on the held end.
      {QT_TRANSLATE_NOOP("Experiments", "Stehende Welle in zwei Medien"),
       detail::WithMedium(ReadySettings(20, 2, 600, Boundary::FixedEnd, 0, 1000, 33, 66), {true, 33, 4.0, 1.0}, false),
       false, 0, 0, 1},
  };
  return experiments;
}

}  // namespace korvando
