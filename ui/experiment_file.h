// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment files (.korvando): every setting of an experiment (the sliders,
// the boundary, the shutters, damping, tempo, lab view and zoom) as a small,
// versioned JSON document:
//
//   {"format": "korvando-experiment", "version": 1,
//    "frequency": 106, "amplitude": 8, "coupling": 600, "speed": 50,
//    "leftMarker": 8, "rightMarker": 1008,
//    "boundary": "running wave" | "fixed end" | "loose end",
//    "shutters": false, "damping": 0, "cycleRate": 0, "lab": false, "zoom": 1}
//
// Positions are the sliders' (their ranges are the window's), "damping" the
// lab view's damping slider (γ = damping / 50), "cycleRate" the steady speed
// (0: the machine's own tempo). Reading checks every value; a file that fails
// changes nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "sim/control_values.h"

namespace korvando {

class ClassroomView;
class TForm1;

inline constexpr char ExperimentFormat[] = "korvando-experiment";
inline constexpr int ExperimentVersion = 1;
inline constexpr qint64 ExperimentMaxBytes = 1 << 20;  // a larger file is not read

struct Experiment {
  ControlPositions controls;
  int leftMarker = LeftMarkerSlider.start;
  int rightMarker = RightMarkerSlider.start;
  bool shutters = false;
  int damping = DampingSlider.start;
  long cycleRate = 0;
  bool lab = false;
  double zoom = 1.0;
  bool operator==(const Experiment&) const = default;
};

// The experiment as the window and its view stand now, and the window set to
// an experiment through its controls (so it shows what is set).
Experiment CurrentExperiment(TForm1& form, ClassroomView& view);
void ApplyExperiment(const Experiment& experiment, TForm1& form, ClassroomView& view);

QByteArray ExperimentJson(const Experiment& experiment);

// The experiment a document or a file holds, or, in `error`, one sentence
// that says which value is wrong.
std::optional<Experiment> ParseExperiment(const QByteArray& document, QString& error);
std::optional<Experiment> ReadExperiment(const QString& path, QString& error);

}  // namespace korvando
