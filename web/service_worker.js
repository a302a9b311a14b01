// SPDX-License-Identifier: GPL-3.0-or-later
// The installed app's service worker: the page and its manifest and icons
// kept in the browser's cache on the first visit, so that the app starts and
// works with no network. Every build names its own cache (the build fills in
// the files and a hash of them); the caches of earlier builds are deleted once
// this one is in charge.
const Cache = "korvando-@VERSION@";
const Files = @FILES@;

// Each file fetched past the browser's HTTP cache: a server whose files keep
// old dates would otherwise hand the new cache the old page.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(Cache)
    .then((cache) => cache.addAll(Files.map((file) => new Request(file, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("korvando-") && n !== Cache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim())
    // The pages open now were shown by an earlier build (or by the network):
    // told, so that one shown by an earlier build offers to load anew.
    .then(() => self.clients.matchAll({ type: "window", includeUncontrolled: true }))
    .then((pages) => pages.forEach((page) => page.postMessage("korvando-new-version"))));
});

// From the cache first (the page is one file and changes only with a new
// build, which brings a new worker); what the cache lacks from the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(Cache).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
