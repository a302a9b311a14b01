// SPDX-License-Identifier: GPL-3.0-or-later
// The page's context menu, as the desktop's: opened by a right click, a long
// press, Shift+F10 or the menu key anywhere on the window; its entries are
// worked with the pointer or the arrow keys, Enter and Escape.
export function MakeMenu(host, entries) {
  const menu = document.createElement("div");
  menu.className = "menu";
  menu.setAttribute("role", "menu");
  menu.hidden = true;
  const items = entries.map((entry) => {
    const item = document.createElement("div");
    item.className = "menu-item";
    // A checkable entry shows its tick; an entry that does not apply now is greyed.
    item.setAttribute("role", entry.checked ? "menuitemcheckbox" : "menuitem");
    item.tabIndex = -1;
    item.textContent = entry.text;
    item.id = entry.id;
    item.addEventListener("click", () => {
      if (entry.enabled && !entry.enabled()) return;
      Close();
      entry.act();
    });
    menu.append(item);
    return item;
  });
  document.body.append(menu);
  let returnFocus = null;
  const Close = () => {
    if (menu.hidden) return;
    menu.hidden = true;
    if (returnFocus) returnFocus.focus();
  };
  const Open = (x, y) => {
    returnFocus = document.activeElement;
    entries.forEach((entry, i) => {
      if (entry.checked) items[i].setAttribute("aria-checked", String(entry.checked()));
      if (entry.enabled) items[i].setAttribute("aria-disabled", String(!entry.enabled()));
    });
    menu.hidden = false;
    const box = menu.getBoundingClientRect();
    menu.style.left = Math.max(0, Math.min(x, window.innerWidth - box.width)) + "px";
    menu.style.top = Math.max(0, Math.min(y, window.innerHeight - box.height)) + "px";
    items[0].focus();
  };
  host.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    const keyboard = event.button !== 2 && event.clientX === 0 && event.clientY === 0;
    const at = keyboard && document.activeElement ? document.activeElement.getBoundingClientRect() : null;
    Open(at ? at.left : event.clientX, at ? at.bottom : event.clientY);
  });
  menu.addEventListener("keydown", (event) => {
    const at = items.indexOf(document.activeElement);
    if (event.key === "ArrowDown") items[(at + 1) % items.length].focus();
    else if (event.key === "ArrowUp") items[(at - 1 + items.length) % items.length].focus();
    else if (event.key === "Enter" || event.key === " ") document.activeElement.click();
    else if (event.key === "Escape" || event.key === "Tab") Close();
    else return;
    event.preventDefault();
  });
  document.addEventListener("pointerdown", (event) => {
    if (!menu.contains(event.target)) Close();
  });
  return { Open, Close, element: menu };
}
