// The message boxes: each message of an action in a modal dialog of its own, one after the other,
// as the desktop program shows them. The texts are the simulator's.
'use strict';

// Shows the messages in order; resolves once the last box is closed (at once when there are
// none). A box opened while another is showing waits for it.
const mostrarMensajes = (() => {
  let cola = Promise.resolve();
  const uno = (texto) => new Promise((listo) => {
    const caja = document.getElementById('mensaje');
    document.getElementById('mensaje-texto').textContent = texto;
    const anterior = document.activeElement;
    caja.addEventListener('close', () => {
      if (anterior && anterior.isConnected) anterior.focus();
      listo();
    }, { once: true });
    caja.showModal();
    document.getElementById('mensaje-aceptar').focus();
  });
  return (mensajes) => {
    for (const texto of mensajes) cola = cola.then(() => uno(texto));
    return cola;
  };
})();

// A file offered as a download: contenido a Blob, a text, or a list of parts (texts or bytes).
function descargar(nombre, contenido, tipo = 'text/csv') {
  const blob = contenido instanceof Blob ? contenido
             : new Blob(Array.isArray(contenido) ? contenido : [contenido], { type: tipo });
  const url = URL.createObjectURL(blob);
  const enlace = document.createElement('a');
  Object.assign(enlace, { href: url, download: nombre });
  document.body.append(enlace);
  enlace.click();
  enlace.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}
