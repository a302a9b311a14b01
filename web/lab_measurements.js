// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel's measurements page, as the desktop's: the readouts the core
// words, the damping, the tempo, a single step, the stopwatch, the ready-made
// experiments and the diagram.
import { Diagram, MeasurementTable, StepSize, StopwatchAction } from "./core.js";
import { MakeScrollBar } from "./scroll_bar.js";
import { Locale } from "./texts.js";
import { LabContext, NumberWritten, ReadingWritten } from "./readings.js";
import { LabPage, PartsIn, SetText } from "./lab_parts.js";
import { DrawPlot } from "./lab_plot.js";

const Tempos = [200, 500, 1000, 2000, 4000];
// The step sizes in the order of their list.
const StepSizes = [StepSize.Frame, StepSize.Cycle, StepSize.TenthOfAUnit, StepSize.Unit];

/**
 * What the measurements' page asks of the lab view and the page.
 * @typedef {object} MeasurementsHooks
 * @property {(rate: number) => void} SetCycleRate
 * @property {() => void} Shown the chain shown anew
 * @property {() => string[]} ReadyNames
 * @property {(index: number) => void} StartReady
 * @property {() => void} Refresh the lab view renewed
 * @property {() => number} Scale device pixels to a pixel of the panel
 */

// The tempo's list: the steady speeds the menu offers, and the one in
// force when it is none of them; gives what shows a rate.
/** @param {ReturnType<typeof PartsIn>} parts @param {import("./core.js").Layout} layout
 * @param {import("./texts.js").Texts} texts @param {(rate: number) => void} setCycleRate */
function MakeTempo(parts, layout, texts, setCycleRate) {
  const { Label, Choice } = parts;
  /** @param {string} source */
  const tr = (source) => texts.tr(LabContext, source);
  Label("TempoLabel");
  /** @param {number} rate */
  const meaning = (rate) => tr("Gleichmäßig %1 Zyklen je Sekunde, auf jedem Rechner gleich schnell.")
    .replace("%1", String(rate));
  const tempo = Choice("TempoBox", Tempos.map((rate) => [
    tr("×%1").replace("%1", (rate / layout.menuCycleRate).toLocaleString(Locale(texts.language),
                                                                          { maximumFractionDigits: 6 })),
    meaning(rate)]));
  /** @param {number} rate */
  const ShowTempo = (rate) => {
    const at = Tempos.indexOf(rate);
    while (tempo.options.length > Tempos.length) tempo.remove(Tempos.length);
    if (at >= 0) {
      tempo.selectedIndex = at;
    } else {
      const option = document.createElement("option");
      option.textContent = tr("%1 Zyklen je Sekunde").replace("%1", String(rate));
      option.title = meaning(rate);
      tempo.append(option);
      tempo.selectedIndex = Tempos.length;
    }
    tempo.title = meaning(rate);
    tempo.setAttribute("aria-description", meaning(rate));
  };
  tempo.addEventListener("change", () => {
    if (tempo.selectedIndex < Tempos.length) setCycleRate(Tempos[tempo.selectedIndex]);
  });

  return ShowTempo;
}

// A check box in a label at the box's place (the label shows the tool tip),
// with its caption, name and description from the panel's table.
/** @param {ReturnType<typeof PartsIn>} parts @param {string} name */
export function CheckBox(parts, name) {
  const { PlaceAt, Words, Caption } = parts;
  const label = PlaceAt(document.createElement("label"), name.replace(/Box$/, "Label"), name);
  label.className = "check";
  const box = document.createElement("input");
  box.type = "checkbox";
  box.id = name;
  Words(box, name);
  label.title = box.title;
  box.removeAttribute("title");
  label.append(box, document.createTextNode(Caption(name)));
  return box;
}

// The stopwatch's buttons and its "mit Puls" box; gives what shows its state.
/** @param {ReturnType<typeof PartsIn>} parts @param {import("./core.js").Core} core
 * @param {import("./texts.js").Texts} texts @param {() => void} refresh */
function MakeStopwatch(parts, core, texts, refresh) {
  const { Button } = parts;
  /** @param {string} source */
  const tr = (source) => texts.tr(LabContext, source);
  const stopwatch = Button("StopwatchButton");
  const stopwatchReset = Button("StopwatchResetButton");
  const pulse = CheckBox(parts, "StopwatchPulseBox");

  /** @param {HTMLElement} element @param {string} event @param {() => number} action */
  const Stopwatch = (element, event, action) => element.addEventListener(event, () => {
    core.Stopwatch(action());
    refresh();
  });
  Stopwatch(stopwatch, "click", () => StopwatchAction.StartOrStop);
  Stopwatch(stopwatchReset, "click", () => StopwatchAction.Reset);
  Stopwatch(pulse, "change", () => (pulse.checked ? StopwatchAction.PulseStarts : StopwatchAction.PulseDoesNot));
  return {
    /** @param {[string, string]} words its caption and its name */
    Show: ([caption, name]) => {
      SetText(stopwatch, tr(caption));
      stopwatch.setAttribute("aria-label", tr(name));
    },
  };
}

/** @param {import("./core.js").Core} core @param {import("./core.js").Layout} layout
 *  @param {import("./texts.js").Texts} texts @param {HTMLElement} panel @param {MeasurementsHooks} hooks */
