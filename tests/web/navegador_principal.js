// The main window's remaining parts on the page (build/web/index.html) in headless Chromium,
// against the native command: the generator's modes and "Abrir", the two system settings, the
// configuration files opened and saved, the shipped examples, a link's #config= and ?ejemplo=,
// the help pages, and the installed site working with no network. Exits with 77 (skipped)
// without the site, Chromium or puppeteer-core.
//   node navegador_principal.js NATIVE_COMMAND BUILD_WEB_FOLDER MODULES_FOLDER SOURCE_FOLDER
//        [SCREENSHOTS_FOLDER]
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { preparar, lanzar, servir, escribir } = require('./comun');

const [nativaDada, web, modulos, fuente, capturas] = process.argv.slice(2);
const nativa = path.resolve(nativaDada);
const programas = preparar(web, modulos);

// The native command in a folder of its own with the files given: {estado, salida, errores,
// archivos: the folder's files afterwards}.
function nativaEn(argumentos, archivos = {}) {
  const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), 'piramide-principal-'));
  for (const [nombre, contenido] of Object.entries(archivos)) {
    fs.writeFileSync(path.join(carpeta, nombre), contenido);
  }
  const r = spawnSync(nativa, argumentos, { cwd: carpeta, env: { ...process.env, LC_ALL: 'C' },
                                            maxBuffer: 1 << 28 });
  const escritos = Object.fromEntries(fs.readdirSync(carpeta).map(
    (n) => [n, fs.readFileSync(path.join(carpeta, n), 'utf8')]));
  fs.rmSync(carpeta, { recursive: true });
  return { estado: r.status, salida: r.stdout.toString(), errores: r.stderr.toString(),
           archivos: escritos };
}
const jsonl = (argumentos, archivos) => {
  const r = nativaEn([...argumentos, '--salida', 'jsonl'], archivos);
  assert.strictEqual(r.estado, 0, r.errores);
  return r.salida.trim().split('\n').map((l) => JSON.parse(l));
};
const mensajesNativos = (argumentos, archivos) =>
  nativaEn(argumentos, archivos).errores.trimEnd().split('\n');

const FIJOS = ['EFalloL2', 'EFalloRAM', 'EFalloDisco', 'EVelocidadRAM', 'EVelocidadDisco'];
const TIPOS = { 1: 'Lectura a Cache Código', 2: 'Lectura a Cache Datos', 3: 'Escritura a Cache Datos' };
const valores = (pagina, ids) => pagina.evaluate(
  (ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])), ids);
const habilitados = (pagina, ids) => pagina.evaluate((ids) => Object.fromEntries(
  ids.map((id) => [id, !document.getElementById(id).disabled])), ids);
// The hierarchy's fixed fields as the command's assembly gives them.
const fijosDe = (lineas) => Object.fromEntries(FIJOS.map((id) => [id, lineas[0].ensamblado[id]]));

// The messages the boxes showed while hacer() ran, each accepted as it opened. A file is read
// before its action starts: the page is given a moment for it, and then its action.
async function mensajesDe(pagina, hacer) {
  const vistos = [];
  await hacer();
  await new Promise((listo) => setTimeout(listo, 250));
  for (;;) {
    await pagina.evaluate(() => Promise.race([
      window.piramide.esperar(),
      new Promise((listo) => {
        const caja = document.getElementById('mensaje');
        if (caja.open) listo();
        new MutationObserver(() => caja.open && listo()).observe(caja, { attributes: true });
      })]));
    const abierta = await pagina.evaluate(() => document.getElementById('mensaje').open);
    if (!abierta) break;
    vistos.push(await pagina.$eval('#mensaje-texto', (e) => e.textContent));
    await pagina.keyboard.press('Enter');
    await pagina.waitForFunction(() => !document.getElementById('mensaje').open);
  }
  await pagina.evaluate(() => window.piramide.esperar());
  return vistos;
}


