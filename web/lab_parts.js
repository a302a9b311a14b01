// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab panel's parts, each placed at 1 : 1 in its page as the desktop's
// panel has them, and a chart drawn by display/ into a canvas.

/** @typedef {import("./core.js").Core} Core */

// The panel's place at 1 : 1 and the layout's size with it, as on the desktop.
export const LabArea = { left: 1018, top: 8, width: 300, height: 681 };
export const LabLayoutSize = { width: 1326, height: 689 };

// The parts of one page of the panel, each appended to `host`.
/** @param {HTMLElement} host */
export function PartsIn(host) {
  /** @template {HTMLElement} E @param {E} element @param {string} name @param {number} left @param {number} top
   *  @param {number} width @param {number} height @returns {E} */
  const Place = (element, name, left, top, width, height) => {
    element.id = name;
    Object.assign(element.style, { left: left + "px", top: top + "px", width: width + "px", height: height + "px" });
    host.append(element);
    return element;
  };
  /** @param {string} name @param {number} left @param {number} top @param {number} width @param {number} height
   *  @param {string} text */
  const Label = (name, left, top, width, height, text) => {
    const e = Place(document.createElement("div"), name, left, top, width, height);
    e.className = "label";
    e.textContent = text;
    return e;
  };
  /** @param {string} name @param {number} left @param {number} top @param {number} width @param {number} height
   *  @param {string} text */
  const Button = (name, left, top, width, height, text) => {
    const e = Place(document.createElement("button"), name, left, top, width, height);
    e.type = "button";
    e.className = "button";
    e.textContent = text;
    return e;
  };
  // A drop-down list of [text, title] entries.
  /** @param {string} name @param {number} left @param {number} top @param {number} width @param {number} height
   *  @param {string} accessible @param {[string, string?][]} entries */
  const Choice = (name, left, top, width, height, accessible, entries) => {
    const e = Place(document.createElement("select"), name, left, top, width, height);
    e.className = "choice";
    e.setAttribute("aria-label", accessible);
    for (const [text, title] of entries) {
      const option = document.createElement("option");
      option.textContent = text;
      if (title) option.title = title;
      e.append(option);
    }
    return e;
  };
  // A canvas that is a picture to a screen reader.
  /** @param {string} name @param {number} left @param {number} top @param {number} width @param {number} height */
  const Canvas = (name, left, top, width, height) => {
    const e = Place(document.createElement("canvas"), name, left, top, width, height);
    e.setAttribute("role", "img");
    return e;
  };
  return { Place, Label, Button, Choice, Canvas };
}

// A page of the panel, the panel's size.
/** @param {HTMLElement} panel @param {string} name */
export function LabPage(panel, name) {
  const page = PartsIn(panel).Place(document.createElement("div"), name, 0, 0, LabArea.width, LabArea.height);
  page.className = "lab-page";
  return page;
}

// A text shown, touching the page only when it changed.
/** @param {HTMLElement} element @param {string} text */
export function SetText(element, text) {
  if (element.textContent !== text) element.textContent = text;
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
