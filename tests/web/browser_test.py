#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition in a real browser: Debian's Chromium, headless, driven
by Selenium, the page opened from file:// as a USB stick or a learning
platform's download gives it.

Usage: browser_test.py PAGE.html FRAME_REFERENCE CONTROLS.tsv DESKTOP_LAB
"""
import base64
import functools
import http.server
import json
import math
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from chromium import Chromium  # noqa: E402

PAGE = pathlib.Path(sys.argv[1]).resolve()


def Browser(language="de-DE", width=1010, height=689):
    return Chromium(PAGE, language, width, height)

FRAME_REFERENCE = sys.argv[2]
CONTROLS = sys.argv[3]
DESKTOP_LAB = sys.argv[4]


def desktop(language, *args):
    """The desktop program's answer (tests/web/desktop_lab.cpp)."""
    done = subprocess.run([DESKTOP_LAB, language, *map(str, args)], capture_output=True, text=True, timeout=60,
                          check=True)
    return done.stdout


def desktop_readings(language, path):
    """The desktop's lab view readouts for the experiment in `path`: name -> text."""
    lines = desktop(language, "readings", path).splitlines()
    return {name: text.replace("\\n", "\n") for name, text in (line.split("\t", 1) for line in lines)}


def controls_table():
    """tests/controls.tsv: name -> (role, German, English, working)."""
    table = {}
    for line in pathlib.Path(CONTROLS).read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        name, role, german, english, working = line.split("\t")
        table[name] = (role, german, english, working == "yes")
    return table


def reference_frame():
    """The desktop's frame at rest, RGB bytes, from the frame renderer itself."""
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "frame.ppm")
        if os.spawnv(os.P_WAIT, FRAME_REFERENCE, [FRAME_REFERENCE, path]) != 0:
            raise RuntimeError("frame_reference failed")
        data = pathlib.Path(path).read_bytes()
    header, width, height, depth, pixels = data.split(maxsplit=4)
    assert header == b"P6" and depth == b"255"
    return int(width), int(height), pixels


