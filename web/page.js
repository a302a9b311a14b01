// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's page: the window built from the layout's table, the
// command buttons and sliders wired to the core's machine as the desktop's
// handlers have it, the run pass on every animation frame at the steady
// speed, and the layout fitted to the browser's window.
import { PreferredLanguage, MakeTexts } from "./texts.js";
import { BuildWindow } from "./window.js";
import { MakeAnimation } from "./animation.js";
import { Describe } from "./description.js";
import { MakeMenu } from "./menu.js";
import { MakeExperiments } from "./experiments.js";
import { MakeLab, LabLayoutSize, ReadingWritten } from "./lab.js";
import { MakeHands } from "./hands.js";
import { MakePictures } from "./pictures.js";
import { MakeGuide } from "./guide.js";
import { Download } from "./download.js";

const Command = { AN: 0, AUS: 1, Pulse: 2, Stopp: 3, Weiter: 4, Null: 5, Info: 6, Ende: 7 };

async function Start() {
  const data = JSON.parse(document.getElementById("korvando-data").textContent);
  const wasm = Uint8Array.from(atob(data.core), (c) => c.charCodeAt(0));
  const core = await createKorvandoCore({ wasmBinary: wasm });
  const layout = JSON.parse(core.UTF8ToString(core._kv_layout_json()));
  const language = PreferredLanguage(navigator.languages);
  document.documentElement.lang = language;
  const texts = MakeTexts(data.texts, language);
  const client = document.getElementById("client");
  const stage = document.getElementById("stage");
  const { elements: e, bars } = BuildWindow(layout, texts, client, SliderMoved);
  e.Image2.innerHTML = data.info[language];
  // A picture to a screen reader, as on the desktop, which reads its text as its description.
  e.Image2.setAttribute("aria-description", e.Image2.textContent.replace(/\s+/g, " ").trim());
  const animation = MakeAnimation(core, e.PaintBox1);
  const description = document.getElementById("description");
  let zoom = 1;

  // --- The controls the run reads ---------------------------------------------
  const radios = { boundary: ["RadioButton1", "RadioButton2", "RadioButton3"], shutters: ["RadioButton5", "RadioButton4"] };
  const Checked = (group) => radios[group].findIndex((name) => e[name].getAttribute("aria-checked") === "true");
  const Check = (name) => {
    const group = radios.boundary.includes(name) ? "boundary" : "shutters";
    for (const other of radios[group]) e[other].setAttribute("aria-checked", String(other === name));
  };
  const TellControls = () =>
    core._kv_set_controls(bars.ScrollBar1.value, bars.ScrollBar2.value, bars.ScrollBar3.value, bars.ScrollBar4.value,
                          Math.max(0, Checked("boundary")));

  // --- The marker lines and shutters -------------------------------------------
  const marker = { Panel1: { width: layout.lineWidth }, Panel2: { width: layout.lineWidth } };
  const PlaceMarker = (name, left, width) => {
    marker[name].width = Math.max(width, 0);
    e[name].style.left = left + "px";
    e[name].style.top = layout.markerTop + "px";
    e[name].style.height = layout.markerHeight + "px";
    e[name].style.width = marker[name].width + "px";
    e[name].hidden = marker[name].width === 0;
  };
  const Shutters = () => Checked("shutters") === 1;
  const ShuttersOn = () => {
    PlaceMarker("Panel1", layout.areaLeft, bars.ScrollBar5.value - (layout.areaLeft - 1));
    PlaceMarker("Panel2", bars.ScrollBar6.value, layout.shutterEnd - bars.ScrollBar6.value);
  };
  const ShuttersOff = () => {
    PlaceMarker("Panel1", bars.ScrollBar5.value, layout.lineWidth);
    PlaceMarker("Panel2", bars.ScrollBar6.value, layout.lineWidth);
  };

  let quietFrequency = false;
  function SliderMoved(name, value) {
    if (name === "ScrollBar1" && !quietFrequency) core._kv_slider_omega();  // the slider decides the drive's ω again
    if (name === "ScrollBar5") PlaceMarker("Panel1", value, marker.Panel1.width);
    else if (name === "ScrollBar6") PlaceMarker("Panel2", value, marker.Panel2.width);
    else TellControls();
    Describing();
  }

  // --- Button pairs: the one shown takes the focus of the one it replaces -----
  const ShowInPlaceOf = (shown, hidden) => {
    const hadFocus = document.activeElement === e[hidden];
    e[shown].hidden = false;
    if (hadFocus) e[shown].focus();
    e[hidden].hidden = true;
  };
  const ShowStopp = () => ShowInPlaceOf("Button3", "Button4");
  const ShowWeiter = () => ShowInPlaceOf("Button4", "Button3");
  const ShowAN = () => ShowInPlaceOf("Button6", "Button7");
  const ShowAUS = () => ShowInPlaceOf("Button7", "Button6");

  // --- The run ------------------------------------------------------------------
  let running = false;
  // The page's own work of each frame (the pass, putting the pixels on the
  // canvas, the description), measured with performance marks: the last 600.
  const frameCosts = [];
  const Tick = (now) => {
    if (!running) return;
    performance.mark("korvando-frame");
    if (!core._kv_run_pass(now)) {
      running = false;
      Ended();
    }
    animation.Put();
    Describing();
    frameCosts.push(performance.measure("korvando-frame-work", "korvando-frame").duration);
    if (frameCosts.length > 600) frameCosts.shift();
    performance.clearMarks("korvando-frame");
    performance.clearMeasures("korvando-frame-work");
    if (running) requestAnimationFrame(Tick);
  };
  const StartRun = () => {
    core._kv_start_run(performance.now());
    if (!running) {
      running = true;
      requestAnimationFrame(Tick);
    }
  };
  const ShowInfoPage = (shown) => {
    e.Panel7.hidden = !shown;
    // The controls under the page take no focus while it shows.
    for (const c of layout.controls) {
      if (c.name === "Panel7" || c.parent === "Panel7" || !e[c.name]) continue;
      if (shown) e[c.name].setAttribute("inert", "");
      else e[c.name].removeAttribute("inert");
    }
    if (lab) lab.panel.inert = shown;
    if (shown) e.Button8.focus();
  };
  // "Ende ": a page cannot close itself, so it starts anew as a fresh
  // program does: the info page over a fresh machine and the start settings.
  // The controls at their start: the sliders', the running wave, no shutters.
  const StartSettings = () => {
    for (const [name, bar] of Object.entries(bars)) bar.value = layout.sliders[name].start;
    Check("RadioButton1");
    Check("RadioButton5");
    ShuttersOff();
    TellControls();
  };
  const Ended = () => {
    core._kv_new_machine();
    lab.SetShown(lab.shown);  // the fresh machine with the lab view as the page had it
    StartSettings();
    ShowAN();
    ShowStopp();
    animation.Put();
    ShowInfoPage(true);
    Describing();
  };

  const handlers = {
    Button8: () => {  // "Simulation"
      ShowInfoPage(false);
      StartRun();
    },
    Button1: () => {  // "Info"
      ShowInfoPage(true);
      ShowAN();
      ShowStopp();
      core._kv_command(Command.Info);
    },
    Button3: () => {  // "Stopp"
      ShowWeiter();
      core._kv_command(Command.Stopp);
    },
    Button4: () => {  // "Weiter"
      ShowStopp();
      core._kv_command(Command.Weiter);
    },
    Button5: () => {  // "NULL": the chain at rest shown at once, even while paused
      core._kv_command(Command.Null);
      animation.Put();
    },
    Button6: () => {  // "AN"
      ShowAUS();
      ShowStopp();
      core._kv_command(Command.AN);
    },
    Button7: () => {  // "AUS"
      ShowAN();
      ShowStopp();
      core._kv_command(Command.AUS);
    },
    Button11: () => {  // "An" under "Störung": a strong coupling and a large amplitude the sliders show
      bars.ScrollBar3.value = layout.pulseCoupling;
      bars.ScrollBar2.value = layout.pulseAmplitude;
      ShowStopp();
      core._kv_command(Command.Pulse);
    },
    Button2: () => {  // "Ende "
      core._kv_command(Command.Ende);
      if (!running) Ended();
    },
    Button9: () => { bars.ScrollBar5.value = 0; },  // left "Reset": to the slider's minimum
    Button10: () => { bars.ScrollBar6.value = layout.sliders.ScrollBar6.start; },
  };
  // A click, Enter or Space; and a finger lifted on the control, taken at once
  // (a browser drops the click of a tap that follows a drag now and then),
  // its click then withheld so that the command is not given twice.
  const OnActivate = (element, act) => {
    element.addEventListener("click", act);
    element.addEventListener("touchend", (event) => {
      const touch = event.changedTouches[0];
      const box = element.getBoundingClientRect();
      const inside = touch && touch.clientX >= box.left && touch.clientX < box.right && touch.clientY >= box.top &&
                     touch.clientY < box.bottom;
      if (!inside || !event.cancelable) return;
      event.preventDefault();
      act();
    });
  };
  for (const [name, handler] of Object.entries(handlers)) {
    OnActivate(e[name], () => {
      handler();
      Describing();
    });
  }
  const Choose = (name) => {
    if (e[name].getAttribute("aria-checked") === "true") return;
    Check(name);
    if (name === "RadioButton4") ShuttersOn();
    else if (name === "RadioButton5") ShuttersOff();
    else TellControls();
    Describing();
  };
  for (const name of [...radios.boundary, ...radios.shutters]) {
    OnActivate(e[name], () => Choose(name));
    e[name].addEventListener("keydown", (event) => {
      if (event.key === " " || event.key === "Enter") {
        event.preventDefault();
        Choose(name);
      }
    });
  }

  // --- Hands on ball 1 and the marker lines --------------------------------------
  const hands = MakeHands(core, layout, client, e, bars, {
    ShowAN,
    Shown: () => animation.Put(),
    Changed: Describing,
  });

  // --- A message, as the desktop's message box: a heading, a sentence, OK -------
  function ShowMessage(heading, text) {
    const box = document.createElement("div");
    box.className = "message";
    box.setAttribute("role", "alertdialog");
    box.setAttribute("aria-modal", "true");
    const title = document.createElement("p");
    title.className = "message-heading";
    title.textContent = heading;
    title.id = "message-heading";
    const body = document.createElement("p");
    body.textContent = text;
    body.id = "message-text";
    const ok = document.createElement("button");
    ok.type = "button";
    ok.textContent = "OK";
    box.setAttribute("aria-labelledby", "message-heading");
    box.setAttribute("aria-describedby", "message-text");
    const previous = document.activeElement;
    ok.addEventListener("click", () => {
      box.remove();
      if (previous) previous.focus();
    });
    box.append(title, body, ok);
    document.body.append(box);
    ok.focus();
    return false;
  }

  // --- The animation's description ----------------------------------------------
  let described = "";
  function Describing() {
    const text = Describe(texts, core._kv_state(), Shutters(), core._kv_pendulum_at_marker(bars.ScrollBar5.value),
                          core._kv_pendulum_at_marker(bars.ScrollBar6.value));
    if (text === described) return;
    described = text;
    e.PaintBox1.setAttribute("aria-description", text);
    description.textContent = text;
  }

  // --- Fitted to the browser's window, at the device's resolution --------------
  // With the lab view the layout is wider, as on the desktop.
  let lab = null;
  const Fit = () => {
    const size = lab && lab.shown ? LabLayoutSize : layout;
    zoom = Math.min(window.innerWidth / size.width, window.innerHeight / size.height);
    client.style.width = size.width + "px";
    client.style.height = size.height + "px";
    client.style.transform = `scale(${zoom})`;
    stage.style.width = size.width * zoom + "px";
    stage.style.height = size.height * zoom + "px";
    animation.SetScale(zoom * (window.devicePixelRatio || 1));
    if (lab) lab.SetScale(zoom * (window.devicePixelRatio || 1));
  };
  window.addEventListener("resize", Fit);
  document.addEventListener("keydown", (event) => {
    // F11 the full screen, as on the desktop; the page stays fitted in it.
    if (event.key === "F11" && document.fullscreenEnabled) {
      event.preventDefault();
      ToggleFullScreen();
    }
  });

  // --- Experiments: files, downloads and links, through the context menu ----------
  const ViewText = (source) => texts.tr("korvando::ClassroomView", source);
  const experiments = MakeExperiments(core, texts, {
    Settings: () => ({
      frequency: bars.ScrollBar1.value, amplitude: bars.ScrollBar2.value, coupling: bars.ScrollBar3.value,
      speed: bars.ScrollBar4.value, boundary: Math.max(0, Checked("boundary")),
      leftMarker: bars.ScrollBar5.value, rightMarker: bars.ScrollBar6.value, shutters: Shutters(),
    }),
    // As the desktop applies one: through the controls, so the window shows what is set.
    Apply: (x) => {
      bars.ScrollBar1.value = x.frequency;
      bars.ScrollBar2.value = x.amplitude;
      bars.ScrollBar3.value = x.coupling;
      bars.ScrollBar4.value = x.speed;
      Choose(radios.boundary[x.boundary]);
      Choose(x.shutters ? "RadioButton4" : "RadioButton5");
      bars.ScrollBar5.value = x.leftMarker;
      bars.ScrollBar6.value = x.rightMarker;
      if (x.shutters) ShuttersOn();
      core._kv_set_cycle_rate(x.cycleRate);
      // After the sliders: the "Frequenz" slider moved hands the drive back.
      core._kv_set_lab_settings(x.gamma, x.omega);
      SetLab(x.lab);
      TellControls();
      core._kv_show_frame();
      animation.Put();
      Describing();
    },
    Message: ShowMessage,
  });
  // A ready-made experiment as the desktop starts one: set through the
  // controls, the chain at rest, the drive afresh from time 0, and the run
  // started if it was not.
  const StartReady = (ready) => {
    experiments.Apply(ready);
    handlers.Button5();  // NULL
    if (!e.Button7.hidden) handlers.Button7();  // AUS, so that the drive starts afresh
    core._kv_time_from_zero();
    (ready.pulse ? handlers.Button11 : handlers.Button6)();
    if (!running) handlers.Button8();
    Describing();
  };
  const ready = [];
  for (let i = 0; i < core._kv_ready_count(); ++i) ready.push(JSON.parse(core.UTF8ToString(core._kv_ready(i))));
  // --- The lab view: switched from the menu or with Ctrl+L, remembered ------------
  const Remembered = (key) => {
    try { return window.localStorage.getItem("korvando." + key); } catch { return null; }
  };
  const Remember = (key, value) => {
    try { window.localStorage.setItem("korvando." + key, value); } catch { /* a page without storage forgets */ }
  };
  lab = MakeLab(core, layout, texts, client, {
    Markers: () => [bars.ScrollBar5.value, bars.ScrollBar6.value],
    SetCycleRate: (rate) => {
      core._kv_set_cycle_rate(rate);
      lab.ShowTempo(rate);
    },
    // A single step pauses the run first, as "Stopp" does, so "Weiter" shows.
    Pause: () => {
      if ((core._kv_state() & 3) === 1 && !e.Button3.hidden) handlers.Button3();
    },
    Shown: () => {
      animation.Put();
      Describing();
    },
    ReadyNames: () => ready.map((r) => texts.tr("Experiments", r.name)),
    // An ω of the lab's own: the slider at its nearest position, the drive kept.
    ShowFrequency: (position) => {
      quietFrequency = true;
      bars.ScrollBar1.value = position;
      quietFrequency = false;
    },
    StartReady: (index) => StartReady(ready[index]),
  });
  function SetLab(on) {
    if (on === lab.shown) return;
    lab.SetShown(on);
    lab.ShowTempo(core._kv_cycle_rate());
    Remember("lab", on ? "1" : "0");
    Fit();
  }
  // The lab view's measurements: a table on the clipboard, or a CSV download.
  const CopyMeasurements = () => {
    if (lab.shown) navigator.clipboard?.writeText(lab.Table(false)).catch(() => {});
  };
  const SaveMeasurements = () => {
    if (lab.shown) Download(new Blob([lab.Table(true)], { type: "text/csv" }), ViewText("Messwerte.csv"));
  };
  document.addEventListener("keydown", (event) => {
    if (!event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.key.toLowerCase() === "l" && !event.shiftKey) SetLab(!lab.shown);
    else if (event.key.toLowerCase() === "c" && event.shiftKey) CopyMeasurements();
    else return;
    event.preventDefault();
  });

  // --- Pictures as downloads ----------------------------------------------------------
  // "Druckbild mit Bildunterschrift": the settings and the time below the
  // worksheet picture, off at each start as on the desktop.
  let captioned = false;
  // "Druckbild mit den Diagrammen": the lab view's diagrams of the page shown
  // between the animation and the caption, while the lab view shows.
  let withDiagrams = false;
  const PrintCaption = () => ReadingWritten(texts, JSON.parse(core.UTF8ToString(
    core._kv_print_caption(bars.ScrollBar5.value, bars.ScrollBar6.value))));
  const CaptionText = () => (captioned ? PrintCaption() : "");
  const pictures = MakePictures(core, {
    Panels: () => ["Panel1", "Panel2"].map((name) => [parseInt(e[name].style.left, 10), e[name].hidden ? 0 : marker[name].width]),
    Shutters,
    Caption: CaptionText,
    Diagrams: (scale) => (withDiagrams && lab.shown ? lab.PrintDiagrams(scale) : []),
    FontFamily: () => getComputedStyle(document.body).fontFamily,
  });
  const SavePicture = () => pictures.SaveShown(ViewText("Korvando.png"));
  // The picture as shown to the clipboard, where the browser lets a page put
  // pictures there (the promise keeps the click's permission while the
  // picture is made).
  const CanCopyPicture = () => typeof ClipboardItem !== "undefined" && !!navigator.clipboard?.write;
  const CopyPicture = () => {
    if (!CanCopyPicture()) return Promise.resolve(false);
    return navigator.clipboard.write([new ClipboardItem({ "image/png": pictures.ShownPng() })])
      .then(() => true, () => false);
  };
  document.addEventListener("keydown", (event) => {
    if (!event.ctrlKey || event.shiftKey || event.altKey || event.metaKey) return;
    const key = event.key.toLowerCase();
    if (key === "s") {
      event.preventDefault();
      SavePicture();
    } else if (key === "c" && !event.target.closest?.("input, textarea")
               && String(window.getSelection?.() ?? "") === "") {
      // Ctrl+C copies the picture unless there is text to copy.
      event.preventDefault();
      CopyPicture();
    }
  });

  // The menu's entries as the desktop names them (the guide looks up what
  // each does by its German name), with their keys in the page's language.
  const Key = (keys) => (texts.language === "en" ? keys : keys.replace("Ctrl", "Strg").replace("Shift", "Umschalt"));
  const Entry = (id, source, act, more = {}) => ({ id, source, text: ViewText(source), act, ...more,
                                                   keys: more.keys && Key(more.keys) });
  const ToggleFullScreen = () => {
    if (!document.fullscreenEnabled) return;
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen();
  };
  const menuEntries = [
    ...ready.map((r, i) => ({ id: "Ready" + (i + 1), text: texts.tr("Experiments", r.name), act: () => StartReady(r) })),
    Entry("FullScreen", "Vollbild", ToggleFullScreen, { keys: "F11", checked: () => !!document.fullscreenElement }),
    Entry("LabView", "Laboransicht", () => SetLab(!lab.shown), { keys: "Ctrl+L", checked: () => lab.shown }),
    Entry("CopyPicture", "Bild kopieren", CopyPicture, { keys: "Ctrl+C", enabled: CanCopyPicture }),
    Entry("SavePicture", "Bild speichern …", SavePicture, { keys: "Ctrl+S" }),
    Entry("SavePrintPicture", "Bild für den Druck speichern …",
          () => pictures.SavePrintPng(ViewText("Korvando-Druck.png"))),
    { id: "SavePrintSvg", text: texts.tr("Page", "Bild für den Druck als SVG speichern …"),
      act: () => pictures.SavePrintSvg(ViewText("Korvando-Druck.png").replace(/\.png$/, ".svg")) },
    Entry("PrintCaption", "Druckbild mit Bildunterschrift", () => { captioned = !captioned; },
          { checked: () => captioned }),
    Entry("PrintDiagrams", "Druckbild mit den Diagrammen", () => { withDiagrams = !withDiagrams; },
          { checked: () => withDiagrams, enabled: () => lab.shown }),
    Entry("CopyMeasurements", "Messwerte kopieren", CopyMeasurements,
          { keys: "Ctrl+Shift+C", enabled: () => lab.shown }),
    Entry("SaveMeasurements", "Messwerte speichern …", SaveMeasurements, { enabled: () => lab.shown }),
    Entry("OpenExperiment", "Versuch öffnen …", experiments.Choose),
    Entry("SaveExperiment", "Versuch speichern …", experiments.Save),
    Entry("CopyLink", "Link kopieren", experiments.CopyLink),
  ];
  const guide = MakeGuide(core, texts, e, menuEntries, texts.tr("Page", "Schließen"));
  menuEntries.push(Entry("ShowQuickGuide", "Kurzanleitung", guide.Open, { keys: "F1" }));
  MakeMenu(client, menuEntries);

  StartSettings();
  SetLab(Remembered("lab") === "1");
  Fit();
  ShowInfoPage(true);
  experiments.OpenAddress();
  // A link pasted into the address of the open page.
  window.addEventListener("hashchange", experiments.OpenAddress);
  Describing();
  // For the tests and the benchmark.
  window.korvando = { core, layout, texts, elements: e, bars, frameCosts, experiments, lab, SetLab, hands, pictures, guide,
                      CopyPicture, PrintCaption, get zoom() { return zoom; }, get running() { return running; } };
  // Served over HTTP(S): installable as an app, and working with no network
  // once visited. From a file it asks for nothing.
  if (location.protocol === "https:" || location.protocol === "http:") {
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("service_worker.js").catch(() => {});
  }
  document.body.dataset.ready = "true";
}

Start();
