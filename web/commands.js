// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command buttons, each the session's command (the session
// says which button of a pair shows); the info page over the window; and
// the page's fresh start after "Ende ".
import { Command } from "./core.js";

/** @typedef {import("./core.js").Core} Core */
/** @typedef {ReturnType<typeof import("./run.js").MakeRun>} Run */

/**
 * What the commands ask of the rest of the page.
 * @typedef {object} CommandHooks
 * @property {() => void} ShowSession the window as the session has it
 * @property {() => HTMLElement} LabPanel the lab view's panel
 * @property {() => void} FreshLab the lab view as the page had it, on a fresh session
 * @property {() => void} KeepExperiment the experiment kept for the info page's "wie vorher fortsetzen"
 */

// A click, Enter or Space; and a finger lifted on the control, taken at once
// (a browser drops the click of a tap that follows a drag now and then),
// its click then withheld so that the command is not given twice.
/** @param {HTMLElement} element @param {() => void} act */
export function OnActivate(element, act) {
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
}

// The buttons that give a command and nothing else.
const Plain = {
  Button3: Command.Stopp, Button4: Command.Weiter, Button5: Command.Null, Button6: Command.An, Button7: Command.Aus,
  Button11: Command.Pulse, Button9: Command.ResetLeft, Button10: Command.ResetRight,
};

/** @param {Core} core @param {import("./core.js").Layout} layout @param {Record<string, HTMLElement>} e
 *  @param {Run} run @param {CommandHooks} hooks */
export function MakeCommands(core, layout, e, run, hooks) {
  /** @param {boolean} shown */
  const ShowInfoPage = (shown) => {
    e.Panel7.hidden = !shown;
    // The controls under the page take no focus while it shows.
    for (const c of layout.controls) {
      if (c.name === "Panel7" || c.parent === "Panel7" || !e[c.name]) continue;
      if (shown) e[c.name].setAttribute("inert", "");
      else e[c.name].removeAttribute("inert");
    }
    hooks.LabPanel().inert = shown;
    if (shown) e.Button8.focus();
  };
  // "Ende ": a page cannot close itself, so it starts anew as a fresh
  // program does: the info page over a fresh session and the start settings.
  const Ended = () => {
    core.NewMachine();
    hooks.FreshLab();
    hooks.ShowSession();
    ShowInfoPage(true);
  };

  /** @type {Record<string, () => void>} */
  const handlers = {
    Button8: () => {  // "Simulation"
      core.Press(Command.Simulation);
      ShowInfoPage(false);
      run.Start();
    },
    Button1: () => {  // "Info"
      ShowInfoPage(true);
      core.Press(Command.Info);
    },
    Button2: () => {  // "Ende "
      hooks.KeepExperiment();
      core.Press(Command.Ende);
      if (!run.running) Ended();
    },
  };
  for (const [name, command] of Object.entries(Plain)) handlers[name] = () => core.Press(command);
  for (const [name, handler] of Object.entries(handlers)) OnActivate(e[name], handler);
  return { ShowInfoPage, Ended, Simulation: handlers.Button8 };
}
