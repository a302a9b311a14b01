// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// A message, as the desktop's message box: a heading, a sentence, OK. Modal
// as the desktop's: while it shows, the page behind takes no pointer and no
// key (the keys reach the box alone; Enter or Escape closes it). One at a
// time: a message that comes while one shows takes its place, the latest
// being the one that holds. The focus goes back where it was once it is closed.

/** @type {HTMLDialogElement|null} */
let open = null;

// Keys while a message shows: none for the page's own listeners; none of
// the page's controls' keys outside the box either.
/** @param {KeyboardEvent} event */
const HoldKeys = (event) => {
  event.stopPropagation();
  if (!(open && event.target instanceof Node && open.contains(event.target))) event.preventDefault();
};

/** @param {string} heading @param {string} text @returns {false} */
export function ShowMessage(heading, text) {
  if (open) {
    /** @type {HTMLElement} */ (open.querySelector("#message-heading")).textContent = heading;
    /** @type {HTMLElement} */ (open.querySelector("#message-text")).textContent = text;
    /** @type {HTMLElement} */ (open.querySelector("button")).focus();
    return false;
  }
  const box = document.createElement("dialog");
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
  ok.addEventListener("click", () => box.close());
  // Closed by OK, Enter on it, or Escape.
  box.addEventListener("close", () => {
    window.removeEventListener("keydown", HoldKeys, true);
    box.remove();
    open = null;
    if (previous instanceof HTMLElement) previous.focus();
  });
  box.append(title, body, ok);
  document.body.append(box);
  open = box;
  window.addEventListener("keydown", HoldKeys, true);
  box.showModal();
  ok.focus();
  return false;
}
