// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's keys, as the desktop's shortcuts: one listener on the document
// that names the key's command and hands it to the page's action for it. An
// action that does not apply now (no full screen in this browser, text to
// copy) returns false, and the browser does with the key what it would.

/** @typedef {"FullScreen"|"LabView"|"CopyMeasurements"|"SavePicture"|"CopyPicture"|"QuickGuide"|"ContextMenu"} KeyCommand */
/** @typedef {Pick<KeyboardEvent, "key"|"ctrlKey"|"shiftKey"|"altKey"|"metaKey">} KeyPress */

// The command of a key press, or null: F1 the quick guide and F11 the full
// screen whatever is held with them; Shift+F10 the focused control's menu
// (not every browser turns it into a context menu itself); Ctrl with L, S,
// C and Shift+C.
/** @param {KeyPress} press @returns {KeyCommand|null} */
export function KeyCommandOf(press) {
  if (press.key === "F1") return "QuickGuide";
  if (press.key === "F11") return "FullScreen";
  if (press.ctrlKey || press.altKey || press.metaKey) {
    if (!press.ctrlKey || press.altKey || press.metaKey) return null;
    const key = press.key.toLowerCase();
    if (key === "l" && !press.shiftKey) return "LabView";
    if (key === "c") return press.shiftKey ? "CopyMeasurements" : "CopyPicture";
    if (key === "s" && !press.shiftKey) return "SavePicture";
    return null;
  }
  if (press.key === "F10" && press.shiftKey) return "ContextMenu";
  return null;
}

/** @typedef {Record<KeyCommand, (event: KeyboardEvent) => boolean|void>} KeyActions */

// Listens for the page's keys on the document.
/** @param {KeyActions} actions */
export function ListenForKeys(actions) {
  document.addEventListener("keydown", (event) => {
    const command = KeyCommandOf(event);
    if (command === null) return;
    if (actions[command](event) === false) return;
    event.preventDefault();
  });
}

// Whether Ctrl+C has text to copy, so that it is not taken for the picture:
// the focus in a text field, or text selected.
/** @param {KeyboardEvent} event */
export function HasTextToCopy(event) {
  const target = event.target;
  return (target instanceof Element && target.closest("input, textarea") !== null) ||
         String(window.getSelection?.() ?? "") !== "";
}
