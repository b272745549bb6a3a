// The page's link to the inspection panels: "Contenido de la jerarquía", "Estadísticas" and
// "Eventos del pedido", over the page's session and stepper. The contents of a level and the
// events of a request come as windows onto them (rows desde .. hasta - 1, and their count), so the
// page holds only the rows in sight, whatever the size of the level or the request.
#pragma once

#include <emscripten/val.h>

#include <array>
#include <memory>
#include <string>

#include "sesion/ContenidoNivel.h"
#include "sesion/EstadoPaso.h"
#include "sesion/Sesion.h"
#include "sesion/TablasInspeccion.h"

namespace piramide {

class TInspeccion {
  public:
    // The session and the stepper outlive the link; the stepper may be assigned anew.
    TInspeccion(const TSesion& sesion, const TPasoAPaso& paso);

    // What the main link tells: a new hierarchy, a processed request.
    void jerarquiaArmada();
    void pedidoHecho();

    // --- Contents -------------------------------------------------------------------------

    // The levels' tabs: [{nombre, sufijo}], and the colours' legend: [{css, texto}].
    emscripten::val niveles() const;
    emscripten::val leyenda() const;
    // Level nivel (0 .. 3) as it stands: {encabezados, filas (their count), resaltada (the
    // stepper's row, -1: none), nivelPaso (the level the stepper works in, -1: none), ocupacion,
    // cambios, desalojados}.
    emscripten::val contenido(int32_t nivel);
    // Its rows desde .. hasta - 1 (clipped to the rows there are): [{fila, entrada, celdas,
    // fondo (CSS, "" for none), resaltada, descripcion}].
    emscripten::val filasContenido(int32_t nivel, int32_t desde, int32_t hasta);
    // "Estado anterior al pedido" and "Solo ocupadas", for every level.
    void mostrarAnterior(bool anterior);
    void mostrarSoloOcupadas(bool solo);
    // "Ir a dirección": {error} for a text that is no valid address, else {texto, filas: the
    // row to select in each level, -1 for none}.
    emscripten::val irADireccion(const std::string& texto);

    // --- Statistics -----------------------------------------------------------------------

    // {columnas: [{titulo, ayuda}], filas: [{nivel, celdas}], resultados: [{nombre, titulo,
    // texto}], pedidos: {titulo, texto}}.
    emscripten::val estadisticas() const;
    std::string estadisticasCsv() const;

    // --- Events ---------------------------------------------------------------------------

    // {columnas, cantidad (events of the last request), actual (the stepper's event, -1: none),
    // reparto: {partes: [{nivel, ciclos, porcentaje, css}], leyenda}, archivo (the export's
    // name)}.
    emscripten::val eventos() const;
    // Events desde .. hasta - 1, clipped: [{evento, celdas}].
    emscripten::val filasEventos(double desde, double hasta) const;
    // The export, header first, handed to parte (a JS function) in pieces of bytes, so a page
    // write-back of millions of events is never one string; false with no request.
    bool eventosCsv(emscripten::val parte) const;

  private:
    // The stepper's entry highlighted in its level, as it stands now.
    void seguirPaso();
    const TContenidoNivel& nivel(int32_t indice) const;
    // The causes beside the events of linea, found once per request: every window of rows asks.
    const TCausasEventos& causasDe(const std::shared_ptr<const TLineaTiempo>& linea) const;

    const TSesion& sesion_;
    const TPasoAPaso& paso_;
    std::array<std::unique_ptr<TContenidoNivel>, kNivelesContenido.size()> niveles_;
    int nivelPaso_ = -1;
    // The request causas_ are of, not kept alive by them.
    mutable std::weak_ptr<const TLineaTiempo> lineaCausas_;
    mutable TCausasEventos causas_;
};

}  // namespace piramide
