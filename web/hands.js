// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// Hands on the animation, as on the desktop: pendulum 1 dragged with a mouse,
// a pen or a finger, and the marker lines dragged sideways through their
// sliders; each finger keeps its own grip. The core decides what a press
// takes and who holds what (front/hands.h), a finger's reaching a finger's
// target. A click is not a grab: the ball is taken once the pointer has
// moved the desktop's drag distance, or after a press held for its drag time.
// The page takes no scrolling or zooming gesture (touch-action: none), so a
// finger holding a ball moves the ball only.
import { Grip, RunBit } from "./core.js";

const DragDistance = 10;  // pixels on screen, as the desktop's default
const DragTime = 500;     // milliseconds
// What the hands tell the page: the chain shown anew.
/** @typedef {{ Shown: () => void, MediumMoved: () => void }} HandHooks */

// Where a pointer is on the window, and what a press there takes.
/** @param {import("./core.js").Core} core @param {import("./core.js").LayoutControl} area @param {HTMLElement} client
 *  @param {Record<string, HTMLElement>} e */
function PlacesOf(core, area, client, e) {
  // CSS pixels to a pixel at 1 : 1.
  const Zoom = () => client.getBoundingClientRect().width / client.offsetWidth;
  // A point of the client area in window columns and frame rows at 1 : 1.
  /** @param {{ clientX: number, clientY: number }} event */
  const PointOf = (event) => {
    const box = client.getBoundingClientRect();
    const zoom = Zoom();
    const column = (event.clientX - box.left) / zoom, windowRow = (event.clientY - box.top) / zoom;
    return { column, row: windowRow - area.top, windowRow };
  };
  // Nothing lies over the animation there: no shutter, no info page.
  /** @param {{ clientX: number, clientY: number }} event */
  const OnAnimation = (event) => {
    if (!e.Panel7.hidden) return false;
    for (const name of ["Panel1", "Panel2"]) {
      if (e[name].hidden) continue;
      const r = e[name].getBoundingClientRect();
      if (event.clientX >= r.left && event.clientX < r.right && event.clientY >= r.top && event.clientY < r.bottom) {
        return false;
      }
    }
    return true;
  };
  // A finger's press reaches a finger's target round each line and the ball.
  /** @param {{ clientX: number, clientY: number, pointerType?: string }} event */
  const GripAt = (event) => {
    const p = PointOf(event);
    if (p.windowRow < area.top || p.windowRow >= area.top + area.height || !e.Panel7.hidden) return Grip.None;
    const finger = event.pointerType === "touch" || event.pointerType === "pen";
    return core.GripAt(p.column, p.row, OnAnimation(event), finger ? Zoom() : 0);
  };
  // What a press of the event's pointer takes: nothing that another pointer
  // holds (every finger keeps its own grip, by its pointer id: front/hands.h).
  /** @param {PointerEvent} event */
  const PressAt = (event) => {
    const p = PointOf(event);
    if (p.windowRow < area.top || p.windowRow >= area.top + area.height || !e.Panel7.hidden) return Grip.None;
    const finger = event.pointerType === "touch" || event.pointerType === "pen";
    return core.PointerPress(event.pointerId, p.column, p.row, OnAnimation(event), finger ? Zoom() : 0);
  };
  return { Zoom, PointOf, GripAt, PressAt };
}

/** @param {import("./core.js").Core} core @param {import("./core.js").Layout} layout @param {HTMLElement} client
 *  @param {Record<string, HTMLElement>} e @param {Record<string, import("./scroll_bar.js").ScrollBar>} bars
 *  @param {HandHooks} hooks */
