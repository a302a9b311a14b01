#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the browser edition together into one self-contained HTML file: the
page's template with its style, the core (Emscripten's loader and the
WebAssembly, packed), the texts of every translation
(translations/korvando_<code>.ts) and the info pages (packed together), the
icon, and the page's JavaScript modules joined into one script.

Usage: build_page.py --core-js F --core-wasm F --translations DIR --assets DIR --out F
"""
import argparse
import base64
import gzip
import hashlib
import json
import pathlib
import re
import xml.etree.ElementTree as ElementTree

WEB = pathlib.Path(__file__).resolve().parent
# The page's script starts here; every module it imports, and theirs, is joined.
ENTRY = "page.js"
IMPORT = re.compile(r'^import\s*\{[^}]*\}\s*from\s*"\./([^"/]+)";\s*$', flags=re.M)
# A name the module declares at its top level (they all share one scope once joined).
DECLARED = re.compile(r"^(?:export\s+)?(?:async\s+)?(?:const|let|var|function\*?|class)\s+([A-Za-z_$][\w$]*)", flags=re.M)


def imports(name, text):
    """The modules `name` imports, in the order it names them."""
    found = IMPORT.findall(text)
    # Joined, a module sees the others' names as they are: no renaming on import.
    if any(re.search(r"\bas\b", names) for names in re.findall(r"^import\s*\{([^}]*)\}", text, flags=re.M)):
        raise SystemExit(f"{name}: an import renames a name, which the joined script cannot do")
    stray = len(re.findall(r"^\s*import\b", text, flags=re.M)) - len(found)
    if stray:
        raise SystemExit(f"{name}: an import the build cannot join (only `import {{ … }} from \"./module.js\";`)")
    return found


def module_order(read, entry=ENTRY):
    """Every module the entry needs, each after the modules it imports: a
    depth-first walk from the entry. `read(name)` gives a module's text, or
    None where there is no such module."""
    order, state, path = [], {}, []

    def visit(name, importer):
        if state.get(name) == "done":
            return
        if state.get(name) == "open":
            cycle = path[path.index(name):] + [name]
            raise SystemExit("the modules import one another in a cycle: " + " -> ".join(cycle))
        text = read(name)
        if text is None:
            raise SystemExit(f"{importer}: imports {name}, which is not in web/" if importer else f"no {name} in web/")
        state[name] = "open"
        path.append(name)
        for needed in imports(name, text):
            visit(needed, name)
        path.pop()
        state[name] = "done"
        order.append((name, text))

    visit(entry, None)
    return order


def read_module(name):
    path = WEB / name
    return path.read_text(encoding="utf-8") if path.is_file() else None


def joined_modules(read=read_module):
    """The modules as one script: their imports dropped (all live in it),
    their exports plain declarations, inside one function scope."""
    parts, declared_in = [], {}
    for name, text in module_order(read):
        text = IMPORT.sub("", text)
        text = re.sub(r"^export\s+", "", text, flags=re.M)
        if re.search(r"^\s*(import|export)\b", text, flags=re.M):
            raise SystemExit(f"{name}: an import or export the build cannot join")
        for declared in DECLARED.findall(text):
            if declared in declared_in:
                raise SystemExit(f"{name} and {declared_in[declared]} both declare {declared} at their top level")
            declared_in[declared] = name
        parts.append(f"// --- {name}\n{text}")
    return '(() => {\n"use strict";\n' + "\n".join(parts) + "})();\n"


def translation(ts_path):
    """A translation's texts by context, German source and translator's note;
    a text with a count (%n) as the list of its plural forms, in Qt's order."""
    texts = {}
    root = ElementTree.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            key = "\u0004".join([name, message.findtext("source") or "", message.findtext("comment") or ""])
            if message.get("numerus") == "yes":
                texts[key] = [form.text or "" for form in translation.findall("numerusform")]
            else:
                texts[key] = translation.text or ""
    return texts


def language_of(path):
    """The language code in a translation's or an info page's file name."""
    return path.stem.split("_", 1)[1]


def translations(folder):
    """Every translation in `folder`: its keys once, and for each language its
    texts in the keys' order (None where it has none), so that ten languages
    do not carry ten copies of the German sources."""
    by_language = {language_of(ts): translation(ts) for ts in sorted(pathlib.Path(folder).glob("korvando_*.ts"))}
    if not by_language:
        raise SystemExit(f"{folder}: no korvando_*.ts")
    keys = sorted(set().union(*by_language.values()))
    return {"keys": keys,
            "languages": {language: [texts.get(key) for key in keys] for language, texts in by_language.items()}}


def info_pages(assets, languages):
    """The info page of German (info.html) and of each translation's language
    (info_<code>.html), each of which must be there."""
    pages = {"de": info_page(assets / "info.html")}
    for language in languages:
        path = assets / f"info_{language}.html"
        if not path.is_file():
            raise SystemExit(f"{path}: missing, the info page of a language the page speaks")
        pages[language] = info_page(path)
    return pages


def info_page(path):
    """The info page's body as a block with the body's own style."""
    html = re.sub(r"<!--.*?-->", "", path.read_text(encoding="utf-8"), flags=re.S)
    body = re.search(r"<body([^>]*)>(.*)</body>", html, flags=re.S)
    if not body:
        raise SystemExit(f"{path}: no body")
    style = re.search(r'style="([^"]*)"', body.group(1))
    return f'<div style="{style.group(1) if style else ""}">{body.group(2).strip()}</div>'


def packed(data):
    """`data` as the page unpacks it (web/packed.js): gzip, as the browser's
    DecompressionStream reads it, in base64. No time stamp: the same build
    gives the same page."""
    return base64.b64encode(gzip.compress(data, compresslevel=9, mtime=0)).decode("ascii")


def page_data(wasm, texts, info):
    """The page's data: the core's WebAssembly and its words, each packed."""
    words = json.dumps({"texts": texts, "info": info}, ensure_ascii=False, separators=(",", ":"))
    return {"core": packed(wasm), "words": packed(words.encode("utf-8"))}


def script_safe(text, what):
    if re.search(r"</script", text, flags=re.I):
        raise SystemExit(f"{what} holds </script and cannot be inlined")
    return text


# An inline script the browser runs (the data's <script type=...> it does not).
INLINE_SCRIPT = re.compile(r"<script>(.*?)</script>", flags=re.S)


def with_script_hashes(page):
    """The page with its policy's @SCRIPT_HASHES@ filled: the SHA-256 of each
    inline script as it stands, so that the browser runs those and no other
    (no injected script, no inline handler)."""
    hashes = [base64.b64encode(hashlib.sha256(body.encode("utf-8")).digest()).decode("ascii")
              for body in INLINE_SCRIPT.findall(page)]
    if "@SCRIPT_HASHES@" not in page or not hashes:
        raise SystemExit("page.html lacks @SCRIPT_HASHES@ or an inline script")
    return page.replace("@SCRIPT_HASHES@", " ".join(f"'sha256-{h}'" for h in hashes), 1)


def main():
    parser = argparse.ArgumentParser()
    for option in ("--core-js", "--core-wasm", "--translations", "--assets", "--out"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    assets = pathlib.Path(args.assets)
    texts = translations(args.translations)
    data = page_data(pathlib.Path(args.core_wasm).read_bytes(), texts, info_pages(assets, texts["languages"]))
    # Inside <script type="application/json">: base64 only, nothing that could end it.
    data_text = json.dumps(data, separators=(",", ":"))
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
    pathlib.Path(args.out).write_text(with_script_hashes(page), encoding="utf-8")


if __name__ == "__main__":
    main()
