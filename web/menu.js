// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's context menu, as the desktop's: opened by a right click, a long
// press, Shift+F10 or the menu key anywhere on the window; its entries are
// worked with the pointer or the arrow keys, Enter and Escape.

const LongPressMs = 600;  // after the hands' drag time: a held ball is taken first
const LongPressSlack = 10;  // pixels a finger may wander and still hold still

// What a press there works itself, so that a long press on it is no menu.
const Works = "button, [role=radio], .scroll-bar, select, input, label, .menu";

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

// A line goes before each entry whose index is in `separatedBefore`; a
// finger's long press on `host` opens the menu too, but not where `takes`
// says the finger takes something (a ball, a line).
/** @param {HTMLElement} host @param {MenuEntry[]} entries @param {number[]} [separatedBefore]
 *  @param {(x: number, y: number) => boolean} [takes] */
export function MakeMenu(host, entries, separatedBefore = [], takes = () => false) {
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
  /** @type {((x: number, y: number) => void)[]} */
  const opened = [];
  const OpenAt = (/** @type {number} */ x, /** @type {number} */ y) => {
    Open(x, y);
    for (const hook of opened) hook(x, y);
  };
  host.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    // A browser's own long press while a finger holds the ball is no menu.
    if (/** @type {PointerEvent} */ (event).pointerType === "touch" && takes(event.clientX, event.clientY)) return;
    const at = FromKeyboard(event) && document.activeElement ? document.activeElement.getBoundingClientRect() : null;
    OpenAt(at ? at.left : event.clientX, at ? at.bottom : event.clientY);
  });
  // The long press from the touch events themselves, as a touch screen
  // delivers them: one finger held still where it works no control.
  let hold = 0;
  let held = { x: 0, y: 0 };
  host.addEventListener("touchstart", (event) => {
    clearTimeout(hold);
    const target = event.target instanceof Element ? event.target : null;
    if (event.touches.length !== 1 || !target || target.closest(Works)) return;
    event.preventDefault();  // no text chosen, no callout of the browser's own
    const t = event.touches[0];
    held = { x: t.clientX, y: t.clientY };
    if (takes(held.x, held.y)) return;
    // Beside the finger, so that lifting it works no entry.
    hold = window.setTimeout(() => OpenAt(held.x + 2, held.y + 2), LongPressMs);
  }, { passive: false });
  host.addEventListener("touchmove", (event) => {
    const t = event.touches[0];
    if (!t || Math.abs(t.clientX - held.x) + Math.abs(t.clientY - held.y) > LongPressSlack) clearTimeout(hold);
  }, { passive: true });
  for (const end of ["touchend", "touchcancel"]) host.addEventListener(end, () => clearTimeout(hold));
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
  return {
    Open, Close, element: menu,
    /** Told where the menu opened from a right click or a long press.
     * @param {(x: number, y: number) => void} hook */
    OnOpen: (hook) => { opened.push(hook); },
  };
}
