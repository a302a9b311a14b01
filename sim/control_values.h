// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sliders as the simulation knows them: each one's range, start
// position and what a position means, written once, and the values the run
// loop reads from the controls every cycle.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace korvando {

// One slider of the window, under its control's name.
struct SliderRange {
  const char* name;     // the control's objectName
  int minimum;
  int maximum;
  int start;            // position at a fresh start
  const char* meaning;  // what a position stands for, in the model's units
  int perUnit = 1;      // positions per unit of what it stands for
  int decimals = 0;     // digits after the point that tell one position from the next
  // A slider whose positions do not stand evenly for what they mean: the
  // meaning of a position, the nearest position of a meaning, and the
  // significant digits it is read with.
  double (*meaningOf)(int position) = nullptr;
  int (*positionOf)(double meaning) = nullptr;
  int significant = 0;
};

inline constexpr SliderRange FrequencySlider{"ScrollBar1", 30, 200, 106, "Omega = position / 10", 10, 1};
inline constexpr SliderRange AmplitudeSlider{"ScrollBar2", 2, 20, 8, "Amplitude = position / 10 display units", 10, 1};
inline constexpr SliderRange CouplingSlider{"ScrollBar3", 200, 2000, 600, "Coupling k = position"};
inline constexpr SliderRange SpeedSlider{"ScrollBar4", 3, 100, 50, "TimeStep = position / 100000 per cycle", 100000, 5};
inline constexpr SliderRange LeftMarkerSlider{"ScrollBar5", 8, 1000, 8, "window column of the left marker line"};
inline constexpr SliderRange RightMarkerSlider{"ScrollBar6", 8, 1008, 1008, "window column of the right marker line"};

// The lab view's damping slider: none at position 0, then γ from 0.001 to 2
// per unit of time on a logarithmic scale, a hundred positions to each
// tenfold γ (so 0.001, 0.01, 0.1 and 1 are positions of their own).
inline constexpr double LeastDamping = 0.001;
inline constexpr double MostDamping = 2.0;
inline constexpr int DampingPositionsPerDecade = 100;
inline constexpr int MostDampingPosition = 332;  // the first position past 1.995
inline double ViscousDampingOf(int position) {
  if (position <= 0) return 0;
  return std::min(MostDamping, std::pow(10.0, (position - 1) / double{DampingPositionsPerDecade} - 3));
}
inline int DampingPositionOf(double gamma) {
  if (!(gamma >= LeastDamping / 2)) return 0;
  if (gamma >= MostDamping) return MostDampingPosition;
  const double position = 1 + DampingPositionsPerDecade * std::log10(std::min(gamma, MostDamping) / LeastDamping);
  return static_cast<int>(std::ceil(position - 0.5));
}
inline constexpr SliderRange DampingSlider{
    "DampingSlider", 0, MostDampingPosition, 0, "ViscousDamping = 0, then 0.001 · 10^((position − 1) / 100) per unit of time, at most 2",
    1, 0, &ViscousDampingOf, &DampingPositionOf, 3};

// Every slider of the window itself, in the order of the controls' names.
inline constexpr std::array<SliderRange, 6> Sliders{FrequencySlider, AmplitudeSlider, CouplingSlider,
                                                    SpeedSlider,     LeftMarkerSlider, RightMarkerSlider};

// Slider positions the pulse command sets: "Kopplung" 1700 and "Amplitude" 15
// (an Amplitude of 1.5 display units).
constexpr int PulseCouplingPosition = 1700;
constexpr int PulseAmplitudePosition = 15;

// The three boundary modes, as the buttons RadioButton1..3 choose them.
enum class Boundary { RunningWave, FixedEnd, LooseEnd };

// What the run loop reads from the window every cycle: the positions of the
// four parameter sliders and which boundary button is checked. A fresh value
// is the window at its start.
struct ControlPositions {
  int frequency = FrequencySlider.start;  // ScrollBar1
  int amplitude = AmplitudeSlider.start;  // ScrollBar2
  int coupling = CouplingSlider.start;    // ScrollBar3
  int speed = SpeedSlider.start;          // ScrollBar4, the time step
  bool runningWave = true;                // RadioButton1, "fortlauende Welle"
  bool fixedEnd = false;                  // RadioButton2, "festes Ende"
  bool looseEnd = false;                  // RadioButton3, "loses Ende"

  bool operator==(const ControlPositions&) const = default;

  // Checks the button of `boundary` alone, as a click on it does.
  constexpr void Check(Boundary boundary) {
    runningWave = boundary == Boundary::RunningWave;
    fixedEnd = boundary == Boundary::FixedEnd;
    looseEnd = boundary == Boundary::LooseEnd;
  }
  // The boundary checked (the running wave when none is).
  constexpr Boundary Checked() const {
    return fixedEnd ? Boundary::FixedEnd : looseEnd ? Boundary::LooseEnd : Boundary::RunningWave;
  }
};

}  // namespace korvando
