// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view's readouts, worded once for both editions: each a German
// source text of the one translation source (context "korvando::LabPanel";
// the macro below is the one Qt Linguist reads) and the numbers for its %1,
// %2, … in turn, each with how it is written. A front end translates the
// text and writes the numbers in its language.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "display/frame.h"
#include "sim/chain_response.h"
#include "sim/lab_physics.h"
#include "sim/standing_wave.h"
#include "sim/wave_machine.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace korvando {

inline constexpr char LabReadingsContext[] = "korvando::LabPanel";

// A number of a readout: with `decimals` digits after the decimal sign; a
// whole number as it is (no group separator); or the shortest that reads back.
// A Word stands in a number's place: `word`, a text of the same context.
struct ReadingNumber {
  enum class Form { Fixed, Whole, Shortest, Word };
  double value = 0;
  int decimals = 0;
  Form form = Form::Fixed;
  const char* word = nullptr;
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
  bool exactOmega = false;  // the lab's own ω drives, set to three decimals
  bool exactAmplitude = false;  // likewise the lab's own amplitude
  double simTime = 0;
  double damping = 0;
  double stopwatch = 0;
  int leftMarker = 0;
  int rightMarker = 0;
  long cycleRate = 0;  // the steady speed, cycles per second of the room's clock; 0: as fast as the machine goes
};

// The seconds of the room's clock one unit of simulated time takes at a
// steady `cycleRate` (the run loop keeps to it exactly while the computer
// keeps up): 1 / (rate × Δt); none without a steady speed.
inline std::optional<double> SecondsPerUnit(long cycleRate, double timeStep) {
  if (cycleRate <= 0 || timeStep <= 0) return std::nullopt;
  return 1.0 / (static_cast<double>(cycleRate) * timeStep);
}

inline LabState LabStateOf(const WaveMachine& machine, const ControlPositions& controls, int leftMarker,
                           int rightMarker) {
  LabState s;
  s.parameters = WaveMachine::ParametersOf(controls);
  if (machine.LabOmega > 0) {
    s.parameters.Omega = machine.LabOmega;
    s.exactOmega = true;
  }
  if (machine.LabAmplitude > 0) {
    s.parameters.Amplitude = machine.LabAmplitude;
    s.exactAmplitude = true;
  }
  s.simTime = machine.SimTime;
  s.damping = machine.ViscousDamping;
  s.stopwatch = machine.StopwatchTime;
  s.leftMarker = leftMarker;
  s.rightMarker = rightMarker;
  return s;
}

// The drive's ω with the digits it was set to: the slider's tenths (f to
// hundredths), or the three decimals of an ω set exactly (f to as many).
inline int OmegaDecimals(const LabState& s) { return s.exactOmega ? 3 : 1; }
inline int FrequencyDecimals(const LabState& s) { return s.exactOmega ? 3 : 2; }

// The measurements' page, top to bottom.
inline std::vector<LabReading> LabReadings(const LabState& s) {
  using Form = ReadingNumber::Form;
  const RunParameters& p = s.parameters;
  const auto fixed = [](double value, int decimals) { return ReadingNumber{value, decimals, Form::Fixed}; };
  std::vector<LabReading> r;
  r.push_back({"FrequencyReading",
               QT_TRANSLATE_NOOP("korvando::LabPanel",
                                 "Frequenz ω = %1 1/Zeiteinheit,\nf = ω/2π = %2 1/Zeiteinheit"),
               {fixed(p.Omega, OmegaDecimals(s)), fixed(p.Omega / (2 * Pi), FrequencyDecimals(s))}});
  r.push_back({"AmplitudeReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Amplitude A = %1 Anzeigeeinheiten"),
               {fixed(p.Amplitude, s.exactAmplitude ? 3 : 1)}});
  r.push_back({"CouplingReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Kopplung k = %1 1/Zeiteinheit²"),
               {{static_cast<double>(p.Coupling), 0, Form::Whole}}});
  r.push_back({"TimeStepReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Zeitschritt Δt = %1 Zeiteinheiten"),
               {{p.TimeStep, 0, Form::Shortest}}});
  // What a unit of time is at the tempo chosen.
  if (const auto seconds = SecondsPerUnit(s.cycleRate, p.TimeStep)) {
    r.push_back({"TimeReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Zeit t = %1 Zeiteinheiten (je %2 s)"),
                 {fixed(s.simTime, 3), fixed(*seconds, 2)}});
  } else {
    r.push_back({"TimeReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Zeit t = %1 Zeiteinheiten (Maschinentempo)"),
                 {fixed(s.simTime, 3)}});
  }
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

