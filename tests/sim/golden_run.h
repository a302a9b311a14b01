// SPDX-License-Identifier: GPL-3.0-or-later
// The golden run: one scripted run through every drive and boundary mode and
// the hash of its final chain, bit for bit. Plain C++ with no test library,
// so that the same run is built natively and for WebAssembly.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>

#include "sim/run_loop.h"
#include "sim/wave_machine.h"

namespace korvando::golden {

// The stored hash of each precision of the chain, by its mantissa's digits.
// The 80-bit extended format is the program's; double is a build's choice
// (KORVANDO_REAL=double); the 113-digit format is `long double` in WebAssembly.
constexpr std::uint64_t ExtendedHash = 0x8fed6022e6c67cf8ULL;
constexpr std::uint64_t DoubleHash = 0xb126768c929eb3b8ULL;
constexpr std::uint64_t QuadHash = 0xa967bc8c044b5017ULL;

constexpr std::uint64_t StoredHash() {
  switch (std::numeric_limits<Real>::digits) {
    case 64: return ExtendedHash;
    case 53: return DoubleHash;
    case 113: return QuadHash;
    default: return 0;
  }
}

// One frame per pass but the 50 of the pause.
constexpr long ExpectedFrames = 32000 - 50;

// FNV-1a over the bytes that carry a value: those of each Real (the 80-bit
// format's 10, not its padding), the 64 bits of each double.
class Fnv1a {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ULL;
  }
  void AddReal(Real x) { Add(&x, RealValueBytes); }
  void AddDouble(double x) { Add(&x, sizeof x); }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

inline std::uint64_t HashOfState(const WaveMachine& m) {
  Fnv1a hash;
  for (int i = 1; i <= ChainCapacity; ++i) {
    hash.AddReal(m.Chain[i].X);
    hash.AddReal(m.Chain[i].V);
  }
  hash.AddDouble(m.SimTime);
  hash.AddDouble(m.ReleaseX);
  hash.AddDouble(m.HoldX);
  return hash.Value();
}

// The window, scripted: "at event pass N do X"; the controls are plain values.
class Host final : public RunLoopHost {
 public:
  explicit Host(WaveMachine& machine) : machine_(machine) {}

  ControlPositions controls;
  std::map<long, std::function<void()>> script;
  long frames = 0;
  long passes = 0;
  std::function<void()> onFrame;  // told of every frame drawn, if set

  ControlPositions ReadControls() override { return controls; }
  void DrawFrame() override {
    ++frames;
    if (onFrame) onFrame();
  }
  void PumpMessages() override { Pass(); }
  void WaitForMessages() override { Pass(); }

 private:
  void Pass() {
    if (auto it = script.find(++passes); it != script.end()) it->second();
    if (passes > 1'000'000) machine_.CommandEnde();  // a run that would never end
  }
  WaveMachine& machine_;
};

// Writes the golden script into `host`: every drive, every boundary mode, a
// pause, the extreme sliders, and a restart in place through `restart` (the
// "Simulation" button on the info page), which is how the caller runs the
// machine.
inline void WriteScript(WaveMachine& m, Host& host, const std::function<void()>& restart) {
  auto& script = host.script;
  auto pulse = [&m, &host] {
    host.controls.coupling = PulseCouplingPosition;
    host.controls.amplitude = PulseAmplitudePosition;
    m.CommandPulse();
  };
  script[1] = [&m] { m.CommandAN(); };
  script[3000] = pulse;  // during the harmonic drive: not used until "AUS"
  script[6000] = [&m] { m.CommandAUS(); };
  script[8000] = [&host] { host.controls.Check(Boundary::FixedEnd); };
  script[9000] = [&m] { m.CommandAN(); };
  script[12000] = [&m] { m.CommandStopp(); };
  script[12050] = [&m] { m.CommandWeiter(); };
  script[13000] = [&host] {
    host.controls.Check(Boundary::LooseEnd);
    host.controls.speed = 100;  // the largest time step
  };
  script[16000] = [&m] { m.CommandAUS(); };
  script[17000] = [&m] { m.CommandNULL(); };
  script[17100] = pulse;
  script[20000] = [&host] {
    host.controls.Check(Boundary::RunningWave);
    host.controls.frequency = 200;  // the highest frequency
    host.controls.speed = 3;        // the smallest time step
  };
  script[21000] = [&m] { m.CommandAN(); };
  script[24000] = [&m] { m.CommandInfo(); };
  script[24001] = restart;  // "Simulation" on the info page: restart in place
  script[24100] = [&m] { m.CommandAN(); };
  script[28000] = pulse;
  script[29000] = [&m] { m.CommandAUS(); };
  script[32000] = [&m] { m.CommandEnde(); };
}

// The golden run in the blocking loop, as the desktop window runs it.
inline void RunBlocking(WaveMachine& m, Host& host) {
  WriteScript(m, host, [&m, &host] { RunSimulation(m, host); });
  RunSimulation(m, host);
}

// The same run pass by pass, as a browser's frame callback runs it.
inline void RunByPasses(WaveMachine& m, Host& host) {
  WriteScript(m, host, [&m] { StartRun(m); });
  if (!StartRun(m)) return;
  while (RunPass(m, host)) {
  }
}

}  // namespace korvando::golden
