#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader sees it, over AT-SPI.

Runs the real program under its own Xvfb display and window manager, with
the accessibility bus of this D-Bus session (start it with dbus-run-session),
and reads its accessibility tree as an assistive-technology client does:
every control is there with its name and a box on the screen, in every
language the program speaks; the animation area is a named animation whose description says
what the run does, changes after "AN" and "Stopp" and stays quiet while
nothing changes.

Usage: atspi_test.py PROGRAM
"""

import html.parser
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

import pyatspi
from gi.repository import GLib

from atspi_common import TIMEOUT, controls, find_program, press, showing, wait_for, wait_for_bus, walk

PROGRAM = None

# Every control a user works with, by the name a screen reader reads out,
# with its role, from the table the window tests share; the hidden partner
# of a button pair and the info page's parts are not among them.
CONTROL_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "controls.tsv")

# Every language the program speaks, German first: its translation files,
# and each one's info page.
SOURCE = pathlib.Path(__file__).resolve().parents[2]
LANGUAGES = ["de"] + sorted(ts.stem.split("_", 1)[1] for ts in (SOURCE / "translations").glob("korvando_*.ts"))


def translated(language, context, source, comments=("",)):
    """`source`'s text in `language` as its translation file has it (German:
    the source), with the first of `comments` it has; a caption's trailing
    space ("Ende ") is no part of its name."""
    if language == "de":
        return source
    root = ElementTree.parse(SOURCE / "translations" / f"korvando_{language}.ts").getroot()
    found = {}
    for c in root.iter("context"):
        if c.findtext("name") == context:
            for message in c.iter("message"):
                if (message.findtext("source") or "").strip() == source.strip():
                    found[message.findtext("comment") or ""] = message.findtext("translation").strip()
    for comment in comments:
        if comment in found:
            return found[comment]
    raise KeyError(f"{language}: {context}: {source!r}")


def working_controls():
    """(name, role) of every working control in each language: German's and
    English's as the table has them, every other's as its translation has
    the German name."""
    rows = []
    with open(CONTROL_TABLE, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            _, role, german, english, working = line.split("\t")
            if working == "yes":
                rows.append((role, german, english))
    controls = {"de": [(german, role) for role, german, _ in rows], "en": [(english, role) for role, _, english in rows]}
    for language in LANGUAGES:
        # A slider is named in full where its label is short ("Fréq."): its own text, noted "slider".
        controls.setdefault(language, [
            (translated(language, "korvando::TForm1", german, ("slider", "") if role == "scroll bar" else ("",)), role)
            for role, german, _ in rows])
    return controls


CONTROLS = working_controls()

# What the description says at each step: in German and English as written
# here, in every other language as its translation says it.
SAYS = {
    "de": {"name": "Animation der Pendelkette", "running": "Die Simulation läuft.",
           "harmonic": "harmonisch angeregt", "paused": "Die Simulation ist angehalten.",
           "Simulation": "Simulation", "AN": "AN", "AUS": "AUS", "Stopp": "Stopp", "Weiter": "Weiter",
           "Ende": "Ende"},
    "en": {"name": "Animation of the pendulum chain", "running": "The simulation is running.",
           "harmonic": "driven harmonically", "paused": "The simulation is paused.",
           "Simulation": "Simulation", "AN": "ON", "AUS": "OFF", "Stopp": "Pause", "Weiter": "Resume",
           "Ende": "Quit"},
}
for _language in LANGUAGES:
    if _language not in SAYS:
        _form = lambda source, language=_language: translated(language, "korvando::TForm1", source)
        _told = lambda source, language=_language: translated(language, "korvando::AnimationDescription", source)
        SAYS[_language] = {
            "name": _form("Animation der Pendelkette"), "running": _told("Die Simulation läuft."),
            "harmonic": _told("Das erste Pendel wird harmonisch angeregt."),
            "paused": _told("Die Simulation ist angehalten."),
            **{word: _form(source) for word, source in (("Simulation", "Simulation"), ("AN", "AN"), ("AUS", "AUS"),
                                                        ("Stopp", "Stopp"), ("Weiter", "Weiter"), ("Ende", "Ende "))}}


class _PageText(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.text = []

    def handle_data(self, data):
        self.text.append(data)


def info_words(language):
    """The words of four letters or more of the language's info page."""
    page = _PageText()
    page.feed((SOURCE / "assets" / ("info.html" if language == "de" else f"info_{language}.html")).read_text("utf-8"))
    return sorted({word for word in re.findall(r"[^\W\d_]+", " ".join(page.text)) if len(word) >= 4})


