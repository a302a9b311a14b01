#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's own work per frame at the steady speed, measured in
the page (performance marks around the pass, the pixels put on the canvas
and the description): "AN" for five seconds at zoom 1 (the layout's size)
and at the zoom that fits 3840 x 2160, against a tenth and a quarter of a
60 Hz frame.

Usage: web_bench.py PAGE.html
"""
import pathlib
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
from chromium import Chromium  # noqa: E402

FRAME_MS = 1000 / 60


def measure(page, width, height):
    browser = Chromium(page, width=width, height=height)
    try:
        browser.click("Button8")
        browser.click("Button6")
        time.sleep(1)
        browser.js("window.korvando.frameCosts.length = 0")
        time.sleep(5)
        costs = browser.js("return window.korvando.frameCosts.slice()")
        zoom = browser.js("return window.korvando.zoom")
        return zoom, costs
    finally:
        browser.close()


def main():
    page = sys.argv[1]
    for width, height, floor in ((1010, 689, 0.10), (3840, 2160, 0.25)):
        zoom, costs = measure(page, width, height)
        mean = statistics.fmean(costs)
        p95 = sorted(costs)[int(0.95 * (len(costs) - 1))]
        print(f"[browser] steady speed at zoom {zoom:.2f} ({width} x {height}): page's work {mean:.2f} ms a frame "
              f"(95 % within {p95:.2f} ms, {len(costs)} frames) = {100 * mean / FRAME_MS:.1f} % of a 16.7 ms frame, "
              f"floor {100 * floor:.0f} %: {'ok' if mean / FRAME_MS <= floor else 'ABOVE'}")


if __name__ == "__main__":
    main()
