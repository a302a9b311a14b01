#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's own work per frame at the steady speed, beside its
floor, measured in the same Chromium the same way (performance marks in the
animation frame's callback).

The page: "AN" for five seconds, the work of each frame marked in the page
(the run pass, the frame put on the canvas, the lab's renewals when shown).
The floor: a bare page with a canvas of the animation's size that puts the
whole canvas once per animation frame with one putImageData from a prepared
ImageData. Each at zoom 1 (the layout's size) and at the zoom that fits
3840 x 2160, without and with the lab view, at 1 x and 4 x CPU throttling
(DevTools' Emulation.setCPUThrottlingRate). Printed: the median, 95 % and
largest frame of each, the page's median over the floor's, and the
simulated time per wall second, where the page's frame goes (the pass with
its frame taken, the boxes put on the canvas, the lab's renewal) and what
the marks cost alone (a frame that marks and measures nothing: the first
mark of a frame costs Chromium about 0.07 ms, within the span it starts, on
the page and the floor alike); then the same frames as the browser's trace
gives their processor time (five seconds more of each): the marks count
wall-clock time, which other processes' load on the machine stretches.

With --profile the page's run is sampled by the browser's own profiler
(DevTools' Profiler domain) as well: the functions taking the most time,
WebAssembly's named when the core was built with KORVANDO_WEB_PROFILING.

Usage: web_bench.py [--rounds N] [--rates 1,4] [--profile] [--only zoom1|4k] PAGE.html
"""
import argparse
import collections
import functools
import http.server
import json
import urllib.request
import pathlib
import statistics
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
from chromium import Chromium  # noqa: E402

SECONDS = 5
FRAME_MS = 1000 / 60

# The floor's page: the same canvas (device pixels, CSS size, opaque) put
# whole on every animation frame, timed as the page's run times its frames.
FLOOR_PAGE = """<!doctype html><html><body style="margin:0;background:#c0c0c0">
<canvas id="c" style="position:absolute;left:0;top:0"></canvas><script>
const canvas = document.getElementById("c");
const costs = [];
// put false: the marks alone, what timing a frame costs with nothing in it.
window.floor = { costs, start(width, height, cssWidth, cssHeight, put = true) {
  canvas.width = width; canvas.height = height;
  canvas.style.width = cssWidth + "px"; canvas.style.height = cssHeight + "px";
  const context = canvas.getContext("2d", { alpha: false });
  const image = new ImageData(width, height);
  const words = new Uint32Array(image.data.buffer);
  for (let i = 0; i < words.length; ++i) words[i] = 0xff808080 + (i % 97 === 0 ? 0x7f7f : 0);
  let flip = 0;
  const Tick = () => {
    performance.mark("floor-frame");
    if (put) {
      words[flip] ^= 0x00ffffff;  // a pixel changed, as every frame of the run changes some
      flip = (flip + 1) % words.length;
      context.putImageData(image, 0, 0);
    }
    costs.push(performance.measure("floor-work", "floor-frame").duration);
    if (costs.length > 600) costs.shift();
    performance.clearMarks("floor-frame");
    performance.clearMeasures("floor-work");
    requestAnimationFrame(Tick);
  };
  requestAnimationFrame(Tick);
} };
</script></body></html>"""



class Isolated(http.server.SimpleHTTPRequestHandler):
    """The page and the floor served cross-origin isolated: performance.now()
    then counts in 5 µs, not in the 100 µs it is coarsened to otherwise."""

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_GET(self):
        if self.path == "/floor.html":
            body = FLOOR_PAGE.encode()
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
        else:
            super().do_GET()

    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Isolated, directory=str(folder)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_address[1]}"


CASES = (  # window, lab view, the zoom's name
    (1010, 689, False, "zoom1"), (3840, 2160, False, "4k"),
    (1326, 689, True, "zoom1"), (3840, 2160, True, "4k"),
)


# Where the page's frame goes, as its run keeps it: the pass with its frame
# taken (one call into the core), putting the changed boxes on the canvas,
# the lab view's renewal.
PARTS = ("pass", "put", "lab")


def stats(costs):
    ordered = sorted(costs)
    return {"median": statistics.median(ordered), "p95": ordered[int(0.95 * (len(ordered) - 1))],
            "max": ordered[-1], "frames": len(ordered)}


class Trace:
    """The browser's own record of the page's main thread (DevTools' Tracing,
    over the DevTools socket, which Selenium does not relay): each animation
    frame's callbacks with the processor time the thread spent in them, which
    the other helpers' load on a shared machine does not stretch as it
    stretches the marks' wall-clock time."""

    def __init__(self, browser):
        address = browser.driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        targets = json.load(urllib.request.urlopen(f"http://{address}/json"))
        self.socket = next(t["webSocketDebuggerUrl"] for t in targets if t["type"] == "page")

    def frames(self, seconds):
        """The frames' callbacks for `seconds`: (wall ms, thread ms) each."""
        import trio
        import trio_websocket

        async def record():
            async with trio_websocket.open_websocket_url(self.socket, max_message_size=1 << 28) as ws:
                await ws.send_message(json.dumps({"id": 1, "method": "Tracing.start", "params": {
                    "categories": "devtools.timeline", "options": "record-continuously"}}))
                await trio.sleep(seconds)
                await ws.send_message(json.dumps({"id": 2, "method": "Tracing.end"}))
                events = []
                while True:
                    message = json.loads(await ws.get_message())
                    if message.get("method") == "Tracing.dataCollected":
                        events += message["params"]["value"]
                    elif message.get("method") == "Tracing.tracingComplete":
                        return events

        events = trio.run(record)
        return [(e["dur"] / 1000, e.get("tdur", e["dur"]) / 1000) for e in events
                if e.get("name") == "FireAnimationFrame" and e.get("ph") == "X"]


def throttle(browser, rate):
    browser.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})


def profile_summary(profile, top=24):
    """Self time by function from a DevTools CPU profile, in ms, most first."""
    nodes = {n["id"]: n for n in profile["nodes"]}
    deltas = profile["timeDeltas"]
    self_us = collections.Counter()
    for sample, delta in zip(profile["samples"], deltas):
        frame = nodes[sample]["callFrame"]
        name = frame["functionName"] or "(anonymous)"
        where = frame["url"].rsplit("/", 1)[-1][:24]
        self_us[f"{name} [{where}]" if where else name] += delta
    total = sum(self_us.values())
    return total / 1000, [(name, us / 1000) for name, us in self_us.most_common(top)]


def measure_page(browser, lab, profile):
    browser.click("Button8")  # "AN"
    if lab:
        browser.js("window.korvando.SetLab(true)")
    browser.click("Button6")  # "Simulation"
    time.sleep(1)
    if profile:
        browser.driver.execute_cdp_cmd("Profiler.enable", {})
        browser.driver.execute_cdp_cmd("Profiler.setSamplingInterval", {"interval": 50})
        browser.driver.execute_cdp_cmd("Profiler.start", {})
    start = browser.js("window.korvando.frameCosts.length = 0; window.korvando.frameParts.length = 0;"
                       "return [window.korvando.core._kv_sim_time(), performance.now()]")
    time.sleep(SECONDS)
    costs, parts, end = browser.js("return [window.korvando.frameCosts.slice(), window.korvando.frameParts.slice(),"
                                   "[window.korvando.core._kv_sim_time(), performance.now()]]")
    # The trace in seconds of its own: its end stalls the page for longer than the steady speed
    # keeps, which would count against the simulated time.
    frames = Trace(browser).frames(SECONDS)
    summary = None
    if profile:
        summary = profile_summary(browser.driver.execute_cdp_cmd("Profiler.stop", {})["profile"])
        browser.driver.execute_cdp_cmd("Profiler.disable", {})
    canvas = browser.js("const c = document.getElementById('PaintBox1'); const r = c.getBoundingClientRect();"
                        "return [c.width, c.height, r.width, r.height, window.korvando.zoom]")
    rate = (end[0] - start[0]) / ((end[1] - start[1]) / 1000)
    return costs, parts, [t for _, t in frames], rate, canvas, summary


def measure_floor(browser, canvas):
    browser.driver.get(browser.address.rsplit("/", 1)[0] + "/floor.html")
    browser.wait_for("the floor's page", lambda: browser.js("return !!window.floor"))
    browser.js("window.floor.start(...arguments)", *canvas[:4])
    time.sleep(1)
    browser.js("window.floor.costs.length = 0")
    time.sleep(SECONDS)
    costs = browser.js("return window.floor.costs.slice()")
    threads = [t for _, t in Trace(browser).frames(SECONDS)]
    browser.driver.get(browser.address.rsplit("/", 1)[0] + "/floor.html")
    browser.wait_for("the floor's page", lambda: browser.js("return !!window.floor"))
    browser.js("window.floor.start(1, 1, 1, 1, false)")
    time.sleep(1)
    browser.js("window.floor.costs.length = 0")
    time.sleep(3)
    return costs, threads, browser.js("return window.floor.costs.slice()")


def measure(page, width, height, lab, rate, profile):
    """The page's and the floor's frames, by the marks and by the thread's time."""
    browser = Chromium(page, width=width, height=height)
    try:
        throttle(browser, rate)
        assert browser.js("return crossOriginIsolated"), "the page is not cross-origin isolated"
        costs, parts, threads, sim_rate, canvas, summary = measure_page(browser, lab, profile)
        floor, floor_threads, marks = measure_floor(browser, canvas)
        where = {name: stats([p[i] for p in parts]) for i, name in enumerate(PARTS)}
        where["marks alone"] = stats(marks)
        return ({"marks": stats(costs), "thread": stats(threads), "where": where},
                {"marks": stats(floor), "thread": stats(floor_threads)}, sim_rate, canvas, summary)
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("--rounds", type=int, default=1, help="each case this many times, in turn")
    parser.add_argument("--profile", action="store_true")
    parser.add_argument("--only", choices=("zoom1", "4k"))
    parser.add_argument("--rates", default="1,4", help="CPU throttling rates, comma-separated")
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve()
    address = f"{serve(page.parent)}/{page.name}"
    for round_ in range(args.rounds):
        for rate in (int(r) for r in args.rates.split(",")):
            for width, height, lab, name in CASES:
                if args.only and name != args.only:
                    continue
                page, floor, sim_rate, canvas, summary = measure(address, width, height, lab, rate, args.profile)
                # At most 1.0 x the floor at zoom 1, 0.6 x at 3840 x 2160 (the marks' medians); no frame's
                # own work over half a 120 Hz frame, a 60 Hz frame under throttling (the thread's time).
                bound = 1.0 if name == "zoom1" else 0.6
                budget = 4.0 if rate == 1 else FRAME_MS
                ratio = page["marks"]["median"] / floor["marks"]["median"]
                ok = ratio <= bound and page["thread"]["max"] <= budget and abs(sim_rate - 1) <= 0.01
                case = f"{rate}x {'lab' if lab else '   '} zoom {canvas[4]:.2f} {canvas[0]}x{canvas[1]}"
                print(f"[round {round_ + 1}] {case}: sim {sim_rate:.3f}/s, marks' ratio {ratio:.2f} (<= {bound}), "
                      f"largest frame's thread time {page['thread']['max']:.2f} ms (<= {budget:.1f}): "
                      f"{'ok' if ok else 'ABOVE'}", flush=True)
                for how in ("marks", "thread"):
                    p, f = page[how], floor[how]
                    print(f"    {how:6}  page {p['median']:.3f} / {p['p95']:.3f} / {p['max']:.2f} ms  "
                          f"floor {f['median']:.3f} / {f['p95']:.3f} / {f['max']:.2f} ms  "
                          f"ratio {p['median'] / f['median']:.2f}  ({p['frames']} / {f['frames']} frames)", flush=True)
                print("    where   " + "  ".join(f"{name} {w['median']:.3f} / {w['p95']:.3f} / {w['max']:.2f} ms"
                                               for name, w in page["where"].items()), flush=True)
                if summary:
                    total, top = summary
                    print(f"    profile: {total:.0f} ms sampled")
                    for function, ms in top:
                        print(f"    {ms:8.1f} ms  {function}")
    print("median / 95 % / largest frame; load at the end:", " ".join(open("/proc/loadavg").read().split()[:3]))


if __name__ == "__main__":
    main()
