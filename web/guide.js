// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The quick guide (F1) in the page, as the desktop's: what every button,
// slider and menu entry does, and every key and pointer action, in the
// page's language; its words are the core's (front/guide_texts.h), the
// controls named by their captions in the page.
import { LabContext } from "./readings.js";

/** @param {import("./core.js").Core} core @param {import("./texts.js").Texts} texts
 *  @param {Record<string, HTMLElement>} e @param {import("./menu.js").MenuEntry[]} entries @param {string} closeText */
export function MakeGuide(core, texts, e, entries, closeText) {
  const guide = core.Guide();
  /** @param {string} source */
  const tr = (source) => texts.tr(guide.context, source);
  /** @param {string} name */
  const captionOf = (name) => {
    const element = e[name];
    if (!element) return "";
    // A button's or a label's text, a radio button's caption, a slider's name.
    const caption = element.querySelector(".caption");
    const shown = element.tagName === "BUTTON" || element.classList.contains("label") ? element.textContent : "";
    const text = (caption ? caption.textContent : shown || element.getAttribute("aria-label")) ?? "";
    return text.trim().replace(/ …$/, "");
  };
  /** @param {string} heading @param {[string, string][]} rows */
  const Table = (heading, rows) => {
    const section = document.createElement("section");
    const title = document.createElement("h3");
    title.textContent = heading;
    const table = document.createElement("table");
    for (const [what, does] of rows) {
      const row = table.insertRow();
      const name = document.createElement("th");
      name.scope = "row";
      name.textContent = what;
      row.append(name);
      row.insertCell().textContent = does;
    }
    section.append(title, table);
    return section;
  };
  const Build = () => {
    /** @type {[string, string][]} */
    const controls = guide.controls.map((r) => [
      captionOf(r.first) + (r.second ? (r.labelled ? ": " : " / ") + captionOf(r.second) : ""),
      r.pageDoes ? texts.tr("Page", r.pageDoes) : tr(r.does)]);
    /** @type {Record<string, string>} */
    const menuTexts = Object.fromEntries(guide.menu.map((m) => [m.entry, m.does]));
    /** @type {[string, string][]} */
    const menu = [];
    for (const entry of entries) {
      const does = entry.source && menuTexts[entry.source];
      if (does) menu.push([entry.text.replace(/ …$/, ""), texts.tr(guide.menuContext, does)]);
    }
    /** @type {[string, string][]} */
    const keys = [
      ...entries.flatMap((entry) => (entry.keys ? [/** @type {[string, string]} */ ([entry.keys, entry.text.replace(/ …$/, "")])] : [])),
      ...guide.keys.map((r) => /** @type {[string, string]} */ ([r.named ? r.what : tr(r.what), tr(r.does)])),
    ];
    /** @type {[string, string][]} */
    const mouse = guide.mouse.map((r) => [tr(r.what), tr(r.does)]);
    /** @type {[string, string][]} */
    const lab = guide.lab.map((r) => [texts.tr(LabContext, r.what), texts.tr(LabContext, r.does)]);
    const body = document.createElement("div");
    body.className = "guide-text";
    const title = document.createElement("h2");
    title.id = "guide-title";
    title.textContent = tr(guide.title);
    const intro = document.createElement("p");
    intro.textContent = tr(guide.intro);
    body.append(title, intro, Table(tr(guide.controlsHeading), controls), Table(tr(guide.menuHeading), menu),
                Table(tr(guide.keysHeading), keys), Table(tr(guide.mouseHeading), mouse),
                Table(tr(guide.labHeading), lab));
    return body;
  };
  /** @type {{ element: HTMLElement, returnFocus: Element|null }|null} */
  let dialog = null;
  const Close = () => {
    if (!dialog) return;
    const back = dialog.returnFocus;
    dialog.element.remove();
    dialog = null;
    if (back instanceof HTMLElement) back.focus();
  };
  const Open = () => {
    if (dialog) return;
    const element = document.createElement("div");
    dialog = { element, returnFocus: document.activeElement };
    element.className = "guide";
    element.id = "QuickGuide";
    element.setAttribute("role", "dialog");
    element.setAttribute("aria-modal", "true");
    element.setAttribute("aria-labelledby", "guide-title");
    const close = document.createElement("button");
    close.type = "button";
    close.textContent = closeText;
    close.addEventListener("click", Close);
    const text = Build();
    element.append(text, close);
    element.addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        event.preventDefault();
        Close();
      } else if (event.key === "Tab") {
        // The focus stays in the guide: its text and its one button.
        event.preventDefault();
        (document.activeElement === close ? text : close).focus();
      }
    });
    text.tabIndex = 0;
    document.body.append(element);
    close.focus();
  };
  // F1 opens it (web/keys.js).
  return { Open, Close, get shown() { return dialog !== null; } };
}
