// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures as downloads, as the desktop saves them: the animation as shown
// (the frame with its marker lines and shutters, composed by the core at the
// canvas' resolution) as PNG, and the worksheet picture (white, dark lines;
// the core's scene of the same moment) as SVG or as a PNG twice its size.
import { Download } from "./download.js";

const PrintScale = 2;
// The caption's band below the animation, as the desktop's: a line above it,
// its text at 14 pixels, wrapped within the picture and centred in the band.
const Caption = { height: 48, size: 14, line: 16, margin: 8 };
// The lab's diagrams in a row between the animation and the caption: each
// under its bold title, what its colours mean below it, as the desktop's.
const Diagrams = { gap: 16, title: 20, titleSize: 13, note: 32, noteSize: 11, noteLine: 13 };

// A canvas' 2D context (every canvas the page makes has one).
/** @param {HTMLCanvasElement} canvas */
export const Context2d = (canvas) => /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d"));

// A text as SVG writes it within an element or an attribute.
/** @param {string} text */
export const Escaped = (text) =>
  text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

// A text's words in lines that fit `width` as `widthOf` measures them; a
// word wider than that stands on a line of its own.
/** @param {string} text @param {number} width @param {(text: string) => number} widthOf */
export function Wrapped(text, width, widthOf) {
  /** @type {string[]} */
  const lines = [];
  for (const word of text.split(" ")) {
    const longer = lines.length ? lines[lines.length - 1] + " " + word : word;
    if (lines.length && widthOf(longer) <= width) lines[lines.length - 1] = longer;
    else lines.push(word);
  }
  return lines;
}

// A text cut to `width` with "…", as a title too long for its diagram.
/** @param {string} text @param {number} width @param {(text: string) => number} widthOf */
export function Elided(text, width, widthOf) {
  if (widthOf(text) <= width) return text;
  let cut = text;
  while (cut && widthOf(cut + "…") > width) cut = cut.slice(0, -1);
  return cut + "…";
}

// Lines of text at (`x`, `y`), one `line` apart, in the picture's font.
/** @param {string} family @param {number} x @param {number} y @param {number} size @param {boolean} bold
 *  @param {string} ink @param {string[]} lines @param {number} line */
function SvgText(family, x, y, size, bold, ink, lines, line) {
  return `<text font-family="${Escaped(family)}" font-size="${size}"${bold ? ' font-weight="bold"' : ""} ` +
    `fill="${ink}" dominant-baseline="central">` +
    lines.map((l, i) => `<tspan x="${x}" y="${y + i * line}">${Escaped(l)}</tspan>`).join("") + "</text>";
}

/**
 * A diagram of the lab view for the worksheet picture: its title, what its
 * colours and scales mean, its size at 1 : 1, and a canvas drawn at a scale.
 * @typedef {{ title: string, note: string, width: number, height: number, canvas: HTMLCanvasElement }} PrintDiagram
 */
/**
 * What the pictures ask of the page.
 * @typedef {object} PictureHooks
 * @property {() => string} Caption the caption, or "" for none
 * @property {(scale: number) => PrintDiagram[]} Diagrams
 * @property {() => string} FontFamily
 */

