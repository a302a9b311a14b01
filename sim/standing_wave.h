// SPDX-License-Identifier: GPL-3.0-or-later
// A standing wave set up at one of the chain's eigenfrequencies, from the
// chain's frequency response: the least damping that keeps its nodes still
// (the drive's own pendulum among them), the drive's amplitude that swings
// the antinodes by one display unit, the time the wave takes to build up
// from rest, and the chain set into the steady swing itself, so that the
// wave stands from its first frame.
#pragma once

#include <optional>

#include "sim/chain_response.h"
#include "sim/wave_machine.h"

namespace korvando {

// The nodes may swing this share of the antinodes' swing at most, where a
// damping allows it; the antinodes swing this many display units.
inline constexpr double NodeShareAtMost = 0.03;
inline constexpr double AntinodeSwing = 1.0;
// Built up from rest once every pendulum's swing lies this share of the
// antinodes' swing from its steady one.
inline constexpr double BuiltUpWithin = 0.02;

struct StandingWave {
  int mode = 0;
  double omega = 0;       // the drive at exactly mode `mode`'s eigenfrequency
  double gamma = 0;       // the lab view's damping, one of the damping slider's positions
  double amplitude = 0;   // the drive's amplitude (below the "Amplitude" slider's least)
  double nodeShare = 0;   // the nodes' largest swing per the antinodes' swing
  double buildUpTime = 0; // from rest until built up, in whole tens of units of time
  bool operator==(const StandingWave&) const = default;
};

// The standing wave of mode `mode` (1 …) for `chain` (its γ is the one
// chosen here); none for the running wave or a mode the chain lacks.
// The damping is the largest slider position whose nodes swing at most
// NodeShareAtMost of the antinodes; where even the least keeps them less
// still (the chain's own damping at its end), the least.
std::optional<StandingWave> StandingWaveOf(ChainSetting chain, int mode);

// The chain of `machine` set to the steady swing of `chain` driven with
// x₁ = −A·sin ωt, at the machine's SimTime: each pendulum's displacement and
// velocity from its complex amplitude, in phase with the drive. The step of
// `timeStep` carries a velocity half a step behind its displacement, so the
// velocity is taken there.
void SetSteadySwing(WaveMachine& machine, const ChainSetting& chain, double omega, double amplitude,
                    double timeStep);

}  // namespace korvando
