// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's data as web/build_page.py packs it: gzip in base64, unpacked
// by the browser's own DecompressionStream (the page half the size).
/* global globalThis */

/** The bytes packed in `base64`.
 * @param {string} base64 @returns {Promise<Uint8Array>} */
export async function Unpacked(base64) {
  const packed = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  // The browser's own, which the TypeScript that checks the page does not name yet.
  const { DecompressionStream } = /** @type {{ DecompressionStream: new (format: string) =>
    TransformStream<Uint8Array, Uint8Array> }} */ (/** @type {unknown} */ (globalThis));
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream("gzip"));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

/** The JSON packed in `base64`.
 * @template T @param {string} base64 @returns {Promise<T>} */
export async function UnpackedJson(base64) {
  return JSON.parse(new TextDecoder().decode(await Unpacked(base64)));
}