/** @param {import("./core.js").Core} core @param {PictureHooks} hooks */
export function MakePictures(core, hooks) {
  /** @param {HTMLCanvasElement} canvas @returns {Promise<Blob>} */
  const PngOf = (canvas) => new Promise((done, fail) =>
    canvas.toBlob((blob) => (blob ? done(blob) : fail(new Error("no PNG"))), "image/png"));
  // The animation as shown, as a canvas the frame's size.
  const ShownCanvas = () => {
    const image = core.ShownPicture();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    Context2d(canvas).putImageData(image, 0, 0);
    return canvas;
  };
  const measure = Context2d(document.createElement("canvas"));
  /** @param {string} font @returns {(text: string) => number} */
  const WidthAt = (font) => {
    measure.font = `${font} ${hooks.FontFamily()}`;
    return (text) => measure.measureText(text).width;
  };
  /** @param {string} text @param {number} width @param {string} font */
  const Lines = (text, width, font) => Wrapped(text, width, WidthAt(font));
  /** @param {number} x @param {number} y @param {number} size @param {boolean} bold @param {string} ink
   *  @param {string[]} lines @param {number} line */
  const Text = (x, y, size, bold, ink, lines, line) => SvgText(hooks.FontFamily(), x, y, size, bold, ink, lines, line);
  // The band of the diagrams below the animation at `top`: its height and its parts.
  /** @param {PrintDiagram[]} diagrams @param {number} top @param {import("./core.js").PrintScene} s
   *  @returns {[number, string[]]} */
  const DiagramBand = (diagrams, top, s) => {
    if (!diagrams.length) return [0, []];
    const parts = [`<line x1="0" y1="${top + 0.5}" x2="${s.width}" y2="${top + 0.5}" stroke="${s.ink}" stroke-width="1"/>`];
    let left = Diagrams.gap / 2;
    const y = top + Diagrams.gap;
    for (const d of diagrams) {
      const titleFont = `bold ${Diagrams.titleSize}px`, noteFont = `${Diagrams.noteSize}px`;
      parts.push(Text(left, y + (Diagrams.title - 4) / 2, Diagrams.titleSize, true, s.ink,
                      [Elided(d.title, d.width, WidthAt(titleFont))], 0),
                 `<image x="${left}" y="${y + Diagrams.title}" width="${d.width}" height="${d.height}" ` +
                 `href="${d.canvas.toDataURL("image/png")}"/>`,
                 Text(left, y + Diagrams.title + d.height + 2 + Diagrams.noteLine / 2, Diagrams.noteSize, false, s.ink,
                      Lines(d.note, d.width, noteFont).slice(0, 2), Diagrams.noteLine));
      left += d.width + Diagrams.gap;
    }
    const highest = Math.max(...diagrams.map((d) => d.height));
    return [Diagrams.gap + Diagrams.title + highest + Diagrams.note + Diagrams.gap / 2, parts];
  };
  // The worksheet picture as an SVG document, with the caption when asked for.
  const PrintSvg = () => {
    const s = core.PrintScene();
    const caption = hooks.Caption();
    const [band, diagramParts] = DiagramBand(hooks.Diagrams(PrintScale), s.height, s);
    const captionTop = s.height + band;
    const height = captionTop + (caption ? Caption.height : 0);
    const captionParts = [];
    if (caption) {
      const lines = Lines(caption, s.width - 2 * Caption.margin, `${Caption.size}px`);
      const middle = captionTop + 4 + (Caption.height - 6) / 2;
      const first = middle - ((lines.length - 1) * Caption.line) / 2;
      captionParts.push(
        `<line x1="0" y1="${captionTop + 0.5}" x2="${s.width}" y2="${captionTop + 0.5}" stroke="${s.ink}" stroke-width="1"/>`,
        Text(Caption.margin, first, Caption.size, false, s.ink, lines, Caption.line));
    }
    const parts = [
      `<svg xmlns="http://www.w3.org/2000/svg" width="${s.width}" height="${height}" viewBox="0 0 ${s.width} ${height}">`,
      `<title>${Escaped("Korvando")}</title>`,
      ...(caption ? [`<desc>${Escaped(caption)}</desc>`] : []),
      `<rect width="${s.width}" height="${height}" fill="${s.paper}"/>`,
      ...diagramParts,
      ...captionParts,
      `<line x1="1" y1="${s.restRow + 0.5}" x2="${s.width}" y2="${s.restRow + 0.5}" stroke="${s.ink}" stroke-width="1"/>`,
      // The animation within its area: a large swing never reaches the diagrams.
      `<clipPath id="area"><rect width="${s.width}" height="${s.height}"/></clipPath>`,
      `<g clip-path="url(#area)">`,
      `<g fill="${s.ballFill}" stroke="${s.ink}" stroke-width="1">`,
      ...s.balls.map(([x, y]) => `<circle cx="${x}" cy="${y}" r="${s.radius}"/>`),
      "</g>",
      ...s.panels.map((p) => (p.shutter
        ? `<rect x="${p.left + 0.5}" y="${p.top + 0.5}" width="${p.width - 1}" height="${p.height - 1}" ` +
          `fill="${s.shutterFill}" stroke="${s.ink}" stroke-width="1"/>`
        : `<rect x="${p.left}" y="${p.top}" width="${p.width}" height="${p.height}" fill="${s.ink}"/>`)),
      "</g>",
      "</svg>",
    ];
    return parts.join("\n") + "\n";
  };
  // The same picture at twice its size, as the desktop's PNG for printing.
  const PrintCanvas = async () => {
    const svg = PrintSvg();
    const image = new Image();
    const address = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    try {
      image.src = address;
      await image.decode();
    } finally {
      URL.revokeObjectURL(address);
    }
    const canvas = document.createElement("canvas");
    canvas.width = image.width * PrintScale;
    canvas.height = image.height * PrintScale;
    Context2d(canvas).drawImage(image, 0, 0, canvas.width, canvas.height);
    return canvas;
  };
  const ShownPng = () => PngOf(ShownCanvas());
  const PrintPng = async () => PngOf(await PrintCanvas());
  return {
    ShownPng,
    PrintPng,
    PrintSvg,
    /** @param {string} name */
    SaveShown: async (name) => Download(await ShownPng(), name),
    /** @param {string} name */
    SavePrintPng: async (name) => Download(await PrintPng(), name),
    /** @param {string} name */
    SavePrintSvg: (name) => Download(new Blob([PrintSvg()], { type: "image/svg+xml" }), name),
  };
}
