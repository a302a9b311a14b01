#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every translation file (translations/korvando_*.ts) holds the German
sources of korvando_en.ts, each translated with the source's placeholders,
accelerators, line breaks and rich-text tags; each language's info page keeps
the German page's equations; and the desktop entry, the AppStream metadata
and the page's manifest speak every language a translation file gives.

Usage: translation_files_test.py [SOURCE_DIR]; without it, the tree this file
lies in. A table of broken files shows that each fault is found."""
import collections
import configparser
import json
import pathlib
import re
import shutil
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[1]
APP_ID = "de.korvando.Korvando"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The languages whose words are in the files themselves, not in a translation file.
SOURCE_LANGUAGES = {"de", "en"}


def placeholders(text):
    """Qt's arguments %1…%99, %L1, and %n of plural forms, as a multiset."""
    return collections.Counter(re.findall(r"%L?(?:\d{1,2}|n)", text))


def accelerators(text):
    """The letters marked with a single & ("&&" is a written ampersand)."""
    return len(re.findall(r"(?<!&)&(?!&)", text.replace("&&", "")))


def tags(text):
    """Rich-text tags, as a multiset: a translation keeps the source's markup."""
    return collections.Counter(re.findall(r"</?[a-zA-Z][a-zA-Z0-9]*", text))


def messages(path):
    """{(context, source, comment): [translation texts]} and the file's language, in order."""
    root = ET.parse(path).getroot()
    found = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            translation = message.find("translation")
            forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
            found[key] = (translation.get("type"), [form.text or "" for form in forms])
    return root.get("language"), root.get("sourcelanguage"), found


def translation_faults(path, reference):
    """What is wrong with one translation file, as readable lines."""
    code = path.stem.removeprefix("korvando_")
    language, source_language, found = messages(path)
    faults = []
    if language != code:
        faults.append(f"language=\"{language}\" in the file for {code}")
    if source_language != "de_DE":
        faults.append(f"sourcelanguage=\"{source_language}\", not de_DE")
    for key in reference.keys() - found.keys():
        faults.append(f"missing {key}")
    for key in found.keys() - reference.keys():
        faults.append(f"not in korvando_en.ts: {key}")
    for key, (kind, forms) in found.items():
        context, source, _ = key
        where = f"{context}: {source!r}"
        if kind is not None:
            faults.append(f"{kind}: {where}")
        for text in forms:
            if not text.strip():
                faults.append(f"empty: {where}")
                continue
            checks = (("placeholders", placeholders), ("accelerators", accelerators),
                      ("line breaks", lambda s: s.count("\n")), ("tags", tags))
            for what, measure in checks:
                if measure(text) != measure(source):
                    faults.append(f"{what} {measure(text)} in {text!r}, the source has {measure(source)}: {where}")
    return faults


def equations(html):
    """The info page's formulas: the framed one and the line of the two ends, without the joining word."""
    framed = re.search(r"<td[^>]*>(.*?)</td>", html, re.S).group(1)
    ends = re.search(r"<p align=\"center\" style=\"font-family: 'Liberation Serif'[^>]*>(.*?)</p>", html, re.S).group(1)
    ends = re.sub(r"(&#160;)+[^&<]+(&#160;)+", " | ", ends)
    return [framed.strip(), ends.strip()]


def numbers(html):
    """The numbers the page's text says (the pendulums shown and computed), without markup and comments."""
    text = re.sub(r"<!--.*?-->|<[^>]*>|&#\d+;", " ", html, flags=re.S)
    return collections.Counter(re.findall(r"\d+", text))


def info_page_faults(source_dir, code):
    page = source_dir / "assets" / f"info_{code}.html"
    if not page.exists():
        return [f"no info page {page.name}"]
    html = page.read_text(encoding="utf-8")
    faults = []
    if f'<html lang="{code}">' not in html:
        faults.append(f"{page.name} does not say lang=\"{code}\"")
    german = (source_dir / "assets" / "info.html").read_text(encoding="utf-8")
    try:
        if equations(html) != equations(german):
            faults.append(f"{page.name}: the equations differ from the German page's")
    except AttributeError:
        faults.append(f"{page.name}: the equations are missing")
    if numbers(html) != numbers(german):
        faults.append(f"{page.name}: the numbers {sorted(numbers(html))} differ from the German page's {sorted(numbers(german))}")
    return faults