// The settings and the time in one line, for the caption below the
// worksheet picture.
inline LabReading PrintCaption(const LabState& s, Boundary boundary) {
  using Form = ReadingNumber::Form;
  const RunParameters& p = s.parameters;
  const auto fixed = [](double value, int decimals) { return ReadingNumber{value, decimals, Form::Fixed}; };
  const char* end = boundary == Boundary::FixedEnd  ? QT_TRANSLATE_NOOP("korvando::LabPanel", "festes Ende")
                    : boundary == Boundary::LooseEnd ? QT_TRANSLATE_NOOP("korvando::LabPanel", "loses Ende")
                                                     : QT_TRANSLATE_NOOP("korvando::LabPanel", "fortlaufende Welle");
  return {"PrintCaption",
          QT_TRANSLATE_NOOP("korvando::LabPanel",
                            "t = %1 Zeiteinheiten · ω = %2 1/Zeiteinheit (f = %3 1/Zeiteinheit) · A = %4 · k = %5 · %6 · "
                            "γ = %7 1/Zeiteinheit · Markierungen bei %8 und %9 Pendelabständen"),
          {fixed(s.simTime, 3), fixed(p.Omega, OmegaDecimals(s)), fixed(p.Omega / (2 * Pi), FrequencyDecimals(s)),
           fixed(p.Amplitude, s.exactAmplitude ? 3 : 1),
           {static_cast<double>(p.Coupling), 0, Form::Whole}, {0, 0, Form::Word, end},
           fixed(s.damping, DecimalsFor(s.damping, 3)), fixed(SpacingsAt(s.leftMarker), 1),
           fixed(SpacingsAt(s.rightMarker), 1)}};
}

// --- The resonances' page ----------------------------------------------------------

inline constexpr int ModesListed = 10;  // eigenfrequencies in the list
inline constexpr int ModeBars = 20;     // mode bars
inline constexpr int CurvePoints = 284; // points of the computed resonance curve

// The pendulum whose resonance curve is shown: the right marker line's; at
// the fixed end the held pendulum 66 never swings, so its neighbour's.
inline int CurvePendulum(Boundary boundary, int rightMarker) {
  const int last = boundary == Boundary::FixedEnd ? FixedEndIndex - 1 : EndModeCount;
  return std::min(PendulumAtMarker(rightMarker), last);
}

// What a resonance curve is computed and measured for: the chain's setting
// and the pendulum shown. Points measured for another no longer belong.
struct CurveFor {
  ChainSetting setting;
  int pendulum = 1;
  bool operator==(const CurveFor&) const = default;
};
// The curve for the chain's damping `gamma`, its ends (ideal or not, a
// matched one), its second medium and the right marker line at window
// column `rightMarker`.
inline CurveFor CurveForNow(const ControlPositions& controls, double gamma, bool idealEnds, int rightMarker,
                            const SecondMedium& medium = {}, bool matchedEnd = false) {
  return {{controls.Checked(), controls.coupling, gamma, idealEnds, medium, matchedEnd},
          CurvePendulum(controls.Checked(), rightMarker)};
}

