// SPDX-License-Identifier: GPL-3.0-or-later
// The lab view in the page: a panel right of the window's layout, as the
// desktop's, with the readouts the core words (front/lab_readings.h), the
// damping, the tempo, a single step, the stopwatch and the diagrams drawn by
// display/ at the device's resolution. The page lays them out and writes the
// numbers in its language.
import { MakeScrollBar } from "./scroll_bar.js";
import { NumberFormat, NumberText } from "./texts.js";

// The panel's place at 1 : 1 and the layout's size with it, as on the desktop.
// As front/choices.h numbers them.
const StopwatchAction = { StartOrStop: 0, Reset: 1, PulseStarts: 2, PulseDoesNot: 3 };

export const LabArea = { left: 1018, top: 8, width: 300, height: 681 };
export const LabLayoutSize = { width: 1326, height: 689 };
const Tempos = [200, 500, 1000, 2000, 4000];
const PlotSize = { width: 284, height: 212 };
const Field = { left: 30, top: 0, width: 254, height: 184 };
const RefreshMs = 100;  // the readouts renewed at most ten times a second

const Locale = (language) => (language === "en" ? "en-GB" : "de-DE");

// A readout's number as the desktop writes it: with its decimals and the
// language's group separator, a whole number as it is, or the shortest that
// reads back.
export function NumberWritten(language, n) {
  if (n.form === "whole") return String(Math.round(n.value));
  if (n.form === "shortest") return String(n.value).replace(".", language === "en" ? "." : ",");
  return NumberFormat(language, n.decimals, "auto").format(n.value);
}

// A text of the lab's context with its numbers in turn for %1, %2, …
export function ReadingWritten(texts, reading) {
  const tr = (source) => texts.tr("korvando::LabPanel", source);
  // Replaced all at once, so that a written number cannot be taken for a %n.
  return tr(reading.source).replace(/%(\d)/g, (all, i) => {
    const n = reading.numbers[Number(i) - 1];
    if (!n) return all;
    return n.form === "word" ? tr(n.word) : NumberWritten(texts.language, n);
  });
}

