// SPDX-License-Identifier: GPL-3.0-or-later
// The choices a front end hands the session, each an enum named once: the
// page's typed interface (web/core.js) carries the same names and numbers,
// and a test holds the two together.
#pragma once

namespace korvando {

// The window's commands by name, each a button of the window.
enum class Command {
  Simulation,  // "Simulation" on the info page
  Info,        // "Info"
  Stopp,       // "Stopp"
  Weiter,      // "Weiter"
  Null,        // "NULL"
  An,          // "AN": the harmonic drive on
  Aus,         // "AUS": the harmonic drive off
  Pulse,       // "An" under "Störung"
  Ende,        // "Ende "
  ResetLeft,   // "Reset" of the left marker line
  ResetRight,  // "Reset" of the right marker line
};

// The window's sliders by name.
enum class SliderName { Frequency, Amplitude, Coupling, Speed, LeftMarker, RightMarker };

// What the stopwatch's controls ask of it.
enum class StopwatchAction {
  StartOrStop,   // "Starten" / "Anhalten"
  Reset,         // "Zurücksetzen": back to 0
  PulseStarts,   // "mit Puls" checked: the pulse starts it from now on
  PulseDoesNot,  // "mit Puls" cleared
};

// The measurements' page's diagram.
enum class Diagram { Displacement, Energy };

// The resonances' page's two charts.
enum class Chart { Curve, Bars };

// The tables of measurements: the displacements, the energy, the resonance curve.
enum class MeasurementTable { Displacement, Energy, Curve };

// The run's state as bits, for what shows it (the page's description, tests).
enum class RunBit {
  Running = 1,    // a run loop is active
  Paused = 2,
  Harmonic = 4,   // the harmonic drive is on
  Pulse = 8,      // the pulse is on
  FixedEnd = 16,
  LooseEnd = 32,
  Hand = 64,      // pendulum 1 is held by hand
};

}  // namespace korvando
