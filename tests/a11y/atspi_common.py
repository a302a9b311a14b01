# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI tests share: waiting, walking the tree, finding the shown
controls by name and role, pressing a button, and waiting for the session's
accessibility bus."""

import subprocess
import time

import pyatspi

TIMEOUT = 30.0  # seconds for anything the program or the session must do


def wait_for(what, condition, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            value = condition()
        except Exception:  # the tree may change under a query; ask again
            value = None
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("timed out waiting for " + what)


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def controls(app):
    """(name, role name) → accessible of every named element on screen."""
    found = {}
    for accessible in walk(app):
        name = accessible.name.strip()
        if name and showing(accessible):
            found.setdefault((name, accessible.getRoleName()), accessible)
    return found


def press(app, name):
    control = wait_for("a button named " + name, lambda: controls(app).get((name, "push button")))
    action = control.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def find_program(pid):
    """The program of process `pid` on the accessibility bus."""
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            candidate = desktop.getChildAtIndex(i)
            if candidate is not None and candidate.name == "korvando" and candidate.get_process_id() == pid:
                return candidate
        return None
    return wait_for("the program on the accessibility bus", find)


def wait_for_bus():
    """The session's accessibility bus, started by D-Bus on the first request."""
    wait_for("the accessibility bus", lambda: subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0)
