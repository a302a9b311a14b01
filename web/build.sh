#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition: sim/ and display/ with the page's C interface
# compiled to WebAssembly by Debian's Emscripten, then put together into one
# self-contained HTML file.
# Usage: web/build.sh OUT_DIR   (gives OUT_DIR/korvando.html)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$source_dir/build-web}
mkdir -p "$out"
# Debian's Emscripten finds its JavaScript modules here when the machine's
# node is not Debian's own.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emxx=${EMXX:-em++}
# The chain in double: measured against the desktop's (tests/web), and fast
# where the 128-bit long double of WebAssembly is soft-float.
# nlohmann's JSON library (experiment documents), header-only, from Debian's
# package: its folder alone, not the rest of the system's headers.
mkdir -p "$out/include"
ln -sfn /usr/include/nlohmann "$out/include/nlohmann"
"$emxx" -std=c++20 -O3 -ffp-contract=off -Wall -Wextra -Werror -DKORVANDO_REAL_DOUBLE -I"$source_dir" \
  -isystem "$out/include" "$source_dir/web/page_core.cpp" \
  "$source_dir"/sim/{chain_response,commands,experiment,measurement_table,run_loop,step,steady_clock,wave_machine}.cpp \
  "$source_dir"/display/{frame,lab_charts,pictures,plot,raster}.cpp \
  -sMODULARIZE=1 -sEXPORT_NAME=createKorvandoCore -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 \
  -sEXPORTED_FUNCTIONS='["_malloc","_free"]' -sEXPORTED_RUNTIME_METHODS='["HEAPU8","UTF8ToString"]' \
  -o "$out/korvando_core.js"
python3 "$source_dir/web/build_page.py" --core-js "$out/korvando_core.js" --core-wasm "$out/korvando_core.wasm" \
  --ts "$source_dir/translations/korvando_en.ts" --assets "$source_dir/assets" --out "$out/korvando.html"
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
