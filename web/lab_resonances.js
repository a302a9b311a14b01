// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel's resonances page, as the desktop's: the eigenfrequencies
// (one chosen drives the chain at exactly its ω), the drive's ω, the wave
// speeds and the energy, the resonance curve and the mode bars drawn by
// display/, and the curve measured on copies of the chain while the run
// goes on.
import { Chart } from "./core.js";
import { LabContext, JoinedReadings, NumberWritten, ReadingWritten } from "./readings.js";
import { DrawChart, LabPage, PartsIn, SetText } from "./lab_parts.js";

// About 5 ms of cycles every 10 ms: the run goes on meanwhile.
const SliceMs = 10;

/**
 * What the resonances' page asks of the lab view and the page.
 * @typedef {object} ResonancesHooks
 * @property {() => void} Refresh the lab view renewed
 * @property {() => number} Scale device pixels to a pixel of the panel
 */

// Measuring the resonance curve: "Messen", its progress and "Abbrechen".
/** @param {ReturnType<typeof PartsIn>} parts @param {import("./core.js").Core} core
 * @param {import("./texts.js").Texts} texts @param {ResonancesHooks} hooks */
function MakeMeasuring(parts, core, texts, hooks) {
  const { Place, Button } = parts;
  /** @param {string} source */
  const tr = (source) => texts.tr(LabContext, source);
  const measure = Button("MeasureButton", 8, 656, 90, 22, tr("Messen"));
  measure.setAttribute("aria-description",
                       tr("Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft."));
  const progress = Place(document.createElement("progress"), "MeasureProgress", 104, 658, 110, 18);
  progress.max = 100;
  progress.value = 0;
  progress.setAttribute("aria-label", tr("Fortschritt der Messung"));
  const cancel = Button("CancelMeasureButton", 220, 656, 72, 22, tr("Abbrechen"));
  cancel.disabled = true;

  let slices = 0;
  const StopSlices = () => clearInterval(slices);
  const StopMeasuring = () => {
    StopSlices();
    core.MeasureStop();
    hooks.Refresh();
  };
  measure.addEventListener("click", () => {
    core.MeasureStart();
    progress.value = 0;
    StopSlices();
    slices = window.setInterval(() => {
      const done = core.MeasureSlice();
      if (done < 0) {
        progress.value = 100;
        StopMeasuring();
      } else {
        progress.value = done;
      }
    }, SliceMs);
    hooks.Refresh();
  });
  cancel.addEventListener("click", StopMeasuring);

  return {
    StopSlices,
    /** @param {boolean} measuring */
    Show: (measuring) => {
      measure.disabled = measuring;
      cancel.disabled = !measuring;
    },
  };
}

/** @param {import("./core.js").Core} core @param {import("./texts.js").Texts} texts @param {HTMLElement} panel
 *  @param {ResonancesHooks} hooks */
