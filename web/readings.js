// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's readouts as the page writes them: the core words them
// (front/lab_readings.h) with numbers for %1, %2, …, and the page writes each
// number in its language as the desktop does.
import { FixedText, ShortestText } from "./texts.js";

/** @typedef {import("./core.js").Reading} Reading */
/** @typedef {import("./core.js").ReadingNumber} ReadingNumber */
/** @typedef {import("./texts.js").Texts} Texts */
/** @typedef {import("./texts.js").Language} Language */

// The lab panel's translation context.
export const LabContext = "korvando::LabPanel";

// A readout's number as the desktop writes it: with its decimals and the
// language's group separator, a whole number as its whole part, or the
// shortest that reads back.
/** @param {Language} language @param {Pick<ReadingNumber, "value"|"decimals"|"form">} n */
export function NumberWritten(language, n) {
  if (n.form === "whole") return String(Math.trunc(n.value));
  if (n.form === "shortest") return ShortestText(language, n.value);
  return FixedText(language, n.value, n.decimals, true);
}

// A text of the lab's context with its numbers in turn for %1, %2, …
/** @param {Texts} texts @param {Reading} reading */
export function ReadingWritten(texts, reading) {
  /** @param {string} source */
  const tr = (source) => texts.tr(LabContext, source);
  // Replaced all at once, so that a written number cannot be taken for a %n.
  return tr(reading.source).replace(/%(\d)/g, (all, i) => {
    const n = reading.numbers[Number(i) - 1];
    if (!n) return all;
    return n.form === "word" ? tr(n.word ?? "") : NumberWritten(texts.language, n);
  });
}

// Readouts of one name in a row are lines of one readout.
/** @param {Texts} texts @param {readonly Reading[]} list @returns {Record<string, string>} */
export function JoinedReadings(texts, list) {
  /** @type {Record<string, string>} */
  const out = {};
  let last = "";
  for (const reading of list) {
    const text = ReadingWritten(texts, reading);
    const name = reading.name ?? "";
    out[name] = name === last ? out[name] + "\n" + text : text;
    last = name;
  }
  return out;
}
