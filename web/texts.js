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

// The language's number formats, made once each: making one costs more than
// the lab's whole set of readouts otherwise does.
/** @type {Map<string, Intl.NumberFormat>} */
const formats = new Map();
/** @param {Language} language @param {number} decimals @param {boolean|"auto"} grouping */
export function NumberFormat(language, decimals, grouping) {
  const key = `${language} ${decimals} ${grouping}`;
  let format = formats.get(key);
  if (!format) {
    format = new Intl.NumberFormat(Locale(language), {
      minimumFractionDigits: decimals,
      maximumFractionDigits: decimals,
      // "auto" is newer than the lib's types of these options.
      useGrouping: /** @type {boolean} */ (grouping),
    });
    formats.set(key, format);
  }
  return format;
}

// Numbers as the page's language writes them: 10,6 in German, 10.6 in English.
/** @param {Language} language @param {number} value @param {number} decimals */
export function NumberText(language, value, decimals) {
  return NumberFormat(language, decimals, false).format(value);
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
