#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The simulation core and the renderer built for WebAssembly by Emscripten and
# run under node: the golden run in the chain's default precision there (a
# 128-bit long double) and in double, each against its own stored hash.
# Usage: wasm_test.sh EM++ NODE SOURCE_DIR WORK_DIR
set -euo pipefail
emxx=$1 node=$2 source=$3 work=$4
mkdir -p "$work/include"
# nlohmann's JSON library, header-only, from Debian's package: its folder
# alone, not the rest of the system's headers; Eigen's own folder holds only Eigen.
ln -sfn /usr/include/nlohmann "$work/include/nlohmann"
# Debian's Emscripten finds its JavaScript modules (acorn) here when the
# machine's node is not Debian's own.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
status=0
for real in long-double double; do
  define=()
  [ "$real" = double ] && define=(-DKORVANDO_REAL_DOUBLE)
  echo "== the chain in $real"
  "$emxx" -std=c++20 -O2 -ffp-contract=off -Wall -Wextra -Werror "${define[@]}" \
    -I"$source" -I"$source/tests/sim" -isystem "$work/include" -isystem /usr/include/eigen3 "$source/tests/wasm/golden_main.cpp" \
    "$source"/sim/*.cpp "$source"/display/*.cpp \
    -sENVIRONMENT=node -o "$work/golden_$real.js"
  "$node" --no-experimental-fetch "$work/golden_$real.js" || status=1
done
exit $status
