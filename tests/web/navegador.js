// The page (build/web/index.html) in headless Chromium, driven by puppeteer-core, against the
// native command: typed and generated requests give the result fields the command writes, the
// stepper walks the command's events both ways, refusals show their messages one box each, every
// control is reached by its id with an accessible name equal to its label, and the layout holds
// without overlapping controls at 1366×768 and 360×740. The page is opened from file:// and from
// a local web server. Exits with 77 (skipped) without the site, Chromium or puppeteer-core.
//   node navegador.js NATIVE_COMMAND BUILD_WEB_FOLDER MODULES_FOLDER [SCREENSHOTS_FOLDER]
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { preparar, lanzar, servir, mensajesDe, escribir } = require('./comun');

const [nativaDada, web, modulos, capturas] = process.argv.slice(2);
const nativa = path.resolve(nativaDada);
const programas = preparar(web, modulos);

// The native command's jsonl lines for the arguments (and the files given in its folder).
function nativaJsonl(argumentos, archivos = {}) {
  const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), 'piramide-navegador-'));
  for (const [nombre, contenido] of Object.entries(archivos)) {
    fs.writeFileSync(path.join(carpeta, nombre), contenido);
  }
  const r = spawnSync(nativa, [...argumentos, '--salida', 'jsonl'],
                      { cwd: carpeta, env: { ...process.env, LC_ALL: 'C' }, maxBuffer: 1 << 28 });
  fs.rmSync(carpeta, { recursive: true });
  assert.strictEqual(r.status, 0, r.stderr.toString());
  return r.stdout.toString().trim().split('\n').map((l) => JSON.parse(l));
}

const RESULTADOS = ['ETiempoAcceso', 'EFalloL2', 'EFalloRAM', 'EFalloDisco', 'EFrecuenciaL2',
                    'EFrecuenciaRAM', 'EVelocidadRAM', 'EVelocidadDisco'];
const TIPOS = { 1: 'Lectura a Cache Código', 2: 'Lectura a Cache Datos', 3: 'Escritura a Cache Datos' };

// What the page's fields should show after each request of the command's run.
function esperados(lineas) {
  const ensamblado = lineas[0].ensamblado;
  return lineas.filter((l) => 'eventos' in l).map((l) => ({
    ETiempoAcceso: l.ETiempoAcceso,
    EFalloL2: ensamblado.EFalloL2,
    EFalloRAM: ensamblado.EFalloRAM,
    EFalloDisco: ensamblado.EFalloDisco,
    EFrecuenciaL2: l.EFrecuenciaL2,
    EFrecuenciaRAM: l.EFrecuenciaRAM,
    EVelocidadRAM: ensamblado.EVelocidadRAM,
    EVelocidadDisco: ensamblado.EVelocidadDisco,
    EDir: String(l.direccion),
    CTipoPedido: TIPOS[l.tipo] || TIPOS[3],
    ECA: '0',
    ECR: String(l.ciclos),
  }));
}

const valores = (pagina, ids) => pagina.evaluate(
  (ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])), ids);
const CAMPOS = [...RESULTADOS, 'EDir', 'CTipoPedido', 'ECA', 'ECR'];


async function abrir(navegador, url, ancho = 1366, alto = 768) {
  const pagina = await navegador.newPage();
  const errores = [];
  pagina.on('pageerror', (e) => errores.push(String(e)));
  // A phone's width as a phone has it: touch, and scroll bars that take no room.
  const telefono = ancho < 600;
  await pagina.setViewport({ width: ancho, height: alto, isMobile: telefono, hasTouch: telefono });
  await pagina.goto(url);
  await pagina.waitForFunction(() => document.body.dataset.listo === '1'
                                     || document.querySelector('.version.error'));
  assert.deepStrictEqual(errores, []);
  const version = await pagina.$eval('#version', (e) => e.textContent);
  assert.match(version, /^piramide-cli \d/, version);
  return pagina;
}

