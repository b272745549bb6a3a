// The page's inspection panels and exercise mode in headless Chromium, driven by puppeteer-core,
// against the native command: "Estadísticas" shows the counts of --estadisticas-csv, "Eventos del
// pedido" the rows of --salida csv through a window of rows (never every row in the page), a
// click on an event moves the stepper there, "Contenido de la jerarquía" shows the occupancy the
// counts imply and where "Ir a dirección" finds a word, an exercise played in the page exports a
// sheet that --respuestas grades with the page's score, and the free mode asks and grades. Leaves
// screenshots of each panel at 1366×768 and 360×740. Exits with 77 (skipped) without the site,
// Chromium or puppeteer-core.
//   node navegador_inspeccion.js NATIVE_COMMAND BUILD_WEB_FOLDER MODULES_FOLDER SOURCE_FOLDER
//        [SCREENSHOTS_FOLDER]
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { preparar, lanzar, quieta, mensajesDe, CSS_ID, escribir } = require('./comun');

const [nativaDada, web, modulos, fuente, capturas] = process.argv.slice(2);
const nativa = path.resolve(nativaDada);

const sistema = preparar(web, modulos);

const carpetaTemporal = () => fs.mkdtempSync(path.join(os.tmpdir(), 'piramide-inspeccion-'));

// The native command in a folder of its own with the files given: its output and the files it
// wrote there.
function correrNativa(argumentos, archivos = {}) {
  const carpeta = carpetaTemporal();
  for (const [nombre, contenido] of Object.entries(archivos)) {
    fs.writeFileSync(path.join(carpeta, nombre), contenido);
  }
  const r = spawnSync(nativa, argumentos,
                      { cwd: carpeta, env: { ...process.env, LC_ALL: 'C' }, maxBuffer: 1 << 28 });
  const escritos = Object.fromEntries(fs.readdirSync(carpeta).map(
    (n) => [n, fs.readFileSync(path.join(carpeta, n), 'utf8')]));
  fs.rmSync(carpeta, { recursive: true });
  return { estado: r.status, salida: r.stdout.toString(), errores: r.stderr.toString(), escritos };
}

// CSV records (RFC 4180 quotes), as the command writes them.
function registrosCsv(texto) {
  const registros = [];
  let campo = '';
  let registro = [];
  let comillas = false;
  for (let i = 0; i < texto.length; i++) {
    const c = texto[i];
    if (comillas) {
      if (c === '"' && texto[i + 1] === '"') { campo += '"'; i++; } else if (c === '"') comillas = false;
      else campo += c;
    } else if (c === '"') comillas = true;
    else if (c === ',') { registro.push(campo); campo = ''; }
    else if (c === '\n') { registro.push(campo); registros.push(registro); registro = []; campo = ''; }
    else if (c !== '\r') campo += c;
  }
  if (campo || registro.length) { registro.push(campo); registros.push(registro); }
  return registros;
}


async function abrir(navegador, consulta = '', ancho = 1366, alto = 768) {
  const pagina = await navegador.newPage();
  const errores = [];
  pagina.on('pageerror', (e) => errores.push(String(e)));
  const telefono = ancho < 600;
  await pagina.setViewport({ width: ancho, height: alto, isMobile: telefono, hasTouch: telefono });
  await pagina.goto('file://' + path.resolve(web, 'index.html') + consulta);
  await pagina.waitForFunction(() => document.body.dataset.listo === '1'
                                     || document.querySelector('.version.error'));
  await pagina.evaluate(() => window.piramide.ejercicioListo);
  await quieta(pagina);
  pagina.errores = errores;
  return pagina;
}

// Typed requests on the main page, each with no message.
async function procesar(pagina, pedidos) {
  const tipos = { 1: 'Lectura a Cache Código', 2: 'Lectura a Cache Datos', 3: 'Escritura a Cache Datos' };
  for (const [tipo, direccion] of pedidos) {
    await pagina.select('#CTipoPedido', tipos[tipo]);
    await escribir(pagina, 'EDir', String(direccion));
    assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#Button1')), []);
  }
}

const panel = (pagina, id) => pagina.evaluate((id) => window.piramide.paneles.elegir(id), id);
const texto = (pagina, id) => pagina.$eval(`#${CSS_ID(id)}`, (e) => e.textContent);

