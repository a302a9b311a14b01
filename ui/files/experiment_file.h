// SPDX-License-Identifier: GPL-3.0-or-later
// Experiment files (.korvando) on disk: only a regular file of at most
// ExperimentMaxBytes is read, and its document is checked value by value
// (sim/experiment.h); what is wrong is said in one sentence of the window's
// language.
#pragma once

#include <QString>
#include <optional>

#include "sim/experiment.h"

namespace korvando {

// The sentence that says which value of a document is wrong.
QString ExperimentMessage(const ExperimentError& error);

// A file's name or path as a message shows it: a long one cut in its middle.
QString ShortenedName(const QString& name);

// The experiment a file holds, or, in `error`, one sentence that says why
// there is none.
std::optional<Experiment> ReadExperiment(const QString& path, QString& error);

}  // namespace korvando
