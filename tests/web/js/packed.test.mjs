// SPDX-License-Identifier: GPL-3.0-or-later
// The page's data packed by web/build_page.py and unpacked by web/packed.js
// comes back byte for byte: the core's WebAssembly and the words in every
// script the languages write.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { Unpacked, UnpackedJson } from "../../../web/packed.js";

const web = fileURLToPath(new URL("../../../web/", import.meta.url));

// What build_page.page_data makes of the bytes and words given (as JSON on its input).
function PageData(wasm, texts, info) {
  const script = "import json, sys; sys.path.insert(0, sys.argv[1]); import build_page\n" +
    "given = json.load(sys.stdin)\n" +
    "print(json.dumps(build_page.page_data(bytes(given['wasm']), given['texts'], given['info'])))";
  const out = execFileSync("/usr/bin/python3", ["-c", script, web],
                           { input: JSON.stringify({ wasm: Array.from(wasm), texts, info }) });
  return JSON.parse(out.toString("utf8"));
}

test("the core and the words come back as the build packed them", async () => {
  // Every byte value, and a run that compresses, as a WebAssembly module holds them.
  const wasm = Uint8Array.from({ length: 4096 }, (_, i) => (i < 2048 ? i % 256 : (i * 7919) % 251));
  const texts = { keys: ["Page\u0004Schließen\u0004", "Page\u0004Ω in 1/s\u0004"],
                  languages: { uk: ["Закрити", null], tr: ["Kapat", "Ω (1/sn)"] } };
  const info = { de: '<div style="x">Wellen – „Korvando“</div>', uk: "<div>Хвилі</div>" };
  const data = PageData(wasm, texts, info);
  assert.deepEqual(Object.keys(data).sort(), ["core", "words"]);
  assert.match(data.core + data.words, /^[A-Za-z0-9+/=]+$/, "base64 only: nothing that could end the page's script");
  assert.deepEqual(await Unpacked(data.core), wasm);
  assert.deepEqual(await UnpackedJson(data.words), { texts, info });
  assert.ok(data.core.length < wasm.length, "packed smaller than the bytes were");
});

test("damaged data is refused, not taken for words", async () => {
  const { words } = PageData(new Uint8Array([0, 97, 115, 109]), { keys: [], languages: {} }, {});
  const bytes = Uint8Array.from(atob(words), (c) => c.charCodeAt(0));
  bytes[bytes.length - 6] ^= 0xff;  // the gzip trailer's checksum no longer holds
  const damaged = btoa(String.fromCharCode(...bytes));
  await assert.rejects(UnpackedJson(damaged));
});
