#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser's chain against the desktop's: the golden run traced with the
chain in the desktop's precision and in double (the browser edition's, whose
WebAssembly build gives double's stored golden hash bit for bit), frame by
frame: the displacements agree to 1e-9 display units and every ball is drawn
on the same row, so every frame's pixels are the same.

Usage: precision_test.py GOLDEN_TRACE_DESKTOP GOLDEN_TRACE_DOUBLE
"""
import os
import struct
import subprocess
import sys
import tempfile

RECORD = struct.Struct("<di")
BALLS = 130


def trace(tool, work):
    path = os.path.join(work, os.path.basename(tool) + ".bin")
    subprocess.run([tool, path], check=True, stdout=subprocess.DEVNULL)
    with open(path, "rb") as f:
        return f.read()


def main():
    with tempfile.TemporaryDirectory() as work:
        desktop, browser = trace(sys.argv[1], work), trace(sys.argv[2], work)
    if len(desktop) != len(browser) or len(desktop) % (RECORD.size * BALLS) != 0:
        print(f"the traces differ in length: {len(desktop)} and {len(browser)} bytes")
        return 1
    frames = len(desktop) // (RECORD.size * BALLS)
    largest, rows_differing = 0.0, 0
    for (x1, r1), (x2, r2) in zip(RECORD.iter_unpack(desktop), RECORD.iter_unpack(browser)):
        largest = max(largest, abs(x1 - x2))
        rows_differing += r1 != r2
    print(f"{frames} frames: largest difference {largest:.3g} display units, balls on another row: {rows_differing}")
    return 0 if largest <= 1e-9 and rows_differing == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
