// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel's resonances page, as the desktop's: the eigenfrequencies
// (one chosen drives the chain at exactly its ω), the drive's ω, the wave
// speeds and the energy, the resonance curve and the mode bars drawn by
// display/, and the curve measured on copies of the chain while the run
// goes on.
import { Chart } from "./core.js";
import { JoinedReadings, NumberWritten, ReadingWritten } from "./readings.js";
import { DrawChart, LabPage, PartsIn, SetText } from "./lab_parts.js";

// About 5 ms of cycles every 10 ms: the run goes on meanwhile.
const SliceMs = 10;

/**
 * What the resonances' page asks of the lab view and the page.
 * @typedef {object} ResonancesHooks
 * @property {() => void} Refresh the lab view renewed
 * @property {() => number} Scale device pixels to a pixel of the panel
 * @property {() => void} Start the run started if it was not ("Simulation")
 * @property {() => void} TakeDamping the damping slider shows the session's damping
 */

// Measuring the resonance curve: "Messen", its progress and "Abbrechen".
/** @param {ReturnType<typeof PartsIn>} parts @param {import("./core.js").Core} core
 * @param {ResonancesHooks} hooks */
function MakeMeasuring(parts, core, hooks) {
  const { Place, Button } = parts;
  const measure = Button("MeasureButton");
  const progress = Place(document.createElement("progress"), "MeasureProgress");
  progress.max = 100;
  progress.value = 0;
  const cancel = Button("CancelMeasureButton");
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
    /** @param {boolean} measuring @param {string} state the time still to compute and the points not settled */
    Show: (measuring, state) => {
      measure.disabled = measuring;
      cancel.disabled = !measuring;
      if (progress.title !== state) {
        progress.title = state;
        progress.setAttribute("aria-description", state);
      }
    },
  };
}

/** @param {import("./core.js").Core} core @param {import("./core.js").LabLayout} lab
 *  @param {import("./texts.js").Texts} texts @param {HTMLElement} panel @param {ResonancesHooks} hooks */
export function MakeResonancesPage(core, lab, texts, panel, hooks) {
  const page = LabPage(panel, "ResonancePage", lab, texts);
  page.hidden = true;
  const parts = PartsIn(page, lab, texts);
  const { Place, Label, Button, Canvas } = parts;
  Label("ResonanceLabel").classList.add("heading");
  const toMeasurements = Button("MeasurementsPageButton");
  const modeList = Place(document.createElement("select"), "ModeList");
  modeList.className = "choice modes";
  modeList.size = 8;
  Label("OmegaLabel");
  const omegaBox = Place(document.createElement("input"), "OmegaBox");
  omegaBox.className = "number";
  omegaBox.inputMode = "decimal";
  const sliderOmega = Button("SliderOmegaButton");
  const standingWave = Button("StandingWaveButton");
  const buildUp = Button("BuildUpButton");
  /** @type {Record<string, HTMLElement>} */
  const readings = {};
  for (const name of ["StandingWaveReading", "WaveSpeedsReading", "EnergyReading", "CurveLabel", "CurveScale", "BarsLabel", "BarsScale"]) {
    readings[name] = Label(name);
  }
  readings.CurveLabel.classList.add("heading");
  readings.BarsLabel.classList.add("heading");
  const curve = Canvas("CurveBox");
  const barsBox = Canvas("BarsBox");
  const measuring = MakeMeasuring(parts, core, hooks);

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
    standingWave.disabled = buildUp.disabled = !r.standing;
    measuring.Show(r.measuring, r.measurement.map((reading) => ReadingWritten(texts, reading)).join(" "));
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
  /** @param {boolean} settled */
  const StartStandingWave = (settled) => {
    const start = core.StandingWave(settled);
    hooks.TakeDamping();
    hooks.Refresh();
    if (start) hooks.Start();
  };
  standingWave.addEventListener("click", () => StartStandingWave(true));
  buildUp.addEventListener("click", () => StartStandingWave(false));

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
