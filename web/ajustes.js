// The main page's two system settings, "Frecuencia de operación" and "Tamaño de Palabra": each
// asks for its value in an input box that starts from the session's, as the desktop's does; a
// cancelled box gives back the value it started from, handled like a confirmed one. The link
// validates, rebuilds and answers with the messages to show.
'use strict';

// The input box: resolves with the text typed, or when it is cancelled with `cancelado` (by
// default the text it started from).
function pedirTexto(titulo, rotulo, inicial, cancelado = inicial) {
  return new Promise((listo) => {
    const caja = document.getElementById('entrada');
    const campo = document.getElementById('entrada-texto');
    document.getElementById('entrada-titulo').textContent = titulo;
    document.getElementById('entrada-rotulo').textContent = rotulo;
    campo.value = inicial;
    const anterior = document.activeElement;
    caja.returnValue = '';
    caja.addEventListener('close', () => {
      if (anterior && anterior.isConnected) anterior.focus();
      listo(caja.returnValue === 'aceptar' ? campo.value : cancelado);
    }, { once: true });
    caja.showModal();
    campo.focus();
    campo.select();
  });
}

function armarAjustes(enlace, principal) {
  const ajuste = (id, titulo, rotulo, inicial, cambiar) => {
    document.getElementById(id).addEventListener('click', async () => {
      const texto = await pedirTexto(titulo, rotulo, String(inicial()));
      await principal.accion(() => cambiar(texto));
    });
  };
  ajuste('BFrecuencia', 'Frecuencia de operación del sistema',
         'Ingrese el valor en ciclos por segundo', () => enlace.frecuencia(),
         (texto) => enlace.cambiarFrecuencia(texto));
  ajuste('BTamPalabra', 'Tamaño de palabra del sistema', 'Ingrese el valor en Bytes',
         () => enlace.tamPalabra(), (texto) => enlace.cambiarTamPalabra(texto));
}
