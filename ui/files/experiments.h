// SPDX-License-Identifier: GPL-3.0-or-later
// Ready-made experiments ("Versuche"): a running wave, standing waves at a
// fixed and at a loose end with the chain's resonance and the marker lines on
// two nodes, and a pulse reflected at either end. The classroom view starts
// one: it sets the window through its controls, sets the chain at rest and
// starts the drive or the pulse.
#pragma once

#include <QString>
#include <vector>

#include "sim/experiment.h"

namespace korvando {

struct ReadyExperiment {
  const char* name;  // its German name, the source of its translation
  Experiment settings;
  bool pulse;        // started by the pulse rather than the harmonic drive
  int leftNode;      // for a standing wave: the pendulums at the marker lines, nodes of the wave
  int rightNode;
};

const std::vector<ReadyExperiment>& ReadyExperiments();
QString NameOf(const ReadyExperiment& experiment);

}  // namespace korvando