def desktop_entry_faults(source_dir, codes):
    parser = configparser.RawConfigParser(delimiters=("=",), interpolation=None)
    parser.optionxform = str
    parser.read(source_dir / "assets" / f"{APP_ID}.desktop", encoding="utf-8")
    faults = []
    for section in parser.sections():
        keys = [k for k in ("GenericName", "Comment", "Keywords", "Name") if k in parser[section]]
        if section == "Desktop Entry":
            keys.remove("Name")  # the program's name is the same in every language
        for key in keys:
            for code in codes:
                value = parser[section].get(f"{key}[{code}]", "")
                if not value.strip():
                    faults.append(f"desktop entry [{section}]: no {key}[{code}]")
                elif value == parser[section][key]:
                    faults.append(f"desktop entry [{section}]: {key}[{code}] is the untranslated text")
                elif key == "Keywords" and not value.endswith(";"):
                    faults.append(f"desktop entry: Keywords[{code}] does not end in ';'")
    return faults


def metainfo_faults(source_dir, codes):
    root = ET.parse(source_dir / "assets" / f"{APP_ID}.metainfo.xml.in").getroot()
    faults = []

    def by_language(elements):
        counts = collections.Counter(e.get(XML_LANG) for e in elements)
        return counts, counts[None]

    for what, elements in (("summary", root.findall("summary")), ("description paragraph", root.findall("description/p")),
                           ("keyword", root.findall("keywords/keyword"))):
        counts, untranslated = by_language(elements)
        for code in codes:
            if what == "keyword" and counts[code] == 0 or what != "keyword" and counts[code] != untranslated:
                faults.append(f"metainfo: {counts[code]} {what}(s) in {code}, {untranslated} untranslated")
    listed = {lang.text for lang in root.findall("languages/lang")}
    for code in codes:
        if code not in listed:
            faults.append(f"metainfo: {code} not among the languages")
    return faults


def manifest_faults(source_dir, codes):
    manifest = json.loads((source_dir / "web" / "manifest.webmanifest").read_text(encoding="utf-8"))
    translations = manifest.get("translations", {})
    faults = []
    for code in codes:
        entry = translations.get(code, {})
        for key in ("name", "short_name", "description"):
            if not entry.get(key, "").strip():
                faults.append(f"manifest: no {key} in {code}")
        if entry.get("description") == manifest["description"]:
            faults.append(f"manifest: the description in {code} is the German one")
    return faults


def all_faults(source_dir):
    translations = sorted((source_dir / "translations").glob("korvando_*.ts"))
    _, _, reference = messages(source_dir / "translations" / "korvando_en.ts")
    faults = []
    for path in translations:
        faults += [f"{path.name}: {fault}" for fault in translation_faults(path, reference)]
    codes = [p.stem.removeprefix("korvando_") for p in translations]
    added = [code for code in codes if code not in SOURCE_LANGUAGES]
    for code in added:
        faults += info_page_faults(source_dir, code)
    faults += desktop_entry_faults(source_dir, added)
    faults += metainfo_faults(source_dir, added)
    faults += manifest_faults(source_dir, added)
    return faults


class TheFiles(unittest.TestCase):
    def test_every_language_is_complete_and_keeps_the_sources_form(self):
        self.assertEqual(all_faults(SOURCE_DIR), [])


def replace_in(relative, old, new, count=1):
    """A fault: `old` replaced by `new` in one file of the copied tree."""
    def apply(tree):
        path = tree / relative
        text = path.read_text(encoding="utf-8")
        if old not in text:
            raise AssertionError(f"{old!r} not in {relative}")
        path.write_text(text.replace(old, new, count), encoding="utf-8")
    return apply


