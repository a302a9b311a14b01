// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts: German as the code writes them, English from the one
// translation source (translations/korvando_en.ts, turned into a dictionary
// by the build), chosen by the browser's preferred language.

// English when the browser's first choice is English, German otherwise.
export function PreferredLanguage(languages) {
  const first = (languages && languages.length > 0 ? languages[0] : "de").toLowerCase();
  return first.startsWith("en") ? "en" : "de";
}

// tr(context, source, comment): the text in the page's language; the German
// source where the dictionary has none.
export function MakeTexts(dictionary, language) {
  const tr = (context, source, comment = "") => {
    if (language !== "en" || !source) return source;
    const found = dictionary[context + "\u0004" + source + "\u0004" + comment];
    return found === undefined ? source : found;
  };
  return { language, tr };
}

// The language's number formats, made once each: making one costs more than
// the lab's whole set of readouts otherwise does.
const formats = new Map();
export function NumberFormat(language, decimals, grouping) {
  const key = `${language} ${decimals} ${grouping}`;
  let format = formats.get(key);
  if (!format) {
    format = new Intl.NumberFormat(language === "en" ? "en-GB" : "de-DE", {
      minimumFractionDigits: decimals,
      maximumFractionDigits: decimals,
      useGrouping: grouping,
    });
    formats.set(key, format);
  }
  return format;
}

// Numbers as the page's language writes them: 10,6 in German, 10.6 in English.
export function NumberText(language, value, decimals) {
  return NumberFormat(language, decimals, false).format(value);
}
