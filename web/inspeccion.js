// The inspection panels, "Contenido de la jerarquía", "Estadísticas" and "Eventos del pedido", as
// tabs under the pages, in step with the main page: every action there redraws the panel in
// sight. Their texts, colours and rows come from the link's Inspeccion (web/EnlaceInspeccion.cpp);
// a level's entries and a request's events are shown through a window onto them: only the rows
// in sight are asked for and put in the page.
'use strict';

// A table of many rows with only the rows in sight in the page. columnas: [{titulo, ayuda}];
// anchos: the CSS grid columns; filas(desde, hasta) gives rows [{celdas, fondo, resaltada,
// descripcion}] for desde .. hasta - 1. A click on a row, or Enter on the chosen one, calls
// alElegir(fila).
function crearTablaVirtual({ id, etiqueta, alElegir }) {
  const ALTO = 26;  // pixels per row, as the style sheet draws them
  // Past this height the scroll bar stands for the rows in proportion (a browser caps an
  // element's height near 33 million pixels).
  const ALTO_MAXIMO = 8_000_000;
  const raiz = document.createElement('div');
  raiz.className = 'tabla-virtual';
  const cabeza = document.createElement('div');
  cabeza.className = 'cabeza';
  cabeza.setAttribute('role', 'row');
  cabeza.setAttribute('aria-rowindex', '1');
  const desplazable = document.createElement('div');
  desplazable.className = 'desplazable';
  const cuerpo = document.createElement('div');
  cuerpo.className = 'cuerpo';
  desplazable.append(cuerpo);
  const tabla = document.createElement('div');
  Object.assign(tabla, { id, tabIndex: 0 });
  tabla.className = 'grilla';
  tabla.setAttribute('role', 'grid');
  tabla.setAttribute('aria-label', etiqueta);
  tabla.append(cabeza, desplazable);
  raiz.append(tabla);

  let cantidad = 0;
  let proveedor = () => [];
  let elegida = -1;
  let plantilla = '';

  // The first row in sight, in rows (fractional where the bar is in proportion).
  const primeraExacta = () => {
    const total = cantidad * ALTO;
    if (total <= ALTO_MAXIMO) return desplazable.scrollTop / ALTO;
    const recorrido = desplazable.scrollHeight - desplazable.clientHeight;
    const filas = Math.max(0, cantidad - desplazable.clientHeight / ALTO);
    return recorrido > 0 ? (desplazable.scrollTop / recorrido) * filas : 0;
  };

  const dibujar = () => {
    const total = cantidad * ALTO;
    cuerpo.style.height = `${Math.min(total, ALTO_MAXIMO)}px`;
    const exacta = primeraExacta();
    const enVista = Math.ceil(desplazable.clientHeight / ALTO) + 1;
    const desde = Math.max(0, Math.floor(exacta) - 2);
    const hasta = Math.min(cantidad, Math.floor(exacta) + enVista + 2);
    const filas = cantidad > 0 ? proveedor(desde, hasta) : [];
    // A row still in sight keeps its element: a click whose press and release straddle a redraw
    // (the table redraws as it scrolls and as the stepper moves) still lands on its row.
    const antes = new Map([...cuerpo.children].map((n) => [n.dataset.fila, n]));
    const nodos = filas.map((f, i) => {
      const indice = desde + i;
      const fila = antes.get(String(indice)) || document.createElement('div');
      fila.className = 'fila';
      fila.setAttribute('role', 'row');
      fila.setAttribute('aria-rowindex', String(indice + 2));
      fila.dataset.fila = String(indice);
      const arriba = total <= ALTO_MAXIMO ? indice * ALTO
        : desplazable.scrollTop + (indice - exacta) * ALTO;
      fila.style.top = `${arriba}px`;
      fila.style.gridTemplateColumns = plantilla;
      fila.style.background = f.fondo || '';
      fila.classList.toggle('resaltada', Boolean(f.resaltada));
      fila.classList.toggle('elegida', indice === elegida);
      if (indice === elegida) fila.setAttribute('aria-selected', 'true');
      else fila.removeAttribute('aria-selected');
      if (f.descripcion) fila.title = f.descripcion;
      else fila.removeAttribute('title');
      const celdas = [...fila.children];
      f.celdas.forEach((texto, k) => {
        let celda = celdas[k];
        if (!celda) {
          celda = document.createElement('div');
          celda.setAttribute('role', 'gridcell');
          fila.append(celda);
        }
        if (celda.textContent !== texto) celda.textContent = texto;
      });
      for (let k = celdas.length - 1; k >= f.celdas.length; k -= 1) celdas[k].remove();
      return fila;
    });
    // In order, the kept ones never taken out.
    const quedan = new Set(nodos);
    for (const n of [...cuerpo.children]) if (!quedan.has(n)) n.remove();
    nodos.forEach((n, i) => {
      if (cuerpo.children[i] !== n) cuerpo.insertBefore(n, cuerpo.children[i] || null);
    });
  };

  let pendiente = false;
  desplazable.addEventListener('scroll', () => {
    if (pendiente) return;
    pendiente = true;
    requestAnimationFrame(() => { pendiente = false; dibujar(); });
  });
  new ResizeObserver(() => dibujar()).observe(desplazable);

  // The row in sight: where it is, centred when it was out of sight.
  const mostrarFila = (fila) => {
    if (fila < 0 || fila >= cantidad) return;
    const total = cantidad * ALTO;
    const alto = desplazable.clientHeight;
    if (total <= ALTO_MAXIMO) {
      const arriba = fila * ALTO;
      if (arriba < desplazable.scrollTop || arriba + ALTO > desplazable.scrollTop + alto) {
        desplazable.scrollTop = Math.max(0, arriba - (alto - ALTO) / 2);
      }
    } else {
      const filas = Math.max(1, cantidad - alto / ALTO);
      desplazable.scrollTop = (Math.max(0, fila - alto / ALTO / 2) / filas)
        * (desplazable.scrollHeight - alto);
    }
    dibujar();
  };

  const elegir = (fila, activar) => {
    if (fila < 0 || fila >= cantidad) return;
    elegida = fila;
    mostrarFila(fila);
    if (activar && alElegir) alElegir(fila);
  };
  cuerpo.addEventListener('click', (evento) => {
    const fila = evento.target.closest('.fila');
    if (fila) elegir(Number(fila.dataset.fila), true);
  });
  tabla.addEventListener('keydown', (evento) => {
    const paso = { ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10 }[evento.key];
    if (paso) {
      elegir(Math.min(cantidad - 1, Math.max(0, (elegida < 0 ? 0 : elegida + paso))), false);
      evento.preventDefault();
    } else if (evento.key === 'Home' || evento.key === 'End') {
      elegir(evento.key === 'Home' ? 0 : cantidad - 1, false);
      evento.preventDefault();
    } else if (evento.key === 'Enter' && elegida >= 0 && alElegir) {
      alElegir(elegida);
      evento.preventDefault();
    }
  });

  return {
    raiz,
    // New columns and rows; the chosen row is kept when it is still there.
    poner(columnas, anchos, n, filas) {
      plantilla = anchos;
      const titulos = columnas.map((c) => c.titulo).join('\n');
      if (cabeza.dataset.titulos !== titulos) {
        cabeza.dataset.titulos = titulos;
        cabeza.replaceChildren(...columnas.map((c) => {
          const celda = document.createElement('div');
          celda.setAttribute('role', 'columnheader');
          celda.textContent = c.titulo;
          if (c.ayuda) celda.title = c.ayuda;
          return celda;
        }));
      }
      cabeza.style.gridTemplateColumns = anchos;
      cantidad = n;
      proveedor = filas;
      if (elegida >= cantidad) elegida = -1;
      tabla.setAttribute('aria-rowcount', String(cantidad + 1));
      dibujar();
    },
    mostrarFila,
    elegir: (fila) => { if (fila < 0) { elegida = -1; dibujar(); } else elegir(fila, false); },
    cantidad: () => cantidad,
    enPagina: () => cuerpo.children.length,
  };
}

