// The game offline: each build's service worker keeps that build's files in a cache of its own,
// whole, and answers from it. The page is asked of the network first (a new build shows as
// soon as it is served) and comes from the cache when the network cannot answer; every other
// file is named by its content, so one answer from the cache or the network is as good as the
// other, and a page of one build never gets a file of another.
const VERSION = '{{VERSION}}';
const FILES = {{FILES}};
const CACHE = 'purrloft-' + VERSION;
// A page the network has not sent within this long comes from the cache.
const PAGE_WAIT_MS = 4000;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('purrloft-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

function page(request) {
  const fromCache = () => caches.open(CACHE).then((cache) => cache.match('./'));
  const fromNetwork = fetch(request);
  fromNetwork.catch(() => {});  // answered from the cache below
  const late = new Promise((ok) => setTimeout(ok, PAGE_WAIT_MS)).then(fromCache);
  return Promise.race([fromNetwork, late])
    .then((answer) => answer || fromNetwork)
    .catch(() => fromCache().then((answer) => answer || Response.error()));
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(page(request));
    return;
  }
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((answer) => answer || fetch(request)));
});
