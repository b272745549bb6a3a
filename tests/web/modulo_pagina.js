// The page's module (build/web/piramide-web.js) run by the page's own runner (build/web/pagina.js),
// under Node.js, against the native command: the same standard output, standard error and exit
// status for each case, the files given to both. Exits with 77 (skipped) without the module.
//   node modulo_pagina.js NATIVE_COMMAND BUILD_WEB_FOLDER SOURCE_FOLDER
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');

const [nativa, web, fuente] = process.argv.slice(2);
const modulo = path.join(web, 'piramide-web.js');
if (!fs.existsSync(modulo)) {
  console.log(`No está ${modulo}: se compila con ./scripts/web`);
  process.exit(77);
}
global.Piramide = require(path.resolve(modulo));
const { correrPiramide } = require(path.resolve(web, 'pagina.js'));

const traza = fs.readFileSync(path.join(fuente, 'help', 'ejemplo.txt'));
const casos = [
  { argumentos: ['--version'] },
  { argumentos: ['--generar', '30', '--semilla', '2', '--salida', 'jsonl'] },
  { argumentos: ['--pedidos', 'traza.txt', '--separador', ','], archivos: { 'traza.txt': traza } },
  { argumentos: ['--pedidos', 'traza.txt.gz', '--salida', 'csv'],
    archivos: { 'traza.txt.gz': require('zlib').gzipSync(traza) } },
  { argumentos: ['--pedidos', 'no-existe.txt'] },
  { argumentos: ['--campo', 'ERAMTamVirtual=128'] },
];

(async () => {
  let distintos = 0;
  for (const caso of casos) {
    const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), 'piramide-pagina-'));
    const archivos = caso.archivos || {};
    for (const [nombre, contenido] of Object.entries(archivos)) {
      fs.writeFileSync(path.join(carpeta, nombre), contenido);
    }
    const n = spawnSync(nativa, caso.argumentos,
                        { cwd: carpeta, env: { ...process.env, LC_ALL: 'C' }, maxBuffer: 1 << 28 });
    fs.rmSync(carpeta, { recursive: true });
    const w = await correrPiramide(caso.argumentos, archivos);
    const iguales = n.status === w.estado && n.stdout.toString() === w.salida &&
                    n.stderr.toString() === w.errores;
    if (!iguales) distintos++;
    console.log(`${iguales ? 'igual   ' : 'DISTINTO'} ${caso.argumentos.join(' ')}`);
    if (!iguales) {
      console.log(`    nativa: estado ${n.status}, errores ${JSON.stringify(n.stderr.toString())}`);
      console.log(`    página: estado ${w.estado}, errores ${JSON.stringify(w.errores)}`);
    }
  }
  console.log(`${casos.length - distintos} casos iguales, ${distintos} distintos`);
  process.exit(distintos ? 1 : 0);
})();