export function MakeResonancesPage(core, texts, panel, hooks) {
  /** @param {string} source */
  const tr = (source) => texts.tr(LabContext, source);
  const page = LabPage(panel, "ResonancePage");
  page.hidden = true;
  const { Place, Label, Button, Canvas } = PartsIn(page);
  Label("ResonanceLabel", 8, 8, 180, 16, tr("Resonanzen")).classList.add("heading");
  const toMeasurements = Button("MeasurementsPageButton", 196, 4, 96, 22, tr("Messwerte"));
  const modeList = Place(document.createElement("select"), "ModeList", 8, 30, 284, 150);
  modeList.className = "choice modes";
  modeList.size = 8;
  modeList.setAttribute("aria-label", tr("Eigenfrequenzen"));
  modeList.title = tr("Eine Eigenfrequenz gewählt: die Anregung schwingt genau mit ihr.");
  Label("OmegaLabel", 8, 190, 30, 16, tr("ω ="));
  const omegaBox = Place(document.createElement("input"), "OmegaBox", 40, 186, 120, 22);
  omegaBox.className = "number";
  omegaBox.inputMode = "decimal";
  omegaBox.setAttribute("aria-label", tr("Frequenz ω der Anregung"));
  const sliderOmega = Button("SliderOmegaButton", 168, 186, 124, 22, tr("wie der Regler"));
  sliderOmega.setAttribute("aria-description", tr("Der Regler „Frequenz“ bestimmt die Anregung wieder."));
  /** @type {Record<string, HTMLElement>} */
  const readings = {};
  for (const [name, top, height] of /** @type {[string, number, number][]} */ ([
    ["WaveSpeedsReading", 214, 80], ["EnergyReading", 296, 32], ["CurveLabel", 330, 16], ["CurveScale", 490, 32],
    ["BarsLabel", 524, 16], ["BarsScale", 636, 16]])) {
    readings[name] = Label(name, 8, top, 284, height, "");
  }
  readings.CurveLabel.classList.add("heading");
  readings.BarsLabel.classList.add("heading");
  const curve = Canvas("CurveBox", 8, 348, 284, 140);
  curve.setAttribute("aria-label", tr("Resonanzkurve"));
  const barsBox = Canvas("BarsBox", 8, 542, 284, 90);
  barsBox.setAttribute("aria-label", tr("Eigenschwingungen"));
  const measuring = MakeMeasuring(PartsIn(page), core, texts, hooks);

  /** @param {HTMLCanvasElement} canvas @param {number} chart */
  const Draw = (canvas, chart) =>
    DrawChart(core, canvas, chart, hooks.Scale(), [canvas.offsetWidth, canvas.offsetHeight]);
  let modesShown = "";
  /** @type {import("./core.js").Resonances|null} */
  let resonance = null;
  const Refresh = () => {
    const r = resonance = core.Resonances();
    for (const [name, text] of Object.entries(JoinedReadings(texts, r.readings))) {
      if (readings[name]) SetText(readings[name], text);
    }
    const modes = JSON.stringify(r.modes);
    if (modes !== modesShown) {
      modesShown = modes;
      modeList.replaceChildren(...r.modes.map((mode) => {
        const option = document.createElement("option");
        option.textContent = ReadingWritten(texts, mode.reading);
        option.value = String(mode.omega);
        option.disabled = mode.omega <= 0;
        return option;
      }));
    }
    if (document.activeElement !== omegaBox) {
      omegaBox.value = NumberWritten(texts.language, { value: r.omega, decimals: 3, form: "fixed" });
    }
    sliderOmega.disabled = !r.chosen;
    measuring.Show(r.measuring);
    Draw(curve, Chart.Curve);
    Draw(barsBox, Chart.Bars);
    curve.setAttribute("aria-description", readings.CurveLabel.textContent + "; " + readings.CurveScale.textContent);
    barsBox.setAttribute("aria-description", readings.BarsLabel.textContent + "; " + readings.BarsScale.textContent);
  };
  /** @param {number} omega 0: the slider's */
  const ChooseOmega = (omega) => {
    core.ChooseOmega(omega);  // the "Frequenz" slider shows its nearest position
    hooks.Refresh();
  };
  modeList.addEventListener("change", () => {
    const omega = Number(modeList.value);
    if (omega > 0) ChooseOmega(omega);
  });
  omegaBox.addEventListener("change", () => {
    const omega = Number(omegaBox.value.trim().replace(",", "."));
    if (Number.isFinite(omega) && resonance) ChooseOmega(Math.min(resonance.top, Math.max(0.001, omega)));
    else hooks.Refresh();
  });
  sliderOmega.addEventListener("click", () => ChooseOmega(0));

  // The two charts for the worksheet picture, at `s` pixels a pixel.
  /** @param {number} s @returns {import("./pictures.js").PrintDiagram[]} */
  const PrintDiagrams = (s) =>
    /** @type {[HTMLElement, HTMLElement, HTMLCanvasElement, number][]} */ ([
      [readings.CurveLabel, readings.CurveScale, curve, Chart.Curve],
      [readings.BarsLabel, readings.BarsScale, barsBox, Chart.Bars]]).map(([title, note, box, chart]) => {
      /** @type {[number, number]} */
      const size = [parseInt(box.style.width, 10), parseInt(box.style.height, 10)];
      const canvas = document.createElement("canvas");
      DrawChart(core, canvas, chart, s, size);
      return { title: title.textContent ?? "", note: (note.textContent ?? "").replace(/\n/g, " "), width: size[0],
               height: size[1], canvas };
    });

  return { page, toMeasurements, Refresh, PrintDiagrams, StopSlices: measuring.StopSlices };
}
