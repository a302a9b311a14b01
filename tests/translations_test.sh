#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation (translations/korvando_<code>.ts) covers every text in the
# code (the Qt program, the window layout's captions, the experiment files'
# messages) and every text the page passes through its translation (tr in
# web/*.js), and its sources are what Qt's lupdate makes of the code now
# (cmake --build build --target update_translations brings them up to date;
# then translate what is new).
# Usage: translations_test.sh LUPDATE SOURCE_DIR
set -eu
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
found=0
for ts in "$source_dir"/translations/korvando_*.ts; do
  found=1
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  "$lupdate" -silent -locations none -no-obsolete -I "$source_dir" -source-language de_DE \
    "$source_dir/ui" "$source_dir/front/window_layout.h" "$source_dir/sim/experiment_messages.h" "$source_dir/front/lab_readings.h" "$source_dir/front/media_readings.h" "$source_dir/front/page_texts.h" "$source_dir/front/guide_texts.h" \
    "$source_dir/front/ready_experiments.h" "$source_dir/front/animation_state.h" "$source_dir/front/lab_layout.h" -ts "$work/$name"
  if grep -q 'type="unfinished"' "$work/$name"; then
    echo "$name: $(grep -c 'type="unfinished"' "$work/$name") texts without a translation (context: German source):"
    python3 - "$work/$name" <<'PY'
import sys, xml.etree.ElementTree as ElementTree
for context in ElementTree.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        if message.find("translation").get("type") == "unfinished":
            print(f"  {context.findtext('name')}: {message.findtext('source')!r}")
PY
    status=1
  fi
  if ! cmp -s "$ts" "$work/$name"; then
    echo "translations/$name is not up to date with the code:"
    diff -u "$ts" "$work/$name" || true
    status=1
  fi
done
if [ $found = 0 ]; then
  echo "no translations/korvando_*.ts"
  exit 1
fi
# The page's own literals given to its translation must be sources there too,
# or every language would show them in German.
python3 - "$source_dir" <<'PY' || status=1
import json, pathlib, re, sys, xml.etree.ElementTree as ElementTree
root = pathlib.Path(sys.argv[1])
sources = {m.findtext("source") for m in ElementTree.parse(root / "translations/korvando_en.ts").getroot().iter("message")}
# tr(source), tr(context, source), trn(context, source, count) and the
# page's wrappers of them; a source that is no literal comes from the core,
# whose texts lupdate reads.
literal = r'"(?:[^"\\]|\\.)*"'
call = re.compile(r"\b(?:trn?|ViewText|Text)\(\s*(" + literal + r"|[\w.]+)\s*(?:,\s*(" + literal + r"|[\w.]+))?")
missing = []
for script in sorted((root / "web").glob("*.js")):
    for line_number, line in enumerate(script.read_text(encoding="utf-8").splitlines(), 1):
        for first, second in call.findall(line):
            given = second or first
            if not given.startswith('"'):
                continue
            text = json.loads(given)
            if text not in sources:
                missing.append(f"  web/{script.name}:{line_number}: {text!r}")
if missing:
    print("Texts of the page that no translation holds (mark them in the code the lupdate sources read):")
    print("\n".join(missing))
    sys.exit(1)
PY
exit $status
