// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel's media page, as the desktop's: a second medium from a
// junction pendulum on, its inertia and coupling against the first
// medium's, and their numbers as the core words them.
import { JoinedReadings } from "./readings.js";
import { LabPage, PartsIn, SetText } from "./lab_parts.js";
import { CheckBox } from "./lab_measurements.js";

// The limits the core keeps (sim/media.h), for the boxes' arrows.
const Junctions = { min: 5, max: 60, step: 1 };
const Ratios = { min: 0.25, max: 4, step: 0.05 };

/** @param {import("./core.js").Core} core @param {import("./core.js").LabLayout} lab
 *  @param {import("./texts.js").Texts} texts @param {HTMLElement} panel @param {{ Refresh: () => void }} hooks */
export function MakeMediaPage(core, lab, texts, panel, hooks) {
  const page = LabPage(panel, "MediaPage", lab, texts);
  page.hidden = true;
  const parts = PartsIn(page, lab, texts);
  const { Place, Label, Button } = parts;
  Label("MediaLabel").classList.add("heading");
  const back = Button("MediaBackButton");
  const on = CheckBox(parts, "MediumBox");
  /** @param {string} name @param {{ min: number, max: number, step: number }} range */
  const NumberBox = (name, range) => {
    Label(name.replace(/Box$/, "Label"));
    const box = Place(document.createElement("input"), name);
    box.type = "number";
    box.className = "number";
    box.min = String(range.min);
    box.max = String(range.max);
    box.step = String(range.step);
    return box;
  };
  const junction = NumberBox("JunctionBox", Junctions);
  const massRatio = NumberBox("MassRatioBox", Ratios);
  const couplingRatio = NumberBox("CouplingRatioBox", Ratios);
  const reading = Label("MediaReading");
  const matched = CheckBox(parts, "MatchedEndBox");
  matched.addEventListener("change", () => {
    core.SetMatchedEnd(matched.checked);
    hooks.Refresh();
  });

  // The boxes show the core's medium, whoever set it.
  const Show = () => {
    const m = core.Medium();
    on.checked = m.on;
    junction.value = String(m.junction);
    massRatio.value = String(m.massRatio);
    couplingRatio.value = String(m.couplingRatio);
    matched.checked = core.MatchedEnd();
  };
  // Every box hands the whole medium to the core, which keeps its limits.
  const Take = () => {
    core.SetMedium({
      on: on.checked, junction: Math.round(Number(junction.value)), massRatio: Number(massRatio.value),
      couplingRatio: Number(couplingRatio.value),
    });
    Show();
    hooks.Refresh();
  };
  on.addEventListener("change", Take);
  for (const box of [junction, massRatio, couplingRatio]) box.addEventListener("change", Take);
  Show();
  return {
    page,
    back,
    Show,
    Refresh: () => {
      const text = JoinedReadings(texts, core.LabReadings()).MediaReading;
      SetText(reading, text ?? "");
    },
  };
}
