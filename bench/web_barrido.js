// A 16-point sweep in the page (build/web, "Experimentos" > "Barrido", one worker per core) in
// headless Chromium, paired with the native command's sweep on all cores, alternately: for each
// round the wall time of each side, and whether the page's CSV is the command's. The page's time
// runs from "Iniciar" to its last point; the workers are made in the first round (its time counts
// their start-up) and reused after, as the page does.
//   node bench/web_barrido.js NATIVE WEB_FOLDER MODULES_FOLDER ROUNDS REQUESTS
'use strict';
const path = require('path');
const { spawnSync } = require('child_process');
const { buscarNavegador, lanzar, servir } = require('../tests/web/comun');

const [nativa, web, modulos, vueltasDadas, pedidosDados] = process.argv.slice(2);
const vueltas = Number(vueltasDadas || 5);
const pedidos = String(pedidosDados || 1000000);
const sistema = buscarNavegador(modulos, (motivo) => { console.error(motivo); process.exit(1); });
const EJES = ['EL2Tamanio=64..8192*2', 'EL2Vias=1,2'];

(async () => {
  const navegador = await lanzar(sistema);
  const servidor = await servir(path.resolve(web));
  const pagina = await navegador.newPage();
  await pagina.goto(`http://127.0.0.1:${servidor.address().port}/index.html`);
  await pagina.waitForFunction(() => document.body.dataset.listo === '1');
  const nucleos = await pagina.evaluate(() => navigator.hardwareConcurrency);
  await pagina.evaluate((ejes, pedidos) => {
    window.piramide.elegir('PExperimentos');
    document.getElementById('pestania-PestanaBarrido').click();
    const poner = (id, v) => { const e = document.getElementById(id); e.value = v; e.dispatchEvent(new Event('change')); };
    const opcion = (id, nombre) => [...document.getElementById(id).options]
      .find((o) => o.textContent.endsWith(`(${nombre})`)).value;
    poner('CCampo1', opcion('CCampo1', ejes[0].split('=')[0]));
    poner('EValores1', ejes[0].split('=')[1]);
    poner('CCampo2', opcion('CCampo2', ejes[1].split('=')[0]));
    poner('EValores2', ejes[1].split('=')[1]);
    poner('EPedidosBarrido', pedidos);
    poner('ESemillaBarrido', '1');
  }, EJES, pedidos);
  const orden = ['--generar', pedidos, '--semilla', '1', '--barrido', EJES[0], '--barrido', EJES[1],
                 '--salida', 'csv', '--clasificar-fallos'];
  const filas = [];
  for (let v = 1; v <= vueltas; v++) {
    const desde = process.hrtime.bigint();
    const r = spawnSync(nativa, orden, { maxBuffer: 1 << 26, env: { ...process.env, LC_ALL: 'C' } });
    const nativaMs = Number(process.hrtime.bigint() - desde) / 1e6;
    const { ms, csv } = await pagina.evaluate(async () => {
      const inicio = performance.now();
      document.getElementById('BIniciarBarrido').click();
      await window.piramide.experimentos.esperarBarrido();
      return { ms: performance.now() - inicio, csv: window.piramide.experimentos.csvBarrido() };
    });
    const igual = csv === r.stdout.toString();
    filas.push({ v, nativaMs, paginaMs: ms, igual });
    console.error(`vuelta ${v}: nativa ${(nativaMs / 1000).toFixed(3)} s, página ${(ms / 1000).toFixed(3)} s, ${igual ? 'igual' : 'DISTINTO'}`);
  }
  await navegador.cerrar();
  servidor.close();
  const mediana = (xs) => { const s = [...xs].sort((a, b) => a - b); const m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };
  const tibias = filas.slice(1);
  const n = mediana(tibias.map((f) => f.nativaMs));
  const p = mediana(tibias.map((f) => f.paginaMs));
  console.log(`${nucleos} núcleos (navigator.hardwareConcurrency), 16 puntos de ${pedidos} pedidos, ${vueltas} vueltas alternadas`);
  console.log('');
  console.log('| vuelta | nativa | página | razón | CSV igual |');
  console.log('| ---: | ---: | ---: | ---: | --- |');
  for (const f of filas) {
    console.log(`| ${f.v}${f.v === 1 ? ' (arranque de los trabajadores)' : ''} | ${(f.nativaMs / 1000).toFixed(3)} s | ${(f.paginaMs / 1000).toFixed(3)} s | ${(f.paginaMs / f.nativaMs).toFixed(2)} | ${f.igual ? 'sí' : 'NO'} |`);
  }
  console.log(`| mediana sin la 1.ª | ${(n / 1000).toFixed(3)} s | ${(p / 1000).toFixed(3)} s | ${(p / n).toFixed(2)} | |`);
})();
