// piramide-cli's sweep: the points of --barrido over the base configuration, one line each.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "barrido/EjecucionBarrido.h"
#include "cli/Argumentos.h"
#include "configuracion/ArchivoConfiguracion.h"

namespace piramide {

// base: --config with every --campo typed and the word size and frequency settled. The exit
// status: refused when the requests cannot be read, or when any point was refused (its line
// says why).
int EjecutarBarrido(const TOpcionesCli& opciones, const TArchivoConfiguracion& base,
                    std::istream& entrada, std::ostream& salida, std::ostream& errores);

// How the command's runs of a sweep (or of a curve) take their requests and write their
// numbers: traza (or none), --generar, --semilla, --separador and --clasificar-fallos.
TCorridaBarrido corridaDelBarrido(const TOpcionesCli& opciones, TTrazaCorridas* traza);

// The sweep's CSV: its header (the fields of the axes, the summary's columns and "errores"), a
// point's summary as its session ends (what a run's resumir writes for it), and a point's row:
// its values, then that summary or, when refused, `medidas` empty cells and its messages.
std::string cabeceraCsvBarrido(const std::vector<TEjeBarrido>& ejes, bool clasificarFallos);
std::string resumenCsvBarrido(const TSesion& sesion);
std::string filaCsvBarrido(const TPuntoBarrido& punto, const TResultadoPunto& resultado,
                           size_t medidas);

}  // namespace piramide
