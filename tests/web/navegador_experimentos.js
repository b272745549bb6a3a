// The page's experiments (build/web, "Experimentos") in headless Chromium against the native
// command: a long run in a worker shows its progress and stops at "Cancelar" keeping what it did,
// and a complete one ends where the command's run does; a sweep spread over the workers gives the
// command's sweep CSV and its points the command's single runs; a trace of a million lines chosen
// from the disk (and its gzip) is read in a worker while the page's timers keep firing, and its
// processed requests are exported; the plots' CSV is downloaded; a comparison of configuration
// files, each in a worker, gives the command's comparison CSV, and a bad file the command's
// message. From file:// and from a local
// web server. Screenshots of the page at 1366×768 and 360×740 go to SCREENSHOTS_FOLDER.
//   node navegador_experimentos.js NATIVE_COMMAND BUILD_WEB_FOLDER MODULES_FOLDER [SCREENSHOTS]
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { spawnSync } = require('child_process');
const { saltear, buscarNavegador, lanzar, servir } = require('./comun');

const [nativaDada, web, modulos, capturas] = process.argv.slice(2);
const nativa = path.resolve(nativaDada);

if (!fs.existsSync(path.join(web, 'experimentos.js'))) {
  saltear(`No está ${web}/experimentos.js: se compila con ./scripts/web`);
}
const sistema = buscarNavegador(modulos);

const temporal = fs.mkdtempSync(path.join(os.tmpdir(), 'piramide-experimentos-'));

// The native command's standard error, for arguments it refuses.
function rechazoNativo(argumentos) {
  const r = spawnSync(nativa, argumentos, { cwd: temporal, env: { ...process.env, LC_ALL: 'C' } });
  assert.notStrictEqual(r.status, 0);
  return r.stderr.toString();
}

// The native command's output for the arguments.
function nativa_(argumentos, carpeta = temporal) {
  const r = spawnSync(nativa, argumentos, { cwd: carpeta, env: { ...process.env, LC_ALL: 'C' },
                                            maxBuffer: 1 << 28 });
  assert.strictEqual(r.status, 0, r.stderr.toString());
  return r.stdout.toString();
}
// The command's summary of a single run: its mean access time as the result field writes it, and
// the L2 cache's hits.
function resumenNativo(argumentos) {
  const texto = nativa_(argumentos);
  return { ETiempoAcceso: texto.match(/^Tiempo medio de acceso: (.*)$/m)[1],
           aciertosL2: Number(texto.match(/^Cache L2: accesos \d+, aciertos (\d+)/m)[1]) };
}

// A trace of n lines in the address-file format: kinds 1 to 3 over a few thousand words.
function traza(n) {
  const lineas = [];
  let x = 12345;
  for (let i = 0; i < n; i++) {
    x = (x * 1103515245 + 12345) % 2147483648;
    lineas.push(`${1 + (x % 3)} ${(x >> 8) % 4096}`);
  }
  return lineas.join('\n') + '\n';
}

async function abrir(navegador, url, ancho = 1366, alto = 768, antes = null) {
  const pagina = await navegador.newPage();
  if (antes) await pagina.evaluateOnNewDocument(antes);
  const errores = [];
  pagina.on('pageerror', (e) => errores.push(String(e)));
  const telefono = ancho < 600;
  await pagina.setViewport({ width: ancho, height: alto, isMobile: telefono, hasTouch: telefono });
  await pagina.goto(url);
  await pagina.waitForFunction(() => document.body.dataset.listo === '1'
                                     || document.querySelector('.version.error'));
  assert.deepStrictEqual(errores, []);
  await pagina.evaluate(() => window.piramide.elegir('PExperimentos'));
  pagina.errores = errores;
  return pagina;
}

