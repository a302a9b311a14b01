// SPDX-License-Identifier: GPL-3.0-or-later
// web/core.js: its named choices carry the C++ enums' names and numbers
// (read from the headers themselves), and strings cross the boundary as the
// core expects them.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import * as core from "../../../web/core.js";

const source = new URL("../../../", import.meta.url);

// The enumerators of `enum class name` in a header, with their numbers.
function CppEnum(header, name) {
  const text = readFileSync(new URL(header, source), "utf8").replace(/\/\/.*$/gm, "").replace(/\/\*[\s\S]*?\*\//g, "");
  const found = text.match(new RegExp(`enum\\s+class\\s+${name}\\s*(?::\\s*[\\w:]+\\s*)?\\{([^}]*)\\}`));
  assert.ok(found, `${header} declares enum class ${name}`);
  const entries = [];
  let next = 0;
  for (const item of found[1].split(",").map((s) => s.trim()).filter(Boolean)) {
    const [, enumerator, value] = item.match(/^(\w+)\s*(?:=\s*(.+))?$/);
    next = value === undefined ? next : Number(value);
    assert.ok(Number.isInteger(next), `${name}::${enumerator} has a number`);
    entries.push([enumerator, next]);
    next += 1;
  }
  return entries;
}

const Enums = [
  ["front/choices.h", "Command"], ["front/choices.h", "SliderName"], ["front/choices.h", "StopwatchAction"],
  ["front/choices.h", "Diagram"], ["front/choices.h", "Chart"], ["front/choices.h", "MeasurementTable"],
  ["front/choices.h", "RunBit"], ["sim/control_values.h", "Boundary"], ["sim/lab_physics.h", "StepSize"],
  ["front/hands.h", "Grip"],
];

test("each named choice is its C++ enum, name for name and number for number", async (t) => {
  for (const [header, name] of Enums) {
    await t.test(name, () => {
      assert.ok(Object.isFrozen(core[name]), `${name} is frozen`);
      assert.deepEqual(Object.entries(core[name]), CppEnum(header, name));
    });
  }
});

test("core.js names no choice that has no C++ enum to check it against", () => {
  const frozen = Object.entries(core).filter(([, value]) => typeof value === "object" && Object.isFrozen(value));
  assert.deepEqual(frozen.map(([name]) => name).sort(), Enums.map(([, name]) => name).sort());
});

// A module as Emscripten makes it, with memory, a bump allocator that
// records frees, and exports that read what the page handed them.
function FakeModule() {
  const heap = new Uint8Array(4096);
  const freed = [];
  let top = 16;
  const Read = (at) => {
    let end = at;
    while (heap[end] !== 0) ++end;
    return new TextDecoder().decode(heap.subarray(at, end));
  };
  const Write = (text) => {
    const bytes = new TextEncoder().encode(text + "\0");
    const at = top;
    heap.set(bytes, at);
    top += bytes.length;
    return at;
  };
  const seen = [];
  return {
    module: {
      HEAPU8: heap,
      UTF8ToString: Read,
      _malloc: (bytes) => { const at = top; top += bytes; return at; },
      _free: (at) => freed.push(at),
      _kv_apply_experiment: (asLink, at, length) => {
        seen.push({ asLink, text: Read(at), length, bytes: heap.subarray(at, at + length + 1) });
        return Write(Read(at).startsWith("{") ? '{"ok":true,"frequency":60}' : '{"ok":false,"message":["Fehler %1","x"]}');
      },
      _kv_table: (table, header, csv, decimal) => Write(JSON.stringify([table, JSON.parse(Read(header)), csv, decimal])),
      _kv_stopwatch_state: () => 2,
      _kv_offers: (command) => (command === core.Command.An ? 1 : 0),
    },
    freed, seen,
  };
}

test("a string handed to the core is UTF-8 ending in a 0 byte, freed once the core is done with it", () => {
  const fake = FakeModule();
  const wrapped = core.WrapCore(fake.module);
  assert.deepEqual(wrapped.ApplyExperiment(true, "Größe"), { ok: false, message: ["Fehler %1", "x"] });
  assert.equal(fake.seen[0].asLink, 1);
  assert.equal(fake.seen[0].text, "Größe");
  assert.deepEqual([...fake.seen[0].bytes], [...new TextEncoder().encode("Größe"), 0]);
  assert.equal(fake.freed.length, 1);
  assert.deepEqual(wrapped.ApplyExperiment(false, "{}"), { ok: true, frequency: 60 });
  assert.equal(fake.seen[1].asLink, 0);
  assert.equal(fake.freed.length, 2);
});

test("the core is told a text's length in bytes, so a NUL in it is the text's and not its end", () => {
  const fake = FakeModule();
  const wrapped = core.WrapCore(fake.module);
  wrapped.ApplyExperiment(false, "Größe");
  wrapped.ApplyExperiment(false, "{}\0 junk");
  assert.equal(fake.seen[0].length, 7);
  assert.equal(fake.seen[1].length, 8);
  assert.deepEqual([...fake.seen[1].bytes], [...new TextEncoder().encode("{}\0 junk"), 0]);
});

test("a table's header goes in as JSON and its decimal sign as the sign's character code", () => {
  const fake = FakeModule();
  const wrapped = core.WrapCore(fake.module);
  const table = JSON.parse(wrapped.Table(core.MeasurementTable.Curve, ["ω", "A „x“"], true, ","));
  assert.deepEqual(table, [2, ["ω", "A „x“"], 1, ",".charCodeAt(0)]);
  assert.equal(fake.freed.length, 1);
});

test("yes-or-no answers of the core are booleans, the stopwatch's bits named", () => {
  const wrapped = core.WrapCore(FakeModule().module);
  assert.deepEqual(wrapped.StopwatchState(), { running: false, onPulse: true });
  assert.equal(wrapped.Offers(core.Command.An), true);
  assert.equal(wrapped.Offers(core.Command.Aus), false);
});
