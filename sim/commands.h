// SPDX-License-Identifier: GPL-3.0-or-later
// The user's commands, as they act on the simulation state: one function per
// command button. The window's handlers call these and show or hide buttons;
// tests, the long run and the benchmarks call the same functions.
#pragma once

namespace korvando {

// Slider positions the pulse command sets: "Kopplung" 1700 and "Amplitude" 15
// (an Amplitude of 1.5 display units).
constexpr int PulseCouplingPosition = 1700;
constexpr int PulseAmplitudePosition = 15;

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

// "Ende " and every close request: the run loop ends after the current event
// pass.
void CommandEnde();

}  // namespace korvando
