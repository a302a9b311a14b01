# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Chromium, headless, on the browser edition's page, driven by
Selenium: for the browser test and the benchmark."""
import os
import pathlib
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class Chromium:
    """One headless Chromium on the page (a file, or an http:// address), its
    window the layout's size at 1 : 1."""

    def __init__(self, page, language="de-DE", width=1010, height=689, scale=1):
        self.address = page if str(page).startswith("http") else pathlib.Path(page).resolve().as_uri()
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        self.profile = tempfile.mkdtemp(prefix="korvando-chromium-")
        for flag in ("--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--disable-quic", f"--lang={language}",
                     f"--user-data-dir={self.profile}", f"--window-size={width},{height}"):
            options.add_argument(flag)
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium refuses root otherwise
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
        self.driver = webdriver.Chrome(options=options, service=service)
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})
        self.driver.get(self.address)
        self.wait_for("the page ready", lambda: self.js("return document.body.dataset.ready === 'true'"))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, what, condition, timeout=10.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for {what}")

    def click(self, name):
        self.js("document.getElementById(arguments[0]).click()", name)

    def shown(self, name):
        return self.js("const e = document.getElementById(arguments[0]); return e.getClientRects().length > 0", name)

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)
