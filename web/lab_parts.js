// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel's parts, each placed at 1 : 1 in its page as the desktop's
// panel has them, and a chart drawn by display/ into a canvas.

import { LabContext } from "./readings.js";

/** @typedef {import("./core.js").Core} Core */

/** @typedef {import("./core.js").LabLayout} LabLayout */

// The parts of one page of the panel, each appended to `host`, at the place
// and with the words the lab panel's table gives them (front/lab_layout.h),
// as on the desktop.
/** @param {HTMLElement} host @param {LabLayout} lab @param {import("./texts.js").Texts} texts */
export function PartsIn(host, lab, texts) {
  /** @param {string|null} source */
  const tr = (source) => (source ? texts.tr(LabContext, source) : "");
  /** @param {string} name */
  const Row = (name) => {
    const row = lab.controls[name];
    if (!row) throw new Error(`the lab panel's table has no ${name}`);
    return row;
  };
  // Its name, description and tool tip, as its row has them.
  /** @param {HTMLElement} element @param {string} name */
  const Words = (element, name) => {
    const row = Row(name);
    if (row.accessible) element.setAttribute("aria-label", tr(row.accessible));
    if (row.description) element.setAttribute("aria-description", tr(row.description));
    if (row.tip) element.title = tr(row.tip);
    return element;
  };
  // Placed where the row `at` (by default its own) stands, without words.
  /** @template {HTMLElement} E @param {E} element @param {string} name @param {string} at @returns {E} */
  const PlaceAt = (element, name, at = name) => {
    const row = Row(at);
    element.id = name;
    Object.assign(element.style, {
      left: row.left + "px", top: row.top + "px", width: row.width + "px", height: row.height + "px",
    });
    host.append(element);
    return element;
  };
  /** @template {HTMLElement} E @param {E} element @param {string} name @returns {E} */
  const Place = (element, name) => {
    PlaceAt(element, name);
    Words(element, name);
    return element;
  };
  /** @param {string} name */
  const Label = (name) => {
    const e = Place(document.createElement("div"), name);
    e.className = "label";
    e.textContent = tr(Row(name).caption);
    return e;
  };
  /** @param {string} name */
  const Button = (name) => {
    const e = Place(document.createElement("button"), name);
    e.type = "button";
    e.className = "button";
    e.textContent = tr(Row(name).caption);
    return e;
  };
  // A drop-down list of [text, title] entries.
  /** @param {string} name @param {[string, string?][]} entries */
  const Choice = (name, entries) => {
    const e = Place(document.createElement("select"), name);
    e.className = "choice";
    for (const [text, title] of entries) {
      const option = document.createElement("option");
      option.textContent = text;
      if (title) option.title = title;
      e.append(option);
    }
    return e;
  };
  // A canvas that is a picture to a screen reader.
  /** @param {string} name */
  const Canvas = (name) => {
    const e = Place(document.createElement("canvas"), name);
    e.setAttribute("role", "img");
    return e;
  };
  return { Place, PlaceAt, Words, Label, Button, Choice, Canvas, Caption: (/** @type {string} */ name) => tr(Row(name).caption) };
}

// A page of the panel, the panel's size.
/** @param {HTMLElement} panel @param {string} name @param {LabLayout} lab @param {import("./texts.js").Texts} texts */
export function LabPage(panel, name, lab, texts) {
  const page = PartsIn(panel, lab, texts).Place(document.createElement("div"), name);
  page.className = "lab-page";
  return page;
}

// A text shown, touching the page only when it changed.
/** @param {HTMLElement} element @param {string} text */
export function SetText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

// An attribute set, touching the page only when it changed.
/** @param {Element} element @param {string} name @param {string} value */
export function SetAttribute(element, name, value) {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

// A canvas' backing store at `width` × `height` device pixels.
/** @param {HTMLCanvasElement} canvas @param {number} width @param {number} height */
export function Sized(canvas, width, height) {
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
}

// A chart drawn by display/ into a canvas of `size` at 1 : 1, at `s` device
// pixels a pixel.
/** @param {Core} core @param {HTMLCanvasElement} canvas @param {number} chart a {@link import("./core.js").Chart}
 *  @param {number} s @param {[number, number]} size */
export function DrawChart(core, canvas, chart, s, size) {
  const width = Math.round(size[0] * s), height = Math.round(size[1] * s);
  if (width <= 0 || height <= 0) return;
  Sized(canvas, width, height);
  const image = core.DrawChart(chart, width, height);
  /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d", { alpha: false })).putImageData(image, 0, 0);
}
