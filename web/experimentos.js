// The "Experimentos" page: a long run (Corrida) with its progress, "Cancelar" and plots, and a
// sweep (Barrido) of one or two fields spread over one worker per core, with its table, curves
// and CSV; both over the pages' record, with the requests of the generator or of a trace chosen
// from the user's disk. The runs go on in workers (trabajador.js), so the page stays responsive;
// every text, number and plot comes from the simulator (EnlaceExperimentos.cpp).
'use strict';

// A worker running trabajador.js, or where the browser refuses one, the same work on the page's
// thread. From a server the worker loads the scripts beside the page; from a file:// page, whose
// scripts Chromium lets no worker load, it is built from the page's own copy of both: the module's
// factory and the worker's code, as the text of a Blob.
function crearTrabajador() {
  const conEscucha = (w, como) => Object.assign(w, { como });
  if (location.protocol !== 'file:') {
    try {
      return conEscucha(new Worker('trabajador.js'), 'trabajador');
    } catch { /* the Blob below */ }
  }
  try {
    const texto = `var _scriptDir;\nvar Piramide = ${Piramide.toString()};\n`
      + `${crearTrabajo.toString()}\n`
      + 'const atender = crearTrabajo(() => Piramide(), (m) => self.postMessage(m));\n'
      + 'self.onmessage = (e) => atender(e.data);\n';
    const url = URL.createObjectURL(new Blob([texto], { type: 'text/javascript' }));
    return conEscucha(new Worker(url), 'blob');
  } catch { /* the page's thread */ }
  const falso = { onmessage: null, como: 'pagina', terminate() { this.terminado = true; } };
  const atender = crearTrabajo(() => Piramide(), (m) => {
    if (!falso.terminado && falso.onmessage) setTimeout(() => falso.onmessage({ data: m }), 0);
  });
  falso.postMessage = (m) => atender(m);
  return falso;
}