# The desktop's language settings of each run: the program finds its
# language there, as it does on a teacher's desktop.
DESKTOP = {"de": {"LANG": "C.UTF-8"}, "en": {"LANG": "en_US.UTF-8"},
           **{code: {"LANG": f"{code}_{territory}.UTF-8"} for code, territory in (
               ("fr", "FR"), ("es", "ES"), ("it", "IT"), ("pl", "PL"), ("nl", "NL"), ("pt", "PT"), ("tr", "TR"),
               ("uk", "UA"))}}


class Session:
    """Xvfb, openbox and the program, on a desktop of the given language."""

    def __init__(self, language, arguments=()):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            self.display = ":" + display.readline().strip()
        self.config = tempfile.TemporaryDirectory()
        self.runtime = tempfile.TemporaryDirectory()
        env = dict(os.environ)
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        env.update(DISPLAY=self.display, XDG_CONFIG_HOME=self.config.name, XDG_RUNTIME_DIR=self.runtime.name,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **DESKTOP[language])
        self.wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        self.env = env
        self.program = subprocess.Popen([PROGRAM, *arguments], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)

    def click(self, x, y, button=1):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)], env=self.env, check=True)

    def drag(self, start, end, steps=10):
        """The left button pressed at `start`, moved to `end` in steps, let go."""
        run = lambda *args: subprocess.run(["xdotool", *args], env=self.env, check=True)
        run("mousemove", str(start[0]), str(start[1]))
        run("mousedown", "1")
        for i in range(1, steps + 1):
            time.sleep(0.03)
            run("mousemove", str(start[0] + (end[0] - start[0]) * i // steps),
                str(start[1] + (end[1] - start[1]) * i // steps))
        time.sleep(0.03)
        run("mouseup", "1")

    def keys(self, *keys):
        """Keys pressed on the session's display, as a user presses them."""
        subprocess.run(["xdotool", "key", "--delay", "50", *keys], env=self.env, check=True)

    def app(self):
        return find_program(self.program.pid)

    def close(self):
        for process in (self.program, self.wm, self.xvfb):
            if process.poll() is None:
                process.kill()
            process.wait()
        self.program.stderr.close()
        self.config.cleanup()
        self.runtime.cleanup()


def description_changes(seconds, action=None):
    """The animation's descriptions announced within `seconds`, with `action`
    run a moment after listening starts."""
    changes = []

    def listener(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_ANIMATION:
            changes.append(event.source.description)

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-description")
    if action is not None:
        GLib.timeout_add(300, lambda: action() or False)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-description")
    return changes


class ScreenReader(unittest.TestCase):
    def run_language(self, language):
        session = Session(language)
        try:
            says = SAYS[language]
            app = session.app()
            # The info page: its picture tells the page's text, its button leads on.
            page = wait_for("the info page", lambda: controls(app).get(("Korvando", "image")))
            self.assertIn("Euler" if language != "uk" else "Ейлера", page.description)
            self.assertEqual([word for word in info_words(language) if word not in page.description], [])
            press(app, says["Simulation"])
            animation = wait_for("the animation on screen",
                                 lambda: controls(app).get((says["name"], "animation")))
            wait_for("the run", lambda: says["running"] in animation.description)

            # Every control, named, with its role and a box on the screen.
            found = controls(app)
            for name, role in CONTROLS[language]:
                with self.subTest(language=language, control=name):
                    self.assertIn((name, role), found)
                    box = found[(name, role)].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    self.assertGreater(box.width, 0)
                    self.assertGreater(box.height, 0)
                    self.assertTrue(0 <= box.x < 1280 and 0 <= box.y < 1024, (box.x, box.y))

            # The run going on changes nothing a screen reader should hear;
            # "AN" is announced, once.
            self.assertEqual(description_changes(2.0), [])
            before = animation.description
            announced = description_changes(2.0, lambda: press(app, says["AN"]))
            self.assertEqual(len(announced), 1, announced)
            self.assertIn(says["harmonic"], announced[0])
            after_an = animation.description
            self.assertEqual(after_an, announced[0])
            self.assertNotEqual(after_an, before)
            press(app, says["Stopp"])
            after_stopp = wait_for("the description after Stopp", lambda: says["paused"] in animation.description
                                   and animation.description)
            self.assertNotEqual(after_stopp, after_an)
            self.assertIn(says["harmonic"], after_stopp)
            # Each button pair's partner took its place, named.
            found = controls(app)
            for shown, hidden in (("AUS", "AN"), ("Weiter", "Stopp")):
                self.assertIn((says[shown], "push button"), found)
                self.assertNotIn((says[hidden], "push button"), found)

            press(app, says["Ende"])
            self.assertEqual(session.program.wait(TIMEOUT), 0)
            self.assertEqual(session.program.stderr.read().decode(), "")
        finally:
            session.close()

    def test_german(self):
        self.run_language("de")

    def test_lab_view(self):
        """The lab view's readouts are read out, and its damping and tempo act."""
        session = Session("de", ["--lab"])
        try:
            app = session.app()
            press(app, "Simulation")

            def label(prefix):
                def find():
                    for (name, role), accessible in controls(app).items():
                        if role == "label" and name.startswith(prefix):
                            return name
                    return None
                return find

            self.assertEqual(wait_for("the frequency", label("Frequenz ω")),
                             "Frequenz ω = 10,6 1/Zeiteinheit,\nf = ω/2π = 1,69 1/Zeiteinheit")
            self.assertEqual(wait_for("the wavelength", label("Wellenlänge")), "Wellenlänge λ = 14,4 Pendelabstände")
            self.assertEqual(wait_for("the damping", label("Dämpfung γ")), "Dämpfung γ = 0 1/Zeiteinheit")
            # A slider's value is what its position means: ω = 10,6.
            frequency = controls(app)[("Frequenz", "scroll bar")].queryValue()
            self.assertAlmostEqual(frequency.currentValue, 10.6)
            self.assertAlmostEqual(frequency.maximumValue, 20.0)
            # The left marker line dragged on the animation from column 8 to
            # 300: its slider has the new value.
            area = controls(app)[("Animation der Pendelkette", "animation")].queryComponent().getExtents(
                pyatspi.DESKTOP_COORDS)
            session.drag((area.x + 1, area.y + 300), (area.x + 292, area.y + 300))
            left = controls(app)[("Markierungslinien links", "scroll bar")].queryValue()
            wait_for("the left marker's slider at 300", lambda: left.currentValue == 300)
            wait_for("the markers' readout", lambda: (label("Markierungen")() or "").startswith(
                "Markierungen bei 19,5 und 66,7 Pendelabständen"))
            # The damping slider set as assistive technology sets a value.
            slider = wait_for("the damping slider", lambda: controls(app).get(("Dämpfung", "scroll bar")))
            # On its logarithmic scale 0.4 lies nearest to 0.398.
            slider.queryValue().currentValue = 0.4
            wait_for("the damping's readout", lambda: label("Dämpfung γ")() == "Dämpfung γ = 0,398 1/Zeiteinheit")
            # The tempo chosen with the keyboard: four down from the machine's
            # tempo is ×1, one unit of simulated time per second.
            # A combo box is named by what it shows; its label "Tempo" names it for a reader.
            tempo = wait_for("the tempo box", lambda: controls(app).get(("Maschinentempo", "combo box")))
            box = tempo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            session.click(box.x + box.width // 2, box.y + box.height // 2)
            time.sleep(0.5)
            session.keys("Down", "Down", "Down", "Down", "Return")
            wait_for("the tempo ×1", lambda: tempo.name == "×1")
            def sim_time():
                text = label("Zeit t")()
                return float(text.split("=")[1].split()[0].replace(",", ".")) if text else None

            time.sleep(1.0)
            start_wall, start_sim = time.monotonic(), sim_time()
            time.sleep(3.0)
            rate = (sim_time() - start_sim) / (time.monotonic() - start_wall)
            self.assertAlmostEqual(rate, 1.0, delta=0.15)
            press(app, "Ende")
            self.assertEqual(session.program.wait(TIMEOUT), 0)
            self.assertEqual(session.program.stderr.read().decode(), "")
        finally:
            session.close()

    def test_english(self):
        self.run_language("en")

    def test_every_other_language(self):
        """The same in each language the program speaks beyond those two, each
        found from the desktop's language: names, roles, descriptions."""
        others = [language for language in LANGUAGES if language not in ("de", "en")]
        self.assertGreaterEqual(len(others), 8, others)
        for language in others:
            with self.subTest(language=language):
                self.run_language(language)

    def test_context_menu(self):
        """The open context menu and its entries are in the tree, and an entry acts."""
        session = Session("de")
        try:
            app = session.app()
            press(app, "Simulation")
            animation = wait_for("the animation", lambda: controls(app).get(("Animation der Pendelkette", "animation")))
            area = animation.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.assertEqual(area.width, 1000)
            session.click(area.x + 500, area.y + 300, button=3)
            menu = wait_for("the menu in the tree", lambda: controls(app).get(("Vergrößern", "menu item")))
            found = controls(app)
            for entry in ("Verkleinern", "An Fenster anpassen", "Laboransicht", "Versuch öffnen …", "Über Korvando"):
                self.assertIn((entry, "menu item"), found)
            action = menu.queryAction()
            action.doAction(0)
            wait_for("the zoom 1.25", lambda: animation.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width == 1250)
            press(app, "Ende")
            self.assertEqual(session.program.wait(TIMEOUT), 0)
        finally:
            session.close()


def main():
    global PROGRAM
    PROGRAM = sys.argv.pop(1)
    wait_for_bus()
    unittest.main(verbosity=2)


if __name__ == "__main__":
    main()
