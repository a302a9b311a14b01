#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The experiment files' MIME type as the desktop's shared MIME database sees
# it: by the suffix, and by the content alone where the suffix is missing or
# wrong (a file saved from a browser, a desktop without a file manager),
# while other JSON stays JSON.
# Usage: mime_type_test.sh MIME_XML
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/share/mime/packages"
cp "$1" "$scratch/share/mime/packages/"
update-mime-database "$scratch/share/mime" 2>/dev/null
experiment='{
    "format": "korvando-experiment",
    "version": 1,
    "frequency": 10.6
}'
printf '%s\n' "$experiment" > "$scratch/versuch.korvando"
printf '%s\n' "$experiment" > "$scratch/versuch"
printf '%s\n' "$experiment" > "$scratch/versuch.json"
printf '{"format":"korvando-experiment","version":1}\n' > "$scratch/compact"
printf '{"format": "something else"}\n' > "$scratch/other.json"
status=0
expect() {
  local type
  type=$(XDG_DATA_HOME="$scratch/share" XDG_DATA_DIRS="$scratch/share:/usr/share" \
         gio info -a standard::content-type "$scratch/$1" | sed -n 's/^ *standard::content-type: //p')
  if [ "$type" = "$2" ]; then echo "ok   $1: $type"; else echo "FAIL $1: $type, not $2"; status=1; fi
}
expect versuch.korvando application/x-korvando
expect versuch application/x-korvando
expect versuch.json application/x-korvando
expect compact application/x-korvando
expect other.json application/json
exit $status
