// The page's files: "Menú" with "Abrir configuración…", "Guardar configuración…" and the shipped
// example configurations, as the desktop's menu has them, and "Abrir" on the generator page for a
// request or trace file. Where the browser has the File System Access API its own dialogs open
// and save the file in place; elsewhere a file input opens one and saving downloads it. The link
// reads, validates and writes the files; this only moves their bytes.
'use strict';

// One file the user picks: {nombre, archivo} or null when the dialog is cancelled. tipos for the
// File System Access dialog, acepta for the file input.
async function elegirArchivo(tipos, acepta) {
  if (window.showOpenFilePicker) {
    try {
      const [asa] = await window.showOpenFilePicker({ types: tipos, multiple: false });
      const archivo = await asa.getFile();
      return { nombre: archivo.name, archivo };
    } catch (error) {
      if (error.name === 'AbortError') return null;
      throw error;
    }
  }
  return new Promise((listo) => {
    const entrada = document.createElement('input');
    Object.assign(entrada, { type: 'file', accept: acepta, hidden: true });
    entrada.addEventListener('change', () => {
      const archivo = entrada.files[0];
      entrada.remove();
      listo(archivo ? { nombre: archivo.name, archivo } : null);
    }, { once: true });
    entrada.addEventListener('cancel', () => { entrada.remove(); listo(null); }, { once: true });
    document.body.append(entrada);
    entrada.click();
  });
}

// Saves texto under a name the user picks, proposing `nombre`: the browser's save dialog where
// it has one (its writable swaps the new file in whole on close), a download otherwise.
async function guardarArchivo(texto, nombre, tipos) {
  if (window.showSaveFilePicker) {
    let asa;
    try {
      asa = await window.showSaveFilePicker({ suggestedName: nombre, types: tipos });
    } catch (error) {
      if (error.name === 'AbortError') return;
      throw error;
    }
    const escritura = await asa.createWritable();
    await escritura.write(texto);
    await escritura.close();
    return;
  }
  descargar(nombre, texto, Object.keys(tipos[0].accept)[0]);
}

function armarArchivos(enlace, principal, configuracion) {
  const $ = (id) => document.getElementById(id);
  const json = [{ description: 'Configuraciones de Pirámide (*.json)',
                  accept: { 'application/json': ['.json'] } }];
  const abrir = (hacer) => principal.accion(hacer).then(() => configuracion.dibujar());
  // Beyond the largest configuration only the first bytes matter: they are too many.
  const maximo = enlace.tamanioMaximoConfiguracion();

  // The menu: a button that opens a list of actions, closed by Escape or by choosing one.
  const boton = $('BMenu');
  const menu = $('MenuPrincipal');
  const cerrar = (devolverFoco) => {
    menu.hidden = true;
    boton.setAttribute('aria-expanded', 'false');
    if (devolverFoco) boton.focus();
  };
  boton.addEventListener('click', () => {
    const abierto = menu.hidden;
    menu.hidden = !abierto;
    boton.setAttribute('aria-expanded', String(abierto));
    if (abierto) menu.querySelector('[role="menuitem"]').focus();
  });
  menu.addEventListener('keydown', (evento) => {
    const items = [...menu.querySelectorAll('[role="menuitem"]')];
    const i = items.indexOf(document.activeElement);
    if (evento.key === 'Escape') cerrar(true);
    else if (evento.key === 'ArrowDown') items[(i + 1) % items.length].focus();
    else if (evento.key === 'ArrowUp') items[(i + items.length - 1) % items.length].focus();
    else return;
    evento.preventDefault();
  });
  document.addEventListener('click', (evento) => {
    if (!menu.hidden && !menu.contains(evento.target) && !boton.contains(evento.target)) {
      cerrar(false);
    }
  });
  const item = (id, texto, hacer, donde = menu) => {
    const b = document.createElement('button');
    Object.assign(b, { type: 'button', id, textContent: texto });
    b.setAttribute('role', 'menuitem');
    b.addEventListener('click', () => {
      cerrar(true);
      hacer();
    });
    donde.append(b);
    return b;
  };

  item('AAbrirConfiguracion', 'Abrir configuración…', async () => {
    const elegido = await elegirArchivo(json, '.json,application/json');
    if (!elegido) return;
    const texto = await elegido.archivo.slice(0, maximo + 1).text();
    await abrir(() => enlace.abrirConfiguracion(texto, elegido.nombre));
  });
  item('AGuardarConfiguracion', 'Guardar configuración…',
       () => guardarArchivo(enlace.textoConfiguracion(), 'configuracion.json', json));
  // The diagram as a picture escala times its size, and the processed requests as an address
  // file; the desktop's save dialog chooses PNG or SVG by the name, a download is the PNG.
  item('AExportarDiagrama', 'Exportar diagrama…', async () => {
    const texto = await pedirTexto('Exportar diagrama', enlace.preguntaEscalaDiagrama(), '1', null);
    if (texto === null) return;
    const r = enlace.leerEscalaDiagrama(texto);
    if (!r.hecho) {
      await mostrarMensajes(r.mensajes);
      return;
    }
    const dibujo = enlace.figuras();
    const lienzo = document.createElement('canvas');
    pintarDiagrama(lienzo, dibujo, r.escala);
    lienzo.toBlob((png) => descargar('diagrama.png', png));
  });
  item('AExportarPedidos', 'Exportar pedidos…', async () => {
    const r = enlace.exportarPedidos('txt');
    if (!r.hecho) {
      await mostrarMensajes(r.mensajes);
      return;
    }
    await guardarArchivo(r.texto, 'pedidos.txt',
                         [{ description: 'Archivos de direcciones (*.txt)', accept: { 'text/plain': ['.txt'] } }]);
  });
  const ampliado = armarAmpliado(enlace);
  item('AAmpliarDiagrama', enlace.ampliacion().item, () => ampliado.abrir());
  const ejemplos = document.createElement('div');
  ejemplos.id = 'MenuEjemplos';
  ejemplos.setAttribute('role', 'group');
  ejemplos.setAttribute('aria-labelledby', 'MenuEjemplos-titulo');
  const titulo = document.createElement('p');
  Object.assign(titulo, { id: 'MenuEjemplos-titulo', className: 'titulo-menu',
                          textContent: 'Configuraciones de ejemplo' });
  ejemplos.append(titulo);
  for (const e of enlace.ejemplos()) {
    item('AEjemplo-' + e.nombre, e.titulo, () => abrir(() => enlace.abrirEjemplo(e.nombre)),
         ejemplos).title = e.descripcion;
  }
  menu.append(ejemplos);

  // "Abrir" on the generator page: any file; the session tells what it holds.
  $('BAbrir').addEventListener('click', async () => {
    const elegido = await elegirArchivo(undefined, '');
    if (!elegido) return;
    const bytes = new Uint8Array(await elegido.archivo.arrayBuffer());
    await abrir(() => enlace.abrirPedidos(elegido.nombre, bytes));
  });
}