// The page opened, ready; conDialogos false takes the browser's file dialogs away, so that the
// page uses a file input and a download, which the test can drive.
async function abrir(navegador, url, { ancho = 1366, alto = 768, conDialogos = false } = {}) {
  const pagina = await navegador.newPage();
  const errores = [];
  pagina.on('pageerror', (e) => errores.push(String(e)));
  const telefono = ancho < 600;
  await pagina.setViewport({ width: ancho, height: alto, isMobile: telefono, hasTouch: telefono });
  if (!conDialogos) {
    await pagina.evaluateOnNewDocument(() => {
      delete window.showOpenFilePicker;
      delete window.showSaveFilePicker;
    });
  }
  await pagina.goto(url);
  await pagina.waitForFunction(() => document.body.dataset.listo === '1'
                                     || document.querySelector('.version.error'));
  assert.deepStrictEqual(errores, []);
  assert.match(await pagina.$eval('#version', (e) => e.textContent), /^piramide-cli \d/);
  pagina.errores = errores;
  return pagina;
}

// Chooses the file (a path) in the file input the click opens.
async function elegirArchivo(pagina, selector, ruta) {
  const [eleccion] = await Promise.all([pagina.waitForFileChooser(), pagina.click(selector)]);
  await eleccion.accept([ruta]);
}

async function menu(pagina, id) {
  await pagina.click('#BMenu');
  await pagina.waitForSelector(`#${id}`, { visible: true });
  await pagina.click(`#${id}`);
}

const temporal = fs.mkdtempSync(path.join(os.tmpdir(), 'piramide-principal-archivos-'));
const ejemplo = (nombre) => fs.readFileSync(
  path.join(fuente, 'ejemplos', 'configuraciones', `${nombre}.json`), 'utf8');

