// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation's whole state: the pendulum chain, the run parameters, the
// boundary mode, the drive memory and the control flags. One instance for the
// program's lifetime, read and written directly by the run loop and the window's
// handlers on the one UI thread.
#pragma once

#include <array>
#include <limits>

namespace korvando {

static_assert(std::numeric_limits<long double>::digits >= 64,
              "the chain is integrated in the 80-bit extended format");

struct TPendulum {
  long double X = 0;  // displacement from rest, display units (1 = 100 px, positive = down)
  long double V = 0;  // velocity, display units per unit of simulation time
};

constexpr int ChainCapacity = 150;
constexpr int RunningWaveCount = 130;  // pendulums integrated for the running wave
constexpr int EndModeCount = 66;       // pendulums integrated with a fixed or loose end
constexpr int FixedEndIndex = 66;      // the pendulum held at rest in the fixed-end mode
constexpr int UndampedCount = 60;      // pendulums 1..60 carry no damping

// Indexed 1..150; slot 0 exists only so that pendulum i sits at index i.
using ChainArray = std::array<TPendulum, ChainCapacity + 1>;

extern ChainArray Chain;      // current state; pendulum 1 is the driven one
extern ChainArray ChainPrev;  // copy of Chain taken at the start of every step

// Run parameters, rewritten from the controls at the start of every cycle.
extern double Omega;      // angular frequency of the drive and rate of its decay
extern double Amplitude;  // display units
extern int Coupling;      // coupling strength k
extern double TimeStep;   // simulation time per cycle

extern double RestoringConst;  // D; 0 for every run
extern double Damping;         // damping of the pendulum last integrated
extern int PendulumCount;      // pendulums integrated: 130 or 66
extern bool FixedEnd;
extern double SimTime;

extern bool HarmonicOn;
extern bool PulseOn;
extern bool Paused;
extern bool QuitRequested;
extern bool LoopActive;
extern bool RestartRequested;

// Drive memory.
extern double ReleaseTime;     // SimTime when the harmonic drive was last switched off
extern double ReleaseX;        // X of pendulum 1 at that moment
extern double PulseStartTime;  // SimTime when the pulse was started
extern double HoldTime;        // SimTime of the pulse's last sine sample
extern double HoldX;           // X of pendulum 1 at that sample

// Slider positions of ScrollBar1..ScrollBar4 and the checked state of
// RadioButton1..RadioButton3, as the window reports them.
struct ControlPositions {
  std::array<int, 4> positions{};
  std::array<bool, 3> checked{};
};

// Zeroes X and V of pendulums 1..PendulumCount; the rest keep their values.
void ResetChain();

// Turns the control values into Omega, Amplitude, Coupling, TimeStep and the
// boundary mode, in that order.
void SampleParameters(const std::array<int, 4>& positions, const std::array<bool, 3>& checked);

// Puts every value above back to its zero-initialised start, as a fresh
// program has it (tests and benchmarks start from here).
void ResetAllState();

}  // namespace korvando
