// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts: German as the code writes them, the other languages from
// their translations (translations/korvando_<code>.ts, turned into one table
// by the build), chosen by the browser's preferred languages.

/** @typedef {string} Language a language's code: "de", "en", "fr", … */
/**
 * @typedef {object} Texts
 * @property {Language} language
 * @property {(context: string, source: string, comment?: string) => string} tr
 * @property {(context: string, source: string, count: number) => string} trn
 */
/**
 * The translations as the build puts them into the page: every key
 * (context, source and note) once, and each language's texts in their order;
 * a text with a count (%n) as its plural forms, in Qt's order.
 * @typedef {{ keys: string[], languages: Record<string, (string|string[]|null)[]> }} Translations
 */

// The languages the page speaks: German and every one it has a translation of.
/** @param {Translations} translations @returns {Language[]} */
export const LanguagesOf = (translations) => ["de", ...Object.keys(translations.languages)];

// The language a code such as "fr-CA" or "pt_BR" names: what comes before its first separator.
/** @param {string} code */
const Primary = (code) => code.split(/[-_.@]/)[0].toLowerCase();

// The language the user chose in the page's menu, where the page speaks it;
// otherwise the first of the browser's languages it speaks; German otherwise.
/**
 * @param {readonly string[] | null | undefined} languages the browser's, most wanted first
 * @param {readonly Language[]} [spoken] the page's @param {string | null} [chosen] the menu's choice
 * @returns {Language}
 */
export function PreferredLanguage(languages, spoken = ["de", "en"], chosen = null) {
  if (chosen && spoken.includes(chosen)) return chosen;
  for (const entry of languages ?? []) {
    const code = Primary(entry);
    if (spoken.includes(code)) return code;
  }
  return "de";
}

// The plural categories (CLDR's, as Intl.PluralRules names them) in the order
// of a language's forms in its translation file, the order Qt gives them:
// Polish and Ukrainian one, few, many; the rest one and the others. A
// category the file has no form of takes its last (Turkish has one form).
/** @type {Record<string, string[]>} */
const PluralOrder = { pl: ["one", "few", "many"], uk: ["one", "few", "many"] };

// Which of `forms` a count takes in `language`.
/** @param {Language} language @param {number} count @param {readonly string[]} forms */
export function PluralForm(language, count, forms) {
  const order = PluralOrder[language] ?? ["one", "other"];
  const at = order.indexOf(new Intl.PluralRules(Locale(language)).select(count));
  return forms[at < 0 ? forms.length - 1 : Math.min(at, forms.length - 1)];
}

// tr(context, source, comment): the text in the page's language; the German
// source where the language has none. trn(context, source, count): a text
// with a count, in the plural form the count takes, the count for its %n.
/** @param {Translations} translations @param {Language} language @returns {Texts} */
export function MakeTexts(translations, language) {
  /** @type {Map<string, string|string[]>} */
  const dictionary = new Map();
  const texts = translations.languages[language];
  if (language !== "de" && texts) {
    translations.keys.forEach((key, i) => {
      const text = texts[i];
      if (text !== null && text !== undefined) dictionary.set(key, text);
    });
  }
  /** @param {string} context @param {string} source */
  const tr = (context, source, comment = "") => {
    if (!source) return source;
    const found = dictionary.get(context + "\u0004" + source + "\u0004" + comment);
    return typeof found === "string" ? found : source;
  };
  /** @param {string} context @param {string} source @param {number} count */
  const trn = (context, source, count) => {
    const found = dictionary.get(context + "\u0004" + source + "\u0004");
    const text = Array.isArray(found) && found.length > 0 ? PluralForm(language, count, found) : source;
    return text.replaceAll("%n", String(count));
  };
  return { language, tr, trn };
}

// The locale a language's numbers are written in, as the desktop's.
/** @type {Record<string, string>} */
const Locales = { de: "de-DE", en: "en-GB", fr: "fr-FR", es: "es-ES", it: "it-IT", pl: "pl-PL", nl: "nl-NL",
                  pt: "pt-PT", tr: "tr-TR", uk: "uk-UA" };
/** @param {Language} language */
export const Locale = (language) => Locales[language] ?? Locales.de;

// The signs a language writes numbers with, as the desktop's QLocale has
// them: the group and the decimal sign, and how many digits the first group
// needs before it stands apart (2 in Spanish: 1234, but 12.345).
/** @type {Record<string, { group: string, decimal: string, least: number }>} */
const Separators = {
  de: { group: ".", decimal: ",", least: 1 }, en: { group: ",", decimal: ".", least: 1 },
  fr: { group: "\u202f", decimal: ",", least: 1 }, es: { group: ".", decimal: ",", least: 2 },
  it: { group: ".", decimal: ",", least: 1 }, pl: { group: "\u00a0", decimal: ",", least: 2 },
  nl: { group: ".", decimal: ",", least: 1 }, pt: { group: "\u00a0", decimal: ",", least: 2 },
  tr: { group: ".", decimal: ",", least: 1 }, uk: { group: "\u00a0", decimal: ",", least: 1 },
};
/** @param {Language} language */
const SeparatorsOf = (language) => Separators[language] ?? Separators.de;

// The decimal sign of a language's numbers.
/** @param {Language} language */
export const DecimalSign = (language) => SeparatorsOf(language).decimal;

// A whole number's digits in groups of three from the right, as QLocale
// groups them: a group stands apart only with at least `least` digits before it.
/** @param {string} digits @param {string} group @param {number} least */
function Grouped(digits, group, least) {
  let out = "";
  let rest = digits;
  while (rest.length - 3 >= least) {
    out = group + rest.slice(-3) + out;
    rest = rest.slice(0, -3);
  }
  return rest + out;
}

// `value` with `decimals` decimals as the desktop's QLocale writes it:
// rounded from the double's exact binary value (2.675 is 2.67499…, so 2,67,
// where Intl would round its shortest decimal 2.675 up), the thousands
// grouped when `grouped`.
/** @param {Language} language @param {number} value @param {number} decimals @param {boolean} grouped */
export function FixedText(language, value, decimals, grouped) {
  const { group, decimal, least } = SeparatorsOf(language);
  const [whole, fraction] = Math.abs(value).toFixed(decimals).split(".");
  const digits = grouped ? Grouped(whole, group, least) : whole;
  return (value < 0 ? "-" : "") + digits + (fraction === undefined ? "" : decimal + fraction);
}

// Numbers as the page's language writes them, ungrouped: 10,6 in German, 10.6 in English.
/** @param {Language} language @param {number} value @param {number} decimals */
export function NumberText(language, value, decimals) {
  return FixedText(language, value, decimals, false);
}

// The shortest decimal that reads back as `value`, grouped, as QLocale's
// FloatingPointShortest writes it (0,0000001, never 1e-7): its digits from
// one format made once (making one costs more than the lab's whole set of
// readouts), its signs and groups the language's.
const shortest = new Intl.NumberFormat("en-US", { minimumFractionDigits: 0, maximumFractionDigits: 20, useGrouping: false });
/** @param {Language} language @param {number} value */
export function ShortestText(language, value) {
  const { group, decimal, least } = SeparatorsOf(language);
  const text = shortest.format(value);
  const negative = text.startsWith("-");
  const [whole, fraction] = (negative ? text.slice(1) : text).split(".");
  return (negative ? "-" : "") + Grouped(whole, group, least) + (fraction === undefined ? "" : decimal + fraction);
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
