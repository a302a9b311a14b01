// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's context menu, as the desktop's: opened by a right click, a long
// press, Shift+F10 or the menu key anywhere on the window; its entries are
// worked with the pointer or the arrow keys, Enter and Escape.

/**
 * A menu entry: what it is called and does; a checkable one says whether it
 * is checked, one that applies only at times whether it does now.
 * @typedef {object} MenuEntry
 * @property {string} id
 * @property {string} text
 * @property {() => unknown} act
 * @property {() => boolean} [checked]
 * @property {() => boolean} [enabled]
 * @property {string} [source] the desktop's German name of the entry
 * @property {string} [keys] its keys, in the page's language
 */

// Whether a context menu was asked for from the keyboard (the menu key, or
// Shift+F10), not by a pointer: then it opens at the focused control.
/** @param {MouseEvent & { pointerType?: string }} event */
export function FromKeyboard(event) {
  return event.button !== 2 && event.pointerType !== "touch" && event.pointerType !== "pen";
}

// Shift+F10: the focused control's menu, as on the desktop.
export function OpenFocusedMenu() {
  (document.activeElement ?? document.body).dispatchEvent(
    new MouseEvent("contextmenu", { bubbles: true, cancelable: true, button: 0 }));
}

// A line goes before each entry whose index is in `separatedBefore`.
/** @param {HTMLElement} host @param {MenuEntry[]} entries @param {number[]} [separatedBefore] */
export function MakeMenu(host, entries, separatedBefore = []) {
  const menu = document.createElement("div");
  menu.className = "menu";
  menu.setAttribute("role", "menu");
  menu.hidden = true;
  const items = entries.map((entry) => {
    const item = document.createElement("div");
    item.className = "menu-item";
    // A checkable entry shows its tick; an entry that does not apply now is greyed.
    item.setAttribute("role", entry.checked ? "menuitemcheckbox" : "menuitem");
    item.tabIndex = -1;
    item.textContent = entry.text;
    item.id = entry.id;
    if (separatedBefore.includes(entries.indexOf(entry))) {
      const line = document.createElement("div");
      line.className = "menu-separator";
      line.setAttribute("role", "separator");
      menu.append(line);
    }
    item.addEventListener("click", () => {
      if (entry.enabled && !entry.enabled()) return;
      Close();
      entry.act();
    });
    menu.append(item);
    return item;
  });
  document.body.append(menu);
  /** @type {Element|null} */
  let returnFocus = null;
  const Close = () => {
    if (menu.hidden) return;
    menu.hidden = true;
    if (returnFocus instanceof HTMLElement) returnFocus.focus();
  };
  /** @param {number} x @param {number} y */
  const Open = (x, y) => {
    returnFocus = document.activeElement;
    entries.forEach((entry, i) => {
      if (entry.checked) items[i].setAttribute("aria-checked", String(entry.checked()));
      if (entry.enabled) items[i].setAttribute("aria-disabled", String(!entry.enabled()));
    });
    menu.hidden = false;
    const box = menu.getBoundingClientRect();
    menu.style.left = Math.max(0, Math.min(x, window.innerWidth - box.width)) + "px";
    menu.style.top = Math.max(0, Math.min(y, window.innerHeight - box.height)) + "px";
    items[0].focus();
  };
  host.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    const at = FromKeyboard(event) && document.activeElement ? document.activeElement.getBoundingClientRect() : null;
    Open(at ? at.left : event.clientX, at ? at.bottom : event.clientY);
  });
  menu.addEventListener("keydown", (event) => {
    const focused = document.activeElement;
    const at = items.findIndex((item) => item === focused);
    if (event.key === "ArrowDown") items[(at + 1) % items.length].focus();
    else if (event.key === "ArrowUp") items[(at - 1 + items.length) % items.length].focus();
    else if (event.key === "Enter" || event.key === " ") {
      if (focused instanceof HTMLElement) focused.click();
    } else if (event.key === "Escape" || event.key === "Tab") Close();
    else return;
    event.preventDefault();
  });
  document.addEventListener("pointerdown", (event) => {
    if (!(event.target instanceof Node) || !menu.contains(event.target)) Close();
  });
  return { Open, Close, element: menu };
}