class BrowserEdition(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        # Every test from a fresh page, which remembers no lab view.
        self.browser.driver.get(PAGE.as_uri())
        self.browser.wait_for("the page ready", lambda: self.browser.js("return document.body.dataset.ready === 'true'"))
        if self.browser.js("const was = localStorage.length; localStorage.clear(); return was > 0"):
            self.browser.driver.get(PAGE.as_uri())
            self.browser.wait_for("the page ready",
                                  lambda: self.browser.js("return document.body.dataset.ready === 'true'"))

    def test_one_small_file_that_asks_the_network_for_nothing(self):
        self.assertLess(PAGE.stat().st_size, 1_000_000)
        b = self.browser
        b.click("Button8")
        b.click("Button6")
        time.sleep(1)
        requests = []
        for entry in b.driver.get_log("performance"):
            if '"Network.requestWillBeSent"' not in entry["message"]:
                continue
            url = json.loads(entry["message"])["message"]["params"]["request"]["url"]
            # The page itself, and the browser's own pages (chrome://), are not the page's requests.
            if url == PAGE.as_uri() or not url.split(":")[0] in ("http", "https", "ws", "wss", "ftp", "file"):
                continue
            requests.append(url)
        self.assertEqual(requests, [])
        errors = [e for e in b.driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(errors, [])

    def test_every_control_at_its_place_with_its_caption(self):
        b = self.browser
        for phase in ("info page", "working area"):
            if phase == "working area":
                b.click("Button8")
            placed = b.js("""
                const k = window.korvando, byName = {};
                for (const c of k.layout.controls) byName[c.name] = c;
                const client = document.getElementById('client').getBoundingClientRect();
                const out = [];
                for (const c of k.layout.controls) {
                  const e = document.getElementById(c.name);
                  if (e.getClientRects().length === 0) continue;
                  let left = c.left, top = c.top;
                  for (let p = byName[c.parent]; p; p = byName[p.parent]) { left += p.left; top += p.top; }
                  const r = e.getBoundingClientRect();
                  const caption = c.caption[0] ? k.texts.tr(k.layout.context, c.caption[0], c.caption[1]) : null;
                  out.push([c.name, [left, top, c.width, c.height],
                            [r.left - client.left, r.top - client.top, r.width, r.height],
                            caption, e.innerText]);
                }
                return out;""")
            self.assertGreater(len(placed), 10 if phase == "info page" else 30)
            for name, want, got, caption, text in placed:
                if name in ("Panel1", "Panel2"):
                    continue  # the marker lines stand where their sliders put them (below)
                for w, g in zip(want, got):
                    self.assertLessEqual(abs(w - g), 1, f"{phase}: {name} at {got}, not {want}")
                if caption is not None:
                    self.assertEqual(text.replace("\n", " ").strip(), caption.strip(), name)
        # The marker lines at their sliders' start: columns 8 and 1008.
        lines = b.js("""const c = document.getElementById('client').getBoundingClientRect();
                        return ['Panel1', 'Panel2'].map(n => { const r = document.getElementById(n).getBoundingClientRect();
                                                               return [r.left - c.left, r.top - c.top, r.width, r.height]; });""")
        self.assertEqual([round(v) for v in lines[0]], [8, 16, 2, 384])
        self.assertEqual([round(v) for v in lines[1]], [1008, 16, 2, 384])

    def canvas_rgb(self):
        data = self.browser.js("""const c = document.getElementById('PaintBox1');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = ''; for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
            return [c.width, c.height, btoa(s)];""")
        return data[0], data[1], base64.b64decode(data[2])

    def test_the_frame_at_rest_is_the_desktops_pixel_for_pixel(self):
        self.browser.click("Button8")
        time.sleep(0.3)
        width, height, pixels = self.canvas_rgb()
        ref_width, ref_height, reference = reference_frame()
        self.assertEqual((width, height), (ref_width, ref_height))
        differing = sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] != reference[i:i + 3])
        self.assertEqual(differing, 0)

    def ball_one(self):
        """The simulated time and pendulum 1's displacement read off the canvas
        (the middle row of ball 1's fill at column 15), in one moment."""
        t, rows = self.browser.js("""const c = document.getElementById('PaintBox1');
            const d = c.getContext('2d').getImageData(15, 0, 1, c.height).data, rows = [];
            for (let y = 0; y < c.height; ++y) if (d[4 * y] === 255 && d[4 * y + 1] === 255 && d[4 * y + 2] === 170) rows.push(y);
            return [window.korvando.core._kv_sim_time(), rows];""")
        self.assertTrue(rows, "ball 1 is on the canvas")
        return t, ((min(rows) + max(rows)) / 2 - 200) / 100

    def test_an_drives_pendulum_one_at_one_unit_of_time_a_second(self):
        b = self.browser
        b.click("Button8")
        b.click("Button6")
        self.assertTrue(b.shown("Button7"))
        self.assertFalse(b.shown("Button6"))
        start_wall, start_sim = time.monotonic(), b.js("return window.korvando.core._kv_sim_time()")
        for _ in range(8):
            time.sleep(0.25)
            t, x = self.ball_one()
            self.assertAlmostEqual(x, -0.8 * math.sin(10.6 * t), delta=0.03, msg=f"t = {t}")
        rate = (b.js("return window.korvando.core._kv_sim_time()") - start_sim) / (time.monotonic() - start_wall)
        self.assertAlmostEqual(rate, 1.0, delta=0.05)

    def test_a_pulse_comes_back_upside_down_from_a_fixed_end_and_upright_from_a_loose_one(self):
        b = self.browser
        for boundary, flipped in (("RadioButton2", True), ("RadioButton3", False)):
            self.setUp()
            b.click("Button8")
            b.click(boundary)
            b.js("""window.seen = []; const k = window.korvando;
                    const look = () => { window.seen.push([k.core._kv_sim_time(), k.core._kv_x(40)]); requestAnimationFrame(look); };
                    requestAnimationFrame(look);""")
            b.click("Button11")
            self.assertEqual(b.js("return window.korvando.bars.ScrollBar3.value"), 1700)
            time.sleep(3.5)
            seen = b.js("return window.seen")
            largest = max(abs(x) for _, x in seen)
            # The first swing at pendulum 40 is the pulse on its way out, the
            # next one after a quiet stretch the pulse coming back.
            swings, quiet = [], True
            for _, x in seen:
                if abs(x) > largest / 3 and quiet:
                    swings.append(math.copysign(1, x))
                    quiet = False
                elif abs(x) < largest / 20:
                    quiet = True
            self.assertGreaterEqual(len(swings), 2, boundary)
            self.assertEqual(swings[1] == -swings[0], flipped, boundary)

    def test_stopp_weiter_null_info_and_the_shutters(self):
        b = self.browser
        core = "window.korvando.core"
        b.click("Button8")
        b.click("Button6")
        time.sleep(0.5)
        b.click("Button3")  # Stopp
        self.assertTrue(b.shown("Button4"))
        paused = b.js(f"return {core}._kv_sim_time()")
        time.sleep(0.3)
        self.assertEqual(b.js(f"return {core}._kv_sim_time()"), paused)
        b.click("Button4")  # Weiter
        b.wait_for("the time going on", lambda: b.js(f"return {core}._kv_sim_time()") > paused)
        b.click("Button3")
        b.click("Button5")  # NULL, while paused: at rest at once
        self.assertEqual(b.js(f"return [1, 2, 10, 40].map(i => {core}._kv_x(i))"), [0, 0, 0, 0])
        self.assertEqual(self.canvas_rgb()[2], reference_frame()[2])
        # The shutters: the left one from the area's left edge to its line.
        b.js("window.korvando.bars.ScrollBar5.value = 300")
        b.click("RadioButton4")
        left = b.js("return document.getElementById('Panel1').getBoundingClientRect().width")
        self.assertEqual(round(left), 300 - 7)
        self.assertIn("Blenden an", b.js("return document.getElementById('description').textContent"))
        b.click("Button1")  # Info
        self.assertTrue(b.shown("Panel7"))
        self.assertTrue(b.shown("Button6"), "AN shows again")
        # "Ende " ends the run and shows the info page over a fresh machine.
        b.click("Button8")
        b.click("Button2")
        b.wait_for("the info page", lambda: b.shown("Panel7"))
        b.wait_for("the run ended", lambda: not b.js("return window.korvando.running"))
        self.assertEqual(b.js("return window.korvando.bars.ScrollBar5.value"), 8)

    def test_tab_reaches_the_controls_in_the_desktops_order(self):
        b = self.browser
        b.click("Button8")
        expected = b.js("""return window.korvando.layout.controls
            .filter(c => ['button', 'slider', 'radio'].includes(c.kind) && c.parent !== 'Panel7')
            .map(c => c.name).filter(n => document.getElementById(n).getClientRects().length > 0);""")
        b.js("document.getElementById(arguments[0]).focus()", expected[0])
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        reached = [b.js("return document.activeElement.id")]
        for _ in expected[1:]:
            ActionChains(b.driver).send_keys(Keys.TAB).perform()
            reached.append(b.js("return document.activeElement.id"))
        self.assertEqual(reached, expected)

    def test_the_lab_views_controls_are_named_tabbed_to_and_its_readouts_read(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        b = self.browser
        b.click("Button8")
        b.click("Button3")  # Stopp: the readouts hold still while they are read
        b.js("window.korvando.SetLab(true)")
        focusable = """return [...document.querySelectorAll(
            '#LabPanel button, #LabPanel select, #LabPanel input, #LabPanel [role=scrollbar]')]
            .filter(e => e.getClientRects().length > 0 && !e.disabled).map(e => e.id);"""
        for page in ("MeasurementsPage", "ResonancePage"):
            with self.subTest(page):
                b.js("window.korvando.lab.ShowResonances(arguments[0])", page == "ResonancePage")
                controls = b.js(focusable)
                self.assertGreaterEqual(len(controls), 4)
                for name in controls:
                    element = b.driver.find_element("id", name)
                    self.assertTrue(element.accessible_name.strip(), f"{name} has a name")
                # Tab goes from the window's last control through the panel's in their order.
                b.js("document.getElementById('Button2').focus()")
                reached = []
                for _ in range(40):
                    ActionChains(b.driver).send_keys(Keys.TAB).perform()
                    focused = b.js("return document.activeElement.id")
                    if focused in controls and focused not in reached:
                        reached.append(focused)
                    if len(reached) == len(controls):
                        break
                self.assertEqual(reached, controls)
                # Every readout is in the accessibility tree with its text.
                tree = b.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
                spoken = {n.get("name", {}).get("value", "") for n in tree if not n.get("ignored")}
                readouts = b.js(f"""return [...document.querySelectorAll('#{page} .label')]
                    .filter(e => e.textContent && e.getClientRects().length > 0).map(e => e.textContent);""")
                self.assertGreaterEqual(len(readouts), 4)
                for text in readouts:
                    self.assertTrue(any(text in name for name in spoken), f"{text!r} read out")

    def test_the_layout_fits_school_screens_without_scroll_bars(self):
        for width, height, scale in ((1366, 768, 1), (1024, 768, 2), (3840, 2160, 1)):
            browser = Chromium(PAGE, width=width, height=height, scale=scale)
            try:
                zoom, canvas, scroll = browser.js("""return [window.korvando.zoom, document.getElementById('PaintBox1').width,
                    [document.documentElement.scrollWidth, document.documentElement.scrollHeight]];""")
                self.assertAlmostEqual(zoom, min(width / 1010, height / 689), places=6)
                self.assertEqual(canvas, round(1000 * zoom * scale), "the frame at the device's resolution, not stretched")
                self.assertLessEqual(scroll[0], width)
                self.assertLessEqual(scroll[1], height)
            finally:
                browser.close()

    def test_a_finger_works_the_buttons_and_the_sliders(self):
        b = self.browser
        driver = b.driver
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})

        def centre(name):
            return b.js("""const r = document.getElementById(arguments[0]).getBoundingClientRect();
                           return [r.left + r.width / 2, r.top + r.height / 2];""", name)

        def touch(kind, x, y):
            points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

        x, y = centre("Button8")
        touch("touchStart", x, y)
        touch("touchEnd", x, y)
        b.wait_for("the info page gone", lambda: not b.shown("Panel7"))
        # The frequency slider's thumb dragged to the right by a finger.
        thumb = b.js("""const r = document.querySelector('#ScrollBar1 .thumb').getBoundingClientRect();
                        return [r.left + r.width / 2, r.top + r.height / 2];""")
        before = b.js("return window.korvando.bars.ScrollBar1.value")
        touch("touchStart", *thumb)
        for step in range(1, 6):
            touch("touchMove", thumb[0] + 20 * step, thumb[1])
        touch("touchEnd", 0, 0)
        self.assertGreater(b.js("return window.korvando.bars.ScrollBar1.value"), before + 10)
        time.sleep(0.5)  # a new tap, not the drag's end
        x, y = centre("RadioButton2")
        touch("touchStart", x, y)
        touch("touchEnd", x, y)
        b.wait_for("the radio button checked",
                   lambda: b.js("return document.getElementById('RadioButton2').getAttribute('aria-checked')") == "true")
        try:
            b.wait_for("the fixed end", lambda: b.js("return window.korvando.core._kv_state()") & 16)
        except AssertionError:
            raise AssertionError(b.js("return [window.korvando.core._kv_sim_time(), window.korvando.core._kv_state(), "
                                      "window.korvando.running, document.visibilityState]"))

    def test_a_finger_on_ball_one_sends_a_wave_and_a_mouse_drags_a_marker_line(self):
        b = self.browser
        driver = b.driver
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})

        def screen(column, row):  # a window column and row at 1 : 1, on the screen
            return b.js("""const r = document.getElementById('client').getBoundingClientRect(), z = window.korvando.zoom;
                           return [r.left + arguments[0] * z, r.top + arguments[1] * z];""", column, row)

        def touch(kind, x, y):
            points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

        b.click("Button8")
        x, y = screen(8 + 15, 8 + 200)  # ball 1 at rest
        touch("touchStart", x, y)
        held = []
        for step in range(1, 9):  # down by 0.8 display units and back, over about a third of a unit of time
            touch("touchMove", x, y + 10 * (step if step <= 4 else 8 - step) * b.js("return window.korvando.zoom"))
            time.sleep(0.04)
            held.append(b.js("return window.korvando.core._kv_state() & 64"))
        self.assertTrue(all(held), "the finger holds the ball from its first move on")
        self.assertEqual(b.js("return [window.scrollX, window.scrollY, window.visualViewport.scale]"), [0, 0, 1])
        touch("touchEnd", 0, 0)
        self.assertFalse(b.js("return window.korvando.core._kv_state() & 64"), "let go")
        # The pulse the hand made runs down the chain.
        b.wait_for("the wave at pendulum 15", lambda: abs(b.js("return window.korvando.core._kv_x(15)")) > 0.1,
                   timeout=5)
        # A mouse drags the left marker line along: through its slider.
        start = screen(8, 100)
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        for kind, at in (("mousePressed", start), ("mouseMoved", screen(100, 100)), ("mouseMoved", screen(200, 100)),
                         ("mouseReleased", screen(200, 100))):
            driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": at[0], "y": at[1], "button": "left",
                                                                "buttons": 0 if kind == "mouseReleased" else 1,
                                                                "clickCount": 1})
        self.assertEqual(b.js("return window.korvando.bars.ScrollBar5.value"), 200)
        self.assertAlmostEqual(b.js("return document.getElementById('Panel1').getBoundingClientRect().left"),
                               screen(200, 0)[0], delta=1)

    # A standing wave at the fixed end, as the documented experiment format has it.
    STANDING_WAVE = {"format": "korvando-experiment", "version": 1, "frequency": 60, "amplitude": 2, "coupling": 619,
                     "speed": 50, "leftMarker": 218, "rightMarker": 413, "boundary": "fixed end", "shutters": True,
                     "damping": 5, "gamma": 0.1, "omega": 0.0, "cycleRate": 1000, "lab": True, "zoom": 1.0}

    def settings(self):
        return self.browser.js("""const k = window.korvando;
            return [k.bars.ScrollBar1.value, k.bars.ScrollBar2.value, k.bars.ScrollBar3.value, k.bars.ScrollBar4.value,
                    k.bars.ScrollBar5.value, k.bars.ScrollBar6.value,
                    ['RadioButton1', 'RadioButton2', 'RadioButton3', 'RadioButton4']
                      .map(n => document.getElementById(n).getAttribute('aria-checked'))];""")

    def message(self):
        return self.browser.js("""const m = document.querySelector('[role=alertdialog]');
            return m ? [m.querySelector('#message-heading').textContent, m.querySelector('#message-text').textContent] : null;""")

    def test_a_sliders_context_menu_moves_it_as_a_desktop_scroll_bars_does(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        b = self.browser
        driver = b.driver
        b.click("Button8")
        bar = "window.korvando.bars.ScrollBar1"
        start = b.js(f"return {bar}.value")
        x, y = b.js("""const r = document.getElementById('ScrollBar1').getBoundingClientRect();
            return [r.left + r.width * 0.75, r.top + r.height / 2];""")
        def press(button):
            for kind in ("mousePressed", "mouseReleased"):
                driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": button,
                                                                    "buttons": 2 if button == "right" else 1,
                                                                    "clickCount": 1})
        shown = lambda: b.js("""return [...document.querySelectorAll('.menu')].filter(m => !m.hidden)
            .map(m => [...m.querySelectorAll('.menu-item')].map(i => i.textContent));""")
        press("right")
        self.assertEqual(shown(), [["Hierher scrollen", "Linker Rand", "Rechter Rand", "Eine Seite nach links",
                                    "Eine Seite nach rechts", "Nach links scrollen", "Nach rechts scrollen"]],
                         "the slider's menu alone, not the window's")
        self.assertEqual(b.js(f"return {bar}.value"), start, "the right button moves nothing")
        b.click("ScrollBar1-ScrollHere")
        here = b.js(f"return {bar}.value")
        self.assertEqual(shown(), [])
        b.js(f"{bar}.value = arguments[0]", start)
        press("left")  # a press in the track jumps to the same place
        self.assertEqual(b.js(f"return {bar}.value"), here)
        self.assertGreater(here, start)
        for entry, expected in (("LeftEdge", 0), ("ScrollRight", 1), ("PageRight", 2), ("ScrollLeft", 1),
                                ("RightEdge", None), ("PageLeft", -1)):
            b.js("document.getElementById('ScrollBar1').dispatchEvent(new MouseEvent('contextmenu', "
                 "{bubbles: true, button: 2, clientX: 5, clientY: 5}))")
            b.click("ScrollBar1-" + entry)
            maximum = b.js("return window.korvando.layout.sliders.ScrollBar1.maximum")
            minimum = b.js("return window.korvando.layout.sliders.ScrollBar1.minimum")
            want = maximum if expected is None else maximum + expected if expected < 0 else minimum + expected
            self.assertEqual(b.js(f"return {bar}.value"), want, entry)
        # From the keyboard, on the slider that has the focus, in the page's language.
        english = Browser("en-GB")
        try:
            english.click("Button8")
            english.js("document.getElementById('ScrollBar3').focus()")
            ActionChains(english.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(Keys.SHIFT).perform()
            english.wait_for("the menu", lambda: english.js("return document.activeElement.id") == "ScrollBar3-ScrollHere")
            self.assertEqual(english.js("return document.activeElement.textContent"), "Scroll here")
            value = english.js("return window.korvando.bars.ScrollBar3.value")
            ActionChains(english.driver).send_keys(Keys.ENTER).perform()
            self.assertEqual(english.js("return window.korvando.bars.ScrollBar3.value"), value,
                             "from the keyboard, here is where the thumb stands")
        finally:
            english.close()

    def test_a_link_opens_its_experiment_and_a_broken_one_says_so(self):
        b = self.browser
        document = json.dumps(self.STANDING_WAVE).encode()
        fragment = "experiment=" + base64.urlsafe_b64encode(document).decode().rstrip("=")
        # Given to the open page (a link pasted into its address), then opened afresh.
        b.driver.get(PAGE.as_uri() + "#" + fragment)
        b.wait_for("the experiment", lambda: self.settings()[2] == 619)
        b.driver.get("about:blank")
        b.driver.get(PAGE.as_uri() + "#" + fragment)
        b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
        self.assertEqual(self.settings(), [60, 2, 619, 50, 218, 413, ["false", "true", "false", "true"]])
        self.assertIsNone(self.message())
        self.assertEqual(round(b.js("""return document.getElementById('Panel1').getBoundingClientRect().width
                                       / window.korvando.zoom""")), 218 - 7)
        # The page's own link reads back as the same setup.
        address = b.js("return window.korvando.experiments.CopyLink()")
        self.assertIn("#experiment=", address)
        b.driver.get("about:blank")
        b.driver.get(address)
        b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
        self.assertEqual(self.settings(), [60, 2, 619, 50, 218, 413, ["false", "true", "false", "true"]])
        # A broken link: the defaults, and a message that says why.
        for broken, said in (("experiment=!!!", "kein gültiges JSON-Objekt"),
                             ("experiment=" + base64.urlsafe_b64encode(document.replace(b'619', b'9')).decode(),
                              "„coupling“ liegt nicht zwischen 200 und 2000")):
            b.driver.get("about:blank")
            b.driver.get(PAGE.as_uri() + "#" + broken)
            b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
            self.assertEqual(self.settings(), [106, 8, 600, 50, 8, 1008, ["true", "false", "false", "false"]])
            heading, text = self.message()
            self.assertEqual(heading, "Der Versuch aus dem Link wurde nicht geöffnet.")
            self.assertIn(said, text)

    def test_ideal_ends_come_with_a_link_and_go_with_their_box(self):
        b = self.browser
        document = json.dumps({**self.STANDING_WAVE, "idealEnds": True}).encode()
        b.driver.get("about:blank")
        b.driver.get(PAGE.as_uri() + "#experiment=" + base64.urlsafe_b64encode(document).decode().rstrip("="))
        b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
        b.wait_for("the lab view", lambda: b.shown("LabPanel"))
        box = b.driver.find_element("id", "IdealEndsBox")
        self.assertTrue(box.is_selected())
        self.assertTrue(b.js("return window.korvando.core._kv_ideal_ends() === 1"))
        self.assertEqual(b.js("return document.getElementById('IdealEndsLabel').textContent"), "ideale Enden")
        self.assertTrue(b.js("return document.getElementById('IdealEndsBox').getAttribute('aria-description')"))
        b.click("IdealEndsBox")
        self.assertFalse(b.js("return window.korvando.core._kv_ideal_ends() === 1"))
        b.click("IdealEndsBox")
        address = b.js("return window.korvando.experiments.CopyLink()")
        b.driver.get("about:blank")
        b.driver.get(address)
        b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
        self.assertTrue(b.js("return window.korvando.core._kv_ideal_ends() === 1"), "the page's own link carries them")

    def test_the_media_page_sets_the_second_medium(self):
        b = self.browser
        b.driver.get("about:blank")
        b.driver.get(PAGE.as_uri())
        b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
        b.click("Button8")  # "Simulation": the info page away
        b.js("window.korvando.SetLab(true)")
        b.click("MediaPageButton")
        self.assertTrue(b.shown("MediaPage"))
        self.assertFalse(b.shown("MeasurementsPage"))
        self.assertEqual(b.js("return document.activeElement.id"), "MediaBackButton")
        b.click("MediumBox")
        b.js("""const set = (id, value) => { const e = document.getElementById(id); e.value = value;
                e.dispatchEvent(new Event('change')); };
                set('JunctionBox', '40'); set('MassRatioBox', '9'); set('CouplingRatioBox', '0.5');""")
        medium = b.js("return [0, 1, 2, 3].map((part) => window.korvando.core._kv_medium(part))")
        self.assertEqual(medium, [1, 40, 4, 0.5], "the core keeps m2/m1 within 4")
        self.assertEqual(b.js("return document.getElementById('MassRatioBox').value"), "4", "the box shows the limit")
        b.click("MatchedEndBox")
        self.assertEqual(b.js("return window.korvando.core._kv_matched_end()"), 1)
        # The page's own link carries both, as a version 2 document.
        address = b.js("return window.korvando.experiments.CopyLink()")
        document = json.loads(base64.urlsafe_b64decode(address.split("#experiment=")[1] + "==="))
        self.assertEqual(document["version"], 2)
        b.driver.get("about:blank")
        b.driver.get(address)
        b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
        medium = b.js("return [0, 1, 2, 3].map((part) => window.korvando.core._kv_medium(part))")
        self.assertEqual(medium, [1, 40, 4, 0.5])
        self.assertEqual(b.js("return window.korvando.core._kv_matched_end()"), 1)
        b.click("MediaBackButton")
        self.assertTrue(b.shown("MeasurementsPage"))
        self.assertFalse(b.shown("MediaPage"))

    def test_an_experiment_file_opens_and_a_broken_one_changes_nothing(self):
        b = self.browser
        from selenium.webdriver.common.by import By
        with tempfile.TemporaryDirectory() as work:
            good = pathlib.Path(work, "welle.korvando")
            good.write_text(json.dumps(self.STANDING_WAVE, indent=4) + "\n", encoding="utf-8")
            bad = pathlib.Path(work, "kaputt.korvando")
            bad.write_text(json.dumps(dict(self.STANDING_WAVE, shutters=1)), encoding="utf-8")
            chooser = b.driver.find_element(By.CSS_SELECTOR, "input[type=file]")
            chooser.send_keys(str(bad))
            b.wait_for("the message", self.message)
            self.assertEqual(self.message(), ["Der Versuch „kaputt.korvando“ wurde nicht geöffnet.",
                                              "Der Wert „shutters“ ist nicht true oder false."])
            self.assertEqual(self.settings(), [106, 8, 600, 50, 8, 1008, ["true", "false", "false", "false"]])
            b.js("document.querySelector('[role=alertdialog] button').click()")
            chooser.send_keys(str(good))
            b.wait_for("the experiment", lambda: self.settings()[2] == 619)
            self.assertEqual(self.settings(), [60, 2, 619, 50, 218, 413, ["false", "true", "false", "true"]])
        # What the page saves is a document the core reads back as the same setup.
        saved = b.js("""const k = window.korvando, c = k.core;
            return c.UTF8ToString(c._kv_experiment(0));""")
        self.assertEqual(json.loads(saved)["boundary"], "fixed end")
        self.assertTrue(b.js("return window.korvando.experiments.OpenText('x.korvando', arguments[0])", saved))

    def test_what_the_menu_saves_lands_as_files(self):
        b = self.browser
        with tempfile.TemporaryDirectory() as work:
            b.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": work})
            b.click("Button8")
            b.js("window.korvando.SetLab(true)")
            for entry in ("SaveExperiment", "SaveMeasurements", "SavePicture", "SavePrintSvg"):
                b.click(entry)
            names = {"Versuch.korvando", "Messwerte.csv", "Korvando.png", "Korvando-Druck.svg"}
            b.wait_for("the files", lambda: names <= {p.name for p in pathlib.Path(work).iterdir()})
            saved = json.loads(pathlib.Path(work, "Versuch.korvando").read_text(encoding="utf-8"))
            self.assertEqual(saved["format"], "korvando-experiment")
            self.assertTrue(pathlib.Path(work, "Messwerte.csv").read_text(encoding="utf-8").startswith("t (Zeiteinheiten),"))
            self.assertEqual(pathlib.Path(work, "Korvando.png").read_bytes()[:8], b"\x89PNG\r\n\x1a\n")
            self.assertTrue(pathlib.Path(work, "Korvando-Druck.svg").read_text(encoding="utf-8").startswith("<svg"))

    def test_a_ready_made_experiment_starts_from_the_menu(self):
        b = self.browser
        names = b.js("return [...document.getElementById('Ready1').parentElement.querySelectorAll('.menu-item')].map(m => m.textContent)")
        self.assertEqual(names[:5], ["Laufende Welle", "Stehende Welle am festen Ende", "Stehende Welle am losen Ende",
                                     "Reflexion eines Pulses am festen Ende", "Reflexion eines Pulses am losen Ende"])
        b.click("Ready2")  # from the info page: it starts the run
        b.wait_for("the run", lambda: b.js("return window.korvando.running"))
        self.assertFalse(b.shown("Panel7"))
        self.assertEqual(self.settings(), [60, 2, 619, 50, 218, 413, ["false", "true", "false", "false"]])
        self.assertTrue(b.shown("Button7"), "the drive on: AUS shows")
        self.assertLess(b.js("return window.korvando.core._kv_sim_time()"), 1.0)
        b.click("Ready4")  # the pulse: its own coupling and amplitude on the sliders
        self.assertEqual(b.js("return [window.korvando.bars.ScrollBar3.value, window.korvando.bars.ScrollBar2.value]"),
                         [1700, 15])
        self.assertTrue(b.js("return (window.korvando.core._kv_state() & 8) !== 0"), "the pulse runs")

    def page_readings(self, browser):
        """The lab view's readouts on both its pages, as desktop_readings names them."""
        return browser.js("""const out = {}, k = window.korvando;
            k.lab.Refresh();
            for (const e of document.querySelectorAll('#MeasurementsPage .label[id$=Reading]')) out[e.id] = e.textContent;
            k.lab.ShowResonances(true);
            for (const e of document.querySelectorAll('#ResonancePage .label')) {
              if (/Reading$|^Curve|^Bars/.test(e.id)) out[e.id] = e.textContent;
            }
            [...document.getElementById('ModeList').options].forEach((o, i) => { out['Mode' + (i + 1)] = o.textContent; });
            out.PrintCaption = k.PrintCaption();
            k.lab.ShowResonances(false);
            return out;""")

    def open_file(self, browser, path):
        from selenium.webdriver.common.by import By
        browser.driver.find_element(By.CSS_SELECTOR, "input[type=file]").send_keys(str(path))
        browser.wait_for("the lab view", lambda: browser.shown("LabPanel"))

    # Settings as the desktop's controls take them: frequency, amplitude,
    # coupling, speed, boundary, left and right line, shutters, damping position.
    LAB_CASES = [
        ("the start settings, lightly damped", "de-DE", (106, 8, 600, 50, 0, 8, 1008, 0, 101)),
        ("a standing wave at the fixed end", "de-DE", (60, 2, 619, 50, 1, 218, 413, 1, 150)),
        ("above the cut-off, strongly damped", "de-DE", (300, 20, 200, 80, 2, 100, 900, 0, 332)),
        ("in English", "en-GB", (120, 15, 1500, 20, 1, 23, 998, 0, 250)),
    ]

    def test_each_lab_readout_reads_as_the_desktops_for_a_file_the_desktop_saved(self):
        with tempfile.TemporaryDirectory() as work:
            for what, language, setting in self.LAB_CASES:
                with self.subTest(what):
                    path = pathlib.Path(work, "versuch.korvando")
                    desktop(language[:2], "save", path, *setting)
                    expected = desktop_readings(language[:2], path)
                    self.assertGreaterEqual(len(expected), 11 + 6 + 1)
                    browser = self.browser if language == "de-DE" else Browser(language)
                    try:
                        if browser is self.browser:
                            self.setUp()
                        self.open_file(browser, path)
                        self.assertEqual(self.page_readings(browser), expected)
                    finally:
                        if browser is not self.browser:
                            browser.close()

    def test_the_desktops_link_opens_in_the_page_and_the_pages_file_on_the_desktop(self):
        b = self.browser
        with tempfile.TemporaryDirectory() as work:
            saved = pathlib.Path(work, "desktop.korvando")
            link = desktop("de", "save", saved, 60, 2, 619, 50, 1, 218, 413, 1, 150).strip()
            self.assertTrue(link.startswith("#experiment="), link)
            b.driver.get("about:blank")
            b.driver.get(PAGE.as_uri() + link)
            b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
            self.assertIsNone(self.message())
            self.assertEqual(self.settings(), [60, 2, 619, 50, 218, 413, ["false", "true", "false", "true"]])
            self.assertTrue(b.shown("LabPanel"), "the link's lab view")
            self.assertEqual(self.page_readings(b), desktop_readings("de", saved))
            # The page's own document, opened by the desktop program, reads the same.
            mine = pathlib.Path(work, "page.korvando")
            mine.write_text(b.js("return window.korvando.experiments.Document()"), encoding="utf-8")
            self.assertEqual(desktop_readings("de", mine), self.page_readings(b))

    def test_the_lab_view_is_switched_remembered_and_fitted(self):
        b = self.browser
        self.assertFalse(b.shown("LabPanel"))
        narrow = b.js("return window.korvando.zoom")
        b.driver.find_element("id", "Button8").send_keys("")  # the focus in the page
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        ActionChains(b.driver).key_down(Keys.CONTROL).send_keys("l").key_up(Keys.CONTROL).perform()
        b.wait_for("the lab view", lambda: b.shown("LabPanel"))
        self.assertAlmostEqual(b.js("return window.korvando.zoom"), narrow * 1010 / 1326, places=3)
        box = b.js("const r = document.getElementById('LabPanel').getBoundingClientRect(); return [r.right, r.bottom]")
        self.assertLessEqual(box[0], 1010 + 0.5)
        self.assertLessEqual(box[1], 689 + 0.5)
        # Remembered by the browser: a page opened afresh shows it.
        b.driver.get(PAGE.as_uri())
        b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
        self.assertTrue(b.shown("LabPanel"))
        # The run read off while it goes: its time, the stopwatch and the diagram.
        b.click("Button8")
        b.click("Button6")
        b.click("StopwatchButton")
        time.sleep(1.5)
        b.click("Button3")  # Stopp
        t = b.js("return window.korvando.core._kv_sim_time()")
        b.js("window.korvando.lab.Refresh()")
        readings = self.page_readings(b)
        self.assertEqual(readings["TimeReading"], "Zeit t = %s Zeiteinheiten" % f"{t:.3f}".replace(".", ","))
        stopwatch = float(readings["StopwatchReading"].split()[1].replace(",", "."))
        self.assertGreater(stopwatch, 0.5)
        self.assertLessEqual(stopwatch, round(t, 3))
        self.assertEqual(b.js("return document.getElementById('StopwatchButton').textContent"), "Anhalten")
        # A single step of one unit while paused: exactly a unit later.
        b.js("document.getElementById('StepSizeBox').selectedIndex = 3")
        b.click("StepButton")
        b.wait_for("the step", lambda: b.js("return window.korvando.core._kv_sim_time()") > t + 0.5)
        time.sleep(0.2)
        self.assertAlmostEqual(b.js("return window.korvando.core._kv_sim_time()"), t + 1.0, places=6)
        # The diagram: pendulum 1's curve in the field, in the left line's blue.
        blue = b.js("""const c = document.getElementById('PlotBox'), x = c.getContext('2d');
            const d = x.getImageData(0, 0, c.width, c.height).data; let n = 0;
            for (let i = 0; i < d.length; i += 4) if (d[i] === 0 && d[i + 1] === 80 && d[i + 2] === 200) ++n;
            return n;""")
        self.assertGreater(blue, 100)
        # Its measurements as CSV: time and both pendulums, a row per sample.
        csv = b.js("return window.korvando.lab.Table(true)").splitlines()
        self.assertEqual(csv[0], "t (Zeiteinheiten),x von Pendel 1 (Anzeigeeinheiten),x von Pendel 66 (Anzeigeeinheiten)")
        self.assertGreater(len(csv), 50)
        self.assertEqual(len(csv[-1].split(",")), 3)

    def test_the_resonances_page_drives_at_an_eigenfrequency_and_measures_the_curve(self):
        b = self.browser
        b.click("Ready2")  # the standing wave at the fixed end
        b.js("window.korvando.SetLab(true)")
        b.click("ResonancePageButton")
        self.assertTrue(b.shown("ResonancePage"))
        self.assertFalse(b.shown("MeasurementsPage"))
        self.assertEqual(b.js("return document.activeElement.id"), "MeasurementsPageButton")
        # The fifth eigenfrequency chosen: the drive at exactly its ω, the slider at its nearest position.
        omega = b.js("""const list = document.getElementById('ModeList');
            list.selectedIndex = 4; list.dispatchEvent(new Event('change')); return Number(list.value);""")
        self.assertAlmostEqual(b.js("return JSON.parse(window.korvando.core.UTF8ToString("
                                    "window.korvando.core._kv_resonances())).omega"), omega, places=12)
        self.assertEqual(b.js("return window.korvando.bars.ScrollBar1.value"), round(omega * 10))
        self.assertEqual(b.js("return document.getElementById('OmegaBox').value"), f"{omega:.3f}".replace(".", ","))
        self.assertFalse(b.js("return document.getElementById('SliderOmegaButton').disabled"))
        b.click("SliderOmegaButton")
        self.assertTrue(b.js("return document.getElementById('SliderOmegaButton').disabled"), "the slider decides again")
        # The measurement runs in slices beside the run, its points onto the curve.
        b.click("MeasureButton")
        b.wait_for("measured points", lambda: b.js("""return JSON.parse(window.korvando.core.UTF8ToString(
            window.korvando.core._kv_resonances())).measured""") >= 2, timeout=30)
        self.assertGreater(b.js("return document.getElementById('MeasureProgress').value"), 0)
        self.assertTrue(b.js("return document.getElementById('MeasureButton').disabled"))
        b.click("CancelMeasureButton")
        self.assertFalse(b.js("return document.getElementById('MeasureButton').disabled"))
        csv = b.js("return window.korvando.lab.Table(true)").splitlines()
        self.assertEqual(csv[0].split(",")[0], "ω (1/Zeiteinheit)")
        self.assertGreater(len(csv), 284)

    def test_the_pictures_are_the_desktops_and_the_png_the_canvas(self):
        b = self.browser
        with tempfile.TemporaryDirectory() as work:
            for what, shutters, left, right in (("shutters", True, 218, 413), ("lines", False, 100, 700)):
                with self.subTest(what):
                    path = pathlib.Path(work, "versuch.korvando")
                    path.write_text(json.dumps(dict(self.STANDING_WAVE, shutters=shutters, leftMarker=left,
                                                    rightMarker=right, lab=False)), encoding="utf-8")
                    self.setUp()
                    from selenium.webdriver.common.by import By
                    b.driver.find_element(By.CSS_SELECTOR, "input[type=file]").send_keys(str(path))
                    b.wait_for("the experiment", lambda: self.settings()[4] == left)
                    shown, printed = pathlib.Path(work, "shown.png"), pathlib.Path(work, "print.png")
                    desktop("de", "shown", path, shown)
                    desktop("de", "print", path, printed)
                    data = ["data:image/png;base64," + base64.b64encode(p.read_bytes()).decode() for p in (shown, printed)]
                    # Differing pixels: all of them, and those by more than `limit` in a channel; and the count.
                    result = b.driver.execute_async_script("""const done = arguments[arguments.length - 1];
                        (async () => {
                          const k = window.korvando;
                          const load = async (source) => {
                            let image = source;
                            if (!(source instanceof Blob)) {
                              image = new Image();
                              image.src = source;
                              await image.decode();
                            }
                            const bitmap = await createImageBitmap(image);
                            const c = new OffscreenCanvas(bitmap.width, bitmap.height);
                            c.getContext('2d').drawImage(bitmap, 0, 0);
                            return c.getContext('2d').getImageData(0, 0, c.width, c.height);
                          };
                          const differ = (a, b, limit, skip = () => false) => {
                            if (a.width !== b.width || a.height !== b.height) return ['size', a.width, b.width];
                            let n = 0, far = 0;
                            for (let i = 0; i < a.data.length; i += 4) {
                              if (skip((i / 4) % a.width)) continue;
                              const d = Math.max(...[0, 1, 2].map((c) => Math.abs(a.data[i + c] - b.data[i + c])));
                              if (d > 0) ++n;
                              if (d > limit) ++far;
                            }
                            return [n, far, a.data.length / 4];
                          };
                          const png = await load(await k.pictures.ShownPng());
                          const canvas = document.getElementById('PaintBox1');
                          const onScreen = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
                          // Beside the marker panels, which the window lays over the canvas.
                          const panels = ['Panel1', 'Panel2'].filter((p) => !document.getElementById(p).hidden)
                            .map((p) => document.getElementById(p)).map((e) => [parseInt(e.style.left) - 8,
                                                                                   parseInt(e.style.width)]);
                          const underPanel = (x) => panels.some(([l, w]) => x >= l && x < l + w);
                          done([differ(png, onScreen, 0, underPanel), differ(png, await load(arguments[0]), 0),
                                differ(await load(await k.pictures.PrintPng()), await load(arguments[1]), 64),
                                k.pictures.PrintSvg()]);
                        })();""", *data)
                    canvas, desktop_shown, desktop_print, svg = result
                    self.assertEqual(canvas[:2], [0, 0], "the PNG is the canvas beside the panels")
                    self.assertEqual(desktop_shown[:2], [0, 0], "the animation as shown is the desktop's")
                    # The worksheet's PNG: the same drawing, its edges smoothed by another painter.
                    self.assertLess(desktop_print[0], desktop_print[2] * 0.01, desktop_print)
                    self.assertLess(desktop_print[1], desktop_print[2] * 0.0001, desktop_print)
                    self.assertTrue(svg.startswith("<svg"))
                    self.assertEqual(svg.count("<circle"), 130, "every ball the frame draws, as the desktop's")
                    self.assertEqual(svg.count('fill="#d7d7d7"'), 2 if shutters else 0)

    def test_the_worksheet_picture_carries_the_caption_when_asked_to(self):
        b = self.browser
        b.js("window.korvando.experiments.OpenText('x.korvando', arguments[0])", json.dumps(self.STANDING_WAVE))
        b.wait_for("the experiment", lambda: self.settings()[2] == 619)
        size = """const done = arguments[arguments.length - 1];
            window.korvando.pictures.PrintPng().then(async (png) => {
              const image = await createImageBitmap(png);
              const c = new OffscreenCanvas(image.width, image.height), x = c.getContext('2d');
              x.drawImage(image, 0, 0);
              const d = x.getImageData(0, 0, c.width, c.height).data;
              let ink = 0;  // dark pixels below the animation: the caption's letters
              for (let i = 4 * c.width * 2 * 402; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] < 3 * 128) ++ink;
              done([image.width, image.height, ink]);
            });"""
        self.assertEqual(b.driver.execute_async_script(size), [2000, 800, 0])
        b.click("PrintCaption")
        caption = b.js("return window.korvando.PrintCaption()")
        self.assertEqual(caption, "t = 0,000 Zeiteinheiten · ω = 6,0 1/Zeiteinheit (f = 0,95 1/Zeiteinheit) · A = 0,2 · "
                                  "k = 619 · festes Ende · γ = 0,100 1/Zeiteinheit · Markierungen bei 14,0 und "
                                  "27,0 Pendelabständen")
        width, height, ink = b.driver.execute_async_script(size)
        self.assertEqual([width, height], [2000, 2 * (400 + 48)])
        self.assertGreater(ink, 2000, "the caption's letters")
        svg = b.js("return window.korvando.pictures.PrintSvg()")
        self.assertIn(f"<desc>{caption}</desc>", svg)
        import re
        lines = re.findall(r"<tspan [^>]*>([^<]*)</tspan>", svg)
        self.assertEqual(" ".join(lines), caption, "every word, in lines")
        self.assertGreater(len(lines), 1, "wrapped within the picture")
        widths = b.js("""const c = document.createElement('canvas').getContext('2d');
            c.font = '14px ' + getComputedStyle(document.body).fontFamily;
            return arguments[0].map(l => c.measureText(l).width);""", lines)
        self.assertLessEqual(max(widths), 1000 - 16)
        b.click("PrintCaption")
        self.assertEqual(b.driver.execute_async_script(size), [2000, 800, 0])

    def test_the_worksheet_picture_carries_the_lab_pages_diagrams_as_the_desktops(self):
        b = self.browser
        with tempfile.TemporaryDirectory() as work:
            path = pathlib.Path(work, "welle.korvando")
            path.write_text(json.dumps(self.STANDING_WAVE), encoding="utf-8")
            self.open_file(b, path)
            b.click("PrintDiagrams")
            b.click("PrintCaption")
            # Each diagram's field drawn by display/ (its place at 1 : 1), which must be the desktop's pixels.
            below = 400 + 16 + 20
            for page, titles, fields in (("measurements", ["Weg-Zeit-Diagramm"], [(8 + 30, below, 254, 184)]),
                                         ("resonances", ["Resonanzkurve von Pendel 27", "Eigenschwingungen 1 bis 20"],
                                          [(8, below, 284, 140), (8 + 284 + 16, below, 284, 90)])):
                with self.subTest(page):
                    b.js("window.korvando.lab.ShowResonances(arguments[0])", page == "resonances")
                    printed = pathlib.Path(work, page + ".png")
                    desktop("de", "print-extras", path, printed, page)
                    source = "data:image/png;base64," + base64.b64encode(printed.read_bytes()).decode()
                    # The page's picture against the desktop's: the same size, the animation and the
                    # diagrams' places the same (rows with ink), their fields drawn by display/ alike.
                    result = b.driver.execute_async_script("""const done = arguments[arguments.length - 1];
                        (async () => {
                          const data = async (blob) => { const image = await createImageBitmap(blob);
                            const c = new OffscreenCanvas(image.width, image.height), x = c.getContext('2d');
                            x.drawImage(image, 0, 0); return x.getImageData(0, 0, c.width, c.height); };
                          const image = new Image(); image.src = arguments[0]; await image.decode();
                          const [page, desk] = [await data(await window.korvando.pictures.PrintPng()), await data(image)];
                          if (page.width !== desk.width || page.height !== desk.height)
                            return done([[page.width, page.height], [desk.width, desk.height], 0, 0, 0]);
                          const Differ = (i) => Math.max(...[0, 1, 2].map((c) => Math.abs(page.data[i + c] - desk.data[i + c])));
                          let differ = 0, far = 0, inFields = 0;
                          for (let i = 0; i < 4 * page.width * 800; i += 4) {
                            const d = Differ(i);
                            if (d > 0) ++differ; if (d > 64) ++far;
                          }
                          for (const [left, top, width, height] of arguments[1]) {
                            for (let y = 2 * top; y < 2 * (top + height); ++y)
                              for (let x = 2 * left; x < 2 * (left + width); ++x) if (Differ(4 * (y * page.width + x)) > 0) ++inFields;
                          }
                          done([[page.width, page.height], [desk.width, desk.height], differ, far, inFields]);
                        })();""", source, fields)
                    page_size, desk_size, differ, far, in_fields = result
                    self.assertEqual(page_size, desk_size)
                    self.assertEqual(in_fields, 0, "the diagrams' fields are the desktop's pixels")
                    self.assertLess(differ, 2000 * 800 * 0.01)
                    self.assertLess(far, 2000 * 800 * 0.0001)
                    svg = b.js("return window.korvando.pictures.PrintSvg()")
                    self.assertEqual(svg.count("<image "), len(titles))
                    for title in titles:
                        self.assertIn(f'<tspan x="{8 if title == titles[0] else 8 + 284 + 16}"', svg)
                        self.assertIn(f">{title}</tspan>", svg)
            # Without the lab view the entry cannot be ticked and the picture has no diagrams.
            b.js("window.korvando.SetLab(false)")
            self.assertNotIn("<image ", b.js("return window.korvando.pictures.PrintSvg()"))

    def test_ctrl_c_copies_the_picture_as_shown_and_leaves_text_alone(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        b = self.browser
        b.driver.execute_cdp_cmd("Browser.grantPermissions",
                                 {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        b.click("Button8")
        b.click("Button6")
        time.sleep(0.5)
        b.click("Button3")  # Stopp: the picture of one moment
        copy = lambda: ActionChains(b.driver).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
        read = """const done = arguments[arguments.length - 1];
            navigator.clipboard.read().then(async (items) => {
              const types = items[0].types;
              if (!types.includes('image/png')) return done([types, 0, 0]);
              const pixels = async (blob) => { const image = await createImageBitmap(blob);
                const c = new OffscreenCanvas(image.width, image.height), x = c.getContext('2d');
                x.drawImage(image, 0, 0); return x.getImageData(0, 0, c.width, c.height).data; };
              const [copied, shown] = [await pixels(await items[0].getType('image/png')),
                                       await pixels(await window.korvando.pictures.ShownPng())];
              let differ = copied.length === shown.length ? 0 : -1;
              for (let i = 0; differ >= 0 && i < copied.length; ++i) if (copied[i] !== shown[i]) ++differ;
              done([types, copied.length / 4, differ]);
            }, (error) => done([String(error), 0, 0]));"""
        b.js("document.getElementById('Button4').focus()")  # the focus in the page, on "Weiter"
        copy()
        b.wait_for("the picture", lambda: "image/png" in b.driver.execute_async_script(read)[0])
        types, pixels, differ = b.driver.execute_async_script(read)
        self.assertEqual(pixels, 1000 * 400)
        self.assertEqual(differ, 0, "the clipboard holds the picture as shown")
        # In a text field Ctrl+C copies its text, as anywhere.
        b.js("window.korvando.SetLab(true); window.korvando.lab.ShowResonances(true)")
        b.js("const f = document.getElementById('OmegaBox'); f.focus(); f.select();")
        text = b.js("return document.getElementById('OmegaBox').value")
        self.assertTrue(text)
        copy()
        b.wait_for("the text", lambda: b.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], () => arguments[0](''))") == text)

    def test_f1_shows_the_quick_guide_with_the_desktops_rows(self):
        import html
        import re
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        for language in ("de-DE", "en-GB"):
            with self.subTest(language):
                b = self.browser if language == "de-DE" else Browser(language)
                try:
                    focused_before = b.js("return document.activeElement.id")
                    ActionChains(b.driver).send_keys(Keys.F1).perform()
                    b.wait_for("the guide", lambda: b.js("return document.getElementById('QuickGuide') !== null"))
                    self.assertTrue(b.shown("QuickGuide"))
                    self.assertEqual(b.js("return document.activeElement.textContent"),
                                     "Schließen" if language == "de-DE" else "Close")
                    tables = b.js("""return [...document.querySelectorAll('#QuickGuide table')].map(t =>
                        [...t.rows].map(r => [...r.cells].map(c => c.textContent)));""")
                    page = b.js("return document.querySelector('#QuickGuide h2').textContent")
                    # The desktop's guide: its first table (the controls) and its pointer rows the page has too.
                    desktop_html = desktop(language[:2], "guide", "-")
                    desktop_tables = [[[html.unescape(re.sub("<[^>]+>", "", cell)) for cell in
                                        re.findall(r"<td>(.*?)</td>", row)] for row in re.findall(r"<tr>(.*?)</tr>", t)]
                                      for t in re.findall(r"<table[^>]*>(.*?)</table>", desktop_html)]
                    self.assertIn(page, desktop_html)
                    # The same rows, but "Ende " ends only the run: a page cannot close itself.
                    end_row = next(i for i, r in enumerate(desktop_tables[0]) if r[0] == b.js(
                        "return document.getElementById('Button2').textContent.trim()"))
                    self.assertEqual(tables[0][:end_row] + tables[0][end_row + 1:],
                                     desktop_tables[0][:end_row] + desktop_tables[0][end_row + 1:])
                    self.assertEqual(tables[0][end_row][0], desktop_tables[0][end_row][0])
                    self.assertIn("Info-Seite" if language == "de-DE" else "info page", tables[0][end_row][1])
                    self.assertLessEqual({tuple(r) for r in tables[3]}, {tuple(r) for r in desktop_tables[3]})
                    self.assertGreaterEqual(len(tables[1]), 8, "the page's menu entries with what they do")
                    ActionChains(b.driver).send_keys(Keys.ESCAPE).perform()
                    self.assertIsNone(b.js("return document.getElementById('QuickGuide')"))
                    self.assertEqual(b.js("return document.activeElement.id"), focused_before,
                                     "Escape gives the focus back to where it was")
                finally:
                    if b is not self.browser:
                        b.close()

    def test_controls_have_the_desktops_names_and_roles(self):
        roles = {"push button": "button", "scroll bar": "scrollbar", "radio button": "radio",
                 "animation": "img", "image": "img"}
        for language, column in (("de-DE", 1), ("en-US", 2)):
            browser = self.browser if language == "de-DE" else Browser(language)
            try:
                self.assertEqual(browser.js("return document.documentElement.lang"), language[:2])
                for name, row in controls_table().items():
                    role, label = browser.js("""const e = document.getElementById(arguments[0]);
                        return [e.getAttribute('role') || e.tagName.toLowerCase(),
                                (e.getAttribute('aria-label') || e.innerText).replace(/\\n/g, ' ').trim()];""", name)
                    self.assertEqual(role, roles[row[0]], name)
                    self.assertEqual(label, row[column].strip(), f"{name} in {language}")
            finally:
                if browser is not self.browser:
                    browser.close()


class InstalledApp(unittest.TestCase):
    """The page served over HTTP, as `make run-web` serves it: installable,
    and working with the server gone once it was visited."""

    def serve(self):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

        handler = functools.partial(Quiet, directory=str(PAGE.parent))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        return server

    def test_the_manifest_and_the_worker_keep_it_working_with_no_network(self):
        server = self.serve()
        address = f"http://127.0.0.1:{server.server_address[1]}/{PAGE.name}"
        b = Chromium(address)
        try:
            manifest = b.driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest.get("errors"), [], manifest)
            declared = json.loads(manifest["data"])
            self.assertEqual(declared["name"], "Korvando")
            self.assertIn("192x192", [icon["sizes"] for icon in declared["icons"]])
            for icon in declared["icons"]:
                self.assertTrue(pathlib.Path(PAGE.parent, icon["src"]).is_file(), icon["src"])
            b.wait_for("the worker in charge", lambda: b.js("return !!navigator.serviceWorker.controller"), timeout=20)
            self.assertEqual(b.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
            # The network gone: the server ends, and the page opens afresh and runs.
            server.shutdown()
            server.server_close()
            b.driver.get("about:blank")
            b.driver.get(address)
            b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
            b.click("Button8")
            b.click("Button6")
            b.wait_for("the run", lambda: b.js("return window.korvando.core._kv_sim_time()") > 0.3)
            self.assertTrue(b.js("return !!navigator.serviceWorker.controller"))
        finally:
            b.close()
            server.server_close()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
