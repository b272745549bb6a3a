// The page: its controls turned into calls on the simulator's link (Enlace, in the page's module
// piramide-web.js, built from web/Enlace.cpp) and its answers drawn. Every text and number comes
// from the C++ program; this file only routes events and puts the answers on the page.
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

// The main page over one link: each control's id is the desktop control's objectName.
function armarPrincipal(enlace) {
  const $ = (id) => document.getElementById(id);
  let ocupado = Promise.resolve();

  // The texts vista() gives, each into the element of its name.
  const dibujar = (textos) => {
    for (const [id, texto] of Object.entries(textos)) $(id).value = texto;
  };
  const dibujarVista = () => dibujar(enlace.vista());

  // One action at a time: its messages are shown, and then what it left.
  const accion = (hacer) => {
    ocupado = ocupado.then(async () => {
      const respuesta = hacer();
      if (respuesta.antes) dibujar(respuesta.antes);
      await mostrarMensajes(respuesta.mensajes);
      dibujarVista();
    });
    return ocupado;
  };

  const tipo = $('CTipoPedido');
  for (const texto of enlace.tiposPedido()) tipo.add(new Option(texto, texto));
  tipo.value = enlace.tipoInicial();

  $('Button1').addEventListener('click', () => accion(() => enlace.procesarPedido($('EDir').value, tipo.value)));
  $('BObtenerDir').addEventListener('click', () => accion(() => {
    const r = enlace.obtenerYProcesarPedido();
    if (r.hecho) dibujar({ EDir: r.EDir, CTipoPedido: r.CTipoPedido });
    return r;
  }));
  $('ECantCiclos').addEventListener('change', () => accion(() => enlace.cambiarCantidadCiclos($('ECantCiclos').value)));
  $('BAvanzar').addEventListener('click', () => accion(() => enlace.avanzar()));
  $('BRetroceder').addEventListener('click', () => accion(() => enlace.retroceder()));

  // "Por pedido de CPU" leaves the stepping controls without meaning; "Por ciclos de reloj"
  // gives it back.
  const pasos = ['ECantCiclos', 'ECA', 'ECR', 'BRetroceder', 'BAvanzar'];
  const modo = () => {
    const habilitado = $('RadioButton2').checked;
    for (const id of pasos) {
      $(id).disabled = !habilitado;
      const rotulo = document.querySelector(`label[for="${id}"]`);
      if (rotulo) rotulo.classList.toggle('deshabilitado', !habilitado);
    }
  };
  $('RadioButton1').addEventListener('change', modo);
  $('RadioButton2').addEventListener('change', modo);
  modo();
  dibujarVista();
  return { enlace, esperar: () => ocupado };
}

async function iniciar() {
  const version = document.getElementById('version');
  try {
    const modulo = await Piramide();
    const enlace = new modulo.Enlace();
    window.piramide = armarPrincipal(enlace);
    const r = await correrPiramide(['--version']);
    version.textContent = (r.estado === 0 ? r.salida : r.errores).trimEnd();
    document.body.dataset.listo = '1';
  } catch (error) {
    version.textContent = 'No se pudo cargar el simulador: ' + error;
    version.className = 'version error';
  }
}

if (typeof document !== 'undefined') {
  iniciar();
} else if (typeof module !== 'undefined') {
  module.exports = { correrPiramide };
}
