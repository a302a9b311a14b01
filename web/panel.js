// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as the session has them: a slider or a radio button
// the user works tells the session; what the session holds (the sliders,
// the radio buttons, the marker panels, which button of each pair shows)
// shows again when it says it changed.
import { Boundary, Command, SliderName } from "./core.js";

/** @typedef {import("./core.js").Core} Core */
/** @typedef {import("./core.js").Layout} Layout */
/** @typedef {import("./scroll_bar.js").ScrollBar} ScrollBar */

// The window's sliders by the session's names.
/** @type {Record<string, number>} */
const SliderOf = {
  ScrollBar1: SliderName.Frequency, ScrollBar2: SliderName.Amplitude, ScrollBar3: SliderName.Coupling,
  ScrollBar4: SliderName.Speed, ScrollBar5: SliderName.LeftMarker, ScrollBar6: SliderName.RightMarker,
};
// The boundary's radio buttons in the order the session numbers them, and the shutters' (off, on).
/** @type {Record<number, string>} */
const BoundaryRadio = {
  [Boundary.RunningWave]: "RadioButton1", [Boundary.FixedEnd]: "RadioButton2", [Boundary.LooseEnd]: "RadioButton3",
};
/** @type {Record<string, number>} */
const BoundaryOf = Object.fromEntries(Object.entries(BoundaryRadio).map(([boundary, name]) => [name, Number(boundary)]));
const Radios = { boundary: Object.values(BoundaryRadio), shutters: ["RadioButton5", "RadioButton4"] };

/** @param {Core} core @param {Layout} layout @param {Record<string, HTMLElement>} e
 *  @param {Record<string, ScrollBar>} bars */
export function MakePanel(core, layout, e, bars) {
  /** @param {string} name */
  const Check = (name) => {
    const group = Radios.boundary.includes(name) ? Radios.boundary : Radios.shutters;
    for (const other of group) e[other].setAttribute("aria-checked", String(other === name));
  };
  /** @param {string} name */
  const Choose = (name) => {
    if (e[name].getAttribute("aria-checked") === "true") return;
    if (name in BoundaryOf) core.ChooseBoundary(BoundaryOf[name]);
    else core.SetShutters(name === "RadioButton4");
  };

  /** @param {string} name @param {{ left: number, width: number }} place */
  const PlaceMarker = (name, place) => {
    const width = Math.max(place.width, 0);
    e[name].style.left = place.left + "px";
    e[name].style.top = layout.markerTop + "px";
    e[name].style.height = layout.markerHeight + "px";
    e[name].style.width = width + "px";
    e[name].hidden = width === 0;
  };

  // A slider moved by the user tells the session; one moved to show the
  // session's position does not.
  let showing = false;
  /** @param {string} name @param {number} value */
  const SliderMoved = (name, value) => {
    if (!showing && name in SliderOf) core.SetPosition(SliderOf[name], value);
  };

  // --- Button pairs: the one shown takes the focus of the one it replaces ---
  /** @param {string} shown @param {string} hidden */
  const ShowInPlaceOf = (shown, hidden) => {
    const hadFocus = document.activeElement === e[hidden];
    e[shown].hidden = false;
    if (hadFocus) e[shown].focus();
    e[hidden].hidden = true;
  };

  // The controls as the session holds them.
  const Show = () => {
    showing = true;
    for (const [name, slider] of Object.entries(SliderOf)) bars[name].value = core.Position(slider);
    showing = false;
    Check(BoundaryRadio[core.Boundary()]);
    Check(core.Shutters() ? "RadioButton4" : "RadioButton5");
    PlaceMarker("Panel1", core.MarkerPanel(0));
    PlaceMarker("Panel2", core.MarkerPanel(1));
    if (core.Offers(Command.Stopp)) ShowInPlaceOf("Button3", "Button4");
    else ShowInPlaceOf("Button4", "Button3");
    if (core.Offers(Command.An)) ShowInPlaceOf("Button6", "Button7");
    else ShowInPlaceOf("Button7", "Button6");
  };

  // Each radio button worked by a click, a tap, Enter or Space.
  /** @param {(element: HTMLElement, act: () => void) => void} onActivate */
  const ListenToRadios = (onActivate) => {
    for (const name of [...Radios.boundary, ...Radios.shutters]) {
      onActivate(e[name], () => Choose(name));
      e[name].addEventListener("keydown", (event) => {
        if (event.key === " " || event.key === "Enter") {
          event.preventDefault();
          Choose(name);
        }
      });
    }
  };
  return { SliderMoved, Show, ListenToRadios };
}