function armarExperimentos(modulo, enlace) {
  const listas = modulo.listasExperimentos();
  const $ = (id) => document.getElementById(id);
  const avisar = (mensajes) => mostrarMensajes(mensajes);
  const nuevo = (etiqueta, propiedades = {}, hijos = []) => {
    const e = document.createElement(etiqueta);
    for (const [clave, valor] of Object.entries(propiedades)) {
      if (clave.startsWith('aria-') || clave === 'role' || clave === 'for') e.setAttribute(clave, valor);
      else e[clave] = valor;
    }
    e.append(...hijos);
    return e;
  };
  const rotulado = (texto, control) => nuevo('label', { htmlFor: control.id, textContent: texto });
  const lista = (id, textos, nombre) => {
    const s = nuevo('select', { id });
    s.setAttribute('aria-label', nombre);
    for (const [i, t] of textos.entries()) s.add(new Option(t, String(i)));
    return s;
  };
  const texto = (id, valor) => nuevo('input', { id, type: 'text', value: valor, autocomplete: 'off' });
  const boton = (id, textoBoton) => nuevo('button', { type: 'button', id, textContent: textoBoton });

  // The tab, among the pages' tabs.
  const pestanias = document.querySelector('.pestanias');
  const pestania = nuevo('button', { type: 'button', id: 'pestania-PExperimentos',
                                     textContent: 'Experimentos', role: 'tab',
                                     'aria-controls': 'PExperimentos', 'aria-selected': 'false' });
  pestanias.append(pestania);
  const seccion = nuevo('section', { id: 'PExperimentos', className: 'pagina experimentos',
                                     hidden: true, role: 'tabpanel',
                                     'aria-labelledby': 'pestania-PExperimentos' });
  $('Paginas').append(seccion);

  // The trace both take their requests from, when chosen.
  const archivo = nuevo('input', { id: 'ArchivoTraza', type: 'file',
                                   accept: '.txt,.din,.lackey,.gz,.xz,text/plain' });
  const origenArchivo = nuevo('p', { id: 'LArchivoTraza', className: 'nota' });
  const describirArchivo = () => {
    const f = archivo.files[0];
    origenArchivo.textContent = f ? `${f.name} (${f.size} bytes)` : 'Ningún archivo elegido';
  };
  archivo.addEventListener('change', describirArchivo);
  describirArchivo();
  seccion.append(nuevo('fieldset', { id: 'GArchivoTraza', className: 'grupo' }, [
    nuevo('legend', { textContent: 'Archivo de pedidos del disco' }),
    nuevo('div', { className: 'fila' }, [rotulado('Archivo de pedidos', archivo), archivo]),
    origenArchivo]));

  // The inner tabs, Corrida and Barrido.
  const internas = nuevo('div', { className: 'pestanias-internas', role: 'tablist',
                                  'aria-label': 'Experimentos' });
  seccion.append(internas);
  const hojas = {};
  const hoja = (nombre, titulo) => {
    const b = nuevo('button', { type: 'button', id: `pestania-${nombre}`, textContent: titulo,
                                role: 'tab', 'aria-controls': nombre,
                                'aria-selected': String(!Object.keys(hojas).length) });
    internas.append(b);
    const s = nuevo('div', { id: nombre, className: 'hoja', role: 'tabpanel',
                             'aria-labelledby': b.id, hidden: Object.keys(hojas).length > 0 });
    seccion.append(s);
    hojas[nombre] = { b, s };
    b.addEventListener('click', () => {
      for (const h of Object.values(hojas)) {
        h.b.setAttribute('aria-selected', String(h.b === b));
        h.s.hidden = h.b !== b;
      }
      for (const g of graficos) g.repintar();
    });
    return s;
  };
  const graficos = [];
  const conGrafico = (contenedor, nombre) => {
    const g = armarGrafico(contenedor, nombre, avisar);
    g.repintar = () => { if (g.actual()) g.mostrar(g.actual()); };
    graficos.push(g);
    return g;
  };
  const origen = (prefijo, textoGenerador, controles) => {
    const gen = nuevo('input', { type: 'radio', name: `origen${prefijo}`, id: `R${prefijo}Generador`,
                                 checked: true });
    const arc = nuevo('input', { type: 'radio', name: `origen${prefijo}`, id: `R${prefijo}Archivo` });
    return {
      gen, arc,
      elementos: [
        nuevo('label', { className: 'radio' }, [gen, ` ${textoGenerador}`]), ...controles,
        nuevo('label', { className: 'radio' }, [arc, ' Todos los pedidos del archivo elegido'])],
    };
  };

  // --- Corrida ----------------------------------------------------------------------------
  const corrida = hoja('PestanaCorrida', 'Corrida');
  const cantidad = texto('ECantidad', '100000');
  const semillaCorrida = texto('ESemillaCorrida', '1');
  const origenCorrida = origen('', 'Del generador de pedidos:', [
    nuevo('span', { className: 'con-unidad' }, [cantidad, nuevo('span', { className: 'unidades', textContent: 'pedidos' })])]);
  cantidad.setAttribute('aria-label', 'Cantidad de pedidos');
  const iniciar = boton('BIniciar', 'Iniciar');
  const cancelar = boton('BCancelar', 'Cancelar');
  cancelar.disabled = true;
  const barra = nuevo('progress', { id: 'BarraProgreso', max: 1000, value: 0 });
  barra.setAttribute('aria-label', 'Progreso de la corrida');
  const progreso = nuevo('p', { id: 'LProgreso', role: 'status' });
  const resultado = nuevo('p', { id: 'LResultado', textContent: 'Todavía no hay una corrida' });
  const tipoGrafico = lista('CTipoGrafico', listas.graficosCorrida, 'Gráfico');
  const ventanaK = texto('EVentanaK', '1000');
  ventanaK.setAttribute('aria-label', 'K, pedidos de la ventana');
  ventanaK.disabled = true;
  const formato = lista('CFormatoPedidos', ['direcciones', 'din'], 'Formato');
  formato.options[0].value = 'direcciones';
  formato.options[1].value = 'din';
  const exportarPedidos = boton('BExportarPedidos', 'Exportar pedidos procesados…');
  corrida.append(
    nuevo('fieldset', { id: 'GPedidosCorrida', className: 'grupo' }, [
      nuevo('legend', { textContent: 'Pedidos de la corrida' }),
      nuevo('div', { className: 'origen' }, origenCorrida.elementos),
      nuevo('div', { className: 'fila' }, [rotulado('Semilla', semillaCorrida), semillaCorrida])]),
    nuevo('div', { className: 'fila botones-corrida' }, [iniciar, cancelar, barra]),
    progreso, resultado,
    nuevo('div', { className: 'fila' }, [rotulado('Gráfico', tipoGrafico), tipoGrafico,
                                         rotulado('K', ventanaK), ventanaK]));
  const graficoCorrida = conGrafico(corrida, 'GraficoCorrida');
  corrida.append(nuevo('div', { className: 'fila' }, [
    rotulado('Formato', formato), formato, exportarPedidos]));

  const corridaTextos = new modulo.CorridaWeb();  // for the progress texts only
  const textoProgreso = (h, t, ms, c) => corridaTextos.progreso(h, t, ms, c);
  let trabajadorCorrida = null;
  let corriendo = false;
  let total = 0;
  let comienzo = 0;
  let bytesTotal = 0;
  let alTerminar = null;
  const ponerProgreso = (hechos, bytes) => {
    const ms = performance.now() - comienzo;
    const fraccion = bytesTotal > 0 ? bytes / bytesTotal : total > 0 ? hechos / total : 0;
    barra.value = Math.round(1000 * Math.min(1, fraccion));
    const estimado = bytesTotal > 0 && bytes > 0 ? Math.round(hechos / fraccion) : total;
    progreso.textContent = textoProgreso(hechos, estimado, ms, corriendo);
  };
  // Each plot asked for is numbered: an answer to an older one (of a run since replaced) is
  // dropped.
  let pedidoGrafico = 0;
  const pedirGrafico = () => {
    if (!trabajadorCorrida || corriendo) return;
    trabajadorCorrida.postMessage({ tipo: 'grafico', grafico: Number(tipoGrafico.value),
                                    k: Number(ventanaK.value) || 1, pedido: ++pedidoGrafico });
  };
  const habilitarCorrida = () => {
    for (const e of [iniciar, origenCorrida.gen, origenCorrida.arc, semillaCorrida]) e.disabled = corriendo;
    cantidad.disabled = corriendo || !origenCorrida.gen.checked;
    cancelar.disabled = !corriendo;
  };
  for (const r of [origenCorrida.gen, origenCorrida.arc]) r.addEventListener('change', habilitarCorrida);
  const alMensajeCorrida = (e) => {
    const m = e.data;
    if (m.tipo === 'progreso') {
      ponerProgreso(m.hechos, m.bytes);
    } else if (m.tipo === 'fin' || m.tipo === 'error') {
      corriendo = false;
      habilitarCorrida();
      if (m.tipo === 'fin') {
        resultado.textContent = m.texto;
        resultado.dataset.tiempoMedio = String(m.tiempoMedio);
        resultado.dataset.eTiempoAcceso = m.ETiempoAcceso;
        if (bytesTotal > 0) barra.value = m.cancelada ? barra.value : 1000;
        progreso.textContent = textoProgreso(
          m.procesados + m.rechazados, bytesTotal > 0 ? m.procesados + m.rechazados : total,
          performance.now() - comienzo, false);
        pedirGrafico();
      } else {
        resultado.textContent = 'Todavía no hay una corrida';
        avisar(m.mensajes);
      }
      iniciar.focus();
      if (alTerminar) alTerminar(m);
    } else if (m.tipo === 'grafico') {
      if (m.dibujo && !corriendo && m.pedido === pedidoGrafico) graficoCorrida.mostrar(m.dibujo);
    } else if (m.tipo === 'pedidos') {
      if (m.datos) {
        descargar(formato.value === 'din' ? 'pedidos.din' : 'pedidos.txt', m.datos, 'text/plain');
      } else {
        avisar(m.mensajes);
      }
    }
  };
  iniciar.addEventListener('click', () => {
    if (corriendo) return;
    const traza = origenCorrida.arc.checked ? archivo.files[0] : null;
    if (origenCorrida.arc.checked && !traza) {
      avisar(['No hay un archivo de pedidos elegido: elija uno en "Archivo de pedidos"']);
      return;
    }
    const numeros = modulo.leerNumerosCorrida(cantidad.value, semillaCorrida.value, !traza);
    if (!numeros.hecho) {
      avisar(numeros.mensajes);
      return;
    }
    if (!trabajadorCorrida) {
      trabajadorCorrida = crearTrabajador();
      trabajadorCorrida.onmessage = alMensajeCorrida;
    }
    corriendo = true;
    pedidoGrafico++;
    total = numeros.cantidad;
    bytesTotal = traza ? traza.size : 0;
    comienzo = performance.now();
    habilitarCorrida();
    cancelar.focus();
    resultado.textContent = 'Corrida en curso…';
    barra.value = 0;
    ponerProgreso(0, 0);
    graficoCorrida.mostrar({ titulo: 'Corrida en curso…', vacio: true });
    trabajadorCorrida.postMessage({ tipo: 'corrida', configuracion: enlace.configuracion(),
                                    cantidad: total, semilla: numeros.semilla,
                                    archivo: traza });
  });
  cancelar.addEventListener('click', () => {
    if (corriendo) trabajadorCorrida.postMessage({ tipo: 'cancelar' });
  });
  tipoGrafico.addEventListener('change', () => {
    ventanaK.disabled = Number(tipoGrafico.value) !== 2;
    pedirGrafico();
  });
  ventanaK.addEventListener('change', pedirGrafico);
  exportarPedidos.addEventListener('click', () => {
    if (!trabajadorCorrida || corriendo) {
      avisar(['No hay pedidos procesados que exportar']);
      return;
    }
    trabajadorCorrida.postMessage({ tipo: 'exportarPedidos', formato: formato.value });
  });
  graficoCorrida.mostrar({ titulo: 'Todavía no hay una corrida', vacio: true });
  habilitarCorrida();

  // --- Barrido ----------------------------------------------------------------------------
  const barrido = hoja('PestanaBarrido', 'Barrido');
  const nombresCampos = listas.camposBarrido.map((c) => `${c.titulo} (${c.nombre})`);
  const campo1 = lista('CCampo1', nombresCampos, 'Primer campo');
  const campo2 = lista('CCampo2', ['(ninguno)', ...nombresCampos], 'Segundo campo');
  campo1.value = String(Math.max(0, listas.camposBarrido.findIndex((c) => c.nombre === 'EL2Tamanio')));
  const valores1 = texto('EValores1', '64..8192*2');
  const valores2 = texto('EValores2', '');
  valores1.setAttribute('aria-label', 'Valores del primer campo');
  valores2.setAttribute('aria-label', 'Valores del segundo campo');
  const generar = texto('EPedidosBarrido', '100000');
  const semillaBarrido = texto('ESemillaBarrido', '1');
  const origenBarrido = origen('Barrido', 'Del generador de pedidos:', [
    nuevo('span', { className: 'con-unidad' }, [generar, nuevo('span', { className: 'unidades', textContent: 'pedidos por punto' })])]);
  generar.setAttribute('aria-label', 'Pedidos por punto');
  const iniciarB = boton('BIniciarBarrido', 'Iniciar');
  const cancelarB = boton('BCancelarBarrido', 'Cancelar');
  cancelarB.disabled = true;
  const barraB = nuevo('progress', { id: 'BarraBarrido', max: 1, value: 0 });
  barraB.setAttribute('aria-label', 'Progreso del barrido');
  const tiempos = nuevo('p', { id: 'LTiemposBarrido', role: 'status' });
  const tabla = nuevo('table', { id: 'TablaBarrido', className: 'tabla' });
  tabla.setAttribute('aria-label', 'Resultados por punto');
  const exportarTabla = boton('BExportarBarrido', 'Exportar tabla (CSV)…');
  const medida = lista('CMedidaBarrido', listas.medidasBarrido.map((m) => m.nombre), 'Medida');
  const nivel = lista('CNivelBarrido', listas.niveles, 'Nivel');
  nivel.value = '2';
  barrido.append(
    nuevo('fieldset', { id: 'GCamposBarrido', className: 'grupo' }, [
      nuevo('legend', { textContent: 'Campos' }),
      nuevo('div', { className: 'campos' }, [
        rotulado('Campo 1', campo1), campo1, rotulado('Valores', valores1), valores1,
        rotulado('Campo 2', campo2), campo2, rotulado('Valores', valores2), valores2])]),
    nuevo('fieldset', { id: 'GPedidosBarrido', className: 'grupo' }, [
      nuevo('legend', { textContent: 'Pedidos de cada punto' }),
      nuevo('div', { className: 'origen' }, origenBarrido.elementos),
      nuevo('div', { className: 'fila' }, [rotulado('Semilla', semillaBarrido), semillaBarrido])]),
    nuevo('div', { className: 'fila botones-corrida' }, [iniciarB, cancelarB, barraB]),
    tiempos,
    nuevo('div', { className: 'marco-tabla' }, [tabla]), exportarTabla,
    nuevo('div', { className: 'fila' }, [rotulado('Medida', medida), medida,
                                         rotulado('Nivel', nivel), nivel]));
  const graficoBarrido = conGrafico(barrido, 'GraficoBarrido');

  // The points, in order: {campos, estado, errores, fila (CSV), medidas}.
  let filas = [];
  let cabecera = '';
  let barriendo = false;
  let cancelado = false;
  let reloj = null;
  let comienzoB = 0;
  let alTerminarBarrido = null;
  const pool = [];
  const hechos = () => filas.filter((f) => f.estado === 'corrido' || f.estado === 'rechazado').length;
  const ponerTiempos = () => {
    const h = hechos();
    barraB.max = Math.max(1, filas.length);
    barraB.value = h;
    tiempos.textContent = modulo.progresoBarrido(h, filas.length, performance.now() - comienzoB,
                                                 barriendo, cancelado);
  };
  const dibujarBarrido = () => {
    graficoBarrido.mostrar(modulo.dibujoDeBarrido(filas, Number(medida.value), Number(nivel.value)));
  };
  const dibujarTabla = () => {
    const titulos = filas.length ? filas[0].campos.map(([c]) => c) : [];
    const cabeza = nuevo('tr', {}, [...titulos, 'Tiempo medio de acceso',
      ...listas.niveles.map((n) => `Aciertos ${n}`)].map((t) => nuevo('th', { textContent: t, scope: 'col' })));
    const cuerpo = filas.map((f) => nuevo('tr', {}, [
      ...f.campos.map(([, v]) => nuevo('td', { textContent: v })),
      ...(f.estado === 'corrido'
        ? [nuevo('td', { textContent: f.medidas.textoTiempoMedio }),
           ...f.medidas.niveles.map((n) => nuevo('td', { textContent: String(n.aciertos) }))]
        : [nuevo('td', { colSpan: 1 + listas.niveles.length,
                         textContent: f.estado === 'rechazado' ? f.errores.join('; ')
                           : f.estado === 'pendiente' ? 'pendiente' : 'no corrido' })])]));
    tabla.replaceChildren(nuevo('thead', {}, [cabeza]), nuevo('tbody', {}, cuerpo));
  };
  const habilitarBarrido = () => {
    for (const e of [iniciarB, campo1, campo2, valores1, valores2, semillaBarrido,
                     origenBarrido.gen, origenBarrido.arc]) e.disabled = barriendo;
    generar.disabled = barriendo || !origenBarrido.gen.checked;
    cancelarB.disabled = !barriendo;
  };
  for (const r of [origenBarrido.gen, origenBarrido.arc]) r.addEventListener('change', habilitarBarrido);
  const terminarBarrido = () => {
    barriendo = false;
    clearInterval(reloj);
    for (const f of filas) if (f.estado === 'pendiente' || f.estado === 'corriendo') f.estado = 'no corrido';
    habilitarBarrido();
    ponerTiempos();
    dibujarTabla();
    dibujarBarrido();
    if (alTerminarBarrido) alTerminarBarrido();
  };
  const ejes = () => {
    const e = [`${listas.camposBarrido[Number(campo1.value)].nombre}=${valores1.value}`];
    if (Number(campo2.value) > 0) {
      e.push(`${listas.camposBarrido[Number(campo2.value) - 1].nombre}=${valores2.value}`);
    }
    return e;
  };
  iniciarB.addEventListener('click', () => {
    if (barriendo) return;
    const traza = origenBarrido.arc.checked ? archivo.files[0] : null;
    if (origenBarrido.arc.checked && !traza) {
      avisar(['No hay un archivo de pedidos elegido: elija uno en "Archivo de pedidos"']);
      return;
    }
    const numeros = modulo.leerNumerosCorrida(generar.value, semillaBarrido.value, !traza);
    if (!numeros.hecho) {
      avisar(numeros.mensajes);
      return;
    }
    const configuracion = enlace.configuracion();
    const lista = modulo.puntosDeBarrido(configuracion, ejes());
    if (lista.error) {
      avisar([lista.error]);
      return;
    }
    cabecera = lista.cabecera;
    filas = lista.puntos.map((p) => ({ campos: p.campos, estado: 'pendiente', errores: p.errores,
                                       fila: '', medidas: null }));
    barriendo = true;
    cancelado = false;
    comienzoB = performance.now();
    habilitarBarrido();
    cancelarB.focus();
    dibujarTabla();
    dibujarBarrido();
    reloj = setInterval(ponerTiempos, 100);
    // One worker per core, each taking the next point as it finishes one.
    const cuantos = Math.max(1, Math.min(navigator.hardwareConcurrency || 1, filas.length));
    while (pool.length < cuantos) pool.push(crearTrabajador());
    const pedido = { tipo: 'puntos', configuracion, ejes: ejes(), generar: numeros.cantidad,
                     semilla: numeros.semilla, archivo: traza };
    let siguiente = 0;
    let activos = 0;
    const dar = (t) => {
      if (!barriendo || siguiente >= filas.length) {
        if (activos === 0 && barriendo) terminarBarrido();
        return;
      }
      const i = siguiente++;
      filas[i].estado = 'corriendo';
      activos++;
      t.indice = i;
      t.onmessage = (e) => {
        activos--;
        const m = e.data;
        if (m.tipo === 'puntos' && !m.error) {
          for (const p of m.puntos) {
            Object.assign(filas[p.indice], { estado: p.corrido ? 'corrido' : 'rechazado',
                                             errores: p.errores, fila: p.fila, medidas: p.medidas });
          }
        } else {
          filas[i].estado = 'rechazado';
          filas[i].errores = m.error ? [m.error] : m.mensajes;
        }
        dibujarTabla();
        dibujarBarrido();
        dar(t);
      };
      t.postMessage({ ...pedido, indices: [i] });
    };
    for (const t of pool.slice(0, cuantos)) dar(t);
  });
  cancelarB.addEventListener('click', () => {
    if (!barriendo) return;
    cancelado = true;
    // The workers still running a point are stopped; what was finished stays.
    for (let i = pool.length - 1; i >= 0; i--) {
      const t = pool[i];
      if (filas[t.indice] && filas[t.indice].estado === 'corriendo') {
        t.terminate();
        pool.splice(i, 1);
      }
    }
    terminarBarrido();
  });
  medida.addEventListener('change', () => {
    nivel.disabled = !listas.medidasBarrido[Number(medida.value)].porNivel;
    dibujarBarrido();
  });
  nivel.addEventListener('change', dibujarBarrido);
  const csvBarrido = () => cabecera + filas.map((f) => f.fila).join('');
  exportarTabla.addEventListener('click', () => {
    if (!filas.length) {
      avisar(['No hay puntos que exportar: todavía no se inició ningún barrido']);
      return;
    }
    descargar('barrido.csv', csvBarrido(), 'text/csv');
  });
  nivel.disabled = !listas.medidasBarrido[Number(medida.value)].porNivel;
  habilitarBarrido();
  dibujarBarrido();

  // For the tests and the benchmark: the state and a way to wait for the end.
  return {
    corriendo: () => corriendo,
    barriendo: () => barriendo,
    filas: () => filas,
    csvBarrido,
    trabajadores: () => pool.map((t) => t.como).concat(trabajadorCorrida ? [trabajadorCorrida.como] : []),
    esperarCorrida: () => new Promise((listo) => {
      if (!corriendo) listo();
      else alTerminar = (m) => { alTerminar = null; listo(m); };
    }),
    esperarBarrido: () => new Promise((listo) => {
      if (!barriendo) listo();
      else alTerminarBarrido = () => { alTerminarBarrido = null; listo(); };
    }),
    graficoCorrida: () => graficoCorrida.actual(),
    graficoBarrido: () => graficoBarrido.actual(),
  };
}
