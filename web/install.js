// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// Served over HTTP(S) the page is installable as an app and works with no
// network once visited: its manifest and its service worker. From a file it
// asks for nothing.

export function OfferInstalling() {
  if (location.protocol !== "https:" && location.protocol !== "http:") return;
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.append(manifest);
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("service_worker.js").catch(() => {});
}