export function MakeLab(core, layout, texts, client, hooks) {
  const tr = (source) => texts.tr("korvando::LabPanel", source);
  const panel = document.createElement("div");
  panel.id = "LabPanel";
  panel.className = "panel lab";
  panel.setAttribute("role", "region");
  panel.setAttribute("aria-label", tr("Laboransicht"));
  Object.assign(panel.style, {
    left: LabArea.left + "px", top: LabArea.top + "px", width: LabArea.width + "px", height: LabArea.height + "px",
    background: layout.labFill,
  });
  panel.hidden = true;
  client.append(panel);
  // Two pages at the panel's place: the measurements, and the resonances.
  let host = panel;
  const Place = (element, name, left, top, width, height) => {
    element.id = name;
    Object.assign(element.style, { left: left + "px", top: top + "px", width: width + "px", height: height + "px" });
    host.append(element);
    return element;
  };
  const Page = (name) => {
    const page = document.createElement("div");
    page.className = "lab-page";
    Place(page, name, 0, 0, LabArea.width, LabArea.height);
    host = page;
    return page;
  };
  const Label = (name, left, top, width, height, text) => {
    const e = Place(document.createElement("div"), name, left, top, width, height);
    e.className = "label";
    e.textContent = text;
    return e;
  };
  const Button = (name, left, top, width, height, text) => {
    const e = Place(document.createElement("button"), name, left, top, width, height);
    e.type = "button";
    e.className = "button";
    e.textContent = text;
    return e;
  };
  const Choice = (name, left, top, width, height, accessible, entries) => {
    const e = Place(document.createElement("select"), name, left, top, width, height);
    e.className = "choice";
    e.setAttribute("aria-label", accessible);
    for (const [text, title] of entries) {
      const option = document.createElement("option");
      option.textContent = text;
      if (title) option.title = title;
      e.append(option);
    }
    return e;
  };

  const measurementsPage = Page("MeasurementsPage");
  const heading = Label("MeasurementsLabel", 8, 8, 180, 16, tr("Messwerte"));
  heading.classList.add("heading");
  const toResonances = Button("ResonancePageButton", 196, 4, 96, 22, tr("Resonanzen"));
  toResonances.setAttribute("aria-description",
                            tr("Zeigt die Eigenfrequenzen, die Resonanzkurve und die Eigenschwingungen."));
  const readings = {};
  for (const [name, top, height] of [["FrequencyReading", 28, 32], ["AmplitudeReading", 60, 16],
                                     ["CouplingReading", 76, 16], ["TimeStepReading", 92, 16],
                                     ["TimeReading", 108, 16], ["PeriodReading", 124, 16], ["SpeedReading", 140, 32],
                                     ["WavelengthReading", 172, 32], ["MarkerReading", 204, 32],
                                     ["DampingReading", 240, 16], ["StopwatchReading", 340, 16]]) {
    readings[name] = Label(name, 8, top, 284, height, "");
  }
  const dampingBar = Place(document.createElement("div"), "DampingSlider", 8, 258, 284, 12);
  dampingBar.setAttribute("aria-label", tr("Dämpfung"));
  let dampingText = "0";
  const damping = MakeScrollBar(dampingBar, { ...layout.sliders.DampingSlider, text: () => dampingText },
                                texts, (position) => {
                                  core._kv_set_damping_position(position);
                                  Refresh();
                                });

  Label("TempoLabel", 8, 282, 60, 16, tr("Tempo"));
  const meaning = (rate) => tr("Gleichmäßig %1 Zyklen je Sekunde, auf jedem Rechner gleich schnell.")
    .replace("%1", String(rate));
  const tempo = Choice("TempoBox", 72, 278, 220, 22, tr("Tempo"), Tempos.map((rate) => [
    tr("×%1").replace("%1", (rate / layout.menuCycleRate).toLocaleString(Locale(texts.language),
                                                                          { maximumFractionDigits: 6 })),
    meaning(rate)]));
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
    if (tempo.selectedIndex < Tempos.length) hooks.SetCycleRate(Tempos[tempo.selectedIndex]);
  });

  const step = Button("StepButton", 8, 306, 130, 25, tr("Einzelschritt"));
  step.setAttribute("aria-description", tr("Hält an und rückt die Simulation um die gewählte Schrittweite weiter."));
  const stepSize = Choice("StepSizeBox", 146, 308, 146, 22, tr("Schrittweite"), [
    [tr("ein Bild")], [tr("ein Zyklus (Δt)")],
    [tr("%1 Zeiteinheiten").replace("%1", NumberWritten(texts.language, { value: 0.1, decimals: 1, form: "fixed" }))],
    [tr("1 Zeiteinheit")]]);
  stepSize.title = tr("Schrittweite des Einzelschritts");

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

  const ready = Choice("ExperimentBox", 8, 392, 284, 22, tr("Versuche"),
                       [[tr("Versuch starten …")], ...hooks.ReadyNames().map((name) => [name])]);
  ready.addEventListener("change", () => {
    const index = ready.selectedIndex - 1;
    ready.selectedIndex = 0;
    if (index >= 0) hooks.StartReady(index);
  });

  const diagram = Choice("DiagramBox", 8, 420, 284, 22, tr("Diagramm"),
                         [[tr("Weg-Zeit-Diagramm")], [tr("Energie-Zeit-Diagramm")]]);
  diagram.classList.add("heading");
  const legend = Label("PlotLegend", 8, 444, 284, 16, "");
  const plot = Place(document.createElement("canvas"), "PlotBox", 8, 462, PlotSize.width, PlotSize.height);
  plot.setAttribute("role", "img");
  const plotContext = plot.getContext("2d", { alpha: false });
  let scale = 1;

  host = panel;
  const resonancePage = Page("ResonancePage");
  resonancePage.hidden = true;
  Label("ResonanceLabel", 8, 8, 180, 16, tr("Resonanzen")).classList.add("heading");
  const toMeasurements = Button("MeasurementsPageButton", 196, 4, 96, 22, tr("Messwerte"));
  // The eigenfrequencies: one chosen drives the chain at exactly its ω.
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
  const resonanceReadings = {};
  for (const [name, top, height] of [["WaveSpeedsReading", 214, 80], ["EnergyReading", 296, 32],
                                     ["CurveLabel", 330, 16], ["CurveScale", 490, 32], ["BarsLabel", 524, 16],
                                     ["BarsScale", 636, 16]]) {
    resonanceReadings[name] = Label(name, 8, top, 284, height, "");
  }
  resonanceReadings.CurveLabel.classList.add("heading");
  resonanceReadings.BarsLabel.classList.add("heading");
  const curve = Place(document.createElement("canvas"), "CurveBox", 8, 348, 284, 140);
  curve.setAttribute("role", "img");
  curve.setAttribute("aria-label", tr("Resonanzkurve"));
  const barsBox = Place(document.createElement("canvas"), "BarsBox", 8, 542, 284, 90);
  barsBox.setAttribute("role", "img");
  barsBox.setAttribute("aria-label", tr("Eigenschwingungen"));
  const measure = Button("MeasureButton", 8, 656, 90, 22, tr("Messen"));
  measure.setAttribute("aria-description",
                       tr("Misst Punkte der Resonanzkurve an Kopien der Kette, während die Simulation weiterläuft."));
  const progress = Place(document.createElement("progress"), "MeasureProgress", 104, 658, 110, 18);
  progress.max = 100;
  progress.value = 0;
  progress.setAttribute("aria-label", tr("Fortschritt der Messung"));
  const cancel = Button("CancelMeasureButton", 220, 656, 72, 22, tr("Abbrechen"));
  cancel.disabled = true;
  host = panel;

  // A chart drawn by display/ into a canvas at the device's resolution (or
  // at `s` pixels a pixel of its size at 1 : 1).
  const DrawChart = (canvas, chart, s = scale, size = [canvas.offsetWidth, canvas.offsetHeight]) => {
    const width = Math.round(size[0] * s), height = Math.round(size[1] * s);
    if (width <= 0 || height <= 0) return;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    core._kv_draw_chart(chart, width, height);
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, core._kv_plot_pixels(), width * height * 4);
    canvas.getContext("2d", { alpha: false }).putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
  };
  const Join = (list) => {  // readings of one name in a row are lines of one readout
    const out = {};
    let last = "";
    for (const reading of list) {
      const text = ReadingWritten(texts, reading);
      out[reading.name] = reading.name === last ? out[reading.name] + "\n" + text : text;
      last = reading.name;
    }
    return out;
  };
  let modesShown = "";
  let resonance = null;
  const RefreshResonances = () => {
    resonance = JSON.parse(core.UTF8ToString(core._kv_resonances()));
    for (const [name, text] of Object.entries(Join(resonance.readings))) {
      if (resonanceReadings[name]) Set(resonanceReadings[name], text);
    }
    const modes = JSON.stringify(resonance.modes);
    if (modes !== modesShown) {
      modesShown = modes;
      modeList.replaceChildren(...resonance.modes.map((mode) => {
        const option = document.createElement("option");
        option.textContent = ReadingWritten(texts, mode.reading);
        option.value = String(mode.omega);
        option.disabled = mode.omega <= 0;
        return option;
      }));
    }
    if (document.activeElement !== omegaBox) omegaBox.value = NumberWritten(texts.language, { value: resonance.omega, decimals: 3, form: "fixed" });
    sliderOmega.disabled = !resonance.chosen;
    measure.disabled = resonance.measuring;
    cancel.disabled = !resonance.measuring;
    DrawChart(curve, 0);
    DrawChart(barsBox, 1);
    curve.setAttribute("aria-description",
                       resonanceReadings.CurveLabel.textContent + "; " + resonanceReadings.CurveScale.textContent);
    barsBox.setAttribute("aria-description",
                         resonanceReadings.BarsLabel.textContent + "; " + resonanceReadings.BarsScale.textContent);
  };
  const ChooseOmega = (omega) => {
    core._kv_choose_omega(omega);  // the "Frequenz" slider shows its nearest position
    Refresh();
  };
  modeList.addEventListener("change", () => {
    const omega = Number(modeList.value);
    if (omega > 0) ChooseOmega(omega);
  });
  omegaBox.addEventListener("change", () => {
    const omega = Number(omegaBox.value.trim().replace(",", "."));
    if (Number.isFinite(omega) && resonance) ChooseOmega(Math.min(resonance.top, Math.max(0.001, omega)));
    else Refresh();
  });
  sliderOmega.addEventListener("click", () => ChooseOmega(0));
  let slices = 0;
  const StopMeasuring = () => {
    clearInterval(slices);
    core._kv_measure_stop();
    Refresh();
  };
  measure.addEventListener("click", () => {
    core._kv_measure_start();
    progress.value = 0;
    clearInterval(slices);
    // About 5 ms of cycles every 10 ms: the run goes on meanwhile.
    slices = setInterval(() => {
      const done = core._kv_measure_slice();
      if (done < 0) {
        progress.value = 100;
        StopMeasuring();
      } else {
        progress.value = done;
      }
    }, 10);
    Refresh();
  });
  cancel.addEventListener("click", StopMeasuring);
  const ShowResonances = (shown) => {
    resonancePage.hidden = !shown;
    measurementsPage.hidden = shown;
    (shown ? toMeasurements : toResonances).focus();
    Refresh();
  };
  toResonances.addEventListener("click", () => ShowResonances(true));
  toMeasurements.addEventListener("click", () => ShowResonances(false));

  // The diagram at `scale` device pixels to a pixel of the panel: the field
  // drawn by the core, the numbers beside its ticks, the axes' names.
  let plotFont = null;
  // The diagram into `target` at `s` pixels a pixel, on `fill` in `ink`: the
  // panel's own, or a white one for printing.
  const DrawPlot = (target = plot, s = scale, fill = layout.labFill, ink = layout.text) => {
    const kind = diagram.selectedIndex === 1 ? 1 : 0;
    const width = Math.round(PlotSize.width * s), height = Math.round(PlotSize.height * s);
    if (target.width !== width || target.height !== height) {
      target.width = width;
      target.height = height;
    }
    const fieldWidth = Math.round(Field.width * s), fieldHeight = Math.round(Field.height * s);
    const drawn = JSON.parse(core.UTF8ToString(core._kv_draw_plot(kind, fieldWidth, fieldHeight)));
    const c = target === plot ? plotContext : target.getContext("2d", { alpha: false });
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.fillStyle = fill;
    c.fillRect(0, 0, width, height);
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, core._kv_plot_pixels(), fieldWidth * fieldHeight * 4);
    c.putImageData(new ImageData(new Uint8ClampedArray(pixels), fieldWidth, fieldHeight), Math.round(Field.left * s), 0);
    c.setTransform(s, 0, 0, s, 0, 0);
    c.fillStyle = ink;
    // Asked once: asking after the readouts changed would work out the page's
    // styles anew each time.
    plotFont ??= `11px ${getComputedStyle(panel).fontFamily}`;
    c.font = plotFont;
    const line = 13;
    const number = (value, decimals) => NumberText(texts.language, value, decimals);
    c.textAlign = "right";
    c.textBaseline = "middle";
    for (const v of drawn.values) {
      const row = Field.top + Math.round(v.at / s);
      const y = Math.max(line / 2, Math.min(row, Field.top + Field.height - line / 2));
      c.fillText(number(v.value, drawn.decimals), Field.left - 3, y);
    }
    c.textAlign = "center";
    const below = Field.top + Field.height;
    for (const t of drawn.times) {
      const column = Field.left + Math.round(t.at / s);
      c.fillText(number(t.value, 0), Math.max(20, Math.min(column, PlotSize.width - 20)), below + line / 2);
    }
    c.fillText(tr("Zeit t in Zeiteinheiten"), Field.left + Field.width / 2, below + line * 1.5);
    let axis = kind === 1 ? tr("Energie E") : tr("x in Anzeigeeinheiten");
    if (drawn.exponent > 0) {
      axis += " (×10" + String(drawn.exponent).replace(/\d/g, (d) => "⁰¹²³⁴⁵⁶⁷⁸⁹"[d]) + ")";
    }
    c.save();
    c.translate(line / 2, Field.top + Field.height / 2);
    c.rotate(-Math.PI / 2);
    c.fillText(axis, 0, 0);
    c.restore();
    return drawn;
  };

  const Set = (element, text) => {
    if (element.textContent !== text) element.textContent = text;
  };
  // Every readout and the diagram, from the core, for the marker lines now.
  const Refresh = () => {
    if (panel.hidden) return;
    if (!resonancePage.hidden) {
      RefreshResonances();
      return;
    }
    for (const reading of JSON.parse(core.UTF8ToString(core._kv_lab_readings()))) {
      if (readings[reading.name]) Set(readings[reading.name], ReadingWritten(texts, reading));
      if (reading.name === "DampingReading") dampingText = NumberWritten(texts.language, reading.numbers[0]);
    }
    damping.Show();
    const state = core._kv_stopwatch_state();
    Set(stopwatch, (state & 1) ? tr("Anhalten") : tr("Starten"));
    stopwatch.setAttribute("aria-label", (state & 1) ? tr("Stoppuhr anhalten") : tr("Stoppuhr starten"));
    const drawn = DrawPlot();
    let description;
    if (diagram.selectedIndex === 1) {
      Set(legend, tr("blau: Bewegung, rot: Kopplung, schwarz: Summe"));
      description = tr("Energie der Kette (Bewegung blau, Kopplung rot, Summe schwarz) über die letzten %1 Zeiteinheiten")
        .replace("%1", "10");
    } else {
      Set(legend, tr("blau: Pendel %1, rot: Pendel %2").replace("%1", drawn.left).replace("%2", drawn.right));
      description = tr("Auslenkung von Pendel %1 (blau) und Pendel %2 (rot) über die letzten %3 Zeiteinheiten")
        .replace("%1", drawn.left).replace("%2", drawn.right).replace("%3", "10");
    }
    plot.setAttribute("aria-label", diagram.options[diagram.selectedIndex].textContent);
    if (plot.getAttribute("aria-description") !== description) plot.setAttribute("aria-description", description);
  };

  // The timed renewals' cost, measured as the frames' is: the last 100.
  const refreshCosts = [];
  const MeasuredRefresh = () => {
    const start = performance.now();
    Refresh();
    refreshCosts.push(performance.now() - start);
    if (refreshCosts.length > 100) refreshCosts.shift();
  };

  step.addEventListener("click", () => {
    core._kv_single_step(Math.max(0, stepSize.selectedIndex));
    hooks.Shown();
    Refresh();
  });
  stopwatch.addEventListener("click", () => {
    core._kv_stopwatch(StopwatchAction.StartOrStop);
    Refresh();
  });
  stopwatchReset.addEventListener("click", () => {
    core._kv_stopwatch(StopwatchAction.Reset);
    Refresh();
  });
  pulse.addEventListener("change", () => {
    core._kv_stopwatch(pulse.checked ? StopwatchAction.PulseStarts : StopwatchAction.PulseDoesNot);
    Refresh();
  });
  diagram.addEventListener("change", Refresh);

  let timer = 0;
  // The measurements of the diagram shown as a table: for a CSV file, or for
  // the clipboard with the language's decimal sign.
  const Table = (csv) => {
    const kind = !resonancePage.hidden ? 2 : diagram.selectedIndex === 1 ? 1 : 0;
    Refresh();
    const header = JSON.parse(core.UTF8ToString(core._kv_table_header(kind))).map((h) => ReadingWritten(texts, h));
    const encoded = new TextEncoder().encode(JSON.stringify(header) + "\0");
    const at = core._malloc(encoded.length);
    core.HEAPU8.set(encoded, at);
    const decimal = texts.language === "en" ? ".".charCodeAt(0) : ",".charCodeAt(0);
    const table = core.UTF8ToString(core._kv_table(kind, at, csv ? 1 : 0, decimal));
    core._free(at);
    return table;
  };
  // The diagrams of the page shown, for the worksheet picture: each with
  // its title, what its colours and scales mean, its size at 1 : 1 and a
  // canvas drawn at `s` pixels a pixel.
  const PrintDiagrams = (s) => {
    Refresh();
    const line = (text) => text.replace(/\n/g, " ");
    const Drawn = (draw) => {
      const canvas = document.createElement("canvas");
      draw(canvas);
      return canvas;
    };
    if (!resonancePage.hidden) {
      return [[resonanceReadings.CurveLabel, resonanceReadings.CurveScale, curve, 0],
              [resonanceReadings.BarsLabel, resonanceReadings.BarsScale, barsBox, 1]].map(([title, note, box, chart]) => {
        const size = [parseInt(box.style.width, 10), parseInt(box.style.height, 10)];
        return { title: title.textContent, note: line(note.textContent), width: size[0], height: size[1],
                 canvas: Drawn((c) => DrawChart(c, chart, s, size)) };
      });
    }
    return [{ title: diagram.options[diagram.selectedIndex].textContent, note: legend.textContent,
              width: PlotSize.width, height: PlotSize.height,
              canvas: Drawn((c) => DrawPlot(c, s, "#ffffff", "#000000")) }];
  };
  return {
    panel,
    PrintDiagrams,
    get shown() { return !panel.hidden; },
    // Shows or hides the panel; while shown the damping acts and the
    // diagrams record.
    SetShown(shown) {
      panel.hidden = !shown;
      core._kv_set_lab(shown ? 1 : 0);
      damping.value = core._kv_damping_position();
      clearInterval(timer);
      if (!shown) clearInterval(slices);
      if (shown) {
        timer = setInterval(MeasuredRefresh, RefreshMs);
        Refresh();
      }
    },
    SetScale(s) {
      scale = s;
      Refresh();
    },
    SetDampingPosition(position) {
      core._kv_set_damping_position(position);
      damping.value = position;
      Refresh();
    },
    ShowTempo,
    ShowResonances,
    Refresh,
    refreshCosts,
    Table,
    DiagramName: () => diagram.options[diagram.selectedIndex].textContent,
  };
}
