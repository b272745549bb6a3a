// The page: it shows what the simulator answers to --version. Every text and number comes from
// the C++ program in piramide-web.js (Piramide, its module factory); this file only runs it and
// puts its answer on the page.
'use strict';

// Runs the program once, in a module instance of its own, with the arguments and with the files
// given ({name: bytes or text}) in its working folder: what it wrote on its standard output and
// standard error, and its exit status.
async function correrPiramide(argumentos, archivos = {}) {
  const salida = [];
  const errores = [];
  const modulo = await Piramide({
    print: (linea) => salida.push(linea + '\n'),
    printErr: (linea) => errores.push(linea + '\n'),
  });
  modulo.FS.mkdir('/trabajo');
  modulo.FS.chdir('/trabajo');
  for (const [nombre, contenido] of Object.entries(archivos)) modulo.FS.writeFile(nombre, contenido);
  const estado = modulo.callMain(argumentos);
  return { estado, salida: salida.join(''), errores: errores.join('') };
}

if (typeof document !== 'undefined') {
  const version = document.getElementById('version');
  correrPiramide(['--version']).then(
    (r) => {
      version.textContent = (r.estado === 0 ? r.salida : r.errores).trimEnd();
    },
    (error) => {
      version.textContent = 'No se pudo cargar el simulador: ' + error;
      version.className = 'error';
    });
} else if (typeof module !== 'undefined') {
  module.exports = { correrPiramide };
}
