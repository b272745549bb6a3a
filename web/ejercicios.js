// The exercise mode's panel, as the exercise window plays: "Modo ejercicio" (the free exercise),
// "Abrir ejercicio…" and the shipped examples, the request's questions as a form, "Comprobar"
// with the verdicts and explanations, the scores, "Siguiente" and the answer sheet as a
// download. Every text, question and verdict comes from the link's Juego
// (web/EnlaceEjercicio.cpp); it plays on the page's session, so the main page and the
// inspection panels show each request it processes.
'use strict';

// The panel over the link's Juego. principal is the main page, configuracion its pages (their
// fields redrawn when an exercise brings its configuration), paneles the lower tabs.
function armarEjercicios(enlace, principal, configuracion, paneles) {
  const juego = enlace.juego();
  const seccion = paneles.secciones.VentanaEjercicio;
  const $ = (id) => document.getElementById(id);

  const modo = elemento('input', { type: 'checkbox', id: 'AModoEjercicio' });
  const archivo = elemento('input', { type: 'file', id: 'ArchivoEjercicio', accept: '.json,application/json',
                                      hidden: true });
  const abrir = elemento('button', { type: 'button', id: 'AAbrirEjercicio', textContent: 'Abrir ejercicio…' });
  const ejemplos = elemento('div', { id: 'MenuEjerciciosEjemplo', clase: 'ejemplos', role: 'group',
                                     'aria-labelledby': 'LEjerciciosEjemplo' });
  for (const e of juego.ejemplos()) {
    ejemplos.append(elemento('button', { type: 'button', id: 'AEjercicio-' + e.nombre,
                                         textContent: e.titulo, title: e.instrucciones,
                                         value: e.nombre }));
  }
  const formulario = elemento('form', { id: 'FormularioPreguntas', clase: 'preguntas' });
  formulario.setAttribute('aria-label', 'Preguntas del pedido');
  const boton = (id, texto) => elemento('button', { type: 'button', id, textContent: texto });
  const comprobar = boton('BComprobar', 'Comprobar');
  const siguiente = boton('BSiguiente', 'Siguiente');
  const exportar = boton('BExportarRespuestas', 'Exportar hoja de respuestas…');
  seccion.append(
    elemento('div', { clase: 'fila-controles' },
             elemento('label', { clase: 'casilla' }, modo, ' ' + juego.estado().tituloVentana),
             abrir, archivo),
    elemento('div', { clase: 'fila-controles' },
             elemento('span', { id: 'LEjerciciosEjemplo', textContent: 'Ejercicios de ejemplo:' }), ejemplos),
    elemento('h2', { id: 'LTituloEjercicio', clase: 'titulo-ejercicio' }),
    elemento('p', { id: 'LInstrucciones' }),
    elemento('p', { id: 'LPedidoEjercicio', clase: 'pedido-ejercicio', 'aria-live': 'polite' }),
    formulario,
    elemento('p', { id: 'LAvisoEjercicio', clase: 'aviso-ejercicio', 'aria-live': 'polite' }),
    elemento('div', { clase: 'puntajes' },
             elemento('p', { id: 'LPuntajePedido' }), elemento('p', { id: 'LPuntajeSesion' })),
    elemento('div', { clase: 'botones' }, comprobar, siguiente, exportar));

  // The form drawn anew only for new questions; a grading fills in the verdicts.
  let preguntasAntes = '';
  const control = (p) => {
    const id = 'Pregunta-' + p.clave;
    if (p.forma === 'numero' || p.forma === 'real') {
      return elemento('input', { type: 'text', id, inputmode: p.forma === 'real' ? 'decimal' : 'numeric',
                                 autocomplete: 'off', placeholder: p.sinResponder, 'aria-label': p.texto });
    }
    if (p.forma === 'lista') {
      const lista = elemento('select', { id, 'aria-label': p.texto });
      lista.append(new Option(p.sinResponder, ''), ...p.opciones.map((o) => new Option(o, o)));
      return lista;
    }
    if (p.forma === 'listaONumero') {
      const sugerencias = elemento('datalist', { id: id + '-opciones' });
      sugerencias.append(...p.opciones.map((o) => new Option(o, o)));
      const caja = elemento('input', { type: 'text', id, autocomplete: 'off', placeholder: p.sugerencia,
                                       'aria-label': p.texto });
      caja.setAttribute('list', sugerencias.id);
      return elemento('span', {}, caja, sugerencias);
    }
    const grupo = elemento('span', { id, role: 'radiogroup', clase: 'opciones', 'aria-label': p.texto });
    for (const o of p.opciones) {
      grupo.append(elemento('label', {}, elemento('input', { type: 'radio', name: id, value: o,
                                                             id: `${id}=${o}` }), ' ' + o));
    }
    return grupo;
  };
  const respuestas = (preguntas) => preguntas.map((p) => {
    const id = 'Pregunta-' + p.clave;
    if (p.forma === 'opciones') {
      const elegida = formulario.querySelector(`input[name="${CSS.escape(id)}"]:checked`);
      return elegida ? elegida.value : '';
    }
    return $(id).value.trim();
  });

  const dibujar = () => {
    const e = juego.estado();
    modo.checked = e.activo;
    $('LTituloEjercicio').textContent = e.activo ? e.titulo : '';
    $('LInstrucciones').textContent = e.activo ? e.instrucciones : '';
    $('LPedidoEjercicio').textContent = e.activo ? e.pedido : '';
    const claves = e.preguntas.map((p) => p.clave + '\n' + p.texto).join('\n') + '\n' + e.pedido;
    if (claves !== preguntasAntes) {
      preguntasAntes = claves;
      formulario.replaceChildren(...e.preguntas.map((p, i) => {
        const texto = elemento('label', { id: 'LPregunta-' + p.clave, textContent: p.texto });
        if (p.forma !== 'opciones') texto.htmlFor = 'Pregunta-' + p.clave;
        return elemento('div', { clase: 'pregunta', id: 'Fila-' + i }, texto, control(p),
                        elemento('p', { clase: 'correcta', id: 'Correcta-' + p.clave }),
                        elemento('p', { clase: 'veredicto', id: 'Veredicto-' + p.clave }));
      }));
    }
    for (const [i, p] of e.preguntas.entries()) {
      const c = e.correccion ? e.correccion[i] : null;
      $('Correcta-' + p.clave).textContent = c ? c.correcta : '';
      const veredicto = $('Veredicto-' + p.clave);
      veredicto.textContent = c ? c.veredicto : '';
      veredicto.classList.toggle('bien', Boolean(c && c.bien));
      veredicto.classList.toggle('mal', Boolean(c && !c.bien));
      for (const campo of $('Fila-' + i).querySelectorAll('input, select')) campo.disabled = Boolean(c);
    }
    $('LAvisoEjercicio').textContent = e.aviso;
    $('LPuntajePedido').textContent = e.activo ? e.puntajePedido : '';
    $('LPuntajeSesion').textContent = e.activo ? e.puntajeSesion : '';
    comprobar.disabled = !e.comprobar;
    siguiente.disabled = !e.siguiente;
    exportar.disabled = !e.exportar;
    document.body.classList.toggle('sin-contenido', !e.verContenido);
    const pestania = $('pestania-VentanaContenido');
    if (pestania) pestania.disabled = !e.verContenido;
    return e;
  };

  // Starts an exercise (empezar gives the link's answer): its messages shown, its configuration
  // in the pages, its panel in sight.
  const empezar = (empezar) => principal.accion(empezar).then(() => {
    configuracion.dibujar();
    paneles.elegir('VentanaEjercicio');
    const primero = formulario.querySelector('input, select');
    if (primero) primero.focus();
  });
  const abrirEjemplo = (nombre) => empezar(() => juego.abrirEjemplo(nombre));

  ejemplos.addEventListener('click', (evento) => {
    const b = evento.target.closest('button');
    if (b) abrirEjemplo(b.value);
  });
  abrir.addEventListener('click', () => archivo.click());
  archivo.addEventListener('change', async () => {
    const elegido = archivo.files[0];
    archivo.value = '';
    if (!elegido) return;
    // An exercise file is small: the link refuses a larger one by its size, unread.
    const grande = elegido.size > juego.tamanioMaximo();
    const texto = grande ? '' : await elegido.text();
    await empezar(() => juego.abrirTexto(texto, elegido.name, elegido.size));
  });
  modo.addEventListener('change', () => {
    if (modo.checked) {
      empezar(() => juego.empezarLibre());
    } else {
      juego.terminar();
      dibujar();
    }
  });
  comprobar.addEventListener('click', () => {
    const dadas = respuestas(juego.estado().preguntas);
    principal.accion(() => {
      const r = juego.comprobar(dadas);
      if (r.hecho) {
        $('EDir').value = r.EDir;
        $('CTipoPedido').value = r.CTipoPedido;
      }
      return r;
    }).then(() => {
      const e = dibujar();
      (e.siguiente ? siguiente : exportar).focus();
    });
  });
  siguiente.addEventListener('click', () => {
    principal.accion(() => juego.siguiente()).then(() => {
      dibujar();
      const primero = formulario.querySelector('input, select');
      if (primero) primero.focus();
    });
  });
  exportar.addEventListener('click', () => descargar(juego.nombreHoja(), [juego.hoja()]));
  // Enter in the form is "Comprobar", or else "Siguiente".
  formulario.addEventListener('submit', (evento) => evento.preventDefault());
  formulario.addEventListener('keydown', (evento) => {
    if (evento.key !== 'Enter' || evento.target.tagName === 'SELECT') return;
    evento.preventDefault();
    if (!comprobar.disabled) comprobar.click();
    else if (!siguiente.disabled) siguiente.click();
  });

  // A request given on the main page while the game is on becomes the panel's.
  document.addEventListener('piramide:vista', (evento) => {
    const e = dibujar();
    if (evento.detail && evento.detail.ejercicio && e.activo) paneles.elegir('VentanaEjercicio');
    // An assembly may have brought the exercise's configuration back to the pages.
    configuracion.dibujar();
  });
  dibujar();
  return { dibujar, abrirEjemplo };
}

// The lower panels under the pages: the three inspection panels and the exercise mode's, and the
// exercise a page address names, opened.
function armarVentanas(enlace, principal, configuracion) {
  const paneles = crearPaneles([
    { id: 'VentanaContenido', titulo: 'Contenido de la jerarquía' },
    { id: 'VentanaEstadisticas', titulo: 'Estadísticas' },
    { id: 'VentanaEventos', titulo: 'Eventos del pedido' },
    { id: 'VentanaEjercicio', titulo: enlace.juego().estado().tituloVentana },
  ]);
  document.getElementById('Paginas').after(paneles.region);
  const inspeccion = armarInspeccion(enlace, principal, paneles);
  const ejercicios = armarEjercicios(enlace, principal, configuracion, paneles);
  paneles.elegir('VentanaContenido');
  const nombre = leerDireccion(location).ejercicio;
  const listo = nombre ? ejercicios.abrirEjemplo(nombre) : Promise.resolve();
  return { paneles, inspeccion, ejercicios, ejercicioListo: listo };
}
