// SPDX-License-Identifier: GPL-3.0-or-later
// The page's arithmetic and decisions that need no browser: the layout
// fitted to the window, the keys' commands, the keys' names in the menu,
// and the worksheet picture's text.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Fitted } from "../../../web/fit.js";
import { KeyCommandOf } from "../../../web/keys.js";
import { KeysWritten } from "../../../web/page_menu.js";
import { Escaped, Wrapped, Elided } from "../../../web/pictures.js";
import { Superscript } from "../../../web/lab_plot.js";

const Window = { width: 1010, height: 689 }, Lab = { width: 1326, height: 689 };

test("the layout fills the window as far as the narrower side lets it, never beyond", () => {
  for (const [size, view, ratio, zoom] of [
    [Window, { width: 1010, height: 689 }, 1, 1],
    [Window, { width: 2020, height: 689 }, 1, 1],             // wide: the height decides
    [Window, { width: 1010, height: 2000 }, 1, 1],            // tall: the width decides
    [Window, { width: 505, height: 2000 }, 2, 0.5],
    [Window, { width: 1011, height: 690 }, 1, Math.min(1011 / 1010, 690 / 689)],
    [Lab, { width: 1010, height: 689 }, 1, 1010 / 1326],      // the lab view in the window's own size
    [Lab, { width: 1280, height: 1024 }, 1.25, 1280 / 1326],
    [Window, { width: 333, height: 241 }, 3, 333 / 1010],
  ]) {
    const f = Fitted(size, view, ratio);
    const what = `${size.width}×${size.height} in ${view.width}×${view.height}`;
    assert.ok(Math.abs(f.zoom - zoom) < 1e-12, what);
    assert.ok(f.stageWidth <= view.width + 1e-9 && f.stageHeight <= view.height + 1e-9, `${what}: within the window`);
    assert.ok(Math.abs(f.stageWidth - view.width) < 1e-9 || Math.abs(f.stageHeight - view.height) < 1e-9,
              `${what}: as large as it can be`);
    assert.ok(Math.abs(f.stageWidth / f.stageHeight - size.width / size.height) < 1e-9, `${what}: not distorted`);
    assert.ok(Math.abs(f.deviceScale - zoom * ratio) < 1e-12, `${what}: at the device's resolution`);
  }
});

test("a browser that gives no pixel ratio draws at one device pixel a pixel", () => {
  for (const ratio of [undefined, 0]) assert.equal(Fitted(Window, { width: 2020, height: 1378 }, ratio).deviceScale, 2);
});

test("each key press names the command the desktop's shortcut gives, or none", () => {
  const Press = (key, held = "") => ({ key, ctrlKey: held.includes("c"), shiftKey: held.includes("s"),
                                       altKey: held.includes("a"), metaKey: held.includes("m") });
  for (const [press, command] of [
    [Press("F1"), "QuickGuide"], [Press("F1", "s"), "QuickGuide"], [Press("F1", "c"), "QuickGuide"],
    [Press("F11"), "FullScreen"], [Press("F11", "a"), "FullScreen"],
    [Press("F10", "s"), "ContextMenu"], [Press("F10"), null], [Press("F10", "cs"), null], [Press("F10", "as"), null],
    [Press("l", "c"), "LabView"], [Press("L", "c"), "LabView"], [Press("L", "cs"), null],
    [Press("c", "c"), "CopyPicture"], [Press("C", "cs"), "CopyMeasurements"],
    [Press("s", "c"), "SavePicture"], [Press("S", "cs"), null],
    // AltGr is Ctrl+Alt on a German keyboard: AltGr+L and the like are no shortcut.
    [Press("l", "ca"), null], [Press("c", "ca"), null], [Press("s", "cm"), null], [Press("l", "m"), null],
    [Press("l"), null], [Press("c"), null], [Press("Enter", "c"), null], [Press("x", "c"), null],
  ]) {
    assert.equal(KeyCommandOf(press), command, JSON.stringify(press));
  }
});

test("the menu's keys in the page's language", () => {
  for (const [language, keys, expected] of [
    ["de", "Ctrl+Shift+C", "Strg+Umschalt+C"], ["de", "Ctrl+L", "Strg+L"], ["de", "F11", "F11"],
    ["en", "Ctrl+Shift+C", "Ctrl+Shift+C"],
  ]) {
    assert.equal(KeysWritten(language, keys), expected, `${language} ${keys}`);
  }
});

test("a text in the SVG picture cannot end its element or attribute", () => {
  for (const [text, expected] of [
    ['Pendel <1> & "2"', "Pendel &lt;1&gt; &amp; &quot;2&quot;"],
    ["&lt;", "&amp;lt;"],  // an entity in the text stays text
    ["ω = 1,234", "ω = 1,234"],
  ]) {
    assert.equal(Escaped(text), expected, text);
  }
});

// Each character one unit wide.
const Width = (text) => [...text].length;

test("a caption's words wrap to lines that fit, a longer word on a line of its own", () => {
  for (const [text, width, expected] of [
    ["a bb ccc", 4, ["a bb", "ccc"]],
    ["a bb ccc", 8, ["a bb ccc"]],          // exactly as wide fits
    ["a bb ccc", 7, ["a bb", "ccc"]],
    ["Schwingungsdauer T", 5, ["Schwingungsdauer", "T"]],
    ["eins", 2, ["eins"]],
    ["", 5, [""]],
  ]) {
    assert.deepEqual(Wrapped(text, width, Width), expected, `${text} in ${width}`);
  }
});

test("a title too long for its diagram is cut with an ellipsis that fits too", () => {
  for (const [text, width, expected] of [
    ["Resonanzkurve", 13, "Resonanzkurve"], ["Resonanzkurve", 12, "Resonanzkur…"], ["Resonanzkurve", 1, "…"],
    ["Resonanzkurve", 0, "…"],
  ]) {
    assert.equal(Elided(text, width, Width), expected, `${text} in ${width}`);
  }
});

test("the energy axis' power of ten in superscript digits", () => {
  for (const [exponent, expected] of [[3, "³"], [10, "¹⁰"], [0, "⁰"]]) {
    assert.equal(Superscript(exponent), expected, String(exponent));
  }
});
