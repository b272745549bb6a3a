// The page in headless Chromium from a local web server: how long until it is interactive, and
// how long a step takes. Each site given (the first usually the one built before a change, the
// second after) is opened alternately, VUELTAS times, in a fresh tab with the browser's cache
// off, so that each load fetches, compiles and starts the simulator from nothing. For each it
// gives the medians of:
//   - interactiva: from the navigation's start to the page ready (the stepper, the pages and
//     the version shown: body[data-listo]);
//   - pedido: "Procesar pedido" on a request of 2 000 cycles (a data read that misses down to
//     the disk), from the click to the fields drawn;
//   - paso: "Avanzar" by one cycle, from the click to the description and the diagram drawn;
//   - paso ×100: "Avanzar" by 100 cycles.
//   node bench/web-pagina.js MODULES_FOLDER VUELTAS SITE [SITE…]
'use strict';
const fs = require('fs');
const path = require('path');
const { preparar, lanzar, servir } = require('../tests/web/comun');

const [modulos, vueltasDadas, ...sitios] = process.argv.slice(2);
const vueltas = Number(vueltasDadas);
const programas = preparar(null, modulos);

// Milliseconds from the click on the button until its action is drawn.
const accion = (pagina, id) => pagina.evaluate(async (id) => {
  const inicio = performance.now();
  document.getElementById(id).click();
  await window.piramide.esperar();
  await new Promise((listo) => requestAnimationFrame(() => listo()));
  return performance.now() - inicio;
}, id);

async function medir(navegador, url) {
  const pagina = await navegador.newPage();
  await pagina.setCacheEnabled(false);
  await pagina.setViewport({ width: 1366, height: 768 });
  // The moment the page marks itself ready, seen from inside it.
  await pagina.evaluateOnNewDocument(() => {
    new MutationObserver((cambios, observador) => {
      if (document.body && document.body.dataset.listo === '1') {
        window.listoEn = performance.now();
        observador.disconnect();
      }
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-listo'] });
  });
  await pagina.goto(url);
  await pagina.waitForFunction(() => window.listoEn !== undefined);
  const interactiva = await pagina.evaluate(() => window.listoEn);
  await pagina.select('#CTipoPedido', 'Lectura a Cache Datos');
  await pagina.$eval('#EDir', (e) => { e.value = '4096'; });
  const pedido = await accion(pagina, 'Button1');
  const paso = await accion(pagina, 'BAvanzar');
  await pagina.$eval('#ECantCiclos', (e) => {
    e.value = '100';
    e.dispatchEvent(new Event('change'));
  });
  await pagina.evaluate(() => window.piramide.esperar());
  const paso100 = await accion(pagina, 'BAvanzar');
  await pagina.close();
  return { interactiva, pedido, paso, paso100 };
}

const mediana = (xs) => {
  const o = [...xs].sort((a, b) => a - b);
  return o.length % 2 ? o[(o.length - 1) / 2] : (o[o.length / 2 - 1] + o[o.length / 2]) / 2;
};

(async () => {
  const navegador = await lanzar(programas);
  const servidores = await Promise.all(sitios.map((s) => servir(path.resolve(s))));
  const urls = servidores.map((s) => `http://127.0.0.1:${s.address().port}/index.html`);
  const carga = () => fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
  console.log(`carga antes: ${carga()}`);
  const medidas = sitios.map(() => []);
  await medir(navegador, urls[0]);  // the browser's own start-up, not counted
  for (let v = 0; v < vueltas; v++) {
    for (let i = 0; i < sitios.length; i++) medidas[i].push(await medir(navegador, urls[i]));
  }
  console.log(`carga después: ${carga()}`);
  console.log('| sitio | interactiva | pedido | paso | paso ×100 | tamaño de piramide-web.js |');
  console.log('| --- | ---: | ---: | ---: | ---: | ---: |');
  for (const [i, sitio] of sitios.entries()) {
    const m = (clave) => `${mediana(medidas[i].map((x) => x[clave])).toFixed(1)} ms`;
    const tamanio = fs.statSync(path.join(sitio, 'piramide-web.js')).size;
    console.log(`| ${sitio} | ${m('interactiva')} | ${m('pedido')} | ${m('paso')} | ${m('paso100')} `
                + `| ${(tamanio / 1048576).toFixed(2)} MiB |`);
  }
  await navegador.cerrar();
  for (const s of servidores) s.close();
})();
