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
import re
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


# Every language the page speaks, German first: one translation added is tested without more.
TRANSLATIONS = pathlib.Path(__file__).resolve().parents[2] / "translations"
LANGUAGES = ["de"] + sorted(ts.stem.split("_", 1)[1] for ts in TRANSLATIONS.glob("korvando_*.ts"))


def translated(language, context, source):
    """`source`'s text in `language` as its translation file has it (German: the source)."""
    if language == "de":
        return source
    import xml.etree.ElementTree as ElementTree
    root = ElementTree.parse(TRANSLATIONS / f"korvando_{language}.ts").getroot()
    for c in root.iter("context"):
        if c.findtext("name") == context:
            for message in c.iter("message"):
                if message.findtext("source") == source:
                    return message.findtext("translation")
    raise KeyError(f"{language}: {context}: {source!r}")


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

    def tearDown(self):
        # Every feature works within the page's strict policy: nothing it does is refused.
        refused = [e["message"] for e in self.browser.driver.get_log("browser") if "Content Security Policy" in e["message"]]
        self.assertEqual(refused, [], "refused by the page's policy")

    def test_the_policy_runs_the_pages_own_scripts_and_nothing_injected(self):
        b = self.browser
        try:
            self.injected_into(b)
        finally:
            b.driver.get_log("browser")  # what the test provoked

    def injected_into(self, b):
        seen = b.driver.execute_async_script("""const done = arguments[arguments.length - 1];
            const refused = [];
            document.addEventListener("securitypolicyviolation", (e) => refused.push(e.effectiveDirective));
            const box = document.createElement("div");
            box.innerHTML = '<img src="data:," onerror="window.injected = 1"><a id="injectedLink" href="javascript:window.injected = 2">x</a>';
            document.body.append(box);
            document.getElementById("injectedLink").click();
            const script = document.createElement("script");
            script.textContent = "window.injected = 3";
            document.body.append(script);
            const local = new Image();
            local.src = "file:///etc/hostname";
            const base = document.createElement("base");
            base.href = "https://example.invalid/";
            document.head.append(base);
            setTimeout(() => done({ injected: window.injected ?? null, refused: [...new Set(refused)].sort(),
                                    base: document.baseURI }), 500);""")
        self.assertEqual(seen["injected"], None, "an injected handler, link or script does not run")
        # Each refusal is the policy's: the base, the local file, the handler, the script, the eval.
        for directive in ("base-uri", "img-src", "script-src-attr", "script-src-elem"):
            self.assertIn(directive, seen["refused"], seen)
        self.assertNotIn("example.invalid", seen["base"])
        # The page still runs.
        b.click("Button8")
        b.click("Button6")
        b.wait_for("the run", lambda: b.js("return window.korvando.core._kv_sim_time()") > 0.3)

    def test_one_small_file_that_asks_the_network_for_nothing(self):
        # The core and the words packed (web/packed.js): about half of the 0.99 MB they took as they were.
        self.assertLess(PAGE.stat().st_size, 550_000)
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

    def test_the_canvas_put_by_its_changed_boxes_is_the_frame_drawn_whole(self):
        # A frame's change goes on the canvas as boxes of a few balls each
        # (a box more costs the canvas little), at three device pixels a
        # pixel several a frame, straight from the renderer's pixels. Paused after a run, the canvas must be the
        # frame the renderer then draws whole from the same chain.
        for scale in (1, 3):
            with self.subTest(scale=scale):
                b = Chromium(PAGE, scale=scale)
                try:
                    # The boxes the core hands on, and the frames that hand on any.
                    # (They come with each pass of the run, and with every other take. An export not
                    # called yet puts itself in its place at its first call: the count stays in place.)
                    b.js("""const m = window.korvando.core; window.taken = [0, 0];
                            for (const name of ["_kv_frame_take", "_kv_run_pass"]) {
                              const take = m[name];
                              const counted = (...args) => {
                                const at = take(...args);
                                const changes = at === 0 ? 0 : new Int32Array(m.HEAPU8.buffer, at, 1)[0];
                                if (changes > 0) { window.taken[0] += changes; ++window.taken[1]; }
                                return at; };
                              Object.defineProperty(m, name, { get: () => counted, set: () => {} });
                            }""")
                    b.click("Button8")  # AN
                    b.click("Button6")
                    time.sleep(1.5)
                    b.click("Button3")  # Stopp
                    read = """const c = document.getElementById('PaintBox1');
                              return c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"""
                    b.driver.set_script_timeout(30)
                    b.driver.execute_async_script("const done = arguments[0]; "
                                                  "requestAnimationFrame(() => requestAnimationFrame(done));")
                    boxes, frames = b.js("return window.taken")
                    self.assertGreater(frames, 10, "the frames went by their boxes")
                    if scale == 3:
                        self.assertGreater(boxes, 2 * frames, "several boxes a frame")
                    b.js(f"window.byChanges = (() => {{ {read} }})(); window.korvando.core._kv_set_frame_scale({scale})")
                    b.driver.execute_async_script("const done = arguments[0]; "
                                                  "requestAnimationFrame(() => requestAnimationFrame(done));")
                    size, differing, balls = b.js(f"""const whole = (() => {{ {read} }})(), changes = window.byChanges;
                        let differing = 0, balls = 0;
                        for (let i = 0; i < whole.length; i += 4) {{
                          if (whole[i] !== changes[i] || whole[i + 1] !== changes[i + 1] || whole[i + 2] !== changes[i + 2]) ++differing;
                          if (whole[i] === 255 && whole[i + 1] === 255 && whole[i + 2] === 170) ++balls;
                        }}
                        return [whole.length / 4, differing, balls];""")
                    self.assertEqual(size, 1000 * 400 * scale * scale)
                    self.assertGreater(balls, 66 * 40 * scale * scale, "the balls are on the canvas")
                    self.assertEqual(differing, 0)
                finally:
                    b.close()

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

    def test_the_damping_bar_speaks_the_damping_its_readout_shows(self):
        # Each time the readout takes a new text, the bar's spoken value is already its number:
        # the bar is shown in the same renewal, never with the number of the one before.
        b = self.browser
        b.js("""window.korvando.SetLab(true);
            const bar = document.getElementById('DampingSlider');
            const readout = document.getElementById('DampingReading');
            window.dampingSaid = [];
            new MutationObserver(() => window.dampingSaid.push([readout.textContent, bar.getAttribute('aria-valuetext')]))
              .observe(readout, { childList: true, characterData: true, subtree: true });""")
        bar = b.js("return window.korvando.layout.sliders.DampingSlider")
        positions = (bar["minimum"] + 40, (bar["minimum"] + bar["maximum"]) // 2, bar["maximum"])
        said = lambda: b.js("return window.dampingSaid.splice(0)")
        for running in (False, True):
            if running:
                b.click("Button8")  # AN
                b.click("Button6")  # Simulation: the run's frames renew the view
            for position in positions:
                with self.subTest(running=running, position=position):
                    said()
                    if running:  # the core alone: the run's renewal finds the new damping
                        b.js("window.korvando.core._kv_set_damping_position(arguments[0])", position)
                    else:
                        b.js("window.korvando.lab.SetDampingPosition(arguments[0])", position)
                    shown = b.wait_for("the damping's readout renewed", said)
                    for readout, spoken in shown:
                        self.assertTrue(spoken, "the bar says its value")
                        self.assertIn(f"= {spoken} ", readout)

    def test_a_new_device_resolution_without_a_resize_draws_at_the_new_one(self):
        b = self.browser
        # The browser's emulated resolution tells no media query; the query's listeners the page
        # registers are kept, to be told as a browser tells them when the screen changes.
        keeping = b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            const real = window.matchMedia.bind(window);
            window.resolutionListeners = [];
            window.matchMedia = (query) => {
              const list = real(query), add = list.addEventListener.bind(list);
              list.addEventListener = (type, listener, options) => {
                if (/resolution/.test(query)) window.resolutionListeners.push(listener);
                add(type, listener, options);
              };
              return list;
            };"""})
        width = lambda: b.js("return document.getElementById('PaintBox1').width")
        try:
            b.driver.get(PAGE.as_uri())
            b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
            self.assertEqual(width(), 1000)
            for scale in (2, 1.5, 1):  # no resize: the window keeps its size in CSS pixels
                b.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                         {"width": 1010, "height": 689, "deviceScaleFactor": scale, "mobile": False})
                b.js("window.resolutionListeners.splice(0).forEach((told) => told(new Event('change')))")
                b.wait_for(f"the animation at {scale} device pixels a pixel", lambda: width() == round(1000 * scale))
        finally:
            b.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", keeping)
            b.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                     {"width": 1010, "height": 689, "deviceScaleFactor": 1, "mobile": False})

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

    def test_the_junctions_line_is_dragged_by_mouse_and_finger(self):
        # The junction's line taken as the marker lines are, by the same grips: a mouse drags it,
        # a finger drags it, the media page's box follows, and it stays within pendulums 5 … 60.
        b = self.browser
        driver = b.driver
        b.driver.get("about:blank")
        b.driver.get(PAGE.as_uri())
        b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))

        def screen(column, row):  # a window column and row at 1 : 1, on the screen
            return b.js("""const r = document.getElementById('client').getBoundingClientRect(), z = window.korvando.zoom;
                           return [r.left + arguments[0] * z, r.top + arguments[1] * z];""", column, row)

        line = lambda junction: 8 + 15 * junction - 7.5  # in the gap before the junction's pendulum
        junction = lambda: b.js("return window.korvando.core._kv_medium(1)")
        box = lambda: b.js("return document.getElementById('JunctionBox').value")
        b.click("Button8")
        b.js("window.korvando.SetLab(true)")
        b.click("MediaPageButton")
        b.click("MediumBox")
        self.assertEqual(junction(), 33)
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        for kind, at in (("mousePressed", screen(line(33), 300)), ("mouseMoved", screen(line(36), 300)),
                         ("mouseMoved", screen(line(40), 300)), ("mouseReleased", screen(line(40), 300))):
            driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": at[0], "y": at[1], "button": "left",
                                                                "buttons": 0 if kind == "mouseReleased" else 1,
                                                                "clickCount": 1})
        b.wait_for("the mouse's drag", lambda: junction() == 40)
        self.assertEqual(box(), "40", "the box follows the line")
        self.assertEqual(b.js("return window.korvando.bars.ScrollBar5.value"), 8, "the marker line stays")
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})

        def touch(kind, at):
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": kind, "touchPoints": [] if kind == "touchEnd" else [{"x": at[0], "y": at[1]}]})

        touch("touchStart", screen(line(40), 300))
        touch("touchMove", screen(line(20), 300))
        b.wait_for("the finger's drag", lambda: junction() == 20)
        touch("touchMove", screen(line(1), 300))
        b.wait_for("the finger at the least junction", lambda: junction() == 5)
        touch("touchEnd", None)
        self.assertEqual(box(), "5")

    def test_each_finger_keeps_its_own_grip(self):
        b = self.browser
        driver = b.driver
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

        def screen(column, row):  # a window column and row at 1 : 1, on the screen
            return b.js("""const r = document.getElementById('client').getBoundingClientRect(), z = window.korvando.zoom;
                           return [r.left + arguments[0] * z, r.top + arguments[1] * z];""", column, row)

        def touch(kind, *points):  # points as (id, (x, y)): the fingers on the screen after the event
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": kind, "touchPoints": [{"id": i, "x": at[0], "y": at[1]} for i, at in points]})

        held = lambda: bool(b.js("return window.korvando.core._kv_state() & 64"))
        right = lambda: b.js("return window.korvando.bars.ScrollBar6.value")
        ball = lambda: b.js("return window.korvando.core._kv_x(1)")
        b.click("Button8")
        b.click("Button3")  # Stopp: the ball follows the hand at once
        a, a_moved, a_further = screen(8 + 15, 8 + 200), screen(8 + 15, 8 + 250), screen(8 + 15, 8 + 280)
        line, line_moved = screen(1008, 108), screen(900, 108)
        touch("touchStart", (1, a))
        touch("touchMove", (1, a_moved))
        b.wait_for("finger A to take the ball", held)
        touch("touchStart", (1, a_moved), (2, line))  # finger B on the right marker line
        # Moves reach the page with its next frame.
        touch("touchMove", (1, a_further), (2, line))
        b.wait_for("A's move", lambda: abs(ball() - 0.8) < 1e-9)
        self.assertEqual(right(), 1008, "A's move is not the line's")
        touch("touchMove", (1, a_further), (2, line_moved))
        b.wait_for("B's move", lambda: right() != 1008)
        self.assertEqual(right(), 900, "B's move is the line's")
        self.assertAlmostEqual(ball(), 0.8, places=9, msg="and not the ball's")
        touch("touchMove", (1, a_further))  # B lifted: gone from the fingers on the screen
        time.sleep(0.1)
        self.assertTrue(held(), "B's lift is not A's")
        touch("touchMove", (1, a_moved))
        b.wait_for("A's move after B's lift", lambda: abs(ball() - 0.5) < 1e-9)
        self.assertEqual(right(), 900, "nor does A take over the line")
        touch("touchEnd")
        self.assertFalse(held(), "both lifted, nothing held")
        # A touch the browser cancels lets go of the ball.
        touch("touchStart", (3, a_moved))  # where A left the ball
        touch("touchMove", (3, a))
        b.wait_for("the ball taken again", held)
        touch("touchCancel")
        self.assertFalse(held(), "a cancelled touch holds nothing")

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

    def test_copying_a_link_says_what_it_copied_and_that_a_file_page_shares_it_nowhere(self):
        b = self.browser
        address = b.js("return window.korvando.experiments.CopyLink()")
        b.wait_for("the message", lambda: self.message() is not None)
        heading, text = self.message()
        # Copied, or (a clipboard that refuses) where the link stands instead.
        self.assertIn(heading, ("Link kopiert", "Link kopieren"))
        self.assertIn(address[:60], text)
        self.assertIn("nur in dieser Datei auf diesem Computer", text)
        self.assertIn("Lernplattform oder einen Webserver", text)

    def test_after_ende_the_info_page_offers_the_experiment_as_it_was_also_after_a_reload(self):
        b = self.browser
        self.assertFalse(b.shown("ResumeButton"), "nothing kept yet")
        b.click("Button8")
        b.click("RadioButton2")
        b.js("window.korvando.bars.ScrollBar3.value = 619")
        b.js("window.korvando.bars.ScrollBar5.value = 218")
        b.click("RadioButton4")
        before = self.settings()
        self.assertEqual(before, [106, 8, 619, 50, 218, 1008, ["false", "true", "false", "true"]])
        b.click("Button2")  # "Ende "
        b.wait_for("the info page", lambda: b.shown("Panel7"))
        self.assertEqual(self.settings()[2], 600, "a fresh start")
        self.assertTrue(b.shown("ResumeButton"))
        self.assertEqual(b.js("return document.getElementById('ResumeButton').textContent"), "wie vorher fortsetzen")
        for reload in (False, True):
            if reload:
                b.driver.get(PAGE.as_uri())
                b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
                self.assertTrue(b.shown("ResumeButton"), "kept after a reload")
            b.click("ResumeButton")
            b.wait_for("the run", lambda: not b.shown("Panel7") and b.js("return window.korvando.running"))
            self.assertEqual(self.settings(), before)
            b.click("Button1")  # back to the info page, for the reload
            b.wait_for("the info page", lambda: b.shown("Panel7"))

    def test_a_marker_slider_moved_with_the_shutters_on_slides_its_shutter_and_keeps_both(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        b = self.browser
        b.click("Button8")
        places = """return ['Panel1', 'Panel2'].map(n => { const e = document.getElementById(n);
            const r = e.getBoundingClientRect(); const z = window.korvando.zoom;
            return [Math.round(r.left / z), Math.round(r.width / z), e.hidden]; })"""
        b.js("window.korvando.bars.ScrollBar5.value = 300")
        b.js("window.korvando.bars.ScrollBar6.value = 700")
        b.click("RadioButton4")
        left, right = b.js(places)
        self.assertEqual([left[1], right[1]], [300 - 7, 1000 - 700])
        # As a user moves them: the keys on the left slider, a drag on the right one.
        b.js("document.getElementById('ScrollBar5').focus()")
        ActionChains(b.driver).send_keys(Keys.ARROW_RIGHT).perform()
        bar = b.driver.find_element("id", "ScrollBar6")
        ActionChains(b.driver).move_to_element_with_offset(bar, 0, 0).click_and_hold().move_by_offset(20, 0) \
            .release().perform()
        moved = b.js("return [window.korvando.bars.ScrollBar5.value, window.korvando.bars.ScrollBar6.value]")
        self.assertNotEqual(moved, [300, 700])
        after = b.js(places)
        # Each shutter starts at its slider's new place and keeps its width; neither is hidden.
        self.assertEqual([[p[1], p[2]] for p in after], [[left[1], False], [right[1], False]])
        self.assertEqual([after[0][0], after[1][0]], moved)

    def test_before_the_first_start_the_description_names_the_boundary_checked(self):
        b = self.browser
        said = "return document.getElementById('PaintBox1').getAttribute('aria-description')"
        for radio, boundary in (("RadioButton2", "Festes Ende."), ("RadioButton3", "Loses Ende."),
                                ("RadioButton1", "Fortlaufende Welle.")):
            b.click(radio)
            b.wait_for(boundary, lambda: boundary in b.js(said))
            self.assertIn("nicht gestartet", b.js(said))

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

    def test_the_same_link_pasted_again_is_applied_again(self):
        b = self.browser
        document = json.dumps(self.STANDING_WAVE).encode()
        address = PAGE.as_uri() + "#experiment=" + base64.urlsafe_b64encode(document).decode().rstrip("=")
        b.driver.get(address)
        b.wait_for("the experiment", lambda: self.settings()[2] == 619)
        b.js("window.korvando.bars.ScrollBar3.value = 900")  # the coupling moved since
        b.wait_for("the coupling moved", lambda: self.settings()[2] == 900)
        b.js("window.open_page = 1")  # the same page all along: no reload
        b.driver.get(address)  # the same link into the address again
        b.wait_for("the experiment again", lambda: self.settings()[2] == 619)
        self.assertEqual(b.js("return window.open_page"), 1)
        self.assertEqual(self.settings(), [60, 2, 619, 50, 218, 413, ["false", "true", "false", "true"]])

    def test_a_link_is_read_among_other_parameters_and_its_faults_are_named_the_links(self):
        b = self.browser
        document = json.dumps(self.STANDING_WAVE).encode()
        encoded = base64.urlsafe_b64encode(document).decode().rstrip("=")
        # The experiment's parameter after another one, and before a third.
        b.driver.get(PAGE.as_uri() + "#a=1&experiment=" + encoded + "&b=2")
        b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
        self.assertEqual(self.settings(), [60, 2, 619, 50, 218, 413, ["false", "true", "false", "true"]])
        self.assertIsNone(self.message())
        # Refused, each says what is wrong and calls it the link's; the defaults stay.
        other = json.dumps({"format": "other"}).encode()
        for link, said in (("experiment=" + base64.urlsafe_b64encode(document + b"\0 junk").decode(),
                            "Der Link enthält ein Nullzeichen und damit keinen Versuch."),
                           ("a=1&experiment=" + base64.urlsafe_b64encode(other).decode(),
                            "Der Link enthält keinen Korvando-Versuch (der Wert „format“ fehlt oder ist falsch)."),
                           ("experiment=" + base64.urlsafe_b64encode(
                               document.replace(b'"gamma": 0.1', b'"gamma": 1e999')).decode(),
                            "Der Wert „gamma“ ist mit 1e999 zu groß für eine Zahl.")):
            with self.subTest(said=said):
                b.driver.get("about:blank")
                b.driver.get(PAGE.as_uri() + "#" + link)
                b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
                self.assertEqual(self.settings(), [106, 8, 600, 50, 8, 1008, ["true", "false", "false", "false"]])
                self.assertEqual(self.message(), ["Der Versuch aus dem Link wurde nicht geöffnet.", said])

    def test_a_files_faults_name_their_values_as_written(self):
        b = self.browser
        for changed, said in (((b'"frequency": 60', b'"frequency": 1e999'),
                               "Der Wert „frequency“ ist mit 1e999 zu groß für eine Zahl."),
                              ((b'"version": 1', b'"version": 1e23'),
                               "Die Version 1e23 des Versuchs ist unbekannt; diese Fassung liest Version 2."),
                              # The field's limits at the file's coupling: 2√200 = 28.284.
                              ((b'"coupling": 619', b'"coupling": 200'), None),
                              ((b'"lab": true', b'"lab": true}\0 junk'),
                               "Die Datei enthält ein Nullzeichen und ist damit kein Versuch.")):
            text = json.dumps(self.STANDING_WAVE).encode().replace(*changed)
            if said is None:
                text = text.replace(b'"omega": 0.0', b'"omega": 100')
                said = "Der Wert „omega“ liegt nicht zwischen 0.001 und 28.284."
            if changed[1].endswith(b"junk"):
                text = text[:text.rindex(b"junk") + 4]
            with self.subTest(said=said):
                self.assertFalse(b.js("return window.korvando.experiments.OpenText('x.korvando', arguments[0]) === true",
                                      text.decode()))
                self.assertEqual(self.message(), ["Der Versuch „x.korvando“ wurde nicht geöffnet.", said])
                self.assertEqual(self.settings(), [106, 8, 600, 50, 8, 1008, ["true", "false", "false", "false"]])
                b.js("document.querySelectorAll('[role=alertdialog] button').forEach((button) => button.click())")
        # A fault that comes the moment OK closed the message before it is shown all the same.
        broken = json.dumps(self.STANDING_WAVE).replace('"version": 1', '"version": 7')
        shown = b.js("""const files = window.korvando.experiments;
            files.OpenText('a.korvando', arguments[0]);
            document.querySelector('[role=alertdialog] button').click();
            files.OpenText('b.korvando', arguments[0]);
            return document.querySelectorAll('[role=alertdialog]').length;""", broken)
        self.assertEqual(shown, 1)
        b.wait_for("the close event behind OK", lambda: b.js("return new Promise((done) => setTimeout(done, 50)).then(() => true)"))
        self.assertEqual(self.message()[0], "Der Versuch „b.korvando“ wurde nicht geöffnet.")
        b.js("document.querySelector('[role=alertdialog] button').click()")

    def test_the_omega_field_takes_only_what_the_chain_has_a_place_for(self):
        b = self.browser
        b.js("window.korvando.SetLab(true)")
        b.click("ResonancePageButton")
        chosen = "return window.korvando.core._kv_chosen_omega()"
        refused = "Nicht übernommen: ω liegt zwischen 0,001 und 48,989, der höchsten Frequenz der Kette bei k = 600."
        for typed, taken in (("49,5", None), ("48,990", None), ("1e999", None), ("-0", None), ("0,0001", None),
                             ("", None), ("zehn", None), ("12,3456", 12.346), ("48,989", 48.989)):
            with self.subTest(typed=typed):
                b.js("""const f = document.getElementById('OmegaBox'); f.focus(); f.value = arguments[0];
                        f.dispatchEvent(new Event('input')); f.dispatchEvent(new Event('change'));""", typed)
                field = b.js("""const f = document.getElementById('OmegaBox');
                                return [f.value, f.validationMessage, f.title];""")
                if taken is None:
                    self.assertEqual(b.js(chosen), 0, "the drive stays the slider's")
                    self.assertEqual(field, ["10,600", refused, refused], "the field shows what drives")
                else:
                    self.assertEqual(b.js(chosen), taken)
                    self.assertEqual(field[1:], ["", ""])
                    b.click("SliderOmegaButton")

    def test_a_measurement_stopped_by_a_change_of_its_setting_says_so_and_clears_its_bar(self):
        b = self.browser
        b.click("Ready2")  # the standing wave at the fixed end
        b.js("window.korvando.SetLab(true)")
        b.click("ResonancePageButton")
        b.click("MeasureButton")
        b.wait_for("progress", lambda: b.js("return document.getElementById('MeasureProgress').value") > 0,
                   timeout=30)
        b.click("RadioButton3")  # the loose end
        b.wait_for("the stop", lambda: not b.js("return document.getElementById('MeasureButton').disabled"))
        self.assertEqual(b.js("return document.getElementById('MeasureProgress').value"), 0)
        self.assertTrue(b.js("return document.getElementById('CancelMeasureButton').disabled"))
        self.assertTrue(b.js("return document.getElementById('MeasureProgress').title").startswith(
            "Messung abgebrochen: die Randbedingung wurde geändert."))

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

    def test_the_media_page_names_the_measured_factors(self):
        # Beside the computed factors the page names the ones a pulse measured, signed: upside down
        # from a heavier medium, upright from a lighter, each within 2 % of the long waves' factor.
        b = self.browser
        b.driver.get("about:blank")
        b.driver.get(PAGE.as_uri())
        b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
        b.click("Button8")
        b.js("window.korvando.SetLab(true)")
        b.click("MediaPageButton")
        b.click("MediumBox")
        for mass_ratio, r, t in (("4", -1 / 3, 2 / 3), ("0.25", 1 / 3, 4 / 3)):
            with self.subTest(mass_ratio=mass_ratio):
                b.js(f"""const e = document.getElementById('MassRatioBox'); e.value = '{mass_ratio}';
                        e.dispatchEvent(new Event('change'));""")
                text = b.js("return document.getElementById('MediaReading').textContent")
                found = re.search(r"mit einem Puls gemessen: r = (\S+), t = (\S+)", text)
                self.assertIsNotNone(found, text)
                number = lambda word: float(word.replace("\u2212", "-").replace(",", "."))
                self.assertAlmostEqual(number(found[1]), r, delta=0.02 * abs(r))
                self.assertAlmostEqual(number(found[2]), t, delta=0.02 * t)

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

    def test_a_file_is_read_from_its_own_bytes_as_the_desktop_reads_it(self):
        b = self.browser
        from selenium.webdriver.common.by import By
        wave = json.dumps(dict(self.STANDING_WAVE, note="Käfer"), ensure_ascii=False)
        for name, content, desktop_opens in (
                # UTF-16 with its byte-order mark, and a raw Latin-1 "ä" in a string: no JSON to either edition.
                ("utf16.korvando", "\ufeff".encode("utf-16-le") + wave.encode("utf-16-le"), False),
                ("latin1.korvando", wave.encode("latin-1"), False),
                ("utf8.korvando", wave.encode("utf-8"), True),
                ("bom.korvando", b"\xef\xbb\xbf" + wave.encode("utf-8"), True),
                # A name with JavaScript's replacement patterns is said as it is named.
                ("$'.korvando", wave.replace("true", "1", 1).encode(), False),
                ("$`$&.korvando", wave.replace("true", "1", 1).encode(), False)):
            with self.subTest(name), tempfile.TemporaryDirectory() as work:
                path = pathlib.Path(work, name)
                path.write_bytes(content)
                said = desktop("de", "read", path).strip()
                self.assertEqual(said == "opened", desktop_opens, said)
                b.driver.get(PAGE.as_uri())
                b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
                b.driver.find_element(By.CSS_SELECTOR, "input[type=file]").send_keys(str(path))
                if desktop_opens:
                    b.wait_for("the experiment", lambda: self.settings()[2] == 619)
                    self.assertIsNone(self.message())
                else:
                    b.wait_for("the message", self.message)
                    self.assertEqual(self.message(), [f"Der Versuch „{name}“ wurde nicht geöffnet.", said])
                    self.assertEqual(self.settings(), [106, 8, 600, 50, 8, 1008, ["true", "false", "false", "false"]])

    def test_one_message_at_a_time_holding_the_keys_and_the_pointer(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        b = self.browser
        boxes = lambda: b.js("return document.querySelectorAll('[role=alertdialog]').length")
        for name in ("a.korvando", "b.korvando", "c.korvando"):
            b.js("window.korvando.experiments.OpenText(arguments[0], '{')", name)
        b.js("location.hash = 'experiment=!!!'")  # and a broken link on top
        b.wait_for("the link's message", lambda: (self.message() or [""])[0] == "Der Versuch aus dem Link wurde nicht geöffnet.")
        self.assertEqual(boxes(), 1, "the latest message in the one box")
        # The keys behind it do nothing: Ctrl+L (the lab view), F1 (the quick guide), Tab out of it.
        ActionChains(b.driver).key_down(Keys.CONTROL).send_keys("l").key_up(Keys.CONTROL).send_keys(Keys.F1).perform()
        ActionChains(b.driver).send_keys(Keys.TAB).send_keys(Keys.TAB).send_keys(Keys.ENTER).perform()
        time.sleep(0.2)
        self.assertEqual([b.js("return window.korvando.lab.shown"), b.js("return window.korvando.guide.shown")],
                         [False, False])
        self.assertFalse(b.js("return window.korvando.core._kv_state() & 1"), "no control behind it was worked")
        # Nor does a pointer on a button behind it.
        x, y = b.js("const r = document.getElementById('Button8').getBoundingClientRect();"
                    "return [r.left + r.width / 2, r.top + r.height / 2];")
        for kind in ("mousePressed", "mouseReleased"):
            b.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                                                  "buttons": 1, "clickCount": 1})
        time.sleep(0.2)
        self.assertFalse(b.js("return window.korvando.core._kv_state() & 1"), "Simulation behind the box")
        self.assertEqual(boxes(), 1)
        # Escape closes it, and the page takes its keys again.
        ActionChains(b.driver).send_keys(Keys.ESCAPE).perform()
        b.wait_for("the box closed", lambda: boxes() == 0)
        ActionChains(b.driver).key_down(Keys.CONTROL).send_keys("l").key_up(Keys.CONTROL).perform()
        b.wait_for("the lab view", lambda: b.js("return window.korvando.lab.shown"))

    def test_the_machines_own_tempo_is_said_and_kept_when_saved_again(self):
        b = self.browser
        document = json.dumps(dict(self.STANDING_WAVE, cycleRate=0))
        saved = lambda: json.loads(b.js("return window.korvando.experiments.Document()"))["cycleRate"]
        linked = lambda: json.loads(base64.urlsafe_b64decode(
            (lambda f: f + "=" * (-len(f) % 4))(b.js("return window.korvando.experiments.CopyLink()").split("experiment=")[1])
        ))["cycleRate"]
        tempo = lambda: b.js("""const box = document.getElementById('TempoBox');
            return [box.options[box.selectedIndex].textContent, box.getAttribute('aria-description')];""")
        self.assertTrue(b.js("return window.korvando.experiments.OpenText('tempo.korvando', arguments[0])", document))
        self.assertIsNone(self.message(), "a desktop's file, as most are: no box")
        self.assertEqual(b.js("return window.korvando.core._kv_cycle_rate()"), 2000, "run at the menu's steady speed")
        self.assertEqual(tempo(), ["Rechnertempo, hier 2000/s",
                                   "Der Versuch hat das Tempo des Rechners, das die Seite nicht hat: hier läuft er "
                                   "gleichmäßig mit 2000 Zyklen je Sekunde. Gespeichert und als Link behält er das Tempo "
                                   "des Rechners, bis ein anderes gewählt ist."])
        self.assertEqual([saved(), linked()], [0, 0], "saved with the machine's own tempo, as the file had it")
        # A tempo chosen is the experiment's from then on, the menu's own too.
        for chosen, shown in ((4000, "×2"), (2000, "×1")):
            b.js("""const box = document.getElementById('TempoBox');
                box.selectedIndex = [200, 500, 1000, 2000, 4000].indexOf(arguments[0]);
                box.dispatchEvent(new Event('change'));""", chosen)
            self.assertEqual([saved(), linked(), tempo()[0]], [chosen, chosen, shown])
        # A steady tempo in the file is kept as it is.
        self.assertTrue(b.js("return window.korvando.experiments.OpenText('steady.korvando', arguments[0])",
                             json.dumps(self.STANDING_WAVE)))
        self.assertEqual([saved(), tempo()[0]], [1000, "×0,5"])

    def test_a_tempos_count_takes_its_languages_plural_form(self):
        # Polish and Ukrainian: three forms, chosen by the count's last digits as the desktop chooses them.
        rows = {
            "pl": [(101, "101 cykli na sekundę", "Stale 101 cykli na sekundę, na każdym komputerze tak samo szybko."),
                   (102, "102 cykle na sekundę", "Stale 102 cykle na sekundę, na każdym komputerze tak samo szybko."),
                   (105, "105 cykli na sekundę", "Stale 105 cykli na sekundę, na każdym komputerze tak samo szybko."),
                   (122, "122 cykle na sekundę", "Stale 122 cykle na sekundę, na każdym komputerze tak samo szybko."),
                   (112, "112 cykli na sekundę", "Stale 112 cykli na sekundę, na każdym komputerze tak samo szybko.")],
            "uk": [(101, "101 цикл за секунду", "Рівномірно 101 цикл за секунду, на кожному комп’ютері однаково швидко."),
                   (102, "102 цикли за секунду", "Рівномірно 102 цикли за секунду, на кожному комп’ютері однаково швидко."),
                   (105, "105 циклів за секунду", "Рівномірно 105 циклів за секунду, на кожному комп’ютері однаково швидко."),
                   (122, "122 цикли за секунду", "Рівномірно 122 цикли за секунду, на кожному комп’ютері однаково швидко."),
                   (111, "111 циклів за секунду", "Рівномірно 111 циклів за секунду, на кожному комп’ютері однаково швидко.")],
        }
        # The machine's own tempo runs here at the menu's 2000: "many" in both.
        machine = {"pl": "tutaj biegnie stale 2000 cykli na sekundę.", "uk": "тут він іде рівномірно, 2000 циклів за секунду."}
        for language, cases in rows.items():
            with self.subTest(language):
                b = Browser(language)
                try:
                    tempo = lambda: b.js("""const box = document.getElementById('TempoBox');
                        return [box.options[box.selectedIndex].textContent, box.getAttribute('aria-description')];""")
                    for rate, shown, said in cases:
                        self.assertTrue(b.js("return window.korvando.experiments.OpenText('tempo.korvando', arguments[0])",
                                             json.dumps(dict(self.STANDING_WAVE, cycleRate=rate))))
                        self.assertEqual(tempo(), [shown, said], rate)
                    self.assertTrue(b.js("return window.korvando.experiments.OpenText('tempo.korvando', arguments[0])",
                                         json.dumps(dict(self.STANDING_WAVE, cycleRate=0))))
                    self.assertIn(machine[language], tempo()[1])
                finally:
                    b.close()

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
            saved_csv = pathlib.Path(work, "Messwerte.csv").read_bytes()
            self.assertTrue(saved_csv.startswith("\ufefft (Zeiteinheiten);".encode()), saved_csv[:40])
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

    def assertReadsAsTheDesktop(self, page, desktop):
        """The same readouts; but where the desktop runs at its machine's own tempo, the page (always at a
        steady speed) says instead how long a unit of time takes at its own."""
        import re
        page, desktop = dict(page), dict(desktop)
        for words in (" (Maschinentempo)", " (machine tempo)"):
            if desktop.get("TimeReading", "").endswith(words):
                desktop["TimeReading"] = desktop["TimeReading"][:-len(words)]
                self.assertRegex(page.get("TimeReading", ""), r" \((je \d+,\d\d s|\d+\.\d\d s each)\)$")
                page["TimeReading"] = re.sub(r" \([^()]*\)$", "", page["TimeReading"])
        # In the other languages the same: the desktop's words for its own tempo, the page's seconds a unit.
        shown, said = page.get("TimeReading", ""), desktop.get("TimeReading", "")
        if shown != said and said.endswith(")") and not re.search(r"\d[.,]\d\d", said[said.rfind("("):]):
            self.assertRegex(shown, r"\([^()]*\d+[.,]\d\d[^()]*\)$")
            desktop["TimeReading"] = re.sub(r" \([^()]*\)$", "", said)
            page["TimeReading"] = re.sub(r" \([^()]*\)$", "", shown)
        self.assertEqual(page, desktop)

    def page_readings(self, browser):
        """The lab view's readouts on both its pages, as desktop_readings names them."""
        return browser.js("""const out = {}, k = window.korvando;
            k.lab.Refresh();
            for (const e of document.querySelectorAll('#MeasurementsPage .label[id$=Reading]')) out[e.id] = e.textContent;
            k.lab.ShowResonances(true);
            for (const e of document.querySelectorAll('#ResonancePage .label')) {
              if (/Reading$|^Curve|^Bars/.test(e.id)) out[e.id] = e.textContent;
            }
            // What the charts write beside their fields, in the order they write it.
            const written = { CurveBox: [], BarsBox: [] }, fill = CanvasRenderingContext2D.prototype.fillText;
            CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
              written[this.canvas.id]?.push(text);
              return fill.call(this, text, ...rest);
            };
            k.lab.Refresh();
            CanvasRenderingContext2D.prototype.fillText = fill;
            for (const [id, texts] of Object.entries(written)) out[id + 'Written'] = texts.join('|');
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
        # Every other language once, its numbers and words as the desktop's in it.
        others = [(f"in {code}", code, (120, 15, 1500, 20, 1, 23, 998, 0, 250)) for code in LANGUAGES
                  if code not in ("de", "en")]
        with tempfile.TemporaryDirectory() as work:
            for what, language, setting in self.LAB_CASES + others:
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
                        self.assertReadsAsTheDesktop(self.page_readings(browser), expected)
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
            self.assertReadsAsTheDesktop(self.page_readings(b), desktop_readings("de", saved))
            # The page's own document, opened by the desktop program, reads the same.
            mine = pathlib.Path(work, "page.korvando")
            mine.write_text(b.js("return window.korvando.experiments.Document()"), encoding="utf-8")
            self.assertReadsAsTheDesktop(self.page_readings(b), desktop_readings("de", mine))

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
        # At ×1 and the start's time step a unit of time is a second of the room's clock.
        self.assertEqual(readings["TimeReading"], "Zeit t = %s Zeiteinheiten (je 1,00 s)" % f"{t:.3f}".replace(".", ","))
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
        self.assertEqual(csv[0], "\ufefft (Zeiteinheiten);x von Pendel 1 (Anzeigeeinheiten);x von Pendel 66 (Anzeigeeinheiten)")
        self.assertGreater(len(csv), 50)
        self.assertEqual(len(csv[-1].split(";")), 3)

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
        self.assertEqual(csv[0].split(";")[0], "\ufeffω (1/Zeiteinheit)")
        self.assertGreater(len(csv), 284)

    def test_with_a_second_medium_the_mode_list_is_the_two_medias_and_drives_at_them(self):
        b = self.browser
        b.click("Button8")  # "Simulation": the info page away
        b.click("RadioButton2")  # the fixed end
        b.js("window.korvando.SetLab(true)")
        b.click("ResonancePageButton")
        resonances = lambda: b.js("""return JSON.parse(window.korvando.core.UTF8ToString(
            window.korvando.core._kv_resonances()))""")
        listed = lambda: b.js("return [...document.getElementById('ModeList').options].map((o) => Number(o.value))")
        b.wait_for("the list", lambda: len(listed()) == 10)
        uniform = listed()
        self.assertEqual(uniform, [m["omega"] for m in resonances()["modes"]])
        b.js("window.korvando.core._kv_set_medium(1, 33, 4, 1)")
        b.wait_for("the list anew", lambda: listed() != uniform)
        modes = resonances()["modes"]
        self.assertEqual(listed(), [m["omega"] for m in modes])
        self.assertEqual(modes[0]["reading"]["source"], "%1.  ω = %2")
        # The readout of the media names the same eigenfrequencies, the heavier medium's slower than one medium's.
        readings = json.loads(b.js("return window.korvando.core.UTF8ToString(window.korvando.core._kv_lab_readings())"))
        named = [r for r in readings if r["source"].startswith("Eigenfrequenzen, festes Ende")]
        self.assertEqual(len(named), 1)
        self.assertEqual([n["value"] for n in named[0]["numbers"]], listed()[:3])
        self.assertLess(listed()[0], 0.9 * uniform[0])
        # Chosen from the list, the drive runs at exactly that ω.
        omega = b.js("""const list = document.getElementById('ModeList');
            list.selectedIndex = 1; list.dispatchEvent(new Event('change')); return Number(list.value);""")
        self.assertEqual(omega, listed()[1])
        self.assertEqual(resonances()["omega"], omega)
        self.assertEqual(b.js("return window.korvando.core._kv_chosen_omega()"), omega)

    def test_measuring_on_a_slow_cpu_keeps_its_slices_short_and_the_frames_coming(self):
        b = self.browser
        b.click("Button8")
        b.click("Button6")  # AN: the drive runs
        b.js("window.korvando.SetLab(true)")
        b.click("ResonancePageButton")
        b.driver.set_script_timeout(60)
        throttled = lambda rate: b.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": rate})
        try:
            # A slice takes its few milliseconds however slow the machine: not a fixed count of cycles,
            # which at a fortieth of the speed took some 45 ms here (and a frame is 17).
            throttled(40)
            slices = b.js("""const core = window.korvando.core, took = [];
                core._kv_measure_start();
                for (let i = 0; i < 60; i++) {
                  const start = performance.now();
                  core._kv_measure_slice();
                  took.push(performance.now() - start);
                }
                core._kv_measure_stop();
                return took.sort((x, y) => x - y);""")
            self.assertLess(slices[len(slices) // 2], 25, f"a slice's median, ms: {slices}")
            # "Messen" beside the run at an eighth of the speed: the frames keep coming.
            throttled(8)
            b.click("MeasureButton")
            seen = b.driver.execute_async_script("""const done = arguments[arguments.length - 1];
                const gaps = [];
                let start = 0, last = 0;
                const frame = (now) => {
                  if (!start) start = last = now;
                  else { gaps.push(now - last); last = now; }
                  if (now - start < 4000) { requestAnimationFrame(frame); return; }
                  done({ gaps, measuring: document.getElementById('MeasureButton').disabled,
                         progress: document.getElementById('MeasureProgress').value });
                };
                requestAnimationFrame(frame);""")
        finally:
            throttled(1)
        gaps = sorted(seen["gaps"])
        self.assertTrue(seen["measuring"], "still measuring")
        self.assertGreater(seen["progress"], 0)
        self.assertLess(gaps[len(gaps) // 2], 40, f"the median frame, ms: {gaps}")
        b.click("CancelMeasureButton")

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
        # With a second medium the caption names it after the settings, as the desktop's does.
        b.js("window.korvando.SetLab(true)")
        b.js("window.korvando.core._kv_set_medium(1, 33, 4, 1)")
        caption = b.js("return window.korvando.PrintCaption()")
        self.assertTrue(caption.endswith(" · zweites Medium ab Pendel 33: m₂/m₁ = 4,00, k₂/k₁ = 1,00, r = -0,333, "
                                         "t = 0,667"), caption)
        self.assertIn(f"<desc>{caption}</desc>", b.js("return window.korvando.pictures.PrintSvg()"))
        b.js("window.korvando.SetLab(false)")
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
                                          [(8 + 36, below + 14, 248, 98), (8 + 284 + 16 + 36, below + 14, 248, 62)])):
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
        for language in LANGUAGES:
            with self.subTest(language):
                b = self.browser if language == "de" else Browser(language)
                try:
                    focused_before = b.js("return document.activeElement.id")
                    ActionChains(b.driver).send_keys(Keys.F1).perform()
                    b.wait_for("the guide", lambda: b.js("return document.getElementById('QuickGuide') !== null"))
                    self.assertTrue(b.shown("QuickGuide"))
                    self.assertEqual(b.js("return document.activeElement.textContent"),
                                     translated(language, "Page", "Schließen"))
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
                    self.assertEqual(tables[0][end_row][1], translated(
                        language, "Page", "Beendet den Lauf und zeigt die Info-Seite über einer frischen Kette, "
                        "wie nach einem neuen Start."))
                    self.assertLessEqual({tuple(r) for r in tables[3]}, {tuple(r) for r in desktop_tables[3]})
                    self.assertGreaterEqual(len(tables[1]), 8, "the page's menu entries with what they do")
                    ActionChains(b.driver).send_keys(Keys.ESCAPE).perform()
                    self.assertIsNone(b.js("return document.getElementById('QuickGuide')"))
                    self.assertEqual(b.js("return document.activeElement.id"), focused_before,
                                     "Escape gives the focus back to where it was")
                finally:
                    if b is not self.browser:
                        b.close()

    # --- Fingers: the menu's buttons, a long press, a finger's targets -------------------------------

    def finger(self, b, kind, x=0, y=0):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
        b.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def tap(self, b, x, y):
        self.finger(b, "touchStart", x, y)
        self.finger(b, "touchEnd")

    def centre(self, b, name):
        return b.js("""const r = document.getElementById(arguments[0]).getBoundingClientRect();
                       return [r.left + r.width / 2, r.top + r.height / 2];""", name)

    def on_screen(self, b, column, row):
        """A window column and row at 1 : 1, in CSS pixels of the browser's window."""
        return b.js("""const r = document.getElementById('client').getBoundingClientRect(), z = window.korvando.zoom;
                       return [r.left + arguments[0] * z, r.top + arguments[1] * z];""", column, row)

    MENU_SHOWN = "return !document.getElementById('LabView').closest('.menu').hidden"

    def test_the_menus_buttons_and_a_long_press_open_the_menu_where_it_takes_nothing(self):
        b = self.browser
        b.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        # A tap on the button beside the info page's picture, and on the one below "Info".
        for name in ("InfoMenuButton", "MenuButton"):
            with self.subTest(name):
                if name == "MenuButton":
                    b.click("Button8")
                    b.wait_for("the info page gone", lambda: not b.shown("Panel7"))
                self.assertTrue(b.shown(name))
                self.assertEqual(b.js("return document.getElementById(arguments[0]).tabIndex", name), -1)
                self.tap(b, *self.centre(b, name))
                b.wait_for("the menu", lambda: b.js(self.MENU_SHOWN))
                # At the button's left edge, moved left only as far as the window asks.
                left, wanted = b.js("""const m = document.getElementById('LabView').closest('.menu').getBoundingClientRect(),
                                       r = document.getElementById(arguments[0]).getBoundingClientRect();
                                       return [m.left, Math.min(r.left, window.innerWidth - m.width)];""", name)
                self.assertAlmostEqual(left, wanted, delta=1)
                b.js("window.korvando.menu.Close()")
        # A finger held still: the menu where it takes nothing, none where it takes a ball or works a control.
        b.click("Button6")  # AN: the run goes, ball 1 can be taken
        cases = (("the chain, away from lines and ball", lambda: self.on_screen(b, 500, 100), False, True),
                 ("ball 1", lambda: self.on_screen(b, 23, 8 + 200 + 100 * b.js("return window.korvando.core._kv_x(1)")),
                  False, False),
                 ("a button", lambda: self.centre(b, "Button5"), False, False),
                 ("a finger that wanders", lambda: self.on_screen(b, 500, 100), True, False))
        for what, where, wanders, opens in cases:
            with self.subTest(what):
                x, y = where()
                self.finger(b, "touchStart", x, y)
                if wanders:
                    time.sleep(0.1)
                    self.finger(b, "touchMove", x + 30, y)
                time.sleep(1.0)
                self.assertEqual(bool(b.js(self.MENU_SHOWN)), opens)
                self.finger(b, "touchEnd")
                b.js("window.korvando.menu.Close()")
                time.sleep(0.1)
        self.assertEqual(b.js("return [window.scrollX, window.scrollY, window.visualViewport.scale]"), [0, 0, 1])

    def test_the_menu_sets_the_tempo_and_steps_without_the_lab_view(self):
        b = self.browser
        b.click("Button8")
        b.click("MenuButton")
        b.wait_for("the menu", lambda: b.js(self.MENU_SHOWN))
        b.click("Tempo")
        self.assertEqual(b.js("return [...document.querySelectorAll('.menu [id^=Tempo]')].filter(e => /^Tempo\\d$/.test(e.id))"
                              ".map(e => e.textContent)"), ["×0,1", "×0,25", "×0,5", "×1", "×2"])
        b.click("Tempo2")
        self.assertEqual(b.js("return window.korvando.core._kv_cycle_rate()"), 500)
        self.assertFalse(b.shown("LabPanel"))
        self.assertEqual(b.js("return document.getElementById('TempoBox').selectedIndex"), 1, "the lab's list agrees")
        b.click("SingleStep")
        self.assertTrue(b.shown("Button4"), "the step pauses first: Weiter shows")
        time.sleep(0.3)
        before = b.js("return window.korvando.core._kv_sim_time()")
        b.click("MenuButton")
        b.click("SingleStep")
        b.wait_for("the step", lambda: b.js("return window.korvando.core._kv_sim_time()") > before)
        time.sleep(0.3)
        # A frame's worth at ×0,25: 500 / 60 cycles of Δt = 0.0005.
        self.assertAlmostEqual(b.js("return window.korvando.core._kv_sim_time()") - before, (500 // 60) * 0.0005,
                               places=9)

    def test_a_finger_takes_the_lines_and_ball_one_within_a_fingers_target_at_a_chromebooks_size(self):
        browser = Chromium(PAGE, width=1366, height=768)
        try:
            b = browser
            b.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
            b.click("Button8")
            self.assertEqual(b.js("return getComputedStyle(document.documentElement).touchAction"), "none")
            zoom = b.js("return window.korvando.zoom")
            # (what, the right line or the left at 300, CSS pixels from the line, a finger or a mouse, moves)
            cases = (("on the line", False, 0, True, True), ("3 px right", False, 3, True, True),
                     ("6 px right", False, 6, True, True), ("10 px left", False, -10, True, True),
                     ("15 px right", False, 15, True, True), ("21 px left", False, -21, True, True),
                     ("30 px right", False, 30, True, False), ("a mouse 6 px right", False, 6, False, False),
                     ("the right line, 10 px left", True, -10, True, True),
                     ("the right line, beside the canvas", True, 12, True, True))
            for what, right, offset, finger, moves in cases:
                with self.subTest(what):
                    b.js("window.korvando.bars.ScrollBar5.value = 300; window.korvando.bars.ScrollBar6.value = 1008")
                    line = 1008 if right else 300
                    x, y = self.on_screen(b, line, 100)
                    x += offset
                    if finger:
                        self.finger(b, "touchStart", x, y)
                        for step in range(1, 6):
                            self.finger(b, "touchMove", x - 20 * step, y)
                        self.finger(b, "touchEnd")
                    else:
                        for kind, at in (("mousePressed", x), ("mouseMoved", x - 50), ("mouseMoved", x - 100),
                                         ("mouseReleased", x - 100)):
                            b.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                                "type": kind, "x": at, "y": y, "button": "left", "clickCount": 1,
                                "buttons": 0 if kind == "mouseReleased" else 1})
                    bar = "ScrollBar6" if right else "ScrollBar5"
                    moved = line - b.js(f"return window.korvando.bars.{bar}.value")
                    if moves:
                        self.assertAlmostEqual(moved, (100 - offset) / zoom, delta=1)
                    else:
                        self.assertEqual(moved, 0)
            # Ball 1 at rest: taken within a finger's target round it, not beyond.
            b.js("window.korvando.bars.ScrollBar5.value = 8")
            for offset in (0, 12, -18, 30):
                with self.subTest(ball=offset):
                    x, y = self.on_screen(b, 23, 208)
                    self.finger(b, "touchStart", x, y + offset)
                    self.finger(b, "touchMove", x, y + offset + 15)
                    held = b.js("return window.korvando.core._kv_state() & 64")
                    self.finger(b, "touchEnd")
                    self.assertEqual(bool(held), abs(offset) < 22, f"{offset} px")
                    time.sleep(0.3)
            self.assertEqual(b.js("return [window.scrollX, window.scrollY, window.visualViewport.scale]"), [0, 0, 1])
        finally:
            browser.close()

    def test_the_mode_list_shows_four_whole_rows_of_one_line_with_a_mouse(self):
        # A page of its own: one that a finger has touched has a finger's rows.
        for language in ("de-DE", "en-US"):
            browser = Browser(language)
            try:
                with self.subTest(language):
                    browser.click("RadioButton2")  # a fixed end: the chain's eigenfrequencies
                    browser.js("window.korvando.SetLab(true); window.korvando.lab.ShowResonances(true)")
                    whole, widths, inside = browser.js("""const l = document.getElementById('ModeList');
                        const box = l.getBoundingClientRect();
                        const c = document.createElement('canvas').getContext('2d');
                        c.font = getComputedStyle(l).fontSize + ' ' + getComputedStyle(l).fontFamily;
                        const options = [...l.options];
                        return [options.filter((o) => { const r = o.getBoundingClientRect();
                                  return r.height > 0 && r.top >= box.top && r.bottom <= box.bottom; }).length,
                                options.map((o) => c.measureText(o.textContent).width), l.clientWidth - 4];""")
                    self.assertGreaterEqual(whole, 4)
                    self.assertLessEqual(max(widths), inside, "every row one line, whole")
            finally:
                browser.close()

    def test_the_mode_lists_rows_are_a_fingers_target_and_a_finger_takes_the_row_it_lands_on(self):
        browser = Chromium(PAGE, width=1366, height=768)
        try:
            b = browser
            b.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
            b.driver.get(PAGE.as_uri())
            b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
            b.click("Button8")
            b.click("RadioButton2")  # a fixed end: the chain's eigenfrequencies
            b.js("window.korvando.SetLab(true)")
            b.click("ResonancePageButton")
            rows = b.js("""return [...document.querySelectorAll('#ModeList option')].slice(0, 3)
                .map(o => { const r = o.getBoundingClientRect(); return [r.top, r.height]; });""")
            for top, height in rows:
                self.assertGreaterEqual(height, 44 - 0.5)
            for row in (1, 2):
                for offset in (-15, 0, 15):
                    with self.subTest(row=row, offset=offset):
                        b.js("document.getElementById('ModeList').selectedIndex = -1")
                        # The row scrolled to the list's top, as a finger scrolls a short list.
                        top, height = b.js("""const l = document.getElementById('ModeList');
                            const o = l.options[arguments[0]];
                            l.scrollTop += o.getBoundingClientRect().top - l.getBoundingClientRect().top;
                            const r = o.getBoundingClientRect(); return [r.top, r.height];""", row)
                        x = b.js("return document.getElementById('ModeList').getBoundingClientRect().left + 60")
                        self.tap(b, x, top + height / 2 + offset)
                        b.wait_for("a row chosen",
                                   lambda: b.js("return document.getElementById('ModeList').selectedIndex") >= 0)
                        self.assertEqual(b.js("return document.getElementById('ModeList').selectedIndex"), row)
                        time.sleep(0.3)
        finally:
            browser.close()

    def test_every_tool_tip_is_in_the_guide_and_the_time_says_what_a_unit_is(self):
        b = self.browser
        b.click("Button8")
        b.js("window.korvando.guide.Open()")
        sections = b.js("""return Object.fromEntries([...document.querySelectorAll('#QuickGuide section')].map(s =>
            [s.querySelector('h3').textContent, [...s.querySelectorAll('tr')].map(r => [...r.cells].map(c => c.textContent))]));""")
        tips = b.js("""return [...document.querySelectorAll('#LabPanel [title]')].map(e => e.title)
            .filter(t => t && !t.startsWith('Gleichmäßig'));""")
        lab = [row[1] for row in sections["Laboransicht"]]
        self.assertIn("mit Puls", [row[0] for row in sections["Laboransicht"]])
        for tip in tips:
            self.assertIn(tip, lab)
        self.assertIn("Menü", [row[0] for row in sections["Schaltflächen und Schieberegler"]])
        b.js("window.korvando.guide.Close()")
        # The time readout at the tempo chosen, and the room's clock agrees with it.
        b.js("window.korvando.SetLab(true)")
        for rate, seconds in ((2000, "1,00"), (500, "4,00"), (200, "10,00")):
            with self.subTest(rate=rate):
                b.js(f"window.korvando.core._kv_set_cycle_rate({rate}); window.korvando.lab.Refresh()")
                self.assertTrue(b.js("return document.getElementById('TimeReading').textContent")
                                .endswith(f"(je {seconds} s)"))
        b.js("window.korvando.core._kv_set_cycle_rate(500)")
        start, wall = b.js("return [window.korvando.core._kv_sim_time(), performance.now()]")
        time.sleep(2.0)
        end, wall_end = b.js("return [window.korvando.core._kv_sim_time(), performance.now()]")
        self.assertAlmostEqual((end - start) * 4.0 / ((wall_end - wall) / 1000), 1.0, delta=0.15,
                               msg="at ×0,25 a unit of time takes 4 s of the room's clock")

    def test_the_diagrams_numbers_are_written_at_the_readouts_size(self):
        b = self.browser
        b.click("Button8")
        b.js("window.korvando.SetLab(true)")
        fonts, reading = b.js("""const seen = [], fill = CanvasRenderingContext2D.prototype.fillText;
            CanvasRenderingContext2D.prototype.fillText = function (...a) { seen.push(this.font); return fill.apply(this, a); };
            window.korvando.lab.Refresh();
            CanvasRenderingContext2D.prototype.fillText = fill;
            return [seen, parseFloat(getComputedStyle(document.getElementById('TimeReading')).fontSize)];""")
        self.assertGreater(len(fonts), 5, "the numbers and the axes' names")
        for font in fonts:
            self.assertGreaterEqual(float(font.split("px")[0]), reading, font)

    def test_the_resonance_charts_numbers_fit_beside_their_fields_in_the_languages_format(self):
        """Each text the curve and the bars write: at least the readouts' size, its ink inside its box, clear
        of the field and of every other text; the numbers with the language's decimal sign."""
        for language, wrong in (("de-DE", "."), ("en-US", ",")):
            browser = self.browser if language == "de-DE" else Browser(language)
            try:
                with tempfile.TemporaryDirectory() as work:
                    path = pathlib.Path(work, "welle.korvando")
                    path.write_text(json.dumps(self.STANDING_WAVE), encoding="utf-8")
                    self.open_file(browser, path)
                # The third mode's standing wave, held still: the bars ring and their shares are numbered; then
                # the most damping, where the curve's amplitudes are numbered with decimals.
                browser.js("""window.korvando.lab.ShowResonances(true);
                    const list = document.getElementById('ModeList');
                    list.selectedIndex = 2;
                    list.dispatchEvent(new Event('change'));
                    document.getElementById('StandingWaveButton').click();""")
                browser.click("Button3")  # Stopp
                written, reading, boxes = browser.js("""const k = window.korvando, seen = [];
                    k.core._kv_set_damping_position(332);
                    const fill = CanvasRenderingContext2D.prototype.fillText;
                    CanvasRenderingContext2D.prototype.fillText = function (text, x, y) {
                      const m = this.measureText(text), t = this.getTransform();
                      if (this.canvas.id === 'CurveBox' || this.canvas.id === 'BarsBox') {
                        seen.push({ box: this.canvas.id, text, font: this.font,
                                    left: x - m.actualBoundingBoxLeft, right: x + m.actualBoundingBoxRight,
                                    top: y - m.actualBoundingBoxAscent, bottom: y + m.actualBoundingBoxDescent,
                                    scale: t.a });
                      }
                      return fill.apply(this, [text, x, y]);
                    };
                    k.lab.Refresh();
                    CanvasRenderingContext2D.prototype.fillText = fill;
                    const boxes = {};
                    for (const name of ['CurveBox', 'CurveField', 'BarsBox', 'BarsField']) boxes[name] = k.layout.lab.controls[name];
                    return [seen, parseFloat(getComputedStyle(document.getElementById('TimeReading')).fontSize), boxes];""")
                for box in ("CurveBox", "BarsBox"):
                    with self.subTest(language=language, box=box):
                        texts = [w for w in written if w["box"] == box]
                        numbers = [w["text"] for w in texts if any(c.isdigit() for c in w["text"]) and len(w["text"]) < 6]
                        self.assertGreaterEqual(len(numbers), 6, texts)
                        size, field = boxes[box], boxes[box.replace("Box", "Field")]
                        inked = []
                        for w in texts:
                            self.assertGreaterEqual(float(w["font"].split("px")[0]), reading, w)
                            self.assertNotIn(wrong, w["text"]) if w["text"] in numbers else None
                            self.assertTrue(0 <= w["left"] and w["right"] <= size["width"] and 0 <= w["top"]
                                            and w["bottom"] <= size["height"], f"{w} clipped")
                            over_field = (w["left"] < field["left"] + field["width"] and w["right"] > field["left"]
                                          and w["top"] < field["top"] + field["height"] and w["bottom"] > field["top"])
                            self.assertFalse(over_field, f"{w} over the field")
                            for o in inked:
                                apart = (w["right"] <= o["left"] or o["right"] <= w["left"] or w["bottom"] <= o["top"]
                                         or o["bottom"] <= w["top"])
                                self.assertTrue(apart, f"{w} over {o}")
                            inked.append(w)
                        if box == "CurveBox":
                            sign = "," if language == "de-DE" else "."
                            self.assertTrue(any(sign in n for n in numbers), numbers)
            finally:
                if browser is not self.browser:
                    browser.close()

    def test_controls_have_the_desktops_names_and_roles(self):
        roles = {"push button": "button", "scroll bar": "scrollbar", "radio button": "radio",
                 "animation": "img", "image": "img"}
        # German and English as the table has them; every language as the desktop names them in it.
        for language, column in [("de-DE", 1), ("en-US", 2)] + [(code, None) for code in LANGUAGES]:
            browser = self.browser if language in ("de-DE", "de") else Browser(language)
            try:
                self.assertEqual(browser.js("return document.documentElement.lang"), language[:2])
                desktop_names = dict(line.split("\t", 1) for line in desktop(language[:2], "names", "-").splitlines()
                                     if "\t" in line)
                for name, row in controls_table().items():
                    role, label = browser.js("""const e = document.getElementById(arguments[0]);
                        return [e.getAttribute('role') || e.tagName.toLowerCase(),
                                (e.getAttribute('aria-label') || e.innerText).replace(/\\n/g, ' ').trim()];""", name)
                    self.assertEqual(role, roles[row[0]], name)
                    if column is not None:
                        self.assertEqual(label, row[column].strip(), f"{name} in {language}")
                    else:
                        self.assertEqual(" ".join(label.split()), desktop_names[name], f"{name} in {language}")
            finally:
                if browser is not self.browser:
                    browser.close()

    def test_every_caption_fits_its_control_in_every_language(self):
        # Each element with words of its own (a caption, a readout, a list
        # entry): its text no wider than its box, on the info page, the
        # working area, and both pages of the lab view with their longest texts.
        overflowing = """const out = [];
            for (const e of document.querySelectorAll('#client *')) {
              if (e.getClientRects().length === 0 || e.closest('.menu')) continue;
              const own = [...e.childNodes].some(n => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
              if (!own && !['SELECT', 'OPTION', 'INPUT'].includes(e.tagName)) continue;
              if (e.scrollWidth > e.clientWidth + 0.5 && e.clientWidth > 0)
                out.push([e.id || e.tagName + '.' + e.className, e.scrollWidth, e.clientWidth,
                          e.textContent.trim().slice(0, 80)]);
            }
            return out;"""
        for language in LANGUAGES:
            with self.subTest(language):
                b = self.browser if language == "de" else Browser(language)
                try:
                    self.assertEqual(b.js("return document.documentElement.lang"), language)
                    self.assertEqual(b.js(overflowing), [], "on the info page")
                    b.click("Button8")
                    b.click("RadioButton2")  # the fixed end: the resonances' longest texts
                    b.js("window.korvando.SetLab(true)")
                    b.click("StopwatchButton")
                    self.assertEqual(b.js(overflowing), [], "the working area and the lab's measurements")
                    b.click("ResonancePageButton")
                    b.js("window.korvando.lab.Refresh()")
                    self.assertEqual(b.js(overflowing), [], "the lab's resonances")
                finally:
                    if b is not self.browser:
                        b.close()

    def test_the_page_speaks_the_first_browser_language_it_knows_and_the_menus_choice_is_kept(self):
        # The browser's languages in order: one the page does not speak is passed over.
        b = Browser("ja,fr,en")
        try:
            self.assertEqual(b.js("return document.documentElement.lang"), "fr")
            self.assertEqual(b.js("return document.getElementById('Button5').textContent.trim()"),
                             translated("fr", "korvando::TForm1", "NULL"))
            # The menu names each language in its own words, the page's own ticked.
            b.js("""document.getElementById('PaintBox1').dispatchEvent(new MouseEvent('contextmenu',
                {bubbles: true, cancelable: true, button: 2, clientX: 100, clientY: 100}));""")
            entries = b.js("""return [...document.querySelectorAll('[id^="Language-"]')].map(e =>
                [e.id, e.textContent, e.getAttribute('aria-checked')]);""")
            self.assertEqual([e[0] for e in entries], [f"Language-{code}" for code in LANGUAGES])
            self.assertIn(["Language-fr", "Français", "true"], entries)
            self.assertIn(["Language-de", "Deutsch", "false"], entries)
            # Chosen: the page in it at once, and the next visit too, whatever the browser prefers.
            b.click("Language-es")
            b.wait_for("the page in Spanish", lambda: b.js(
                "return document.body.dataset.ready === 'true' && document.documentElement.lang === 'es'"))
            self.assertEqual(b.js("return document.getElementById('Button5').textContent.trim()"),
                             translated("es", "korvando::TForm1", "NULL"))
            b.driver.get(b.address)
            b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
            self.assertEqual(b.js("return document.documentElement.lang"), "es")
            # A link carries no language: opened, the page stays in the one chosen.
            b.driver.get(b.address + "#experiment=" + "%7B%7D")
            b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
            self.assertEqual(b.js("return document.documentElement.lang"), "es")
        finally:
            b.close()

    def test_measurements_are_written_for_the_spreadsheets_of_each_language(self):
        import csv
        import io
        for language in LANGUAGES:
            with self.subTest(language):
                b = self.browser if language == "de" else Browser(language)
                try:
                    b.click("Button8")
                    b.js("window.korvando.SetLab(true)")
                    b.click("Button6")
                    time.sleep(0.5)
                    b.click("Button3")
                    table = b.js("return window.korvando.lab.Table(true)")
                    pasted = b.js("return window.korvando.lab.Table(false)")
                    decimal = "." if language == "en" else ","
                    separator = "," if decimal == "." else ";"
                    self.assertTrue(table.startswith("\ufeff"), "UTF-8's byte-order mark first")
                    self.assertFalse(pasted.startswith("\ufeff"), "none in a paste")
                    rows = list(csv.reader(io.StringIO(table[1:]), delimiter=separator))
                    self.assertEqual(rows[0][0], translated(language, "korvando::LabPanel", "t (Zeiteinheiten)"))
                    numbers = [[float(x.replace(decimal, ".")) for x in row] for row in rows[1:] if row]
                    self.assertGreater(len(numbers), 20)
                    self.assertTrue(all(len(row) == 3 for row in numbers))
                    pasted_rows = [line.split("\t") for line in pasted.splitlines()[1:]]
                    self.assertEqual([[float(x.replace(decimal, ".")) for x in row] for row in pasted_rows], numbers)
                finally:
                    if b is not self.browser:
                        b.close()

    def test_the_pages_downloaded_measurements_open_as_numbers_in_libreoffice_calc(self):
        """The CSV the page's menu saves, opened by LibreOffice Calc (headless) as a spreadsheet set up for the
        language opens it: every cell after the header a number, each the CSV's own."""
        import csv
        import io
        import shutil
        import zipfile
        import xml.etree.ElementTree as ElementTree
        soffice = shutil.which("soffice")
        if soffice is None:
            self.skipTest("no soffice (libreoffice-calc): the page's CSV not opened in LibreOffice Calc")
        # The language's list separator, decimal sign and locale, as Calc's CSV filter names them.
        for language, separator, decimal, lcid in (("de-DE", ";", ",", 1031), ("en-GB", ",", ".", 2057)):
            with self.subTest(language), tempfile.TemporaryDirectory() as work:
                b = self.browser if language == "de-DE" else Browser(language)
                try:
                    b.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": work})
                    b.click("Button8")
                    b.js("window.korvando.SetLab(true)")
                    b.click("Button6")
                    time.sleep(0.5)
                    b.click("Button3")
                    b.click("SaveMeasurements")
                    b.wait_for("the CSV", lambda: any(p.suffix == ".csv" for p in pathlib.Path(work).iterdir()))
                finally:
                    if b is not self.browser:
                        b.close()
                saved = next(p for p in pathlib.Path(work).iterdir() if p.suffix == ".csv")
                rows = list(csv.reader(io.StringIO(saved.read_text(encoding="utf-8-sig")), delimiter=separator))
                expected = [[float(x.replace(decimal, ".")) for x in row] for row in rows[1:] if row]
                self.assertGreater(len(expected), 20)
                subprocess.run([soffice, f"-env:UserInstallation=file://{work}/profile", "--headless", "--norestore",
                                f"--infilter=CSV:{ord(separator)},34,,1,,{lcid}", "--convert-to", "xlsx",
                                "--outdir", work, str(saved)], capture_output=True, timeout=180, check=True)
                book = zipfile.ZipFile(saved.with_suffix(".xlsx"))
                n = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
                shared = [''.join(t.itertext()) for t in ElementTree.fromstring(book.read("xl/sharedStrings.xml")).iter(n + "si")]
                table = [[(c.get("t"), c.findtext(n + "v")) for c in r.iter(n + "c")]
                         for r in ElementTree.fromstring(book.read("xl/worksheets/sheet1.xml")).iter(n + "row")]
                self.assertEqual([shared[int(v)] for t, v in table[0]], rows[0], "the header, its letters intact")
                self.assertEqual([[t for t, v in row if t not in (None, "n")] for row in table[1:]], [[]] * len(expected),
                                 "no cell of text")
                cells = [[float(v) for t, v in row] for row in table[1:]]
                self.assertEqual(len(cells), len(expected))
                for got, want in zip(cells, expected):
                    self.assertEqual(len(got), len(want))
                    for g, w in zip(got, want):
                        self.assertAlmostEqual(g, w, places=9)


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
            # A served page's link opens the setup anywhere: its message says what it copied, no more.
            copied = b.js("return window.korvando.experiments.CopyLink()")
            said = "const m = document.querySelector('[role=alertdialog]'); return m && m.textContent"
            b.wait_for("the message", lambda: b.js(said))
            self.assertIn(copied[:60], b.js(said))
            self.assertNotIn("nur in dieser Datei", b.js(said))
        finally:
            b.close()
            server.server_close()

    def test_each_new_build_reaches_the_installed_app_from_a_server_with_old_file_dates(self):
        """Three builds in a row from a static server whose files all carry a
        date long past (the browser's HTTP cache then keeps them fresh by its
        own rule): each new build's page is what the app shows once it has
        said so and been loaded anew."""
        import re
        with tempfile.TemporaryDirectory() as work:
            old_date = time.mktime((2001, 1, 1, 0, 0, 0, 0, 0, 0))

            def build(number):  # a build: the page changed, the worker named for it
                for name in ("manifest.webmanifest", "icons"):
                    source, target = PAGE.parent / name, pathlib.Path(work, name)
                    if source.is_dir():
                        target.mkdir(exist_ok=True)
                        for icon in source.iterdir():
                            (target / icon.name).write_bytes(icon.read_bytes())
                    else:
                        target.write_bytes(source.read_bytes())
                page = PAGE.read_text(encoding="utf-8").replace(
                    "<title>", f'<meta name="korvando-build" content="{number}">\n<title>', 1)
                pathlib.Path(work, PAGE.name).write_text(page, encoding="utf-8")
                worker = (PAGE.parent / "service_worker.js").read_text(encoding="utf-8")
                worker = re.sub(r'"korvando-[0-9a-f]+"', f'"korvando-build{number}"', worker, count=1)
                pathlib.Path(work, "service_worker.js").write_text(worker, encoding="utf-8")
                for path in pathlib.Path(work).rglob("*"):
                    os.utime(path, (old_date, old_date))

            class Quiet(http.server.SimpleHTTPRequestHandler):
                def log_message(self, *args):
                    pass

            build(1)
            server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=work))
            threading.Thread(target=server.serve_forever, daemon=True).start()
            address = f"http://127.0.0.1:{server.server_address[1]}/{PAGE.name}"
            b = Chromium(address)
            shown = lambda: b.js("return document.querySelector('meta[name=korvando-build]').content")
            notice = lambda: b.js("const n = document.querySelector('.new-version'); return n ? n.textContent : null")
            try:
                b.wait_for("the worker in charge", lambda: b.js("return !!navigator.serviceWorker.controller"),
                           timeout=20)
                self.assertEqual(shown(), "1")
                self.assertIsNone(notice(), "the first worker is no new version")
                for number in (2, 3):
                    build(number)
                    b.driver.get(address)  # the app opened again: still the build it keeps
                    b.wait_for("the page ready", lambda: b.js("return document.body.dataset.ready === 'true'"))
                    b.wait_for(f"build {number} said to be ready", notice, timeout=20)
                    self.assertEqual(notice(), "Neue Version – neu laden")
                    b.js("document.querySelector('.new-version').click()")
                    b.wait_for(f"build {number} shown", lambda: b.js(
                        "return document.body.dataset.ready === 'true' && "
                        "document.querySelector('meta[name=korvando-build]').content") == str(number), timeout=20)
                    self.assertIsNone(notice())
                refused = [e["message"] for e in b.driver.get_log("browser") if "Content Security Policy" in e["message"]]
                self.assertEqual(refused, [], "the worker works within the page's policy")
            finally:
                b.close()
                server.shutdown()
                server.server_close()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