// An element with its id, class and text.
function elemento(etiqueta, propiedades = {}, ...hijos) {
  const e = document.createElement(etiqueta);
  for (const [clave, valor] of Object.entries(propiedades)) {
    if (clave === 'clase') e.className = valor;
    else if (clave.startsWith('aria-') || clave === 'role' || clave === 'for') e.setAttribute(clave, valor);
    else e[clave] = valor;
  }
  e.append(...hijos);
  return e;
}

// The tabs of the lower panels, with the tab list the page rules use: each {id, titulo} gets a
// tab and a section; elegir(id) shows one.
function crearPaneles(paneles) {
  const region = elemento('div', { id: 'Ventanas', clase: 'paginas ventanas',
                                   'aria-label': 'Inspección y ejercicios' });
  const lista = elemento('div', { clase: 'pestanias', role: 'tablist',
                                  'aria-label': 'Inspección y ejercicios' });
  region.append(lista);
  const secciones = {};
  for (const { id, titulo } of paneles) {
    const pestania = elemento('button', { type: 'button', id: 'pestania-' + id, textContent: titulo,
                                          role: 'tab', 'aria-controls': id,
                                          'aria-selected': 'false' });
    lista.append(pestania);
    const seccion = elemento('section', { id, clase: 'pagina ventana', hidden: true, role: 'tabpanel',
                                          'aria-labelledby': pestania.id });
    region.append(seccion);
    secciones[id] = seccion;
  }
  let actual = null;
  const alCambiar = [];
  const elegir = (id) => {
    actual = id;
    for (const t of lista.querySelectorAll('[role="tab"]')) {
      const elegida = t.getAttribute('aria-controls') === id;
      t.setAttribute('aria-selected', String(elegida));
      secciones[t.getAttribute('aria-controls')].hidden = !elegida;
    }
    for (const f of alCambiar) f(id);
  };
  lista.addEventListener('click', (evento) => {
    const pestania = evento.target.closest('[role="tab"]');
    if (pestania) elegir(pestania.getAttribute('aria-controls'));
  });
  return { region, secciones, elegir, actual: () => actual, alCambiar: (f) => alCambiar.push(f) };
}