export function MakeMeasurementsPage(core, layout, texts, panel, hooks) {
  /** @param {string} source */
  const tr = (source) => texts.tr(LabContext, source);
  const page = LabPage(panel, "MeasurementsPage", layout.lab, texts);
  const parts = PartsIn(page, layout.lab, texts);
  const { Place, Label, Button, Choice, Canvas } = parts;
  const heading = Label("MeasurementsLabel");
  heading.classList.add("heading");
  const toResonances = Button("ResonancePageButton");
  /** @type {Record<string, HTMLElement>} */
  const readings = {};
  for (const name of ["FrequencyReading", "AmplitudeReading", "CouplingReading", "TimeStepReading", "TimeReading",
                      "PeriodReading", "SpeedReading", "WavelengthReading", "MarkerReading", "DampingReading",
                      "StopwatchReading"]) {
    readings[name] = Label(name);
  }
  const dampingBar = Place(document.createElement("div"), "DampingSlider");
  let dampingText = "0";
  const damping = MakeScrollBar(dampingBar, { ...layout.sliders.DampingSlider, text: () => dampingText },
                                texts, (position) => {
                                  core.SetDampingPosition(position);
                                  hooks.Refresh();
                                });

  const idealEnds = CheckBox(parts, "IdealEndsBox");
  idealEnds.addEventListener("change", () => {
    core.SetIdealEnds(idealEnds.checked);
    hooks.Refresh();
  });

  const ShowTempo = MakeTempo(parts, layout, texts, hooks.SetCycleRate);

  const step = Button("StepButton");
  const stepSize = Choice("StepSizeBox", [
    [tr("ein Bild")], [tr("ein Zyklus (Δt)")],
    [tr("%1 Zeiteinheiten").replace("%1", NumberWritten(texts.language, { value: 0.1, decimals: 1, form: "fixed" }))],
    [tr("1 Zeiteinheit")]]);

  const stopwatch = MakeStopwatch(parts, core, texts, hooks.Refresh);

  const ready = Choice("ExperimentBox", [[tr("Versuch starten …")], ...hooks.ReadyNames().map((name) => /** @type {[string]} */ ([name]))]);
  ready.addEventListener("change", () => {
    const index = ready.selectedIndex - 1;
    ready.selectedIndex = 0;
    if (index >= 0) hooks.StartReady(index);
  });

  const diagram = Choice("DiagramBox", [[tr("Weg-Zeit-Diagramm")], [tr("Energie-Zeit-Diagramm")]]);
  diagram.classList.add("heading");
  const legend = Label("PlotLegend");
  const plot = Canvas("PlotBox");
  const plotContext = /** @type {CanvasRenderingContext2D} */ (plot.getContext("2d", { alpha: false }));
  const Shown = () => (diagram.selectedIndex === 1 ? Diagram.Energy : Diagram.Displacement);
  const DiagramName = () => diagram.options[diagram.selectedIndex].textContent ?? "";

  // The diagram into `target` at `scale` pixels a pixel, on `fill` in `ink`:
  // the panel's own, or a white one for printing.
  let font = "";
  const Plot = (target = plot, scale = hooks.Scale(), fill = layout.labFill, ink = layout.text) => {
    // Asked once: asking after the readouts changed would work out the page's styles anew each time.
    font ||= `11px ${getComputedStyle(panel).fontFamily}`;
    const context = target === plot ? plotContext
                                    : /** @type {CanvasRenderingContext2D} */ (target.getContext("2d", { alpha: false }));
    return DrawPlot(core, texts, { diagram: Shown(), target, context, scale, fill, ink, font, lab: layout.lab });
  };

  // Every readout and the diagram, from the core, for the marker lines now.
  const Refresh = () => {
    for (const reading of core.LabReadings()) {
      const label = readings[reading.name ?? ""];
      if (label) SetText(label, ReadingWritten(texts, reading));
      if (reading.name === "DampingReading") dampingText = NumberWritten(texts.language, reading.numbers[0]);
    }
    damping.Show();
    Plot();
    const words = core.DiagramWords(Shown());
    stopwatch.Show(words.stopwatch);
    SetText(legend, ReadingWritten(texts, words.legend));
    const description = ReadingWritten(texts, words.description);
    plot.setAttribute("aria-label", DiagramName());
    if (plot.getAttribute("aria-description") !== description) plot.setAttribute("aria-description", description);
  };

  step.addEventListener("click", () => {
    core.SingleStep(StepSizes[Math.max(0, stepSize.selectedIndex)]);
    hooks.Shown();
    hooks.Refresh();
  });
  diagram.addEventListener("change", hooks.Refresh);

  return {
    page, toResonances, Refresh, ShowTempo, DiagramName,
    /** The table of the diagram shown. */
    Table: () => (Shown() === Diagram.Energy ? MeasurementTable.Energy : MeasurementTable.Displacement),
    /** @param {number} position */
    ShowDamping: (position) => {
      damping.value = position;
      idealEnds.checked = core.IdealEnds();
    },
    // The diagram for the worksheet picture at `s` pixels a pixel.
    /** @param {number} s @returns {import("./pictures.js").PrintDiagram[]} */
    PrintDiagrams: (s) => {
      const canvas = document.createElement("canvas");
      Plot(canvas, s, "#ffffff", "#000000");
      return [{ title: DiagramName(), note: legend.textContent ?? "", width: layout.lab.controls.PlotBox.width, height: layout.lab.controls.PlotBox.height,
                canvas }];
    },
  };
}
