// SPDX-License-Identifier: GPL-3.0-or-later
// The media page's readout: each medium's long-wave speed and impedance,
// the junction's factors for long waves and at the drive's ω, and the
// lowest eigenfrequencies of the chain of two media at either end, as lines
// of one readout in the lab's words and units.
#pragma once

#include <cmath>
#include <complex>
#include <optional>
#include <vector>

#include "front/lab_readings.h"
#include "sim/junction_pulse.h"
#include "sim/media_numbers.h"

namespace korvando {

// `measured`: r and t a pulse gave at the junction, none where it has no room.
inline std::vector<LabReading> MediaReadings(int coupling, double omega, const SecondMedium& medium,
                                             const std::optional<MeasuredJunction>& measured) {
  using Form = ReadingNumber::Form;
  const auto fixed = [](double value, int decimals) { return ReadingNumber{value, decimals, Form::Fixed}; };
  std::vector<LabReading> r;
  if (!medium.on) {
    r.push_back({"MediaReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "aus: die Kette ist ein Medium"), {}});
    return r;
  }
  const MediaNumbers n = LongWaveNumbers(coupling, medium);
  r.push_back({"MediaReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Medium 1: v₁ = √(k₁/m₁) = %1, Z₁ = √(k₁·m₁) = %2"),
               {fixed(n.speed1, 2), fixed(n.impedance1, 2)}});
  r.push_back({"MediaReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Medium 2: v₂ = √(k₂/m₂) = %1, Z₂ = √(k₂·m₂) = %2"),
               {fixed(n.speed2, 2), fixed(n.impedance2, 2)}});
  r.push_back({"MediaReading",
               QT_TRANSLATE_NOOP("korvando::LabPanel", "lange Wellen: r = %1, t = %2,\nR = r² = %3, T = (Z₂/Z₁)·t² = %4"),
               {fixed(n.longWaves.r.real(), 3), fixed(n.longWaves.t.real(), 3), fixed(n.longWaves.R, 3),
                fixed(n.longWaves.T, 3)}});
  if (measured) {
    r.push_back({"MediaReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "mit einem Puls gemessen: r = %1, t = %2"),
                 {fixed(measured->r, 3), fixed(measured->t, 3)}});
  } else {
    r.push_back({"MediaReading",
                 QT_TRANSLATE_NOOP("korvando::LabPanel", "mit einem Puls gemessen ab Übergang bei Pendel %1"),
                 {ReadingNumber{static_cast<double>(LeastMeasuredJunction), 0, Form::Fixed}}});
  }
  if (const auto f = JunctionAt(omega, coupling, medium)) {
    // The factors of the lattice are complex: their size, signed as their
    // real part, and R + T as a check a class can read.
    const auto signedSize = [](std::complex<double> z) { return std::copysign(std::abs(z), z.real()); };
    r.push_back({"MediaReading",
                 QT_TRANSLATE_NOOP("korvando::LabPanel", "bei ω = %1: r(ω) = %2, t(ω) = %3,\nR + T = %4"),
                 {fixed(omega, 3), fixed(signedSize(f->r), 3), fixed(signedSize(f->t), 3), fixed(f->R + f->T, 3)}});
  } else {
    r.push_back({"MediaReading",
                 QT_TRANSLATE_NOOP("korvando::LabPanel", "bei ω = %1 läuft keine Welle über den Übergang"),
                 {fixed(omega, 3)}});
  }
  const auto modes = [&](bool fixedEnd) {
    const std::vector<double> w = MediaEigenfrequencies(fixedEnd, coupling, medium, 3);
    return std::vector<ReadingNumber>{fixed(w[0], 3), fixed(w[1], 3), fixed(w[2], 3)};
  };
  r.push_back({"MediaReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "Eigenfrequenzen, festes Ende:\nω = %1, %2, %3"),
               modes(true)});
  r.push_back({"MediaReading", QT_TRANSLATE_NOOP("korvando::LabPanel", "loses Ende: ω = %1, %2, %3"), modes(false)});
  return r;
}

// The worksheet picture's caption names the second medium after the
// settings: where it begins, its ratios and the long waves' factors.
inline LabReading MediaCaption(int coupling, const SecondMedium& medium) {
  const auto fixed = [](double value, int decimals) { return ReadingNumber{value, decimals, ReadingNumber::Form::Fixed}; };
  const MediaNumbers n = LongWaveNumbers(coupling, medium);
  return {"PrintCaption",
          QT_TRANSLATE_NOOP("korvando::LabPanel", "zweites Medium ab Pendel %1: m₂/m₁ = %2, k₂/k₁ = %3, r = %4, t = %5"),
          {{static_cast<double>(medium.junction), 0, ReadingNumber::Form::Whole}, fixed(medium.massRatio, 2),
           fixed(medium.couplingRatio, 2), fixed(n.longWaves.r.real(), 3), fixed(n.longWaves.t.real(), 3)}};
}

}  // namespace korvando
