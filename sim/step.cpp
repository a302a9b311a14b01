// SPDX-License-Identifier: GPL-3.0-or-later
// The drives of pendulum 1 and the integration step. Every operation runs in
// the chain's precision (Real); doubles are widened on loading and rounded on
// storing.
#include <algorithm>
#include <array>
#include <cmath>

#include "sim/wave_machine.h"

namespace korvando {

namespace {

// Pendulum 1 relaxing from `heldX`, held at `heldTime`, at the rate `omega`,
// at the time `simTime`. A decay never grows: when the time lies before the
// reference time (after a restart or "AN" set the clock back), the reference
// moves to now, so pendulum 1 relaxes from the held displacement from here on
// and the factor stays <= 1.
Real Decay(double simTime, double omega, double& heldTime, double heldX) {
  if (simTime < heldTime) heldTime = simTime;
  const Real t = simTime;
  return std::exp((t - Real{heldTime}) * (-Real{omega})) * Real{heldX};
}

using DampingTable = std::array<double, ChainCapacity + 1>;

// Damping of each pendulum, tied to its index alone: none up to 60, then
// rising by 0.1 per pendulum from 0.1 at 61 (6.9 at 129). The running wave
// dies away in this ramp, which sends back an echo of about 7 % of a pulse.
// Worked out once, exactly as the step would.
DampingTable MakeDampingRamp() {
  DampingTable ramp{};
  for (int i = 1; i <= ChainCapacity; ++i) {
    ramp[i] = i <= UndampedCount ? 0.0 : static_cast<double>((Real(i) / Real{60.0} - Real{1.0}) * Real{6.0});
  }
  return ramp;
}

const DampingTable& DampingRamp() {
  static const DampingTable ramp = MakeDampingRamp();
  return ramp;
}

// With ideal ends, a fixed or loose end has no ramp at all.
const DampingTable& DampingOf(bool idealEnds, int pendulumCount) {
  static const DampingTable none{};
  return idealEnds && pendulumCount == EndModeCount ? none : DampingRamp();
}

}  // namespace

double WaveMachine::OwnDamping(int pendulum) {
  return pendulum >= 1 && pendulum <= ChainCapacity ? DampingRamp()[static_cast<std::size_t>(pendulum)] : 0.0;
}

double WaveMachine::OwnDamping(int pendulum, bool idealEnds, int pendulumCount) {
  return pendulum >= 1 && pendulum <= ChainCapacity
             ? DampingOf(idealEnds, pendulumCount)[static_cast<std::size_t>(pendulum)]
             : 0.0;
}

void WaveMachine::DrivePendulumOne() {
  const Real t = SimTime;
  TPendulum& first = Chain[1];

  if (HandHeld) {  // the hand overrides every drive
    first.X = HandX;
    first.V = HandV;
    return;
  }

  if (HarmonicOn) {
    first.X = std::sin(Real{Omega} * t) * (-Real{Amplitude});
    first.V = 0;
  } else if (!PulseOn) {
    first.X = Decay(SimTime, Omega, ReleaseTime, ReleaseX);
    first.V = 0;
  } else {
    const Real phase = (t - Real{PulseStartTime}) * Real{Omega};
    if (phase < PulseEndPhase) {
      first.X = std::sin(phase) * (-Real{Amplitude});
      first.V = 0;
      HoldX = static_cast<double>(first.X);
      HoldTime = SimTime;
    }
    // The sample is re-expressed through the decay with zero elapsed time, so
    // pendulum 1 follows the sample rounded to a double, then decays from it.
    first.X = Decay(SimTime, Omega, HoldTime, HoldX);
    first.V = 0;
  }
}

namespace {

// Pendulums 1..n of `chain` after one step, the left neighbours read from
// `prev`. With `Viscous` every pendulum's acceleration loses γ·v as well; the
// undamped form is the machine's own step, operation for operation.
template <bool Viscous>
void Integrate(ChainArray& chain, const ChainArray& prev, const DampingTable& ramp, double restoring, int k, double dt,
               int n, double& damping, [[maybe_unused]] double gamma) {
  // The parameters stay in their stored types and are widened exactly where
  // they are used, which lets the compiler take them straight from memory
  // instead of spilling extended registers (x87 has only eight).
  const double minusD = -restoring;  // exact: (−D) in any precision

  // First pendulum: coupled to its right neighbour only. Damping still holds
  // the previous step's last value; v(1) is 0 here, so it adds nothing.
  {
    TPendulum& p = chain[1];
    if constexpr (Viscous) {
      p.V = (Real{minusD} * p.X + Real(k) * (chain[2].X - p.X) - p.V * Real{damping} - p.V * Real{gamma}) * Real{dt} + p.V;
    } else {
      p.V = (Real{minusD} * p.X + Real(k) * (chain[2].X - p.X) - p.V * Real{damping}) * Real{dt} + p.V;
    }
    p.X = p.V * Real{dt} + p.X;
  }

  // Both neighbours as they were before this step: the left one from the
  // snapshot (it has already moved), the right one from the chain (it has
  // not). Each is carried along in a register: the right neighbour of
  // pendulum i is pendulum i + 1's own displacement in the next round.
  Real left = prev[1].X;
  Real x = chain[2].X;
  for (int i = 2; i <= n - 1; ++i) {
    TPendulum& p = chain[i];
    const Real right = chain[i + 1].X;
    const Real v = p.V;
    Real newV;
    if constexpr (Viscous) {
      newV = (Real{minusD} * x + Real(k) * ((left + right) - Real{2.0} * x) - v * Real{ramp[i]} - v * Real{gamma}) * Real{dt} + v;
    } else {
      newV = (Real{minusD} * x + Real(k) * ((left + right) - Real{2.0} * x) - v * Real{ramp[i]}) * Real{dt} + v;
    }
    p.V = newV;
    p.X = newV * Real{dt} + x;
    left = x;
    x = right;
  }
  if (n - 1 >= 2) damping = ramp[n - 1];

  // Last pendulum: coupled to its left neighbour only, with the damping left
  // by pendulum n-1.
  {
    TPendulum& p = chain[n];
    if constexpr (Viscous) {
      p.V = (Real{minusD} * p.X + Real(k) * (left - p.X) - p.V * Real{damping} - p.V * Real{gamma}) * Real{dt} + p.V;
    } else {
      p.V = (Real{minusD} * p.X + Real(k) * (left - p.X) - p.V * Real{damping}) * Real{dt} + p.V;
    }
    p.X = p.V * Real{dt} + p.X;
  }
}

// Pendulums from..to of the chain of two media, all with the same springs
// per inertia `kLeft` and `kRight` (k/m) and the restoring constant per
// inertia `minusD`: the same semi-implicit step as the machine's own, the
// left neighbour from the snapshot, the right one not yet moved. A stretch
// within one medium (`Uniform`) sums as the machine's own step does.
template <bool Uniform>
void IntegrateStretch(ChainArray& chain, const ChainArray& prev, const DampingTable& ramp, Real minusD, Real kLeft,
                      Real kRight, Real dt, double gamma, int from, int to) {
  if (from > to) return;
  Real left = prev[from - 1].X;
  Real x = chain[from].X;
  for (int i = from; i <= to; ++i) {
    TPendulum& p = chain[i];
    const Real right = chain[i + 1].X;
    const Real v = p.V;
    Real springs;
    if constexpr (Uniform) {
      springs = kLeft * ((left + right) - Real{2.0} * x);
    } else {
      springs = kLeft * (left - x) + kRight * (right - x);
    }
    const Real newV = (minusD * x + springs - v * Real{ramp[i] + gamma}) * dt + v;
    p.V = newV;
    p.X = newV * dt + x;
    left = x;
    x = right;
  }
}

// The chain of two media: mᵢ·x″ᵢ = k_left·(xᵢ₋₁ − xᵢ) + k_right·(xᵢ₊₁ − xᵢ) − cᵢ·vᵢ.
// The damping (the ramp, γ) takes the same share of the velocity per unit
// of time in either medium, as in the machine's own step, so cᵢ = mᵢ·(rampᵢ + γ);
// `endForce` is a dashpot's force per velocity on the last pendulum, which
// then moves as half a pendulum: the chain ends half way to the next one, so
// an endless chain beyond would add the dashpot's force and half the
// inertia back (long waves leave such an end with an echo of order q²). The
// first and the last pendulum have one spring, the last the damping of its
// left neighbour, as in the machine's own step.
void IntegrateMedia(ChainArray& chain, const ChainArray& prev, const DampingTable& ramp, const SecondMedium& medium,
                    double restoring, int k, double dt, int n, double& damping, double gamma, double endForce) {
  const Real k1 = Real(k);
  const Real inverse2 = Real{1.0} / Real{medium.massRatio};
  const Real k2 = Real(k) * Real{medium.couplingRatio} * inverse2;  // per inertia
  const Real minusD1 = -Real{restoring};
  const Real minusD2 = minusD1 * inverse2;
  const Real step = dt;
  const Real g = gamma;
  const int junction = medium.junction;
  {
    TPendulum& p = chain[1];  // always of the first medium
    p.V = (minusD1 * p.X + k1 * (chain[2].X - p.X) - p.V * Real{damping} - p.V * g) * step + p.V;
    p.X = p.V * step + p.X;
  }
  IntegrateStretch<true>(chain, prev, ramp, minusD1, k1, k1, step, gamma, 2, std::min(junction - 1, n - 1));
  if (junction <= n - 1) {
    IntegrateStretch<false>(chain, prev, ramp, minusD2, k1 * inverse2, k2, step, gamma, junction, junction);
  }
  IntegrateStretch<true>(chain, prev, ramp, minusD2, k2, k2, step, gamma, std::max(junction + 1, 2), n - 1);
  if (n - 1 >= 2) damping = ramp[n - 1];
  {
    TPendulum& p = chain[n];
    const bool second = n >= junction;
    const Real inverseMass = second ? inverse2 : Real{1.0};
    const Real kLeft = n - 1 >= junction ? k2 : second ? k1 * inverse2 : k1;
    const Real halfPendulum = endForce > 0 ? Real{2.0} : Real{1.0};
    const Real force = ((second ? minusD2 : minusD1) * p.X + kLeft * (prev[n - 1].X - p.X) -
                        p.V * Real{endForce} * inverseMass) * halfPendulum;
    p.V = (force - p.V * Real{damping} - p.V * g) * step + p.V;
    p.X = p.V * step + p.X;
  }
}

}  // namespace

void WaveMachine::SimulationStep() {
  DrivePendulumOne();

  if (FixedEnd) {
    Chain[FixedEndIndex].X = 0;
    Chain[FixedEndIndex].V = 0;
  }

  ChainPrev = Chain;

  const bool matched = MatchedEnd && PendulumCount == EndModeCount && !FixedEnd;
  const DampingTable& ramp = DampingOf(IdealEnds || matched, PendulumCount);
  if (Medium.on || matched) {
    const SecondMedium& medium = Medium.on ? Medium : SecondMedium{};
    const int n = PendulumCount;
    const double dashpot = matched ? std::sqrt(medium.SpringRightOf(n - 1, Coupling) * medium.MassOf(n)) : 0.0;
    IntegrateMedia(Chain, ChainPrev, ramp, medium, RestoringConst, Coupling, TimeStep, n, Damping, ViscousDamping,
                   dashpot);
  } else if (ViscousDamping == 0) {
    Integrate<false>(Chain, ChainPrev, ramp, RestoringConst, Coupling, TimeStep, PendulumCount, Damping, 0);
  } else {
    Integrate<true>(Chain, ChainPrev, ramp, RestoringConst, Coupling, TimeStep, PendulumCount, Damping, ViscousDamping);
  }
}

}  // namespace korvando
