// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing lost by "Ende ": the experiment as it was when the run ended,
// kept in the browser's storage, and offered on the info page beside
// "Simulation" as "wie vorher fortsetzen", also after a reload.
import { OnActivate } from "./commands.js";
import { Remember, Remembered } from "./storage.js";

const ResumeKey = "ended";
const ResumeTextContext = "korvando::ClassroomView";

/**
 * What resuming asks of the page.
 * @typedef {object} ResumeHooks
 * @property {(name: string, text: string) => unknown} Open the experiment's document applied (false: refused)
 * @property {() => void} Start "Simulation"
 */

/** @param {import("./core.js").Core} core @param {import("./core.js").Layout} layout
 *  @param {import("./texts.js").Texts} texts @param {HTMLElement} infoPage @param {ResumeHooks} hooks */
export function MakeResume(core, layout, texts, infoPage, hooks) {
  const button = document.createElement("button");
  button.type = "button";
  button.id = "ResumeButton";
  button.className = "button";
  button.textContent = texts.tr(ResumeTextContext, "wie vorher fortsetzen");
  button.setAttribute("aria-description",
                      texts.tr(ResumeTextContext, "Öffnet den Versuch wieder, wie er beim letzten „Ende“ war, und startet ihn."));
  const place = layout.resume;
  Object.assign(button.style, { left: place.left + "px", top: place.top + "px", width: place.width + "px",
                                height: place.height + "px" });
  infoPage.append(button);
  const Show = () => {
    button.hidden = Remembered(ResumeKey) === null;
  };
  OnActivate(button, () => {
    const kept = Remembered(ResumeKey);
    if (kept !== null && hooks.Open(texts.tr(ResumeTextContext, "Versuch.korvando"), kept) !== false) hooks.Start();
  });
  Show();
  return {
    // The experiment now, before "Ende " starts the page afresh.
    Keep: () => {
      Remember(ResumeKey, core.Experiment(false));
      Show();
    },
  };
}
