// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// A file the page hands to the browser to save: a picture, an experiment,
// measurements.
/** @param {Blob} blob @param {string} name */
export function Download(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}
