// The generator page's four modes, as the desktop page lays them out: a radio button each, named
// and captioned by the link (modos()), with its own settings beside it in a group named after it.
// Choosing one tells the link, whose page rules then enable the chosen mode's settings and
// disable the others' (estado(), drawn by the configuration pages). "Abrir" sits with the file's
// name; archivos.js gives it its work.
'use strict';

function armarGenerador(enlace, configuracion) {
  const $ = (id) => document.getElementById(id);
  const pagina = $('TabSheet1');
  // The shares in their two groups, side by side where there is room.
  const proporciones = document.createElement('div');
  proporciones.className = 'proporciones';
  for (const { nombre, titulo, campos } of enlace.gruposGenerador()) {
    const grupo = document.createElement('fieldset');
    Object.assign(grupo, { id: nombre, className: 'grupo' });
    const leyenda = document.createElement('legend');
    leyenda.textContent = titulo;
    const grilla = document.createElement('div');
    grilla.className = 'campos';
    const elementos = campos.map((campo) => [$('L' + campo), $(campo).parentElement]);
    for (const par of elementos) grilla.append(...par);
    grupo.append(leyenda, grilla);
    proporciones.append(grupo);
  }
  pagina.querySelector('.campos').before(proporciones);
  const modos = document.createElement('div');
  modos.className = 'modos-generador';
  for (const { boton, titulo, controles: propios } of enlace.modos()) {
    const rotulo = document.createElement('label');
    rotulo.className = 'modo-generador';
    const radio = document.createElement('input');
    Object.assign(radio, { type: 'radio', name: 'modo-generador', id: boton });
    radio.addEventListener('change', () => {
      if (!radio.checked) return;
      enlace.elegirModo(boton);
      configuracion.dibujar();
    });
    rotulo.append(radio, ' ' + titulo);
    const grupo = document.createElement('div');
    grupo.className = 'campos grupo-modo';
    grupo.id = 'G' + boton.slice(2);
    grupo.setAttribute('role', 'group');
    grupo.setAttribute('aria-label', titulo);
    // The mode's fields, found before they leave the page for the group, which joins it at the
    // end; "Abrir", the one control that is no field, beside the file's name.
    let anterior = null;
    for (const nombre of propios) {
      const control = $(nombre);
      if (control) {
        grupo.append($('L' + nombre), control.parentElement);
        anterior = control;
      } else if (nombre === 'BAbrir' && anterior) {
        const abrir = document.createElement('button');
        Object.assign(abrir, { type: 'button', id: 'BAbrir', textContent: 'Abrir' });
        anterior.parentElement.append(abrir);
      }
    }
    modos.append(rotulo);
    if (grupo.childElementCount) modos.append(grupo);
  }
  pagina.querySelector('.botones').before(modos);
  configuracion.dibujar();
}
