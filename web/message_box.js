// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// A message, as the desktop's message box: a heading, a sentence, OK. Modal
// as the desktop's: while it shows, the page behind takes no pointer and no
// key (the keys reach the box alone; Enter or Escape closes it). One at a
// time: a message that comes while one shows takes its place, the latest
// being the one that holds. The focus goes back where it was once it is closed.

/** @type {HTMLDialogElement|null} */
let open = null;
// What closing the one that shows leaves behind: the box gone, the keys the page's again.
/** @type {() => void} */
let Closed = () => {};

// Keys while a message shows: none for the page's own listeners; none of
// the page's controls' keys outside the box either.
/** @param {KeyboardEvent} event */
const HoldKeys = (event) => {
  event.stopPropagation();
  if (!(open && event.target instanceof Node && open.contains(event.target))) event.preventDefault();
};

/** @param {string} heading @param {string} text @returns {false} */
export function ShowMessage(heading, text) {
  // A box closed a moment ago whose close event has not come yet is gone already.
  if (open && !open.open) Closed();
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
  // Closed by OK, Enter on it, or Escape; tidied once, at once for OK.
  Closed = () => {
    if (open !== box) return;
    window.removeEventListener("keydown", HoldKeys, true);
    box.remove();
    open = null;
    if (previous instanceof HTMLElement) previous.focus();
  };
  const closed = Closed;
  ok.addEventListener("click", () => { box.close(); closed(); });
  box.addEventListener("close", closed);
  box.append(title, body, ok);
  document.body.append(box);
  open = box;
  window.addEventListener("keydown", HoldKeys, true);
  box.showModal();
  ok.focus();
  return false;
}
