// SPDX-License-Identifier: GPL-3.0-or-later
// The chain's number type. The program integrates in the 80-bit extended
// format (`long double` on x86-64); a build for another platform, or to
// compare precisions, can choose `double` with KORVANDO_REAL_DOUBLE (the CMake
// option KORVANDO_REAL=double). In WebAssembly `long double` is a 128-bit
// software type, so there the choice matters for speed as well.
#pragma once

#include <limits>

namespace korvando {

#ifdef KORVANDO_REAL_DOUBLE
using Real = double;
#else
using Real = long double;
#endif

// The bytes of a Real that carry its value (the 80-bit format leaves the rest
// of its 16 bytes as padding): what a hash of the chain may read.
inline constexpr int RealValueBytes = std::numeric_limits<Real>::digits == 64 ? 10 : static_cast<int>(sizeof(Real));

}  // namespace korvando
