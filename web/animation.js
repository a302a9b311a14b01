// SPDX-License-Identifier: GPL-3.0-or-later
// The animation area: the frame renderer's own pixels on a canvas whose
// backing store has the frame's size (the page's zoom times the device's
// pixel ratio), so it shows crisp, and only what changed is put on it.
export function MakeAnimation(core, canvas) {
  // An ImageData over the frame's pixels in the core's memory, made anew
  // when they move or the memory grows.
  let image = null, imageAt = 0;
  const Fresh = () => {
    const width = core._kv_frame_width(), height = core._kv_frame_height();
    const pixels = core._kv_frame_pixels();
    if (!image || image.data.buffer !== core.HEAPU8.buffer || image.width !== width || image.height !== height ||
        imageAt !== pixels) {
      image = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, pixels, width * height * 4), width, height);
      imageAt = pixels;
    }
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    return image;
  };
  const context = canvas.getContext("2d", { alpha: false });
  return {
    // The frame at `scale` device pixels to a pixel of the layout.
    SetScale(scale) {
      core._kv_set_frame_scale(scale);
      this.Put();
    },
    // What the renderer handed on since the last time onto the canvas.
    Put() {
      const dirty = core._kv_frame_dirty();
      if (dirty === 0) return;
      const frame = Fresh();
      if (dirty < 0) {
        context.putImageData(frame, 0, 0);
      } else {
        for (let i = 0; i < dirty; ++i) {
          const left = core._kv_frame_box(i, 0), top = core._kv_frame_box(i, 1);
          context.putImageData(frame, 0, 0, left, top, core._kv_frame_box(i, 2) - left, core._kv_frame_box(i, 3) - top);
        }
      }
      core._kv_frame_taken();
    },
  };
}
