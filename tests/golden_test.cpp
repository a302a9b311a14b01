// SPDX-License-Identifier: GPL-3.0-or-later
// The golden run: one scripted run through every drive and boundary mode, its
// final chain hashed bit for bit and compared with the stored value. It pins
// the arithmetic itself, so a lost -ffp-contract=off, a reordered sum or a
// compiler that evaluates differently shows here. Built at -O0 and at -O2, by
// GCC and by Clang; all four must give the one stored value.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <cstdio>

#include "scripted_host.h"

namespace korvando {
namespace {

using testing::ScriptedHost;

// FNV-1a over the bytes that carry a value: the 80 bits of each extended
// number (the rest of its 16 bytes is padding), the 64 of each double.
class Fnv1a {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ULL;
  }
  void Add(long double x) { Add(&x, 10); }
  void Add(double x) { Add(&x, sizeof x); }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::uint64_t HashOfState(const WaveMachine& m) {
  Fnv1a hash;
  for (int i = 1; i <= ChainCapacity; ++i) {
    hash.Add(m.Chain[i].X);
    hash.Add(m.Chain[i].V);
  }
  hash.Add(m.SimTime);
  hash.Add(m.ReleaseX);
  hash.Add(m.HoldX);
  return hash.Value();
}

constexpr std::uint64_t GoldenHash = 0x8fed6022e6c67cf8ULL;

TEST(GoldenRun, EveryDriveAndBoundaryModeGiveTheStoredChainBitForBit) {
  WaveMachine m;
  ScriptedHost host(m);
  auto& script = host.script;
  auto pulse = [&] {
    host.controls.coupling = PulseCouplingPosition;
    host.controls.amplitude = PulseAmplitudePosition;
    m.CommandPulse();
  };
  script[1] = [&] { m.CommandAN(); };
  script[3000] = pulse;  // during the harmonic drive: not used until "AUS"
  script[6000] = [&] { m.CommandAUS(); };
  script[8000] = [&] { host.controls.Check(Boundary::FixedEnd); };
  script[9000] = [&] { m.CommandAN(); };
  script[12000] = [&] { m.CommandStopp(); };
  script[12050] = [&] { m.CommandWeiter(); };
  script[13000] = [&] {
    host.controls.Check(Boundary::LooseEnd);
    host.controls.speed = 100;  // the largest time step
  };
  script[16000] = [&] { m.CommandAUS(); };
  script[17000] = [&] { m.CommandNULL(); };
  script[17100] = pulse;
  script[20000] = [&] {
    host.controls.Check(Boundary::RunningWave);
    host.controls.frequency = 200;  // the highest frequency
    host.controls.speed = 3;    // the smallest time step
  };
  script[21000] = [&] { m.CommandAN(); };
  script[24000] = [&] { m.CommandInfo(); };
  script[24001] = [&] { RunSimulation(m, host); };  // "Simulation" on the info page: restart in place
  script[24100] = [&] { m.CommandAN(); };
  script[28000] = pulse;
  script[29000] = [&] { m.CommandAUS(); };
  script[32000] = [&] { m.CommandEnde(); };
  RunSimulation(m, host);
  ASSERT_EQ(host.frames, 32000 - 50);  // one frame per pass but the 50 of the pause
  const std::uint64_t hash = HashOfState(m);
  char printed[32];
  std::snprintf(printed, sizeof printed, "0x%016llx", static_cast<unsigned long long>(hash));
  EXPECT_EQ(hash, GoldenHash) << "final state hashes to " << printed;
}

}  // namespace
}  // namespace korvando