// The resonances' page for the right marker line at window column
// `rightMarker`: what its curve is for, the drive's ω (the lab's own if one
// is chosen), the top of the range, the computed curve and the amplitudes of
// the chain's modes now.
struct ResonanceView {
  CurveFor curveFor;
  double omega = 0;
  double top = 0;
  std::vector<CurvePoint> curve;
  std::vector<double> bars;
  std::vector<double> modes;  // the listed eigenfrequencies, marked on the curve
};
inline ResonanceView ResonanceViewOf(const WaveMachine& m, const ControlPositions& controls, int rightMarker) {
  ResonanceView v;
  v.curveFor = CurveForNow(controls, m.ViscousDamping, m.IdealEnds, rightMarker, m.Medium, m.MatchedEnd);
  v.omega = m.LabOmega > 0 ? m.LabOmega : WaveMachine::ParametersOf(controls).Omega;
  v.top = CutoffFrequency(controls.coupling);
  v.curve = ResonanceCurve(v.curveFor.setting, v.curveFor.pendulum, v.top / CurvePoints, v.top, CurvePoints);
  v.bars = ModeAmplitudes(m, controls.Checked(), controls.coupling, ModeBars);
  v.modes = Eigenfrequencies(v.curveFor.setting, ModesListed);
  return v;
}

// The frequencies a resonance curve is measured at: evenly across the range,
// and the first four resonances themselves (those of two media with a
// second medium).
inline std::vector<double> MeasuredFrequencies(Boundary boundary, int coupling, const SecondMedium& medium = {}) {
  const double top = CutoffFrequency(coupling);
  std::vector<double> omegas;
  for (int i = 1; i <= 12; ++i) omegas.push_back(top * (i - 0.5) / 12);
  for (const double omega : Eigenfrequencies(ChainSetting{boundary, coupling, 0, false, medium}, 4)) {
    omegas.push_back(omega);
  }
  std::sort(omegas.begin(), omegas.end());
  return omegas;
}

// The list of eigenfrequencies: each ω with its reading, or one reading that
// says there are none (ω 0).
struct ModeEntry {
  double omega;
  LabReading reading;
};
// With a second medium the wavelength differs in either medium: each ω alone.
inline std::vector<ModeEntry> ModeEntries(Boundary boundary, int coupling, const SecondMedium& medium = {}) {
  const std::vector<double> omegas = Eigenfrequencies(ChainSetting{boundary, coupling, 0, false, medium}, ModesListed);
  if (omegas.empty()) {
    return {{0.0, {"ModeList",
                   QT_TRANSLATE_NOOP("korvando::LabPanel",
                                     "keine: die fortlaufende Welle läuft aus dem Bild und wird nicht zurückgeworfen"),
                   {}}}};
  }
  std::vector<ModeEntry> entries;
  for (std::size_t i = 0; i < omegas.size(); ++i) {
    const int mode = static_cast<int>(i) + 1;
    if (medium.on) {
      entries.push_back({omegas[i], {"ModeList", QT_TRANSLATE_NOOP("korvando::LabPanel", "%1.  ω = %2"),
                                     {{static_cast<double>(mode), 0, ReadingNumber::Form::Whole},
                                      {omegas[i], 3, ReadingNumber::Form::Fixed}}}});
      continue;
    }
    entries.push_back({omegas[i], {"ModeList",
                                   QT_TRANSLATE_NOOP("korvando::LabPanel",
                                                     "%1.  ω = %2;  λ = %3,  λ/2 = %4 Pendelabstände"),
                                   {{static_cast<double>(mode), 0, ReadingNumber::Form::Whole},
                                    {omegas[i], 3, ReadingNumber::Form::Fixed},
                                    {ModeWavelength(boundary, mode), 1, ReadingNumber::Form::Fixed},
                                    {ModeWavelength(boundary, mode) / 2, 1, ReadingNumber::Form::Fixed}}}});
  }
  return entries;
}

