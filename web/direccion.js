// What a link to the page asks for, read in one place: ?ejemplo=NOMBRE opens the shipped example
// configuration NOMBRE, #config=VALOR the configuration whose file text VALOR carries in base64url
// (so a teacher can link a ready-made lab from a course page), ?ejercicio=NOMBRE the shipped
// exercise NOMBRE (opened by the exercise panel, ejercicios.js). Other parameters are added beside
// these, in leerDireccion and abrirDireccion. What the values mean, and every message about them,
// is the simulator's (the link's abrirEjemplo and abrirConfiguracionDeDireccion).
'use strict';

// {ejemplo, config, ejercicio} from a location (or URL): each the parameter's text, or null when the link
// does not give it. The fragment is read as parameters too (#config=…&…).
function leerDireccion(direccion) {
  const url = new URL(String(direccion));
  const consulta = new URLSearchParams(url.search);
  const fragmento = new URLSearchParams(url.hash.replace(/^#/, ''));
  const dado = (nombre) => (fragmento.has(nombre) ? fragmento.get(nombre)
                            : consulta.has(nombre) ? consulta.get(nombre) : null);
  return { ejemplo: consulta.get('ejemplo'), config: dado('config'),
           ejercicio: consulta.get('ejercicio') || null };
}

// A text's UTF-8 bytes in base64url, unpadded: what #config= carries.
function codificarBase64url(texto) {
  let binario = '';
  for (const byte of new TextEncoder().encode(texto)) binario += String.fromCharCode(byte);
  return btoa(binario).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// The text base64url valor carries (padded or not), or null when it is not base64url or not
// UTF-8.
function decodificarBase64url(valor) {
  if (!/^[A-Za-z0-9_-]*={0,2}$/.test(valor)) return null;
  const base64 = valor.replace(/=+$/, '').replace(/-/g, '+').replace(/_/g, '/');
  try {
    const binario = atob(base64 + '='.repeat((4 - (base64.length % 4)) % 4));
    const bytes = Uint8Array.from(binario, (c) => c.charCodeAt(0));
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return null;
  }
}

// The page's link to the configuration: the page's address with #config= for the file text.
function direccionConConfiguracion(direccion, texto) {
  const url = new URL(String(direccion));
  url.hash = 'config=' + codificarBase64url(texto);
  return url.href;
}

// Carries out what the link asks for, as the page's first actions: the example, then the
// configuration; each refusal shows its messages and changes nothing.
function abrirDireccion(enlace, principal, configuracion, pedido) {
  const abrir = (hacer) => principal.accion(hacer).then(() => configuracion.dibujar());
  if (pedido.ejemplo !== null) abrir(() => enlace.abrirEjemplo(pedido.ejemplo));
  if (pedido.config !== null) {
    const texto = decodificarBase64url(pedido.config);
    abrir(() => enlace.abrirConfiguracionDeDireccion(texto ?? '', texto !== null,
                                                     pedido.config.length));
  }
}

if (typeof document === 'undefined' && typeof module !== 'undefined') {
  module.exports = { leerDireccion, codificarBase64url, decodificarBase64url,
                     direccionConConfiguracion };
}
