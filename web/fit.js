// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The layout fitted to the browser's window: the whole client area scaled at
// once, as large as the window lets it be without cutting it, and drawn at
// the device's resolution.

/** @typedef {{ width: number, height: number }} Size */
/**
 * @typedef {object} Fitting
 * @property {number} zoom the layout's pixels to the window's CSS pixels
 * @property {number} stageWidth CSS pixels
 * @property {number} stageHeight CSS pixels
 * @property {number} deviceScale device pixels to a pixel of the layout
 */

// The layout of `size` in a window of `view` CSS pixels at `pixelRatio`
// device pixels each (a browser that gives none: 1).
/** @param {Size} size @param {Size} view @param {number|undefined} pixelRatio @returns {Fitting} */
export function Fitted(size, view, pixelRatio) {
  const zoom = Math.min(view.width / size.width, view.height / size.height);
  return { zoom, stageWidth: size.width * zoom, stageHeight: size.height * zoom,
           deviceScale: zoom * (pixelRatio || 1) };
}

// The client area and the stage around it at `fitting`.
/** @param {HTMLElement} client @param {HTMLElement} stage @param {Size} size @param {Fitting} fitting */
export function ApplyFit(client, stage, size, fitting) {
  client.style.width = size.width + "px";
  client.style.height = size.height + "px";
  client.style.transform = `scale(${fitting.zoom})`;
  stage.style.width = fitting.stageWidth + "px";
  stage.style.height = fitting.stageHeight + "px";
}

// `react` whenever the device's resolution changes, with no resize too (the
// window moved to another screen, the display's scaling changed): a query on
// the ratio in force, asked anew at each new one.
/** @param {() => void} react */
export function OnResolutionChange(react) {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
    react();
    OnResolutionChange(react);
  }, { once: true });
}
