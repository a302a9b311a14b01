// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands and sliders by name, for what is added around the
// window: TForm1::Press and TForm1::SetPosition work its own controls.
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

}  // namespace korvando