// The files the page offers as downloads land in a folder of their own.
async function descargas(pagina) {
  const carpeta = fs.mkdtempSync(path.join(temporal, 'descargas-'));
  const cdp = await pagina.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: carpeta });
  return async (nombre, hacer) => {
    const ruta = path.join(carpeta, nombre);
    if (fs.existsSync(ruta)) fs.rmSync(ruta);
    await hacer();
    for (let i = 0; i < 300 && !fs.existsSync(ruta); i++) await new Promise((r) => setTimeout(r, 50));
    assert.ok(fs.existsSync(ruta), `no se descargó ${nombre}`);
    return fs.readFileSync(ruta);
  };
}

// The text of the message box the page shows, which is then closed.
async function mensaje(pagina) {
  await pagina.waitForFunction(() => document.getElementById('mensaje').open);
  const texto = await pagina.$eval('#mensaje-texto', (e) => e.textContent);
  await pagina.keyboard.press('Enter');
  await pagina.waitForFunction(() => !document.getElementById('mensaje').open);
  return texto;
}

async function escribir(pagina, id, texto) {
  await pagina.$eval(`#${id}`, (e, t) => {
    e.value = t;
    e.dispatchEvent(new Event('input', { bubbles: true }));
    e.dispatchEvent(new Event('change', { bubbles: true }));
  }, texto);
}

// The page's timers while hacer() runs: the longest gap between two ticks of a 20 ms interval.
async function medirRespuesta(pagina, hacer) {
  await pagina.evaluate(() => {
    window.latidos = { ultimo: performance.now(), mayor: 0, cuantos: 0 };
    window.latidos.id = setInterval(() => {
      const ahora = performance.now();
      window.latidos.mayor = Math.max(window.latidos.mayor, ahora - window.latidos.ultimo);
      window.latidos.ultimo = ahora;
      window.latidos.cuantos++;
    }, 20);
  });
  await hacer();
  return pagina.evaluate(() => {
    clearInterval(window.latidos.id);
    return window.latidos;
  });
}

