// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers behind a junction of two media: each medium's long-wave speed
// √(k/m) and impedance Z = √(k·m), the factors of a wave coming from the
// first medium for long waves, r = (Z₁ − Z₂)/(Z₁ + Z₂), t = 2Z₁/(Z₁ + Z₂),
// R = r², T = (Z₂/Z₁)·t², and the lattice's own factors at a frequency ω.
#pragma once

#include <complex>
#include <optional>
#include <vector>

#include "sim/media.h"

namespace korvando {

// r and t of the displacement (t at the junction pendulum), and the shares
// R and T of the energy reflected and passed on (R + T = 1).
struct JunctionFactors {
  std::complex<double> r;
  std::complex<double> t;
  double R = 0;
  double T = 0;
};

struct MediaNumbers {
  double speed1 = 0, speed2 = 0;          // √(k/m), pendulum spacings per unit of time
  double impedance1 = 0, impedance2 = 0;  // √(k·m)
  JunctionFactors longWaves;
};

// With the second medium off, both media are the first.
MediaNumbers LongWaveNumbers(int coupling, const SecondMedium& medium);

// The factors of the lattice at ω, from its waves xₙ = e^{i(ωt ∓ qn)} on
// either side (ω² = 4(k/m)·sin²(q/2)): a short wave reflects more than a
// long one. None at or above either medium's cut-off 2√(k/m).
std::optional<JunctionFactors> JunctionAt(double omega, int coupling, const SecondMedium& medium);

}  // namespace korvando

namespace korvando {

// The eigenfrequencies ω of the chain of two media with pendulum 1 at rest
// (the drive) and a fixed end (pendulum 66 held) or a loose one, lowest
// first: the roots of det(K − ω²M) for its springs K and inertias M, as the
// eigenvalues of the symmetric tridiagonal M^(−½)·K·M^(−½) (Eigen's
// tridiagonal QR). None for the running wave.
std::vector<double> MediaEigenfrequencies(bool fixedEnd, int coupling, const SecondMedium& medium, int count);

// The lowest `count` modes of the same chain, each ω with its eigenvector
// y = M^(½)·x over pendulums 2 … last (Σy² = 1): the mass-weighted shapes a
// state is resolved into.
struct MediaMode {
  double omega;
  std::vector<double> weighted;  // y for pendulums 2, 3, …
};
std::vector<MediaMode> MediaModes(bool fixedEnd, int coupling, const SecondMedium& medium, int count);

// The shape of the mode at `omega`: displacements of pendulums 0 … 66
// (0 and 1 at rest) up to a factor, the largest 1.
std::vector<double> MediaModeShape(bool fixedEnd, int coupling, const SecondMedium& medium, double omega);

}  // namespace korvando
