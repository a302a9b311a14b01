// SPDX-License-Identifier: GPL-3.0-or-later
// web/texts.js and web/readings.js: the page's language, its translations,
// and numbers and readouts written as the desktop writes them (its QLocale's
// output is what each row expects).
import { test } from "node:test";
import assert from "node:assert/strict";
import { PreferredLanguage, MakeTexts, NumberText, FixedText, ShortestText, Filled, LanguagesOf, DecimalSign, PluralForm }
  from "../../../web/texts.js";
import { NumberWritten, ReadingWritten, JoinedReadings, LabContext } from "../../../web/readings.js";
import { Describe } from "../../../web/description.js";

// An English translation as the build puts it into the page, from key -> text.
/** @param {Record<string, string>} dictionary */
const English = (dictionary) => ({ keys: Object.keys(dictionary), languages: { en: Object.values(dictionary) } });

test("the page speaks the first of the browser's languages it knows, or the one chosen in its menu", () => {
  const spoken = ["de", "en", "fr", "es"];
  for (const [languages, chosen, expected] of [
    [["en-US", "de"], null, "en"], [["EN"], null, "en"], [["en-GB"], null, "en"], [["de-AT", "en"], null, "de"],
    [["fr", "en"], null, "fr"], [["fr-CA", "en"], null, "fr"], [["ja", "es-MX", "en"], null, "es"],
    [["ja", "ko"], null, "de"], [["pt_BR"], null, "de"],
    [[], null, "de"], [undefined, null, "de"], [null, null, "de"],
    // The menu's choice over the browser's, where the page speaks it.
    [["en-US"], "fr", "fr"], [["en-US"], "ja", "en"], [["en-US"], "", "en"],
  ]) {
    assert.equal(PreferredLanguage(languages, spoken, chosen), expected, JSON.stringify([languages, chosen]));
  }
  // Without the page's list: German and English.
  assert.equal(PreferredLanguage(["fr", "en"]), "en");
  assert.deepEqual(LanguagesOf({ keys: [], languages: { en: [], fr: [] } }), ["de", "en", "fr"]);
});

test("a text is looked up by context, source and note; German, or no translation, gives the source", () => {
  const translations = {
    keys: ["Page\u0004Schließen\u0004", "Page\u0004Ende \u0004button"],
    languages: { en: ["Close", "End"], fr: ["Fermer", null] },
  };
  const en = MakeTexts(translations, "en"), de = MakeTexts(translations, "de"), fr = MakeTexts(translations, "fr");
  for (const [texts, context, source, comment, expected] of [
    [en, "Page", "Schließen", undefined, "Close"],
    [en, "Page", "Ende ", "button", "End"],
    [en, "Page", "Ende ", undefined, "Ende "],         // the note is part of the key
    [en, "Other", "Schließen", undefined, "Schließen"],  // so is the context
    [en, "Page", "Neu", undefined, "Neu"],
    [en, "Page", "", undefined, ""],
    [de, "Page", "Schließen", undefined, "Schließen"],
    [fr, "Page", "Schließen", undefined, "Fermer"],    // each language its own texts
    [fr, "Page", "Ende ", "button", "Ende "],          // none in that language: the source
  ]) {
    assert.equal(texts.tr(context, source, comment), expected, `${texts.language} ${context} ${source}`);
  }
});