const casos = {
  // The four modes: each enables its own settings only; a code-only share leaves the kinds of
  // request without meaning.
  async modosDelGenerador(navegador, url) {
    const pagina = await abrir(navegador, url);
    await pagina.evaluate(() => window.piramide.elegir('TabSheet1'));
    const propios = ['EGArchivo', 'BAbrir', 'EGInicio', 'EGIncremento', 'CGRepeticion'];
    const radios = await pagina.$$eval('#TabSheet1 input[type="radio"]', (r) =>
      r.map((e) => [e.id, e.labels[0].textContent.trim(), e.checked]));
    assert.deepStrictEqual(radios, [['RBAzar', 'Direcciones al azar', true],
      ['RBArchivo', 'Direcciones de archivo', false],
      ['RBSecuenciales', 'Direcciones secuenciales', false],
      ['RBRepeticiones', 'Direcciones con repetición', false]]);
    const tabla = [
      ['RBAzar', []],
      ['RBArchivo', ['EGArchivo', 'BAbrir']],
      ['RBSecuenciales', ['EGInicio', 'EGIncremento']],
      ['RBRepeticiones', ['CGRepeticion']],
    ];
    for (const [radio, activos] of [...tabla.slice(1), tabla[0]]) {
      await pagina.click(`#${radio}`);
      assert.deepStrictEqual(await habilitados(pagina, propios), Object.fromEntries(
        propios.map((id) => [id, activos.includes(id)])), radio);
    }
    const grupos = await pagina.$$eval('#TabSheet1 fieldset', (g) =>
      g.map((e) => [e.id, e.querySelector('legend').textContent,
                    [...e.querySelectorAll('select')].map((l) => l.id)]));
    assert.deepStrictEqual(grupos, [['GDestino', 'Proporción de destino de pedidos', ['CPCC', 'CPCD']],
      ['GroupBox8', 'Proporción de tipo de pedidos', ['CPL', 'CPE']]]);
    await pagina.select('#CPCC', '100 %');
    assert.deepStrictEqual(await habilitados(pagina, ['CPL', 'CPE', 'GroupBox8', 'GDestino']),
                           { CPL: false, CPE: false, GroupBox8: false, GDestino: true });
    assert.strictEqual(await pagina.$eval('#CPCD', (e) => e.value), '0 %');
    await pagina.select('#CPCD', '10 %');
    assert.deepStrictEqual(await habilitados(pagina, ['CPL', 'CPE']), { CPL: true, CPE: true });
    // Sequential addresses from 40 by 3, as the command generates them.
    await pagina.click('#RBSecuenciales');
    await escribir(pagina, 'EGInicio', '40');
    await escribir(pagina, 'EGIncremento', '3');
    assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#BGAplicar')), []);
    const secuencia = JSON.stringify({ formato: 'piramide-configuracion', version: 1,
      generador: 'RBSecuenciales', campos: { CPCD: '10 %', EGInicio: '40', EGIncremento: '3' } });
    const lineas = jsonl(['--config', 'c.json', '--generar', '6', '--semilla', '7'],
                         { 'c.json': secuencia });
    await pagina.evaluate(() => window.piramide.enlace.sembrar(7));
    await pagina.evaluate(() => window.piramide.elegir('PPrincipal'));
    for (const l of lineas.filter((x) => 'eventos' in x)) {
      await mensajesDe(pagina, () => pagina.click('#BObtenerDir'));
      assert.deepStrictEqual(await valores(pagina, ['EDir', 'CTipoPedido', 'ETiempoAcceso']),
                             { EDir: String(l.direccion), CTipoPedido: TIPOS[l.tipo],
                               ETiempoAcceso: l.ETiempoAcceso });
    }
    await pagina.close();
  },

  // "Abrir" reads a request file and, applied in file mode, its requests are processed in
  // order, as the command processes the same file; a bad file shows the command's message.
  async abrirPedidos(navegador, url) {
    const pedidos = '1 0\n2 4096\n3 4100\n1 64\n';
    const ruta = path.join(temporal, 'traza.txt');
    fs.writeFileSync(ruta, pedidos);
    const lineas = jsonl(['--pedidos', 'traza.txt'], { 'traza.txt': pedidos })
      .filter((l) => 'eventos' in l);
    const pagina = await abrir(navegador, url);
    await pagina.evaluate(() => window.piramide.elegir('TabSheet1'));
    await pagina.click('#RBArchivo');
    const vistos = await mensajesDe(pagina, () => elegirArchivo(pagina, '#BAbrir', ruta));
    assert.deepStrictEqual(vistos, []);
    assert.strictEqual(await pagina.$eval('#EGArchivo', (e) => e.value), 'traza.txt');
    assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#BGAplicar')), []);
    await pagina.evaluate(() => window.piramide.elegir('PPrincipal'));
    for (const l of lineas) {
      await mensajesDe(pagina, () => pagina.click('#BObtenerDir'));
      assert.deepStrictEqual(await valores(pagina, ['EDir', 'CTipoPedido', 'ETiempoAcceso']),
        { EDir: String(l.direccion), CTipoPedido: TIPOS[l.tipo], ETiempoAcceso: l.ETiempoAcceso });
    }
    const mala = path.join(temporal, 'mala.txt');
    fs.writeFileSync(mala, '1 0\n7 x\n');
    const esperado = mensajesNativos(['--pedidos', 'mala.txt'], { 'mala.txt': '1 0\n7 x\n' });
    await pagina.evaluate(() => window.piramide.elegir('TabSheet1'));
    assert.deepStrictEqual(await mensajesDe(pagina, () => elegirArchivo(pagina, '#BAbrir', mala)),
                           esperado);
    assert.strictEqual(await pagina.$eval('#EGArchivo', (e) => e.value), 'mala.txt');
    await pagina.close();
  },

  // The two settings: the box starts at the session's value; a good one rebuilds (the fields as
  // the command's with the same option), a bad one shows its message, a cancelled box keeps it.
  async ajustes(navegador, url) {
    const pagina = await abrir(navegador, url);
    const ajustar = async (boton, texto, { cancelar = false } = {}) => {
      let caja = null;
      const vistos = await mensajesDe(pagina, async () => {
        await pagina.click(`#${boton}`);
        await pagina.waitForFunction(() => document.getElementById('entrada').open);
        caja = await pagina.evaluate(() => ({
          titulo: document.getElementById('entrada-titulo').textContent,
          rotulo: document.getElementById('entrada-rotulo').textContent,
          inicial: document.getElementById('entrada-texto').value,
          foco: document.activeElement.id }));
        if (cancelar) {
          await pagina.keyboard.press('Escape');
        } else {
          await escribir(pagina, 'entrada-texto', texto);
          await pagina.keyboard.press('Enter');
        }
        await pagina.waitForFunction(() => !document.getElementById('entrada').open);
      });
      return { caja, vistos };
    };
    let r = await ajustar('BTamPalabra', '4');
    assert.deepStrictEqual(r.caja, { titulo: 'Tamaño de palabra del sistema',
      rotulo: 'Ingrese el valor en Bytes', inicial: '2', foco: 'entrada-texto' });
    assert.deepStrictEqual(r.vistos, []);
    assert.deepStrictEqual(await valores(pagina, FIJOS),
                           fijosDe(jsonl(['--tam-palabra', '4', '--generar', '0'])));
    r = await ajustar('BFrecuencia', '2000000');
    assert.deepStrictEqual(r.caja, { titulo: 'Frecuencia de operación del sistema',
      rotulo: 'Ingrese el valor en ciclos por segundo', inicial: '1000000', foco: 'entrada-texto' });
    assert.deepStrictEqual(await valores(pagina, FIJOS), fijosDe(jsonl(
      ['--tam-palabra', '4', '--frecuencia', '2000000', '--generar', '0'])));
    const antes = await valores(pagina, FIJOS);
    r = await ajustar('BTamPalabra', 'dos');
    assert.deepStrictEqual(r.vistos, ['Valor inválido']);
    r = await ajustar('BFrecuencia', '', { cancelar: true });
    assert.strictEqual(r.caja.inicial, '2000000');
    assert.deepStrictEqual(r.vistos, []);
    assert.deepStrictEqual(await valores(pagina, FIJOS), antes);
    await pagina.close();
  },

  // "Guardar configuración" writes the file the command writes for the same settings, and
  // "Abrir configuración…" on another page gives its fields back; a bad file shows the
  // command's message and changes nothing.
  async archivosDeConfiguracion(navegador, url) {
    const pagina = await abrir(navegador, url);
    const descargas = fs.mkdtempSync(path.join(temporal, 'descargas-'));
    const cdp = await pagina.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: descargas });
    await pagina.evaluate(() => window.piramide.elegir('PCodigo'));
    await escribir(pagina, 'ECodTamanio', '512');
    await pagina.select('#CCodTipo', 'Asociativa por conjuntos');
    await escribir(pagina, 'ECodVias', '4');
    assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#BCodAplicar')), []);
    await menu(pagina, 'AGuardarConfiguracion');
    const guardado = path.join(descargas, 'configuracion.json');
    for (let i = 0; i < 100 && !fs.existsSync(guardado); i++) await new Promise((r) => setTimeout(r, 50));
    const texto = fs.readFileSync(guardado, 'utf8');
    const nativo = nativaEn(['--campo', 'ECodTamanio=512', '--campo', 'CCodTipo=Asociativa por conjuntos',
                             '--campo', 'ECodVias=4', '--guardar-config', 'c.json', '--generar', '0']);
    assert.strictEqual(texto, nativo.archivos['c.json']);
    await pagina.close();

    const otra = await abrir(navegador, url);
    assert.deepStrictEqual(await mensajesDe(otra, async () => {
      await otra.click('#BMenu');
      await elegirArchivo(otra, '#AAbrirConfiguracion', guardado);
    }), []);
    assert.deepStrictEqual(await valores(otra, ['ECodTamanio', 'CCodTipo', 'ECodVias']),
                           { ECodTamanio: '512', CCodTipo: 'Asociativa por conjuntos', ECodVias: '4' });
    assert.deepStrictEqual(await habilitados(otra, ['ECodVias', 'CCodPolReemplazo']),
                           { ECodVias: true, CCodPolReemplazo: true });
    assert.deepStrictEqual(await valores(otra, FIJOS),
                           fijosDe(jsonl(['--config', 'c.json', '--generar', '0'], { 'c.json': texto })));
    const antes = await valores(otra, [...FIJOS, 'ECodTamanio']);
    const malos = [
      ['mala.json', '{"formato": "piramide-configuracion", "version": 1, "campos": {"ECodVias": 3}}'],
      ['rota.json', '{"formato": '],
      ['grande.json', ' '.repeat((1 << 20) + 10)],
      ['ajena.json', JSON.stringify({ formato: 'piramide-configuracion', version: 1,
                                      campos: { ECodTamanio: '100' } })],
    ];
    for (const [nombre, contenido] of malos) {
      fs.writeFileSync(path.join(temporal, nombre), contenido);
      const esperado = mensajesNativos(['--config', nombre, '--generar', '0'], { [nombre]: contenido });
      const vistos = await mensajesDe(otra, async () => {
        await otra.click('#BMenu');
        await elegirArchivo(otra, '#AAbrirConfiguracion', path.join(temporal, nombre));
      });
      assert.deepStrictEqual(vistos, esperado, nombre);
      assert.deepStrictEqual(await valores(otra, [...FIJOS, 'ECodTamanio']), antes, nombre);
    }
    await otra.close();
  },

  // "Exportar pedidos…" and "Exportar diagrama…": with nothing processed the session's message;
  // the requests as the command's own export writes them; the scale's box and its refusal as
  // the desktop's, and a picture of that many times the diagram's size.
  async exportaciones(navegador, url) {
    const pagina = await abrir(navegador, url);
    const descargas = fs.mkdtempSync(path.join(temporal, 'exportados-'));
    const cdp = await pagina.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: descargas });
    const bajado = async (nombre) => {
      const ruta = path.join(descargas, nombre);
      for (let i = 0; i < 100 && !fs.existsSync(ruta); i++) await new Promise((r) => setTimeout(r, 50));
      return fs.readFileSync(ruta);
    };
    assert.deepStrictEqual(await mensajesDe(pagina, () => menu(pagina, 'AExportarPedidos')),
                           ['No hay pedidos que exportar: todavía no se procesó ninguno']);
    for (const direccion of ['0', '8', '4096']) {
      await escribir(pagina, 'EDir', direccion);
      assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#Button1')), []);
    }
    await menu(pagina, 'AExportarPedidos');
    const exportado = (await bajado('pedidos.txt')).toString('utf8');
    assert.strictEqual(exportado.trim().split('\n').length, 3, exportado);
    const nativo = nativaEn(['--pedidos', 'p.txt', '--exportar-pedidos', 'otra.txt'],
                            { 'p.txt': exportado });
    assert.strictEqual(nativo.estado, 0, nativo.errores);
    assert.strictEqual(nativo.archivos['otra.txt'], exportado);

    const escala = async (texto) => mensajesDe(pagina, async () => {
      await menu(pagina, 'AExportarDiagrama');
      await pagina.waitForFunction(() => document.getElementById('entrada').open);
      assert.strictEqual(await pagina.$eval('#entrada-rotulo', (e) => e.textContent),
                         'Escala de la imagen, de 1 a 8 (por ejemplo 1, 2 o 4)');
      await escribir(pagina, 'entrada-texto', texto);
      await pagina.keyboard.press('Enter');
      await pagina.waitForFunction(() => !document.getElementById('entrada').open);
    });
    assert.deepStrictEqual(await escala('9'),
                           ['Escala inválida: "9" (escriba un número entero de 1 a 8)']);
    assert.deepStrictEqual(await escala('2'), []);
    const png = await bajado('diagrama.png');
    const { ancho, alto } = await pagina.evaluate(() => window.piramide.tamanioDiagrama());
    assert.deepStrictEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [2 * ancho, 2 * alto]);
    await pagina.close();
  },

  // "Ampliar diagrama": a box over the page with the diagram at the zoom chosen, from 100 to
  // 400 %, following the steps; Escape closes it.
  async ampliado(navegador, url) {
    const pagina = await abrir(navegador, url);
    await menu(pagina, 'AAmpliarDiagrama');
    await pagina.waitForFunction(() => document.getElementById('VentanaDiagrama').open);
    const tamanio = () => pagina.evaluate(() => {
      const c = document.getElementById('VistaAmpliada').getBoundingClientRect();
      return [Math.round(c.width), Math.round(c.height)];
    });
    const { ancho, alto } = await pagina.evaluate(() => window.piramide.tamanioDiagrama());
    assert.deepStrictEqual(await tamanio(), [2 * ancho, 2 * alto]);
    await pagina.$eval('#EAmpliacion', (e) => { e.value = '400'; e.dispatchEvent(new Event('change')); });
    assert.deepStrictEqual(await tamanio(), [4 * ancho, 4 * alto]);
    await pagina.$eval('#EAmpliacion', (e) => { e.value = '1000'; e.dispatchEvent(new Event('change')); });
    assert.strictEqual(await pagina.$eval('#EAmpliacion', (e) => e.value), '400');
    await pagina.$eval('#EAmpliacion', (e) => { e.value = '150'; e.dispatchEvent(new Event('change')); });
    if (capturas) await pagina.screenshot({ path: path.join(capturas, 'ampliado-1366x768.png') });
    await pagina.keyboard.press('Escape');
    await pagina.waitForFunction(() => !document.getElementById('VentanaDiagrama').open);
    assert.deepStrictEqual(pagina.errores || [], []);
    await pagina.close();
  },

  // Where the browser has the File System Access API its dialogs are used: the file saved goes
  // whole to the handle chosen, and the one opened is read from its handle (the dialogs stand
  // in for the user's choice).
  async dialogosDelNavegador(navegador, url) {
    const pagina = await abrir(navegador, url, { conDialogos: true });
    await pagina.evaluate(() => {
      window.escrito = [];
      window.pedidos = [];
      window.showSaveFilePicker = async (opciones) => {
        window.pedidos.push(['guardar', opciones.suggestedName,
                             opciones.types[0].accept['application/json']]);
        return { createWritable: async () => ({
          write: async (texto) => window.escrito.push(texto),
          close: async () => window.escrito.push('cerrado') }) };
      };
      window.showOpenFilePicker = async (opciones) => {
        window.pedidos.push(['abrir', opciones.multiple]);
        return [{ getFile: async () => new File([window.escrito[0].replace('"4"', '"8"')],
                                                 'otra.json') }];
      };
    });
    await pagina.evaluate(() => window.piramide.elegir('PCodigo'));
    await pagina.select('#CCodTipo', 'Asociativa por conjuntos');
    await escribir(pagina, 'ECodVias', '4');
    await mensajesDe(pagina, () => pagina.click('#BCodAplicar'));
    await menu(pagina, 'AGuardarConfiguracion');
    await pagina.waitForFunction(() => window.escrito.length === 2);
    const [texto, cerrado] = await pagina.evaluate(() => window.escrito);
    assert.strictEqual(cerrado, 'cerrado');
    assert.strictEqual(texto, await pagina.evaluate(() => window.piramide.enlace.textoConfiguracion()));
    assert.deepStrictEqual(await mensajesDe(pagina, () => menu(pagina, 'AAbrirConfiguracion')), []);
    assert.strictEqual(await pagina.$eval('#ECodVias', (e) => e.value), '8');
    assert.deepStrictEqual(await pagina.evaluate(() => window.pedidos),
                           [['guardar', 'configuracion.json', ['.json']], ['abrir', false]]);
    // A dialog the user cancels changes nothing.
    await pagina.evaluate(() => {
      window.showOpenFilePicker = async () => { throw new DOMException('cancelado', 'AbortError'); };
    });
    assert.deepStrictEqual(await mensajesDe(pagina, () => menu(pagina, 'AAbrirConfiguracion')), []);
    assert.deepStrictEqual(pagina.errores, []);
    await pagina.close();
  },

  // The shipped examples in the menu, with their titles; one opened shows its title and
  // description and gives the command's fields for the same file.
  async ejemplos(navegador, url) {
    const pagina = await abrir(navegador, url);
    const nombres = fs.readdirSync(path.join(fuente, 'ejemplos', 'configuraciones'))
      .filter((n) => n.endsWith('.json')).sort().map((n) => n.replace(/\.json$/, ''));
    const items = await pagina.$$eval('#MenuEjemplos [role="menuitem"]',
                                      (e) => e.map((b) => [b.id, b.textContent]));
    assert.deepStrictEqual(items.map(([id]) => id), nombres.map((n) => 'AEjemplo-' + n));
    const nombre = '02-conflictos-mapeo-directo';
    const archivo = JSON.parse(ejemplo(nombre));
    assert.strictEqual(items[1][1], archivo.titulo);
    const vistos = await mensajesDe(pagina, () => menu(pagina, 'AEjemplo-' + nombre));
    assert.deepStrictEqual(vistos, [archivo.titulo + '\n\n' + archivo.descripcion]);
    assert.deepStrictEqual(await valores(pagina, FIJOS), fijosDe(jsonl(
      ['--config', `ejemplo:configuraciones/${nombre}.json`, '--generar', '0'])));
    if (capturas) {
      await pagina.click('#BMenu');
      await pagina.screenshot({ path: path.join(capturas, 'Menu-1366x768.png') });
    }
    await pagina.close();
  },

  // A link's configuration: #config= with a file's text in base64url, ?ejemplo= with an
  // example's name; bad, unreadable or oversized values show their message and change nothing.
  async direccion(navegador, url) {
    const base64url = (texto) => Buffer.from(texto, 'utf8').toString('base64url');
    const nombre = '06-pocos-marcos';
    const esperado = fijosDe(jsonl(['--config', `ejemplo:configuraciones/${nombre}.json`,
                                    '--generar', '0']));
    let pagina = await abrir(navegador, `${url}#config=${base64url(ejemplo(nombre))}`);
    assert.deepStrictEqual(await mensajesDe(pagina, async () => {}), []);
    assert.deepStrictEqual(await valores(pagina, FIJOS), esperado);
    await pagina.close();

    pagina = await abrir(navegador, `${url}?ejemplo=${nombre}`);
    const archivo = JSON.parse(ejemplo(nombre));
    assert.deepStrictEqual(await mensajesDe(pagina, async () => {}),
                           [archivo.titulo + '\n\n' + archivo.descripcion]);
    assert.deepStrictEqual(await valores(pagina, FIJOS), esperado);
    await pagina.close();

    const inicial = fijosDe(jsonl(['--generar', '0']));
    const malo = '{"formato": "piramide-configuracion", "version": 1, "campos": {"ERAMTamVirtual": "128"}}';
    const errorMalo = mensajesNativos(['--config', 'c.json', '--generar', '0'], { 'c.json': malo });
    const tabla = [
      ['?ejemplo=no-existe', ['No hay una configuración de ejemplo llamada "no-existe"']],
      ['#config=%21%21', ['La configuración de la dirección no se puede leer: debe ser el texto '
                          + 'de un archivo de configuración en base64url']],
      [`#config=${base64url('{"formato": ')}`,
       mensajesNativos(['--config', 'c.json', '--generar', '0'], { 'c.json': '{"formato": ' })
         .map((m) => m.replace('El archivo "c.json"', 'La configuración de la dirección'))],
      [`#config=${base64url(malo)}`, errorMalo],
      [`#config=${'A'.repeat(1500000)}`, ['La configuración de la dirección es demasiado larga '
                                          + '(1500000 caracteres; a lo sumo 1398105)']],
    ];
    for (const [sufijo, mensajes] of tabla) {
      pagina = await abrir(navegador, url + sufijo);
      const vistos = await mensajesDe(pagina, async () => {});
      assert.deepStrictEqual(vistos, mensajes, sufijo.slice(0, 40));
      assert.deepStrictEqual(await valores(pagina, FIJOS), inicial, sufijo.slice(0, 40));
      await pagina.close();
    }
  },

  // "Ayuda" shows the help pages in a box, its links followed inside; Escape closes it and the
  // focus goes back.
  async ayuda(navegador, url) {
    for (const [ancho, alto] of [[1366, 768], [360, 740]]) {
      const pagina = await abrir(navegador, url, { ancho, alto });
      await pagina.click('#Button2');
      // A page from a file is an origin of its own: the help's frame is reached through the
      // browser, not through the page.
      const marco = async (fin) => {
        for (let i = 0; i < 100; i++) {
          const f = pagina.frames().find((x) => x.url().endsWith(fin));
          if (f && await f.evaluate(() => document.readyState === 'complete').catch(() => false)) return f;
          await new Promise((listo) => setTimeout(listo, 50));
        }
        throw new Error(`no se abrió ${fin}`);
      };
      const indice = await marco('/ayuda/index.htm');
      assert.strictEqual(await indice.evaluate(() => document.title), 'Ayuda de Pirámide');
      const caja = await pagina.$eval('#WebBrowser1', (e) => {
        const r = e.getBoundingClientRect();
        return { ancho: r.width, alto: r.height, derecha: r.right };
      });
      assert.ok(caja.ancho > 300 && caja.alto > 300 && caja.derecha <= ancho, JSON.stringify(caja));
      assert.ok(await pagina.$eval('#Form2', (e) => e.open));
      if (capturas) {
        await pagina.screenshot({ path: path.join(capturas, `Ayuda-${ancho}x${alto}.png`) });
      }
      await indice.click('a[href="generador.htm"]');
      await marco('/ayuda/generador.htm');
      await pagina.focus('#Form2-cerrar');
      await pagina.keyboard.press('Escape');
      await pagina.waitForFunction(() => !document.getElementById('Form2').open);
      assert.strictEqual(await pagina.evaluate(() => document.activeElement.id), 'Button2');
      await pagina.close();
    }
  },

  // The generator page and the main page's new buttons at a laptop's size and a phone's.
  async disposicion(navegador, url) {
    for (const [ancho, alto] of [[1366, 768], [360, 740]]) {
      const pagina = await abrir(navegador, url, { ancho, alto });
      await pagina.evaluate(() => window.piramide.elegir('TabSheet1'));
      await pagina.click('#RBArchivo');
      const fuera = await pagina.evaluate(() => [...document.querySelectorAll(
        '#TabSheet1 :is(input, select, button), .herramientas button, #BFrecuencia, #BTamPalabra')]
        .filter((e) => e.offsetParent !== null || e.closest('#TabSheet1'))
        .filter((e) => { const r = e.getBoundingClientRect();
                         return r.left < 0 || r.right > document.documentElement.clientWidth + 0.5; })
        .map((e) => e.id));
      assert.deepStrictEqual(fuera, [], `${ancho}×${alto}`);
      if (capturas) {
        await pagina.screenshot({ path: path.join(capturas, `TabSheet1-modos-${ancho}x${alto}.png`),
                                  fullPage: true });
        await pagina.evaluate(() => window.piramide.elegir('PPrincipal'));
        await pagina.screenshot({ path: path.join(capturas, `PPrincipal-ajustes-${ancho}x${alto}.png`),
                                  fullPage: true });
      }
      await pagina.close();
    }
  },
};

