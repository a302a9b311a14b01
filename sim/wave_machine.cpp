// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's shared operations: resetting the chain, sampling the controls,
// the time advance and telling its listeners of a change.
#include "sim/wave_machine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvando {

// The bound is the current PendulumCount: after a reset with 66 pendulums, 67..130 still hold
// their old motion and bring it back once the running wave raises the count to 130.
void WaveMachine::ResetChain() {
  for (int i = 1; i <= PendulumCount; ++i) {
    Chain[i].X = 0;
    Chain[i].V = 0;
  }
}

// A speed of 50, for example, gives a TimeStep of 0.0005.
RunParameters WaveMachine::ParametersOf(const ControlPositions& controls) {
  // Divided in the chain's precision, then rounded once into the stored double.
  return {static_cast<double>(static_cast<Real>(controls.frequency) / Real{10.0}),
          static_cast<double>(static_cast<Real>(controls.amplitude) / Real{10.0}), controls.coupling,
          static_cast<double>(static_cast<Real>(controls.speed) / Real{100000.0})};
}

void WaveMachine::SampleParameters(const ControlPositions& controls) {
  const RunParameters p = ParametersOf(controls);
  Omega = LabOmega > 0 ? LabOmega : p.Omega;
  Amplitude = LabAmplitude > 0 ? LabAmplitude : p.Amplitude;
  Coupling = p.Coupling;
  TimeStep = p.TimeStep;

  // Running wave, fixed end, loose end; each checked button applies its mode.
  const bool wasFixedEnd = FixedEnd;
  const int wasCount = PendulumCount;
  // The tests run in sequence, so with several buttons checked the last one decides; with none
  // checked the mode stays as it was.
  if (controls.runningWave) {
    FixedEnd = false;
    PendulumCount = RunningWaveCount;
  }
  if (controls.fixedEnd) {
    FixedEnd = true;
    PendulumCount = EndModeCount;
  }
  if (controls.looseEnd) {
    FixedEnd = false;
    PendulumCount = EndModeCount;
  }
  // Compared with the mode before sampling, so listeners hear of a real change and not of every
  // cycle.
  if (FixedEnd != wasFixedEnd || PendulumCount != wasCount) NotifyStateChanged();
}

void WaveMachine::AdvanceSimTime() {
  SimTime = static_cast<double>(static_cast<Real>(SimTime) + static_cast<Real>(TimeStep));
  // Written as a negated comparison so that a NaN, which fails every comparison, also restarts the
  // time at 0.
  if (!(SimTime <= 1e20)) SimTime = 0;
}

void WaveMachine::OnStateChanged(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

void WaveMachine::NotifyStateChanged() const {
  // Listeners run synchronously in the order they subscribed; one must not subscribe another from
  // here, since growing the vector invalidates this loop.
  for (const auto& listener : listeners_) listener();
}

void WaveMachine::RecordEnergy() { EnergyCurve.Keep({SimTime, EnergyOf(*this)}); }

ChainEnergy EnergyOf(const WaveMachine& machine) {
  ChainEnergy e;
  const int n = machine.PendulumCount;
  e.split = machine.Medium.on;
  for (int i = 1; i <= n; ++i) {
    const double v = static_cast<double>(machine.Chain[static_cast<std::size_t>(i)].V);
    double here = 0.5 * machine.Medium.MassOf(i) * v * v;
    e.kinetic += here;
    // Each spring is counted once, with its left pendulum; the last has none to its right, so 66
    // pendulums give 65 springs.
    if (i < n) {
      const double stretch = static_cast<double>(machine.Chain[static_cast<std::size_t>(i + 1)].X -
                                                 machine.Chain[static_cast<std::size_t>(i)].X);
      const double spring = 0.5 * machine.Medium.SpringRightOf(i, machine.Coupling) * stretch * stretch;
      e.coupling += spring;
      here += spring;
    }
    // The spring leading into the junction counts as before it: with the junction at 40, the one
    // between 39 and 40 goes to beforeJunction.
    if (e.split) (i < machine.Medium.junction ? e.beforeJunction : e.behindJunction) += here;
  }
  return e;
}

}  // namespace korvando
