/*
 * Turns the session's counts, one request's timeline and its split of cycles into the texts and
 * colours of the inspection tables. Statistics are read from the session's simulator one cell at a
 * time, so a cell shows the count at the moment of the call. For events, a TCausasEventos is built
 * first from the timeline and its misses, then handed to filaEvento for each row. For cycles,
 * partesCiclos computes the shares and textoLeyendaCiclos joins its result into a sentence. The
 * one state kept between calls is the list inside TCausasEventos, which fits only the timeline it
 * was built from.
 */
#include "sesion/TablasInspeccion.h"

#include <algorithm>
#include <cstdio>

#include "sesion/Sesion.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

// The entries stand in the order of ColumnaEstadistica, so an enumerator's value is also its
// column's index. A new column needs the same place in both and a larger
// kCantColumnasEstadisticas; with too few entries the array still compiles and its tail holds null
// pointers.
const TColumnaTabla kColumnasEstadisticas[kCantColumnasEstadisticas] = {
    {"Lecturas", "Lecturas pedidas al nivel"},
    {"Escrituras", "Escrituras pedidas al nivel"},
    {"Aciertos", "Accesos que encontraron el bloque o la página"},
    {"Fallos", "Accesos que no encontraron el bloque o la página"},
    {"Tasa de aciertos", "Aciertos sobre accesos"},
    {"Reemplazos", "Bloques o páginas desalojados"},
    {"Escrituras al inferior",
     "Bloques o páginas modificados que se escribieron en el nivel inferior"},
    {"Escrituras directas", "Escrituras pasadas tal cual al nivel inferior"},
    {"Obligatorios", "Fallos obligatorios: primera referencia al bloque"},
    {"Capacidad",
     "Fallos de capacidad: también habría fallado una cache totalmente asociativa del mismo "
     "tamaño"},
    {"Conflicto",
     "Fallos de conflicto: una cache totalmente asociativa del mismo tamaño habría acertado"},
};

// In the order of ColumnaEvento, which is also the order in which filaEvento returns its cells;
// moving a column means changing the three together.
const TColumnaTabla kColumnasEventos[kCantColumnasEventos] = {
    {"Inicio", "Ciclo en que empieza el evento, contando desde 1"},
    {"Ciclos", "Ciclos que dura el evento"},
    {"Solicitante", "Quién envió el pedido al nivel que trabaja"},
    {"Nivel", "Nivel que trabaja"},
    {"Operación", "Lectura o escritura"},
    {"Descripción", "Lo que muestra el cuadro de descripción durante el evento"},
    {"Causa", "Por qué falló el pedido en ese nivel: obligatorio, de capacidad o de conflicto, y "
              "quién desalojó el bloque"},
};

namespace {

// Pairs a level's name, as the events carry it, with its colour; colorDeNivel compares the
// characters, not the pointers.
struct TColorNivel {
    const char* nivel;
    uint32_t color;
};

// Clearly apart from one another and from the diagram's red, green and blue lanes.
constexpr TColorNivel kColores[] = {
    {kCacheCodigo, 0xff1f77b4}, {kCacheDatos, 0xffff7f0e}, {kCacheL2, 0xff17becf},
    {kRAM, 0xff9467bd},         {kDisco, 0xff8c564b},
};
// Opaque grey for a name that has no entry in kColores.
constexpr uint32_t kColorOtro = 0xff7f7f7f;

}  // namespace

std::string textoProporcion(double parte, double total, char separador) {
    // Leaves before the division, so a level without accesses shows a blank cell instead of "nan".
    if (total <= 0) return {};
    char texto[64];
    // 3 of 8 gives "37.50", and with ',' as separador the result is "37,50 %". The loop below
    // looks for '.', so it counts on snprintf writing a point.
    std::snprintf(texto, sizeof texto, "%.2f", 100.0 * parte / total);
    std::string t = texto;
    for (char& c : t) {
        if (c == '.') c = separador;
    }
    return t + " %";
}

