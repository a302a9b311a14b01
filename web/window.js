// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the layout's table has it: every control at its place and
// size at 1 : 1 in the client area, with its caption, screen-reader name,
// font and fill; the page's zoom scales the whole client area at once.
import { MakeScrollBar } from "./scroll_bar.js";

/** @typedef {import("./core.js").Layout} Layout */
/** @typedef {import("./core.js").LayoutControl} LayoutControl */
/** @typedef {import("./scroll_bar.js").ScrollBar} ScrollBar */

/** @type {Partial<Record<LayoutControl["kind"], string>>} */
const Roles = { animation: "img", picture: "img" };

// The font a control has: its own, or its parent's, or the window's.
/** @param {LayoutControl} control @param {Record<string, LayoutControl>} byName @param {Layout} layout */
function FontOf(control, byName, layout) {
  for (let c = control; c; c = byName[c.parent]) {
    if (c.fontSize > 0) return { size: c.fontSize, bold: c.bold };
  }
  return { size: layout.fontSize, bold: false };
}

// Builds the controls into `client`; gives each element by its name, and the
// scroll bars by their names.
/** @param {Layout} layout @param {import("./texts.js").Texts} texts @param {HTMLElement} client
 *  @param {(name: string, position: number) => void} onSlider
 *  @returns {{ elements: Record<string, HTMLElement>, bars: Record<string, ScrollBar> }} */
export function BuildWindow(layout, texts, client, onSlider) {
  /** @type {Record<string, LayoutControl>} */
  const byName = {};
  for (const c of layout.controls) byName[c.name] = c;
  /** @type {Record<string, HTMLElement>} */
  const elements = {};
  /** @type {Record<string, ScrollBar>} */
  const bars = {};
  /** @param {import("./core.js").LayoutText} t */
  const text = (t) => (t && t[0] ? texts.tr(layout.context, t[0], t[1]) : "");
  client.style.width = layout.width + "px";
  client.style.height = layout.height + "px";
  client.style.background = layout.fill;
  client.style.color = layout.text;
  for (const c of [...layout.controls, ...layout.menuButtons]) {
    /** @type {HTMLElement} */
    let e;
    if (c.kind === "button") {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = text(c.caption);
      e = button;
    } else if (c.kind === "radio") {
      // Each radio button a Tab stop of its own, as on the desktop.
      e = document.createElement("div");
      e.setAttribute("role", "radio");
      e.setAttribute("aria-checked", "false");
      e.tabIndex = 0;
      const mark = document.createElement("span");
      mark.className = "mark";
      const caption = document.createElement("span");
      caption.className = "caption";
      caption.textContent = text(c.caption);
      e.append(mark, caption);
    } else if (c.kind === "animation") {
      e = document.createElement("canvas");
    } else {
      e = document.createElement("div");
      if (c.kind === "label") e.textContent = text(c.caption);
    }
    e.id = c.name;
    e.classList.add(c.kind);
    e.style.left = c.left + "px";
    e.style.top = c.top + "px";
    e.style.width = c.width + "px";
    e.style.height = c.height + "px";
    const font = FontOf(c, byName, layout);
    e.style.fontSize = font.size + "px";
    e.style.fontWeight = font.bold ? "bold" : "normal";
    if (c.kind === "panel") e.style.background = c.fill;
    const role = Roles[c.kind];
    if (role) e.setAttribute("role", role);
    const name = text(c.accessible);
    if (name) e.setAttribute("aria-label", name);
    if (!c.shown) e.hidden = true;
    if (layout.menuButtons.includes(c)) e.tabIndex = -1;
    (c.parent ? elements[c.parent] : client).append(e);
    elements[c.name] = e;
    if (c.kind === "slider") bars[c.name] = MakeScrollBar(e, layout.sliders[c.name], texts, (v) => onSlider(c.name, v));
  }
  return { elements, bars };
}
