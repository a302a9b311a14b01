// SPDX-License-Identifier: GPL-3.0-or-later
// The ready-made experiments' names in the window's language.
#include "ui/files/experiments.h"

#include <QCoreApplication>

namespace korvando {

QString NameOf(const ReadyExperiment& experiment) {
  return QCoreApplication::translate(ReadyExperimentContext, experiment.name);
}

}  // namespace korvando
