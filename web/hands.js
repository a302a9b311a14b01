// SPDX-License-Identifier: GPL-3.0-or-later
// Hands on the animation, as on the desktop: pendulum 1 dragged with a mouse,
// a pen or a finger, and the marker lines dragged sideways through their
// sliders. The core decides what a press takes (front/hands.h). A click is
// not a grab: the ball is taken once the pointer has moved the desktop's drag
// distance, or after a press held for its drag time. The area takes no
// scrolling or zooming gesture (touch-action: none), so a finger holding a
// ball moves the ball only.
const DragDistance = 10;  // pixels on screen, as the desktop's default
const DragTime = 500;     // milliseconds
const Grip = { None: 0, Ball: 1, LeftMarker: 2, RightMarker: 3 };

export function MakeHands(core, layout, client, e, bars, hooks) {
  const area = layout.controls.find((c) => c.name === "PaintBox1");
  // A point of the client area in window columns and frame rows at 1 : 1.
  const PointOf = (event) => {
    const box = client.getBoundingClientRect();
    const zoom = box.width / client.offsetWidth;
    const column = (event.clientX - box.left) / zoom, windowRow = (event.clientY - box.top) / zoom;
    return { column, row: windowRow - area.top, windowRow };
  };
  // Nothing lies over the animation there: no shutter, no info page.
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
  const GripAt = (event) => {
    const p = PointOf(event);
    if (p.windowRow < area.top || p.windowRow >= area.top + area.height) return Grip.None;
    return core._kv_grip_at(p.column, p.row, OnAnimation(event) ? 1 : 0);
  };

  let grip = Grip.None;
  let pressed = null;  // a press on ball 1 that is not yet a grab: { x, y, row, pointer }
  let holdTimer = 0;
  const TakeBall = () => {
    clearTimeout(holdTimer);
    core._kv_take_ball(pressed.row);  // "AN" shows again, as after "AUS"
    pressed = null;
    grip = Grip.Ball;
  };
  const Cursor = (event) => {
    const g = grip !== Grip.None ? grip : GripAt(event);
    client.style.cursor = g === Grip.Ball ? (grip === Grip.Ball ? "grabbing" : "grab")
                        : g === Grip.None ? "" : "ew-resize";
  };

  client.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || !(event.target === e.PaintBox1 || event.target === client ||
                                event.target === e.Panel1 || event.target === e.Panel2)) return;
    const g = GripAt(event);
    if (g === Grip.None) return;
    event.preventDefault();
    client.setPointerCapture(event.pointerId);
    if (g === Grip.Ball) {
      pressed = { x: event.clientX, y: event.clientY, row: PointOf(event).row, pointer: event.pointerId };
      holdTimer = setTimeout(() => {
        if (pressed && (core._kv_state() & 1) && e.Panel7.hidden) TakeBall();
      }, DragTime);
    } else {
      grip = g;
    }
    Cursor(event);
  });
  client.addEventListener("pointermove", (event) => {
    if (pressed && event.pointerId === pressed.pointer &&
        Math.abs(event.clientX - pressed.x) + Math.abs(event.clientY - pressed.y) >= DragDistance) {
      TakeBall();
    }
    const p = PointOf(event);
    if (grip === Grip.Ball) {
      core._kv_move_ball(p.row);
      hooks.Shown();
    } else if (grip === Grip.LeftMarker) {
      bars.ScrollBar5.value = Math.round(p.column);
    } else if (grip === Grip.RightMarker) {
      bars.ScrollBar6.value = Math.round(p.column);
    }
    Cursor(event);
  });
  const Release = (event) => {
    clearTimeout(holdTimer);
    if (grip === Grip.Ball) {
      core._kv_let_go();
    }
    grip = Grip.None;
    pressed = null;  // a click: nothing was taken
    if (client.hasPointerCapture(event.pointerId)) client.releasePointerCapture(event.pointerId);
    Cursor(event);
  };
  client.addEventListener("pointerup", Release);
  client.addEventListener("pointercancel", Release);
  return { get holding() { return grip === Grip.Ball; } };
}