async function captura(pagina, nombre) {
  if (!capturas) return;
  fs.mkdirSync(capturas, { recursive: true });
  const { width, height } = pagina.viewport();
  await pagina.screenshot({ path: path.join(capturas, `${nombre}-${width}x${height}.png`), fullPage: true });
}

// Nothing leaves the page's width, at both sizes.
async function sinDesborde(pagina, cual) {
  const { documento, visible } = await pagina.evaluate(() => ({
    documento: document.documentElement.scrollWidth, visible: document.documentElement.clientWidth }));
  assert.ok(documento <= visible, `${cual}: el documento mide ${documento} de ${visible}`);
}

const PEDIDOS = [[2, 0], [2, 8], [2, 4096], [3, 4096], [2, 100000], [1, 0], [1, 64], [2, 0]];

const casos = {
  // The statistics panel shows the counts and results of --estadisticas-csv for the same run.
  async estadisticas(navegador) {
    const traza = PEDIDOS.map((p) => p.join(' ')).join('\n') + '\n';
    const r = correrNativa(['--pedidos', 'traza.txt', '--clasificar-fallos', '--separador', '.',
                      '--estadisticas-csv', 'e.csv'], { 'traza.txt': traza });
    assert.strictEqual(r.estado, 0, r.errores);
    const registros = registrosCsv(r.escritos['e.csv']);
    const pagina = await abrir(navegador);
    await procesar(pagina, PEDIDOS);
    await panel(pagina, 'VentanaEstadisticas');
    const tabla = await pagina.$$eval('#TablaEstadisticas tbody tr',
      (filas) => filas.map((f) => [...f.children].map((c) => c.textContent)));
    const cabecera = registros[0];
    const columna = (fila, nombre) => fila[cabecera.indexOf(nombre)];
    for (const [i, fila] of tabla.entries()) {
      const esperada = registros[i + 1];
      const tasa = Number(columna(esperada, 'accesos')) > 0
        ? (100 * Number(columna(esperada, 'aciertos')) / Number(columna(esperada, 'accesos'))).toFixed(2) + ' %' : '';
      assert.deepStrictEqual(fila, [
        columna(esperada, 'nivel'), columna(esperada, 'lecturas'), columna(esperada, 'escrituras'),
        columna(esperada, 'aciertos'), columna(esperada, 'fallos'), tasa,
        columna(esperada, 'reemplazos'), columna(esperada, 'escrituras al inferior'),
        columna(esperada, 'escrituras directas'), columna(esperada, 'fallos obligatorios'),
        columna(esperada, 'fallos de capacidad'), columna(esperada, 'fallos de conflicto')], `nivel ${i}`);
    }
    const pedidos = registros.find((f) => f[0] === 'Pedidos procesados');
    assert.strictEqual(await texto(pagina, 'RPedidos'), pedidos[1]);
    assert.strictEqual(await texto(pagina, 'RETiempoAcceso'),
                       await pagina.$eval('#ETiempoAcceso', (e) => e.value));
    assert.deepStrictEqual(pagina.errores, []);
    for (const [ancho, alto] of [[1366, 768], [360, 740]]) {
      // The same page narrower (a change to touch would load it again).
      await pagina.setViewport({ width: ancho, height: alto });
      await sinDesborde(pagina, `estadísticas ${ancho}×${alto}`);
      await captura(pagina, 'estadisticas');
    }
    await pagina.close();
  },

  // The events panel: the rows of --salida csv for the last request, only the rows in sight in
  // the page; a click on one puts the stepper on its first cycle with its description.
  async eventos(navegador) {
    const traza = PEDIDOS.map((p) => p.join(' ')).join('\n') + '\n';
    const r = correrNativa(['--pedidos', 'traza.txt', '--salida', 'csv'], { 'traza.txt': traza });
    assert.strictEqual(r.estado, 0, r.errores);
    // The fifth request misses down to the disk: the most events.
    const todas = registrosCsv(r.salida).slice(1).filter((f) => f[0] === '5').map((f) => f.slice(1));
    const pagina = await abrir(navegador);
    await procesar(pagina, PEDIDOS.slice(0, 5));
    await panel(pagina, 'VentanaEventos');
    const { cantidad, enPagina } = await pagina.evaluate(() => ({
      cantidad: window.piramide.inspeccion.tablaEventos.cantidad(),
      enPagina: document.querySelectorAll('#TablaEventos .fila').length }));
    assert.strictEqual(cantidad, todas.length);
    assert.ok(enPagina > 0 && enPagina < todas.length, `${enPagina} filas en la página de ${todas.length}`);
    // Every row, scrolled into sight a window at a time, as the command wrote it.
    const vistas = new Map();
    for (let desde = 0; desde < cantidad; desde += 5) {
      await pagina.evaluate((f) => window.piramide.inspeccion.tablaEventos.mostrarFila(f), desde);
      for (const [fila, celdas] of await pagina.$$eval('#TablaEventos .fila',
        (filas) => filas.map((f) => [Number(f.dataset.fila), [...f.children].map((c) => c.textContent)]))) {
        vistas.set(fila, celdas);
      }
    }
    // The command's columns, then the cause of the miss an event shows: this request misses in
    // the data cache and the L2 for the first time.
    const filas = [...Array(cantidad).keys()].map((i) => vistas.get(i));
    assert.deepStrictEqual(filas.map((f) => f.slice(0, todas[0].length)), todas);
    const causas = filas.map((f) => f[todas[0].length]).filter((c) => c !== '');
    assert.ok(causas.length >= 2 && causas.every((c) => c.startsWith('Fallo obligatorio')), causas.join('; '));
    // A click on an event: the stepper on its first cycle, the description box its text, the
    // row marked.
    const elegido = Math.floor(cantidad / 2);
    await pagina.evaluate((f) => {
      document.getElementById('TablaEventos').scrollIntoView({ block: 'center' });
      window.piramide.inspeccion.tablaEventos.mostrarFila(f);
    }, elegido);
    // Where a person clicks: on the row as it is in sight once the scroll has been drawn (the
    // table draws its rows anew as it scrolls, so no element is held).
    await pagina.evaluate(() => new Promise((listo) => requestAnimationFrame(() => requestAnimationFrame(listo))));
    const caja = await pagina.$eval(`#TablaEventos .fila[data-fila="${elegido}"]`, (f) => {
      const r = f.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await pagina.mouse.click(caja.x, caja.y);
    await quieta(pagina);
    const { ECA, Memo1 } = await pagina.evaluate(() => ({
      ECA: document.getElementById('ECA').value, Memo1: document.getElementById('Memo1').value }));
    assert.strictEqual(ECA, todas[elegido][0]);
    assert.strictEqual(Memo1, todas[elegido][5]);
    assert.ok(await pagina.$eval(`#TablaEventos .fila[data-fila="${elegido}"]`,
                                 (f) => f.classList.contains('resaltada')));
    // "Avanzar" moves the mark along.
    await mensajesDe(pagina, () => pagina.click('#BAvanzar'));
    const marcada = await pagina.$eval('#TablaEventos .fila.resaltada', (f) => Number(f.dataset.fila));
    assert.ok(marcada === elegido || marcada === elegido + 1, `marcada ${marcada}`);
    // The cycles per level add up to the request's cycles.
    const leyenda = await texto(pagina, 'LeyendaCiclos');
    const suma = [...leyenda.matchAll(/: (\d+) ciclos/g)].reduce((s, m) => s + Number(m[1]), 0);
    assert.strictEqual(suma, todas.reduce((s, f) => s + Number(f[1]), 0), leyenda);
    assert.deepStrictEqual(pagina.errores, []);
    for (const [ancho, alto] of [[1366, 768], [360, 740]]) {
      // The same page narrower (a change to touch would load it again).
      await pagina.setViewport({ width: ancho, height: alto });
      await sinDesborde(pagina, `eventos ${ancho}×${alto}`);
      await captura(pagina, 'eventos');
    }
    await pagina.close();
  },

  // The contents panel: the occupancy the command's counts imply, the rows through a window,
  // the stepper's entry marked, "Ir a dirección" and its refusal, the state before the request.
  async contenido(navegador) {
    // A RAM of few frames, so that the page table is shown whole.
    const lecturas = [[2, 0], [2, 8], [2, 16], [2, 0], [2, 4096], [2, 100000]];
    const traza = lecturas.map((p) => p.join(' ')).join('\n') + '\n';
    const r = correrNativa(['--pedidos', 'traza.txt', '--separador', '.', '--estadisticas-csv', 'e.csv'],
                     { 'traza.txt': traza });
    assert.strictEqual(r.estado, 0, r.errores);
    const registros = registrosCsv(r.escritos['e.csv']);
    const cabecera = registros[0];
    const de = (nivel, nombre) => Number(registros.find((f) => f[0] === nivel)[cabecera.indexOf(nombre)]);
    const pagina = await abrir(navegador);
    await procesar(pagina, lecturas);
    await panel(pagina, 'VentanaContenido');
    await pagina.click('#pestania-PestanaDatos');
    // Reads only: every miss placed a block, every replacement took one out.
    const ocupadas = de('Cache Datos', 'fallos') - de('Cache Datos', 'reemplazos');
    assert.match(await texto(pagina, 'LOcupacionDatos'), new RegExp(`^Líneas ocupadas: ${ocupadas} de \\d+$`));
    const marcos = de('RAM', 'fallos') - de('RAM', 'reemplazos');
    await pagina.click('#pestania-PestanaRAM');
    assert.match(await texto(pagina, 'LOcupacionRAM'), new RegExp(`^Marcos ocupados: ${marcos} de \\d+$`));
    await pagina.click('#pestania-PestanaDatos');
    const { filas, enPagina } = await pagina.evaluate(() => ({
      filas: Number(document.getElementById('TablaDatos').getAttribute('aria-rowcount')) - 1,
      enPagina: document.querySelectorAll('#TablaDatos .fila').length }));
    assert.ok(filas > enPagina, `${enPagina} filas en la página de ${filas}`);
    // "Solo ocupadas": the occupied rows only, every one valid.
    await pagina.click('#CSoloOcupadas');
    const validas = await pagina.$$eval('#TablaDatos .fila', (f) => f.map((x) => x.children[2].textContent));
    assert.strictEqual(validas.length, ocupadas);
    assert.ok(validas.every((v) => v === 'Sí'), validas.join());
    await pagina.click('#CSoloOcupadas');
    // "Ir a dirección": where word 4096 is, in every level, and its row chosen.
    await escribir(pagina, 'EIrDireccion', '4096');
    await pagina.click('#BIrDireccion');
    const ubicacion = await texto(pagina, 'LUbicacionDireccion');
    assert.match(ubicacion, /^Dirección 4096:\nCache Código: .*\nCache Datos: .*está.*\nCache L2: .*\nRAM: página \d+ .*está en el marco \d+$/);
    const elegida = await pagina.$eval('#TablaDatos .fila.elegida', (f) => [...f.children].map((c) => c.textContent));
    assert.strictEqual(elegida[2], 'Sí');
    assert.strictEqual(elegida[6], '4096');
    await escribir(pagina, 'EIrDireccion', 'doce');
    await pagina.click('#BIrDireccion');
    assert.notStrictEqual(await pagina.$eval('#LMensajeDireccion', (e) => e.hidden), true);
    assert.ok((await texto(pagina, 'LMensajeDireccion')).includes('doce'));
    // The stepper's entry: stepping the last request marks its line in the level it works in.
    await mensajesDe(pagina, () => pagina.click('#BAvanzar'));
    const resaltada = await pagina.$$eval('.nivel:not([hidden]) .fila.resaltada', (f) => f.length);
    assert.strictEqual(resaltada, 1);
    // The state before the last request: one block fewer where it placed one.
    await pagina.click('#pestania-PestanaDatos');
    await pagina.click('#CSeguirPaso');
    await pagina.click('#CEstadoAnterior');
    assert.match(await texto(pagina, 'LOcupacionDatos'), new RegExp(`^Líneas ocupadas: ${ocupadas - 1} de`));
    await pagina.click('#CEstadoAnterior');
    assert.match(await texto(pagina, 'LCambiosDatos'), /^Cambios del pedido: Línea \d+: ubicación/);
    assert.deepStrictEqual(pagina.errores, []);
    for (const [ancho, alto] of [[1366, 768], [360, 740]]) {
      // The same page narrower (a change to touch would load it again).
      await pagina.setViewport({ width: ancho, height: alto });
      await sinDesborde(pagina, `contenido ${ancho}×${alto}`);
      await captura(pagina, 'contenido');
    }
    await pagina.close();
  },

  // An exercise named in the address, answered in the page: its downloaded sheet, graded by
  // the command, scores what the page scored; a request given on the main page is refused.
  async ejercicio(navegador) {
    const nombre = '02-conjuntos-lru';
    const pagina = await abrir(navegador, `?ejercicio=${nombre}`);
    const descargas = carpetaTemporal();
    const cdp = await pagina.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: descargas });
    assert.strictEqual(await pagina.$eval('#pestania-VentanaEjercicio', (e) => e.getAttribute('aria-selected')), 'true');
    assert.match(await texto(pagina, 'LPedidoEjercicio'), /^Pedido 1 de \d+: /);
    const desvio = await mensajesDe(pagina, () => pagina.click('#Button1'));
    assert.strictEqual(desvio.length, 1);
    assert.match(desvio[0], /^Durante un ejercicio los pedidos los da el ejercicio/);
    assert.strictEqual(await pagina.$eval('#ECR', (e) => e.value), '0');
    let pedido = 0;
    for (;;) {
      // Some answers right, some wrong, some empty: the first option, or a number.
      const preguntas = await pagina.$$eval('#FormularioPreguntas .pregunta', (filas) => filas.map((f) => ({
        radio: f.querySelector('input[type="radio"]') ? f.querySelector('input[type="radio"]').id : null,
        caja: f.querySelector('input[type="text"]') ? f.querySelector('input[type="text"]').id : null,
        lista: f.querySelector('select') ? f.querySelector('select').id : null })));
      for (const [i, p] of preguntas.entries()) {
        if ((i + pedido) % 4 === 3) continue;
        if (p.radio) await pagina.click(`#${CSS_ID(p.radio)}`);
        else if (p.caja) await pagina.type(`#${CSS_ID(p.caja)}`, String((i * 7 + pedido) % 5));
        else if (p.lista) {
          const valor = await pagina.$eval(`#${CSS_ID(p.lista)}`, (s) => s.options[1].value);
          await pagina.select(`#${CSS_ID(p.lista)}`, valor);
        }
      }
      assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#BComprobar')), []);
      pedido++;
      const veredictos = await pagina.$$eval('#FormularioPreguntas .veredicto', (v) => v.map((x) => x.textContent));
      assert.strictEqual(veredictos.length, preguntas.length);
      assert.ok(veredictos.every((v) => /^[✓✗] (Bien|Mal): ./.test(v)), veredictos.join('\n'));
      assert.match(await texto(pagina, 'LPuntajePedido'), /^Puntaje del pedido: \d+ de \d+$/);
      if (await pagina.$eval('#BSiguiente', (b) => b.disabled)) break;
      await mensajesDe(pagina, () => pagina.click('#BSiguiente'));
    }
    assert.match(await texto(pagina, 'LAvisoEjercicio'), /^Ejercicio terminado\. Puntaje final: /);
    if (pedido === 1) await captura(pagina, 'ejercicio');
    const puntaje = (await texto(pagina, 'LPuntajeSesion')).replace('Puntaje de la sesión: ', '');
    await pagina.click('#BExportarRespuestas');
    const hoja = path.join(descargas, 'respuestas.csv');
    for (let i = 0; i < 100 && !fs.existsSync(hoja); i++) await new Promise((l) => setTimeout(l, 50));
    const r = correrNativa(['--ejercicio', path.join(path.resolve(fuente), 'ejemplos', 'ejercicios', `${nombre}.json`),
                      '--respuestas', 'hoja.csv'], { 'hoja.csv': fs.readFileSync(hoja) });
    assert.strictEqual(r.estado, 0, r.errores);
    assert.ok(r.salida.trimEnd().endsWith(`Total: ${puntaje}`), `${r.salida}\nla página: ${puntaje}`);
    fs.rmSync(descargas, { recursive: true });
    assert.deepStrictEqual(pagina.errores, []);
    await pagina.close();
  },

  // "Abrir ejercicio…" with a file, the form at both sizes; a file that is no exercise is
  // refused with the reader's message and changes nothing.
  async abrirEjercicio(navegador) {
    for (const [ancho, alto] of [[1366, 768], [360, 740]]) {
      const pagina = await abrir(navegador, '', ancho, alto);
      await pagina.click('#pestania-VentanaEjercicio');
      const [elegir] = await Promise.all([pagina.waitForFileChooser(), pagina.click('#AAbrirEjercicio')]);
      await elegir.accept([path.join(path.resolve(fuente), 'ejemplos', 'ejercicios', '01-mapeo-directo.json')]);
      await pagina.waitForFunction(() => document.getElementById('LPedidoEjercicio').textContent.startsWith('Pedido 1'));
      await quieta(pagina);
      assert.strictEqual(await texto(pagina, 'LTituloEjercicio'), 'Aciertos y fallos en mapeo directo');
      // The pages show the exercise's configuration.
      assert.strictEqual(await pagina.$eval('#EDatosTamanio', (e) => e.value), '64');
      await sinDesborde(pagina, `ejercicio ${ancho}×${alto}`);
      await captura(pagina, 'ejercicio');
      const malo = path.join(carpetaTemporal(), 'malo.json');
      fs.writeFileSync(malo, '{"formato": 1');
      const [otro] = await Promise.all([pagina.waitForFileChooser(), pagina.click('#AAbrirEjercicio')]);
      const vistos = await mensajesDe(pagina, async () => {
        await otro.accept([malo]);
        await pagina.waitForFunction(() => document.getElementById('mensaje').open);
      });
      assert.strictEqual(vistos.length, 1);
      assert.match(vistos[0], /malo\.json no es JSON/i);
      assert.strictEqual(await texto(pagina, 'LTituloEjercicio'), 'Aciertos y fallos en mapeo directo');
      // One too large is refused by its size, unread.
      const grande = path.join(path.dirname(malo), 'grande.json');
      fs.writeFileSync(grande, ' '.repeat((1 << 20) + 1));
      const [tercero] = await Promise.all([pagina.waitForFileChooser(), pagina.click('#AAbrirEjercicio')]);
      const avisos = await mensajesDe(pagina, async () => {
        await tercero.accept([grande]);
        await pagina.waitForFunction(() => document.getElementById('mensaje').open);
      });
      assert.deepStrictEqual(avisos, ['El archivo "grande.json" es demasiado grande para ser un ejercicio']);
      fs.rmSync(path.dirname(malo), { recursive: true });
      assert.deepStrictEqual(pagina.errores, []);
      await pagina.close();
    }
  },

  // The free mode: "Modo ejercicio" on, a request typed on the main page is asked about before
  // it is processed, "Comprobar" grades it and processes it; "Siguiente" asks the generator's.
  async libre(navegador) {
    const pagina = await abrir(navegador);
    await pagina.click('#pestania-VentanaEjercicio');
    await pagina.click('#AModoEjercicio');
    await quieta(pagina);
    assert.strictEqual(await texto(pagina, 'LTituloEjercicio'), 'Ejercicio libre');
    assert.ok(await pagina.$eval('#BComprobar', (b) => b.disabled));
    await pagina.select('#CTipoPedido', 'Lectura a Cache Datos');
    await escribir(pagina, 'EDir', '4096');
    assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#Button1')), []);
    assert.strictEqual(await texto(pagina, 'LPedidoEjercicio'), 'Pedido 1: Lectura a Cache Datos, dirección 4096');
    // Not processed yet: no events.
    assert.strictEqual(await pagina.$eval('#ECR', (e) => e.value), '0');
    await pagina.click('#FormularioPreguntas input[type="radio"][value="fallo"]');
    assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#BComprobar')), []);
    assert.strictEqual(await pagina.$eval('#FormularioPreguntas .veredicto', (v) => v.textContent.slice(0, 6)), '✓ Bien');
    assert.notStrictEqual(await pagina.$eval('#ECR', (e) => e.value), '0');
    assert.match(await texto(pagina, 'LPuntajeSesion'), /^Puntaje de la sesión: [1-9]\d* de \d+/);
    await mensajesDe(pagina, () => pagina.click('#BSiguiente'));
    assert.match(await texto(pagina, 'LPedidoEjercicio'), /^Pedido 2: /);
    // Off: the main page processes requests again.
    await pagina.click('#AModoEjercicio');
    await escribir(pagina, 'EDir', '8');
    assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#Button1')), []);
    assert.strictEqual(await pagina.$eval('#EDir', (e) => e.value), '8');
    assert.deepStrictEqual(pagina.errores, []);
    await pagina.close();
  },
};

(async () => {
  const navegador = await lanzar(sistema);
  let fallas = 0;
  try {
    for (const [nombre, caso] of Object.entries(casos)) {
      try {
        await caso(navegador);
        console.log(`bien  ${nombre}`);
      } catch (error) {
        fallas++;
        console.log(`FALLA ${nombre}: ${error.stack}`);
      }
    }
  } finally {
    await navegador.cerrar();
  }
  console.log(fallas ? `${fallas} casos fallaron` : 'todos los casos bien');
  process.exit(fallas ? 1 : 0);
})();
