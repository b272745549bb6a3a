/*
 * Records who evicted which block from a cache, turns each miss into a cause, and words those
 * causes or ties them to timeline events. The record has no access to the evictions themselves: it
 * keeps a copy of the block in each slot and deduces from it which one left. It therefore depends
 * on being told of the accesses in order, each right after the cache has answered. The causes it
 * returns carry the request and block numbers that the sentences print.
 */
#include "simulacion/CausasFallo.h"

#include <array>

#include "modelo/Organize.h"
#include "simulacion/Simulador.h"

namespace piramide {

const char* claveCausa(TipoFallo tipo) {
    switch (tipo) {
        case TipoFallo::Capacidad:
            return "capacidad";
        case TipoFallo::Conflicto:
            return "conflicto";
        default:
            return "obligatorio";
    }
}

std::string textoDesalojadoPor(int64_t pedido, int64_t entro, bool pagina) {
    return std::string(pagina ? "la" : "lo") + " desalojó el pedido " + std::to_string(pedido) +
           " al traer " + (pagina ? "la página " : "el bloque ") + std::to_string(entro);
}

std::string textoCausa(const TCausaFallo& causa) {
    const std::string bloque = std::to_string(causa.bloque);
    // Tests for the two other kinds, so that any remaining value reads as compulsory, just as
    // claveCausa's default does.
    if (causa.tipo != TipoFallo::Capacidad && causa.tipo != TipoFallo::Conflicto) {
        return "Fallo obligatorio: primera referencia al bloque " + bloque;
    }
    std::string texto = causa.tipo == TipoFallo::Capacidad ? "Fallo de capacidad: el bloque "
                                                           : "Fallo de conflicto: el bloque ";
    texto += bloque;
    if (causa.desalojado()) {
        return texto + " " + textoDesalojadoPor(causa.desalojadoPor, causa.bloqueQueEntro);
    }
    return texto +
           " nunca estuvo en este nivel (solo lo pidieron escrituras que no lo ubicaron)";
}

// Pairs by order alone: the nth miss event of a cache goes with the nth placing cause of that
// cache. Any difference in count, either way, returns an empty list instead of a partial pairing.
std::vector<TEventoCausa> eventosDeCausas(const TLineaTiempo& linea,
                                          const std::vector<TCausaFallo>& causas) {
    constexpr std::array<CodigoNombre, kCantCaches> kCodigos = {
        kCodigoCacheCodigo, kCodigoCacheDatos, kCodigoCacheL2};
    // Each cache's placing misses, in order, by their place in causas.
    std::array<std::vector<size_t>, kCantCaches> porCache;
    for (size_t i = 0; i < causas.size(); ++i) {
        if (causas[i].ubicado) porCache[static_cast<size_t>(causas[i].nivel)].push_back(i);
    }
    // One cursor per cache into porCache, advanced with each event matched.
    std::array<size_t, kCantCaches> vistas{};
    const std::string fallo = componerDescripcion(Descripcion::Fallo, 0, 0, 0);
    std::vector<TEventoCausa> eventos;
    // A miss's event is a stretch of its own, never part of a regular run.
    for (int64_t t = 0; t < linea.tramos(); ++t) {
        const TTramoEventos tramo = linea.tramo(t);
        if (tramo.repeticiones * tramo.eventosGrupo != 1) continue;
        const CodigoNombre nivel = linea.sello(tramo.primerEvento).nivel;
        for (size_t c = 0; c < kCantCaches; ++c) {
            // The level is compared first, so the event's text is looked at only for stretches of
            // that cache.
            if (nivel != kCodigos[c] || linea.evento(tramo.primerEvento).descripcion != fallo) {
                continue;
            }
            if (vistas[c] >= porCache[c].size()) return {};
            eventos.push_back({tramo.primerEvento, porCache[c][vistas[c]++]});
        }
    }
    for (size_t c = 0; c < kCantCaches; ++c) {
        if (vistas[c] != porCache[c].size()) return {};
    }
    return eventos;
}

// Block numbers below TIndice::kMaximoPlano take the flat table, which grows with the largest
// one evicted: 16 MiB at most.
TRegistroCausas::TRegistroCausas(const TStrategyOrganize& organizacion)
    : organizacion_(organizacion),
      lineasPorConjunto_(organizacion.lineasPorConjunto()),
      porBloque_(TIndice::kMaximoPlano) {}

// Suppose request 4 places block 8 in the slot of block 0. The copy of the slots says 0 left, so
// block 0 gets the record {4, 8}. When block 0 next misses as capacity or conflict, its cause
// carries desalojadoPor 4 and bloqueQueEntro 8, and if that miss places it, the record is freed.
std::optional<TCausaFallo> TRegistroCausas::Anotar(Nivel nivel, int32_t direccion, bool acierto,
                                                bool reemplazo, TipoFallo tipo, int64_t pedido) {
    if (acierto) return std::nullopt;
    TCausaFallo causa{nivel};
    causa.bloque = organizacion_.Mapear(direccion).bloque;
    causa.tipo = tipo == TipoFallo::Ninguno ? TipoFallo::Obligatorio : tipo;
    const int32_t antes = porBloque_.Buscar(causa.bloque);
    if (antes >= 0 && causa.tipo != TipoFallo::Obligatorio) {
        causa.desalojadoPor = desalojos_[static_cast<size_t>(antes)].pedido;
        causa.bloqueQueEntro = desalojos_[static_cast<size_t>(antes)].entro;
    }
    // The miss placed its block exactly when the block is resident now; its slot held the block
    // that left, if any did.
    const std::optional<TBloque> residente = organizacion_.BuscarResidente(direccion);
    // A miss that did not place its block leaves the eviction record standing, so a later miss of
    // the same block can still name who evicted it.
    if (!residente) return causa;
    causa.ubicado = true;
    // The block is back, so its record no longer holds. Freeing it before the eviction below lets
    // that eviction reuse the place, which keeps desalojos_ from growing when two blocks keep
    // displacing each other.
    if (antes >= 0) {
        porBloque_.Quitar(causa.bloque);
        libres_.push_back(antes);
    }
    // Flattens set and slot into one number: with 4 lines per set, slot 1 of set 2 is entry 9.
    const auto entrada =
        static_cast<size_t>(int64_t{residente->conjunto} * lineasPorConjunto_ + residente->linea);
    if (entrada >= enEntrada_.size()) enEntrada_.resize(entrada + 1, 0);
    if (reemplazo) {
        // Must be read before the slot's copy is overwritten at the end; afterwards the name of
        // the block that left would be lost.
        const int32_t salio = enEntrada_[entrada];
        int32_t registro = porBloque_.Buscar(salio);
        if (registro < 0) {
            if (libres_.empty()) {
                registro = static_cast<int32_t>(desalojos_.size());
                desalojos_.emplace_back();
            } else {
                registro = libres_.back();
                libres_.pop_back();
            }
            porBloque_.Poner(salio, registro);
        }
        desalojos_[static_cast<size_t>(registro)] = TDesalojo{pedido, causa.bloque};
    }
    enEntrada_[entrada] = causa.bloque;
    return causa;
}

}  // namespace piramide