test("a text with a count takes the plural form the language gives that count, in the forms' order Qt gives", () => {
  const key = "korvando::LabPanel\u0004%n Zyklen je Sekunde\u0004";
  const translations = {
    keys: [key],
    languages: {
      pl: [["%n cykl na sekundę", "%n cykle na sekundę", "%n cykli na sekundę"]],
      uk: [["%n цикл за секунду", "%n цикли за секунду", "%n циклів за секунду"]],
      en: [["%n cycle per second", "%n cycles per second"]],
      fr: [["%n cycle par seconde", "%n cycles par seconde"]],
      tr: [["saniyede %n döngü"]],
    },
  };
  for (const [language, count, expected] of [
    ["pl", 1, "1 cykl na sekundę"], ["pl", 2, "2 cykle na sekundę"], ["pl", 5, "5 cykli na sekundę"],
    ["pl", 22, "22 cykle na sekundę"], ["pl", 12, "12 cykli na sekundę"], ["pl", 101, "101 cykli na sekundę"],
    ["pl", 0, "0 cykli na sekundę"],
    ["uk", 1, "1 цикл за секунду"], ["uk", 2, "2 цикли за секунду"], ["uk", 5, "5 циклів за секунду"],
    ["uk", 22, "22 цикли за секунду"], ["uk", 11, "11 циклів за секунду"], ["uk", 101, "101 цикл за секунду"],
    ["uk", 111, "111 циклів за секунду"],
    ["en", 1, "1 cycle per second"], ["en", 2, "2 cycles per second"], ["en", 0, "0 cycles per second"],
    ["fr", 1, "1 cycle par seconde"], ["fr", 0, "0 cycle par seconde"], ["fr", 2, "2 cycles par seconde"],
    ["tr", 1, "saniyede 1 döngü"], ["tr", 5, "saniyede 5 döngü"],  // one form for every count
    ["de", 1, "1 Zyklen je Sekunde"], ["de", 5, "5 Zyklen je Sekunde"],  // German: the source, its %n filled
  ]) {
    const texts = MakeTexts(translations, language);
    assert.equal(texts.trn("korvando::LabPanel", "%n Zyklen je Sekunde", count), expected, `${language} ${count}`);
  }
  // A text with a count is no text without one, nor the other way round.
  assert.equal(MakeTexts(translations, "pl").tr("korvando::LabPanel", "%n Zyklen je Sekunde"), "%n Zyklen je Sekunde");
  assert.equal(MakeTexts(English({ "Page\u0004%n Pendel\u0004": "%n pendulums" }), "en").trn("Page", "%n Pendel", 3),
               "3 Pendel");
  // A fraction: English counts 1,5 as many, French as one (CLDR: its whole part 0 or 1); Polish and
  // Ukrainian have a category of their own for it, which Qt's three forms lack: the last form then.
  for (const [language, count, forms, expected] of [
    ["en", 1.5, ["one", "other"], "other"], ["fr", 1.5, ["one", "other"], "one"], ["fr", 2.5, ["one", "other"], "other"],
    ["pl", 1.5, ["one", "few", "many"], "many"], ["uk", 2.5, ["one", "few", "many"], "many"],
  ]) {
    assert.equal(PluralForm(language, count, forms), expected, `${language} ${count}`);
  }
});

test("a number with its decimals is rounded from its binary value and written in the language", () => {
  for (const [language, value, decimals, grouped, expected] of [
    ["de", 10.6, 1, false, "10,6"], ["en", 10.6, 1, false, "10.6"],
    ["de", 2.675, 2, false, "2,67"],    // 2.67499999…: not 2,68
    ["de", 1.005, 2, false, "1,00"],    // 1.00499999…
    ["de", 0.125, 2, false, "0,13"],    // exactly half: away from zero
    ["de", -0.125, 2, false, "-0,13"],
    ["de", -0.04, 1, false, "-0,0"],
    ["de", 999.95, 1, true, "1.000,0"],  // the carry reaches a new group
    ["de", 1234.5, 1, true, "1.234,5"], ["en", 1234.5, 1, true, "1,234.5"],
    ["de", 1234567.25, 1, true, "1.234.567,3"], ["en", -1234567.25, 0, true, "-1,234,567"],
    ["de", 12345.6, 1, false, "12345,6"],
    ["de", 7, 0, true, "7"], ["en", 0, 3, true, "0.000"],
    // As Qt 6's QLocale writes them: French groups with a narrow space,
    // Spanish and Polish only a first group of two digits or more.
    ["fr", 1234.5, 1, true, "1\u202f234,5"], ["fr", 1234567, 0, true, "1\u202f234\u202f567"],
    ["es", 1234.5, 1, true, "1234,5"], ["es", 12345.25, 2, true, "12.345,25"], ["es", 1234567, 0, true, "1234.567"],
    ["pl", 1234.5, 1, true, "1234,5"], ["pl", 12345.25, 2, true, "12\u00a0345,25"],
    ["uk", 1234.5, 1, true, "1\u00a0234,5"], ["it", 1234.5, 1, true, "1.234,5"], ["es", -0.5, 1, true, "-0,5"],
  ]) {
    assert.equal(FixedText(language, value, decimals, grouped), expected, `${language} ${value} ${decimals}`);
  }
  assert.equal(NumberText("de", 1234.5, 1), "1234,5");
  for (const [language, sign] of [["de", ","], ["en", "."], ["fr", ","], ["es", ","], ["uk", ","]]) {
    assert.equal(DecimalSign(language), sign, language);
  }
});

