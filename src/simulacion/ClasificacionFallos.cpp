#include "simulacion/ClasificacionFallos.h"

#include <stdexcept>

namespace piramide {

namespace {

// Block numbers below this many times the block count go to the shadow's flat table, as in the
// levels' own indexes.
constexpr int64_t kClavesPorBloque = 4;

// Page numbers below this go to the record's flat table: at most 256 KiB of it, which covers the
// first 2^28 block numbers; pages beyond (or of negative addresses) are hashed.
constexpr int64_t kPaginasPlanas = int64_t{1} << 16;

int32_t Exigir(int32_t valor, const char* mensaje) {
    if (valor < 1) throw std::invalid_argument(mensaje);
    return valor;
}

}  // namespace

TRegistroBloques::TRegistroBloques() : porPagina_(kPaginasPlanas) {}

bool TRegistroBloques::Marcar(int32_t bloque) {
    const int32_t numeroPagina = bloque >> kBitsPorPagina;  // floor, so negatives work too
    int32_t posicion = porPagina_.Buscar(numeroPagina);
    if (posicion < 0) {
        posicion = static_cast<int32_t>(paginas_.size());
        paginas_.emplace_back();
        porPagina_.Poner(numeroPagina, posicion);
    }
    const int32_t bit = bloque & kMascara;
    uint64_t& palabra = paginas_[static_cast<size_t>(posicion)][static_cast<size_t>(bit >> 6)];
    const uint64_t mascara = uint64_t{1} << (bit & 63);
    const bool marcado = (palabra & mascara) != 0;
    palabra |= mascara;
    return marcado;
}

TAsociativaLRU::TAsociativaLRU(int32_t cantBloques)
    : cantBloques_(cantBloques), porBloque_(kClavesPorBloque * cantBloques) {}

bool TAsociativaLRU::Acceder(int32_t bloque, bool ubicar) {
    int32_t nodo = porBloque_.Buscar(bloque);
    const bool estaba = nodo >= 0;
    if (!estaba) {
        if (!ubicar) return false;
        const TBloque nuevo(0, bloque, 0, 0);
        if (residentes_.cantidad() < cantBloques_) {
            nodo = residentes_.Agregar(nuevo);
        } else {
            nodo = recencia_.antiguo;
            porBloque_.Quitar(residentes_.Reemplazar(nodo, nuevo).etiqueta);
        }
        porBloque_.Poner(bloque, nodo);
    }
    residentes_.Usar(recencia_, nodo);
    return estaba;
}

TClasificacionFallos::TClasificacionFallos(int32_t tamBloque, int32_t cantBloques,
                                           bool ubicaEnEscritura)
    : divisorBloque_(Exigir(tamBloque, "El tamaño de bloque a clasificar debe ser al menos 1.")),
      ubicaEnEscritura_(ubicaEnEscritura),
      asociativa_(Exigir(cantBloques, "La cache a clasificar debe tener al menos un bloque.")) {}

TipoFallo TClasificacionFallos::Clasificar(int32_t direccion, bool escritura, bool acierto) {
    const int32_t bloque = divisorBloque_.Cociente(direccion);
    const bool pedidoAntes = pedidos_.Marcar(bloque);
    const bool enAsociativa = asociativa_.Acceder(bloque, !escritura || ubicaEnEscritura_);
    if (acierto) return TipoFallo::Ninguno;
    if (!pedidoAntes) return TipoFallo::Obligatorio;
    return enAsociativa ? TipoFallo::Conflicto : TipoFallo::Capacidad;
}

}  // namespace piramide
