// @ts-check
// SPDX-License-Identifier: GPL-3.0-or-later
// Served over HTTP(S) the page is installable as an app and works with no
// network once visited: its manifest and its service worker. From a file it
// asks for nothing, and takes pictures from itself alone. A newer build's worker that takes charge of the open
// page says so in one line: the page shown stays the old one until loaded anew.

const InstallContext = "Page";

/** @param {import("./texts.js").Texts} texts */
function ShowNewVersion(texts) {
  if (document.querySelector(".new-version")) return;
  const line = document.createElement("button");
  line.type = "button";
  line.className = "new-version";
  line.textContent = texts.tr(InstallContext, "Neue Version – neu laden");
  line.addEventListener("click", () => location.reload());
  document.body.append(line);
}

/** @param {import("./texts.js").Texts} texts */
export function OfferInstalling(texts) {
  if (location.protocol !== "https:" && location.protocol !== "http:") {
    // From a file, the page's own origin is the disk: pictures from the page alone.
    const policy = document.createElement("meta");
    policy.httpEquiv = "Content-Security-Policy";
    policy.content = "img-src data: blob:; connect-src 'none'";
    document.head.append(policy);
    return;
  }
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.append(manifest);
  if (!("serviceWorker" in navigator)) return;
  // A worker newly in charge tells the page; it is a new version only to a
  // page an earlier worker showed (the first visit's came from the network).
  // Listened for while the page is still being read: the browser holds the
  // worker's word until then.
  const earlier = !!navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener("message", (event) => {
    if (event.data === "korvando-new-version" && earlier) ShowNewVersion(texts);
  });
  Register().catch(() => {});
}

// The worker the server has now, registered under the name of its cache
// where no cache has that name yet. The browser's own check for a new worker
// asks the server whether the file changed, which a server whose files keep
// old dates denies: the page reads the worker past the HTTP cache itself,
// and a new build's worker, a new address, is installed as a new worker.
async function Register() {
  const response = await fetch("service_worker.js", { cache: "reload" });
  const name = /"(korvando-[^"]+)"/.exec(await response.text())?.[1];
  if (!name || await caches.has(name)) return;
  await navigator.serviceWorker.register(`service_worker.js?cache=${encodeURIComponent(name)}`,
                                         { updateViaCache: "none" });
}