// What "stehende Welle einstellen" and "aufschwingen lassen" set up at the
// chosen eigenfrequency, or that one is to be chosen first.
inline LabReading StandingWaveReading(const std::optional<StandingWave>& wave) {
  if (!wave) {
    return {"StandingWaveReading",
            QT_TRANSLATE_NOOP("korvando::LabPanel", "Eine Eigenfrequenz wählen: dann steht eine stehende Welle bereit."),
            {}};
  }
  const auto fixed = [](double value, int decimals) {
    return ReadingNumber{value, decimals, ReadingNumber::Form::Fixed};
  };
  return {"StandingWaveReading",
          QT_TRANSLATE_NOOP("korvando::LabPanel",
                            "Knoten höchstens %1 % der Bäuche,\nmit γ = %2 und A = %3;\n"
                            "aufgeschwungen nach etwa %4 Zeiteinheiten"),
          {fixed(100 * wave->nodeShare, 1), fixed(wave->gamma, 4), fixed(wave->amplitude, 3),
           {wave->buildUpTime, 0, ReadingNumber::Form::Whole}}};
}

// The readouts of the resonances' page at the drive's ω `omega`, the mode
// amplitudes `bars`, top to bottom; readings of one name in a row are lines
// of one readout.
inline std::vector<LabReading> ResonanceReadings(const WaveMachine& m, int coupling, double omega, int pendulum,
                                                 const std::vector<double>& bars) {
  const auto fixed = [](double value, int decimals) {
    return ReadingNumber{value, decimals, ReadingNumber::Form::Fixed};
  };
  const auto whole = [](double value) { return ReadingNumber{value, 0, ReadingNumber::Form::Whole}; };
  std::vector<LabReading> r;
  const auto phase = PhaseSpeed(omega, coupling);
  const auto group = GroupSpeed(omega, coupling);
  if (phase && group) {
    r.push_back({"WaveSpeedsReading",
                 QT_TRANSLATE_NOOP("korvando::LabPanel",
                                   "v in Pendelabständen je Zeiteinheit:\n"
                                   "Phase (harmonische Welle) ω·λ/2π = %1\n"
                                   "Gruppe (Wellenpaket) √k·cos(π/λ) = %2\n"
                                   "lange Wellen und ein Puls √k = %3"),
                 {fixed(*phase, 1), fixed(*group, 1), fixed(LongWaveSpeed(coupling), 1)}});
  } else {
    r.push_back({"WaveSpeedsReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "keine Welle: ω über der Grenzfrequenz"),
                 {}});
  }
  // The pulse the stopwatch timed, as a class works it out from what it sees:
  // the spacings from pendulum 1 to the watched one over the watch's time
  // less the quarter period after which the crest leaves pendulum 1.
  if (const auto timed = m.TimedPulseSpeed()) {
    r.push_back({"WaveSpeedsReading",
                 QT_TRANSLATE_NOOP("korvando::LabPanel",
                                   "Puls 1 bis %1: v = s / t = %2 Pendelabstände /\n"
                                   "(%3 − %4) Zeiteinheiten = %5"),
                 {whole(m.StopwatchPendulum), whole(m.StopwatchPendulum - 1.0), fixed(m.StopwatchTime, 3),
                  fixed(QuarterPeriod(m.Omega), 3), fixed(*timed, 1)}});
  }
  const ChainEnergy e = EnergyOf(m);
  r.push_back({"EnergyReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Energie E = %1 (Bewegung %2, Kopplung %3)"),
               {fixed(e.Total(), 3), fixed(e.kinetic, 3), fixed(e.coupling, 3)}});
  r.push_back({"CurveLabel", QT_TRANSLATE_NOOP("korvando::LabPanel", "Resonanzkurve von Pendel %1"), {whole(pendulum)}});
  // The range of ω is numbered on the curve's axis.
  r.push_back({"CurveScale", QT_TRANSLATE_NOOP("korvando::LabPanel", "rot: die Anregung, grau: Eigenfrequenzen"), {}});
  r.push_back({"BarsLabel", QT_TRANSLATE_NOOP("korvando::LabPanel", "Eigenschwingungen 1 bis %1"), {whole(ModeBars)}});
  if (bars.empty()) {
    r.push_back({"BarsScale", QT_TRANSLATE_NOOP("korvando::LabPanel", "keine bei der fortlaufenden Welle"), {}});
  } else if (const auto loudest = std::max_element(bars.begin(), bars.end()); *loudest > 0) {
    r.push_back({"BarsScale", QT_TRANSLATE_NOOP("korvando::LabPanel", "am stärksten: Eigenschwingung %1"),
                 {whole(static_cast<double>(loudest - bars.begin() + 1))}});
  } else {
    r.push_back({"BarsScale", QT_TRANSLATE_NOOP("korvando::LabPanel", "die Kette ruht"), {}});
  }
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

