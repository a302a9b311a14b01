// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// A horizontal scroll bar as the desktop draws and works it: arrows at both
// ends, a track and a thumb; the pointer drags the thumb or pages in the
// track, the keys move it as a desktop scroll bar's do (Right, Down and Page
// Down towards the maximum, Left, Up and Page Up towards the minimum, Home
// and End to the ends), one position a step. A screen reader reads what the
// position means (`range.text`, if given, words it). Its context menu is a
// desktop scroll bar's, in the same words.
import { FromKeyboard, MakeMenu } from "./menu.js";
import { NumberText } from "./texts.js";

/**
 * A scroll bar's range; `text` words what a position means.
 * @typedef {import("./core.js").SliderRange & { text?: (position: number) => string }} ScrollRange
 */
/** @typedef {{ value: number, Show: () => void }} ScrollBar */

/** @param {HTMLElement} element @param {ScrollRange} range @param {import("./texts.js").Texts} texts
 *  @param {(position: number) => void} onChange @returns {ScrollBar} */
export function MakeScrollBar(element, range, texts, onChange) {
  const language = texts.language;
  element.setAttribute("role", "scrollbar");
  element.setAttribute("aria-orientation", "horizontal");
  element.setAttribute("aria-valuemin", String(range.minimum));
  element.setAttribute("aria-valuemax", String(range.maximum));
  element.tabIndex = 0;
  element.classList.add("scroll-bar");
  const thumb = document.createElement("div");
  thumb.className = "thumb";
  const lower = document.createElement("div");
  lower.className = "arrow lower";
  const upper = document.createElement("div");
  upper.className = "arrow upper";
  element.append(lower, thumb, upper);

  let value = range.start;
  const bar = {
    Show: () => Show(),
    get value() {
      return value;
    },
    set value(v) {
      const next = Math.min(range.maximum, Math.max(range.minimum, Math.round(v)));
      if (next === value) return;
      value = next;
      Show();
      onChange(value);
    },
  };
  // The arrows are as wide as the bar is high; the thumb a tenth of the track.
  const Geometry = () => {
    const width = element.clientWidth, height = element.clientHeight;
    const arrow = Math.min(height, width / 3);
    const track = Math.max(1, width - 2 * arrow);
    const thumbWidth = Math.max(height, track / 10);
    return { arrow, track, thumbWidth };
  };
  const Show = () => {
    const g = Geometry();
    const share = (value - range.minimum) / Math.max(1, range.maximum - range.minimum);
    thumb.style.left = g.arrow + share * (g.track - g.thumbWidth) + "px";
    thumb.style.width = g.thumbWidth + "px";
    lower.style.width = upper.style.width = g.arrow + "px";
    element.setAttribute("aria-valuenow", String(value));
    element.setAttribute("aria-valuetext", range.text ? range.text(value)
                                                      : NumberText(language, value / range.perUnit, range.decimals));
  };
  /** @param {number} clientX */
  const ValueAt = (clientX) => {
    const box = element.getBoundingClientRect();
    const g = Geometry();
    const scale = box.width / Math.max(1, element.clientWidth);
    const x = (clientX - box.left) / scale - g.arrow - g.thumbWidth / 2;
    return range.minimum + (x / Math.max(1, g.track - g.thumbWidth)) * (range.maximum - range.minimum);
  };

  let dragging = false;
  element.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;  // the right button opens the menu and moves nothing
    event.preventDefault();
    element.focus();
    const target = event.target;
    if (target === lower) bar.value = value - 1;
    else if (target === upper) bar.value = value + 1;
    else if (target === thumb) {
      dragging = true;
      element.setPointerCapture(event.pointerId);
    } else {
      // A press in the track jumps there, as the desktop's middle click does.
      bar.value = ValueAt(event.clientX);
      dragging = true;
      element.setPointerCapture(event.pointerId);
    }
  });
  element.addEventListener("pointermove", (event) => {
    if (dragging) bar.value = ValueAt(event.clientX);
  });
  const Release = () => {
    dragging = false;
  };
  element.addEventListener("pointerup", Release);
  element.addEventListener("pointercancel", Release);
  element.addEventListener("keydown", (event) => {
    /** @type {Record<string, number>} */
    const moves = {
      ArrowRight: 1, ArrowDown: 1, PageDown: 1, ArrowLeft: -1, ArrowUp: -1, PageUp: -1,
    };
    if (event.key in moves) bar.value = value + moves[event.key];
    else if (event.key === "Home") bar.value = range.minimum;
    else if (event.key === "End") bar.value = range.maximum;
    else return;
    event.preventDefault();
  });
  // The menu's "Hierher scrollen" goes where the pointer opened it (from the
  // keyboard: where the thumb stands); the slider's menu, not the window's.
  let here = value;
  element.addEventListener("contextmenu", (event) => {
    event.stopPropagation();
    here = FromKeyboard(event) ? value : Math.round(ValueAt(event.clientX));
  });
  /** @param {string} id @param {string} source @param {() => void} act */
  const entry = (id, source, act) => ({ id: element.id + id, text: texts.tr("Page", source), act });
  MakeMenu(element, [
    entry("-ScrollHere", "Hierher scrollen", () => { bar.value = here; }),
    entry("-LeftEdge", "Linker Rand", () => { bar.value = range.minimum; }),
    entry("-RightEdge", "Rechter Rand", () => { bar.value = range.maximum; }),
    entry("-PageLeft", "Eine Seite nach links", () => { bar.value = value - 1; }),
    entry("-PageRight", "Eine Seite nach rechts", () => { bar.value = value + 1; }),
    entry("-ScrollLeft", "Nach links scrollen", () => { bar.value = value - 1; }),
    entry("-ScrollRight", "Nach rechts scrollen", () => { bar.value = value + 1; }),
  ], [1, 3, 5]);
  Show();
  return bar;
}
