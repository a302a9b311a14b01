// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's page: the window built from the layout's table, the
// command buttons and sliders wired to the core's machine as the desktop's
// handlers have it, the run pass on every animation frame at the steady
// speed, and the layout fitted to the browser's window. This module puts
// the page's parts together; each lives in a module of its own.
import { LoadCore } from "./core.js";
import { PreferredLanguage, MakeTexts } from "./texts.js";
import { BuildWindow } from "./window.js";
import { MakeAnimation } from "./animation.js";
import { MakeDescribing } from "./description.js";
import { MakeResume } from "./resume.js";
import { MakeExperiments } from "./experiments.js";
import { MakeLab } from "./lab.js";
import { MakeHands } from "./hands.js";
import { MakePanel } from "./panel.js";
import { MakeRun } from "./run.js";
import { MakeCommands, OnActivate } from "./commands.js";
import { ShowMessage } from "./message_box.js";
import { Fitted, ApplyFit } from "./fit.js";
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

async function Start() {
  /** @type {{ core: string, texts: Record<string, string>, info: Record<string, string> }} */
  const data = JSON.parse(ById("korvando-data").textContent ?? "{}");
  const core = await LoadCore(data.core);
  const layout = core.Layout();
  const language = PreferredLanguage(navigator.languages);
  document.documentElement.lang = language;
  const texts = MakeTexts(data.texts, language);
  const client = ById("client");
  const stage = ById("stage");
  const { elements: e, bars } = BuildWindow(layout, texts, client, (name, value) => panel.SliderMoved(name, value));
  e.Image2.innerHTML = data.info[language];
  // A picture to a screen reader, as on the desktop, which reads its text as its description.
  e.Image2.setAttribute("aria-description", (e.Image2.textContent ?? "").replace(/\s+/g, " ").trim());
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

  const run = MakeRun(core, { Shown: animation.Put, Ended: () => commands.Ended() });
  const commands = MakeCommands(core, layout, e, run, {
    ShowSession,
    LabPanel: () => lab.panel,
    FreshLab: () => lab.SetShown(lab.shown),  // the fresh session with the lab view as the page had it
    KeepExperiment: () => resume.Keep(),
  });
  panel.ListenToRadios(OnActivate);
  const hands = MakeHands(core, layout, client, e, bars, { Shown: animation.Put });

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
    SetCycleRate: (rate) => {
      core.SetCycleRate(rate);
      lab.ShowTempo(rate);
    },
    Shown: animation.Put,
    ReadyNames: () => ready.map((r) => texts.tr("Experiments", r.name)),
    StartReady, StartRun: () => commands.Simulation(),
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
    animation.SetScale(fitting.deviceScale);
    lab.SetScale(fitting.deviceScale);
  };
  window.addEventListener("resize", Fit);

  const saving = MakeSaving(core, texts, lab);
  const { guide } = MakePageMenu(core, texts, client, e, {
    ready, StartReady, ToggleFullScreen, LabShown: () => lab.shown, ToggleLab, saving, experiments,
  });
  ListenForPageKeys(guide.Open, ToggleLab, saving);

  ShowSession();
  SetLab(Remembered("lab") === "1");
  Fit();
  commands.ShowInfoPage(true);
  experiments.OpenAddress();
  // A link pasted into the address of the open page.
  window.addEventListener("hashchange", experiments.OpenAddress);
  Describing();
  // For the tests and the benchmark.
  Object.assign(window, { korvando: {
    core: core.module, layout, texts, elements: e, bars, frameCosts: run.frameCosts, experiments, lab, SetLab, hands,
    pictures: saving.pictures, guide, CopyPicture: saving.CopyPicture, PrintCaption: saving.PrintCaption,
    get zoom() { return zoom; }, get running() { return run.running; },
  } });
  OfferInstalling();
  document.body.dataset.ready = "true";
}

Start();
