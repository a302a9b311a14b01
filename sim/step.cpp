// The drives of pendulum 1 and the integration step. Every operation runs in
// long double; doubles are widened on loading and rounded on storing.
#include "sim/step.h"

#include <cmath>

#include "sim/chain.h"

namespace korvando {

namespace {

using Real = long double;

// Pendulum 1 relaxing from `heldX`, held at `heldTime`, at the rate Omega.
// A decay never grows: when SimTime lies before the reference time (after a
// restart or "AN" set the clock back), the reference moves to now, so pendulum 1
// relaxes from the held displacement from here on and the factor stays <= 1.
Real Decay(double& heldTime, double heldX) {
  if (SimTime < heldTime) heldTime = SimTime;
  const Real t = SimTime;
  return std::exp((t - Real{heldTime}) * (-Real{Omega})) * Real{heldX};
}

}  // namespace

void DrivePendulumOne() {
  const Real t = SimTime;
  TPendulum& first = Chain[1];

  if (HarmonicOn) {
    first.X = std::sin(Real{Omega} * t) * (-Real{Amplitude});
    first.V = 0;
  } else if (!PulseOn) {
    first.X = Decay(ReleaseTime, ReleaseX);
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
    first.X = Decay(HoldTime, HoldX);
    first.V = 0;
  }
}

void SimulationStep() {
  DrivePendulumOne();

  if (FixedEnd) {
    Chain[FixedEndIndex].X = 0;
    Chain[FixedEndIndex].V = 0;
  }

  ChainPrev = Chain;

  const Real D = RestoringConst;
  const Real k = Coupling;
  const Real dt = TimeStep;
  const int n = PendulumCount;

  // First pendulum: coupled to its right neighbour only. Damping still holds
  // the previous step's last value; v(1) is 0 here, so it adds nothing.
  {
    TPendulum& p = Chain[1];
    p.V = ((-D) * p.X + k * (Chain[2].X - p.X) - p.V * Real{Damping}) * dt + p.V;
    p.X = p.V * dt + p.X;
  }

  for (int i = 2; i <= n - 1; ++i) {
    // The ramp from pendulum 61 on lets the running wave die away unseen.
    if (i <= UndampedCount) {
      Damping = 0;
    } else {
      Damping = static_cast<double>((Real(i) / 60.0L - 1.0L) * 6.0L);
    }
    TPendulum& p = Chain[i];
    // Left neighbour comes from the snapshot: it has already moved this step.
    p.V = ((-D) * p.X + k * ((ChainPrev[i - 1].X + Chain[i + 1].X) - 2.0L * p.X) -
           p.V * Real{Damping}) * dt + p.V;
    p.X = p.V * dt + p.X;
  }

  // Last pendulum: coupled to its left neighbour only, with the damping left
  // by pendulum n-1.
  {
    TPendulum& p = Chain[n];
    p.V = ((-D) * p.X + k * (ChainPrev[n - 1].X - p.X) - p.V * Real{Damping}) * dt + p.V;
    p.X = p.V * dt + p.X;
  }
}

}  // namespace korvando