export function MakeHands(core, layout, client, e, bars, hooks) {
  const area = /** @type {import("./core.js").LayoutControl} */ (layout.controls.find((c) => c.name === "PaintBox1"));
  const { PointOf, GripAt, PressAt } = PlacesOf(core, area, client, e);

  // A press on ball 1 that is not yet a grab (its pointer holds the ball's grip).
  /** @type {{ x: number, y: number, row: number, pointer: number }|null} */
  let pressed = null;
  let ballTaken = false;
  let holdTimer = 0;
  /** @param {{ row: number }} press */
  const TakeBall = (press) => {
    clearTimeout(holdTimer);
    core.TakeBall(press.row);  // "AN" shows again, as after "AUS"
    pressed = null;
    ballTaken = true;
  };
  // What a pointer holds; a ball pressed but not yet taken is not held.
  /** @param {number} pointer */
  const Held = (pointer) => {
    const g = core.PointerGrip(pointer);
    return g === Grip.Ball && !ballTaken ? Grip.None : g;
  };
  /** @param {PointerEvent} event */
  const Cursor = (event) => {
    const held = Held(event.pointerId);
    const g = held !== Grip.None ? held : GripAt(event);
    client.style.cursor = g === Grip.Ball ? (held === Grip.Ball ? "grabbing" : "grab")
                        : g === Grip.None ? "" : "ew-resize";
  };
  // A pointer's end: its grip free again, the ball let go if it was taken.
  /** @param {number} pointer */
  const End = (pointer) => {
    if (core.PointerEnd(pointer) !== Grip.Ball) return;
    clearTimeout(holdTimer);
    if (ballTaken) core.LetGo();
    ballTaken = false;
    pressed = null;  // a click: nothing was taken
  };

  // Pressed anywhere on the window's ground, also beside the client where a
  // finger's target round the right line reaches; the client then holds the
  // pointer (pointer capture) until it is lifted.
  const ground = [e.PaintBox1, client, e.Panel1, e.Panel2, client.parentElement, document.body, document.documentElement];
  document.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || !ground.includes(/** @type {HTMLElement} */ (event.target))) return;
    End(event.pointerId);  // a pointer pressed anew has ended its last press, seen or not
    const g = PressAt(event);
    if (g === Grip.None) return;
    event.preventDefault();
    client.setPointerCapture(event.pointerId);
    if (g === Grip.Ball) {
      pressed = { x: event.clientX, y: event.clientY, row: PointOf(event).row, pointer: event.pointerId };
      ballTaken = false;
      holdTimer = window.setTimeout(() => {
        if (pressed && core.InState(RunBit.Running) && e.Panel7.hidden) TakeBall(pressed);
      }, DragTime);
    }
    Cursor(event);
  });
  client.addEventListener("pointermove", (event) => {
    const g = core.PointerGrip(event.pointerId);
    const p = PointOf(event);
    if (g === Grip.Ball) {
      if (pressed && event.pointerId === pressed.pointer &&
          Math.abs(event.clientX - pressed.x) + Math.abs(event.clientY - pressed.y) >= DragDistance) {
        TakeBall(pressed);
      }
      if (ballTaken) {
        core.MoveBall(p.row);
        hooks.Shown();
      }
    } else if (g === Grip.LeftMarker) {
      bars.ScrollBar5.value = Math.round(p.column);
    } else if (g === Grip.RightMarker) {
      bars.ScrollBar6.value = Math.round(p.column);
    } else if (g === Grip.Junction) {
      core.MoveJunction(p.column);
      hooks.MediumMoved();
    }
    Cursor(event);
  });
  /** @param {PointerEvent} event */
  const Release = (event) => {
    End(event.pointerId);
    if (client.hasPointerCapture(event.pointerId)) client.releasePointerCapture(event.pointerId);
    Cursor(event);
  };
  client.addEventListener("pointerup", Release);
  client.addEventListener("pointercancel", Release);
  return {
    get holding() { return ballTaken; },
    // Whether a finger pressed at (x, y) on the screen takes a ball or a line.
    /** @param {number} x @param {number} y */
    Takes: (x, y) => pressed !== null ||
      (ground.includes(/** @type {HTMLElement} */ (document.elementFromPoint(x, y))) &&
       GripAt({ clientX: x, clientY: y, pointerType: "touch" }) !== Grip.None),
  };
}
