// SPDX-License-Identifier: GPL-3.0-or-later
// Ready-made experiments ("Versuche"): a running wave, standing waves at a
// fixed and at a loose end with the chain's resonance and the marker lines on
// two nodes, and a pulse reflected at either end. Each sets the window through
// its controls, sets the chain at rest and starts the drive or the pulse.
#pragma once

#include <QString>
#include <vector>

#include "ui/experiment_file.h"

namespace korvando {

class ClassroomView;
class TForm1;

struct ReadyExperiment {
  const char* name;  // its German name, the source of its translation
  Experiment settings;
  bool pulse;        // started by the pulse rather than the harmonic drive
  int leftNode;      // for a standing wave: the pendulums at the marker lines, nodes of the wave
  int rightNode;
};

const std::vector<ReadyExperiment>& ReadyExperiments();
QString NameOf(const ReadyExperiment& experiment);

// Sets the window to `experiment`, the chain at rest, and starts it (the run
// too, when it has not started).
void StartExperiment(const ReadyExperiment& experiment, TForm1& form, ClassroomView& view);

}  // namespace korvando
