#include "simulacion/ClasificacionFallos.h"

#include <algorithm>
#include <stdexcept>

#include "modelo/Ocupacion.h"

namespace piramide {

namespace {

// Page numbers below this go to the record's flat table: at most 256 KiB of it, which covers the
// first 2^28 block numbers; pages beyond (or of negative addresses) are hashed.
constexpr int64_t kPaginasPlanas = int64_t{1} << 16;

int32_t Exigir(int32_t valor, const char* mensaje) {
    if (valor < 1) throw std::invalid_argument(mensaje);
    return valor;
}

}  // namespace

TRegistroBloques::TRegistroBloques() : porPagina_(kPaginasPlanas) {}

TRegistroBloques::TMarca TRegistroBloques::Marcar(int32_t bloque) {
    const int32_t numeroPagina = bloque >> kBitsPorPagina;  // floor, so negatives work too
    // Consecutive blocks of one page skip the lookup; a negative position means no page has been
    // used yet.
    if (ultimaPosicion_ < 0 || numeroPagina != ultimaPagina_) {
        int32_t posicion = porPagina_.Buscar(numeroPagina);
        if (posicion < 0) {
            posicion = static_cast<int32_t>(paginas_.size());
            paginas_.emplace_back();
            porPagina_.Poner(numeroPagina, posicion);
        }
        ultimaPagina_ = numeroPagina;
        ultimaPosicion_ = posicion;
    }
    const int32_t bit = bloque & kMascara;
    uint64_t& palabra =
        paginas_[static_cast<size_t>(ultimaPosicion_)][static_cast<size_t>(bit >> 6)];
    const uint64_t mascara = uint64_t{1} << (bit & 63);
    const bool antes = (palabra & mascara) != 0;
    palabra |= mascara;
    // Pages are numbered in order of first use, so places stay dense even when block numbers are
    // far apart or negative.
    return {antes, (static_cast<int64_t>(ultimaPosicion_) << kBitsPorPagina) + bit};
}

// Places below TIndice::kMaximoPlano (1024 pages of blocks) take the flat table, which grows with
// the pages the stream touched: 16 KiB a page, 16 MiB at most.
TAsociativaLRU::TAsociativaLRU(int32_t cantBloques)
    : cantBloques_(cantBloques), porLugar_(TIndice::kMaximoPlano) {}

bool TAsociativaLRU::Acceder(int64_t lugar, bool ubicar) {
    int32_t nodo = porLugar_.Buscar(lugar);
    const bool estaba = nodo >= 0;
    if (!estaba) {
        // A write that does not allocate leaves contents and recency as they were.
        if (!ubicar) return false;
        if (residentes_.cantidad() < cantBloques_) {
            nodo = residentes_.Agregar(TBloque(0, 0, 0, 0));
            // lugares_ is indexed by node, so it must grow together with residentes_.
            lugares_.push_back(lugar);
        } else {
            // When full, the oldest node is reused. Its old place has to leave the index before
            // being overwritten through the reference, or the index would still find the evicted
            // block.
            nodo = recencia_.antiguo;
            int64_t& desalojado = lugares_[static_cast<size_t>(nodo)];
            porLugar_.Quitar(desalojado);
            desalojado = lugar;
        }
        porLugar_.Poner(lugar, nodo);
    }
    residentes_.Usar(recencia_, nodo);
    return estaba;
}

TClasificacionFallos::TClasificacionFallos(int32_t tamBloque, int32_t cantBloques,
                                           bool ubicaEnEscritura)
    : divisorBloque_(Exigir(tamBloque, "El tamaño de bloque a clasificar debe ser al menos 1.")),
      ubicaEnEscritura_(ubicaEnEscritura),
      asociativa_(Exigir(cantBloques, "La cache a clasificar debe tener al menos un bloque.")) {}

int64_t TClasificacionFallos::OcupacionMaxima(int32_t tamBloque, int32_t cantBloques,
                                              int32_t rango) {
    if (tamBloque < 1 || cantBloques < 1) return 0;
    // The record: a page of bits for every 2^kBitsPorPagina blocks of the range, and its index.
    const int64_t bloques = std::max<int64_t>(1, rango / tamBloque);
    const int64_t paginas = (bloques >> 12) + 1;
    const int64_t registro =
        OcupacionConDuplicacion(paginas * 512) + TIndice::OcupacionMaxima(kPaginasPlanas, paginas);
    // The fully associative shadow: its blocks, the place each holds, and the index by place.
    const int64_t asociativa = TResidentes::OcupacionMaxima(cantBloques) +
                               OcupacionConDuplicacion(cantBloques * int64_t{sizeof(int64_t)}) +
                               TIndice::OcupacionMaxima(TIndice::kMaximoPlano, cantBloques);
    return registro + asociativa;
}

TipoFallo TClasificacionFallos::Clasificar(int32_t direccion, bool escritura, bool acierto) {
    const int32_t bloque = divisorBloque_.Cociente(direccion);
    // Repeating the most recent block would change neither structure. The associative cache holds
    // it, so a real miss here is a conflict.
    if (ultimoEsReciente_ && bloque == ultimoBloque_) {
        return acierto ? TipoFallo::Ninguno : TipoFallo::Conflicto;
    }
    const TRegistroBloques::TMarca marca = pedidos_.Marcar(bloque);
    const bool ubicar = !escritura || ubicaEnEscritura_;
    const bool enAsociativa = asociativa_.Acceder(marca.lugar, ubicar);
    ultimoBloque_ = bloque;
    // False after a write that missed and did not allocate: the block is not in the associative
    // cache, so a following read must take the full path, where it counts as a capacity miss.
    ultimoEsReciente_ = enAsociativa || ubicar;
    if (acierto) return TipoFallo::Ninguno;
    if (!marca.antes) return TipoFallo::Obligatorio;
    return enAsociativa ? TipoFallo::Conflicto : TipoFallo::Capacidad;
}

}  // namespace piramide
