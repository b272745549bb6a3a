// "Ampliar diagrama": the main page's diagram enlarged for a projector, in a box over the page,
// from the link's smallest to its largest zoom, drawn as vectors at every size and following
// every step; "Pantalla completa" takes the whole screen and Escape closes the box.
'use strict';

function armarAmpliado(enlace) {
  const datos = enlace.ampliacion();
  const caja = document.createElement('dialog');
  Object.assign(caja, { id: 'VentanaDiagrama', className: 'ampliado' });
  caja.setAttribute('aria-label', datos.titulo);
  const titulo = document.createElement('h2');
  titulo.textContent = datos.titulo;
  const rotulo = document.createElement('label');
  Object.assign(rotulo, { id: 'LAmpliacion', htmlFor: 'EAmpliacion', textContent: 'Ampliación' });
  const zoom = document.createElement('input');
  Object.assign(zoom, { id: 'EAmpliacion', type: 'number', min: datos.minima, max: datos.maxima,
                        step: datos.paso, value: datos.inicial });
  const unidad = document.createElement('span');
  unidad.textContent = '%';
  const completa = document.createElement('button');
  Object.assign(completa, { type: 'button', id: 'BPantallaCompleta', textContent: 'Pantalla completa',
                            title: 'F11; Escape cierra la ventana' });
  const cerrar = document.createElement('button');
  Object.assign(cerrar, { type: 'button', id: 'BCerrarAmpliado', textContent: 'Cerrar' });
  const controles = document.createElement('div');
  controles.className = 'controles';
  controles.append(rotulo, zoom, unidad, completa, cerrar);
  const lienzo = document.createElement('canvas');
  Object.assign(lienzo, { id: 'VistaAmpliada' });
  lienzo.setAttribute('role', 'img');
  lienzo.setAttribute('aria-label', 'Diagrama de la jerarquía de memoria');
  const desplazamiento = document.createElement('div');
  Object.assign(desplazamiento, { id: 'DesplazamientoDiagrama', className: 'desplazamiento' });
  desplazamiento.append(lienzo);
  caja.append(titulo, controles, desplazamiento);
  document.body.append(caja);

  // The zoom typed, held to the range and its steps.
  const porciento = () => {
    const n = Math.round(Number(zoom.value) / datos.paso) * datos.paso;
    return Math.min(datos.maxima, Math.max(datos.minima, Number.isFinite(n) ? n : datos.inicial));
  };
  const dibujar = () => {
    if (!caja.open) return;
    const dibujo = enlace.figuras();
    const factor = porciento() / 100;
    lienzo.style.width = `${dibujo.ancho * factor}px`;
    lienzo.style.height = `${dibujo.alto * factor}px`;
    pintarDiagrama(lienzo, dibujo);
  };
  zoom.addEventListener('change', () => {
    zoom.value = porciento();
    dibujar();
  });
  zoom.addEventListener('input', dibujar);
  completa.addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else caja.requestFullscreen?.();
  });
  cerrar.addEventListener('click', () => caja.close());
  document.addEventListener('piramide:vista', dibujar);
  window.addEventListener('resize', dibujar);
  return {
    abrir: () => {
      if (!caja.open) caja.showModal();
      dibujar();
      zoom.focus();
    },
    porciento,
  };
}