const casos = {
  async corridaConProgresoYCancelar(navegador, url) {
    const pagina = await abrir(navegador, url);
    await escribir(pagina, 'ECantidad', '50000000');
    await pagina.click('#BIniciar');
    await pagina.waitForFunction(() => /^[1-9]\d* de 50000000 pedidos/.test(
      document.getElementById('LProgreso').textContent), { timeout: 60000 });
    const enCurso = await pagina.evaluate(() => ({
      cancelar: document.getElementById('BCancelar').disabled,
      iniciar: document.getElementById('BIniciar').disabled,
      barra: document.getElementById('BarraProgreso').value,
      como: window.piramide.experimentos.trabajadores(),
    }));
    assert.deepStrictEqual([enCurso.cancelar, enCurso.iniciar], [false, true]);
    // A worker, from a server and (built from the page's scripts) from file:// too.
    assert.deepStrictEqual(enCurso.como, [url.startsWith('file:') ? 'blob' : 'trabajador']);
    await pagina.click('#BCancelar');
    await pagina.evaluate(() => window.piramide.experimentos.esperarCorrida());
    const parcial = await pagina.$eval('#LResultado', (e) => e.textContent);
    assert.match(parcial, /^Corrida parcial \(cancelada\): [1-9]\d* de 50000000 pedidos procesados en \d+\.\d s$/);

    // A complete run ends where the command's does.
    await escribir(pagina, 'ECantidad', '20000');
    await escribir(pagina, 'ESemillaCorrida', '7');
    await pagina.click('#BIniciar');
    await pagina.evaluate(() => window.piramide.experimentos.esperarCorrida());
    const r = await pagina.$eval('#LResultado', (e) => [e.textContent, e.dataset.eTiempoAcceso]);
    assert.match(r[0], /^Corrida completa: 20000 pedidos procesados en \d+\.\d s$/);
    const nativo = resumenNativo(['--generar', '20000', '--semilla', '7']);
    assert.strictEqual(r[1], nativo.ETiempoAcceso);
    const progreso = await pagina.$eval('#LProgreso', (e) => e.textContent);
    assert.match(progreso, /^20000 de 20000 pedidos; \d+\.\d s transcurridos$/);

    // The mean access time's plot ends on the run's mean, and its CSV says so.
    await pagina.waitForFunction(() => {
      const d = window.piramide.experimentos.graficoCorrida();
      return d && !d.vacio;
    });
    const bajar = await descargas(pagina);
    const csv = (await bajar('grafico-corrida.csv', () => pagina.click('#GraficoCorridaCsv')))
      .toString().trim().split('\n');
    assert.strictEqual(csv[0], 'serie,Pedido de la corrida,Tiempo medio de acceso (ciclos)');
    const ultima = csv[csv.length - 1].split(',');
    assert.deepStrictEqual([ultima[0], ultima[1]], ['Tiempo medio', '20000']);
    assert.ok(Math.abs(Number(ultima[2]) - Number(nativo.ETiempoAcceso)) < 1e-3, ultima[2]);
    const svg = (await bajar('grafico-corrida.svg', () => pagina.click('#GraficoCorridaSvg'))).toString();
    assert.match(svg, /<svg[^>]*><title>Tiempo medio de acceso<\/title>/);
    const png = await bajar('grafico-corrida.png', () => pagina.click('#GraficoCorridaPng'));
    assert.strictEqual(png.subarray(1, 4).toString(), 'PNG');
    // The 3C plot: stacked bars of the three caches.
    await pagina.select('#CTipoGrafico', '3');
    await pagina.waitForFunction(() => window.piramide.experimentos.graficoCorrida().categorias.length === 3);
    assert.deepStrictEqual(pagina.errores, []);
    await pagina.close();
  },

  async barridoIgualAlNativo(navegador, url) {
    const pagina = await abrir(navegador, url);
    await pagina.click('#pestania-PestanaBarrido');
    await escribir(pagina, 'EValores1', '64..1024*2');
    const segundo = await pagina.$$eval('#CCampo2 option', (o) =>
      o.find((x) => x.textContent.endsWith('(EL2Vias)')).value);
    await pagina.select('#CCampo2', segundo);
    await escribir(pagina, 'EValores2', '1,2');
    await escribir(pagina, 'EPedidosBarrido', '3000');
    await escribir(pagina, 'ESemillaBarrido', '3');
    await pagina.click('#BIniciarBarrido');
    await pagina.evaluate(() => window.piramide.experimentos.esperarBarrido());
    const nativo = nativa_(['--generar', '3000', '--semilla', '3', '--barrido', 'EL2Tamanio=64..1024*2',
                            '--barrido', 'EL2Vias=1,2', '--salida', 'csv',
                            '--clasificar-fallos']);
    const bajar = await descargas(pagina);
    const csv = (await bajar('barrido.csv', () => pagina.click('#BExportarBarrido'))).toString();
    assert.strictEqual(csv, nativo);
    // Each point is the command's single run of its configuration.
    const filas = await pagina.evaluate(() => window.piramide.experimentos.filas());
    assert.strictEqual(filas.length, 10);
    for (const f of [filas[0], filas[7]]) {
      const campos = f.campos.flatMap(([c, v]) => ['--campo', `${c}=${v}`]);
      const uno = resumenNativo(['--generar', '3000', '--semilla', '3', ...campos]);
      assert.strictEqual(f.medidas.textoTiempoMedio, uno.ETiempoAcceso);
      assert.strictEqual(f.medidas.niveles[2].aciertos, uno.aciertosL2);
    }
    // One line per value of the second field, on a log2 axis of the sizes.
    const d = await pagina.evaluate(() => window.piramide.experimentos.graficoBarrido());
    assert.strictEqual(d.series.length, 2);
    assert.ok(d.log2);
    assert.deepStrictEqual(d.series[0].x, [64, 128, 256, 512, 1024]);
    const n = await pagina.evaluate(() => navigator.hardwareConcurrency);
    const como = await pagina.evaluate(() => window.piramide.experimentos.trabajadores());
    assert.strictEqual(como.length, Math.min(n, 10));
    assert.deepStrictEqual(pagina.errores, []);
    await pagina.close();
    // At a laptop's size and a phone's, the page is no wider than the screen.
    for (const [ancho, alto] of [[1366, 768], [360, 740]]) {
      const otra = await abrir(navegador, url, ancho, alto);
      await otra.click('#pestania-PestanaBarrido');
      await escribir(otra, 'EValores1', '64..1024*2');
      await escribir(otra, 'EPedidosBarrido', '500');
      await otra.click('#BIniciarBarrido');
      await otra.evaluate(() => window.piramide.experimentos.esperarBarrido());
      const [documento, visible] = await otra.evaluate(() => [
        document.documentElement.scrollWidth, document.documentElement.clientWidth]);
      assert.ok(documento <= visible, `${ancho}×${alto}: el documento mide ${documento}`);
      if (capturas) {
        fs.mkdirSync(capturas, { recursive: true });
        await otra.screenshot({ path: path.join(capturas, `PExperimentos-barrido-${ancho}x${alto}.png`),
                                fullPage: true });
      }
      await otra.close();
    }
  },

  async comparacionIgualAlNativo(navegador, url) {
    const ejemplos = path.resolve(__dirname, '../../ejemplos/configuraciones');
    const c02 = '02-conflictos-mapeo-directo.json';
    const c03 = '03-conflictos-cuatro-vias.json';
    for (const c of [c02, c03]) fs.copyFileSync(path.join(ejemplos, c), path.join(temporal, c));
    // A random replacement: each run's random sequence is its own, as on the command's threads.
    fs.writeFileSync(path.join(temporal, 'aleatoria.json'),
                     fs.readFileSync(path.join(ejemplos, c03), 'utf8')
                       .replace('"CDatosPolReemplazo": "LRU"', '"CDatosPolReemplazo": "Aleatoria"'));
    const bajo = 'bajo.json';
    fs.writeFileSync(path.join(temporal, bajo), fs.readFileSync(path.join(ejemplos, c03), 'utf8')
      .replace('"EL2Tamanio": "512"', '"EL2Tamanio": "6"'));
    fs.writeFileSync(path.join(temporal, 'rota.json'), '{ "formato": "piramide-configuracion", ');
    const rutaTraza = path.join(temporal, 'comparada.txt');
    fs.writeFileSync(rutaTraza, traza(20000));

    for (const [ancho, alto] of [[1366, 768], [360, 740]]) {
      const pagina = await abrir(navegador, url, ancho, alto);
      await pagina.click('#pestania-PestanaComparacion');
      const elegir = await pagina.$('#ArchivoConfiguracionComparada');
      // Bad files give the command's messages, and are not added.
      await elegir.uploadFile(path.join(temporal, 'rota.json'));
      assert.strictEqual(await mensaje(pagina) + '\n', rechazoNativo(['--comparar', 'rota.json', c02, '--generar', '10']));
      await elegir.uploadFile(path.join(temporal, bajo));
      const malo = await mensaje(pagina);
      assert.ok(malo.startsWith(`${bajo}: `), malo);
      assert.ok(rechazoNativo(['--comparar', c02, bajo, '--generar', '10']).split('\n').includes(malo), malo);
      assert.deepStrictEqual(await pagina.evaluate(() => window.piramide.experimentos.comparadas()), []);
      assert.ok(await pagina.$eval('#BComparar', (e) => e.disabled));

      // One file from the disk, one shipped example, one more file.
      await elegir.uploadFile(path.join(temporal, c02));
      await pagina.waitForFunction(() => window.piramide.experimentos.comparadas().length === 1);
      const indice = await pagina.$$eval('#CEjemploComparacion option', (o, n) =>
        o.find((x) => x.textContent === n).value, c03);
      await pagina.select('#CEjemploComparacion', indice);
      await pagina.click('#BAgregarEjemplo');
      await elegir.uploadFile(path.join(temporal, 'aleatoria.json'));
      await pagina.waitForFunction(() => window.piramide.experimentos.comparadas().length === 3);
      assert.deepStrictEqual(await pagina.evaluate(() => window.piramide.experimentos.comparadas()),
                             [c02, c03, 'aleatoria.json']);
      await escribir(pagina, 'ECantidadComparacion', '6000');
      await escribir(pagina, 'ESemillaComparacion', '3');
      await pagina.click('#BComparar');
      await pagina.evaluate(() => window.piramide.experimentos.esperarComparacion());
      const nativo = nativa_(['--comparar', c02, c03, 'aleatoria.json', '--generar', '6000',
                              '--semilla', '3', '--clasificar-fallos', '--salida', 'csv']);
      const bajar = await descargas(pagina);
      const csv = (await bajar('comparacion.csv', () => pagina.click('#BExportarTabla'))).toString();
      assert.strictEqual(csv, nativo);
      assert.match(await pagina.$eval('#LEstadoComparacion', (e) => e.textContent),
                   /^Comparación completa: 3 configuraciones, 6000 pedidos cada una$/);
      const tabla = await pagina.$$eval('#TablaComparacion tr', (f) => f.length);
      assert.strictEqual(tabla, nativo.trim().split('\n').length);
      // One curve per configuration, its CSV and pictures downloaded.
      const d = await pagina.evaluate(() => window.piramide.experimentos.graficoComparacion());
      assert.strictEqual(d.titulo, 'Tiempo medio de acceso');
      assert.deepStrictEqual(d.series.map((x) => x.nombre), [c02, c03, 'aleatoria.json']);
      assert.strictEqual(d.series[0].x[d.series[0].x.length - 1], 6000);
      const curvas = (await bajar('grafico-comparacion.csv', () => pagina.click('#GraficoComparacionCsv')))
        .toString().split('\n');
      assert.strictEqual(curvas[0], 'serie,Pedido de la corrida,Tiempo medio de acceso (ciclos)');
      const svg = (await bajar('grafico-comparacion.svg', () => pagina.click('#GraficoComparacionSvg'))).toString();
      assert.match(svg, /<svg[^>]*><title>Tiempo medio de acceso<\/title>/);
      const png = await bajar('grafico-comparacion.png', () => pagina.click('#GraficoComparacionPng'));
      assert.strictEqual(png.subarray(1, 4).toString(), 'PNG');
      await pagina.select('#CGraficoComparacion', '3');
      const l2 = await pagina.evaluate(() => window.piramide.experimentos.graficoComparacion());
      assert.strictEqual(l2.titulo, 'Tasa de aciertos acumulada: Cache L2');
      const como = await pagina.evaluate(() => window.piramide.experimentos.trabajadores());
      assert.ok(como.length >= 3 && como.every((c) => c === (url.startsWith('file:') ? 'blob' : 'trabajador')),
                como.join());
      const [documento, visible] = await pagina.evaluate(() => [
        document.documentElement.scrollWidth, document.documentElement.clientWidth]);
      assert.ok(documento <= visible, `${ancho}×${alto}: el documento mide ${documento}`);
      if (capturas && url.startsWith('http')) {
        fs.mkdirSync(capturas, { recursive: true });
        await pagina.screenshot({ path: path.join(capturas, `PExperimentos-comparacion-${ancho}x${alto}.png`),
                                  fullPage: true });
      }

      // The trace chosen in the tab, read by each configuration in its worker.
      if (ancho > 600) {
        await (await pagina.$('#ArchivoTraza')).uploadFile(rutaTraza);
        await pagina.click('#RComparacionArchivo');
        await pagina.click('#BComparar');
        await pagina.evaluate(() => window.piramide.experimentos.esperarComparacion());
        const conTraza = await pagina.evaluate(() => window.piramide.experimentos.csvComparacion());
        assert.strictEqual(conTraza, nativa_(['--comparar', c02, c03, 'aleatoria.json', '--pedidos',
                                              rutaTraza, '--clasificar-fallos', '--salida', 'csv']));
      }
      assert.deepStrictEqual(pagina.errores, []);
      await pagina.close();
    }
  },

  // The miss-rate curves of the data cache, one per associativity, in a worker: each point is the
  // command's single run of that cache at that size.
  async curvaDeFallos(navegador, url) {
    const pagina = await abrir(navegador, url);
    await pagina.click('#pestania-PestanaCurva');
    assert.strictEqual((await pagina.evaluate(() => window.piramide.experimentos.graficoCurva())).titulo,
                       'Sin curvas: elija la cache y sus tamaños y pulse "Iniciar"');
    await escribir(pagina, 'ETamaniosCurva', '64..1024*2');
    await escribir(pagina, 'ECantidadCurva', '3000');
    await escribir(pagina, 'ESemillaCurva', '2');
    await pagina.click('#BIniciarCurva');
    await pagina.evaluate(() => window.piramide.experimentos.esperarCurvas());
    const d = await pagina.evaluate(() => window.piramide.experimentos.graficoCurva());
    assert.strictEqual(d.titulo, 'Tasa de fallos de la Cache Datos según su tamaño');
    assert.ok(d.log2);
    const lineas = d.series.filter((x) => !x.soloPuntos);
    assert.deepStrictEqual(lineas.map((x) => x.nombre),
                           ['Mapeo directo', '2 vías', '4 vías', '8 vías', 'Asociativa total']);
    assert.deepStrictEqual(lineas[0].x, [64, 128, 256, 512, 1024]);
    const notas = (await pagina.$eval('#LNotasCurva', (e) => e.textContent)).split('\n');
    assert.strictEqual(notas.length, 5);
    assert.match(notas[0], /^Mapeo directo: (sin codos|codos en [\d, ]+ palabras)/);
    assert.strictEqual(await pagina.$eval('#PBCurva', (e) => e.value), 5);
    // Fully associative at 256 words: the command's run of that cache.
    const texto = nativa_(['--generar', '3000', '--semilla', '2', '--campo', 'EDatosTamanio=256',
                           '--campo', 'CDatosTipo=Asociativa total', '--campo', 'CDatosPolReemplazo=LRU']);
    const [, accesos, aciertos] = texto.match(/^Cache Datos: accesos (\d+), aciertos (\d+)/m).map(Number);
    assert.ok(Math.abs(lineas[4].y[2] - 100 * (accesos - aciertos) / accesos) < 1e-9,
              `${lineas[4].y[2]} ${accesos} ${aciertos}`);
    const bajar = await descargas(pagina);
    const csv = (await bajar('grafico-curva.csv', () => pagina.click('#GraficoCurvaCsv'))).toString();
    assert.strictEqual(csv.split('\n')[0], 'serie,Tamaño de la Cache Datos (palabras),Tasa de fallos (%)');
    if (capturas && url.startsWith('http')) {
      fs.mkdirSync(capturas, { recursive: true });
      await pagina.screenshot({ path: path.join(capturas, 'PExperimentos-curva-1366x768.png'),
                                fullPage: true });
    }
    assert.deepStrictEqual(pagina.errores, []);
    await pagina.close();
    // At a phone's size the tab is no wider than the screen.
    const telefono = await abrir(navegador, url, 360, 740);
    await telefono.click('#pestania-PestanaCurva');
    const [documento, visible] = await telefono.evaluate(() => [
      document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    assert.ok(documento <= visible, `360×740: el documento mide ${documento}`);
    if (capturas && url.startsWith('http')) {
      await telefono.screenshot({ path: path.join(capturas, 'PExperimentos-curva-360x740.png'),
                                  fullPage: true });
    }
    await telefono.close();
  },

  async trazaDeUnMillonSinDetenerLaPagina(navegador, url) {
    const pagina = await abrir(navegador, url);
    const ruta = path.join(temporal, 'millon.txt');
    if (!fs.existsSync(ruta)) fs.writeFileSync(ruta, traza(1000000));
    const elegido = await pagina.$('#ArchivoTraza');
    await elegido.uploadFile(ruta);
    await pagina.click('#RArchivo');
    const latidos = await medirRespuesta(pagina, async () => {
      await pagina.click('#BIniciar');
      await pagina.evaluate(() => window.piramide.experimentos.esperarCorrida());
    });
    const r = await pagina.$eval('#LResultado', (e) => [e.textContent, e.dataset.eTiempoAcceso]);
    assert.match(r[0], /^Corrida completa: 1000000 pedidos procesados en \d+\.\d s$/);
    const nativo = resumenNativo(['--pedidos', ruta]);
    assert.strictEqual(r[1], nativo.ETiempoAcceso);
    // The page's timers kept firing while the worker read the file (on file:// too).
    assert.ok(latidos.mayor < 500, `la página se detuvo ${latidos.mayor} ms`);

    // The processed requests, exported in the address-file format: the trace's, in order.
    const bajar = await descargas(pagina);
    const exportado = (await bajar('pedidos.txt', () => pagina.click('#BExportarPedidos'))).toString();
    const original = fs.readFileSync(ruta, 'utf8');
    assert.strictEqual(exportado.split('\n').length, original.split('\n').length);
    assert.strictEqual(exportado.slice(0, 2000), original.slice(0, 2000));

    // The same trace compressed with gzip gives the same run.
    const gz = path.join(temporal, 'millon.txt.gz');
    if (!fs.existsSync(gz)) fs.writeFileSync(gz, zlib.gzipSync(fs.readFileSync(ruta)));
    await elegido.uploadFile(gz);
    await pagina.click('#BIniciar');
    await pagina.evaluate(() => window.piramide.experimentos.esperarCorrida());
    const g = await pagina.$eval('#LResultado', (e) => [e.textContent, e.dataset.eTiempoAcceso]);
    assert.match(g[0], /^Corrida completa: 1000000 pedidos procesados/);
    assert.strictEqual(g[1], r[1]);
    if (capturas) {
      fs.mkdirSync(capturas, { recursive: true });
      await pagina.select('#CTipoGrafico', '1');
      await new Promise((res) => setTimeout(res, 300));
      await pagina.screenshot({ path: path.join(capturas, 'PExperimentos-corrida-1366x768.png'),
                                fullPage: true });
    }
    assert.deepStrictEqual(pagina.errores, []);
    await pagina.close();
  },

  // Where the browser refuses every worker, the same work runs on the page's thread, a slice at
  // a time, with the same results.
  async sinTrabajadoresEnLaPagina(navegador, url) {
    const pagina = await abrir(navegador, url, 1366, 768, () => {
      window.Worker = function Worker() { throw new Error('sin workers'); };
    });
    await escribir(pagina, 'ECantidad', '3000');
    await escribir(pagina, 'ESemillaCorrida', '5');
    await pagina.click('#BIniciar');
    await pagina.evaluate(() => window.piramide.experimentos.esperarCorrida());
    const r = await pagina.$eval('#LResultado', (e) => [e.textContent, e.dataset.eTiempoAcceso]);
    assert.match(r[0], /^Corrida completa: 3000 pedidos procesados/);
    assert.strictEqual(r[1], resumenNativo(['--generar', '3000', '--semilla', '5']).ETiempoAcceso);
    await pagina.click('#pestania-PestanaBarrido');
    await escribir(pagina, 'EValores1', '64,128');
    await escribir(pagina, 'EPedidosBarrido', '500');
    await pagina.click('#BIniciarBarrido');
    await pagina.evaluate(() => window.piramide.experimentos.esperarBarrido());
    const csv = await pagina.evaluate(() => window.piramide.experimentos.csvBarrido());
    assert.strictEqual(csv, nativa_(['--generar', '500', '--semilla', '1', '--barrido', 'EL2Tamanio=64,128',
                                     '--salida', 'csv', '--clasificar-fallos']));
    // Two shipped examples compared on the page's thread.
    await pagina.click('#pestania-PestanaComparacion');
    for (const n of ['02-conflictos-mapeo-directo.json', '03-conflictos-cuatro-vias.json']) {
      await pagina.select('#CEjemploComparacion', await pagina.$$eval('#CEjemploComparacion option',
        (o, nombre) => o.find((x) => x.textContent === nombre).value, n));
      await pagina.click('#BAgregarEjemplo');
    }
    await escribir(pagina, 'ECantidadComparacion', '700');
    await pagina.click('#BComparar');
    await pagina.evaluate(() => window.piramide.experimentos.esperarComparacion());
    const ejemplos = path.resolve(__dirname, '../../ejemplos/configuraciones');
    assert.strictEqual(await pagina.evaluate(() => window.piramide.experimentos.csvComparacion()),
                       nativa_(['--comparar', '02-conflictos-mapeo-directo.json',
                                '03-conflictos-cuatro-vias.json', '--generar', '700', '--semilla', '1',
                                '--clasificar-fallos', '--salida', 'csv'], ejemplos));
    const como = await pagina.evaluate(() => window.piramide.experimentos.trabajadores());
    assert.ok(como.every((c) => c === 'pagina'), como.join());
    await pagina.close();
  },

  async numerosMalosSeDicen(navegador, url) {
    const pagina = await abrir(navegador, url);
    await escribir(pagina, 'ECantidad', '12a');
    await pagina.click('#BIniciar');
    assert.strictEqual(await mensaje(pagina), "'12a' no es un valor entero válido");
    await escribir(pagina, 'ECantidad', '0');
    await pagina.click('#BIniciar');
    assert.strictEqual(await mensaje(pagina), 'La cantidad de pedidos debe estar entre 1 y 100000000');
    await pagina.click('#pestania-PestanaBarrido');
    await escribir(pagina, 'EValores1', '64..8');
    await pagina.click('#BIniciarBarrido');
    assert.match(await mensaje(pagina), /^Barrido/);
    // Nothing ran.
    assert.strictEqual(await pagina.$eval('#LResultado', (e) => e.textContent), 'Todavía no hay una corrida');
    await pagina.close();
  },

  async trazaMalaDiceSuLinea(navegador, url) {
    const pagina = await abrir(navegador, url);
    const ruta = path.join(temporal, 'mala.txt');
    fs.writeFileSync(ruta, '1 10\n2 20\nesto no\n');
    await (await pagina.$('#ArchivoTraza')).uploadFile(ruta);
    await pagina.click('#RArchivo');
    await pagina.click('#BIniciar');
    await pagina.evaluate(() => window.piramide.experimentos.esperarCorrida());
    const texto = await pagina.$eval('#LResultado', (e) => e.textContent);
    assert.match(texto, /^Corrida completa: 2 pedidos procesados en \d+\.\d s; la corrida se detuvo: Línea 3 no válida: "esto no"/);
    await pagina.close();
  },
};

(async () => {
  const navegador = await lanzar(sistema);
  const servidor = await servir(path.resolve(web));
  const archivo = 'file://' + path.resolve(web, 'index.html');
  const local = `http://127.0.0.1:${servidor.address().port}/index.html`;
  let fallas = 0;
  try {
    for (const [nombre, caso] of Object.entries(casos)) {
      for (const url of [archivo, local]) {
        const donde = url.startsWith('file:') ? 'file://' : 'servidor';
        try {
          await caso(navegador, url);
          console.log(`bien  ${nombre} (${donde})`);
        } catch (error) {
          fallas++;
          console.log(`FALLA ${nombre} (${donde}): ${error.stack}`);
        }
      }
    }
  } finally {
    await navegador.cerrar();
    servidor.close();
    fs.rmSync(temporal, { recursive: true, force: true });
  }
  console.log(fallas ? `${fallas} casos fallaron` : 'todos los casos bien');
  process.exit(fallas ? 1 : 0);
})();
