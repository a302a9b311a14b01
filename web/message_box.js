// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// A message, as the desktop's message box: a heading, a sentence, OK; the
// focus goes back where it was once it is closed.

/** @param {string} heading @param {string} text @returns {false} */
export function ShowMessage(heading, text) {
  const box = document.createElement("div");
  box.className = "message";
  box.setAttribute("role", "alertdialog");
  box.setAttribute("aria-modal", "true");
  const title = document.createElement("p");
  title.className = "message-heading";
  title.textContent = heading;
  title.id = "message-heading";
  const body = document.createElement("p");
  body.textContent = text;
  body.id = "message-text";
  const ok = document.createElement("button");
  ok.type = "button";
  ok.textContent = "OK";
  box.setAttribute("aria-labelledby", "message-heading");
  box.setAttribute("aria-describedby", "message-text");
  const previous = document.activeElement;
  ok.addEventListener("click", () => {
    box.remove();
    if (previous instanceof HTMLElement) previous.focus();
  });
  box.append(title, body, ok);
  document.body.append(box);
  ok.focus();
  return false;
}
