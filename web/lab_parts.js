// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel's parts, each placed at 1 : 1 in its page as the desktop's
// panel has them, and a chart drawn by display/ into a canvas.

import { LabContext } from "./readings.js";
import { NumberText } from "./texts.js";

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

/**
 * How a chart is drawn: which, into what, at `scale` device pixels a pixel,
 * on `fill` in `ink`, with the text's font; its box at 1 : 1, the field the
 * core draws within it, and the axes' names below ("" for none) and above it.
 * @typedef {object} ChartDrawing
 * @property {number} chart a {@link import("./core.js").Chart}
 * @property {HTMLCanvasElement} target
 * @property {number} scale
 * @property {string} fill
 * @property {string} ink
 * @property {string} font
 * @property {import("./core.js").LabControl} box
 * @property {import("./core.js").LabControl} field
 * @property {string} across
 * @property {string} up
 */

const ChartLine = 14;  // a line of a chart's text, pixels at 1 : 1

// A chart as the desktop's: its field drawn by display/, each number beside
// its tick at the readouts' size and kept beside the field, the axes' names
// above and below it.
/** @param {Core} core @param {string} language @param {ChartDrawing} d */
export function DrawChart(core, language, d) {
  const s = d.scale, box = d.box, field = d.field;
  const width = Math.round(box.width * s), height = Math.round(box.height * s);
  if (width <= 0 || height <= 0) return;
  Sized(d.target, width, height);
  const { drawn, image } = core.DrawChart(d.chart, Math.round(field.width * s), Math.round(field.height * s));
  const c = /** @type {CanvasRenderingContext2D} */ (d.target.getContext("2d", { alpha: false }));
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.fillStyle = d.fill;
  c.fillRect(0, 0, width, height);
  c.putImageData(image, Math.round(field.left * s), Math.round(field.top * s));
  c.setTransform(s, 0, 0, s, 0, 0);
  c.fillStyle = d.ink;
  c.font = d.font;
  c.textAlign = "right";
  c.textBaseline = "middle";
  for (const t of drawn.up) {
    const row = field.top + Math.round(t.at / s);
    const y = Math.max(field.top + ChartLine / 2, Math.min(row, field.top + field.height - ChartLine / 2));
    c.fillText(NumberText(language, t.value, drawn.upDecimals), field.left - 3, y);
  }
  c.textAlign = "center";
  const below = field.top + field.height;
  for (const t of drawn.across) {
    const column = field.left + Math.round(t.at / s);
    c.fillText(NumberText(language, t.value, drawn.acrossDecimals), Math.max(field.left, Math.min(column, box.width - 20)),
               below + ChartLine / 2);
  }
  if (d.across) c.fillText(d.across, field.left + field.width / 2, below + ChartLine * 1.5);
  c.textAlign = "left";
  c.fillText(d.up, 0, field.top / 2);
}
