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

// The diagram's shapes (the link's figuras()) painted on a canvas, in their order, at the
// screen's pixel ratio (or at escala, for a picture to keep): at 1x each filled rectangle takes
// exactly its pixels; at any other ratio the same shapes are vectors, each picture pixel a square
// of the ratio's side (a rectangle where the page is narrower than the picture).
function pintarDiagrama(lienzo, dibujo, escala = window.devicePixelRatio || 1) {
  // As many canvas pixels as the screen gives the box it takes (narrower on a phone); a canvas
  // outside the page takes the picture's size.
  const caja = lienzo.getBoundingClientRect();
  const ancho = Math.round((caja.width || dibujo.ancho) * escala);
  const alto = Math.round((caja.height || dibujo.alto) * escala);
  if (lienzo.width !== ancho) lienzo.width = ancho;
  if (lienzo.height !== alto) lienzo.height = alto;
  const c = lienzo.getContext('2d');
  c.setTransform(1, 0, 0, 1, 0, 0);
  c.fillStyle = dibujo.fondo;
  c.fillRect(0, 0, ancho, alto);
  c.setTransform(ancho / dibujo.ancho, 0, 0, alto / dibujo.alto, 0, 0);
  const fuente = (caras, pixeles) =>
    `${pixeles}px ${caras.map((cara) => JSON.stringify(cara)).join(', ')}, sans-serif`;
  for (const f of dibujo.figuras) {
    if (f.rellenos.length) {
      for (const r of f.rellenos) {
        c.fillStyle = r.css;
        c.fillRect(r.x0, r.y0, r.x1 - r.x0 + 1, r.y1 - r.y0 + 1);
      }
    } else if (f.tipo === 'linea') {
      // Through the pixels' centres.
      c.strokeStyle = f.css;
      c.lineWidth = f.ancho;
      c.lineCap = 'butt';
      c.beginPath();
      c.moveTo(f.x0 + 0.5, f.y0 + 0.5);
      c.lineTo(f.x1 + 0.5, f.y1 + 0.5);
      c.stroke();
    } else if (f.tipo === 'texto') {
      // Its top-left corner at (x, y), smaller while it runs past the picture's right edge.
      let pixeles = f.pixeles;
      c.font = fuente(f.caras, pixeles);
      while (pixeles > 4 && f.x + c.measureText(f.texto).width > dibujo.ancho) {
        pixeles--;
        c.font = fuente(f.caras, pixeles);
      }
      c.fillStyle = f.css;
      c.textBaseline = 'alphabetic';
      c.fillText(f.texto, f.x, f.y + c.measureText(f.texto).fontBoundingBoxAscent);
    } else if (f.tipo === 'rotulo') {
      // The largest size whose ink fits the extent, the ink centred on it.
      const anchoMax = f.x1 - f.x0 + 1 + f.holgura;
      const altoMax = f.y1 - f.y0 + 1;
      c.textBaseline = 'alphabetic';
      let m = null;
      for (let pixeles = 2 * altoMax; pixeles >= 4; pixeles--) {
        c.font = fuente(f.caras, pixeles);
        m = c.measureText(f.texto);
        if (m.actualBoundingBoxLeft + m.actualBoundingBoxRight <= anchoMax
            && m.actualBoundingBoxAscent + m.actualBoundingBoxDescent <= altoMax) break;
      }
      const tinta = m.actualBoundingBoxLeft + m.actualBoundingBoxRight;
      const altura = m.actualBoundingBoxAscent + m.actualBoundingBoxDescent;
      c.fillStyle = f.css;
      c.fillText(f.texto, (f.x0 + f.x1 + 1 - tinta) / 2 + m.actualBoundingBoxLeft,
                 (f.y0 + f.y1 + 1 - altura) / 2 + m.actualBoundingBoxAscent);
    }
  }
}

