// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts: German as the code writes them, English from the one
// translation source (translations/korvando_en.ts, turned into a dictionary
// by the build), chosen by the browser's preferred language.

/** @typedef {"de"|"en"} Language */
/**
 * @typedef {object} Texts
 * @property {Language} language
 * @property {(context: string, source: string, comment?: string) => string} tr
 */

// English when the browser's first choice is English, German otherwise.
/** @param {readonly string[] | null | undefined} languages @returns {Language} */
export function PreferredLanguage(languages) {
  const first = (languages && languages.length > 0 ? languages[0] : "de").toLowerCase();
  return first.startsWith("en") ? "en" : "de";
}

// tr(context, source, comment): the text in the page's language; the German
// source where the dictionary has none.
/** @param {Record<string, string>} dictionary @param {Language} language @returns {Texts} */
export function MakeTexts(dictionary, language) {
  /** @param {string} context @param {string} source */
  const tr = (context, source, comment = "") => {
    if (language !== "en" || !source) return source;
    const found = dictionary[context + "\u0004" + source + "\u0004" + comment];
    return found === undefined ? source : found;
  };
  return { language, tr };
}

// The locale a language's numbers are written in.
/** @param {Language} language */
export const Locale = (language) => (language === "en" ? "en-GB" : "de-DE");

// The signs a language writes numbers with, as the desktop's QLocale has them.
const Separators = { de: { group: ".", decimal: "," }, en: { group: ",", decimal: "." } };

// `value` with `decimals` decimals as the desktop's QLocale writes it:
// rounded from the double's exact binary value (2.675 is 2.67499…, so 2,67,
// where Intl would round its shortest decimal 2.675 up), the thousands
// grouped when `grouped`.
/** @param {Language} language @param {number} value @param {number} decimals @param {boolean} grouped */
export function FixedText(language, value, decimals, grouped) {
  const { group, decimal } = Separators[language];
  const [whole, fraction] = Math.abs(value).toFixed(decimals).split(".");
  const digits = grouped ? whole.replace(/\B(?=(\d{3})+$)/g, group) : whole;
  return (value < 0 ? "-" : "") + digits + (fraction === undefined ? "" : decimal + fraction);
}

// Numbers as the page's language writes them, ungrouped: 10,6 in German, 10.6 in English.
/** @param {Language} language @param {number} value @param {number} decimals */
export function NumberText(language, value, decimals) {
  return FixedText(language, value, decimals, false);
}

// The shortest decimal that reads back as `value`, grouped, as QLocale's
// FloatingPointShortest writes it (0,0000001, never 1e-7). Its formats made
// once: making one costs more than the lab's whole set of readouts.
/** @type {Map<Language, Intl.NumberFormat>} */
const shortest = new Map();
/** @param {Language} language @param {number} value */
export function ShortestText(language, value) {
  let format = shortest.get(language);
  if (!format) {
    format = new Intl.NumberFormat(Locale(language), { minimumFractionDigits: 0, maximumFractionDigits: 20 });
    shortest.set(language, format);
  }
  return format.format(value);
}

// A text with its arguments in turn for %1, %2, …, all at once, so that an
// argument cannot be taken for a %n.
/** @param {string} text @param {readonly (string|number)[]} args */
export function Filled(text, args) {
  return text.replace(/%(\d)/g, (all, i) => {
    const arg = args[Number(i) - 1];
    return arg === undefined ? all : String(arg);
  });
}
