#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""web/build_page.py joins the page's modules in the order their imports
give, and refuses what the joined script could not run."""
import base64
import hashlib
import pathlib
import re
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "web"))
import build_page  # noqa: E402


def modules(**texts):
    """A web/ of the modules given (name_js="text")."""
    files = {name.replace("_js", ".js"): text for name, text in texts.items()}
    return files.get


TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="{code}" sourcelanguage="de_DE">
<context>
    <name>Page</name>
{messages}
</context>
</TS>
"""


def ts(code, *messages):
    """A translation file: (source, translation, type or None) each."""
    def message(source, translation, kind):
        marked = f' type="{kind}"' if kind else ""
        return (f"    <message>\n        <source>{source}</source>\n"
                f"        <translation{marked}>{translation}</translation>\n    </message>\n")
    body = "".join(message(*m) for m in messages)
    return TS.format(code=code, messages=body)


class Translations(unittest.TestCase):
    def test_every_translation_in_the_folder_each_text_by_its_key_once(self):
        with tempfile.TemporaryDirectory() as folder:
            pathlib.Path(folder, "korvando_en.ts").write_text(
                ts("en", ("Schließen", "Close", None), ("Neu", "", "unfinished")), encoding="utf-8")
            pathlib.Path(folder, "korvando_fr.ts").write_text(
                ts("fr", ("Schließen", "Fermer", None), ("Alt", "Ancien", "vanished")), encoding="utf-8")
            pathlib.Path(folder, "other.ts").write_text(ts("xx", ("Schließen", "X", None)), encoding="utf-8")
            texts = build_page.translations(folder)
        self.assertEqual(texts["keys"], ["Page\u0004Schließen\u0004"])
        self.assertEqual(texts["languages"], {"en": ["Close"], "fr": ["Fermer"]})

    def test_a_text_with_a_count_keeps_each_plural_form_in_its_order(self):
        numerus = ('    <message numerus="yes">\n        <source>%n Zyklen</source>\n        <translation>\n'
                   '            <numerusform>%n cykl</numerusform>\n            <numerusform>%n cykle</numerusform>\n'
                   '            <numerusform>%n cykli</numerusform>\n        </translation>\n    </message>\n')
        with tempfile.TemporaryDirectory() as folder:
            close = "    <message>\n        <source>Schließen</source>\n        <translation>Zamknij</translation>\n    </message>\n"
            pathlib.Path(folder, "korvando_pl.ts").write_text(TS.format(code="pl", messages=numerus + close),
                                                              encoding="utf-8")
            texts = build_page.translations(folder)
        self.assertEqual(texts["keys"], ["Page\u0004%n Zyklen\u0004", "Page\u0004Schließen\u0004"])
        self.assertEqual(texts["languages"], {"pl": [["%n cykl", "%n cykle", "%n cykli"], "Zamknij"]})

    def test_a_language_without_its_info_page_is_refused(self):
        with tempfile.TemporaryDirectory() as assets:
            for name in ("info.html", "info_en.html"):
                pathlib.Path(assets, name).write_text('<html><body style="x">Text</body></html>', encoding="utf-8")
            pages = build_page.info_pages(pathlib.Path(assets), ["en"])
            self.assertEqual(sorted(pages), ["de", "en"])
            with self.assertRaises(SystemExit) as refused:
                build_page.info_pages(pathlib.Path(assets), ["en", "fr"])
            self.assertIn("info_fr.html", str(refused.exception))


class ModuleOrder(unittest.TestCase):
    def order(self, read):
        return [name for name, _ in build_page.module_order(read)]

    def test_each_module_comes_after_those_it_imports(self):
        read = modules(
            page_js='import { A } from "./a.js";\nimport { B } from "./b.js";\nA(); B();\n',
            a_js='import { C } from "./c.js";\nexport const A = () => C;\n',
            b_js='import {\n  C,\n  D,\n} from "./c.js";\nexport const B = () => C + D;\n',
            c_js="export const C = 1, D = 2;\n",
            unused_js="export const U = 0;\n")
        self.assertEqual(self.order(read), ["c.js", "a.js", "b.js", "page.js"])

    def test_refusals_name_what_is_wrong(self):
        for what, read, message in [
            ("a cycle", modules(page_js='import { A } from "./a.js";\n', a_js='import { B } from "./b.js";\n',
                                b_js='import { A } from "./a.js";\n'),
             "a.js -> b.js -> a.js"),
            ("a missing module", modules(page_js='import { A } from "./a.js";\n'), "page.js: imports a.js"),
            ("a renamed import", modules(page_js='import { A as B } from "./a.js";\n', a_js="export const A = 1;\n"),
             "renames"),
            ("another kind of import", modules(page_js='import * as a from "./a.js";\n'), "cannot join"),
        ]:
            with self.subTest(what), self.assertRaises(SystemExit) as refused:
                build_page.module_order(read)
            self.assertIn(message, str(refused.exception), what)

    def test_two_modules_may_not_declare_one_name(self):
        read = modules(page_js='import { A } from "./a.js";\nconst Tempos = [];\n',
                       a_js="export function A() {}\nexport const Tempos = [1];\n")
        with self.assertRaises(SystemExit) as refused:
            build_page.joined_modules(read)
        self.assertIn("Tempos", str(refused.exception))

    def test_the_pages_own_modules_join(self):
        order = self.order(build_page.read_module)
        self.assertEqual(order[-1], "page.js")
        self.assertIn("core.js", order)
        script = build_page.joined_modules()
        self.assertNotRegex(script, r"(?m)^\s*(import|export)\b")


class ScriptHashes(unittest.TestCase):
    PAGE = ("<meta content=\"script-src @SCRIPT_HASHES@ 'wasm-unsafe-eval'\">"
            '<script type="application/json">{"a": 1}</script><script>one();</script>\n<script>\ntwo();\n</script>')

    def policy(self, page):
        return re.search(r'content="([^"]*)"', build_page.with_script_hashes(page)).group(1)

    def test_the_policy_names_each_inline_script_the_browser_runs_by_its_hash(self):
        sha = lambda body: "'sha256-" + base64.b64encode(hashlib.sha256(body.encode()).digest()).decode() + "'"
        self.assertEqual(self.policy(self.PAGE),
                         f"script-src {sha('one();')} {sha(chr(10) + 'two();' + chr(10))} 'wasm-unsafe-eval'")
        # A script changed by a byte is another script.
        self.assertNotEqual(self.policy(self.PAGE), self.policy(self.PAGE.replace("two", "tvo")))

    def test_a_page_without_the_marker_or_a_script_is_refused(self):
        for what, page in (("no marker", "<script>one();</script>"), ("no script", "@SCRIPT_HASHES@")):
            with self.subTest(what), self.assertRaises(SystemExit):
                build_page.with_script_hashes(page)

    def test_the_pages_template_asks_for_the_strict_policy(self):
        template = (build_page.WEB / "page.html").read_text(encoding="utf-8")
        policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', template).group(1)
        directives = {d.split()[0]: d.split()[1:] for d in policy.split(";") if d.strip()}
        self.assertEqual(directives["script-src"], ["@SCRIPT_HASHES@", "'wasm-unsafe-eval'"])
        self.assertEqual(directives["img-src"], ["'self'", "data:", "blob:"])  # 'self' served only: web/install.js
        self.assertEqual(directives["base-uri"], ["'none'"])
        self.assertEqual(directives["form-action"], ["'none'"])
        self.assertEqual(directives["default-src"], ["'none'"])


if __name__ == "__main__":
    unittest.main()