def an_added_language():
    codes = sorted(p.stem.removeprefix("korvando_") for p in (SOURCE_DIR / "translations").glob("korvando_*.ts"))
    return next(code for code in codes if code not in SOURCE_LANGUAGES)


class EachFaultIsFound(unittest.TestCase):
    """Each break of a copy of the tree is reported, with words that name it."""

    def test_a_table_of_broken_files(self):
        code = an_added_language()
        ts = f"translations/korvando_{code}.ts"
        text = (SOURCE_DIR / ts).read_text(encoding="utf-8")

        def translation_of(source_fragment):
            """The first translation after a source holding `source_fragment`."""
            at = text.index(source_fragment)
            return re.search(r"<translation>(.*?)</translation>", text[at:], re.S).group(1)

        lost_argument = translation_of("nicht zwischen %2 und %3")
        two_lines = translation_of("Frequenz ω = %1")
        marked_up = translation_of("&lt;b&gt;Korvando %1")
        cases = [
            ("a lost placeholder", replace_in(ts, lost_argument, lost_argument.replace("%3", "")), "placeholders"),
            ("a swapped placeholder", replace_in(ts, lost_argument, lost_argument.replace("%2", "%1")), "placeholders"),
            ("a lost line break", replace_in(ts, two_lines, two_lines.replace("\n", " ")), "line breaks"),
            ("an added accelerator", replace_in(ts, lost_argument, "&amp;" + lost_argument), "accelerators"),
            ("a lost tag", replace_in(ts, marked_up, marked_up.replace("&lt;/b&gt;", "")), "tags"),
            ("an unfinished entry", replace_in(ts, "<translation>" + lost_argument,
                                               '<translation type="unfinished">' + lost_argument), "unfinished"),
            ("an empty entry", replace_in(ts, "<translation>" + lost_argument + "</translation>",
                                          "<translation></translation>"), "empty"),
            ("a wrong language", replace_in(ts, f'language="{code}"', 'language="de"'), "language="),
            ("a source missing", replace_in(ts, "<source>Reset</source>", "<source>Reset!</source>"), "missing"),
            ("the info page missing", lambda tree: (tree / f"assets/info_{code}.html").unlink(), "no info page"),
            ("a number changed", replace_in(f"assets/info_{code}.html", "65", "64"), "numbers"),
            ("an equation changed", replace_in(f"assets/info_{code}.html", "2&#183;<i>x</i>", "3&#183;<i>x</i>"),
             "equations"),
            ("the desktop comment missing", replace_in(f"assets/{APP_ID}.desktop", f"Comment[{code}]=", f"X-Comment[{code}]="),
             f"no Comment[{code}]"),
            ("an action's name missing", replace_in(f"assets/{APP_ID}.desktop", f"\nName[{code}]=", f"\nX-Name[{code}]="),
             f"no Name[{code}]"),
            ("a description paragraph missing",
             replace_in(f"assets/{APP_ID}.metainfo.xml.in", f'<p xml:lang="{code}">', f'<p xml:lang="x{code}">'),
             f"description paragraph(s) in {code}"),
            ("the summary missing",
             replace_in(f"assets/{APP_ID}.metainfo.xml.in", f'<summary xml:lang="{code}">', '<summary xml:lang="xx">'),
             f"summary(s) in {code}"),
            ("the manifest's description missing",
             replace_in("web/manifest.webmanifest", f'"{code}": {{', f'"x{code}": {{'), f"no description in {code}"),
        ]
        for name, breaking, said in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as work:
                tree = pathlib.Path(work)
                for part in ("translations", "assets", "web/manifest.webmanifest"):
                    copy = shutil.copytree if (SOURCE_DIR / part).is_dir() else shutil.copyfile
                    (tree / part).parent.mkdir(parents=True, exist_ok=True)
                    copy(SOURCE_DIR / part, tree / part)
                breaking(tree)
                faults = all_faults(tree)
                self.assertTrue(any(said in fault for fault in faults), f"{said!r} not in {faults}")


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        SOURCE_DIR = pathlib.Path(sys.argv.pop(1)).resolve()
    unittest.main()
