// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view's readouts, worded once for both editions: each a German
// source text of the one translation source (context "korvando::LabPanel";
// the macro below is the one Qt Linguist reads) and the numbers for its %1,
// %2, … in turn, each with how it is written. A front end translates the
// text and writes the numbers in its language.
#pragma once

#include <vector>

#include "display/frame.h"
#include "sim/lab_physics.h"
#include "sim/wave_machine.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace korvando {

inline constexpr char LabReadingsContext[] = "korvando::LabPanel";

// A number of a readout: with `decimals` digits after the decimal sign; a
// whole number as it is (no group separator); or the shortest that reads back.
struct ReadingNumber {
  enum class Form { Fixed, Whole, Shortest };
  double value = 0;
  int decimals = 0;
  Form form = Form::Fixed;
};

struct LabReading {
  const char* name;    // the readout's name (the desktop's label, the page's element)
  const char* source;  // German
  std::vector<ReadingNumber> numbers;
};

// What the readouts are read from: the parameters the next step takes (the
// lab's own ω if one is chosen), the machine's time, damping and stopwatch,
// and the marker lines' window columns.
struct LabState {
  RunParameters parameters{};
  double simTime = 0;
  double damping = 0;
  double stopwatch = 0;
  int leftMarker = 0;
  int rightMarker = 0;
};

inline LabState LabStateOf(const WaveMachine& machine, const ControlPositions& controls, int leftMarker,
                           int rightMarker) {
  LabState s;
  s.parameters = WaveMachine::ParametersOf(controls);
  if (machine.LabOmega > 0) s.parameters.Omega = machine.LabOmega;
  s.simTime = machine.SimTime;
  s.damping = machine.ViscousDamping;
  s.stopwatch = machine.StopwatchTime;
  s.leftMarker = leftMarker;
  s.rightMarker = rightMarker;
  return s;
}

// The measurements' page, top to bottom.
inline std::vector<LabReading> LabReadings(const LabState& s) {
  using Form = ReadingNumber::Form;
  const RunParameters& p = s.parameters;
  const auto fixed = [](double value, int decimals) { return ReadingNumber{value, decimals, Form::Fixed}; };
  std::vector<LabReading> r;
  r.push_back({"FrequencyReading",
               QT_TRANSLATE_NOOP("korvando::LabPanel",
                                 "Frequenz ω = %1 1/Zeiteinheit,\nf = ω/2π = %2 1/Zeiteinheit"),
               {fixed(p.Omega, 1), fixed(p.Omega / (2 * Pi), 2)}});
  r.push_back({"AmplitudeReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Amplitude A = %1 Anzeigeeinheiten"),
               {fixed(p.Amplitude, 1)}});
  r.push_back({"CouplingReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Kopplung k = %1 1/Zeiteinheit²"),
               {{static_cast<double>(p.Coupling), 0, Form::Whole}}});
  r.push_back({"TimeStepReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Zeitschritt Δt = %1 Zeiteinheiten"),
               {{p.TimeStep, 0, Form::Shortest}}});
  r.push_back({"TimeReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Zeit t = %1 Zeiteinheiten"),
               {fixed(s.simTime, 3)}});
  r.push_back({"PeriodReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Periode T = %1 Zeiteinheiten"),
               {fixed(Period(p.Omega), 3)}});
  r.push_back({"SpeedReading",
               QT_TRANSLATE_NOOP("korvando::LabPanel", "Wellengeschwindigkeit c = %1 Pendelabstände je Zeiteinheit"),
               {fixed(LongWaveSpeed(p.Coupling), 1)}});
  if (const auto lambda = Wavelength(p.Omega, p.Coupling)) {
    r.push_back({"WavelengthReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Wellenlänge λ = %1 Pendelabstände"),
                 {fixed(*lambda, 1)}});
  } else {
    r.push_back({"WavelengthReading",
                 QT_TRANSLATE_NOOP("korvando::LabPanel",
                                   "keine Welle: ω über der Grenzfrequenz 2√k = %1 1/Zeiteinheit"),
                 {fixed(CutoffFrequency(p.Coupling), 1)}});
  }
  // Both lines and their distance in one measure, pendulum spacings along
  // the chain (pendulum i stands at i).
  r.push_back({"MarkerReading",
               QT_TRANSLATE_NOOP("korvando::LabPanel", "Markierungen bei %1 und %2 Pendelabständen, Abstand %3"),
               {fixed(SpacingsAt(s.leftMarker), 1), fixed(SpacingsAt(s.rightMarker), 1),
                fixed(SpacingsBetween(s.leftMarker, s.rightMarker), 1)}});
  r.push_back({"DampingReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Dämpfung γ = %1 1/Zeiteinheit"),
               {fixed(s.damping, DecimalsFor(s.damping, 3))}});
  r.push_back({"StopwatchReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Stoppuhr %1 Zeiteinheiten"),
               {fixed(s.stopwatch, 3)}});
  return r;
}

// The header of the diagram's table for a spreadsheet: time, then the
// pendulums' displacements (`left`, `right`) or the energies.
inline std::vector<LabReading> DiagramTableHeader(bool energy, int left, int right) {
  const auto whole = [](int n) { return ReadingNumber{static_cast<double>(n), 0, ReadingNumber::Form::Whole}; };
  const LabReading time{"t", QT_TRANSLATE_NOOP("korvando::LabPanel", "t (Zeiteinheiten)"), {}};
  if (energy) {
    return {time,
            {"kinetic", QT_TRANSLATE_NOOP("korvando::LabPanel", "Bewegungsenergie"), {}},
            {"coupling", QT_TRANSLATE_NOOP("korvando::LabPanel", "Kopplungsenergie"), {}},
            {"total", QT_TRANSLATE_NOOP("korvando::LabPanel", "Energie E"), {}}};
  }
  return {time,
          {"left", QT_TRANSLATE_NOOP("korvando::LabPanel", "x von Pendel %1 (Anzeigeeinheiten)"), {whole(left)}},
          {"right", QT_TRANSLATE_NOOP("korvando::LabPanel", "x von Pendel %1 (Anzeigeeinheiten)"), {whole(right)}}};
}

}  // namespace korvando
