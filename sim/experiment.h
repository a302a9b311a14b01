// SPDX-License-Identifier: GPL-3.0-or-later
// An experiment: every setting a teacher prepares (the sliders, the boundary,
// the marker lines and shutters, the damping, the tempo, the lab view and the
// zoom) as a plain value, its checking, and its file format, a small
// versioned JSON document (.korvando):
//
//   {"format": "korvando-experiment", "version": 1,
//    "frequency": 106, "amplitude": 8, "coupling": 600, "speed": 50,
//    "leftMarker": 8, "rightMarker": 1008,
//    "boundary": "running wave" | "fixed end" | "loose end",
//    "shutters": false, "damping": 0, "gamma": 0.0, "omega": 0.0, "driveAmplitude": 0.0,
//    "idealEnds": false, "cycleRate": 0, "lab": false, "zoom": 1.0}
//
// Positions are the sliders' (their ranges are the window's); "damping" is
// the lab view's damping γ in fiftieths (γ = damping / 50), as the first
// lab views had it, and "gamma", when there, is γ itself, which a file
// written since carries beside it for the γ between the fiftieths; "omega",
// when there and not 0, is the drive's ω the lab view sets exactly (from
// 0.001 to the chain's top frequency at the file's coupling), and
// "driveAmplitude" likewise its amplitude in display units;
// "idealEnds", when there, the lab view's ends without the damping ramp;
// "cycleRate" the steady speed (0: the machine's own tempo). Reading checks
// every value; a document that fails gives no experiment and says which
// value is wrong.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sim/control_values.h"
#include "sim/media.h"
#include "sim/setting_limits.h"

namespace korvando {

inline constexpr char ExperimentFormat[] = "korvando-experiment";
// The latest version read and written: a document with a second medium or a
// matched end is version 2, so an older program refuses it as newer rather
// than drop them unseen; every other document is still written as version 1.
inline constexpr int ExperimentVersion = 2;
inline constexpr int ExperimentPlainVersion = 1;
inline constexpr long ExperimentMaxBytes = 1 << 20;  // a larger file is not read

struct Experiment {
  ControlPositions controls;
  int leftMarker = LeftMarkerSlider.start;
  int rightMarker = RightMarkerSlider.start;
  bool shutters = false;
  double gamma = GammaSetting.start;     // the lab view's damping γ
  double omega = LabOmegaSetting.start;  // the lab view's exact ω, 0 for the slider's
  bool idealEnds = IdealEndsSetting.start;  // the lab view's ends without the damping ramp
  double driveAmplitude = LabAmplitudeSetting.start;  // its exact amplitude, 0 for the slider's
  SecondMedium medium;      // "junction", "massRatio", "couplingRatio" (version 2)
  bool matchedEnd = false;  // "matchedEnd" (version 2)
  long cycleRate = CycleRateSetting.start;
  bool lab = LabSetting.start;
  double zoom = ZoomSetting.start;
  bool operator==(const Experiment&) const = default;
};

// What is wrong with a document that is no experiment: the first fault found,
// for a front end to put into words of its language.
struct ExperimentError {
  enum class Kind {
    None,
    NotAnObject,      // not JSON, or JSON but not an object
    NotAnExperiment,  // "format" missing or not ours
    UnknownVersion,   // a whole number, not ours: `found` holds it as written
    Missing,          // `key` is not there
    NotWhole,         // `key` is not a whole number
    OutOfRange,       // `key` lies outside minimum..maximum
    NotAFlag,         // `key` is not true or false
    NotANumber,
    NotAText,
    UnknownBoundary,
    BadCycleRate,  // neither 0 nor within minimum..maximum
    TooLarge,      // `key` is a number no double holds: `found` holds it as written
    HoldsNul,      // a NUL character somewhere in it
  };
  Kind kind = Kind::None;
  bool link = false;  // the fault is a link's, not a file's
  std::string key;
  std::string found;
  double minimum = 0;
  double maximum = 0;
};

// The document of an experiment, ending with a newline.
std::string ExperimentJson(const Experiment& experiment);

// The experiment a document holds, or nothing and, in `error`, its first fault.
std::optional<Experiment> ParseExperiment(std::string_view document, ExperimentError& error);

// An experiment as a link: the fragment after the page's address and '#' is
// "experiment=" and the compact document in base64url (among the fragment's
// other parameters, '&' between them, in any place), so no server ever sees
// it, and the desktop program takes the same text on its command line.
inline constexpr char ExperimentLinkKey[] = "experiment=";
std::string ExperimentLinkFragment(const Experiment& experiment);
// Whether `text` is such a link: a fragment alone ("#experiment=…") or an
// address with one ("https://…/korvando.html#experiment=…", "file:///…").
bool IsExperimentLink(std::string_view text);
// The experiment a link (or its fragment) holds, checked as a file is; a
// fragment that is no document is NotAnObject.
std::optional<Experiment> ParseExperimentLink(std::string_view link, ExperimentError& error);

}  // namespace korvando
