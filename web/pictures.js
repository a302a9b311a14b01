// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures as downloads, as the desktop saves them: the animation as shown
// (the frame with its marker lines and shutters, composed by the core at the
// canvas' resolution) as PNG, and the worksheet picture (white, dark lines;
// the core's scene of the same moment) as SVG or as a PNG twice its size.
const PrintScale = 2;
// The caption's band below the animation, as the desktop's: a line above it,
// its text at 14 pixels, wrapped within the picture and centred in the band.
const Caption = { height: 48, size: 14, line: 16, margin: 8 };

export function MakePictures(core, hooks) {
  const Panels = () => hooks.Panels().flat();
  const PngOf = (canvas) => new Promise((done) => canvas.toBlob(done, "image/png"));
  // The animation as shown, as a canvas the frame's size.
  const ShownCanvas = () => {
    core._kv_shown_picture(...Panels());
    const width = core._kv_frame_width(), height = core._kv_frame_height();
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, core._kv_picture_pixels(), width * height * 4);
    canvas.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
    return canvas;
  };
  const Escaped = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
  // The caption's words in lines that fit the picture's width.
  const CaptionLines = (caption, width) => {
    const context = document.createElement("canvas").getContext("2d");
    context.font = `${Caption.size}px ${hooks.FontFamily()}`;
    const lines = [];
    for (const word of caption.split(" ")) {
      const longer = lines.length ? lines[lines.length - 1] + " " + word : word;
      if (lines.length && context.measureText(longer).width <= width) lines[lines.length - 1] = longer;
      else lines.push(word);
    }
    return lines;
  };
  // The worksheet picture as an SVG document, with the caption when asked for.
  const PrintSvg = () => {
    const s = JSON.parse(core.UTF8ToString(core._kv_print_scene(...Panels(), hooks.Shutters() ? 1 : 0)));
    const caption = hooks.Caption();
    const height = s.height + (caption ? Caption.height : 0);
    const captionParts = [];
    if (caption) {
      const lines = CaptionLines(caption, s.width - 2 * Caption.margin);
      const middle = s.height + 4 + (Caption.height - 6) / 2;
      const first = middle - ((lines.length - 1) * Caption.line) / 2;
      captionParts.push(
        `<line x1="0" y1="${s.height + 0.5}" x2="${s.width}" y2="${s.height + 0.5}" stroke="${s.ink}" stroke-width="1"/>`,
        `<text font-family="${Escaped(hooks.FontFamily())}" font-size="${Caption.size}" fill="${s.ink}" ` +
        `dominant-baseline="central">`,
        ...lines.map((l, i) => `<tspan x="${Caption.margin}" y="${first + i * Caption.line}">${Escaped(l)}</tspan>`),
        "</text>");
    }
    const parts = [
      `<svg xmlns="http://www.w3.org/2000/svg" width="${s.width}" height="${height}" viewBox="0 0 ${s.width} ${height}">`,
      `<title>${Escaped("Korvando")}</title>`,
      ...(caption ? [`<desc>${Escaped(caption)}</desc>`] : []),
      `<rect width="${s.width}" height="${height}" fill="${s.paper}"/>`,
      ...captionParts,
      `<line x1="1" y1="${s.restRow + 0.5}" x2="${s.width}" y2="${s.restRow + 0.5}" stroke="${s.ink}" stroke-width="1"/>`,
      `<g fill="${s.ballFill}" stroke="${s.ink}" stroke-width="1">`,
      ...s.balls.map(([x, y]) => `<circle cx="${x}" cy="${y}" r="${s.radius}"/>`),
      "</g>",
      ...s.panels.map((p) => (p.shutter
        ? `<rect x="${p.left + 0.5}" y="${p.top + 0.5}" width="${p.width - 1}" height="${p.height - 1}" ` +
          `fill="${s.shutterFill}" stroke="${s.ink}" stroke-width="1"/>`
        : `<rect x="${p.left}" y="${p.top}" width="${p.width}" height="${p.height}" fill="${s.ink}"/>`)),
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
    canvas.getContext("2d").drawImage(image, 0, 0, canvas.width, canvas.height);
    return canvas;
  };
  const Download = (blob, name) => {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  };
  const ShownPng = () => PngOf(ShownCanvas());
  const PrintPng = async () => PngOf(await PrintCanvas());
  return {
    ShownPng,
    PrintPng,
    PrintSvg,
    SaveShown: async (name) => Download(await ShownPng(), name),
    SavePrintPng: async (name) => Download(await PrintPng(), name),
    SavePrintSvg: (name) => Download(new Blob([PrintSvg()], { type: "image/svg+xml" }), name),
  };
}
