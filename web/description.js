// SPDX-License-Identifier: GPL-3.0-or-later
// The animation's description for a screen reader, in the page's language:
// the session's four sentences (the run, the drive of pendulum 1, the
// boundary and the marker lines), the last with the pendulums it names.
export function Describe(texts, words) {
  const [run, drive, boundary, markers] = words.sentences.map((source) => texts.tr(words.context, source));
  return [run, drive, boundary, markers.replace("%1", String(words.left)).replace("%2", String(words.right))].join(" ");
}
