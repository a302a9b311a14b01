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
import { DrawPlot, PlotSize } from "./lab_plot.js";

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
  Label("TempoLabel", 8, 282, 60, 16, tr("Tempo"));
  /** @param {number} rate */
  const meaning = (rate) => tr("Gleichmäßig %1 Zyklen je Sekunde, auf jedem Rechner gleich schnell.")
    .replace("%1", String(rate));
  const tempo = Choice("TempoBox", 72, 278, 220, 22, tr("Tempo"), Tempos.map((rate) => [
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

// The stopwatch's buttons and its "mit Puls" box; gives what shows its state.
/** @param {ReturnType<typeof PartsIn>} parts @param {import("./core.js").Core} core
 * @param {import("./texts.js").Texts} texts @param {() => void} refresh */
function MakeStopwatch(parts, core, texts, refresh) {
  const { Place, Button } = parts;
  /** @param {string} source */
  const tr = (source) => texts.tr(LabContext, source);
  const stopwatch = Button("StopwatchButton", 8, 358, 84, 25, tr("Starten"));
  const stopwatchReset = Button("StopwatchResetButton", 98, 358, 100, 25, tr("Zurücksetzen"));
  stopwatchReset.setAttribute("aria-label", tr("Stoppuhr zurücksetzen"));
  const pulseBox = Place(document.createElement("label"), "StopwatchPulseLabel", 204, 358, 88, 25);
  pulseBox.className = "check";
  const pulse = document.createElement("input");
  pulse.type = "checkbox";
  pulse.id = "StopwatchPulseBox";
  pulse.setAttribute("aria-label", tr("Stoppuhr mit dem Puls"));
  pulseBox.title = tr("Der Puls startet die Stoppuhr; sie hält an, wenn sein Scheitel die rechte "
                      + "Markierungslinie erreicht. Die Seite „Resonanzen“ nennt dann seine Geschwindigkeit.");
  pulse.setAttribute("aria-description", pulseBox.title);
  pulseBox.append(pulse, document.createTextNode(tr("mit Puls")));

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
  const page = LabPage(panel, "MeasurementsPage");
  const { Place, Label, Button, Choice, Canvas } = PartsIn(page);
  const heading = Label("MeasurementsLabel", 8, 8, 180, 16, tr("Messwerte"));
  heading.classList.add("heading");
  const toResonances = Button("ResonancePageButton", 196, 4, 96, 22, tr("Resonanzen"));
  toResonances.setAttribute("aria-description",
                            tr("Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen."));
  /** @type {Record<string, HTMLElement>} */
  const readings = {};
  for (const [name, top, height] of /** @type {[string, number, number][]} */ ([
    ["FrequencyReading", 28, 32], ["AmplitudeReading", 60, 16], ["CouplingReading", 76, 16],
    ["TimeStepReading", 92, 16], ["TimeReading", 108, 16], ["PeriodReading", 124, 16], ["SpeedReading", 140, 32],
    ["WavelengthReading", 172, 32], ["MarkerReading", 204, 32], ["DampingReading", 240, 16],
    ["StopwatchReading", 340, 16]])) {
    readings[name] = Label(name, 8, top, 284, height, "");
  }
  const dampingBar = Place(document.createElement("div"), "DampingSlider", 8, 258, 284, 12);
  dampingBar.setAttribute("aria-label", tr("Dämpfung"));
  let dampingText = "0";
  const damping = MakeScrollBar(dampingBar, { ...layout.sliders.DampingSlider, text: () => dampingText },
                                texts, (position) => {
                                  core.SetDampingPosition(position);
                                  hooks.Refresh();
                                });

  const ShowTempo = MakeTempo(PartsIn(page), layout, texts, hooks.SetCycleRate);

  const step = Button("StepButton", 8, 306, 130, 25, tr("Einzelschritt"));
  step.setAttribute("aria-description", tr("Hält an und rückt die Simulation um die gewählte Schrittweite weiter."));
  const stepSize = Choice("StepSizeBox", 146, 308, 146, 22, tr("Schrittweite"), [
    [tr("ein Bild")], [tr("ein Zyklus (Δt)")],
    [tr("%1 Zeiteinheiten").replace("%1", NumberWritten(texts.language, { value: 0.1, decimals: 1, form: "fixed" }))],
    [tr("1 Zeiteinheit")]]);
  stepSize.title = tr("Schrittweite des Einzelschritts");

  const stopwatch = MakeStopwatch(PartsIn(page), core, texts, hooks.Refresh);

  const ready = Choice("ExperimentBox", 8, 392, 284, 22, tr("Versuche"),
                       [[tr("Versuch starten …")], ...hooks.ReadyNames().map((name) => /** @type {[string]} */ ([name]))]);
  ready.addEventListener("change", () => {
    const index = ready.selectedIndex - 1;
    ready.selectedIndex = 0;
    if (index >= 0) hooks.StartReady(index);
  });

  const diagram = Choice("DiagramBox", 8, 420, 284, 22, tr("Diagramm"),
                         [[tr("Weg-Zeit-Diagramm")], [tr("Energie-Zeit-Diagramm")]]);
  diagram.classList.add("heading");
  const legend = Label("PlotLegend", 8, 444, 284, 16, "");
  const plot = Canvas("PlotBox", 8, 462, PlotSize.width, PlotSize.height);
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
    return DrawPlot(core, texts, { diagram: Shown(), target, context, scale, fill, ink, font });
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
    ShowDamping: (position) => { damping.value = position; },
    // The diagram for the worksheet picture at `s` pixels a pixel.
    /** @param {number} s @returns {import("./pictures.js").PrintDiagram[]} */
    PrintDiagrams: (s) => {
      const canvas = document.createElement("canvas");
      Plot(canvas, s, "#ffffff", "#000000");
      return [{ title: DiagramName(), note: legend.textContent ?? "", width: PlotSize.width, height: PlotSize.height,
                canvas }];
    },
  };
}
