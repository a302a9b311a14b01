// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// Served over HTTP(S) the page is installable as an app and works with no
// network once visited: its manifest and its service worker. From a file it
// asks for nothing. A newer build's worker that takes charge of the open
// page says so in one line: the page shown stays the old one until loaded anew.

const PageContext = "Page";

/** @param {import("./texts.js").Texts} texts */
function ShowNewVersion(texts) {
  if (document.querySelector(".new-version")) return;
  const line = document.createElement("button");
  line.type = "button";
  line.className = "new-version";
  line.textContent = texts.tr(PageContext, "Neue Version – neu laden");
  line.addEventListener("click", () => location.reload());
  document.body.append(line);
}

/** @param {import("./texts.js").Texts} texts */
export function OfferInstalling(texts) {
  if (location.protocol !== "https:" && location.protocol !== "http:") return;
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.append(manifest);
  if (!("serviceWorker" in navigator)) return;
  // The first worker taking charge is no new version; a later one is.
  const earlier = !!navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (earlier) ShowNewVersion(texts);
  });
  navigator.serviceWorker.register("service_worker.js", { updateViaCache: "none" }).catch(() => {});
}
