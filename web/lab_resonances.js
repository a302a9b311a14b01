// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel's resonances page, as the desktop's: the eigenfrequencies
// (one chosen drives the chain at exactly its ω), the drive's ω, the wave
// speeds and the energy, the resonance curve and the mode bars drawn by
// display/, and the curve measured on copies of the chain while the run
// goes on.
import { Chart } from "./core.js";
import { JoinedReadings, LabContext, NumberWritten, ReadingWritten } from "./readings.js";
import { DrawChart, LabPage, PartsIn, SetAttribute, SetText } from "./lab_parts.js";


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

  // A slice with every frame, after the run's: the frame keeps its rate.
  let slices = 0;
  const StopSlices = () => cancelAnimationFrame(slices);
  const StopMeasuring = () => {
    StopSlices();
    core.MeasureStop();
    hooks.Refresh();
  };
  const Slice = () => {
    const done = core.MeasureSlice();
    if (done < 0) {
      // Done, or stopped because the setting changed: the core says which.
      progress.value = Math.round(core.Resonances().progress * 100);
      StopMeasuring();
      return;
    }
    progress.value = done;
    slices = requestAnimationFrame(Slice);
  };
  measure.addEventListener("click", () => {
    core.MeasureStart();
    progress.value = 0;
    StopSlices();
    slices = requestAnimationFrame(Slice);
    hooks.Refresh();
  });
  cancel.addEventListener("click", StopMeasuring);

  return {
    StopSlices,
    /** @param {boolean} measuring @param {number} done its progress, 0 … 1
     * @param {string} state the time still to compute, the points not settled and why one stopped */
    Show: (measuring, done, state) => {
      measure.disabled = measuring;
      cancel.disabled = !measuring;
      // A measurement stopped because the setting changed leaves its bar at 0.
      progress.value = Math.round(done * 100);
      if (progress.title !== state) {
        progress.title = state;
        progress.setAttribute("aria-description", state);
      }
    },
  };
}

// An ω typed into its field: taken, or refused with the limits said beside
// the field, which shows the drive's ω again.
/** @param {import("./core.js").Core} core @param {import("./texts.js").Texts} texts
 *  @param {HTMLInputElement} omegaBox @param {() => void} refresh */
function TakeTypedOmega(core, texts, omegaBox, refresh) {
  const typed = omegaBox.value.trim();
  const omega = typed === "" ? NaN : Number(typed.replace(",", "."));
  if (core.ChooseTypedOmega(omega)) {
    omegaBox.title = "";
    omegaBox.removeAttribute("aria-description");
    refresh();
    return;
  }
  const shown = core.Resonances();
  const why = ReadingWritten(texts, shown.refusal);
  omegaBox.value = NumberWritten(texts.language, { value: shown.omega, decimals: 3, form: "fixed" });
  omegaBox.title = why;
  omegaBox.setAttribute("aria-description", why);
  omegaBox.setCustomValidity(why);
  omegaBox.reportValidity();
}

// The resonance curve and the mode bars into a canvas at `scale` pixels a
// pixel, on `fill` in `ink`: the panel's own, or a white one for printing.
/** @param {import("./core.js").Core} core @param {import("./core.js").Layout} layout
 *  @param {import("./texts.js").Texts} texts @param {HTMLElement} panel @param {() => number} Scale */
function ChartDrawer(core, layout, texts, panel, Scale) {
  const lab = layout.lab;
  /** @param {string} source */
  const tr = (source) => texts.tr(LabContext, source);
  // Each chart's box, its field and its axes' names.
  const charts = [
    { chart: Chart.Curve, box: lab.controls.CurveBox, field: lab.controls.CurveField,
      across: tr("ω (1/Zeiteinheit)"), up: tr("Amplitude je Amplitude der Anregung") },
    { chart: Chart.Bars, box: lab.controls.BarsBox, field: lab.controls.BarsField, across: "",
      up: tr("Amplitude in % der stärksten") }];
  let font = "";
  /** @param {number} which 0 the curve, 1 the bars @param {HTMLCanvasElement} target */
  return (which, target, scale = Scale(), fill = layout.labFill, ink = layout.text) => {
    // Asked once: asking after the readouts changed would work out the page's styles anew each time.
    // The readouts' size, to be read from the back of a room.
    font ||= `${layout.fontSize}px ${getComputedStyle(panel).fontFamily}`;
    DrawChart(core, texts.language, { ...charts[which], target, scale, fill, ink, font });
    return charts[which].box;
  };
}

/** @param {import("./core.js").Core} core @param {import("./core.js").Layout} layout
 *  @param {import("./texts.js").Texts} texts @param {HTMLElement} panel @param {ResonancesHooks} hooks */
export function MakeResonancesPage(core, layout, texts, panel, hooks) {
  const lab = layout.lab;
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

  const Draw = ChartDrawer(core, layout, texts, panel, hooks.Scale);
  let modesShown = "";
  // The readouts, the eigenfrequencies, ω and the measurement's state, from the core.
  const ShowReadouts = () => {
    const r = core.Resonances();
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
    const omega = NumberWritten(texts.language, { value: r.omega, decimals: 3, form: "fixed" });
    if (document.activeElement !== omegaBox && omegaBox.value !== omega) omegaBox.value = omega;
    sliderOmega.disabled = !r.chosen;
    standingWave.disabled = buildUp.disabled = !r.standing;
    measuring.Show(r.measuring, r.progress,
                   r.measurement.map((reading) => ReadingWritten(texts, reading)).join(" "));
  };
  // A chart of the readouts last shown (0 the curve, 1 the bars), with its words.
  /** @param {HTMLCanvasElement} canvas @param {number} which @param {string} label @param {string} scale */
  const ShowChart = (canvas, which, label, scale) => {
    Draw(which, canvas);
    SetAttribute(canvas, "aria-description", readings[label].textContent + "; " + readings[scale].textContent);
  };
  const ShowCurve = () => ShowChart(curve, 0, "CurveLabel", "CurveScale");
  const ShowBars = () => ShowChart(barsBox, 1, "BarsLabel", "BarsScale");
  const Refresh = () => {
    ShowReadouts();
    ShowCurve();
    ShowBars();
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
  // A typed value the chain has no place for is refused with the limits,
  // never turned into another number; the field shows the drive's ω again.
  omegaBox.addEventListener("input", () => omegaBox.setCustomValidity(""));
  omegaBox.addEventListener("change", () => TakeTypedOmega(core, texts, omegaBox, hooks.Refresh));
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
    /** @type {[HTMLElement, HTMLElement, number][]} */ ([
      [readings.CurveLabel, readings.CurveScale, 0], [readings.BarsLabel, readings.BarsScale, 1]]).map(([title, note, which]) => {
      const canvas = document.createElement("canvas");
      const box = Draw(which, canvas, s, "#ffffff", "#000000");
      return { title: title.textContent ?? "", note: (note.textContent ?? "").replace(/\n/g, " "), width: box.width,
               height: box.height, canvas };
    });

  // Refresh in parts, in this order, for frames of their own: each chart in one.
  return { page, toMeasurements, Refresh, parts: [ShowReadouts, ShowCurve, ShowBars], PrintDiagrams,
           StopSlices: measuring.StopSlices };
}
