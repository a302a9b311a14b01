// SPDX-License-Identifier: GPL-3.0-or-later
// Storage of the simulation state and the two operations every caller shares.
#include "sim/chain.h"

namespace korvando {

ChainArray Chain{};
ChainArray ChainPrev{};

double Omega = 0;
double Amplitude = 0;
int Coupling = 0;
double TimeStep = 0;

double RestoringConst = 0;
double Damping = 0;
int PendulumCount = RunningWaveCount;
bool FixedEnd = false;
double SimTime = 0;

bool HarmonicOn = false;
bool PulseOn = false;
bool Paused = false;
bool QuitRequested = false;
bool LoopActive = false;
bool RestartRequested = false;

double ReleaseTime = 0;
double ReleaseX = 0;
double PulseStartTime = 0;
double HoldTime = 0;
double HoldX = 0;

void ResetChain() {
  for (int i = 1; i <= PendulumCount; ++i) {
    Chain[i].X = 0;
    Chain[i].V = 0;
  }
}

void SampleParameters(const std::array<int, 4>& positions, const std::array<bool, 3>& checked) {
  // Divided in extended precision, then rounded once into the stored double.
  Omega = static_cast<double>(static_cast<long double>(positions[0]) / 10.0L);
  Amplitude = static_cast<double>(static_cast<long double>(positions[1]) / 10.0L);
  Coupling = positions[2];
  TimeStep = static_cast<double>(static_cast<long double>(positions[3]) / 100000.0L);

  // Running wave, fixed end, loose end; each checked button applies its mode.
  if (checked[0]) {
    FixedEnd = false;
    PendulumCount = RunningWaveCount;
  }
  if (checked[1]) {
    FixedEnd = true;
    PendulumCount = EndModeCount;
  }
  if (checked[2]) {
    FixedEnd = false;
    PendulumCount = EndModeCount;
  }
}

void ResetAllState() {
  Chain = {};
  ChainPrev = {};
  Omega = Amplitude = TimeStep = 0;
  Coupling = 0;
  RestoringConst = Damping = 0;
  PendulumCount = RunningWaveCount;
  FixedEnd = false;
  SimTime = 0;
  HarmonicOn = PulseOn = Paused = QuitRequested = LoopActive = RestartRequested = false;
  ReleaseTime = ReleaseX = PulseStartTime = HoldTime = HoldX = 0;
}

}  // namespace korvando
