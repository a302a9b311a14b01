// SPDX-License-Identifier: GPL-3.0-or-later
// The driven chain's resonances, frequency response, normal modes and energy.
#include "sim/chain_response.h"

#include <cmath>
#include <limits>

#include "sim/lab_physics.h"
#include "sim/media_numbers.h"

namespace korvando {

namespace {

using Complex = std::complex<double>;

// The last pendulum that moves freely: 65 before the held 66th at the fixed
// end, 66 itself at the loose end.
int LastFree(Boundary boundary) { return boundary == Boundary::FixedEnd ? FixedEndIndex - 1 : EndModeCount; }

// Mode m's shape at pendulum j (pendulum 1 is its node at the drive).
double ModeShape(Boundary boundary, int mode, int j) {
  const double s = j - 1;
  return boundary == Boundary::FixedEnd ? std::sin(mode * Pi * s / (FixedEndIndex - 1))
                                        : std::sin((2 * mode - 1) * Pi * s / (2 * (EndModeCount - 1) + 1));
}

}  // namespace

std::vector<double> Eigenfrequencies(Boundary boundary, int coupling, int count) {
  std::vector<double> omegas;
  if (boundary == Boundary::RunningWave) return omegas;
  const double cutoff = CutoffFrequency(coupling);
  for (int m = 1; m <= count; ++m) {
    omegas.push_back(boundary == Boundary::FixedEnd ? cutoff * std::sin(m * Pi / 130.0)
                                                    : cutoff * std::sin((2 * m - 1) * Pi / 262.0));
  }
  return omegas;
}

std::vector<double> Eigenfrequencies(const ChainSetting& setting, int count) {
  if (setting.matchedEnd && setting.boundary == Boundary::LooseEnd) return {};
  if (!setting.medium.on || setting.boundary == Boundary::RunningWave) {
    return Eigenfrequencies(setting.boundary, setting.coupling, count);
  }
  return MediaEigenfrequencies(setting.boundary == Boundary::FixedEnd, setting.coupling, setting.medium, count);
}

double ModeWavelength(Boundary boundary, int mode) {
  switch (boundary) {
    case Boundary::FixedEnd: return 130.0 / mode;
    case Boundary::LooseEnd: return 262.0 / (2 * mode - 1);
    case Boundary::RunningWave: break;
  }
  return 0;
}

// Row j: −k_left·X_{j−1} + (k_left + k_right − m_j·ω² + iω·m_j·c_j)·X_j
// − k_right·X_{j+1} = 0 for the free pendulums (m = 1, k_left = k_right = k
// in one medium), the loose end's last one without k_right and with the
// damping the step gives it (its left neighbour's); X₁ = 1 is the drive.
// A matched end's last pendulum moves as half a pendulum with its dashpot
// c = Z, as in the step. Solved by elimination down the rows and
// substitution back up.
std::vector<Complex> FrequencyResponse(const ChainSetting& setting, double omega) {
  const int n = setting.boundary == Boundary::RunningWave ? RunningWaveCount : EndModeCount;
  const int last = setting.boundary == Boundary::RunningWave ? RunningWaveCount : LastFree(setting.boundary);
  const bool matched = setting.matchedEnd && setting.boundary == Boundary::LooseEnd;
  const double k = setting.coupling;
  const SecondMedium& medium = setting.medium;
  std::vector<Complex> x(static_cast<std::size_t>(n) + 1);
  x[1] = 1.0;
  // The rows after elimination: X_j = d_j + u_j·X_{j+1}.
  std::vector<Complex> u(static_cast<std::size_t>(n) + 1), d(static_cast<std::size_t>(n) + 1);
  Complex upperU = 0.0, upperD = 1.0;  // row 1: X₁ = 1
  for (int j = 2; j <= last; ++j) {
    const bool end = j == last && setting.boundary != Boundary::FixedEnd;
    const double kLeft = medium.SpringRightOf(j - 1, k), kRight = end ? 0.0 : medium.SpringRightOf(j, k);
    const double mass = medium.MassOf(j) / (end && matched ? 2.0 : 1.0);
    const double damping = WaveMachine::OwnDamping(end ? j - 1 : j, setting.idealEnds || matched, n) + setting.gamma;
    const double dashpot = end && matched ? std::sqrt(kLeft * medium.MassOf(j)) : 0.0;
    const Complex diagonal = Complex((kLeft + kRight) - mass * omega * omega, omega * (mass * damping + dashpot));
    // −k_left·X_{j−1} with X_{j−1} = upperD + upperU·X_j.
    const Complex pivot = diagonal - kLeft * upperU;
    u[static_cast<std::size_t>(j)] = end ? Complex(0.0) : kRight / pivot;
    d[static_cast<std::size_t>(j)] = kLeft * upperD / pivot;
    upperU = u[static_cast<std::size_t>(j)];
    upperD = d[static_cast<std::size_t>(j)];
  }
  Complex next = 0.0;  // the held pendulum, or nothing beyond the end
  for (int j = last; j >= 2; --j) {
    next = d[static_cast<std::size_t>(j)] + u[static_cast<std::size_t>(j)] * next;
    x[static_cast<std::size_t>(j)] = next;
  }
  return x;
}

double SteadyAmplitude(const ChainSetting& setting, double omega, int pendulum) {
  const std::vector<Complex> x = FrequencyResponse(setting, omega);
  return pendulum >= 1 && pendulum < static_cast<int>(x.size()) ? std::abs(x[static_cast<std::size_t>(pendulum)]) : 0.0;
}

std::vector<CurvePoint> ResonanceCurve(const ChainSetting& setting, int pendulum, double from, double to, int points) {
  std::vector<CurvePoint> curve;
  for (int i = 0; i < points; ++i) {
    const double omega = points > 1 ? from + (to - from) * i / (points - 1) : from;
    curve.push_back({omega, SteadyAmplitude(setting, omega, pendulum)});
  }
  return curve;
}

std::vector<double> ModeAmplitudes(const WaveMachine& machine, Boundary boundary, double coupling, int count) {
  std::vector<double> amplitudes;
  if (boundary == Boundary::RunningWave || !(coupling > 0)) return amplitudes;
  if (machine.Medium.on) {
    // The two media's modes, orthonormal in the mass-weighted y = √m·x.
    for (const MediaMode& mode : MediaModes(boundary == Boundary::FixedEnd, coupling, machine.Medium, count)) {
      double x = 0, v = 0;
      for (std::size_t row = 0; row < mode.weighted.size(); ++row) {
        const int j = static_cast<int>(row) + 2;
        const double root = std::sqrt(machine.Medium.MassOf(j));
        x += root * static_cast<double>(machine.Chain[static_cast<std::size_t>(j)].X) * mode.weighted[row];
        v += root * static_cast<double>(machine.Chain[static_cast<std::size_t>(j)].V) * mode.weighted[row];
      }
      // In the uniform chain's scale: a mode of largest swing 1 reads about 1.
      double largest = 0;
      for (std::size_t row = 0; row < mode.weighted.size(); ++row) {
        largest = std::max(largest, std::fabs(mode.weighted[row]) / std::sqrt(machine.Medium.MassOf(static_cast<int>(row) + 2)));
      }
      amplitudes.push_back(std::hypot(x, v / mode.omega) * largest);
    }
    return amplitudes;
  }
  const std::vector<double> omegas = Eigenfrequencies(boundary, coupling, count);
  for (int m = 1; m <= count; ++m) {
    double x = 0, v = 0, norm = 0;
    for (int j = 2; j <= LastFree(boundary); ++j) {
      const double shape = ModeShape(boundary, m, j);
      x += static_cast<double>(machine.Chain[static_cast<std::size_t>(j)].X) * shape;
      v += static_cast<double>(machine.Chain[static_cast<std::size_t>(j)].V) * shape;
      norm += shape * shape;
    }
    const double omega = omegas[static_cast<std::size_t>(m - 1)];
    amplitudes.push_back(std::hypot(x / norm, v / norm / omega));
  }
  return amplitudes;
}

}  // namespace korvando