test("the shortest number that reads back is written out in full, grouped", () => {
  for (const [language, value, expected] of [
    ["de", 0.1 + 0.2, "0,30000000000000004"], ["de", 1e-7, "0,0000001"], ["de", 12345.678, "12.345,678"],
    ["en", 12345.678, "12,345.678"], ["de", 0.001, "0,001"], ["de", 5, "5"],
    ["es", 1234.5, "1234,5"], ["es", 12345.678, "12.345,678"], ["fr", -12345.678, "-12\u202f345,678"],
  ]) {
    assert.equal(ShortestText(language, value), expected, `${language} ${value}`);
  }
});

test("a readout's number in each of its forms", () => {
  for (const [language, number, expected] of [
    ["de", { value: 2.9, decimals: 0, form: "whole" }, "2"],   // the whole part, as the desktop's cast
    ["de", { value: 150, decimals: 0, form: "whole" }, "150"],
    ["de", { value: 0.05, decimals: 0, form: "shortest" }, "0,05"],
    ["en", { value: 0.05, decimals: 0, form: "shortest" }, "0.05"],
    ["de", { value: 4321.25, decimals: 1, form: "fixed" }, "4.321,3"],
    ["en", { value: 2.675, decimals: 2, form: "fixed" }, "2.67"],
  ]) {
    assert.equal(NumberWritten(language, number), expected, JSON.stringify(number));
  }
});

test("arguments fill %1, %2, … at once, so that an argument's own %n stays as it is", () => {
  for (const [text, args, expected] of [
    ["Die Datei „%1“ kann nicht gelesen werden: %2", ["a%2.korvando", "kaputt"],
     "Die Datei „a%2.korvando“ kann nicht gelesen werden: kaputt"],
    ["%2 vor %1", ["eins", "zwei"], "zwei vor eins"],
    ["%1 und %2", ["nur eins"], "nur eins und %2"],
    ["Pendel %1", [40], "Pendel 40"],
    // JavaScript's replacement patterns in an argument stay as they are written.
    ["The experiment “%1” was not opened.", ["$'.korvando"], "The experiment “$'.korvando” was not opened."],
    ["Der Versuch „%1“ wurde nicht geöffnet.", ["$`.korvando"], "Der Versuch „$`.korvando“ wurde nicht geöffnet."],
    ["„%1“: %2", ["$&", "$1$$"], "„$&“: $1$$"],
  ]) {
    assert.equal(Filled(text, args), expected, text);
  }
});

test("a readout's text has its numbers and words in its language", () => {
  const dictionary = {
    [`${LabContext}\u0004Wellenlänge %1 Pendel, %2\u0004`]: "Wavelength %1 pendulums, %2",
    [`${LabContext}\u0004stehend\u0004`]: "standing",
  };
  const reading = { name: "WavelengthReading", source: "Wellenlänge %1 Pendel, %2",
                    numbers: [{ value: 1234.56, decimals: 1, form: "fixed" }, { value: 0, decimals: 0, form: "word", word: "stehend" }] };
  assert.equal(ReadingWritten(MakeTexts(English(dictionary), "en"), reading), "Wavelength 1,234.6 pendulums, standing");
  assert.equal(ReadingWritten(MakeTexts(English(dictionary), "de"), reading), "Wellenlänge 1.234,6 Pendel, stehend");
  // A word that itself reads "%2" is not filled in again.
  const odd = { source: "%1 %2", numbers: [{ value: 0, decimals: 0, form: "word", word: "%2" }, { value: 3, decimals: 0, form: "whole" }] };
  assert.equal(ReadingWritten(MakeTexts(English({}), "de"), odd), "%2 3");
});

test("readouts of one name in a row are the lines of one readout", () => {
  const de = MakeTexts(English({}), "de");
  const line = (name, source) => ({ name, source, numbers: [] });
  assert.deepEqual(JoinedReadings(de, [line("A", "eins"), line("A", "zwei"), line("B", "drei")]),
                   { A: "eins\nzwei", B: "drei" });
});

test("the description's sentences in the page's language, the pendulums in the last", () => {
  const context = "korvando::AnimationDescription";
  const words = { context, sentences: ["Läuft.", "Angeregt.", "Festes Ende.", "Linien bei Pendel %1 und Pendel %2."],
                  left: 3, right: 27 };
  const dictionary = { [`${context}\u0004Läuft.\u0004`]: "Running.",
                       [`${context}\u0004Linien bei Pendel %1 und Pendel %2.\u0004`]: "Lines at pendulum %1 and pendulum %2." };
  assert.equal(Describe(MakeTexts(English(dictionary), "en"), words),
               "Running. Angeregt. Festes Ende. Lines at pendulum 3 and pendulum 27.");
});
