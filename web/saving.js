// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page hands out: the pictures as downloads or on the clipboard,
// the worksheet picture with its caption and the lab view's diagrams when
// asked for, and the lab view's measurements as a table.
import { MakePictures } from "./pictures.js";
import { Download } from "./download.js";
import { ReadingWritten } from "./readings.js";

/** @typedef {ReturnType<typeof import("./lab.js").MakeLab>} Lab */

/** @param {import("./core.js").Core} core @param {import("./texts.js").Texts} texts @param {Lab} lab */
export function MakeSaving(core, texts, lab) {
  /** @param {string} source */
  const ViewText = (source) => texts.tr("korvando::ClassroomView", source);
  // "Druckbild mit Bildunterschrift": the settings and the time below the
  // worksheet picture, off at each start as on the desktop.
  let captioned = false;
  // "Druckbild mit den Diagrammen": the lab view's diagrams of the page shown
  // between the animation and the caption, while the lab view shows.
  let withDiagrams = false;
  const PrintCaption = () => core.PrintCaption().map((reading) => ReadingWritten(texts, reading)).join(" · ");
  const pictures = MakePictures(core, {
    Caption: () => (captioned ? PrintCaption() : ""),
    Diagrams: (scale) => (withDiagrams && lab.shown ? lab.PrintDiagrams(scale) : []),
    FontFamily: () => getComputedStyle(document.body).fontFamily,
  });
  // The picture as shown to the clipboard, where the browser lets a page put
  // pictures there (the promise keeps the click's permission while the
  // picture is made).
  const CanCopyPicture = () => typeof ClipboardItem !== "undefined" && !!navigator.clipboard?.write;
  const CopyPicture = () => {
    if (!CanCopyPicture()) return Promise.resolve(false);
    return navigator.clipboard.write([new ClipboardItem({ "image/png": pictures.ShownPng() })])
      .then(() => true, () => false);
  };
  return {
    pictures, PrintCaption, CanCopyPicture, CopyPicture,
    get captioned() { return captioned; },
    get withDiagrams() { return withDiagrams; },
    ToggleCaption: () => { captioned = !captioned; },
    ToggleDiagrams: () => { withDiagrams = !withDiagrams; },
    SavePicture: () => pictures.SaveShown(ViewText("Korvando.png")),
    SavePrintPng: () => pictures.SavePrintPng(ViewText("Korvando-Druck.png")),
    SavePrintSvg: () => pictures.SavePrintSvg(ViewText("Korvando-Druck.png").replace(/\.png$/, ".svg")),
    // The lab view's measurements: a table on the clipboard, or a CSV download.
    CopyMeasurements: () => {
      const clipboard = navigator.clipboard;
      if (lab.shown && clipboard) clipboard.writeText(lab.Table(false)).catch(() => {});
    },
    SaveMeasurements: () => {
      if (lab.shown) Download(new Blob([lab.Table(true)], { type: "text/csv" }), ViewText("Messwerte.csv"));
    },
  };
}
