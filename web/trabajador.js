// The experiments' worker: a module instance of its own (piramide-web.js) that runs a long run a
// slice at a time, posting its progress after each and hearing "cancelar" between them, or a
// sweep's share of points. The same code serves the page itself where the browser refuses
// workers (a page opened from file:// in Chromium): it then runs on the page's thread, slice by
// slice, giving the page its turn between them.
//
// Messages in: {tipo: 'corrida', configuracion, cantidad, semilla, archivo (a File) or null},
// {tipo: 'cancelar'}, {tipo: 'grafico', tipo, k}, {tipo: 'exportarPedidos', formato},
// {tipo: 'puntos', configuracion, ejes, indices, generar, semilla, archivo},
// {tipo: 'comparada', textos, nombres, indice, generar, semilla, archivo},
// {tipo: 'curvas', configuracion, cache, tamanios, asociatividades, generar, semilla, archivo}.
// Messages out: {tipo: 'progreso', hechos, bytes}, {tipo: 'fin', ...the run's outcome},
// {tipo: 'grafico', dibujo}, {tipo: 'pedidos', datos (bytes) or mensajes}, {tipo: 'puntos',
// puntos or error}, {tipo: 'comparada', indice, errores or medidas, serie, avisos},
// {tipo: 'curva', hechas} after each curve, {tipo: 'curvas', error or dibujo, notas},
// {tipo: 'error', mensajes}.
'use strict';

function crearTrabajo(crearModulo, enviar) {
  // Requests per slice: a few milliseconds of work, so a cancel is heard at once.
  const PEDIDOS_POR_TRAMO = 20000;
  let modulo = null;
  let corrida = null;
  let cancelar = false;
  let montado = 0;
  const turno = () => new Promise((listo) => setTimeout(listo, 0));

  // The user's file in the module's files: mounted (WORKERFS reads it a slice at a time as it is
  // consumed) in a worker; on the page's thread, where a File cannot be read synchronously,
  // copied into memory.
  const ponerArchivo = async (archivo) => {
    if (!archivo) return '';
    const carpeta = `/entrada${++montado}`;
    modulo.FS.mkdir(carpeta);
    if (typeof FileReaderSync !== 'undefined') {
      modulo.FS.mount(modulo.FS.filesystems.WORKERFS, { files: [archivo] }, carpeta);
    } else {
      modulo.FS.writeFile(`${carpeta}/${archivo.name}`, new Uint8Array(await archivo.arrayBuffer()));
    }
    return `${carpeta}/${archivo.name}`;
  };

  const correr = async (m) => {
    corrida = corrida || new modulo.CorridaWeb();
    cancelar = false;
    const ruta = await ponerArchivo(m.archivo);
    const inicio = corrida.iniciar(m.configuracion, m.cantidad, m.semilla, ruta);
    if (!inicio.hecho) {
      enviar({ tipo: 'error', mensajes: inicio.mensajes });
      return;
    }
    const comienzo = performance.now();
    for (;;) {
      const paso = corrida.avanzar(PEDIDOS_POR_TRAMO);
      enviar({ tipo: 'progreso', hechos: paso.hechos, bytes: paso.bytes });
      if (paso.fin) break;
      await turno();
      if (cancelar) break;
    }
    const r = corrida.terminar(cancelar, performance.now() - comienzo);
    enviar({ tipo: 'fin', ...r });
  };

  const atender = async (m) => {
    modulo = modulo || await crearModulo();
    switch (m.tipo) {
      case 'corrida':
        await correr(m);
        return;
      case 'grafico':
        enviar({ tipo: 'grafico', pedido: m.pedido,
                 dibujo: corrida ? corrida.grafico(m.grafico, m.k) : null });
        return;
      case 'exportarPedidos': {
        const r = corrida ? corrida.exportarPedidos(m.formato) : modulo.sinPedidosQueExportar();
        enviar(r.hecho ? { tipo: 'pedidos', texto: r.texto } : { tipo: 'pedidos', mensajes: r.mensajes });
        return;
      }
      case 'puntos': {
        const ruta = await ponerArchivo(m.archivo);
        const puntos = modulo.correrPuntosBarrido(m.configuracion, m.ejes, m.indices, m.generar,
                                                  m.semilla, ruta);
        enviar(Array.isArray(puntos) ? { tipo: 'puntos', puntos }
                                     : { tipo: 'puntos', error: puntos.error });
        return;
      }
      case 'comparada': {
        const ruta = await ponerArchivo(m.archivo);
        const r = modulo.correrComparada(m.textos, m.nombres, m.indice, m.generar, m.semilla, ruta);
        enviar({ tipo: 'comparada', indice: m.indice, ...r });
        return;
      }
      case 'curvas': {
        const ruta = await ponerArchivo(m.archivo);
        const r = modulo.correrCurvas(m.configuracion, m.cache, m.tamanios, m.asociatividades,
                                      m.generar, m.semilla, ruta,
                                      (hechas) => enviar({ tipo: 'curva', hechas }));
        enviar({ tipo: 'curvas', ...r });
        return;
      }
      default:
        enviar({ tipo: 'error', mensajes: [`Mensaje desconocido: ${m.tipo}`] });
    }
  };
  // One message at a time, in order; "cancelar" is heard at once, between a run's slices.
  let cola = Promise.resolve();
  return (m) => {
    if (m.tipo === 'cancelar') {
      cancelar = true;
      return;
    }
    cola = cola.then(() => atender(m)).catch((e) => {
      enviar({ tipo: 'error', mensajes: [String(e && e.message || e)] });
    });
  };
}

if (typeof WorkerGlobalScope !== 'undefined' && self instanceof WorkerGlobalScope) {
  // The module from beside this script; a worker built from the page's own copy of both (see
  // experimentos.js) has it already.
  if (typeof Piramide === 'undefined') importScripts('piramide-web.js');
  const atender = crearTrabajo(() => Piramide(), (m) => self.postMessage(m));
  self.onmessage = (e) => atender(e.data);
}