// The header of the resonance curve's table: ω, the computed and the
// measured amplitude of `pendulum`.
inline std::vector<LabReading> CurveTableHeader(int pendulum) {
  const ReadingNumber which{static_cast<double>(pendulum), 0, ReadingNumber::Form::Whole};
  return {{"omega", QT_TRANSLATE_NOOP("korvando::LabPanel", "ω (1/Zeiteinheit)"), {}},
          {"computed",
           QT_TRANSLATE_NOOP("korvando::LabPanel", "berechnete Amplitude von Pendel %1 je Amplitude der Anregung"),
           {which}},
          {"measured",
           QT_TRANSLATE_NOOP("korvando::LabPanel", "gemessene Amplitude von Pendel %1 je Amplitude der Anregung"),
           {which}}};
}

// The diagram's legend under it and what a screen reader is told of it: the
// energy's three curves, or the displacements of the pendulums `left` (blue)
// and `right` (red), over the span a diagram shows.
struct DiagramWords {
  LabReading legend;
  LabReading description;
};
// `split`: the energy of either medium (before and behind the junction) in
// place of its kinds.
inline DiagramWords DiagramWordsOf(bool energy, int left, int right, bool split = false) {
  const auto whole = [](double v) { return ReadingNumber{v, 0, ReadingNumber::Form::Whole}; };
  if (energy && split) {
    return {{"PlotLegend", QT_TRANSLATE_NOOP("korvando::LabPanel", "blau: Medium 1, rot: Medium 2, schwarz: Summe"),
             {}},
            {"PlotBox",
             QT_TRANSLATE_NOOP("korvando::LabPanel",
                               "Energie in Medium 1 (blau), in Medium 2 (rot) und Summe (schwarz) über die letzten %1 "
                               "Zeiteinheiten"),
             {whole(EnergyTrace::Span)}}};
  }
  if (energy) {
    return {{"PlotLegend", QT_TRANSLATE_NOOP("korvando::LabPanel", "blau: Bewegung, rot: Kopplung, schwarz: Summe"), {}},
            {"PlotBox",
             QT_TRANSLATE_NOOP("korvando::LabPanel",
                               "Energie der Kette (Bewegung blau, Kopplung rot, Summe schwarz) über die letzten %1 "
                               "Zeiteinheiten"),
             {whole(EnergyTrace::Span)}}};
  }
  return {{"PlotLegend", QT_TRANSLATE_NOOP("korvando::LabPanel", "blau: Pendel %1, rot: Pendel %2"),
           {whole(left), whole(right)}},
          {"PlotBox",
           QT_TRANSLATE_NOOP("korvando::LabPanel",
                             "Auslenkung von Pendel %1 (blau) und Pendel %2 (rot) über die letzten %3 Zeiteinheiten"),
           {whole(left), whole(right), whole(ProbeTrace::Span)}}};
}

// The stopwatch's button: its caption and its name for a screen reader,
// running or not.
struct StopwatchWords {
  const char* caption;
  const char* accessible;
};
inline StopwatchWords StopwatchWordsOf(bool running) {
  if (running) {
    return {QT_TRANSLATE_NOOP("korvando::LabPanel", "Anhalten"), QT_TRANSLATE_NOOP("korvando::LabPanel", "Stoppuhr anhalten")};
  }
  return {QT_TRANSLATE_NOOP("korvando::LabPanel", "Starten"), QT_TRANSLATE_NOOP("korvando::LabPanel", "Stoppuhr starten")};
}

