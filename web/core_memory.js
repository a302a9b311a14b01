// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's memory across the boundary between the page and WebAssembly:
// strings out and in, JSON, pixels.

/** @typedef {import("./core.js").KorvandoModule} KorvandoModule */
/** @typedef {import("./core.js").Pointer} Pointer */

// The core's memory across the boundary: strings out and in, JSON, pixels.
/** @param {KorvandoModule} module */
export function Boundaries(module) {
  /** @param {Pointer} at */
  const Text = (at) => module.UTF8ToString(at);
  /** @template T @param {Pointer} at @returns {T} */
  const Json = (at) => JSON.parse(Text(at));
  // A string handed in as UTF-8, or a file's own bytes as they are, with a
  // terminating 0 and its length in bytes (a NUL within is the text's own),
  // freed once `use` is done with it.
  /** @template T @param {string|Uint8Array} text @param {(at: Pointer, length: number) => T} use @returns {T} */
  const WithText = (text, use) => {
    const bytes = typeof text === "string" ? new TextEncoder().encode(text) : text;
    const at = module._malloc(bytes.length + 1);
    module.HEAPU8.set(bytes, at);
    module.HEAPU8[at + bytes.length] = 0;
    try {
      return use(at, bytes.length);
    } finally {
      module._free(at);
    }
  };
  // RGBA pixels in the core's memory: a view that lives until the memory grows or moves.
  /** @param {Pointer} at @param {number} width @param {number} height */
  const PixelView = (at, width, height) => new Uint8ClampedArray(module.HEAPU8.buffer, at, width * height * 4);
  // The same pixels copied out, safe to keep.
  /** @param {Pointer} at @param {number} width @param {number} height */
  const ImageCopy = (at, width, height) => new ImageData(new Uint8ClampedArray(PixelView(at, width, height)), width, height);
  // The pixels in place, to be put on a canvas at once.
  /** @param {Pointer} at @param {number} width @param {number} height */
  const ImageView = (at, width, height) => new ImageData(PixelView(at, width, height), width, height);
  return { Text, Json, WithText, PixelView, ImageCopy, ImageView };
}
