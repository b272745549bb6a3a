// The experiments' plots painted from the description the simulator gives (EnlaceExperimentos:
// title, axes already rounded, lines or stacked bars), on a canvas or as SVG through the same
// drawing calls, and the downloads of a plot as PNG, SVG and CSV. Nothing here decides a range, a
// tick or a text: it only lays them out.
'use strict';

const COLORES = ['#209fdf', '#99ca53', '#f6a625', '#6d5fd5', '#bf593e', '#2b9e8f'];
const FUENTE = '12px "DejaVu Sans", Arial, sans-serif';
const FUENTE_TITULO = 'bold 14px "DejaVu Sans", Arial, sans-serif';

// The drawing calls the plots use, written into an SVG document: a canvas context's own subset.
class LienzoSvg {
  constructor(ancho, alto) {
    this.ancho = ancho;
    this.alto = alto;
    this.partes = [];
    this.medidor = document.createElement('canvas').getContext('2d');
    this.fillStyle = '#000';
    this.strokeStyle = '#000';
    this.lineWidth = 1;
    this.font = FUENTE;
    this.textAlign = 'left';
    this.textBaseline = 'alphabetic';
    this.camino = [];
  }
  static escapar(texto) {
    return String(texto).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
      .replace(/"/g, '&quot;');
  }
  measureText(texto) {
    this.medidor.font = this.font;
    return this.medidor.measureText(texto);
  }
  fillRect(x, y, a, h) {
    this.partes.push(`<rect x="${x}" y="${y}" width="${a}" height="${h}" fill="${this.fillStyle}"/>`);
  }
  beginPath() { this.camino = []; }
  moveTo(x, y) { this.camino.push(`M${x.toFixed(2)} ${y.toFixed(2)}`); }
  lineTo(x, y) { this.camino.push(`L${x.toFixed(2)} ${y.toFixed(2)}`); }
  stroke() {
    this.partes.push(`<path d="${this.camino.join('')}" fill="none" stroke="${this.strokeStyle}" `
                     + `stroke-width="${this.lineWidth}"/>`);
  }
  fillText(texto, x, y) {
    const ancla = { left: 'start', center: 'middle', right: 'end' }[this.textAlign] || 'start';
    const base = { top: 'hanging', middle: 'central', alphabetic: 'alphabetic' }[this.textBaseline]
                 || 'alphabetic';
    const [, peso, pixeles, familia] = this.font.match(/^(bold )?(\d+)px (.*)$/) || [];
    this.partes.push(`<text x="${x}" y="${y}" fill="${this.fillStyle}" text-anchor="${ancla}" `
                     + `dominant-baseline="${base}" font-size="${pixeles}" `
                     + `font-family="${LienzoSvg.escapar(familia)}"`
                     + `${peso ? ' font-weight="bold"' : ''}>${LienzoSvg.escapar(texto)}</text>`);
  }
  save() {}
  restore() {}
  texto(titulo) {
    return `<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" `
      + `width="${this.ancho}" height="${this.alto}" viewBox="0 0 ${this.ancho} ${this.alto}">`
      + `<title>${LienzoSvg.escapar(titulo)}</title>${this.partes.join('')}</svg>\n`;
  }
}

// The ticks of an axis of values ({minimo, maximo, marcas, decimales}): [value, label].
function marcasValores(eje) {
  const marcas = [];
  const n = Math.max(2, eje.marcas);
  for (let i = 0; i < n; i++) {
    const v = eje.minimo + (eje.maximo - eje.minimo) * i / (n - 1);
    marcas.push([v, v.toFixed(eje.decimales)]);
  }
  return marcas;
}

// The ticks of a log2 axis ({minimo, maximo}, powers of two): every power between, as %g writes
// them.
function marcasLog2(eje) {
  const marcas = [];
  for (let v = eje.minimo; v <= eje.maximo * 1.0000001; v *= 2) {
    marcas.push([v, Number(v.toPrecision(6)).toString()]);
  }
  return marcas;
}

// Paints the description d on c (a canvas context or a LienzoSvg) of ancho × alto.
function pintarGrafico(c, d, ancho, alto) {
  c.fillStyle = '#ffffff';
  c.fillRect(0, 0, ancho, alto);
  c.fillStyle = '#000000';
  c.font = FUENTE_TITULO;
  c.textAlign = 'center';
  c.textBaseline = 'top';
  // The title in as many lines as the width takes, broken between words.
  const lineasTitulo = [];
  for (const palabra of String(d.titulo).split(' ')) {
    const junta = lineasTitulo.length ? `${lineasTitulo[lineasTitulo.length - 1]} ${palabra}` : palabra;
    if (lineasTitulo.length && c.measureText(junta).width <= ancho - 16) {
      lineasTitulo[lineasTitulo.length - 1] = junta;
    } else {
      lineasTitulo.push(palabra);
    }
  }
  for (const [i, linea] of lineasTitulo.entries()) c.fillText(linea, ancho / 2, 8 + 18 * i);
  if (d.vacio) return;

  const barras = d.categorias.length > 0;
  const nombres = barras ? d.partes.map((p) => p.nombre) : d.series.map((s) => s.nombre);
  // The legend under the plot, as many rows as it takes.
  c.font = FUENTE;
  const filasLeyenda = [];
  let fila = [];
  let anchoFila = 0;
  for (const [i, nombre] of nombres.entries()) {
    const a = 22 + c.measureText(nombre).width + 14;
    if (fila.length && anchoFila + a > ancho - 40) {
      filasLeyenda.push({ fila, anchoFila });
      fila = [];
      anchoFila = 0;
    }
    fila.push({ nombre, color: COLORES[i % COLORES.length], a });
    anchoFila += a;
  }
  if (fila.length) filasLeyenda.push({ fila, anchoFila });

  const marcasY = marcasValores(d.ejeValoresY);
  const anchoMarcasY = Math.max(...marcasY.map(([, t]) => c.measureText(t).width));
  const izquierda = 28 + anchoMarcasY + 8;
  // Room for half the widest label of the X axis past its last tick.
  const etiquetasX = d.ejeValoresX ? marcasValores(d.ejeValoresX).map(([, t]) => t)
    : d.ejeLog2X ? marcasLog2(d.ejeLog2X).map(([, t]) => t) : [];
  const derecha = ancho - Math.max(20, 6 + Math.max(0, ...etiquetasX.map((t) => c.measureText(t).width)) / 2);
  const arriba = 18 + 18 * lineasTitulo.length;
  const abajo = alto - 18 * filasLeyenda.length - 50;
  if (abajo - arriba < 20 || derecha - izquierda < 20) return;

  const [y0, y1] = [d.ejeValoresY.minimo, d.ejeValoresY.maximo];
  const py = (v) => abajo - (v - y0) / (y1 - y0 || 1) * (abajo - arriba);
  let px;
  let marcasX;
  if (barras) {
    const paso = (derecha - izquierda) / d.categorias.length;
    px = (i) => izquierda + paso * (i + 0.5);
    marcasX = d.categorias.map((t, i) => [i, t]);
  } else if (d.ejeLog2X) {
    const [a, b] = [Math.log2(d.ejeLog2X.minimo), Math.log2(d.ejeLog2X.maximo)];
    px = (v) => izquierda + (Math.log2(v) - a) / (b - a || 1) * (derecha - izquierda);
    marcasX = marcasLog2(d.ejeLog2X);
  } else {
    const e = d.ejeValoresX;
    px = (v) => izquierda + (v - e.minimo) / (e.maximo - e.minimo || 1) * (derecha - izquierda);
    marcasX = marcasValores(e);
  }

  // The grid and the ticks' labels.
  c.strokeStyle = '#e0e0e0';
  c.lineWidth = 1;
  c.fillStyle = '#333333';
  c.textAlign = 'right';
  c.textBaseline = 'middle';
  for (const [v, t] of marcasY) {
    const y = Math.round(py(v)) + 0.5;
    c.beginPath();
    c.moveTo(izquierda, y);
    c.lineTo(derecha, y);
    c.stroke();
    c.fillText(t, izquierda - 6, y);
  }
  c.textAlign = 'center';
  c.textBaseline = 'top';
  // Labels that would run into each other: every second one, and so on.
  const anchoX = Math.max(...marcasX.map(([, t]) => c.measureText(t).width)) + 8;
  const cada = Math.max(1, Math.ceil(anchoX * marcasX.length / (derecha - izquierda)));
  for (const [i, [v, t]] of marcasX.entries()) {
    const x = Math.round(px(v)) + 0.5;
    if (!barras) {
      c.beginPath();
      c.moveTo(x, arriba);
      c.lineTo(x, abajo);
      c.stroke();
    }
    if (i % cada === 0) c.fillText(t, x, abajo + 6);
  }
  c.strokeStyle = '#000000';
  c.beginPath();
  c.moveTo(izquierda + 0.5, arriba);
  c.lineTo(izquierda + 0.5, abajo + 0.5);
  c.lineTo(derecha, abajo + 0.5);
  c.stroke();

  // The axes' titles.
  c.fillStyle = '#000000';
  c.fillText(d.ejeX, (izquierda + derecha) / 2, abajo + 24);
  c.save();
  if (c.rotate) {
    c.translate(12, (arriba + abajo) / 2);
    c.rotate(-Math.PI / 2);
    c.textBaseline = 'middle';
    c.fillText(d.ejeY, 0, 0);
  } else {
    c.partes.push(`<text transform="translate(12 ${(arriba + abajo) / 2}) rotate(-90)" `
                  + 'text-anchor="middle" dominant-baseline="central" font-size="12" '
                  + `font-family="DejaVu Sans, Arial, sans-serif">${LienzoSvg.escapar(d.ejeY)}</text>`);
  }
  c.restore();

  // The data.
  if (barras) {
    const anchoBarra = (derecha - izquierda) / d.categorias.length * 0.5;
    for (let k = 0; k < d.categorias.length; k++) {
      let base = 0;
      for (const [i, parte] of d.partes.entries()) {
        const v = parte.valores[k];
        if (!(v > 0)) continue;
        c.fillStyle = COLORES[i % COLORES.length];
        const ya = py(base + v);
        const yb = py(base);
        c.fillRect(px(k) - anchoBarra / 2, ya, anchoBarra, yb - ya);
        base += v;
      }
    }
  } else {
    c.lineWidth = 2;
    for (const [i, s] of d.series.entries()) {
      c.strokeStyle = COLORES[i % COLORES.length];
      c.beginPath();
      for (let j = 0; j < s.x.length; j++) {
        const [x, y] = [px(s.x[j]), py(s.y[j])];
        if (j === 0) c.moveTo(x, y); else c.lineTo(x, y);
      }
      if (!s.soloPuntos) c.stroke();
      if (d.ejeLog2X) {
        c.fillStyle = c.strokeStyle;
        for (let j = 0; j < s.x.length; j++) c.fillRect(px(s.x[j]) - 3, py(s.y[j]) - 3, 6, 6);
      }
    }
    c.lineWidth = 1;
  }

  // The legend.
  c.textAlign = 'left';
  c.textBaseline = 'middle';
  for (const [r, { fila: f, anchoFila: a }] of filasLeyenda.entries()) {
    let x = (ancho - a) / 2;
    const y = alto - 18 * (filasLeyenda.length - r) - 4;
    for (const e of f) {
      c.fillStyle = e.color;
      c.fillRect(x, y - 5, 16, 10);
      c.fillStyle = '#000000';
      c.fillText(e.nombre, x + 22, y);
      x += e.a;
    }
  }
}

// The plot on a canvas, at its box's size and the screen's pixel ratio.
function dibujarGrafico(lienzo, d) {
  const escala = window.devicePixelRatio || 1;
  const caja = lienzo.getBoundingClientRect();
  const ancho = Math.max(1, Math.round(caja.width || 640));
  const alto = Math.max(1, Math.round(caja.height || 400));
  lienzo.width = Math.round(ancho * escala);
  lienzo.height = Math.round(alto * escala);
  const c = lienzo.getContext('2d');
  c.setTransform(escala, 0, 0, escala, 0, 0);
  pintarGrafico(c, d, ancho, alto);
  lienzo.setAttribute('aria-label', d.titulo);
}

// The plot's picture as SVG text, at ancho × alto.
function svgDeGrafico(d, ancho, alto) {
  const svg = new LienzoSvg(ancho, alto);
  pintarGrafico(svg, d, ancho, alto);
  return svg.texto(d.titulo);
}

// A plot with its three export buttons: nombre is its id ("GraficoCorrida"), and the buttons'
// are nombre + "Png", "Svg" and "Csv", as the window names them; the files are offered as
// "grafico-corrida.png" and so on. mostrar(d) paints a new description.
function armarGrafico(contenedor, nombre, avisar) {
  const lienzo = document.createElement('canvas');
  Object.assign(lienzo, { id: nombre, className: 'grafico' });
  lienzo.setAttribute('role', 'img');
  const botones = document.createElement('div');
  botones.className = 'botones-grafico';
  const archivo = nombre.replace(/(?<=[a-z])([A-Z])/g, '-$1').toLowerCase();
  let actual = null;
  const exportar = (sufijo, hacer) => {
    const b = document.createElement('button');
    Object.assign(b, { type: 'button', id: nombre + sufijo[0].toUpperCase() + sufijo.slice(1),
                       textContent: `Exportar ${sufijo.toUpperCase()}…` });
    b.addEventListener('click', () => {
      if (!actual || actual.vacio) {
        avisar(['No hay gráfico que exportar: todavía no hay datos']);
        return;
      }
      hacer(`${archivo}.${sufijo}`);
    });
    botones.append(b);
  };
  exportar('png', (n) => lienzo.toBlob((blob) => descargar(n, blob)));
  exportar('svg', (n) => {
    const caja = lienzo.getBoundingClientRect();
    descargar(n, svgDeGrafico(actual, Math.round(caja.width) || 1000,
                              Math.round(caja.height) || 650), 'image/svg+xml');
  });
  exportar('csv', (n) => descargar(n, actual.csv, 'text/csv'));
  contenedor.append(lienzo, botones);
  const repintar = () => { if (actual) dibujarGrafico(lienzo, actual); };
  new ResizeObserver(repintar).observe(lienzo);
  return {
    lienzo,
    mostrar(d) { actual = d; dibujarGrafico(lienzo, d); },
    actual: () => actual,
  };
}
