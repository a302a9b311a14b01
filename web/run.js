// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The run: one pass of the core's run loop on every animation frame at the
// steady speed, the frame put on the canvas after it, until the run ends.

/**
 * What the run asks of the page: the frame shown after each pass (as the
 * pass took it, or to be taken at the run's end), the rest of the page renewed
 * in the same frame, and what follows the run's end.
 * @typedef {{ Shown: (taken?: import("./core.js").TakenFrame) => void, Renew: (now: number) => void,
 *             Ended: () => void }} RunHooks
 */

// The page's own work of each frame (the pass, putting the pixels on the
// canvas, the lab view's renewals) kept for the benchmark: the last 600,
// and where each went, in ms: [the pass with its frame taken, the frame put
// on the canvas, the lab view's renewal].
const KeptFrameCosts = 600;

/** @param {import("./core.js").Core} core @param {RunHooks} hooks */
export function MakeRun(core, hooks) {
  let running = false;
  /** @type {number[]} */
  const frameCosts = [];
  /** @type {[number, number, number][]} */
  const frameParts = [];
  /** @param {number} now */
  const Tick = (now) => {
    if (!running) return;
    performance.mark("korvando-frame");
    const start = performance.now();
    const taken = core.RunPass(now);
    if (!taken) {
      running = false;
      hooks.Ended();
    }
    const passed = performance.now();
    hooks.Shown(taken ?? undefined);
    const shown = performance.now();
    hooks.Renew(now);
    frameCosts.push(performance.measure("korvando-frame-work", "korvando-frame").duration);
    frameParts.push([passed - start, shown - passed, performance.now() - shown]);
    if (frameCosts.length > KeptFrameCosts) frameCosts.shift();
    if (frameParts.length > KeptFrameCosts) frameParts.shift();
    performance.clearMarks("korvando-frame");
    performance.clearMeasures("korvando-frame-work");
    if (running) requestAnimationFrame(Tick);
  };
  return {
    frameCosts, frameParts,
    get running() { return running; },
    // "Simulation": the run started, or the active one restarted.
    Start() {
      core.StartRun(performance.now());
      if (!running) {
        running = true;
        requestAnimationFrame(Tick);
      }
    },
  };
}
