// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's page: the window built from the layout's table, the
// command buttons and sliders wired to the core's machine as the desktop's
// handlers have it, the run pass on every animation frame at the steady
// speed, and the layout fitted to the browser's window. This module puts
// the page's parts together; each lives in a module of its own.
import { LoadCore } from "./core.js";
import { Unpacked, UnpackedJson } from "./packed.js";
import { PreferredLanguage, MakeTexts, LanguagesOf } from "./texts.js";
import { BuildWindow } from "./window.js";
import { MakeAnimation } from "./animation.js";
import { MakeDescribing } from "./description.js";
import { MakeResume } from "./resume.js";
import { MakeExperiments } from "./experiments.js";
import { MakeLab } from "./lab.js";
import { TempoChoices } from "./lab_measurements.js";
import { MakeHands } from "./hands.js";
import { MakePanel } from "./panel.js";
import { MakeRun } from "./run.js";
import { MakeCommands, OnActivate } from "./commands.js";
import { ShowMessage } from "./message_box.js";
import { Fitted, ApplyFit, OnResolutionChange } from "./fit.js";
import { Remembered, Remember } from "./storage.js";
import { MakeSaving } from "./saving.js";
import { MakePageMenu } from "./page_menu.js";
import { ListenForKeys, HasTextToCopy } from "./keys.js";
import { OpenFocusedMenu } from "./menu.js";
import { OfferInstalling } from "./install.js";

/** @param {string} id */
const ById = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

// F11 and the menu's "Vollbild": the full screen, as on the desktop; the page stays fitted in it.
const ToggleFullScreen = () => {
  if (!document.fullscreenEnabled) return;
  if (document.fullscreenElement) document.exitFullscreen();
  else document.documentElement.requestFullscreen();
};

// The page's keys (web/keys.js) and what each does here.
/** @param {() => void} openGuide @param {() => void} toggleLab
 * @param {ReturnType<typeof MakeSaving>} saving */
function ListenForPageKeys(openGuide, toggleLab, saving) {
  ListenForKeys({
    QuickGuide: openGuide,
    FullScreen: () => {
      if (!document.fullscreenEnabled) return false;
      ToggleFullScreen();
      return true;
    },
    LabView: toggleLab,
    CopyMeasurements: saving.CopyMeasurements,
    SavePicture: () => { saving.SavePicture(); },
    // Ctrl+C copies the picture unless there is text to copy.
    CopyPicture: (event) => {
      if (HasTextToCopy(event)) return false;
      saving.CopyPicture();
      return true;
    },
    ContextMenu: OpenFocusedMenu,
  });

}

// The menu's choice of language: remembered for the next visits, and the
// page made anew in it at once.
/** @param {string} current @returns {(chosen: string) => void} */
const LanguageChooser = (current) => (chosen) => {
  if (chosen === current) return;
  Remember("language", chosen);
  window.location.reload();
};

// The tempo and the single step, from the lab view or the menu alike.
/** @param {import("./core.js").Core} core @param {ReturnType<typeof MakeLab>} lab
 *  @param {ReturnType<typeof MakeAnimation>} animation */
function TempoAndStep(core, lab, animation) {
  return {
    SetCycleRate: (/** @type {number} */ rate) => {
      core.SetCycleRate(rate);
      lab.ShowTempo(rate);
    },
    SingleStep: () => {
      core.SingleStep(lab.ChosenStepSize());
      animation.Put();
      lab.Refresh();
    },
  };
}

// With a touch screen the lists' rows are a finger's size: known at once,
// or from the first touch.
function ListenForFingers() {
  const Fingers = () => document.body.classList.add("fingers");
  if (navigator.maxTouchPoints > 0) Fingers();
  document.addEventListener("pointerdown", (event) => { if (event.pointerType === "touch") Fingers(); },
                            { capture: true });
}

// The page's language: the first of the browser's the page speaks, or the
// one chosen in the menu before.
/** @param {import("./texts.js").Translations} translations */
function PageLanguage(translations) {
  const spoken = LanguagesOf(translations);
  const language = PreferredLanguage(navigator.languages, spoken, Remembered("language"));
  document.documentElement.lang = language;
  return { spoken, language, texts: MakeTexts(translations, language) };
}

// The info page's picture, and its text as its description to a screen
// reader, as on the desktop.
/** @param {HTMLElement} image @param {string} html */
function ShowInfoPicture(image, html) {
  image.innerHTML = html;
  image.setAttribute("aria-description", (image.textContent ?? "").replace(/\s+/g, " ").trim());
}

// The core's WebAssembly and the words (translations, info pages), as the
// build packed them into the page.
/** @returns {Promise<[Uint8Array, { texts: import("./texts.js").Translations, info: Record<string, string> }]>} */
function PageData() {
  /** @type {{ core: string, words: string }} */
  const data = JSON.parse(ById("korvando-data").textContent ?? "{}");
  return Promise.all([Unpacked(data.core), UnpackedJson(data.words)]);
}