// The main page over one link: each control's id is the desktop control's objectName.
function armarPrincipal(enlace) {
  const $ = (id) => document.getElementById(id);
  let ocupado = Promise.resolve();

  // The texts vista() gives, each into the element of its name.
  const dibujar = (textos) => {
    for (const [id, texto] of Object.entries(textos)) $(id).value = texto;
  };
  const diagrama = $('Image1');
  const dibujarVista = () => {
    dibujar(enlace.vista());
    pintarDiagrama(diagrama, enlace.figuras());
  };
  // A zoom changes the pixel ratio, a narrow window the box: the diagram is painted again,
  // crisp at the new size.
  let medida = '';
  const repintar = () => {
    const caja = diagrama.getBoundingClientRect();
    const ahora = `${caja.width}x${caja.height}@${window.devicePixelRatio}`;
    if (ahora === medida) return;
    medida = ahora;
    pintarDiagrama(diagrama, enlace.figuras());
  };
  window.addEventListener('resize', repintar);
  new ResizeObserver(repintar).observe(diagrama);
  // The ratio can change with no resize (a window taken to another screen): a query on the
  // current one says when it stops holding.
  const vigilarEscala = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
      .addEventListener('change', () => { repintar(); vigilarEscala(); }, { once: true });
  };
  vigilarEscala();

  // One action at a time: its messages are shown, and then what it left.
  const accion = (hacer) => {
    ocupado = ocupado.then(async () => {
      const respuesta = hacer();
      if (respuesta.antes) dibujar(respuesta.antes);
      await mostrarMensajes(respuesta.mensajes);
      dibujarVista();
      // The panels under the pages follow.
      document.dispatchEvent(new CustomEvent('piramide:vista', { detail: respuesta }));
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
  return { enlace, accion, dibujarVista, esperar: () => ocupado };
}

// The six configuration pages, built from the table of fields the link gives: each field's id
// is its control's name, with its caption (L + name) and units (U + name); every change goes to
// the link's record, which answers with what the page rules make of all the fields.
function armarConfiguracion(enlace, principal) {
  const $ = (id) => document.getElementById(id);
  const pestanias = document.querySelector('.pestanias');
  const paginas = $('Paginas');

  const dibujar = () => {
    const estado = enlace.estado();
    for (const [nombre, campo] of Object.entries(estado)) {
      const control = $(nombre);
      if (!control || typeof campo !== 'object') continue;
      if (campo.opciones && control.tagName === 'SELECT') {
        const actuales = [...control.options].map((o) => o.value);
        if (actuales.join('\n') !== campo.opciones.join('\n')) {
          control.replaceChildren(...campo.opciones.map((t) => new Option(t, t)));
        }
      }
      if ('texto' in campo && control.value !== campo.texto) control.value = campo.texto;
      control.disabled = !campo.habilitado;
      for (const id of ['L' + nombre, 'U' + nombre]) {
        if ($(id)) $(id).classList.toggle('deshabilitado', !campo.habilitado);
      }
    }
    // The generator's mode, by its radio button.
    if ($(estado.modo)) $(estado.modo).checked = true;
  };

  for (const [indice, pagina] of enlace.paginas().entries()) {
    const pestania = document.createElement('button');
    Object.assign(pestania, { type: 'button', id: 'pestania-' + pagina.nombre,
                              textContent: pagina.titulo });
    pestania.setAttribute('role', 'tab');
    pestania.setAttribute('aria-controls', pagina.nombre);
    pestania.setAttribute('aria-selected', 'false');
    pestanias.append(pestania);

    const seccion = document.createElement('section');
    Object.assign(seccion, { id: pagina.nombre, className: 'pagina configuracion', hidden: true });
    seccion.setAttribute('role', 'tabpanel');
    seccion.setAttribute('aria-labelledby', pestania.id);
    const campos = document.createElement('div');
    campos.className = 'campos';
    for (const campo of pagina.campos) {
      const rotulo = document.createElement('label');
      Object.assign(rotulo, { id: 'L' + campo.nombre, htmlFor: campo.nombre,
                              textContent: campo.titulo });
      let control;
      if (campo.lista) {
        control = document.createElement('select');
        for (const t of campo.opciones) control.add(new Option(t, t));
        control.addEventListener('change', () => {
          enlace.cambiarCampo(campo.nombre, control.value);
          dibujar();
        });
      } else {
        control = document.createElement('input');
        Object.assign(control, { type: 'text', autocomplete: 'off' });
        control.addEventListener('input', () => {
          enlace.cambiarCampo(campo.nombre, control.value);
          dibujar();
        });
      }
      control.id = campo.nombre;
      if (campo.sugerencia) control.title = campo.sugerencia;
      const conUnidad = document.createElement('span');
      conUnidad.className = 'con-unidad';
      conUnidad.append(control);
      if (campo.unidades) {
        const unidades = document.createElement('span');
        Object.assign(unidades, { id: 'U' + campo.nombre, className: 'unidades',
                                  textContent: campo.unidades });
        conUnidad.append(unidades);
      }
      campos.append(rotulo, conUnidad);
    }
    const botones = document.createElement('div');
    botones.className = 'botones';
    const boton = (id, texto, hacer) => {
      const b = document.createElement('button');
      Object.assign(b, { type: 'button', id, textContent: texto });
      b.addEventListener('click', hacer);
      botones.append(b);
    };
    boton(`B${pagina.prefijo}Predeterminados`, 'Valores predeterminados', () => {
      enlace.predeterminados(indice);
      dibujar();
    });
    boton(`B${pagina.prefijo}Aplicar`, 'Aplicar', () => principal.accion(() => enlace.aplicar()));
    seccion.append(campos, botones);
    paginas.append(seccion);
  }

  // A tab shows its page and hides the others.
  const elegir = (pestania) => {
    for (const t of pestanias.querySelectorAll('[role="tab"]')) {
      const elegida = t === pestania;
      t.setAttribute('aria-selected', String(elegida));
      $(t.getAttribute('aria-controls')).hidden = !elegida;
    }
  };
  pestanias.addEventListener('click', (evento) => {
    const pestania = evento.target.closest('[role="tab"]');
    if (pestania) elegir(pestania);
  });
  dibujar();
  return { elegir: (nombre) => elegir($('pestania-' + nombre)), dibujar };
}

async function iniciar() {
  const version = document.getElementById('version');
  try {
    const modulo = await Piramide();
    const enlace = new modulo.Enlace();
    const principal = armarPrincipal(enlace);
    const configuracion = armarConfiguracion(enlace, principal);
    const ventanas = armarVentanas(enlace, principal, configuracion);
    window.piramide = { ...principal, elegir: configuracion.elegir, ...ventanas,
                        tamanioDiagrama: () => {
                          const { ancho, alto } = enlace.figuras();
                          return { ancho, alto };
                        } };
    // The generator's modes, the settings, the files, the help and the link's configuration
    // (generador.js, ajustes.js, archivos.js, ayuda.js, direccion.js).
    armarGenerador(enlace, configuracion);
    armarAjustes(enlace, principal);
    armarArchivos(enlace, principal, configuracion);
    armarAyuda();
    if (typeof armarExperimentos === 'function') {
      window.piramide.experimentos = armarExperimentos(modulo, enlace);
    }
    const r = await correrPiramide(['--version']);
    version.textContent = (r.estado === 0 ? r.salida : r.errores).trimEnd();
    // What the link asks for is the page's first action; its boxes show once it is ready.
    abrirDireccion(enlace, principal, configuracion, leerDireccion(location));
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
