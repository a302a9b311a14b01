// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel's measurements page, as the desktop's: the readouts the core
// words, the damping, the tempo, a single step, the stopwatch, the ready-made
// experiments and the diagram.
import { Diagram, MeasurementTable, StepSize, StopwatchAction } from "./core.js";
import { MakeScrollBar } from "./scroll_bar.js";
import { Filled, Locale } from "./texts.js";
import { LabContext, NumberWritten, ReadingWritten } from "./readings.js";
import { LabPage, PartsIn, SetAttribute, SetText } from "./lab_parts.js";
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

// The tempo's choices, each with its name ("×0,25"), in the list and in the menu.
/** @param {import("./core.js").Layout} layout @param {import("./texts.js").Texts} texts */
export function TempoChoices(layout, texts) {
  return Tempos.map((rate) => ({
    rate,
    text: Filled(texts.tr(LabContext, "×%1"), [(rate / layout.menuCycleRate).toLocaleString(
      Locale(texts.language), { maximumFractionDigits: 6 })]),
  }));
}

// What the list says of an experiment of the machine's own tempo (front/page_texts.h).
const MachineTempoSaid = "Der Versuch hat das Tempo des Rechners, das die Seite nicht hat: hier läuft er gleichmäßig "
  + "mit %n Zyklen je Sekunde. Gespeichert und als Link behält er das Tempo des Rechners, bis ein anderes gewählt ist.";

// The tempo's list: the steady speeds the menu offers, and the one in
// force when it is none of them or the experiment's own is the machine's
// (`machineTempo`); gives what shows a rate.
/** @param {ReturnType<typeof PartsIn>} parts @param {import("./core.js").Layout} layout
 * @param {import("./texts.js").Texts} texts @param {(rate: number) => void} setCycleRate
 * @param {() => boolean} machineTempo */
function MakeTempo(parts, layout, texts, setCycleRate, machineTempo) {
  const { Label, Choice } = parts;
  Label("TempoLabel");
  /** @param {number} rate */
  const meaning = (rate) => texts.trn(LabContext, "Gleichmäßig %n Zyklen je Sekunde, auf jedem Rechner gleich schnell.", rate);
  const tempo = Choice("TempoBox", TempoChoices(layout, texts).map((t) => [t.text, meaning(t.rate)]));
  /** @param {string} source @param {number} rate */
  const pageText = (source, rate) => Filled(texts.tr("Page", source), [rate]);
  /** @param {number} rate */
  const ShowTempo = (rate) => {
    const machine = machineTempo();
    const at = machine ? -1 : Tempos.indexOf(rate);
    const said = machine ? texts.trn("Page", MachineTempoSaid, rate) : meaning(rate);
    while (tempo.options.length > Tempos.length) tempo.remove(Tempos.length);
    if (at >= 0) {
      tempo.selectedIndex = at;
    } else {
      const option = document.createElement("option");
      option.textContent = machine ? pageText("Rechnertempo, hier %1/s", rate)
                                   : texts.trn(LabContext, "%n Zyklen je Sekunde", rate);
      option.title = said;
      tempo.append(option);
      tempo.selectedIndex = Tempos.length;
    }
    tempo.title = said;
    tempo.setAttribute("aria-description", said);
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

// "ideale Enden": set on the core, the lab renewed.
/** @param {ReturnType<typeof PartsIn>} parts @param {import("./core.js").Core} core @param {() => void} refresh */
function MakeIdealEnds(parts, core, refresh) {
  const box = CheckBox(parts, "IdealEndsBox");
  box.addEventListener("change", () => {
    core.SetIdealEnds(box.checked);
    refresh();
  });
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

  const idealEnds = MakeIdealEnds(parts, core, hooks.Refresh);

  const ShowTempo = MakeTempo(parts, layout, texts, hooks.SetCycleRate, core.MachineTempo);

  const step = Button("StepButton");
  const stepSize = Choice("StepSizeBox", [
    [tr("ein Bild")], [tr("ein Zyklus (Δt)")],
    [Filled(tr("%1 Zeiteinheiten"), [NumberWritten(texts.language, { value: 0.1, decimals: 1, form: "fixed" })])],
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
    // The readouts' size, to be read from the back of a room.
    font ||= `${layout.fontSize}px ${getComputedStyle(panel).fontFamily}`;
    const context = target === plot ? plotContext
                                    : /** @type {CanvasRenderingContext2D} */ (target.getContext("2d", { alpha: false }));
    return DrawPlot(core, texts, { diagram: Shown(), target, context, scale, fill, ink, font, lab: layout.lab });
  };

  // The damping's bar with its number, the readouts for the marker lines
  // now and the diagram's words, all from the core. The bar reads its size
  // before any text is set: at the start of a frame the page's layout is
  // still the one drawn, so reading it costs nothing, where after a
  // readout's new text it would lay the page out anew.
  const ShowTexts = () => {
    const list = core.LabReadings();
    const dampingReading = list.find((reading) => reading.name === "DampingReading");
    if (dampingReading) dampingText = NumberWritten(texts.language, dampingReading.numbers[0]);
    damping.Show();
    for (const reading of list) {
      const label = readings[reading.name ?? ""];
      if (label) SetText(label, ReadingWritten(texts, reading));
    }
    const words = core.DiagramWords(Shown());
    stopwatch.Show(words.stopwatch);
    SetText(legend, ReadingWritten(texts, words.legend));
    SetAttribute(plot, "aria-label", DiagramName());
    SetAttribute(plot, "aria-description", ReadingWritten(texts, words.description));
  };
  // Every readout and the diagram.
  const Refresh = () => {
    ShowTexts();
    Plot();
  };

  const ChosenStepSize = () => StepSizes[Math.max(0, stepSize.selectedIndex)];
  step.addEventListener("click", () => {
    core.SingleStep(ChosenStepSize());
    hooks.Shown();
    hooks.Refresh();
  });
  diagram.addEventListener("change", hooks.Refresh);

  return {
    page, toResonances, Refresh, ShowTempo, DiagramName, ChosenStepSize,
    // Refresh in parts, in this order, for frames of their own: the texts,
    // then the diagram, the largest part, in a frame without them.
    parts: [ShowTexts, () => { Plot(); }],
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
