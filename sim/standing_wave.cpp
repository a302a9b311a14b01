// SPDX-License-Identifier: GPL-3.0-or-later
// The standing wave at an eigenfrequency, worked out from the chain's
// steady response.
#include "sim/standing_wave.h"

#include <cmath>
#include <complex>
#include <vector>

#include "sim/control_values.h"
#include "sim/media_numbers.h"

namespace korvando {

namespace {

using Complex = std::complex<double>;

int LastFree(Boundary boundary) { return boundary == Boundary::FixedEnd ? FixedEndIndex - 1 : EndModeCount; }

double LargestSwing(const std::vector<Complex>& x, int last) {
  double largest = 0;
  for (int j = 1; j <= last; ++j) largest = std::max(largest, std::abs(x[static_cast<std::size_t>(j)]));
  return largest;
}

// The largest swing at the mode's nodes, pendulum 1 + n·λ/2 (or the places
// `nodes` names), each taken between its two pendulums (a node seldom meets
// a pendulum).
double NodeSwing(const std::vector<Complex>& x, double halfWavelength, const std::vector<double>& nodes = {}) {
  const int held = static_cast<int>(x.size()) - 1;
  std::vector<double> places = nodes;
  if (places.empty()) {
    for (double at = 1; at <= held + 1e-9; at += halfWavelength) places.push_back(at);
  }
  double largest = 0;
  for (const double at : places) {
    const int j = std::min(static_cast<int>(std::floor(at + 1e-9)), held);
    const double f = std::max(0.0, at - j);
    const Complex between = j < held ? x[static_cast<std::size_t>(j)] * (1 - f) + x[static_cast<std::size_t>(j) + 1] * f
                                     : x[static_cast<std::size_t>(j)];
    largest = std::max(largest, std::abs(between));
  }
  return largest;
}

// The nodes of a mode of two media, where its shape changes sign between
// two pendulums (the drive's pendulum 1 first): unevenly spaced, as the
// wavelength differs in either medium.
std::vector<double> MediaNodes(const ChainSetting& chain, double omega) {
  const std::vector<double> shape =
      MediaModeShape(chain.boundary == Boundary::FixedEnd, chain.coupling, chain.medium, omega);
  std::vector<double> nodes{1.0};
  for (int j = 2; j + 1 < static_cast<int>(shape.size()); ++j) {
    const double a = shape[static_cast<std::size_t>(j)], b = shape[static_cast<std::size_t>(j) + 1];
    if (a != 0 && (a < 0) != (b < 0)) nodes.push_back(j + a / (a - b));
  }
  if (chain.boundary == Boundary::FixedEnd) nodes.push_back(FixedEndIndex);
  return nodes;
}

// The rate at which the swing's energy dies, from the steady swing itself:
// the power the drive's spring puts into pendulum 2, k·ω·|Im X₂|/2, over
// the energy the chain holds, ω²·Σ mⱼ·|Xⱼ|²/2 (a mode at its own frequency
// swaps it whole between motion and coupling).
double EnergyDecayRate(const std::vector<Complex>& x, int last, int coupling, double omega, const SecondMedium& medium) {
  double held = 0;
  for (int j = 2; j <= last; ++j) held += medium.MassOf(j) * std::norm(x[static_cast<std::size_t>(j)]);
  return coupling * std::fabs(x[2].imag()) / (omega * held);
}

}  // namespace

std::optional<StandingWave> StandingWaveOf(ChainSetting chain, int mode) {
  if (chain.boundary == Boundary::RunningWave || mode < 1) return std::nullopt;
  const std::vector<double> omegas = Eigenfrequencies(chain, mode);
  if (omegas.size() != static_cast<std::size_t>(mode)) return std::nullopt;
  const int last = LastFree(chain.boundary);
  StandingWave wave;
  wave.mode = mode;
  wave.omega = omegas.back();
  const double halfWavelength = ModeWavelength(chain.boundary, mode) / 2;
  const std::vector<double> nodes = chain.medium.on ? MediaNodes(chain, wave.omega) : std::vector<double>{};
  std::vector<Complex> x;
  // Not below the slider's least damping: without any, the response's
  // elimination meets sub-chains resonating at the very eigenfrequency.
  for (int position = MostDampingPosition; position >= 1; --position) {
    chain.gamma = ViscousDampingOf(position);
    x = FrequencyResponse(chain, wave.omega);
    wave.nodeShare = NodeSwing(x, halfWavelength, nodes) / LargestSwing(x, last);
    if (wave.nodeShare <= NodeShareAtMost) break;
  }
  wave.gamma = chain.gamma;
  wave.amplitude = AntinodeSwing / LargestSwing(x, last);
  // From rest the start-up is the steady swing with its sign turned, dying
  // at half the energy's rate.
  const double rate = EnergyDecayRate(x, last, chain.coupling, wave.omega, chain.medium) / 2;
  wave.buildUpTime = std::ceil(std::log(1 / BuiltUpWithin) / rate / 10) * 10;
  return wave;
}

void SetSteadySwing(WaveMachine& machine, const ChainSetting& chain, double omega, double amplitude,
                    double timeStep) {
  const std::vector<Complex> x = FrequencyResponse(chain, omega);
  // x₁ = −A·sin ωt = Re(A·i·e^{iωt}): pendulum j swings as Re(A·i·Xⱼ·e^{iωt}).
  const Complex now = amplitude * Complex(0, 1) * std::polar(1.0, omega * machine.SimTime);
  const Complex halfStepBefore = now * std::polar(1.0, -omega * timeStep / 2);
  for (std::size_t j = 1; j < x.size(); ++j) {
    machine.Chain[j].X = (now * x[j]).real();
    machine.Chain[j].V = (Complex(0, omega) * halfStepBefore * x[j]).real();
  }
}

}  // namespace korvando
