// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view in the page: a panel right of the window's layout, as the
// desktop's, with two pages (web/lab_measurements.js, web/lab_resonances.js)
// whose readouts the core words (front/lab_readings.h) and whose diagrams
// display/ draws at the device's resolution. The page lays them out and
// writes the numbers in its language.
import { MeasurementTable } from "./core.js";
import { LabContext, ReadingWritten } from "./readings.js";
import { MakeMeasurementsPage } from "./lab_measurements.js";
import { MakeResonancesPage } from "./lab_resonances.js";
import { DecimalSign } from "./texts.js";
import { MakeMediaPage } from "./lab_media.js";
import { PartsIn } from "./lab_parts.js";

const RefreshMs = 100;  // the readouts renewed at most ten times a second

/**
 * What the lab view asks of the page.
 * @typedef {object} LabHooks
 * @property {(rate: number) => void} SetCycleRate
 * @property {() => void} Shown the chain shown anew
 * @property {() => string[]} ReadyNames
 * @property {(index: number) => void} StartReady
 * @property {() => boolean} Running whether the run's frames go on, renewing the view
 * @property {() => void} StartRun "Simulation", the run not started yet
 */

// The lab panel right of the window's layout, hidden until it is asked for.
/** @param {HTMLElement} client @param {import("./core.js").Layout} layout @param {import("./texts.js").Texts} texts */
function LabPanelIn(client, layout, texts) {
  const panel = document.createElement("div");
  panel.id = "LabPanel";
  panel.className = "panel lab";
  panel.setAttribute("role", "region");
  panel.setAttribute("aria-label", texts.tr(LabContext, "Laboransicht"));
  Object.assign(panel.style, {
    left: layout.lab.area.left + "px", top: layout.lab.area.top + "px", width: layout.lab.area.width + "px",
    height: layout.lab.area.height + "px",
    background: layout.labFill,
  });
  panel.hidden = true;
  client.append(panel);
  return panel;
}

// While the run goes its frames renew the page shown ten times a second,
// a part a frame (the readouts, then the diagrams): no frame carries the
// whole renewal. Without the run a timer renews it whole.
/** @param {HTMLElement} panel @param {() => (() => void)[]} PartsShown the parts of the page shown */
function Renewer(panel, PartsShown) {
  let part = 0;
  let renewedAt = -Infinity;
  /** @param {number} now the animation frame's time */
  return (now) => {
    if (panel.hidden) return;
    if (part === 0) {
      if (now - renewedAt < RefreshMs) return;
      renewedAt = now;
    }
    const parts = PartsShown();
    part %= parts.length;  // the page shown may have changed between two parts
    parts[part]();
    part = (part + 1) % parts.length;
  };
}

/** @param {import("./core.js").Core} core @param {import("./core.js").Layout} layout
 *  @param {import("./texts.js").Texts} texts @param {HTMLElement} client @param {LabHooks} hooks */
export function MakeLab(core, layout, texts, client, hooks) {
  const panel = LabPanelIn(client, layout, texts);
  let scale = 1;
  const Scale = () => scale;
  const measurements = MakeMeasurementsPage(core, layout, texts, panel, {
    SetCycleRate: hooks.SetCycleRate, Shown: hooks.Shown,
    ReadyNames: hooks.ReadyNames, StartReady: hooks.StartReady, Refresh: () => Refresh(), Scale,
  });
  const resonances = MakeResonancesPage(core, layout, texts, panel, {
    Refresh: () => Refresh(), Scale, Start: hooks.StartRun,
    TakeDamping: () => measurements.ShowDamping(core.DampingPosition()),
  });
  const media = MakeMediaPage(core, layout.lab, texts, panel, { Refresh: () => Refresh() });
  const toMedia = PartsIn(measurements.page, layout.lab, texts).Button("MediaPageButton");
  const OnResonances = () => !resonances.page.hidden;

  // Every readout and the diagrams of the page shown, from the core.
  const Refresh = () => {
    if (panel.hidden) return;
    (OnResonances() ? resonances : !media.page.hidden ? media : measurements).Refresh();
  };
  /** @param {boolean} shown */
  const ShowMedia = (shown) => {
    media.page.hidden = !shown;
    resonances.page.hidden = true;
    measurements.page.hidden = shown;
    (shown ? media.back : toMedia).focus();
    Refresh();
  };
  toMedia.addEventListener("click", () => ShowMedia(true));
  media.back.addEventListener("click", () => ShowMedia(false));
  /** @param {boolean} shown */
  const ShowResonances = (shown) => {
    resonances.page.hidden = !shown;
    measurements.page.hidden = shown;
    (shown ? resonances.toMeasurements : measurements.toResonances).focus();
    Refresh();
  };
  measurements.toResonances.addEventListener("click", () => ShowResonances(true));
  resonances.toMeasurements.addEventListener("click", () => ShowResonances(false));

  const Renew = Renewer(panel, () => (OnResonances() ? resonances : measurements).parts);

  let timer = 0;
  // The measurements of the diagram shown as a table: for a CSV file, or for
  // the clipboard with the language's decimal sign.
  /** @param {boolean} csv */
  const Table = (csv) => {
    const table = OnResonances() ? MeasurementTable.Curve : measurements.Table();
    Refresh();
    const header = core.TableHeader(table).map((h) => ReadingWritten(texts, h));
    const text = core.Table(table, header, csv, DecimalSign(texts.language));
    // The core's byte-order mark is dropped by the decoder of its text; a file keeps it.
    return csv && !text.startsWith("\ufeff") ? "\ufeff" + text : text;
  };
  return {
    panel,
    Refresh,
    Renew,
    // The medium set elsewhere (its junction dragged on the animation): its boxes follow.
    ShowMedium: () => { media.Show(); Refresh(); },
    ShowResonances,
    ShowTempo: measurements.ShowTempo,
    // How far "Einzelschritt" goes, as the list has it, also while the view is hidden.
    ChosenStepSize: measurements.ChosenStepSize,
    Table,
    DiagramName: measurements.DiagramName,
    // The diagrams of the page shown, for the worksheet picture: each with
    // its title, what its colours and scales mean, its size at 1 : 1 and a
    // canvas drawn at `s` pixels a pixel.
    /** @param {number} s */
    PrintDiagrams: (s) => {
      Refresh();
      return (OnResonances() ? resonances : measurements).PrintDiagrams(s);
    },
    get shown() { return !panel.hidden; },
    // Shows or hides the panel; while shown the damping acts and the
    // diagrams record.
    /** @param {boolean} shown */
    SetShown(shown) {
      panel.hidden = !shown;
      core.SetLab(shown);
      measurements.ShowDamping(core.DampingPosition());
      media.Show();
      clearInterval(timer);
      if (!shown) resonances.StopSlices();
      if (shown) {
        timer = window.setInterval(() => { if (!hooks.Running()) Refresh(); }, RefreshMs);
        Refresh();
      }
    },
    /** @param {number} s device pixels to a pixel of the panel */
    SetScale(s) {
      scale = s;
      Refresh();
    },
    /** @param {number} position */
    SetDampingPosition(position) {
      core.SetDampingPosition(position);
      measurements.ShowDamping(position);
      media.Show();
      Refresh();
    },
  };
}
