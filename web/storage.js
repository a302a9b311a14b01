// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page remembers between visits (the lab view shown or not), in
// the browser's local storage under "korvando."; a page without storage
// (a private window, a file:// page that may not) forgets.

/** @param {string} key @returns {string|null} */
export function Remembered(key) {
  try {
    return window.localStorage.getItem("korvando." + key);
  } catch {
    return null;
  }
}

/** @param {string} key @param {string} value */
export function Remember(key, value) {
  try {
    window.localStorage.setItem("korvando." + key, value);
  } catch {
    // a page without storage forgets
  }
}