// The three inspection panels over the link's Inspeccion; principal is the main page (its
// accion() runs a stepper action and redraws it).
function armarInspeccion(enlace, principal, paneles) {
  const inspeccion = enlace.inspeccion();
  const $ = (id) => document.getElementById(id);
  const casilla = (id, texto, marcada) => {
    const control = elemento('input', { type: 'checkbox', id, checked: marcada });
    return [elemento('label', { clase: 'casilla' }, control, ' ' + texto), control];
  };

  // --- "Contenido de la jerarquía" -------------------------------------------------------
  const contenido = paneles.secciones.VentanaContenido;
  const direccion = elemento('input', { type: 'text', id: 'EIrDireccion', inputmode: 'numeric',
                                        autocomplete: 'off', placeholder: 'dirección de palabra' });
  const ir = elemento('button', { type: 'button', id: 'BIrDireccion', textContent: 'Ir a dirección' });
  const mensajeDireccion = elemento('p', { id: 'LMensajeDireccion', clase: 'error', hidden: true,
                                           role: 'alert' });
  const ubicacion = elemento('pre', { id: 'LUbicacionDireccion', clase: 'ubicacion', hidden: true });
  const [rotuloAnterior, anterior] = casilla('CEstadoAnterior', 'Estado anterior al pedido', false);
  const [rotuloOcupadas, ocupadas] = casilla('CSoloOcupadas', 'Solo ocupadas', false);
  const [rotuloSeguir, seguir] = casilla('CSeguirPaso', 'Seguir el paso', true);
  const leyenda = elemento('p', { id: 'LLeyenda', clase: 'leyenda' });
  for (const m of inspeccion.leyenda()) {
    leyenda.append(elemento('span', { clase: 'muestra', textContent: m.texto,
                                      style: `background:${m.css}` }), ' ');
  }
  leyenda.setAttribute('aria-label', 'Colores: ' + inspeccion.leyenda().map((m) => m.texto).join(', '));
  contenido.append(
    elemento('div', { clase: 'fila-controles' },
             elemento('label', { for: 'EIrDireccion', id: 'LIrDireccion', textContent: 'Dirección:' }),
             direccion, ir),
    mensajeDireccion, ubicacion,
    elemento('div', { clase: 'fila-controles' }, rotuloAnterior, rotuloOcupadas, rotuloSeguir, leyenda));

  const niveles = inspeccion.niveles();
  const pestaniasNivel = elemento('div', { clase: 'pestanias internas', role: 'tablist',
                                           id: 'PaginasContenido', 'aria-label': 'Niveles' });
  contenido.append(pestaniasNivel);
  const pestanas = niveles.map((n, k) => {
    const pestania = elemento('button', { type: 'button', id: 'pestania-Pestana' + n.sufijo,
                                          textContent: n.nombre, role: 'tab',
                                          'aria-controls': 'Pestana' + n.sufijo,
                                          'aria-selected': String(k === 0) });
    pestaniasNivel.append(pestania);
    const tabla = crearTablaVirtual({ id: 'Tabla' + n.sufijo, etiqueta: 'Contenido de ' + n.nombre });
    const seccion = elemento('div', { id: 'Pestana' + n.sufijo, role: 'tabpanel', hidden: k !== 0,
                                      'aria-labelledby': pestania.id, clase: 'nivel' },
                             elemento('p', { id: 'LOcupacion' + n.sufijo }),
                             elemento('p', { id: 'LCampos' + n.sufijo }), tabla.raiz,
                             elemento('p', { id: 'LCambios' + n.sufijo }),
                             elemento('pre', { id: 'LFallos' + n.sufijo, clase: 'desalojados' }),
                             elemento('pre', { id: 'LDesalojados' + n.sufijo, clase: 'desalojados' }));
    contenido.append(seccion);
    return { n, pestania, seccion, tabla };
  });
  let nivelElegido = 0;
  const elegirNivel = (k) => {
    nivelElegido = k;
    for (const [j, p] of pestanas.entries()) {
      p.pestania.setAttribute('aria-selected', String(j === k));
      p.seccion.hidden = j !== k;
    }
    dibujarContenido();
  };
  pestaniasNivel.addEventListener('click', (evento) => {
    const t = evento.target.closest('[role="tab"]');
    if (t) elegirNivel(pestanas.findIndex((p) => p.pestania === t));
  });
  // The columns' widths: the entry's numbers narrow, the words' runs wider.
  const anchos = (encabezados) => encabezados.map((t) =>
    (t === 'Palabras' ? 'minmax(7.5rem, 1.6fr)' : 'minmax(4.2rem, 1fr)')).join(' ');

  let resaltadaAntes = [-1, -1, -1, -1];
  const dibujarContenido = () => {
    let paso = -1;
    for (const [k, p] of pestanas.entries()) {
      const c = inspeccion.contenido(k);
      paso = c.nivelPaso;
      if (k !== nivelElegido && !(seguir.checked && c.nivelPaso === k)) {
        resaltadaAntes[k] = c.resaltada;
        continue;
      }
      $('LOcupacion' + p.n.sufijo).textContent = c.ocupacion;
      $('LCambios' + p.n.sufijo).textContent = c.cambios;
      $('LDesalojados' + p.n.sufijo).textContent = c.desalojados;
      // The page table has no address fields and no classified misses.
      for (const [id, texto] of [['LCampos', c.campos], ['LFallos', c.fallos]]) {
        $(id + p.n.sufijo).textContent = texto;
        $(id + p.n.sufijo).hidden = texto === '';
      }
      p.tabla.poner(c.encabezados.map((titulo) => ({ titulo })), anchos(c.encabezados), c.filas,
                    (desde, hasta) => inspeccion.filasContenido(k, desde, hasta));
      // The stepper's entry in sight when it moved.
      if (c.resaltada >= 0 && c.resaltada !== resaltadaAntes[k]) p.tabla.mostrarFila(c.resaltada);
      resaltadaAntes[k] = c.resaltada;
    }
    if (seguir.checked && paso >= 0 && paso !== nivelElegido) elegirNivel(paso);
  };

  const irADireccion = () => {
    const r = inspeccion.irADireccion(direccion.value);
    if (r.error !== undefined) {
      mensajeDireccion.textContent = r.error;
      mensajeDireccion.hidden = false;
      direccion.select();
      direccion.focus();
      return;
    }
    mensajeDireccion.hidden = true;
    ubicacion.textContent = r.texto;
    ubicacion.hidden = false;
    dibujarContenido();
    for (const [k, p] of pestanas.entries()) p.tabla.elegir(r.filas[k]);
  };
  ir.addEventListener('click', irADireccion);
  direccion.addEventListener('keydown', (e) => { if (e.key === 'Enter') irADireccion(); });
  anterior.addEventListener('change', () => { inspeccion.mostrarAnterior(anterior.checked); dibujarContenido(); });
  ocupadas.addEventListener('change', () => { inspeccion.mostrarSoloOcupadas(ocupadas.checked); dibujarContenido(); });
  seguir.addEventListener('change', dibujarContenido);

  // --- "Estadísticas" ----------------------------------------------------------------------
  const estadisticas = paneles.secciones.VentanaEstadisticas;
  const tablaEstadisticas = elemento('table', { id: 'TablaEstadisticas', clase: 'estadisticas' });
  tablaEstadisticas.setAttribute('aria-label', 'Contadores por nivel');
  const resultados = elemento('dl', { id: 'GResultados', clase: 'resultados-estadisticas' });
  const exportarEstadisticas = elemento('button', { type: 'button', id: 'BExportarEstadisticas',
                                                    textContent: 'Exportar estadísticas (CSV)…' });
  estadisticas.append(
    elemento('h2', { id: 'LTablaEstadisticas', textContent: 'Contadores por nivel desde el último armado' }),
    elemento('div', { clase: 'desplazable-horizontal' }, tablaEstadisticas),
    elemento('h2', { textContent: 'Resultados' }), resultados,
    elemento('div', { clase: 'botones' }, exportarEstadisticas));
  exportarEstadisticas.addEventListener('click', () =>
    descargar('estadisticas.csv', [inspeccion.estadisticasCsv()]));
  const dibujarEstadisticas = () => {
    const e = inspeccion.estadisticas();
    const cabeza = elemento('tr', {}, elemento('th', { scope: 'col', textContent: 'Nivel' }),
                            ...e.columnas.map((c) => elemento('th', { scope: 'col', textContent: c.titulo,
                                                                       title: c.ayuda })));
    const filas = e.filas.map((f) => elemento('tr', {}, elemento('th', { scope: 'row', textContent: f.nivel }),
                                              ...f.celdas.map((t) => elemento('td', { textContent: t }))));
    tablaEstadisticas.replaceChildren(elemento('thead', {}, cabeza), elemento('tbody', {}, ...filas));
    resultados.replaceChildren(...e.resultados.flatMap((r) => [
      elemento('dt', { textContent: r.titulo }), elemento('dd', { id: 'R' + r.nombre, textContent: r.texto })]),
    elemento('dt', { textContent: 'Pedidos procesados' }), elemento('dd', { id: 'RPedidos', textContent: e.pedidos }));
  };

  // --- "Eventos del pedido" ----------------------------------------------------------------
  const eventos = paneles.secciones.VentanaEventos;
  const tablaEventos = crearTablaVirtual({
    id: 'TablaEventos', etiqueta: 'Eventos',
    alElegir: (fila) => principal.accion(() => enlace.irAEvento(fila)),
  });
  const franja = elemento('div', { id: 'FranjaCiclos', clase: 'franja', role: 'img' });
  const leyendaCiclos = elemento('p', { id: 'LeyendaCiclos', clase: 'leyenda-ciclos' });
  const exportarEventos = elemento('button', { type: 'button', id: 'BExportarEventos',
                                               textContent: 'Exportar eventos (CSV)…' });
  eventos.append(
    elemento('h2', { id: 'LTablaEventos', textContent: 'Eventos (un clic o Intro en uno lleva allí el ciclo actual)' }),
    tablaEventos.raiz,
    elemento('h2', { id: 'LBarraCiclos', textContent: 'Ciclos del pedido por nivel' }),
    elemento('div', { id: 'BarraCiclos', clase: 'barra-ciclos' }, franja, leyendaCiclos),
    elemento('div', { clase: 'botones' }, exportarEventos));
  let archivoEventos = 'eventos.csv';
  exportarEventos.addEventListener('click', () => {
    const partes = [];
    if (inspeccion.eventosCsv((trozo) => partes.push(trozo.slice()))) descargar(archivoEventos, partes);
  });
  let actualAntes = -2;
  let cantidadAntes = -1;
  const dibujarEventos = () => {
    const e = inspeccion.eventos();
    archivoEventos = e.archivo;
    exportarEventos.disabled = e.cantidad === 0;
    document.documentElement.style.setProperty('--fondo-evento-paso', e.fondoActual);
    tablaEventos.poner(e.columnas,
                       'minmax(4.5rem, 0.6fr) minmax(3.5rem, 0.5fr) minmax(7rem, 1fr) minmax(7rem, 1fr) minmax(5.5rem, 0.8fr) minmax(16rem, 3fr) minmax(12rem, 3fr)',
                       e.cantidad, (desde, hasta) => inspeccion.filasEventos(desde, hasta).map((f) => ({
                         celdas: f.celdas, resaltada: f.evento === e.actual, descripcion: f.celdas[5] })));
    if (e.cantidad !== cantidadAntes) tablaEventos.elegir(-1);
    if (e.actual >= 0 && e.actual !== actualAntes) tablaEventos.elegir(e.actual);
    actualAntes = e.actual;
    cantidadAntes = e.cantidad;
    const total = e.reparto.partes.reduce((s, p) => s + p.ciclos, 0);
    franja.replaceChildren(...e.reparto.partes.map((p) =>
      elemento('span', { style: `background:${p.css};flex-grow:${p.ciclos / total}` })));
    franja.setAttribute('aria-label', e.reparto.leyenda);
    franja.title = e.reparto.leyenda;
    leyendaCiclos.replaceChildren(...(e.reparto.partes.length ? e.reparto.partes.flatMap((p) => [
      elemento('span', { clase: 'cuadro', style: `color:${p.css}`, textContent: '■', 'aria-hidden': 'true' }),
      ` ${p.nivel}: ${p.ciclos} ciclos (${p.porcentaje})   `]) : [e.reparto.leyenda]));
  };

  const dibujar = () => {
    const actual = paneles.actual();
    if (actual === 'VentanaContenido') dibujarContenido();
    else if (actual === 'VentanaEstadisticas') dibujarEstadisticas();
    else if (actual === 'VentanaEventos') dibujarEventos();
  };
  paneles.alCambiar(dibujar);
  document.addEventListener('piramide:vista', dibujar);
  return { dibujar, contenido: { elegirNivel }, tablaEventos, pestanas };
}

if (typeof module !== 'undefined') module.exports = { crearTablaVirtual };
