// What the browser tests and the page's benchmark share: finding Chromium and puppeteer-core
// (or skipping, with exit status 77, when one is missing), launching a headless Chromium on a
// profile of its own, and serving a folder as a static host does.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

function saltear(motivo) {
  console.log(motivo);
  process.exit(77);
}

// The system's chromium and the puppeteer-core in modulos; alFaltar(reason) when one is missing
// (by default the test is skipped).
function buscarNavegador(modulos, alFaltar = saltear) {
  let chromium;
  try {
    chromium = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    alFaltar('No está chromium: apt-get install chromium');
  }
  let puppeteer;
  try {
    puppeteer = require(path.join(path.resolve(modulos), 'node_modules', 'puppeteer-core'));
  } catch {
    alFaltar(`No está puppeteer-core en ${modulos}: lo instala ./scripts/web con npm ci`);
  }
  return { chromium, puppeteer };
}

// The site's folder checked, the system's chromium and the puppeteer-core in modulos found.
function preparar(web, modulos) {
  if (web && !fs.existsSync(path.join(web, 'index.html'))) {
    saltear(`No está ${web}/index.html: se compila con ./scripts/web`);
  }
  return buscarNavegador(modulos);
}

// A headless Chromium on a profile of its own; cerrar() closes it and removes the profile.
async function lanzar({ chromium, puppeteer }) {
  const perfil = fs.mkdtempSync(path.join(os.tmpdir(), 'piramide-chromium-'));
  const argumentos = ['--headless=new', '--disable-gpu', '--no-first-run',
                      '--disable-background-networking', '--disable-component-update',
                      '--disable-sync', `--user-data-dir=${perfil}`];
  if (process.getuid && process.getuid() === 0) argumentos.push('--no-sandbox');
  const navegador = await puppeteer.launch({ executablePath: chromium, headless: false,
                                             args: argumentos, protocolTimeout: 3600000 });
  navegador.cerrar = async () => {
    await navegador.close();
    fs.rmSync(perfil, { recursive: true, force: true });
  };
  return navegador;
}

// The folder from a local web server, as a static host gives it; resolves once it listens.
function servir(carpeta) {
  const tipos = { '.html': 'text/html', '.htm': 'text/html', '.js': 'text/javascript',
                  '.css': 'text/css', '.svg': 'image/svg+xml', '.png': 'image/png',
                  '.webmanifest': 'application/manifest+json' };
  const servidor = http.createServer((pedido, respuesta) => {
    const nombre = path.join(carpeta, path.normalize(decodeURIComponent(
      new URL(pedido.url, 'http://x').pathname)).replace(/^([/\\])+/, '') || 'index.html');
    fs.readFile(nombre, (error, datos) => {
      if (error) {
        respuesta.writeHead(404);
        respuesta.end();
        return;
      }
      respuesta.writeHead(200, { 'Content-Type': tipos[path.extname(nombre)] || 'application/octet-stream' });
      respuesta.end(datos);
    });
  });
  return new Promise((listo) => servidor.listen(0, '127.0.0.1', () => listo(servidor)));
}

// What the page tests do to a page: wait for its pending action; collect the message boxes an
// action opens, each accepted as it opens; type over a box's text as the user would.

// Waits for the page's pending action, and for a message box if one opens.
const quieta = (pagina) => pagina.evaluate(() => window.piramide.esperar());

// The messages the boxes showed while hacer() ran, each accepted as it opened.
async function mensajesDe(pagina, hacer) {
  const vistos = [];
  await hacer();
  for (;;) {
    const abierta = await pagina.waitForFunction(
      () => document.getElementById('mensaje').open || 'cerrada', { timeout: 200 })
      .then(() => pagina.evaluate(() => document.getElementById('mensaje').open))
      .catch(() => false);
    if (!abierta) break;
    vistos.push(await pagina.$eval('#mensaje-texto', (e) => e.textContent));
    await pagina.keyboard.press('Enter');
    await pagina.waitForFunction(() => !document.getElementById('mensaje').open);
  }
  await quieta(pagina);
  return vistos;
}

// An element id as a CSS selector writes it: "Pregunta=sí" is #Pregunta\=sí.
const CSS_ID = (id) => id.replace(/([^a-zA-Z0-9_-])/g, '\\$1');

// Types texto over the box's text, as the user would: every change of it is an input event.
async function escribir(pagina, id, texto) {
  await pagina.$eval(`#${CSS_ID(id)}`, (e) => { e.focus(); e.select(); });
  await pagina.keyboard.press('Backspace');
  await pagina.type(`#${CSS_ID(id)}`, texto);
}

module.exports = { saltear, buscarNavegador, preparar, lanzar, servir, quieta, mensajesDe, CSS_ID,
                   escribir };
