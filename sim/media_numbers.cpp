// SPDX-License-Identifier: GPL-3.0-or-later
// The junction's factors for long waves and for the lattice at ω.
#include "sim/media_numbers.h"

#include <algorithm>
#include <cmath>

#include <Eigen/Eigenvalues>

namespace korvando {

MediaNumbers LongWaveNumbers(int coupling, const SecondMedium& medium) {
  const double k1 = coupling, m2 = medium.MassOf(medium.junction), k2 = medium.SpringRightOf(medium.junction, k1);
  MediaNumbers n;
  n.speed1 = std::sqrt(k1);
  n.speed2 = std::sqrt(k2 / m2);
  n.impedance1 = std::sqrt(k1);
  n.impedance2 = std::sqrt(k2 * m2);
  const double z1 = n.impedance1, z2 = n.impedance2;
  const double r = (z1 - z2) / (z1 + z2), t = 2 * z1 / (z1 + z2);
  n.longWaves = {r, t, r * r, z2 / z1 * t * t};
  return n;
}

// The junction pendulum J has the inertia m₂, the spring to J − 1 is k₁ and
// to J + 1 is k₂. With xₙ = e^{−iq₁(n−J)} + r·e^{iq₁(n−J)} up to J and
// xₙ = t·e^{−iq₂(n−J)} from J on, 1 + r = t, and J's equation of motion,
// with the second medium's waves' own, leaves
//   k₂·t·(e^{iq₂} − 1) = k₁·(e^{iq₁} + r·e^{−iq₁} − t).
// The energy each wave carries is ω·k·sin q·|amplitude|².
std::optional<JunctionFactors> JunctionAt(double omega, int coupling, const SecondMedium& medium) {
  using Complex = std::complex<double>;
  const double k1 = coupling, m2 = medium.MassOf(medium.junction), k2 = medium.SpringRightOf(medium.junction, k1);
  const double s1 = omega / (2 * std::sqrt(k1)), s2 = omega / (2 * std::sqrt(k2 / m2));
  if (!(omega > 0) || !(s1 < 1) || !(s2 < 1)) return std::nullopt;
  const double q1 = 2 * std::asin(s1), q2 = 2 * std::asin(s2);
  const Complex i(0, 1);
  const Complex a1 = std::exp(i * q1) - 1.0, b1 = std::exp(-i * q1) - 1.0, a2 = std::exp(i * q2) - 1.0;
  const Complex r = (k1 * a1 - k2 * a2) / (k2 * a2 - k1 * b1);
  const Complex t = 1.0 + r;
  return JunctionFactors{r, t, std::norm(r), k2 * std::sin(q2) / (k1 * std::sin(q1)) * std::norm(t)};
}

}  // namespace korvando

namespace korvando {

namespace {

// The free pendulums 2 … last: 65 before the held 66th, or 66 at a loose end.
struct Tridiagonal {
  std::vector<double> diagonal, off;  // off[j] couples rows j and j + 1 (−k/√(m·m))
};

Tridiagonal ChainMatrix(bool fixedEnd, int coupling, const SecondMedium& medium) {
  constexpr int EndPendulum = 66;
  const int last = fixedEnd ? EndPendulum - 1 : EndPendulum;
  Tridiagonal a;
  for (int j = 2; j <= last; ++j) {
    const double kLeft = medium.SpringRightOf(j - 1, coupling);
    const double kRight = j < EndPendulum ? medium.SpringRightOf(j, coupling) : 0.0;
    a.diagonal.push_back((kLeft + kRight) / medium.MassOf(j));
    if (j < last) a.off.push_back(-kRight / std::sqrt(medium.MassOf(j) * medium.MassOf(j + 1)));
  }
  return a;
}

}  // namespace

std::vector<double> MediaEigenfrequencies(bool fixedEnd, int coupling, const SecondMedium& medium, int count) {
  const Tridiagonal a = ChainMatrix(fixedEnd, coupling, medium);
  const Eigen::Map<const Eigen::VectorXd> diagonal(a.diagonal.data(), static_cast<Eigen::Index>(a.diagonal.size()));
  const Eigen::Map<const Eigen::VectorXd> off(a.off.data(), static_cast<Eigen::Index>(a.off.size()));
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver;
  solver.computeFromTridiagonal(diagonal, off, Eigen::EigenvaluesOnly);
  // The eigenvalues come in increasing order: ω² of the lowest modes first.
  const Eigen::VectorXd& squares = solver.eigenvalues();
  std::vector<double> omegas;
  const int n = std::min(count, static_cast<int>(squares.size()));
  for (int m = 0; m < n; ++m) omegas.push_back(std::sqrt(std::max(squares[m], 0.0)));
  return omegas;
}

std::vector<MediaMode> MediaModes(bool fixedEnd, int coupling, const SecondMedium& medium, int count) {
  const Tridiagonal a = ChainMatrix(fixedEnd, coupling, medium);
  const Eigen::Map<const Eigen::VectorXd> diagonal(a.diagonal.data(), static_cast<Eigen::Index>(a.diagonal.size()));
  const Eigen::Map<const Eigen::VectorXd> off(a.off.data(), static_cast<Eigen::Index>(a.off.size()));
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver;
  solver.computeFromTridiagonal(diagonal, off, Eigen::ComputeEigenvectors);
  std::vector<MediaMode> modes;
  const Eigen::Index n = std::min<Eigen::Index>(count, solver.eigenvalues().size());
  for (Eigen::Index m = 0; m < n; ++m) {
    const Eigen::VectorXd y = solver.eigenvectors().col(m);
    modes.push_back({std::sqrt(std::max(solver.eigenvalues()[m], 0.0)), std::vector<double>(y.data(), y.data() + y.size())});
  }
  return modes;
}

std::vector<double> MediaModeShape(bool fixedEnd, int coupling, const SecondMedium& medium, double omega) {
  constexpr int EndPendulum = 66;
  const int last = fixedEnd ? EndPendulum - 1 : EndPendulum;
  std::vector<double> x(EndPendulum + 1, 0.0);
  x[2] = 1;
  // Row j of (K − ω²M)·x = 0 gives x_{j+1} from x_j and x_{j−1}.
  for (int j = 2; j < last; ++j) {
    const double kLeft = medium.SpringRightOf(j - 1, coupling), kRight = medium.SpringRightOf(j, coupling);
    x[static_cast<std::size_t>(j + 1)] =
        ((kLeft + kRight - medium.MassOf(j) * omega * omega) * x[static_cast<std::size_t>(j)] -
         kLeft * x[static_cast<std::size_t>(j - 1)]) / kRight;
  }
  double largest = 0;
  for (const double v : x) largest = std::max(largest, std::fabs(v));
  for (double& v : x) v /= largest;
  return x;
}

}  // namespace korvando
