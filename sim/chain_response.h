// SPDX-License-Identifier: GPL-3.0-or-later
// The driven chain's physics in closed form: its resonance frequencies and
// their wavelengths, the steady amplitude of every pendulum at a drive
// frequency (the chain's linear frequency response), and the chain's state
// in its normal modes.
//
// The chain the machine integrates with a fixed or loose end: pendulum 1
// driven, pendulums 2 … 66 coupled to their neighbours with k,
//   x″ᵢ = k·(xᵢ₋₁ + xᵢ₊₁ − 2xᵢ) − cᵢ·x′ᵢ,
// pendulum 66 held at rest (fixed end) or coupled to its left neighbour
// alone (loose end); cᵢ is the chain's own damping ramp (none up to
// pendulum 60; none at all with ideal ends) plus the lab view's γ. The running
// wave's 130 pendulums end in the ramp, which swallows the wave: it has no
// resonances.
#pragma once

#include <complex>
#include <vector>

#include "sim/control_values.h"
#include "sim/wave_machine.h"

namespace korvando {

// The first `count` resonance frequencies ω_m of the driven chain, lowest
// first: fixed end 2√k·sin(m·π/130), loose end 2√k·sin((2m−1)·π/262); none
// for the running wave.
std::vector<double> Eigenfrequencies(Boundary boundary, int coupling, int count);

// The wavelength of mode m in pendulum spacings: fixed end 130/m (nodes
// every 65/m pendulums), loose end 262/(2m−1); 0 for the running wave.
double ModeWavelength(Boundary boundary, int mode);

// What the frequency response depends on.
struct ChainSetting {
  Boundary boundary = Boundary::FixedEnd;
  int coupling = 600;
  double gamma = 0;  // the lab view's damping, on top of the chain's own ramp
  bool idealEnds = false;  // no ramp at a fixed or loose end
  SecondMedium medium{};   // off: the machine's own chain of one medium
  bool matchedEnd = false; // the loose end's dashpot c = Z (and no ramp)
  bool operator==(const ChainSetting&) const = default;
};

// The eigenfrequencies of the chain of `setting`, lowest first: the closed
// forms above for one medium, the two media's own (MediaEigenfrequencies)
// with a second; none for the running wave, nor for a matched end, which
// lets the wave out instead of sending it back to stand.
std::vector<double> Eigenfrequencies(const ChainSetting& setting, int count);

// The steady complex amplitudes X₁ … X_n (index 0 unused) of the chain
// driven at pendulum 1 with x₁ = Re(e^{iωt}) (amplitude 1): xᵢ = Re(Xᵢ·e^{iωt}),
// with the setting's second medium and matched end as the step has them.
// Solved exactly as one tridiagonal system.
std::vector<std::complex<double>> FrequencyResponse(const ChainSetting& setting, double omega);

// |X_pendulum| at ω: how many times the drive's amplitude pendulum
// `pendulum` swings once the start has died away.
double SteadyAmplitude(const ChainSetting& setting, double omega, int pendulum);

// The resonance curve: the steady amplitude of `pendulum` (per unit of drive
// amplitude) at `points` drive frequencies evenly from `from` to `to`.
struct CurvePoint {
  double omega;
  double amplitude;
  // A measured point whose start had not died away within the time allowed
  // (ResonanceMeasurement::MaxTime): shown as not settled, not as measured.
  bool settled = true;
};
std::vector<CurvePoint> ResonanceCurve(const ChainSetting& setting, int pendulum, double from, double to, int points);

// The chain's present state in its first `count` normal modes (fixed or
// loose end; empty for the running wave): each mode's amplitude, from the
// displacement and the velocity together, so a mode ringing at its own
// frequency keeps its bar while it swings. With the machine's second medium
// on, the two media's modes. The modes are those of the chain at `coupling`:
// before the first start the machine has not taken the slider's yet.
std::vector<double> ModeAmplitudes(const WaveMachine& machine, Boundary boundary, double coupling, int count);

}  // namespace korvando

namespace korvando {

// The resonance curve measured on a copy of the chain, point by point, off
// the screen: at each frequency a chain of its own is driven from rest with
// the setting's damping, and the swing of `pendulum` at the drive's
// frequency is fitted over stretches of whole periods (the component at ω,
// as a lock-in amplifier takes it). The start-up motion dies at least as
// fast as e^(−γt/2): a point is taken once that factor is below 10⁻⁴
// (SettleTime) and the stretches' swings have come to rest, their change
// and what it still owes (the changes falling geometrically) within 0.1 %.
// A point that has not settled by MaxTime is kept as not settled. The work
// goes in slices of cycles, so the window runs on meanwhile.
class ResonanceMeasurement {
 public:
  static constexpr double MaxTime = 600.0;
  // The time after which the start-up motion has died to 10⁻⁴ of itself at
  // damping γ (infinite without damping).
  static double SettleTime(double gamma);

  ResonanceMeasurement(const ControlPositions& controls, double gamma, int pendulum, std::vector<double> omegas,
                       bool idealEnds = false, const SecondMedium& medium = {}, bool matchedEnd = false);

  // Runs at most `cycles` cycles; true while points are left to measure.
  bool Advance(long cycles);
  // The points measured so far, as amplitudes per unit of drive amplitude.
  const std::vector<CurvePoint>& Points() const { return points_; }
  // How far the measurement is, 0 … 1: the points done, and the present
  // one by the time it needs at least.
  double Progress() const;
  // The simulated time the points still to measure need: at least, where the
  // damping bounds their settling within MaxTime; else at most (MaxTime each).
  double TimeStillNeeded() const;
  bool TimeIsAtMost() const { return settleTime_ > MaxTime; }

 private:
  void StartPoint();
  void EndStretch();
  void TakePoint(bool settled);

  ControlPositions controls_;
  double gamma_;
  bool idealEnds_;
  SecondMedium medium_;
  bool matchedEnd_;
  int pendulum_;
  std::vector<double> omegas_;
  std::vector<CurvePoint> points_;
  WaveMachine chain_;
  double settleTime_ = 0;              // the least time a point takes
  double stretchEnd_ = 0;              // when the present stretch of whole periods ends
  // The sums of the stretch's fit x ≈ a·cos ωt + b·sin ωt (least squares).
  double cc_ = 0, ss_ = 0, cs_ = 0, xc_ = 0, xs_ = 0;
  double lastSwing_ = -1, lastChange_ = -1;  // the stretch before's swing and its change
  int restingStretches_ = 0;                 // stretches in a row that came to rest
  double Stretch() const;
};

}  // namespace korvando
