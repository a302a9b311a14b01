// SPDX-License-Identifier: GPL-3.0-or-later
// Every setting of the view that the program remembers between runs and that
// an experiment carries, declared once: its key in the settings file, its
// value at a first start and its limits. The settings file, the command line,
// experiment files and the window all take them from here.
#pragma once

#include <algorithm>
#include <cmath>

#include "sim/steady_clock.h"

namespace korvando {

struct NumberSetting {
  const char* key;
  double start;
  double minimum;
  double maximum;
  constexpr bool Valid(double value) const { return value >= minimum && value <= maximum; }
  // The nearest value within the limits; NaN gives the start value.
  double Clamp(double value) const { return std::isnan(value) ? start : std::clamp(value, minimum, maximum); }
};

struct FlagSetting {
  const char* key;
  bool start;
};

// A rate of cycles per second, or 0 for none (the plain loop).
struct RateSetting {
  const char* key;
  long start;
  long minimum;
  long maximum;
  constexpr bool Valid(long rate) const { return rate == 0 || (rate >= minimum && rate <= maximum); }
  // Zero or less is none; any other rate the nearest within the limits.
  constexpr long Clamp(long rate) const { return rate <= 0 ? 0 : std::clamp(rate, minimum, maximum); }
};

// The zoom of the whole window, on top of the screen's own pixel ratio.
inline constexpr NumberSetting ZoomSetting{"view/zoom", 1.0, 1.0, 4.0};
// The zoom follows the window's size.
inline constexpr FlagSetting FitSetting{"view/fit", false};
// The steady speed: 0 for the plain loop.
inline constexpr RateSetting CycleRateSetting{"run/cycleRate", 0, MinCycleRate, MaxCycleRate};
// The lab view beside the layout.
inline constexpr FlagSetting LabSetting{"view/lab", false};
// The lab view's damping γ per unit of time, and the drive's exact ω it sets
// (0: the "Frequenz" slider's; otherwise from the minimum to the chain's top
// frequency, ExactOmegaTop, which stays below the maximum).
inline constexpr NumberSetting GammaSetting{"gamma", 0, 0, 2};
inline constexpr NumberSetting LabOmegaSetting{"omega", 0, 0.001, 100};
// The lab view's ideal ends: no damping ramp at a fixed or loose end.
inline constexpr FlagSetting IdealEndsSetting{"idealEnds", false};
// The drive's exact amplitude in display units (0: the "Amplitude" slider's).
inline constexpr NumberSetting LabAmplitudeSetting{"driveAmplitude", 0, 0.001, 2};

}  // namespace korvando
