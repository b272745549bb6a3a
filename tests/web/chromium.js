// What the browser tests and benchmarks share: the system's chromium driven by puppeteer-core
// (from the folder ./scripts/web installs it into), and the site served from a local web server
// as a static host gives it.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

// puppeteer-core and the path of chromium; without either, saltear(reason) is called.
function buscarNavegador(modulos, saltear) {
  let chromium;
  try {
    chromium = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    saltear('No está chromium: apt-get install chromium');
  }
  let puppeteer;
  try {
    puppeteer = require(path.join(path.resolve(modulos), 'node_modules', 'puppeteer-core'));
  } catch {
    saltear(`No está puppeteer-core en ${modulos}: lo instala ./scripts/web con npm ci`);
  }
  return { chromium, puppeteer };
}

// Headless chromium with a profile of its own, removed by cerrar().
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

// The folder from a server on a free port of 127.0.0.1.
function servir(carpeta) {
  const tipos = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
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

module.exports = { buscarNavegador, lanzar, servir };