async function Start() {
  const [wasm, words] = await PageData();
  const { spoken, language, texts } = PageLanguage(words.texts);
  // Before the core loads: a newer build's word comes while the page is read.
  OfferInstalling(texts);
  const core = await LoadCore(wasm);
  const layout = core.Layout();
  const client = ById("client"), stage = ById("stage");
  const { elements: e, bars } = BuildWindow(layout, texts, client, (name, value) => panel.SliderMoved(name, value));
  ShowInfoPicture(e.Image2, words.info[language]);
  const animation = MakeAnimation(core, /** @type {HTMLCanvasElement} */ (e.PaintBox1));
  const Describing = MakeDescribing(core, texts, e.PaintBox1, ById("description"));
  const panel = MakePanel(core, layout, e, bars);

  // --- The window shows the session: its controls, the frame, the description ---
  const ShowSession = () => {
    panel.Show();
    animation.Put();
    Describing();
  };
  // Told within the session's operation: shown once it has returned.
  let showQueued = false;
  core.OnChange(() => {
    if (showQueued) return;
    showQueued = true;
    queueMicrotask(() => {
      showQueued = false;
      ShowSession();
    });
  });

  const run = MakeRun(core, { Shown: animation.Put, Renew: (now) => lab.Renew(now), Ended: () => commands.Ended() });
  const commands = MakeCommands(core, layout, e, run, {
    ShowSession,
    LabPanel: () => lab.panel,
    FreshLab: () => lab.SetShown(lab.shown),  // the fresh session with the lab view as the page had it
    KeepExperiment: () => resume.Keep(),
  });
  panel.ListenToRadios(OnActivate);
  const hands = MakeHands(core, layout, client, e, bars, { Shown: animation.Put, MediumMoved: () => lab.ShowMedium() });

  // --- Experiments: files, downloads and links; the ready-made ones ---
  // The lab view as the session has it after an experiment, its tempo shown.
  const ShowLab = () => {
    SetLab(core.Lab());
    lab.ShowTempo(core.CycleRate());
    lab.SetDampingPosition(core.DampingPosition());
  };
  const experiments = MakeExperiments(core, texts, { Applied: ShowLab, Message: ShowMessage });
  const resume = MakeResume(core, layout, texts, e.Panel7, { Open: experiments.OpenText, Start: () => commands.Simulation() });
  const ready = core.ReadyExperiments();
  // A ready-made experiment as the desktop starts one (the session's), and
  // the run started if it was not.
  /** @param {number} index */
  const StartReady = (index) => {
    const start = core.StartReady(index);
    ShowLab();
    if (start) commands.Simulation();
  };

  // --- The lab view: switched from the menu or with Ctrl+L, remembered ---
  /** @type {ReturnType<typeof MakeLab>} */
  const lab = MakeLab(core, layout, texts, client, {
    SetCycleRate: (rate) => SetCycleRate(rate),
    Shown: animation.Put,
    ReadyNames: () => ready.map((r) => texts.tr("Experiments", r.name)),
    StartReady, StartRun: () => commands.Simulation(),
    Running: () => run.running,
  });
  /** @param {boolean} on */
  const SetLab = (on) => {
    if (on === lab.shown) return;
    lab.SetShown(on);
    lab.ShowTempo(core.CycleRate());
    Remember("lab", on ? "1" : "0");
    Fit();
  };
  const ToggleLab = () => SetLab(!lab.shown);

  // --- Fitted to the browser's window, at the device's resolution; wider with the lab view, as on the desktop ---
  let zoom = 1;
  const Fit = () => {
    const size = lab.shown ? layout.lab.size : layout;
    const fitting = Fitted(size, { width: window.innerWidth, height: window.innerHeight }, window.devicePixelRatio);
    zoom = fitting.zoom;
    ApplyFit(client, stage, size, fitting);
    // A finger's target in the layout's pixels, for the rows a finger picks from.
    client.style.setProperty("--finger", `${Math.ceil(layout.fingerTarget / zoom)}px`);
    animation.SetScale(fitting.deviceScale);
    lab.SetScale(fitting.deviceScale);
  };
  window.addEventListener("resize", Fit);
  OnResolutionChange(Fit);
  ListenForFingers();

  const saving = MakeSaving(core, texts, lab);
  const { SetCycleRate, SingleStep } = TempoAndStep(core, lab, animation);
  const { guide, menu } = MakePageMenu(core, texts, client, e, {
    ready, StartReady, ToggleFullScreen, LabShown: () => lab.shown, ToggleLab, saving, experiments, SetCycleRate,
    tempos: TempoChoices(layout, texts), CycleRate: () => core.CycleRate(), SingleStep, Takes: hands.Takes,
    languages: spoken, ChooseLanguage: LanguageChooser(language),
  });
  ListenForPageKeys(guide.Open, ToggleLab, saving);

  ShowSession();
  SetLab(Remembered("lab") === "1");
  Fit();
  commands.ShowInfoPage(true);
  experiments.OpenAddress();
  experiments.ListenForAddress();
  Describing();
  // For the tests and the benchmark.
  Object.assign(window, { korvando: {
    core: core.module, layout, texts, elements: e, bars, frameCosts: run.frameCosts, frameParts: run.frameParts,
    experiments, lab, SetLab, hands,
    pictures: saving.pictures, guide, menu, CopyPicture: saving.CopyPicture, PrintCaption: saving.PrintCaption,
    get zoom() { return zoom; }, get running() { return run.running; },
  } });
  document.body.dataset.ready = "true";
}

Start();
