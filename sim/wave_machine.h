// SPDX-License-Identifier: GPL-3.0-or-later
// The wave machine: the pendulum chain, the run parameters, the boundary mode,
// the drive memory and the control flags as one object, with the integration
// step and the user's commands. The program owns one (its window holds it);
// every test and benchmark makes its own. A fresh object is a fresh program:
// every member's initialiser is its value at start.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "sim/control_values.h"
#include "sim/media.h"
#include "sim/probe_trace.h"
#include "sim/real.h"

namespace korvando {

#ifndef KORVANDO_REAL_DOUBLE
static_assert(std::numeric_limits<Real>::digits >= 64, "the chain is integrated in the 80-bit extended format");
#endif

struct TPendulum {
  Real X = 0;  // displacement from rest, display units (1 = 100 px, positive = down)
  Real V = 0;  // velocity, display units per unit of simulation time
};

constexpr int ChainCapacity = 150;
constexpr int RunningWaveCount = 130;  // pendulums integrated for the running wave
constexpr int EndModeCount = 66;       // pendulums integrated with a fixed or loose end
constexpr int FixedEndIndex = 66;      // the pendulum held at rest in the fixed-end mode
constexpr int UndampedCount = 60;      // pendulums 1..60 carry no damping

// 0.7·π in the chain's precision: the phase at which the single pulse ends.
constexpr Real PulseEndPhase = static_cast<Real>(0.7L * 3.141592653589793238462643383279502884L);

// Indexed 1..150; slot 0 exists only so that pendulum i sits at index i.
using ChainArray = std::array<TPendulum, ChainCapacity + 1>;

// The run parameters the controls give, as the step uses them.
struct RunParameters {
  double Omega;
  double Amplitude;
  int Coupling;
  double TimeStep;
};

class WaveMachine {
 public:
  ChainArray Chain{};      // current state; pendulum 1 is the driven one
  ChainArray ChainPrev{};  // copy of Chain taken at the start of every step

  // Run parameters, rewritten from the controls at the start of every cycle.
  double Omega = 0;      // angular frequency of the drive and rate of its decay
  double Amplitude = 0;  // display units
  int Coupling = 0;      // coupling strength k
  double TimeStep = 0;   // simulation time per cycle

  // The restoring constant D of every pendulum: set to 0 whenever a run
  // starts, so it is 0 for every run.
  double RestoringConst = 0;
  // Not a parameter: the damping of the pendulum integrated last, which the
  // next step's first and last pendulums take over.
  double Damping = 0;
  int PendulumCount = RunningWaveCount;  // pendulums integrated: 130 or 66
  bool FixedEnd = false;
  double SimTime = 0;

  bool HarmonicOn = false;
  bool PulseOn = false;
  bool Paused = false;
  bool QuitRequested = false;
  // The program is closing (a close request, a signal): unlike "Ende ",
  // nothing pressed after it withdraws it or pauses the run again.
  bool Closing = false;
  bool LoopActive = false;
  bool RestartRequested = false;
  // The run loop is in its pause wait: its next pass waits for events
  // rather than running a cycle.
  bool InPauseWait = false;

  // Beyond the window's own controls (the lab view). ViscousDamping is γ per
  // unit of simulation time: every integrated pendulum's acceleration loses
  // γ·v; at 0 the step is the machine's own, bit for bit. LabDamping is the γ
  // chosen for the lab view: in force while the lab view shows, kept while it
  // is hidden (the machine then runs as without it).
  double ViscousDamping = 0;
  double LabDamping = 0;
  // Ideal ends: with a fixed or loose end the chain's own damping ramp is
  // off, so nothing but γ takes energy from the chain. The running wave keeps
  // its ramp, which swallows the wave. Off, the chain is the machine's own.
  bool IdealEnds = false;
  // A second medium from its junction pendulum on (sim/media.h): while on,
  // a step of its own integrates every pendulum with its inertia and
  // springs; off, the machine's own step runs, bit for bit.
  SecondMedium Medium;
  // A matched end: at the loose end the last pendulum carries a dashpot of
  // c = Z = √(k·m) of its medium, the force the rest of an endless chain
  // would give it, moves as half a pendulum (the half cell the chain ends
  // in) and has no damping ramp before it; a wave leaves without an echo.
  bool MatchedEnd = false;
  // The drive's ω set exactly in the lab view (a resonance, a value below
  // the slider's range) while it is above 0; at 0 the "Frequenz" slider
  // alone decides, as without the lab view.
  double LabOmega = 0;
  // Likewise the drive's amplitude set exactly (a standing wave's, below the
  // "Amplitude" slider's least) while it is above 0.
  double LabAmplitude = 0;

  // The stopwatch counts simulation time while it runs, cycle by cycle.
  bool StopwatchRunning = false;
  double StopwatchTime = 0;
  // Timing a pulse: with StopwatchOnPulse the pulse command starts the
  // stopwatch from 0, and it stops itself once the pulse's crest has passed
  // pendulum StopwatchPendulum (its swing, grown beyond a tenth of the
  // amplitude, has begun to shrink).
  bool StopwatchOnPulse = false;
  int StopwatchPendulum = EndModeCount;
  // The pulse's speed from a stopwatch so stopped: from pendulum 1, where
  // the crest stands a quarter of the drive's period after the start, to
  // StopwatchPendulum; none before it has stopped on a crest.
  std::optional<double> TimedPulseSpeed() const;

