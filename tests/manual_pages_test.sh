#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages (English and German) as built: every section heading once,
# and groff reads them without a warning.
# Usage: manual_pages_test.sh BUILD_DIR
set -euo pipefail
status=0
for page in "$1"/man/en/korvando.1 "$1"/man/de/korvando.1; do
  twice=$(grep '^\.SH' "$page" | sort | uniq -d)
  if [ -n "$twice" ]; then
    echo "FAIL $page: section heading more than once: $twice"
    status=1
  fi
  warnings=$(groff -man -K utf8 -ww -z "$page" 2>&1 || true)
  if [ -n "$warnings" ]; then
    echo "FAIL $page: groff warns: $warnings"
    status=1
  fi
  [ $status -eq 0 ] && echo "ok   $page"
done
exit $status
