// "Ayuda": the program's help pages (the desktop's, copied beside the page into ayuda/) in a box
// over the page, their links followed inside it. Escape and "Cerrar" close it.
'use strict';

function armarAyuda() {
  const caja = document.getElementById('Form2');
  const marco = document.getElementById('WebBrowser1');
  document.getElementById('Button2').addEventListener('click', () => {
    // Once: then it keeps the page the user was reading, as the desktop's window does.
    if (!marco.getAttribute('src')) marco.src = 'ayuda/index.htm';
    caja.showModal();
    document.getElementById('Form2-cerrar').focus();
  });
}