std::string textoEstadistica(const TSesion& sesion, Nivel nivel, ColumnaEstadistica columna) {
    const EstadisticasNivel& e = sesion.simulador().estadisticas(nivel);
    // Decides the last three columns: where misses are not classified the cell stays blank, since
    // a 0 would read as a measured count.
    const bool cache = esCache(nivel);
    using C = ColumnaEstadistica;
    switch (columna) {
        case C::Lecturas:
            return std::to_string(e.lecturas);
        case C::Escrituras:
            return std::to_string(e.escrituras);
        case C::Aciertos:
            return std::to_string(e.aciertos);
        case C::Fallos:
            return std::to_string(e.fallos);
        case C::TasaAciertos:
            return textoProporcion(static_cast<double>(e.aciertos), static_cast<double>(e.accesos),
                                   sesion.separador());
        case C::Reemplazos:
            return std::to_string(e.reemplazos);
        case C::EscriturasAlInferior:
            return std::to_string(e.escriturasAlInferior);
        case C::EscriturasDirectas:
            return std::to_string(e.escriturasDirectas);
        case C::Obligatorios:
            return cache ? std::to_string(e.fallosObligatorios) : std::string();
        case C::Capacidad:
            return cache ? std::to_string(e.fallosCapacidad) : std::string();
        case C::Conflicto:
            return cache ? std::to_string(e.fallosConflicto) : std::string();
    }
    // Reached just for a value outside the enumeration; with no default case, the compiler can
    // warn about an enumerator left out of the switch.
    return {};
}

// The texts are made here, so causas need not outlive the constructor. e.causa is an index into
// causas, hence both arguments must belong to the same request. Entries are kept in the order
// eventosDeCausas gives them, and de needs that order to be ascending by event.
TCausasEventos::TCausasEventos(const TLineaTiempo& linea, const std::vector<TCausaFallo>& causas) {
    for (const TEventoCausa& e : eventosDeCausas(linea, causas)) {
        porEvento_.emplace_back(e.evento, textoCausa(causas[e.causa]));
    }
}

std::string TCausasEventos::de(int64_t evento) const {
    // Binary search for the first entry whose event is not below the one asked. With misses at
    // events 2 and 5, asking for 3 lands on 5 and asking for 6 lands on the end; the comparison
    // after it turns both into "".
    const auto it = std::lower_bound(
        porEvento_.begin(), porEvento_.end(), evento,
        [](const std::pair<int64_t, std::string>& c, int64_t e) { return c.first < e; });
    return it != porEvento_.end() && it->first == evento ? it->second : std::string();
}

std::vector<std::string> filaEvento(const TLineaTiempo& linea, int64_t evento,
                                    const TCausasEventos& causas) {
    const TDescriptor d = linea.evento(evento);
    // An event with 4 cycles before it starts at cycle 5.
    return {std::to_string(linea.ciclosAntes(evento) + 1),
            std::to_string(d.ciclos),
            std::string(nombreVisibleNivel(d.solicitante)),
            std::string(nombreVisibleNivel(d.nivel)),
            d.operacion,
            d.descripcion,
            causas.de(evento)};
}

uint32_t colorDeNivel(const std::string& nivel) {
    for (const TColorNivel& c : kColores) {
        if (nivel == c.nivel) return c.color;
    }
    return kColorOtro;
}

std::vector<TParteCiclos> partesCiclos(const std::vector<TCiclosNivel>& reparto, char separador) {
    // The sum must be complete before the first share is computed. Cycles 12 and 28 give 30.00 and
    // 70.00; each share is rounded on its own, so three equal ones show 33.33 and add up to 99.99.
    int64_t total = 0;
    for (const TCiclosNivel& c : reparto) total += c.ciclos;
    std::vector<TParteCiclos> partes;
    partes.reserve(reparto.size());
    for (const TCiclosNivel& c : reparto) {
        // The visible name goes into the part, but the colour is looked up with the original name,
        // the key that kColores uses.
        partes.push_back({std::string(nombreVisibleNivel(c.nivel)), c.ciclos,
                          textoProporcion(static_cast<double>(c.ciclos),
                                          static_cast<double>(total), separador),
                          colorDeNivel(c.nivel)});
    }
    return partes;
}

std::string textoLeyendaCiclos(const std::vector<TParteCiclos>& partes) {
    if (partes.empty()) return kSinPedido;
    std::string texto;
    for (const TParteCiclos& p : partes) {
        if (!texto.empty()) texto += "; ";
        texto += p.nivel + ": " + std::to_string(p.ciclos) + " ciclos (" + p.porcentaje + ")";
    }
    return texto;
}

}  // namespace piramide
