/*
 * Keeps what the cache organisations have in common: geometry, policies, speed and the two
 * ready-made hit reports. The constructor attaches default write policies and builds the reports
 * for speed 0; the Asignar methods then replace one part each. Only a change of speed rebuilds the
 * reports, since the policies do not enter into them.
 */
#include "modelo/Organize.h"

#include <algorithm>
#include <stdexcept>

#include "modelo/AccesoOrganizacion.h"
#include "modelo/Aritmetica.h"
#include "modelo/Catalogo.h"
#include "modelo/CiclosAcceso.h"
#include "modelo/EscrituraDirecta.h"
#include "modelo/NoUbicacionEscritura.h"

namespace piramide {

std::string_view TStrategyOrganize::nombre() const { return textoEleccion(eleccion()); }

using organizacion::ExigirPositivo;

// The divisor is built before the block size is checked, hence the max. tamBloque_ must be set
// before AsignarVelocidad, which reads it.
TStrategyOrganize::TStrategyOrganize(int32_t tamBloque, int32_t cantLineas)
    : tamBloque_(tamBloque),
      divisorBloque_(std::max(tamBloque, 1)),
      cantLineas_(cantLineas),
      escritAcierto_(std::make_unique<TEscrituraDirecta>()),
      escritFallo_(std::make_unique<TNoUbicacionEscritura>()) {
    ExigirPositivo(tamBloque, "El tamaño de bloque de una cache debe ser al menos 1.");
    AsignarVelocidad(0);
}

TStrategyOrganize::~TStrategyOrganize() = default;

void TStrategyOrganize::AsignarVelocidad(int32_t velocidad) {
    velocidad_ = velocidad;
    aciertoLectura_ = TInforme{};
    aciertoLectura_.ciclosBusqueda = 1;
    aciertoLectura_.acierto = 1;
    aciertoLectura_.reemplazo = 0;
    aciertoLectura_.dirEscritura = -1;
    // The search cycle is part of the speed: at speed 5, 1 cycle of search and 4 of reading.
    aciertoLectura_.ciclosLectura = sum32(velocidad_, -aciertoLectura_.ciclosBusqueda);
    aciertoEscritura_ = TInforme{};
    aciertoEscritura_.ciclosBusqueda = 1;
    aciertoEscritura_.acierto = 1;
    aciertoEscritura_.reemplazo = 0;
    aciertoEscritura_.ciclosEscritura =
        static_cast<int32_t>(ciclosEscrituraCache<uint32_t>(velocidad_, tamBloque_));
}

// A null is refused before anything changes, so the earlier policy stays. The hook runs after the
// move, so that it finds the new one.
void TStrategyOrganize::AsignarReemplazo(std::unique_ptr<TStrategyReplace> reemplazo) {
    if (!reemplazo) throw std::invalid_argument("Falta la política de reemplazo.");
    reemplazo_ = std::move(reemplazo);
    ReemplazoAsignado();
}

// Refusing null keeps escritAcierto() free to dereference unchecked. The earlier policy is
// destroyed here, and references to it end.
void TStrategyOrganize::AsignarEscritAcierto(std::unique_ptr<TEscritAcierto> escritAcierto) {
    if (!escritAcierto) throw std::invalid_argument("Falta la política de escritura en acierto.");
    escritAcierto_ = std::move(escritAcierto);
}

void TStrategyOrganize::AsignarEscritFallo(std::unique_ptr<TEscritFallo> escritFallo) {
    if (!escritFallo) throw std::invalid_argument("Falta la política de escritura en fallo.");
    escritFallo_ = std::move(escritFallo);
}

}  // namespace piramide
