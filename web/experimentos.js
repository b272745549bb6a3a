// The "Experimentos" page: a long run (Corrida) with its progress, "Cancelar" and plots, a
// sweep (Barrido) of one or two fields spread over one worker per core, with its table, curves
// and CSV, and a comparison (Comparación) of two to four configuration files, each run on a
// worker of its own over the same requests, with the table, CSV and curves the window shows, and
// the miss-rate curves of a cache (Curva de fallos), one per associativity, in a worker; both over the pages' record, with the requests of the generator or of a trace chosen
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
      // The requests chosen: {traza (a File, or null for the generator), cantidad, semilla};
      // null, once said, where no trace is chosen or a box holds no such number.
      elegidos(cuantos, semilla) {
        const traza = arc.checked ? archivo.files[0] : null;
        if (arc.checked && !traza) {
          avisar(['No hay un archivo de pedidos elegido: elija uno en "Archivo de pedidos"']);
          return null;
        }
        const numeros = modulo.leerNumerosCorrida(cuantos.value, semilla.value, !traza);
        if (!numeros.hecho) {
          avisar(numeros.mensajes);
          return null;
        }
        return { traza, cantidad: numeros.cantidad, semilla: numeros.semilla };
      },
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
      if (m.texto !== undefined) {
        descargar(formato.value === 'din' ? 'pedidos.din' : 'pedidos.txt', m.texto, 'text/plain');
      } else {
        avisar(m.mensajes);
      }
    }
  };
  iniciar.addEventListener('click', () => {
    if (corriendo) return;
    const numeros = origenCorrida.elegidos(cantidad, semillaCorrida);
    if (!numeros) return;
    const { traza } = numeros;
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
      avisar(modulo.sinPedidosQueExportar().mensajes);
      return;
    }
    trabajadorCorrida.postMessage({ tipo: 'exportarPedidos', formato: formato.value });
  });
  graficoCorrida.mostrar({ titulo: 'Todavía no hay una corrida', vacio: true });
  habilitarCorrida();

  // --- Barrido ----------------------------------------------------------------------------
  // A sweep and a comparison share the workers: one of them at a time.
  let comparando = false;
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
    iniciarB.disabled = barriendo || comparando;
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
    if (barriendo || comparando) return;
    const numeros = origenBarrido.elegidos(generar, semillaBarrido);
    if (!numeros) return;
    const { traza } = numeros;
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

  // --- Comparación ------------------------------------------------------------------------
  const comparacion = hoja('PestanaComparacion', 'Comparación');
  const listasC = modulo.listasComparacion();
  // The configurations chosen: {nombre (the file's), texto}.
  let comparadas = [];
  const listaComparadas = nuevo('select', { id: 'LConfiguraciones', size: 4 });
  listaComparadas.setAttribute('aria-label', 'Configuraciones a comparar');
  const archivoComparado = nuevo('input', { id: 'ArchivoConfiguracionComparada', type: 'file',
                                            accept: '.json,application/json', multiple: true });
  const ejemploComparado = lista('CEjemploComparacion', listasC.ejemplos.map((e) => e.nombre),
                                 'Ejemplo');
  const agregarEjemplo = boton('BAgregarEjemplo', 'Agregar el ejemplo');
  const agregarActual = boton('BAgregarActual', 'Agregar la configuración actual');
  const quitarComparada = boton('BQuitar', 'Quitar');
  const cantidadC = texto('ECantidadComparacion', '100000');
  cantidadC.setAttribute('aria-label', 'Cantidad de pedidos generados');
  const semillaC = texto('ESemillaComparacion', '1');
  const origenC = origen('Comparacion', 'Generados por la primera:', [
    nuevo('span', { className: 'con-unidad' }, [cantidadC, nuevo('span', { className: 'unidades', textContent: 'pedidos' })])]);
  const comparar = boton('BComparar', 'Comparar');
  const cancelarC = boton('BCancelarComparacion', 'Cancelar');
  const barraC = nuevo('progress', { id: 'BarraComparacion', max: 1, value: 0 });
  barraC.setAttribute('aria-label', 'Progreso de la comparación');
  const estadoC = nuevo('p', { id: 'LEstadoComparacion', role: 'status',
                               textContent: listasC.sinComparacion });
  const tablaC = nuevo('table', { id: 'TablaComparacion', className: 'tabla' });
  tablaC.setAttribute('aria-label', 'Tabla de la comparación');
  const exportarC = boton('BExportarTabla', 'Exportar tabla (CSV)…');
  const leyendaC = nuevo('p', { id: 'LLeyendaComparacion', className: 'nota' });
  const graficoC = lista('CGraficoComparacion', listasC.graficos, 'Gráfico');
  comparacion.append(
    nuevo('div', { className: 'grupos-comparacion' }, [
      nuevo('fieldset', { id: 'GConfiguracionesComparadas', className: 'grupo' }, [
        nuevo('legend', { textContent: `Configuraciones a comparar (${listasC.minimo} a ${listasC.maximo})` }),
        listaComparadas,
        nuevo('div', { className: 'fila' }, [rotulado('Agregar archivo…', archivoComparado),
                                             archivoComparado]),
        nuevo('div', { className: 'fila' }, [rotulado('Ejemplo', ejemploComparado), ejemploComparado,
                                             agregarEjemplo]),
        nuevo('div', { className: 'fila' }, [agregarActual, quitarComparada])]),
      nuevo('fieldset', { id: 'GPedidosComparacion', className: 'grupo' }, [
        nuevo('legend', { textContent: 'Pedidos, los mismos para todas' }),
        nuevo('div', { className: 'origen' }, origenC.elementos),
        nuevo('div', { className: 'fila' }, [rotulado('con semilla', semillaC), semillaC])])]),
    nuevo('div', { className: 'fila botones-corrida' }, [comparar, cancelarC, barraC]),
    estadoC,
    nuevo('div', { className: 'marco-tabla' }, [tablaC]),
    nuevo('div', { className: 'fila fila-exportar' }, [leyendaC, exportarC]),
    nuevo('div', { className: 'fila' }, [rotulado('Gráfico', graficoC), graficoC]));
  const graficoComparacion = conGrafico(comparacion, 'GraficoComparacion');

  // The last comparison: its table ({nombres, filas, csv, texto}) and each run's series.
  let tablaHecha = null;
  let seriesC = [];
  let alTerminarComparacion = null;
  const enComparacion = [];
  const habilitarComparacion = () => {
    const libre = !comparando;
    const lleno = comparadas.length >= listasC.maximo;
    for (const e of [archivoComparado, agregarEjemplo, agregarActual]) e.disabled = !libre || lleno;
    quitarComparada.disabled = !libre || listaComparadas.selectedIndex < 0;
    for (const e of [origenC.gen, origenC.arc, semillaC, listaComparadas]) e.disabled = !libre;
    cantidadC.disabled = !libre || !origenC.gen.checked;
    semillaC.disabled = !libre || !origenC.gen.checked;
    comparar.disabled = !libre || barriendo || comparadas.length < listasC.minimo;
    cancelarC.disabled = libre;
    iniciarB.disabled = barriendo || comparando;
  };
  for (const r of [origenC.gen, origenC.arc]) r.addEventListener('change', habilitarComparacion);
  listaComparadas.addEventListener('change', habilitarComparacion);
  const mostrarComparadas = () => {
    listaComparadas.replaceChildren(...comparadas.map((c, i) => new Option(c.nombre, String(i))));
    listaComparadas.selectedIndex = comparadas.length - 1;
    habilitarComparacion();
  };
  // A configuration is checked as it is added, as the command checks its files.
  const agregar = (nombre, textoArchivo) => {
    if (comparadas.length >= listasC.maximo) return false;
    const r = modulo.verificarComparada(textoArchivo, nombre);
    if (!r.hecho) {
      avisar(r.mensajes);
      return false;
    }
    comparadas.push({ nombre, texto: textoArchivo });
    mostrarComparadas();
    return true;
  };
  archivoComparado.addEventListener('change', async () => {
    for (const f of Array.from(archivoComparado.files)) {
      if (comparadas.length >= listasC.maximo) break;
      let contenido;
      try {
        contenido = await f.text();
      } catch (e) {
        avisar([`No se pudo leer el archivo ${f.name}: ${e && e.message || e}`]);
        continue;
      }
      agregar(f.name, contenido);
    }
    archivoComparado.value = '';
  });
  agregarEjemplo.addEventListener('click', () => {
    const e = listasC.ejemplos[Number(ejemploComparado.value)];
    if (e) agregar(e.nombre, e.texto);
  });
  agregarActual.addEventListener('click', () => agregar(listasC.actual, enlace.configuracion()));
  quitarComparada.addEventListener('click', () => {
    const i = listaComparadas.selectedIndex;
    if (comparando || i < 0) return;
    comparadas.splice(i, 1);
    mostrarComparadas();
  });
  const dibujarComparacion = () => {
    if (comparando) graficoComparacion.mostrar({ titulo: listasC.enCurso, vacio: true });
    else if (!seriesC.length) graficoComparacion.mostrar({ titulo: listasC.sinComparacion, vacio: true });
    else graficoComparacion.mostrar(modulo.dibujoDeComparacion(seriesC, tablaHecha.nombres,
                                                               Number(graficoC.value)));
  };
  const dibujarTablaComparacion = () => {
    if (!tablaHecha) {
      tablaC.replaceChildren();
      leyendaC.textContent = '';
      return;
    }
    const cabeza = nuevo('tr', {}, [nuevo('th', { textContent: 'Medida', scope: 'col' }),
      ...tablaHecha.nombres.map((n) => nuevo('th', { textContent: n, scope: 'col' }))]);
    const cuerpo = tablaHecha.filas.map((f) => nuevo('tr', {}, [
      nuevo('th', { textContent: f.medida, scope: 'row', className: 'medida' }),
      ...f.valores.map((v, c) => nuevo('td', { textContent: v,
                                               className: f.mejores[c] ? 'mejor' : '' }))]));
    tablaC.replaceChildren(nuevo('thead', {}, [cabeza]), nuevo('tbody', {}, cuerpo));
    leyendaC.textContent = `${tablaHecha.leyenda} (en negrita)`;
  };
  const terminarComparacion = (texto, mensajes) => {
    comparando = false;
    estadoC.textContent = texto;
    habilitarComparacion();
    habilitarBarrido();
    dibujarTablaComparacion();
    dibujarComparacion();
    comparar.focus();
    if (mensajes && mensajes.length) avisar(mensajes);
    if (alTerminarComparacion) alTerminarComparacion();
  };
  comparar.addEventListener('click', () => {
    if (comparando || barriendo || comparadas.length < listasC.minimo) return;
    const numeros = origenC.elegidos(cantidadC, semillaC);
    if (!numeros) return;
    const { traza } = numeros;
    comparando = true;
    tablaHecha = null;
    seriesC = [];
    barraC.max = comparadas.length;
    barraC.value = 0;
    estadoC.textContent = listasC.enCurso;
    habilitarComparacion();
    habilitarBarrido();
    cancelarC.focus();
    dibujarTablaComparacion();
    dibujarComparacion();
    // Each configuration on a worker of its own, the sweep's pool grown to as many.
    const n = comparadas.length;
    while (pool.length < n) pool.push(crearTrabajador());
    const pedido = { tipo: 'comparada', textos: comparadas.map((c) => c.texto),
                     nombres: comparadas.map((c) => c.nombre), generar: numeros.cantidad,
                     semilla: numeros.semilla, archivo: traza };
    const resultados = new Array(n).fill(null);
    let faltan = n;
    enComparacion.length = 0;
    for (let i = 0; i < n; i++) {
      const t = pool[i];
      enComparacion.push(t);
      t.onmessage = (e) => {
        const m = e.data;
        resultados[i] = m.tipo === 'comparada' ? m : { errores: m.mensajes || [String(m.error)] };
        barraC.value = n - --faltan;
        if (faltan > 0 || !comparando) return;
        enComparacion.length = 0;
        // The first message of the first configuration that failed, as the command says it.
        const fallida = resultados.find((r) => r.errores);
        if (fallida) {
          terminarComparacion(listasC.noHecha, fallida.errores);
          return;
        }
        tablaHecha = modulo.comparacionDeMedidas(resultados.map((r) => r.medidas));
        seriesC = resultados.map((r) => r.serie).filter((s) => s);
        terminarComparacion(modulo.textoComparacionCompleta(
          resultados.map((r) => r.medidas), resultados.flatMap((r) => r.avisos)));
      };
      t.postMessage({ ...pedido, indice: i });
    }
  });
  cancelarC.addEventListener('click', () => {
    if (!comparando) return;
    // The workers still comparing are stopped: a comparison gives its table only whole.
    for (const t of enComparacion) {
      t.terminate();
      pool.splice(pool.indexOf(t), 1);
    }
    enComparacion.length = 0;
    terminarComparacion(listasC.cancelada);
  });
  graficoC.addEventListener('change', dibujarComparacion);
  exportarC.addEventListener('click', () => {
    if (!tablaHecha) {
      avisar(['No hay tabla que exportar: todavía no hay una comparación']);
      return;
    }
    descargar('comparacion.csv', tablaHecha.csv, 'text/csv');
  });
  habilitarComparacion();
  dibujarComparacion();

  // --- Curva de fallos --------------------------------------------------------------------
  const listasK = modulo.listasCurva();
  const curva = hoja('PestanaCurva', listasK.titulo);
  const cacheK = lista('CCacheCurva', listasK.caches.map((c) => c.nombre), 'Cache');
  cacheK.value = String(Math.max(0, listasK.caches.findIndex((c) => c.nivel === listasK.datos)));
  const tamaniosK = texto('ETamaniosCurva', '64..65536*2');
  tamaniosK.setAttribute('aria-label', 'Tamaños (palabras)');
  const cajasK = listasK.asociatividades.map((n, i) => {
    const caja = nuevo('input', { type: 'checkbox', id: `CHCurva${i}`, checked: true });
    caja.setAttribute('aria-label', n);
    return caja;
  });
  const generarK = texto('ECantidadCurva', '10000');
  generarK.setAttribute('aria-label', 'Pedidos por punto');
  const semillaK = texto('ESemillaCurva', '1');
  const origenK = origen('Curva', 'Del generador de pedidos:', [
    nuevo('span', { className: 'con-unidad' }, [generarK, nuevo('span', { className: 'unidades', textContent: 'pedidos por punto' })])]);
  const iniciarK = boton('BIniciarCurva', 'Iniciar');
  const cancelarK = boton('BCancelarCurva', 'Cancelar');
  const barraK = nuevo('progress', { id: 'PBCurva', max: 1, value: 0 });
  barraK.setAttribute('aria-label', 'Curvas terminadas');
  const notasK = nuevo('p', { id: 'LNotasCurva', className: 'nota notas-curva' });
  curva.append(
    nuevo('fieldset', { id: 'GCacheCurva', className: 'grupo' }, [
      nuevo('legend', { textContent: 'Cache y tamaños' }),
      nuevo('div', { className: 'fila' }, [rotulado('Cache', cacheK), cacheK,
                                           rotulado('Tamaños (palabras)', tamaniosK), tamaniosK]),
      nuevo('div', { className: 'fila' }, [
        nuevo('span', { id: 'LAsociatividadesCurva', textContent: 'Una curva por asociatividad:' }),
        ...cajasK.map((c, i) => nuevo('label', { className: 'radio' }, [c, ` ${listasK.asociatividades[i]}`]))])]),
    nuevo('fieldset', { id: 'GPedidosCurva', className: 'grupo' }, [
      nuevo('legend', { textContent: 'Pedidos de cada punto' }),
      nuevo('div', { className: 'origen' }, origenK.elementos),
      nuevo('div', { className: 'fila' }, [rotulado('Semilla', semillaK), semillaK])]),
    nuevo('div', { className: 'fila botones-corrida' }, [iniciarK, cancelarK, barraK]));
  const graficoCurva = conGrafico(curva, 'GraficoCurva');
  curva.append(notasK);

  let trazandoK = false;
  let trabajadorCurva = null;
  let alTerminarCurvas = null;
  const habilitarCurva = () => {
    for (const e of [cacheK, tamaniosK, iniciarK, semillaK, origenK.gen, origenK.arc, ...cajasK]) e.disabled = trazandoK;
    generarK.disabled = trazandoK || !origenK.gen.checked;
    cancelarK.disabled = !trazandoK;
  };
  for (const r of [origenK.gen, origenK.arc]) r.addEventListener('change', habilitarCurva);
  const mostrarCurvas = (vista) => {
    graficoCurva.mostrar(vista.dibujo);
    notasK.textContent = vista.notas.join('\n');
  };
  const terminarCurvas = (vista, mensajes) => {
    trazandoK = false;
    habilitarCurva();
    if (vista) mostrarCurvas(vista);
    iniciarK.focus();
    if (mensajes) avisar(mensajes);
    if (alTerminarCurvas) alTerminarCurvas();
  };
  iniciarK.addEventListener('click', () => {
    if (trazandoK) return;
    const numeros = origenK.elegidos(generarK, semillaK);
    if (!numeros) return;
    const elegidas = cajasK.flatMap((c, i) => (c.checked ? [i] : []));
    if (!trabajadorCurva) trabajadorCurva = crearTrabajador();
    trabajadorCurva.onmessage = (e) => {
      const m = e.data;
      if (m.tipo === 'curva') {
        barraK.value = m.hechas;
      } else if (m.tipo === 'curvas') {
        if (m.error) terminarCurvas(listasK.vacia, [m.error]);
        else terminarCurvas(m);
      } else if (m.tipo === 'error') {
        terminarCurvas(listasK.vacia, m.mensajes);
      }
    };
    trazandoK = true;
    barraK.max = Math.max(1, elegidas.length);
    barraK.value = 0;
    habilitarCurva();
    cancelarK.focus();
    trabajadorCurva.postMessage({ tipo: 'curvas', configuracion: enlace.configuracion(),
                                  cache: listasK.caches[Number(cacheK.value)].nivel,
                                  tamanios: tamaniosK.value, asociatividades: elegidas,
                                  generar: numeros.cantidad, semilla: numeros.semilla,
                                  archivo: numeros.traza });
  });
  cancelarK.addEventListener('click', () => {
    if (!trazandoK) return;
    // The worker is stopped: the curves it finished go with it, as a sweep's running points.
    trabajadorCurva.terminate();
    trabajadorCurva = null;
    terminarCurvas(null);
  });
  habilitarCurva();
  mostrarCurvas(listasK.vacia);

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
    comparando: () => comparando,
    comparadas: () => comparadas.map((c) => c.nombre),
    agregarComparada: agregar,
    csvComparacion: () => (tablaHecha ? tablaHecha.csv : ''),
    esperarComparacion: () => new Promise((listo) => {
      if (!comparando) listo();
      else alTerminarComparacion = () => { alTerminarComparacion = null; listo(); };
    }),
    graficoComparacion: () => graficoComparacion.actual(),
    esperarCurvas: () => new Promise((listo) => {
      if (!trazandoK) listo();
      else alTerminarCurvas = () => { alTerminarCurvas = null; listo(); };
    }),
    graficoCurva: () => graficoCurva.actual(),
  };
}
