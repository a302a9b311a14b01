#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition: sim/, display/ and front/ with the page's C
# interface compiled to WebAssembly by Debian's Emscripten, then put together into one
# self-contained HTML file.
# Usage: web/build.sh OUT_DIR   (gives OUT_DIR/korvando.html)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$source_dir/build-web}
mkdir -p "$out"
# Debian's Emscripten finds its JavaScript modules here when the machine's
# node is not Debian's own.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# The core built from the same CMake targets as the desktop's (sim/,
# display/, front/) with the page's exports (web/CMakeLists.txt). The chain
# in double: measured against the desktop's (tests/web), and fast where the
# 128-bit long double of WebAssembly is soft-float.
emcmake cmake -S "$source_dir" -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release -DKORVANDO_REAL=double \
  -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$out/cmake" --target korvando_core -j "$(nproc)"
cp "$out/cmake/korvando_core.js" "$out/cmake/korvando_core.wasm" "$out/"
python3 "$source_dir/web/build_page.py" --core-js "$out/korvando_core.js" --core-wasm "$out/korvando_core.wasm" \
  --translations "$source_dir/translations" --assets "$source_dir/assets" --out "$out/korvando.html"
# Served over HTTP(S), the page installs as an app: its manifest, its icons
# drawn from the one SVG source, and the service worker that keeps them for
# working with no network (its cache named by a hash of what it keeps).
mkdir -p "$out/icons"
cp "$source_dir/assets/korvando.svg" "$out/icons/korvando.svg"
for size in 192 512; do
  rsvg-convert --width=$size --height=$size --output="$out/icons/korvando-$size.png" "$source_dir/assets/korvando.svg"
done
cp "$source_dir/web/manifest.webmanifest" "$out/manifest.webmanifest"
kept=(korvando.html manifest.webmanifest icons/korvando-192.png icons/korvando-512.png icons/korvando.svg)
version=$(cd "$out" && cat "${kept[@]}" | sha256sum | cut -c1-16)
files=$(printf '"%s",' "${kept[@]}")
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|[${files%,}]|" "$source_dir/web/service_worker.js" > "$out/service_worker.js"
echo "$out/korvando.html: $(stat -c %s "$out/korvando.html") bytes"
