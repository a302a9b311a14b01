#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the browser edition together into one self-contained HTML file: the
page's template with its style, the core (Emscripten's loader and the
WebAssembly as base64), the texts of the one translation source, the info
pages, the icon, and the page's JavaScript modules joined into one script.

Usage: build_page.py --core-js F --core-wasm F --ts F --assets DIR --out F
"""
import argparse
import base64
import json
import pathlib
import re
import xml.etree.ElementTree as ElementTree

WEB = pathlib.Path(__file__).resolve().parent
# The modules in the order they need one another.
MODULES = ["texts.js", "download.js", "scroll_bar.js", "window.js", "animation.js", "description.js", "menu.js", "experiments.js", "lab.js", "hands.js", "pictures.js", "guide.js",
           "page.js"]


def joined_modules():
    """The modules as one script: their imports dropped (all live in it),
    their exports plain declarations, inside one function scope."""
    parts = []
    for name in MODULES:
        text = (WEB / name).read_text(encoding="utf-8")
        text = re.sub(r'^import\s*\{[^}]*\}\s*from\s*"[^"]+";\s*$', "", text, flags=re.M)
        text = re.sub(r"^export\s+", "", text, flags=re.M)
        if re.search(r"^\s*(import|export)\b", text, flags=re.M):
            raise SystemExit(f"{name}: an import or export the build cannot join")
        parts.append(f"// --- {name}\n{text}")
    return '(() => {\n"use strict";\n' + "\n".join(parts) + "})();\n"


def translations(ts_path):
    """The English texts by context, German source and translator's note."""
    texts = {}
    root = ElementTree.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            key = "\u0004".join([name, message.findtext("source") or "", message.findtext("comment") or ""])
            texts[key] = translation.text or ""
    return texts


def info_page(path):
    """The info page's body as a block with the body's own style."""
    html = re.sub(r"<!--.*?-->", "", path.read_text(encoding="utf-8"), flags=re.S)
    body = re.search(r"<body([^>]*)>(.*)</body>", html, flags=re.S)
    if not body:
        raise SystemExit(f"{path}: no body")
    style = re.search(r'style="([^"]*)"', body.group(1))
    return f'<div style="{style.group(1) if style else ""}">{body.group(2).strip()}</div>'


def script_safe(text, what):
    if re.search(r"</script", text, flags=re.I):
        raise SystemExit(f"{what} holds </script and cannot be inlined")
    return text


def main():
    parser = argparse.ArgumentParser()
    for option in ("--core-js", "--core-wasm", "--ts", "--assets", "--out"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    assets = pathlib.Path(args.assets)
    data = {
        "core": base64.b64encode(pathlib.Path(args.core_wasm).read_bytes()).decode("ascii"),
        "texts": translations(args.ts),
        "info": {"de": info_page(assets / "info.html"), "en": info_page(assets / "info_en.html")},
    }
    # Inside <script type="application/json">: no "</" that could end it.
    data_text = json.dumps(data, ensure_ascii=False, separators=(",", ":")).replace("</", "<\\/")
    icon = "data:image/svg+xml;base64," + base64.b64encode((assets / "korvando.svg").read_bytes()).decode("ascii")
    page = (WEB / "page.html").read_text(encoding="utf-8")
    for marker, value in (
        ("@STYLE@", (WEB / "page.css").read_text(encoding="utf-8")),
        ("@ICON@", icon),
        ("@DATA@", data_text),
        ("@CORE@", script_safe(pathlib.Path(args.core_js).read_text(encoding="utf-8"), "the core's loader")),
        ("@PAGE@", script_safe(joined_modules(), "the page's script")),
    ):
        if marker not in page:
            raise SystemExit(f"page.html lacks {marker}")
        page = page.replace(marker, value)
    pathlib.Path(args.out).write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
