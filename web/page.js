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

// As front/choices.h numbers them.
const Command = { Simulation: 0, Info: 1, Stopp: 2, Weiter: 3, Null: 4, An: 5, Aus: 6, Pulse: 7, Ende: 8,
                  ResetLeft: 9, ResetRight: 10 };
const SliderOf = { ScrollBar1: 0, ScrollBar2: 1, ScrollBar3: 2, ScrollBar4: 3, ScrollBar5: 4, ScrollBar6: 5 };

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

  // A slider moved by the user tells the session; what the session holds
  // shows again when it says it changed.
  let showing = false;
  function SliderMoved(name, value) {
    if (!showing && name in SliderOf) core._kv_set_position(SliderOf[name], value);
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

  // --- The window shows the session: the sliders, the radio buttons, the
  // marker panels, the button pairs and the description ------------------------
  const ShowSession = () => {
    showing = true;
    for (const [name, slider] of Object.entries(SliderOf)) bars[name].value = core._kv_position(slider);
    showing = false;
    Check(radios.boundary[core._kv_boundary()]);
    Check(core._kv_shutters() ? "RadioButton4" : "RadioButton5");
    PlaceMarker("Panel1", core._kv_marker_panel(0, 0), core._kv_marker_panel(0, 1));
    PlaceMarker("Panel2", core._kv_marker_panel(1, 0), core._kv_marker_panel(1, 1));
    if (core._kv_offers(Command.Stopp)) ShowStopp();
    else ShowWeiter();
    if (core._kv_offers(Command.An)) ShowAN();
    else ShowAUS();
    animation.Put();
    Describing();
  };
  // Told within the session's operation: shown once it has returned.
  let showQueued = false;
  core.onSessionChanged = () => {
    if (showQueued) return;
    showQueued = true;
    queueMicrotask(() => {
      showQueued = false;
      ShowSession();
    });
  };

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
  const Ended = () => {
    core._kv_new_machine();
    lab.SetShown(lab.shown);  // the fresh machine with the lab view as the page had it
    ShowSession();
    ShowInfoPage(true);
  };

  // The command buttons: each the session's command; the session says which
  // button of a pair shows.
  const handlers = {
    Button8: () => {  // "Simulation"
      core._kv_command(Command.Simulation);
      ShowInfoPage(false);
      StartRun();
    },
    Button1: () => {  // "Info"
      ShowInfoPage(true);
      core._kv_command(Command.Info);
    },
    Button3: () => core._kv_command(Command.Stopp),
    Button4: () => core._kv_command(Command.Weiter),
    Button5: () => core._kv_command(Command.Null),
    Button6: () => core._kv_command(Command.An),
    Button7: () => core._kv_command(Command.Aus),
    Button11: () => core._kv_command(Command.Pulse),
    Button2: () => {  // "Ende "
      core._kv_command(Command.Ende);
      if (!running) Ended();
    },
    Button9: () => core._kv_command(Command.ResetLeft),
    Button10: () => core._kv_command(Command.ResetRight),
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
    OnActivate(e[name], handler);
  }
  const Choose = (name) => {
    if (e[name].getAttribute("aria-checked") === "true") return;
    if (radios.boundary.includes(name)) core._kv_choose_boundary(radios.boundary.indexOf(name));
    else core._kv_set_shutters(name === "RadioButton4" ? 1 : 0);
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
    Shown: () => animation.Put(),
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
    const text = Describe(texts, JSON.parse(core.UTF8ToString(core._kv_description())));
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
  // The lab view as the session has it after an experiment, its tempo shown.
  const ShowLab = () => {
    SetLab(core._kv_lab() === 1);
    lab.ShowTempo(core._kv_cycle_rate());
    lab.SetDampingPosition(core._kv_damping_position());
  };
  const experiments = MakeExperiments(core, texts, { Applied: ShowLab, Message: ShowMessage });
  // A ready-made experiment as the desktop starts one (the session's), and
  // the run started if it was not.
  const StartReady = (index) => {
    const start = core._kv_start_ready(index);
    ShowLab();
    if (start) handlers.Button8();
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
    SetCycleRate: (rate) => {
      core._kv_set_cycle_rate(rate);
      lab.ShowTempo(rate);
    },
    Shown: () => animation.Put(),
    ReadyNames: () => ready.map((r) => texts.tr("Experiments", r.name)),
    StartReady,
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
    core._kv_print_caption())));
  const CaptionText = () => (captioned ? PrintCaption() : "");
  const pictures = MakePictures(core, {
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
    ...ready.map((r, i) => ({ id: "Ready" + (i + 1), text: texts.tr("Experiments", r.name), act: () => StartReady(i) })),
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

  ShowSession();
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
