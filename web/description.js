// SPDX-License-Identifier: GPL-3.0-or-later
// The animation's description for a screen reader: the run, the drive of
// pendulum 1, the boundary and the marker lines, in the desktop's words,
// renewed when one of them changes.
const Context = "korvando::AnimationDescription";

export function Describe(texts, state, shutters, leftPendulum, rightPendulum) {
  const tr = (text) => texts.tr(Context, text);
  const run = !(state & 1) ? tr("Die Simulation ist nicht gestartet.")
            : state & 2 ? tr("Die Simulation ist angehalten.")
            : tr("Die Simulation läuft.");
  const drive = state & 64 ? tr("Das erste Pendel wird von Hand geführt.")
              : state & 4 ? tr("Das erste Pendel wird harmonisch angeregt.")
              : state & 8 ? tr("Das erste Pendel folgt einer Störung, einem einzelnen Puls.")
              : tr("Das erste Pendel klingt ohne Anregung ab.");
  const boundary = state & 16 ? tr("Festes Ende.") : state & 32 ? tr("Loses Ende.") : tr("Fortlaufende Welle.");
  const markers = (shutters ? tr("Blenden an: links bis Pendel %1, rechts ab Pendel %2.")
                            : tr("Markierungslinien bei Pendel %1 und Pendel %2."))
                      .replace("%1", String(leftPendulum)).replace("%2", String(rightPendulum));
  return [run, drive, boundary, markers].join(" ");
}
