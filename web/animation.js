// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The animation area: the frame renderer's own pixels on a canvas whose
// backing store has the frame's size (the page's zoom times the device's
// pixel ratio), so it shows crisp, and only what changed is put on it.

/** @typedef {{ SetScale: (scale: number) => void, Put: () => void }} Animation */

/** @param {import("./core.js").Core} core @param {HTMLCanvasElement} canvas @returns {Animation} */
export function MakeAnimation(core, canvas) {
  const Fresh = () => {
    const image = core.FrameImage();
    if (canvas.width !== image.width || canvas.height !== image.height) {
      canvas.width = image.width;
      canvas.height = image.height;
    }
    return image;
  };
  const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d", { alpha: false }));
  // What the renderer handed on since the last time onto the canvas.
  const Put = () => {
    const dirty = core.FrameDirty();
    if (dirty === 0) return;
    const frame = Fresh();
    if (dirty < 0) {
      context.putImageData(frame, 0, 0);
    } else {
      for (let i = 0; i < dirty; ++i) {
        const box = core.FrameBox(i);
        context.putImageData(frame, 0, 0, box.left, box.top, box.right - box.left, box.bottom - box.top);
      }
    }
    core.FrameTaken();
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
