// SPDX-License-Identifier: GPL-3.0-or-later
// The golden run's final chain hashed bit for bit against the stored value of
// its precision. It pins the arithmetic itself, so a lost -ffp-contract=off, a
// reordered sum or a compiler that evaluates differently shows here. Built at
// -O0 and at -O2, by GCC and by Clang, in the program's precision (all four
// must give the one stored value) and with the chain in double.
#include <gtest/gtest.h>

#include <cstdio>

#include "golden_run.h"

namespace korvando {
namespace {

std::string Hex(std::uint64_t hash) {
  char printed[32];
  std::snprintf(printed, sizeof printed, "0x%016llx", static_cast<unsigned long long>(hash));
  return printed;
}

TEST(GoldenRun, EveryDriveAndBoundaryModeGiveTheStoredChainBitForBit) {
  WaveMachine m;
  golden::Host host(m);
  golden::RunBlocking(m, host);
  ASSERT_EQ(host.frames, golden::ExpectedFrames);
  const std::uint64_t hash = golden::HashOfState(m);
  EXPECT_EQ(hash, golden::StoredHash()) << "final state hashes to " << Hex(hash);
}

// A front end that cannot block runs the same passes from its own callback:
// the same frames, the same chain.
TEST(GoldenRun, RunPassByPassGivesTheBlockingLoopsChain) {
  WaveMachine m;
  golden::Host host(m);
  golden::RunByPasses(m, host);
  EXPECT_FALSE(m.LoopActive);
  ASSERT_EQ(host.frames, golden::ExpectedFrames);
  const std::uint64_t hash = golden::HashOfState(m);
  EXPECT_EQ(hash, golden::StoredHash()) << "final state hashes to " << Hex(hash);
}

}  // namespace
}  // namespace korvando
