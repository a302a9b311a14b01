#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on Wayland, in a headless Weston of its own.

Weston's headless backend has no input devices, so the program is worked as
a screen reader works it: its buttons pressed and its readouts read over
AT-SPI, on this D-Bus session's accessibility bus (start it with
dbus-run-session). Checks that it starts maximized without a warning,
"Simulation" and "AN" act, the steady speed paces the simulated time, full
screen and the fit fill the output, and "Ende" exits with status 0.

Usage: wayland_test.py PROGRAM
"""

import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi

from atspi_common import controls, find_program, press, showing, wait_for, wait_for_bus, walk

PROGRAM = None
OUTPUT = (1920, 1080)





def size(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return extents.width, extents.height


class Session:
    """A headless Weston on a socket of its own, and the program on it."""

    def __init__(self, arguments=()):
        self.runtime = tempfile.TemporaryDirectory()
        os.chmod(self.runtime.name, 0o700)
        self.config = tempfile.TemporaryDirectory()
        socket = "korvando-%d" % os.getpid()
        env = dict(os.environ)
        for name in ("DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        env.update(XDG_RUNTIME_DIR=self.runtime.name, XDG_CONFIG_HOME=self.config.name, LANG="C.UTF-8")
        self.weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + socket, "--width=%d" % OUTPUT[0],
             "--height=%d" % OUTPUT[1], "--idle-time=0"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("Weston's socket", lambda: os.path.exists(os.path.join(self.runtime.name, socket)))
        env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = subprocess.Popen([PROGRAM, *arguments], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)

    def app(self):
        return find_program(self.program.pid)

    def window(self, app):
        """The top-level window: the application's shown child."""
        return wait_for("the window", lambda: next(
            (app.getChildAtIndex(i) for i in range(app.childCount) if showing(app.getChildAtIndex(i))), None))

    def end(self, app):
        """"Ende" pressed; the exit status and what went to standard error."""
        press(app, "Ende")
        try:
            status = self.program.wait(timeout=5)
        except subprocess.TimeoutExpired:
            status = None
        return status, self.program.stderr.read()

    def close(self):
        for process in (self.program, self.weston):
            if process.poll() is None:
                process.kill()
            process.wait()
        self.program.stderr.close()
        self.config.cleanup()
        self.runtime.cleanup()


class Wayland(unittest.TestCase):
    def test_starts_maximized_and_the_buttons_act(self):
        session = Session()
        try:
            app = session.app()
            window = session.window(app)
            # Maximized: the output but for the shell's panel and the window's
            # own decorations, drawn by Qt on Wayland.
            wait_for("a maximized window", lambda: size(window)[0] > OUTPUT[0] * 0.98 and
                     size(window)[1] > OUTPUT[1] * 0.9)
            press(app, "Simulation")
            wait_for("AN after Simulation", lambda: ("AN", "push button") in controls(app))
            press(app, "AN")
            wait_for("AUS after AN", lambda: ("AUS", "push button") in controls(app))
            animation = next(a for a in walk(app) if a.getRole() == pyatspi.ROLE_ANIMATION)
            wait_for("the drive in the description", lambda: "harmonisch angeregt" in animation.description)
            status, errors = session.end(app)
            self.assertEqual(status, 0)
            self.assertEqual(errors, "", "nothing on standard error")
        finally:
            session.close()

    def test_steady_speed_paces_the_simulated_time(self):
        # At 2000 cycles per second the start settings advance one unit of
        # simulated time per second of wall time.
        session = Session(["--lab", "--cycle-rate", "2000"])
        try:
            app = session.app()
            press(app, "Simulation")

            def time_reading():
                for (name, role), accessible in controls(app).items():
                    found = re.match(r"Zeit t = ([0-9.,]+)", name)
                    if found:
                        return float(found.group(1).replace(",", "."))
                return None

            wait_for("the time readout", lambda: time_reading() is not None and time_reading() > 0.2)
            start, started = time_reading(), time.monotonic()
            time.sleep(3)
            advanced = (time_reading() - start) / (time.monotonic() - started)
            self.assertGreater(advanced, 0.8)
            self.assertLess(advanced, 1.2)
            status, errors = session.end(app)
            self.assertEqual(status, 0)
            self.assertEqual(errors, "")
        finally:
            session.close()

    def test_full_screen_and_the_fit_fill_the_output(self):
        session = Session(["--fullscreen", "--fit"])
        try:
            app = session.app()
            window = session.window(app)
            wait_for("a full-screen window", lambda: size(window) == OUTPUT)
            press(app, "Simulation")
            area = wait_for("the animation", lambda: next(
                (a for a in walk(app) if a.getRole() == pyatspi.ROLE_ANIMATION and showing(a)), None))
            # Fitted: 1080 / 689 gives the zoom 1.55, the area 1550 wide.
            wait_for("the fitted area", lambda: size(area)[0] == 1550)
            status, errors = session.end(app)
            self.assertEqual(status, 0)
            self.assertEqual(errors, "")
        finally:
            session.close()


def main():
    global PROGRAM
    PROGRAM = sys.argv.pop(1)
    wait_for_bus()
    unittest.main(verbosity=2)


if __name__ == "__main__":
    main()