// Why a measurement of the resonance curve was stopped: the setting it was
// for (`was`) is no longer the chain's (`now`); the first difference named.
inline LabReading MeasurementStoppedWords(const CurveFor& was, const CurveFor& now) {
  const char* why =
      QT_TRANSLATE_NOOP("korvando::LabPanel", "Messung abgebrochen: die rechte Markierungslinie wurde verschoben.");
  if (was.setting.boundary != now.setting.boundary) {
    why = QT_TRANSLATE_NOOP("korvando::LabPanel", "Messung abgebrochen: die Randbedingung wurde geändert.");
  } else if (was.setting.coupling != now.setting.coupling) {
    why = QT_TRANSLATE_NOOP("korvando::LabPanel", "Messung abgebrochen: die Kopplung wurde geändert.");
  } else if (was.setting.gamma != now.setting.gamma) {
    why = QT_TRANSLATE_NOOP("korvando::LabPanel", "Messung abgebrochen: die Dämpfung wurde geändert.");
  } else if (was.setting.idealEnds != now.setting.idealEnds) {
    why = QT_TRANSLATE_NOOP("korvando::LabPanel", "Messung abgebrochen: die idealen Enden wurden umgeschaltet.");
  } else if (was.setting.medium != now.setting.medium || was.setting.matchedEnd != now.setting.matchedEnd) {
    why = QT_TRANSLATE_NOOP("korvando::LabPanel", "Messung abgebrochen: das Medium wurde geändert.");
  }
  return {"MeasureProgress", why, {}};
}

// A value typed into the field of the drive's exact ω that it refuses: the
// limits at coupling `coupling`.
inline LabReading ExactOmegaRefusal(int coupling) {
  return {
      "OmegaBox",
      QT_TRANSLATE_NOOP("korvando::LabPanel",
                        "Nicht übernommen: ω liegt zwischen %1 und %2, der höchsten Frequenz der Kette bei k = %3."),
      {{ExactOmegaBottom, 3},
       {ExactOmegaTop(coupling), 3},
       {static_cast<double>(coupling), 0, ReadingNumber::Form::Whole}}};
}

// What the measurement of the resonance curve says beside its progress: the
// time of the chain still to compute while it runs, and how many of the
// points measured had not settled (drawn hollow, left out of the table).
inline std::vector<LabReading> MeasurementWords(bool measuring, double timeStillNeeded, bool atMost,
                                                const std::vector<CurvePoint>& measured) {
  std::vector<LabReading> r;
  const auto whole = [](double v) { return ReadingNumber{v, 0, ReadingNumber::Form::Whole}; };
  if (measuring) {
    // With little damping a point may settle any time up to the limit.
    r.push_back({"MeasureProgress",
                 atMost ? QT_TRANSLATE_NOOP("korvando::LabPanel", "Noch höchstens %1 Zeiteinheiten der Kette zu rechnen.")
                        : QT_TRANSLATE_NOOP("korvando::LabPanel", "Noch mindestens %1 Zeiteinheiten der Kette zu rechnen."),
                 {whole(std::ceil(timeStillNeeded))}});
  }
  const auto unsettled = std::count_if(measured.begin(), measured.end(), [](const CurvePoint& p) { return !p.settled; });
  if (unsettled > 0) {
    r.push_back({"MeasureProgress",
                 QT_TRANSLATE_NOOP("korvando::LabPanel",
                                   "%1 von %2 Punkten nicht eingeschwungen: hohl gezeichnet, nicht in der Tabelle."),
                 {whole(static_cast<double>(unsettled)), whole(static_cast<double>(measured.size()))}});
  }
  return r;
}

}  // namespace korvando
