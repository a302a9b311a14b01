// SPDX-License-Identifier: GPL-3.0-or-later
// One integration step of the chain: drive pendulum 1, hold the fixed end,
// snapshot, then a semi-implicit Euler update of pendulums 1..PendulumCount.
#pragma once

namespace korvando {

// 0.7·π in extended precision: the phase at which the single pulse ends.
constexpr long double PulseEndPhase = 0.7L * 3.141592653589793238462643383279502884L;

// Sets pendulum 1 from the active drive (harmonic, release or pulse).
void DrivePendulumOne();

// Advances the chain by TimeStep; does not advance SimTime.
void SimulationStep();

}  // namespace korvando
