// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The animation area: the frame renderer's own pixels on a canvas whose
// backing store has the frame's size (the page's zoom times the device's
// pixel ratio), so it shows crisp, and only what changed is put on it.

/** @typedef {import("./core.js").TakenFrame} TakenFrame */
/** @typedef {{ SetScale: (scale: number) => void, Put: (taken?: TakenFrame) => void }} Animation */

/** @param {import("./core.js").Core} core @param {HTMLCanvasElement} canvas @returns {Animation} */
export function MakeAnimation(core, canvas) {
  const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d", { alpha: false }));
  // What the renderer handed on since the last time onto the canvas, as
  // taken now or with the run's pass.
  /** @param {TakenFrame} [taken] */
  const Put = (taken) => {
    const { image, changes, boxes } = taken ?? core.TakeFrame();
    if (changes === 0) return;
    if (canvas.width !== image.width || canvas.height !== image.height) {
      canvas.width = image.width;
      canvas.height = image.height;
    }
    if (changes < 0) {
      context.putImageData(image, 0, 0);
      return;
    }
    for (let i = 0; i < boxes.length; i += 4) {
      context.putImageData(image, 0, 0, boxes[i], boxes[i + 1], boxes[i + 2] - boxes[i], boxes[i + 3] - boxes[i + 1]);
    }
  };
  return {
    // The frame at `scale` device pixels to a pixel of the layout.
    SetScale(scale) {
      core.SetFrameScale(scale);
      Put();
    },
    Put,
  };
}
