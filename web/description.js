// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The animation's description for a screen reader, in the page's language:
// the session's four sentences (the run, the drive of pendulum 1, the
// boundary and the marker lines), the last with the pendulums it names.
import { Filled } from "./texts.js";

/** @param {import("./texts.js").Texts} texts @param {import("./core.js").DescriptionWords} words */
export function Describe(texts, words) {
  const [run, drive, boundary, markers] = words.sentences.map((source) => texts.tr(words.context, source));
  return [run, drive, boundary, Filled(markers, [words.left, words.right])].join(" ");
}

// The description kept on the animation and in the page's live region; the
// returned function renews it, touching the page only when it changed.
/** @param {import("./core.js").Core} core @param {import("./texts.js").Texts} texts
 * @param {HTMLElement} animation @param {HTMLElement} live */
export function MakeDescribing(core, texts, animation, live) {
  let described = "";
  return () => {
    const text = Describe(texts, core.Description());
    if (text === described) return;
    described = text;
    animation.setAttribute("aria-description", text);
    live.textContent = text;
  };
}
