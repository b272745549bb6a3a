// Installing the page from a web server: the manifest (manifest.webmanifest, linked only then:
// a file cannot read it) names it for the browser, and the service worker (sw.js) keeps a copy of the site, so that once installed it
// works with no network. Opened from a file the page needs neither, and none is registered.
'use strict';

function registrarTrabajadorDeServicio() {
  if (!/^https?:$/.test(location.protocol)) return null;
  const manifiesto = document.createElement('link');
  Object.assign(manifiesto, { rel: 'manifest', href: 'manifest.webmanifest' });
  document.head.append(manifiesto);
  if (!('serviceWorker' in navigator)) return null;
  return navigator.serviceWorker.register('sw.js').then(async (registro) => {
    await navigator.serviceWorker.ready;
    // What this visit loaded before the worker was there, kept too.
    const propios = performance.getEntriesByType('resource').map((r) => r.name)
      .filter((url) => new URL(url).origin === location.origin);
    const trabajador = registro.active || registro.waiting || registro.installing;
    if (trabajador) trabajador.postMessage({ guardar: [location.href, ...propios] });
    return registro;
  }).catch(() => null);
}

if (typeof document !== 'undefined') {
  window.addEventListener('load', () => { window.piramideInstalacion = registrarTrabajadorDeServicio(); });
}