// Served: the manifest and the service worker; once the site is kept, it loads and runs with
// no network. From a file no worker is registered.
async function instalacion(navegador, local, archivo) {
  const pagina = await abrir(navegador, local);
  await pagina.waitForSelector('link[rel="manifest"]');
  const manifiesto = await pagina.evaluate(async () => {
    const enlace = document.querySelector('link[rel="manifest"]');
    return (await fetch(enlace.href)).json();
  });
  assert.strictEqual(manifiesto.name, 'Pirámide - Simulador de jerarquía de memoria');
  assert.ok(manifiesto.icons.length > 0);
  await pagina.evaluate(() => window.piramideInstalacion);
  await pagina.waitForFunction(() => navigator.serviceWorker.controller !== null
                                     || navigator.serviceWorker.ready, { timeout: 10000 });
  // What the page loaded is kept.
  await pagina.waitForFunction(async () => {
    const cache = await caches.open('piramide-1');
    return (await cache.keys()).length >= 10;
  }, { timeout: 10000, polling: 200 });
  await pagina.setOfflineMode(true);
  await pagina.reload();
  await pagina.waitForFunction(() => document.body.dataset.listo === '1', { timeout: 20000 });
  await escribir(pagina, 'EDir', '4096');
  assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#Button1')), []);
  assert.notStrictEqual(await pagina.$eval('#ECR', (e) => e.value), '0');
  await pagina.setOfflineMode(false);
  await pagina.close();

  const desdeArchivo = await abrir(navegador, archivo);
  await desdeArchivo.waitForFunction(() => document.readyState === 'complete');
  assert.deepStrictEqual(await desdeArchivo.evaluate(() => [window.piramideInstalacion,
    document.querySelectorAll('link[rel="manifest"]').length]), [null, 0]);
  await desdeArchivo.close();
}

(async () => {
  if (capturas) fs.mkdirSync(capturas, { recursive: true });
  const navegador = await lanzar(programas);
  const servidor = await servir(path.resolve(web));
  const archivo = 'file://' + path.resolve(web, 'index.html');
  const local = `http://127.0.0.1:${servidor.address().port}/index.html`;
  let fallas = 0;
  const correr = async (nombre, hacer) => {
    try {
      await hacer();
      console.log(`bien  ${nombre}`);
    } catch (error) {
      fallas++;
      console.log(`FALLA ${nombre}: ${error.stack || error.message}`);
    }
  };
  try {
    for (const [nombre, caso] of Object.entries(casos)) {
      await correr(nombre, () => caso(navegador, archivo));
    }
    await correr('direccion (servidor)', () => casos.direccion(navegador, local));
    await correr('instalacion', () => instalacion(navegador, local, archivo));
  } finally {
    await navegador.cerrar();
    servidor.close();
    fs.rmSync(temporal, { recursive: true, force: true });
  }
  console.log(fallas ? `${fallas} casos fallaron` : 'todos los casos bien');
  process.exit(fallas ? 1 : 0);
})();
