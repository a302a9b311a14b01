// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The measurements' diagram: its field drawn by display/ at the device's
// resolution, the numbers beside its ticks and the axes' names written by
// the page in its language.
import { Diagram } from "./core.js";
import { NumberText } from "./texts.js";
import { LabContext } from "./readings.js";
import { Sized } from "./lab_parts.js";

const Line = 14;  // a line of the diagram's text, pixels at 1 : 1

// Superscript digits for the energy axis' power of ten.
/** @param {number} exponent */
export const Superscript = (exponent) => String(exponent).replace(/\d/g, (d) => "⁰¹²³⁴⁵⁶⁷⁸⁹"[Number(d)]);

/**
 * How one diagram is drawn: which, into what, at `scale` device pixels a
 * pixel, on `fill` in `ink`, with the text's font.
 * @typedef {object} PlotDrawing
 * @property {number} diagram a {@link Diagram}
 * @property {HTMLCanvasElement} target
 * @property {CanvasRenderingContext2D} context
 * @property {number} scale
 * @property {string} fill
 * @property {string} ink
 * @property {string} font
 * @property {import("./core.js").LabLayout} lab the diagram's size at 1 : 1 and its field, where the core draws
 */

/** @param {import("./core.js").Core} core @param {import("./texts.js").Texts} texts @param {PlotDrawing} d */
export function DrawPlot(core, texts, d) {
  const s = d.scale, c = d.context;
  // The diagram's size at 1 : 1 and the field the core draws within it.
  const PlotSize = d.lab.controls.PlotBox, Field = d.lab.controls.PlotField;
  /** @param {string} source */
  const tr = (source) => texts.tr(LabContext, source);
  const width = Math.round(PlotSize.width * s), height = Math.round(PlotSize.height * s);
  Sized(d.target, width, height);
  const left = Math.round(Field.left * s), fieldWidth = Math.round(Field.width * s);
  const fieldHeight = Math.round(Field.height * s);
  const { drawn, image } = core.DrawPlot(d.diagram, fieldWidth, fieldHeight);
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.fillStyle = d.fill;
  // Filled around the field only: the field's pixels are all put over it.
  c.fillRect(0, 0, left, height);
  c.fillRect(left + fieldWidth, 0, Math.max(0, width - left - fieldWidth), height);
  c.fillRect(left, fieldHeight, fieldWidth, Math.max(0, height - fieldHeight));
  c.putImageData(image, left, 0);
  c.setTransform(s, 0, 0, s, 0, 0);
  c.fillStyle = d.ink;
  c.font = d.font;
  /** @param {number} value @param {number} decimals */
  const number = (value, decimals) => NumberText(texts.language, value, decimals);
  c.textAlign = "right";
  c.textBaseline = "middle";
  for (const v of drawn.values) {
    const row = Field.top + Math.round(v.at / s);
    const y = Math.max(Line / 2, Math.min(row, Field.top + Field.height - Line / 2));
    c.fillText(number(v.value, drawn.decimals), Field.left - 3, y);
  }
  c.textAlign = "center";
  const below = Field.top + Field.height;
  for (const t of drawn.times) {
    const column = Field.left + Math.round(t.at / s);
    c.fillText(number(t.value, 0), Math.max(20, Math.min(column, PlotSize.width - 20)), below + Line / 2);
  }
  c.fillText(tr("Zeit t in Zeiteinheiten"), Field.left + Field.width / 2, below + Line * 1.5);
  let axis = d.diagram === Diagram.Energy ? tr("Energie E") : tr("x in Anzeigeeinheiten");
  if (drawn.exponent > 0) axis += " (×10" + Superscript(drawn.exponent) + ")";
  c.save();
  c.translate(Line / 2, Field.top + Field.height / 2);
  c.rotate(-Math.PI / 2);
  c.fillText(axis, 0, 0);
  c.restore();
  return drawn;
}
