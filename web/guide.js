// SPDX-License-Identifier: GPL-3.0-or-later
// The quick guide (F1) in the page, as the desktop's: what every button,
// slider and menu entry does, and every key and pointer action, in the
// page's language; its words are the core's (front/guide_texts.h), the
// controls named by their captions in the page.
export function MakeGuide(core, texts, e, entries, closeText) {
  const guide = JSON.parse(core.UTF8ToString(core._kv_guide_json()));
  const tr = (source) => texts.tr(guide.context, source);
  const captionOf = (name) => {
    const element = e[name];
    if (!element) return "";
    // A button's or a label's text, a radio button's caption, a slider's name.
    const caption = element.querySelector(".caption");
    const shown = element.tagName === "BUTTON" || element.classList.contains("label") ? element.textContent : "";
    const text = caption ? caption.textContent : shown || element.getAttribute("aria-label") || "";
    return text.trim().replace(/ …$/, "");
  };
  const Table = (heading, rows) => {
    const section = document.createElement("section");
    const title = document.createElement("h3");
    title.textContent = heading;
    const table = document.createElement("table");
    for (const [what, does] of rows) {
      const row = table.insertRow();
      const name = document.createElement("th");
      name.scope = "row";
      name.textContent = what;
      row.append(name);
      row.insertCell().textContent = does;
    }
    section.append(title, table);
    return section;
  };
  const Build = () => {
    const controls = guide.controls.map((r) => [
      captionOf(r.first) + (r.second ? (r.labelled ? ": " : " / ") + captionOf(r.second) : ""),
      r.pageDoes ? texts.tr("Page", r.pageDoes) : tr(r.does)]);
    const menuTexts = Object.fromEntries(guide.menu.map((m) => [m.entry, m.does]));
    const menu = entries.filter((entry) => menuTexts[entry.source])
      .map((entry) => [entry.text.replace(/ …$/, ""), texts.tr(guide.menuContext, menuTexts[entry.source])]);
    const keys = [
      ...entries.filter((entry) => entry.keys).map((entry) => [entry.keys, entry.text.replace(/ …$/, "")]),
      ...guide.keys.map((r) => [r.named ? r.what : tr(r.what), tr(r.does)]),
    ];
    const mouse = guide.mouse.map((r) => [tr(r.what), tr(r.does)]);
    const body = document.createElement("div");
    body.className = "guide-text";
    const title = document.createElement("h2");
    title.id = "guide-title";
    title.textContent = tr(guide.title);
    const intro = document.createElement("p");
    intro.textContent = tr(guide.intro);
    body.append(title, intro, Table(tr(guide.controlsHeading), controls), Table(tr(guide.menuHeading), menu),
                Table(tr(guide.keysHeading), keys), Table(tr(guide.mouseHeading), mouse));
    return body;
  };
  let dialog = null;
  const Close = () => {
    if (!dialog) return;
    const back = dialog.returnFocus;
    dialog.remove();
    dialog = null;
    if (back) back.focus();
  };
  const Open = () => {
    if (dialog) return;
    dialog = document.createElement("div");
    dialog.className = "guide";
    dialog.id = "QuickGuide";
    dialog.setAttribute("role", "dialog");
    dialog.setAttribute("aria-modal", "true");
    dialog.setAttribute("aria-labelledby", "guide-title");
    dialog.returnFocus = document.activeElement;
    const close = document.createElement("button");
    close.type = "button";
    close.textContent = closeText;
    close.addEventListener("click", Close);
    dialog.append(Build(), close);
    dialog.addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        event.preventDefault();
        Close();
      } else if (event.key === "Tab") {
        // The focus stays in the guide: its text and its one button.
        event.preventDefault();
        (document.activeElement === close ? dialog.querySelector(".guide-text") : close).focus();
      }
    });
    dialog.querySelector(".guide-text").tabIndex = 0;
    document.body.append(dialog);
    close.focus();
  };
  document.addEventListener("keydown", (event) => {
    if (event.key === "F1") {
      event.preventDefault();
      Open();
    }
  });
  return { Open, Close, get shown() { return dialog !== null; } };
}
