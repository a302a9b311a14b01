#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The English translation covers every text in the code (the Qt program and
# the window layout's captions and the experiment files' messages), and its source is
# what Qt's lupdate makes of the code now (cmake --build build --target
# update_translations brings it up to date; then translate what is new).
# Usage: translations_test.sh LUPDATE SOURCE_DIR
set -eu
lupdate=$1
source_dir=$2
ts=$source_dir/translations/korvando_en.ts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/korvando_en.ts"
"$lupdate" -silent -locations none -no-obsolete -I "$source_dir" -source-language de_DE -target-language en \
  "$source_dir/ui" "$source_dir/front/window_layout.h" "$source_dir/sim/experiment_messages.h" "$source_dir/front/lab_readings.h" "$source_dir/front/media_readings.h" "$source_dir/front/page_texts.h" "$source_dir/front/guide_texts.h" \
  "$source_dir/front/ready_experiments.h" "$source_dir/front/animation_state.h" "$source_dir/front/lab_layout.h" -ts "$work/korvando_en.ts"
status=0
if grep -q 'type="unfinished"' "$work/korvando_en.ts"; then
  echo "Texts without an English translation:"
  grep -B3 'type="unfinished"' "$work/korvando_en.ts" | grep '<source>'
  status=1
fi
if ! cmp -s "$ts" "$work/korvando_en.ts"; then
  echo "translations/korvando_en.ts is not up to date with the code:"
  diff -u "$ts" "$work/korvando_en.ts" || true
  status=1
fi
exit $status
