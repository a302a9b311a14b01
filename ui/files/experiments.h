// SPDX-License-Identifier: GPL-3.0-or-later
// Ready-made experiments ("Versuche") in the window's language; their table
// is both editions' (front/ready_experiments.h).
#pragma once

#include <QString>

#include "front/ready_experiments.h"

namespace korvando {

QString NameOf(const ReadyExperiment& experiment);

}  // namespace korvando