namespace korvando {

ResonanceMeasurement::ResonanceMeasurement(const ControlPositions& controls, double gamma, int pendulum,
                                           std::vector<double> omegas, bool idealEnds, const SecondMedium& medium,
                                           bool matchedEnd)
    : controls_(controls), gamma_(gamma), idealEnds_(idealEnds), medium_(medium), matchedEnd_(matchedEnd),
      pendulum_(pendulum), omegas_(std::move(omegas)),
      settleTime_(SettleTime(gamma)) {
  if (!omegas_.empty()) StartPoint();
}

double ResonanceMeasurement::SettleTime(double gamma) {
  return gamma > 0 ? 2.0 * std::log(1e4) / gamma : std::numeric_limits<double>::infinity();
}

void ResonanceMeasurement::StartPoint() {
  chain_ = WaveMachine();
  chain_.LabOmega = omegas_[points_.size()];
  chain_.ViscousDamping = gamma_;
  chain_.IdealEnds = idealEnds_;
  chain_.Medium = medium_;
  chain_.MatchedEnd = matchedEnd_;
  chain_.SampleParameters(controls_);
  chain_.CommandAN();
  stretchEnd_ = Stretch();
  cc_ = ss_ = cs_ = xc_ = xs_ = 0;
  lastSwing_ = lastChange_ = -1;
  restingStretches_ = 0;
}

bool ResonanceMeasurement::Advance(long cycles) {
  for (long cycle = 0; cycle < cycles && points_.size() < omegas_.size(); ++cycle) {
    chain_.SampleParameters(controls_);
    chain_.SimulationStep();
    chain_.AdvanceSimTime();
    const double x = static_cast<double>(chain_.Chain[static_cast<std::size_t>(pendulum_)].X);
    const double phase = chain_.LabOmega * chain_.SimTime;
    const double c = std::cos(phase), s = std::sin(phase);
    cc_ += c * c;
    ss_ += s * s;
    cs_ += c * s;
    xc_ += x * c;
    xs_ += x * s;
    if (chain_.SimTime >= stretchEnd_) EndStretch();
  }
  return points_.size() < omegas_.size();
}

void ResonanceMeasurement::EndStretch() {
  // The swing at ω: the amplitude of the fitted a·cos ωt + b·sin ωt, exact
  // for a steady swing whatever part of a period the stretch's end cuts off.
  const double det = cc_ * ss_ - cs_ * cs_;
  const double a = (xc_ * ss_ - xs_ * cs_) / det, b = (xs_ * cc_ - xc_ * cs_) / det;
  const double swing = std::hypot(a, b);
  cc_ = ss_ = cs_ = xc_ = xs_ = 0;
  stretchEnd_ += Stretch();
  // Where the damping bounds the start-up motion within the time allowed,
  // that time at least and swings that no longer change; where it cannot
  // (little or no damping), swings whose changes fall off geometrically and
  // owe little more.
  const bool bounded = settleTime_ <= MaxTime;
  if (lastSwing_ >= 0) {
    const double change = std::fabs(swing - lastSwing_);
    // Changes that fall by q a stretch still owe change·q/(1 − q).
    const double q = lastChange_ > 0 ? change / lastChange_ : 1.0;
    const double owed = q < 1 ? change * q / (1 - q) : std::numeric_limits<double>::infinity();
    const bool resting = change <= 1e-9 * swing || (change <= 1e-3 * swing && (bounded || owed <= 1e-3 * swing));
    restingStretches_ = resting ? restingStretches_ + 1 : 0;
    lastChange_ = change;
  }
  lastSwing_ = swing;
  if (restingStretches_ >= 3 && chain_.SimTime >= (bounded ? settleTime_ : 0.0)) {
    TakePoint(true);
  } else if (chain_.SimTime >= MaxTime) {
    TakePoint(false);
  }
}

void ResonanceMeasurement::TakePoint(bool settled) {
  points_.push_back({chain_.LabOmega, lastSwing_ / chain_.Amplitude, settled});
  if (points_.size() < omegas_.size()) StartPoint();
}

// Whole periods, at least two units of time.
double ResonanceMeasurement::Stretch() const {
  const double period = Period(chain_.LabOmega);
  return std::ceil(2.0 / period) * period;
}

double ResonanceMeasurement::Progress() const {
  if (omegas_.empty()) return 1.0;
  const double needs = std::min(settleTime_, MaxTime);
  const double present = points_.size() < omegas_.size() ? std::min(0.99, chain_.SimTime / needs) : 0.0;
  return (static_cast<double>(points_.size()) + present) / static_cast<double>(omegas_.size());
}

double ResonanceMeasurement::TimeStillNeeded() const {
  if (points_.size() >= omegas_.size()) return 0;
  const double needs = std::min(settleTime_, MaxTime);
  const double left = static_cast<double>(omegas_.size() - points_.size() - 1);
  return std::max(0.0, needs - chain_.SimTime) + left * needs;
}

}  // namespace korvando