  // Cycles a single step still owes: the run loop runs them while paused
  // (a long step in parts, events between them), draws their frame and
  // stays paused.
  long StepCycles = 0;

  // Pendulum 1 held by hand: while HandHeld it stands at HandX with the
  // velocity HandV, whatever the drives; let go, it relaxes as after "AUS".
  bool HandHeld = false;
  double HandX = 0;
  double HandV = 0;

  // The displacements of two pendulums and the chain's energy over time,
  // while Recording.
  bool Recording = false;
  ProbeTrace Trace;
  EnergyTrace EnergyCurve;

  // Drive memory.
  double ReleaseTime = 0;     // SimTime when the harmonic drive was last switched off
  double ReleaseX = 0;        // X of pendulum 1 at that moment
  double PulseStartTime = 0;  // SimTime when the pulse was started
  double HoldTime = 0;        // SimTime of the pulse's last sine sample
  double HoldX = 0;           // X of pendulum 1 at that sample

  // Zeroes X and V of pendulums 1..PendulumCount; the rest keep their values.
  void ResetChain();

  // Turns the control values into Omega, Amplitude, Coupling, TimeStep and the
  // boundary mode, in that order.
  void SampleParameters(const ControlPositions& controls);
  // The run parameters SampleParameters takes from `controls`.
  static RunParameters ParametersOf(const ControlPositions& controls);
  // The chain's own damping of pendulum i (none up to 60, then 0.1 more per
  // pendulum), as the step uses it; none anywhere with ideal ends at a fixed
  // or loose end.
  static double OwnDamping(int pendulum);
  static double OwnDamping(int pendulum, bool idealEnds, int pendulumCount);

  // Sets pendulum 1 from the active drive (harmonic, release or pulse).
  void DrivePendulumOne();

  // Advances the chain by TimeStep; does not advance SimTime.
  void SimulationStep();

  // Time handling of one cycle: SimTime advances by TimeStep and starts over
  // at 0 once it passes 1e20.
  void AdvanceSimTime();

  // The user's commands, one per command button. The window's handlers call
  // these and show or hide buttons; tests and benchmarks call them directly.

  // "AN": the harmonic drive of pendulum 1 starts at SimTime 0, so at zero
  // displacement; the run goes on, a pending quit request is withdrawn.
  void CommandAN();
  // "AUS": pendulum 1 relaxes from where it is now; the run goes on.
  void CommandAUS();
  // "An" under "Störung": one partial sine swing from now; the run goes on, a
  // pending quit request is withdrawn. The harmonic drive stays as it is.
  void CommandPulse();
  // "Stopp" and "Weiter".
  void CommandStopp();
  void CommandWeiter();
  // "NULL": the chain at rest; drives and SimTime stay as they are.
  void CommandNULL();
  // "Info": the chain at rest, both drives off (the release recorded as "AUS"
  // does), the run goes on behind the info page.
  void CommandInfo();
  // "Ende ": the run loop ends after the current event pass.
  void CommandEnde();
  // A close request or a signal: as "Ende ", for good.
  void CommandClose();

  // The hand takes pendulum 1 at `x` (the harmonic drive released as "AUS"
  // releases it, the pulse ended), moves it to `x` with velocity `v`, and
  // lets it go: from there it relaxes as after "AUS". While paused the chain
  // stays as it is but for pendulum 1, which follows the hand.
  void CommandHold(double x);
  void CommandMoveHeld(double x, double v);
  void CommandLetGo();

  // A single step of `cycles` cycles: the run pauses (if it ran) and the loop
  // advances it by that many cycles, shows the frame and stays paused.
  void CommandSingleStep(long cycles);

  // What the run loop does after every cycle's time advance: the stopwatch
  // and the recorded trace.
  void AfterCycle() {
    if (StopwatchRunning) {
      StopwatchTime += TimeStep;
      if (StopwatchOnPulse) WatchForTheCrest();
    }
    if (Recording) {
      Trace.Record(SimTime, Chain[Trace.left].X, Chain[Trace.right].X);
      if (EnergyCurve.Due(SimTime)) RecordEnergy();
    }
  }

  // Whoever shows the run state (running, paused, started or not), the drive
  // of pendulum 1 or the boundary mode subscribes here once; it is told after
  // every command and whenever the run loop starts, ends or meets a new
  // boundary mode. Nothing is told on a cycle that changes none of these.
  void OnStateChanged(std::function<void()> listener);
  void NotifyStateChanged() const;

 private:
  void WatchForTheCrest();
  void RecordEnergy();

  std::vector<std::function<void()>> listeners_;
  double crest_ = 0;           // the largest swing at StopwatchPendulum since the pulse
  bool stoppedOnCrest_ = false;
};

// Kinetic and coupling energy of the integrated chain: ½·Σmᵢvᵢ² and
// ½·Σkᵢ(xᵢ₊₁ − xᵢ)², each pendulum's inertia and spring its medium's.
ChainEnergy EnergyOf(const WaveMachine& machine);

}  // namespace korvando
