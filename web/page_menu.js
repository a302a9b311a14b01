// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's context menu: the ready-made experiments, the view, pictures,
// measurements, experiment files and links, and the quick guide, with the
// entries named as the desktop names them (the guide looks up what each
// does by its German name) and their keys in the page's language.
import { MakeMenu } from "./menu.js";
import { MakeGuide } from "./guide.js";

/** @typedef {import("./menu.js").MenuEntry} MenuEntry */
/** @typedef {import("./texts.js").Texts} Texts */

// A key's name in the page's language, as the desktop writes it: the
// modifiers as Qt's own translation names them, where not as in English.
/** @type {Record<string, Record<string, string>>} */
const KeyNames = { de: { Ctrl: "Strg", Shift: "Umschalt" }, fr: { Shift: "Maj" }, es: { Ctrl: "Control", Shift: "Mayúsculas" } };
/** @param {import("./texts.js").Language} language @param {string} keys */
export function KeysWritten(language, keys) {
  const names = KeyNames[language] ?? {};
  return keys.split("+").map((key) => names[key] ?? key).join("+");
}

// A language's name in its own words, as the browser knows it: "Deutsch", "Français", …
/** @param {import("./texts.js").Language} language */
export function LanguageName(language) {
  const name = new Intl.DisplayNames([language], { type: "language" }).of(language) ?? language;
  return name.charAt(0).toLocaleUpperCase(language) + name.slice(1);
}

/**
 * What the menu's entries do.
 * @typedef {object} MenuActions
 * @property {import("./core.js").ReadyExperiment[]} ready
 * @property {(index: number) => void} StartReady
 * @property {() => void} ToggleFullScreen
 * @property {() => boolean} LabShown
 * @property {() => void} ToggleLab
 * @property {{ text: string, rate: number }[]} tempos the tempo's choices, as the lab view names them
 * @property {() => number} CycleRate
 * @property {(rate: number) => void} SetCycleRate
 * @property {() => void} SingleStep
 * @property {(x: number, y: number) => boolean} Takes whether a finger's press there takes a ball or a line
 * @property {ReturnType<typeof import("./saving.js").MakeSaving>} saving
 * @property {ReturnType<typeof import("./experiments.js").MakeExperiments>} experiments
 * @property {import("./texts.js").Language[]} languages the languages the page speaks
 * @property {(language: import("./texts.js").Language) => void} ChooseLanguage
 */

/** @param {import("./core.js").Core} core @param {Texts} texts @param {HTMLElement} client
 *  @param {Record<string, HTMLElement>} e @param {MenuActions} a */
export function MakePageMenu(core, texts, client, e, a) {
  /** @param {string} source */
  const ViewText = (source) => texts.tr("korvando::ClassroomView", source);
  /** @param {string} id @param {string} source @param {() => unknown} act
   *  @param {Partial<MenuEntry>} [more] @returns {MenuEntry} */
  const Entry = (id, source, act, more = {}) => ({ id, source, text: ViewText(source), act, ...more,
                                                   keys: more.keys && KeysWritten(texts.language, more.keys) });
  const { saving, experiments } = a;
  // The tempo's choices in a menu of their own, opened where the menu was.
  const tempoMenu = MakeMenu(document.createElement("div"), a.tempos.map((t, i) => ({
    id: "Tempo" + (i + 1), text: t.text, act: () => a.SetCycleRate(t.rate), checked: () => a.CycleRate() === t.rate })));
  tempoMenu.element.setAttribute("aria-label", ViewText("Tempo"));
  /** @type {{ x: number, y: number }} */
  let openedAt = { x: 0, y: 0 };
  /** @type {MenuEntry[]} */
  const entries = [
    ...a.ready.map((r, i) => ({ id: "Ready" + (i + 1), text: texts.tr("Experiments", r.name), act: () => a.StartReady(i) })),
    Entry("FullScreen", "Vollbild", a.ToggleFullScreen, { keys: "F11", checked: () => !!document.fullscreenElement }),
    Entry("LabView", "Laboransicht", a.ToggleLab, { keys: "Ctrl+L", checked: a.LabShown }),
    Entry("Tempo", "Tempo", () => tempoMenu.Open(openedAt.x, openedAt.y)),
    Entry("SingleStep", "Einzelschritt", a.SingleStep),
    Entry("CopyPicture", "Bild kopieren", saving.CopyPicture, { keys: "Ctrl+C", enabled: saving.CanCopyPicture }),
    Entry("SavePicture", "Bild speichern …", saving.SavePicture, { keys: "Ctrl+S" }),
    Entry("SavePrintPicture", "Bild für den Druck speichern …", saving.SavePrintPng),
    { id: "SavePrintSvg", text: texts.tr("Page", "Bild für den Druck als SVG speichern …"), act: saving.SavePrintSvg },
    Entry("PrintCaption", "Druckbild mit Bildunterschrift", saving.ToggleCaption, { checked: () => saving.captioned }),
    Entry("PrintDiagrams", "Druckbild mit den Diagrammen", saving.ToggleDiagrams,
          { checked: () => saving.withDiagrams, enabled: a.LabShown }),
    Entry("CopyMeasurements", "Messwerte kopieren", saving.CopyMeasurements,
          { keys: "Ctrl+Shift+C", enabled: a.LabShown }),
    Entry("SaveMeasurements", "Messwerte speichern …", saving.SaveMeasurements, { enabled: a.LabShown }),
    Entry("OpenExperiment", "Versuch öffnen …", experiments.Choose),
    Entry("SaveExperiment", "Versuch speichern …", experiments.Save),
    Entry("CopyLink", "Link kopieren", experiments.CopyLink),
  ];
  const guide = MakeGuide(core, texts, e, entries, texts.tr("Page", "Schließen"));
  entries.push(Entry("ShowQuickGuide", "Kurzanleitung", guide.Open, { keys: "F1" }));
  // Each language by its own name, the page's own ticked, below a line.
  const languagesFrom = entries.length;
  for (const language of a.languages) {
    entries.push({ id: "Language-" + language, text: LanguageName(language), act: () => a.ChooseLanguage(language),
                   checked: () => language === texts.language });
  }
  const menu = MakeMenu(client, entries, [languagesFrom], a.Takes);
  /** @param {number} x @param {number} y */
  const Open = (x, y) => {
    openedAt = { x, y };
    menu.Open(x, y);
  };
  // The menu's buttons: the menu below one, or above it where the window ends.
  for (const button of [e.MenuButton, e.InfoMenuButton]) {
    // A click leaves the focus where it was, as on the desktop.
    button.addEventListener("mousedown", (event) => event.preventDefault());
    button.addEventListener("click", () => {
      const box = button.getBoundingClientRect();
      Open(box.left, box.bottom);
    });
  }
  menu.OnOpen((/** @type {number} */ x, /** @type {number} */ y) => { openedAt = { x, y }; });
  return { guide, menu, Open };
}
