// The service worker: a copy of the site for working with no network. Each request is answered
// from the copy kept, at once, and also asked of the network, whose answer replaces the copy: a
// server with a newer site is seen from the next visit on. On installation the page and the
// simulator are fetched, and the page sends what else it loaded.
'use strict';

const CACHE = 'piramide-1';
const SITIO = ['./', 'index.html', 'estilo.css', 'piramide-web.js', 'manifest.webmanifest',
               'icono.svg', 'ayuda/index.htm'];

self.addEventListener('install', (evento) => {
  evento.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SITIO))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(caches.keys()
    .then((nombres) => Promise.all(nombres.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (evento) => {
  const urls = (evento.data && evento.data.guardar) || [];
  evento.waitUntil(caches.open(CACHE).then((cache) => Promise.all(
    urls.filter((url) => new URL(url).origin === self.location.origin)
      .map((url) => cache.add(new URL(url).pathname).catch(() => {})))));
});

self.addEventListener('fetch', (evento) => {
  const pedido = evento.request;
  if (pedido.method !== 'GET' || new URL(pedido.url).origin !== self.location.origin) return;
  // The kept copy at once, while the network's answer replaces it for the next time; with no
  // copy yet, the network's; with neither, the page.
  const red = fetch(pedido).then(async (respuesta) => {
    if (respuesta.ok) await (await caches.open(CACHE)).put(pedido, respuesta.clone());
    return respuesta;
  });
  evento.waitUntil(red.catch(() => {}));
  evento.respondWith(caches.match(pedido, { ignoreSearch: true }).then((guardada) => guardada
    || red.catch(() => caches.match('index.html'))));
});