const casos = {
  // Typed requests: each kind, a hit after a miss, a write; the fields as the command's.
  async pedidosEscritos(navegador, url) {
    const pedidos = [[1, 0], [1, 1], [2, 4096], [3, 4096], [2, 77777], [1, 0]];
    const lineas = nativaJsonl(['--pedidos', 'traza.txt'],
                               { 'traza.txt': pedidos.map((p) => p.join(' ')).join('\n') + '\n' });
    const esperado = esperados(lineas);
    const pagina = await abrir(navegador, url);
    const inicial = await valores(pagina, RESULTADOS);
    for (const id of ['EFalloL2', 'EFalloRAM', 'EFalloDisco', 'EVelocidadRAM', 'EVelocidadDisco']) {
      assert.strictEqual(inicial[id], esperado[0][id], id);
    }
    for (const [i, [tipo, direccion]] of pedidos.entries()) {
      await pagina.select('#CTipoPedido', TIPOS[tipo]);
      await escribir(pagina, 'EDir', String(direccion));
      assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#Button1')), []);
      assert.deepStrictEqual(await valores(pagina, CAMPOS), esperado[i], `pedido ${i + 1}`);
    }
    await pagina.close();
  },

  // Generated requests with the command's seed: the same requests and fields.
  async pedidosGenerados(navegador, url) {
    const esperado = esperados(nativaJsonl(['--generar', '12', '--semilla', '7']));
    const pagina = await abrir(navegador, url);
    await pagina.evaluate(() => window.piramide.enlace.sembrar(7));
    for (const [i, e] of esperado.entries()) {
      assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#BObtenerDir')), []);
      assert.deepStrictEqual(await valores(pagina, CAMPOS), e, `pedido ${i + 1}`);
    }
    await pagina.close();
  },

  // The stepper against the command's events: forward one cycle and several at a time, past the
  // end, back, and the warning above 500 cycles per press.
  async pasos(navegador, url) {
    const linea = nativaJsonl(['--pedidos', 'traza.txt'], { 'traza.txt': '2 4096\n' })[1];
    const eventos = linea.eventos;
    const total = linea.ciclos;
    const descripcionEn = (ciclo) => {
      let antes = 0;
      for (const e of eventos) {
        antes += e[5];
        if (ciclo <= antes) return e[3];
      }
      throw new Error(`ciclo ${ciclo} fuera de ${total}`);
    };
    const pagina = await abrir(navegador, url);
    await pagina.select('#CTipoPedido', TIPOS[2]);
    await escribir(pagina, 'EDir', '4096');
    await mensajesDe(pagina, () => pagina.click('#Button1'));
    const estado = () => valores(pagina, ['ECA', 'ECR', 'Memo1']);
    const en = (ciclo) => ({ ECA: String(ciclo), ECR: String(total - ciclo),
                             Memo1: descripcionEn(ciclo) });
    assert.deepStrictEqual(await estado(), { ECA: '0', ECR: String(total), Memo1: '' });
    for (let ciclo = 1; ciclo <= 12; ciclo++) {
      assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#BAvanzar')), []);
      assert.deepStrictEqual(await estado(), en(ciclo), `avanzar al ciclo ${ciclo}`);
    }
    await escribir(pagina, 'ECantCiclos', '5');
    let ciclo = 12;
    for (const [boton, delta] of [['BRetroceder', -5], ['BRetroceder', -5], ['BAvanzar', 5]]) {
      await mensajesDe(pagina, () => pagina.click(`#${boton}`));
      ciclo += delta;
      assert.deepStrictEqual(await estado(), en(ciclo), `${boton} 5 al ciclo ${ciclo}`);
    }
    // Back past the first cycle: it stops there, and the box keeps the last event painted.
    await escribir(pagina, 'ECantCiclos', '100');
    await mensajesDe(pagina, () => pagina.click('#BRetroceder'));
    assert.deepStrictEqual(await estado(), { ...en(1), Memo1: descripcionEn(ciclo) },
                           'retrocede hasta el primer ciclo');
    // Above 500 the warning comes first, with the box's waiting text; past the end, the end.
    await escribir(pagina, 'ECantCiclos', String(total));
    let espera = null;
    const avisos = await mensajesDe(pagina, async () => {
      await pagina.click('#BAvanzar');
      await pagina.waitForFunction(() => document.getElementById('mensaje').open);
      espera = await pagina.$eval('#Memo1', (e) => e.value);
    });
    assert.ok(total > 500, `el pedido lleva ${total} ciclos`);
    assert.deepStrictEqual(avisos, ['Esta operación demorará unos segundos...']);
    assert.strictEqual(espera, 'ESPERE............');
    assert.deepStrictEqual(await estado(), { ECA: String(total), ECR: '0',
                                             Memo1: 'ATENCION DEL PEDIDO FINALIZADA' });
    await pagina.close();
  },

  // The diagram after a request and each of its first steps: at 1x every pixel of the boxes'
  // borders, the channels, the legend's samples and the lit frames and lanes on the canvas has the colour the link's shapes give it, the last shape
  // covering it winning; the lit overlays change as the stepper walks.
  async diagrama(navegador, url) {
    const pagina = await abrir(navegador, url);
    const accesible = await pagina.$eval('#Image1', (e) => ({
      etiqueta: e.tagName, rol: e.getAttribute('role'), nombre: e.getAttribute('aria-label'),
      ancho: e.getBoundingClientRect().width, alto: e.getBoundingClientRect().height,
      pixeles: [e.width, e.height], escala: window.devicePixelRatio }));
    assert.deepStrictEqual(accesible, { etiqueta: 'CANVAS', rol: 'img',
      nombre: 'Diagrama de la jerarquía de memoria', ancho: 356, alto: 254, pixeles: [356, 254],
      escala: 1 });
    // At a pixel ratio escala each picture pixel is escala × escala canvas pixels.
    const comparar = (escala = 1) => pagina.evaluate((escala) => {
      const dibujo = window.piramide.enlace.figuras();
      const lienzo = document.getElementById('Image1');
      if (lienzo.width !== escala * dibujo.ancho || lienzo.height !== escala * dibujo.alto) {
        return { distintos: [`el lienzo mide ${lienzo.width} × ${lienzo.height}`] };
      }
      const datos = lienzo.getContext('2d').getImageData(0, 0, lienzo.width, lienzo.height).data;
      const esperado = new Map();
      for (const f of dibujo.figuras) {
        for (const r of f.rellenos) {
          for (let y = Math.max(r.y0, 0); y <= Math.min(r.y1, dibujo.alto - 1); y++) {
            for (let x = Math.max(r.x0, 0); x <= Math.min(r.x1, dibujo.ancho - 1); x++) {
              esperado.set(y * dibujo.ancho + x, { color: r.color >>> 0, trazo: f.tipo });
            }
          }
        }
      }
      const distintos = [];
      let vistos = 0;
      const colores = new Set();
      for (const [i, { color, trazo }] of esperado) {
        vistos++;
        colores.add(color.toString(16));
        const x = i % dibujo.ancho;
        const y = Math.floor(i / dibujo.ancho);
        for (let dy = 0; dy < escala; dy++) {
          for (let dx = 0; dx < escala; dx++) {
            const j = (escala * y + dy) * lienzo.width + escala * x + dx;
            const hay = ((datos[4 * j + 3] << 24) | (datos[4 * j] << 16) | (datos[4 * j + 1] << 8)
                         | datos[4 * j + 2]) >>> 0;
            if (hay !== color && distintos.length < 5) {
              distintos.push(`(${x}, ${y}) ${trazo}: ${hay.toString(16)} en vez de `
                             + `${color.toString(16)}`);
            }
          }
        }
      }
      return { distintos, vistos, colores: [...colores].sort(),
               lineas: dibujo.figuras.filter((f) => f.tipo === 'linea' || f.tipo === 'marco').length };
    }, escala);
    const antes = await comparar();
    assert.deepStrictEqual(antes.distintos, [], 'antes del pedido');
    assert.ok(antes.vistos > 1000, `solo ${antes.vistos} píxeles de bordes y canales`);
    await pagina.select('#CTipoPedido', TIPOS[2]);
    await escribir(pagina, 'EDir', '4096');
    await mensajesDe(pagina, () => pagina.click('#Button1'));
    assert.deepStrictEqual((await comparar()).distintos, [], 'tras el pedido');
    const encendidos = new Set();
    for (let paso = 1; paso <= 6; paso++) {
      await mensajesDe(pagina, () => pagina.click('#BAvanzar'));
      const ahora = await comparar();
      assert.deepStrictEqual(ahora.distintos, [], `paso ${paso}`);
      assert.ok(ahora.lineas > antes.lineas, `paso ${paso}: nada encendido`);
      encendidos.add(JSON.stringify(await pagina.evaluate(() => window.piramide.enlace.figuras()
        .figuras.slice(-4).map((f) => [f.x0, f.y0, f.x1, f.y1, f.color]))));
      if (paso === 3 && capturas) {
        fs.mkdirSync(capturas, { recursive: true });
        await pagina.screenshot({ path: path.join(capturas, 'PPrincipal-diagrama-1366x768.png') });
      }
    }
    assert.ok(encendidos.size > 1, 'los pasos encienden siempre lo mismo');
    // Back to the first cycle, its event lit.
    await escribir(pagina, 'ECantCiclos', '100');
    await mensajesDe(pagina, () => pagina.click('#BRetroceder'));
    assert.deepStrictEqual((await comparar()).distintos, [], 'tras retroceder');
    // A 200 % zoom (half the CSS pixels, twice the pixel ratio): it is painted again on twice
    // the pixels, in the same 356 × 254 box.
    await pagina.setViewport({ width: 683, height: 384, deviceScaleFactor: 2 });
    await pagina.waitForFunction(() => document.getElementById('Image1').width === 712);
    assert.deepStrictEqual((await comparar(2)).distintos, [], 'al doble');
    assert.deepStrictEqual(await pagina.$eval('#Image1', (e) => {
      const r = e.getBoundingClientRect();
      return [r.width, r.height];
    }), [356, 254]);
    await pagina.close();
  },

  // Refusals: one box per message, the field values untouched; the box closes by keyboard.
  async mensajes(navegador, url) {
    const pagina = await abrir(navegador, url);
    const antes = await valores(pagina, CAMPOS);
    const tabla = [
      ['EDir', '33554432', 'Button1', 'Dirección fuera de rango (33554432 palabras)'],
      ['EDir', '-1', 'Button1', 'La dirección no puede ser negativa'],
      ['EDir', 'diez', 'Button1', "'diez' no es un valor entero válido"],
      ['EDir', '99999999999', 'Button1', "'99999999999' no es un valor entero válido"],
      ['ECantCiclos', 'x', 'BAvanzar', "'x' no es un valor entero válido"],
    ];
    for (const [campo, texto, boton, mensaje] of tabla) {
      await escribir(pagina, campo, texto);
      const vistos = await mensajesDe(pagina, () => pagina.click(`#${boton}`));
      assert.deepStrictEqual(vistos, [mensaje], `${campo} = ${texto}`);
      assert.deepStrictEqual(await valores(pagina, RESULTADOS), Object.fromEntries(
        RESULTADOS.map((id) => [id, antes[id]])), `${campo} = ${texto} no cambia nada`);
    }
    await pagina.close();
  },

  // "Aplicar" on a configuration page: the validation's messages, one box each, as the native
  // command writes them for the same field; a good value is built, and the results follow.
  async validacion(navegador, url) {
    const tabla = [
      ['PRAM', 'ERAMTamVirtual', '128'],
      ['PCodigo', 'ECodTamanio', '100'],
      ['PDisco', 'EDiscoRPM', ''],
      ['PL2', 'EL2TamBloque', '3'],
      ['PDatos', 'EDatosVelocidad', '0'],
      ['TabSheet1', 'CPCC', '35 %'],
    ];
    const prefijos = { TabSheet1: 'G', PCodigo: 'Cod', PDatos: 'Datos', PL2: 'L2', PRAM: 'RAM',
                       PDisco: 'Disco' };
    for (const [pagina_, campo, texto] of tabla) {
      const n = spawnSync(nativa, ['--campo', `${campo}=${texto}`, '--generar', '1'],
                          { env: { ...process.env, LC_ALL: 'C' } });
      const esperado = n.status === 0 ? [] : n.stderr.toString().trimEnd().split('\n');
      const pagina = await abrir(navegador, url);
      await pagina.evaluate((p) => window.piramide.elegir(p), pagina_);
      if (await pagina.$eval(`#${campo}`, (e) => e.tagName === 'SELECT')) {
        await pagina.select(`#${campo}`, texto);
      } else {
        await escribir(pagina, campo, texto);
      }
      const vistos = await mensajesDe(pagina, () => pagina.click(`#B${prefijos[pagina_]}Aplicar`));
      assert.deepStrictEqual(vistos, esperado, `${campo} = "${texto}"`);
      await pagina.close();
    }
    // The block size is one for the three caches, and a bigger L2 shows its new penalty.
    const pagina = await abrir(navegador, url);
    await pagina.evaluate(() => window.piramide.elegir('PL2'));
    await escribir(pagina, 'EL2TamBloque', '16');
    assert.deepStrictEqual(await valores(pagina, ['ECodTamBloque', 'EDatosTamBloque']),
                           { ECodTamBloque: '16', EDatosTamBloque: '16' });
    assert.deepStrictEqual(await mensajesDe(pagina, () => pagina.click('#BL2Aplicar')), []);
    const lineas = nativaJsonl(['--campo', 'EL2TamBloque=16', '--generar', '0']);
    await pagina.evaluate(() => window.piramide.elegir('PPrincipal'));
    assert.strictEqual(await pagina.$eval('#EFalloL2', (e) => e.value), lineas[0].ensamblado.EFalloL2);
    await pagina.close();
  },

  // The page rules: the organisation turns the ways and the replacement on and off, the RAM
  // type its bus; the code cache has no write policies.
  async reglas(navegador, url) {
    const pagina = await abrir(navegador, url);
    const habilitados = (ids) => pagina.evaluate((ids) => Object.fromEntries(
      ids.map((id) => [id, !document.getElementById(id).disabled])), ids);
    const cache = ['ECodVias', 'CCodPolReemplazo', 'CCodPolEscAcierto', 'CCodPolEscFallo'];
    await pagina.evaluate(() => window.piramide.elegir('PCodigo'));
    assert.deepStrictEqual(await habilitados(cache), { ECodVias: false, CCodPolReemplazo: false,
      CCodPolEscAcierto: false, CCodPolEscFallo: false });
    const tipos = await pagina.$$eval('#CCodTipo option', (o) => o.map((e) => e.value));
    await pagina.select('#CCodTipo', tipos[tipos.length - 1]);
    const conVias = await habilitados(['ECodVias', 'CCodPolReemplazo']);
    assert.ok(Object.values(conVias).some((h) => h), JSON.stringify(conVias));
    await pagina.click('#BCodPredeterminados');
    assert.deepStrictEqual(await habilitados(['ECodVias', 'CCodPolReemplazo']),
                           { ECodVias: false, CCodPolReemplazo: false });
    await pagina.evaluate(() => window.piramide.elegir('PRAM'));
    assert.deepStrictEqual(await habilitados(['CRAMBus']), { CRAMBus: false });
    const ram = await pagina.$$eval('#CRAMTipo option', (o) => o.map((e) => e.value));
    await pagina.select('#CRAMTipo', ram[1]);
    assert.deepStrictEqual(await habilitados(['CRAMBus']), { CRAMBus: true });
    await pagina.close();
  },

  // Every control: its id, an accessible name equal to its visible label, reached by Tab and
  // pressed by keyboard.
  async accesibilidad(navegador, url) {
    const pagina = await abrir(navegador, url);
    const cdp = await pagina.createCDPSession();
    const ids = [];
    for (const hoja of ['PPrincipal', 'TabSheet1', 'PCodigo', 'PDatos', 'PL2', 'PRAM', 'PDisco']) {
      await pagina.evaluate((h) => window.piramide.elegir(h), hoja);
      const controles = await pagina.$$eval(
        `.pestanias button, #${hoja} :is(input, select, textarea, button)`, (todos) => todos
          .map((e) => ({
            id: e.id,
            rotulo: (e.labels && e.labels.length ? e.labels[0].textContent
                     : e.getAttribute('aria-label') || e.textContent).trim(),
          })));
      const { root } = await cdp.send('DOM.getDocument');
      for (const { id, rotulo } of controles) {
        assert.ok(id, `un control sin id: ${rotulo}`);
        ids.push(id);
        const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId,
                                                                 selector: `#${id}` });
        const { nodes } = await cdp.send('Accessibility.getPartialAXTree',
                                         { nodeId, fetchRelatives: false });
        // As the browser computes it, with its runs of spaces taken as one.
        assert.strictEqual(nodes[0].name && nodes[0].name.value, rotulo.replace(/\s+/g, ' '),
                           `nombre accesible de ${id}`);
      }
    }
    for (const id of ['Button1', 'BObtenerDir', 'BAvanzar', 'CTipoPedido', 'EDir', 'Memo1',
                      'ECodTamanio', 'CRAMBus', 'BL2Aplicar', 'BGPredeterminados', 'CPCC']) {
      assert.ok(ids.includes(id), `falta ${id}`);
    }
    await pagina.evaluate(() => window.piramide.elegir('PPrincipal'));
    // Tab reaches "Procesar pedido" from the address box; Enter presses it.
    await pagina.focus('#EDir');
    await escribir(pagina, 'EDir', '8');
    const vistos = [];
    for (let i = 0; i < 10; i++) {
      await pagina.keyboard.press('Tab');
      vistos.push(await pagina.evaluate(() => document.activeElement.id));
      if (vistos[vistos.length - 1] === 'Button1') break;
    }
    assert.strictEqual(vistos[vistos.length - 1], 'Button1', vistos.join(' '));
    await mensajesDe(pagina, () => pagina.keyboard.press('Enter'));
    assert.notStrictEqual(await pagina.$eval('#ECR', (e) => e.value), '0');
    await pagina.close();
  },

  // At a laptop's size and a phone's the controls stay inside the width, whole, and apart.
  async disposicion(navegador, url) {
    for (const [ancho, alto] of [[1366, 768], [360, 740]]) {
      for (const hoja of ['PPrincipal', 'TabSheet1', 'PCodigo', 'PDatos', 'PL2', 'PRAM', 'PDisco']) {
        const pagina = await abrir(navegador, url, ancho, alto);
        await pagina.evaluate((h) => window.piramide.elegir(h), hoja);
        const { cajas, anchoDocumento, visible, cortados } = await pagina.evaluate(() => ({
          anchoDocumento: document.documentElement.scrollWidth,
          visible: document.documentElement.clientWidth,
          // Boxes too narrow for the text they hold.
          cortados: [...document.querySelectorAll('.pagina:not([hidden]) input[type="text"]')]
            .filter((e) => e.scrollWidth > e.clientWidth).map((e) => e.id),
          cajas: [...document.querySelectorAll(
            '.pagina:not([hidden]) :is(input, select, textarea, button, label, legend, .unidades)')]
            .map((e) => {
              const r = e.getBoundingClientRect();
              return { id: e.id || e.textContent.trim(), x: r.left, y: r.top, a: r.width, h: r.height,
                       dentro: e.tagName === 'LABEL' && e.contains(e.control) };
            }),
        }));
        assert.ok(anchoDocumento <= visible, `${hoja} ${ancho}×${alto}: el documento mide ${anchoDocumento}`);
        assert.deepStrictEqual(cortados, [], `${hoja} ${ancho}×${alto}: textos cortados`);
        for (const c of cajas) {
          assert.ok(c.a > 0 && c.h > 0 && c.x >= 0 && c.x + c.a <= visible + 0.5,
                    `${hoja} ${ancho}×${alto}: ${c.id} fuera de la página`);
        }
        // A label that holds its radio button is checked with it, not against it.
        const sueltas = cajas.filter((c) => !c.dentro);
        for (let i = 0; i < sueltas.length; i++) {
          for (let j = i + 1; j < sueltas.length; j++) {
            const a = sueltas[i];
            const b = sueltas[j];
            const separadas = a.x + a.a <= b.x + 0.5 || b.x + b.a <= a.x + 0.5
                              || a.y + a.h <= b.y + 0.5 || b.y + b.h <= a.y + 0.5;
            assert.ok(separadas, `${hoja} ${ancho}×${alto}: ${a.id} se superpone con ${b.id}`);
          }
        }
        if (capturas) {
          fs.mkdirSync(capturas, { recursive: true });
          await pagina.screenshot({ path: path.join(capturas, `${hoja}-${ancho}x${alto}.png`),
                                    fullPage: true });
        }
        await pagina.close();
      }
    }
  },
};

(async () => {
  const navegador = await lanzar(programas);
  const servidor = await servir(path.resolve(web));
  const archivo = 'file://' + path.resolve(web, 'index.html');
  const local = `http://127.0.0.1:${servidor.address().port}/index.html`;
  let fallas = 0;
  try {
    for (const [nombre, caso] of Object.entries(casos)) {
      // The typed requests from both places; the rest from the file.
      for (const url of nombre === 'pedidosEscritos' ? [archivo, local] : [archivo]) {
        const donde = url.startsWith('file:') ? 'file://' : 'servidor';
        try {
          await caso(navegador, url);
          console.log(`bien  ${nombre} (${donde})`);
        } catch (error) {
          fallas++;
          console.log(`FALLA ${nombre} (${donde}): ${error.message}`);
        }
      }
    }
  } finally {
    await navegador.cerrar();
    servidor.close();
  }
  console.log(fallas ? `${fallas} casos fallaron` : 'todos los casos bien');
  process.exit(fallas ? 1 : 0);
})();
