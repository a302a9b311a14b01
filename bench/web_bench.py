#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's own work per frame at the steady speed, measured in
the page (performance marks around the pass, the pixels put on the canvas
and the description): "AN" for five seconds at zoom 1 (the layout's size)
and at the zoom that fits 3840 x 2160, against a tenth and a quarter of a
60 Hz frame; then with the lab view shown, whose readouts and diagram are
renewed ten times a second besides, their cost spread over the frames.

Usage: web_bench.py PAGE.html
"""
import pathlib
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
from chromium import Chromium  # noqa: E402

FRAME_MS = 1000 / 60


def measure(page, width, height, lab=False):
    browser = Chromium(page, width=width, height=height)
    try:
        browser.click("Button8")
        if lab:
            browser.js("window.korvando.SetLab(true)")
        browser.click("Button6")
        time.sleep(1)
        browser.js("window.korvando.frameCosts.length = 0; window.korvando.lab.refreshCosts.length = 0")
        time.sleep(5)
        costs = browser.js("return window.korvando.frameCosts.slice()")
        refreshes = browser.js("return window.korvando.lab.refreshCosts.slice()")
        zoom = browser.js("return window.korvando.zoom")
        return zoom, costs, refreshes
    finally:
        browser.close()


def main():
    page = sys.argv[1]
    for width, height, floor, lab in ((1010, 689, 0.10, False), (3840, 2160, 0.25, False),
                                      (1326, 689, 0.10, True), (3840, 2160, 0.25, True)):
        zoom, costs, refreshes = measure(page, width, height, lab)
        mean = statistics.fmean(costs)
        p95 = sorted(costs)[int(0.95 * (len(costs) - 1))]
        what = "with the lab view" if lab else "steady speed"
        extra = ""
        if lab:
            # Ten renewals a second against the frames of the same seconds.
            refresh = statistics.fmean(refreshes)
            spread = refresh * len(refreshes) / len(costs)
            extra = (f" + readouts and diagram {refresh:.2f} ms ten times a second ({len(refreshes)} renewals, "
                     f"{spread:.2f} ms a frame)")
            mean += spread
        print(f"[browser] {what} at zoom {zoom:.2f} ({width} x {height}): page's work {statistics.fmean(costs):.2f} ms "
              f"a frame (95 % within {p95:.2f} ms, {len(costs)} frames){extra} = {100 * mean / FRAME_MS:.1f} % of a "
              f"16.7 ms frame, floor {100 * floor:.0f} %: {'ok' if mean / FRAME_MS <= floor else 'ABOVE'}")


if __name__ == "__main__":
    main()
