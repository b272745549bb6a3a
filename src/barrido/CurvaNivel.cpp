/*
 * Counts the misses of one cache at many sizes, from a single simulated run when that can serve
 * them all and from one run per size otherwise. Planning comes first: it checks the sizes, builds
 * one point for each, picks the point to run and chooses the mode. Running then follows the plan
 * without deciding again. The plan's points and their sizes in words are parallel lists, and a
 * refused point keeps its place in the results with its errors.
 */
#include "barrido/CurvaNivel.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <variant>

#include "archivos/LecturaNumeros.h"
#include "configuracion/Ensamblado.h"
#include "configuracion/Verificacion.h"
#include "modelo/Catalogo.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

namespace {

struct TCacheCurva {
    Nivel cache;
    const char* nombre;  // as people read it
    const char* campo;
};
constexpr TCacheCurva kCachesCurva[] = {
    {Nivel::CacheCodigo, kCacheCodigoVisible, "ECodTamanio"},
    {Nivel::CacheDatos, kCacheDatos, "EDatosTamanio"},
    {Nivel::CacheL2, kCacheL2, "EL2Tamanio"},
};

// Throws for a level outside the table. Planning comes through here for the size field before it
// reads any cache definition.
const TCacheCurva& datosDe(Nivel cache) {
    for (const TCacheCurva& c : kCachesCurva) {
        if (c.cache == cache) return c;
    }
    throw std::invalid_argument("Solo una cache tiene curva de fallos");
}

// The default stands for L2: planCurva has already thrown, through campoTamanioDe, for a level
// that is no cache of the table.
const DefinicionCache& definicionDe(const DefinicionJerarquia& d, Nivel cache) {
    switch (cache) {
        case Nivel::CacheCodigo:
            return d.cacheCodigo;
        case Nivel::CacheDatos:
            return d.cacheDatos;
        default:
            return d.cacheL2;
    }
}

// Whether the cache draws from the shared random source when it replaces a block.
bool reemplazaAlAzar(const DefinicionCache& c) {
    // With direct mapping a block has one possible line, so there is no victim to draw and the
    // policy does not count.
    return c.tipo != Organizacion::MapeoDirecto && c.reemplazo != PoliticaReemplazo::LRU;
}

// Sizes are words: decimal digits only, few enough to be a number.
bool esTamanio(std::string_view texto) {
    // Eighteen digits stay below 10^18, which fits in 64 bits. Whether the size suits the cache is
    // left to the later steps.
    return !texto.empty() && texto.size() <= 18 && soloCifras(texto);
}

// The refusals, in the order they are checked: what no single run can serve.
std::optional<std::string> rechazoDe(const DefinicionJerarquia& d, Nivel cache, bool conGenerador,
                                     ModoGenerador modo) {
    const std::string nombre = datosDe(cache).nombre;
    const DefinicionCache& c = definicionDe(d, cache);
    if (reemplazaAlAzar(c)) {
        return "Curva: la " + nombre + " reemplaza con «" +
               std::string(textoEleccion(c.reemplazo)) +
               "»: solo con LRU o con mapeo directo lo que guarda cada tamaño depende solo del "
               "orden de los accesos, y cada tamaño se puede contar en una sola pasada";
    }
    // The generator draws for every request but those of a file.
    const bool sorteados = conGenerador && modo != ModoGenerador::Archivo;
    // When the curve is of L2 itself, the check above has already covered its policy.
    if (cache != Nivel::CacheL2 && sorteados && reemplazaAlAzar(d.cacheL2)) {
        return "Curva: la Cache L2 reemplaza con «" +
               std::string(textoEleccion(d.cacheL2.reemplazo)) +
               "» y sortea tantas veces como falla la " + nombre +
               ", así que los pedidos generados cambian con el tamaño de la " + nombre +
               ": no hay una corrida que sirva a todos los tamaños";
    }
    return std::nullopt;
}

// Everything the single pass needs to know of the cache except its size, which the curve receives
// as a separate list.
TNivelCurva nivelDe(const DefinicionCache& c, Nivel cache, bool clasificar) {
    TNivelCurva n;
    n.organizacion = c.tipo;
    n.vias = c.vias;
    n.tamBloque = c.tamBloque;
    // The code cache is only read: its write-miss policy never acts.
    n.ubicaEnEscritura = cache == Nivel::CacheCodigo || c.escritFallo == EscrituraFallo::Ubicacion;
    n.clasificar = clasificar;
    return n;
}

// The cache's size at each accepted point, in words, as the assembly reads it; the message of a
// point the assembly refuses, which the validation let through (a size written "00" leaves no
// line). The caches are built in the engine's order up to this one, so the message is the one a
// run of the point gives.
std::variant<int32_t, std::string> tamanioEnsamblado(const TArchivoConfiguracion& c, Nivel cache) {
    try {
        const DefinicionJerarquia d = definicionDesde(c.configuracion, c.tamPalabra, c.frecuencia);
        // The caches are built only to see whether they throw; none is kept.
        CrearCache(conPoliticasDeCodigo(d.cacheCodigo));
        if (cache != Nivel::CacheCodigo) CrearCache(d.cacheDatos);
        if (cache == Nivel::CacheL2) CrearCache(d.cacheL2);
        return definicionDe(d, cache).tamanio;
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

// Keeps the plan's order, which correrPasada relies on to match each count with its point.
std::vector<int32_t> tamaniosCorridos(const TPlanCurva& plan) {
    std::vector<int32_t> tamanios;
    for (size_t i = 0; i < plan.puntos.size(); ++i) {
        if (plan.puntos[i].errores.empty()) tamanios.push_back(plan.palabras[i]);
    }
    return tamanios;
}

TPuntoCurva rechazado(std::vector<std::string> errores) {
    TPuntoCurva p;
    p.errores = std::move(errores);
    return p;
}

// Runs only the chosen point, with the curve counter observing the accesses that reach the cache,
// and then spreads the counter's results over all the accepted points.
TResultadoCurva correrPasada(const TPlanCurva& plan, const TCorridaBarrido& corrida,
                             TControlBarrido* control) {
    const std::vector<int32_t> tamanios = tamaniosCorridos(plan);
    TCurvaFallos curva(plan.nivel, tamanios);
    TCorridaBarrido una = corrida;
    una.clasificarFallos = false;  // the pass counts the causes of every size itself
    // The callback holds references to the plan and to the local counter, so both must live until
    // correrBarrido returns. It replaces whatever callback the caller's corrida had.
    una.alEnsamblar = [&](TSesion& sesion) { sesion.observarAccesos(plan.cache, &curva); };
    const TResultadoBarrido barrido =
        correrBarrido({plan.puntos[plan.puntoCorrido]}, una, nullptr, 1, control);
    if (barrido.error) return {{}, barrido.error};
    const TResultadoPunto& corrido = barrido.puntos.front();

    std::vector<TPuntoCurva> puntos;
    const std::vector<TFallosTamanio> fallos = curva.Fallos();
    size_t siguiente = 0;
    for (const TPuntoBarrido& punto : plan.puntos) {
        if (!punto.errores.empty()) {
            puntos.push_back(rechazado(punto.errores));
            continue;
        }
        // The index moves only on accepted points. If the second of three sizes was refused,
        // fallos has two entries: the first goes to point 0 and the second to point 2.
        const TFallosTamanio& f = fallos[siguiente++];
        // One run stands for every size, so its failure becomes the failure of each accepted
        // point.
        if (!corrido.corrido) {  // its assembly or its file refused, or it was cancelled
            puntos.push_back(rechazado(corrido.errores));
            continue;
        }
        TPuntoCurva p;
        p.corrido = true;
        p.medidas.accesos = f.accesos;
        p.medidas.fallos = f.fallos;
        p.medidas.aciertos = f.accesos - f.fallos;
        if (plan.nivel.clasificar)
            p.medidas.causas = TCausasFallo{f.obligatorios, f.capacidad, f.conflicto};
        puntos.push_back(std::move(p));
    }
    return {std::move(puntos), std::nullopt};
}

// Simulates each point on its own and takes the measures of the one cache. Here the causes of the
// misses follow the caller's corrida, not the plan's level.
TResultadoCurva simularCadaTamanio(const TPlanCurva& plan, const TCorridaBarrido& corrida,
                                   unsigned hilos, TControlBarrido* control) {
    const TResultadoBarrido barrido = correrBarrido(plan.puntos, corrida, nullptr, hilos, control);
    if (barrido.error) return {{}, barrido.error};
    std::vector<TPuntoCurva> puntos;
    for (const TResultadoPunto& r : barrido.puntos) {
        if (!r.corrido) {
            puntos.push_back(rechazado(r.errores));
            continue;
        }
        TPuntoCurva p;
        p.corrido = true;
        p.medidas = r.medidas.de(plan.cache);
        puntos.push_back(std::move(p));
    }
    return {std::move(puntos), std::nullopt};
}

}  // namespace

std::optional<Nivel> cacheDeNombre(std::string_view nombre) {
    // The code cache answers to two names: this one and the visible one in the table.
    if (nombre == kCacheCodigo) return Nivel::CacheCodigo;
    for (const TCacheCurva& c : kCachesCurva) {
        if (nombre == c.nombre) return c.cache;
    }
    return std::nullopt;
}

const char* campoTamanioDe(Nivel cache) { return datosDe(cache).campo; }

TPlanCurva planCurva(const TArchivoConfiguracion& base, Nivel cache,
                     const std::vector<std::string>& tamanios, bool conGenerador, bool clasificar) {
    TPlanCurva plan;
    plan.cache = cache;
    plan.tamanios = tamanios;
    // One text that is no size refuses the whole curve, while a size the configuration or the
    // assembly refuses marks only its own point.
    for (const std::string& t : tamanios) {
        if (!esTamanio(t)) {
            plan.rechazo = "Curva: \"" + textoVisible(t) + "\" no es un tamaño en palabras";
            return plan;
        }
    }
    TPuntosBarrido puntos = puntosBarrido(base, {TEjeBarrido{campoTamanioDe(cache), tamanios}});
    if (puntos.error) {
        plan.rechazo = puntos.error;
        return plan;
    }
    plan.puntos = std::move(puntos.puntos);
    // Refused points keep 0 here; tamaniosCorridos skips them by their errors, so that 0 never
    // reaches the counter.
    plan.palabras.assign(plan.puntos.size(), 0);
    std::optional<size_t> primero;
    for (size_t i = 0; i < plan.puntos.size(); ++i) {
        TPuntoBarrido& punto = plan.puntos[i];
        if (!punto.errores.empty()) continue;
        auto tamanio = tamanioEnsamblado(punto.configuracion, cache);
        if (auto* error = std::get_if<std::string>(&tamanio)) {
            // Recorded as the point's own error, so from here on it is treated like one the
            // validation refused.
            punto.errores = {std::move(*error)};
            continue;
        }
        plan.palabras[i] = std::get<int32_t>(tamanio);
        if (!primero) primero = i;
    }
    // The plan goes back without rechazo and with its level not filled in; correrCurva sees that
    // no point is accepted and does not try the single pass.
    if (!primero) return plan;  // every size refused: nothing runs
    plan.puntoCorrido = *primero;

    // The points differ only in the cache's size, so the first accepted one speaks for all.
    const TArchivoConfiguracion& corrido = plan.puntos[*primero].configuracion;
    const DefinicionJerarquia d =
        definicionDesde(corrido.configuracion, corrido.tamPalabra, corrido.frecuencia);
    if (auto rechazo = rechazoDe(d, cache, conGenerador, base.configuracion.modo())) {
        plan.rechazo = std::move(rechazo);
        return plan;
    }
    plan.nivel = nivelDe(definicionDe(d, cache), cache, clasificar);
    // Asked before the memory is estimated, so the estimate is made only for a level the single
    // pass can serve. Either obstacle changes the mode and gives a reason, but does not refuse the
    // curve.
    if (auto motivo = sinPasadaUnica(plan.nivel)) {
        plan.modo = ModoCurva::Simulacion;
        plan.motivoSimulacion = std::move(motivo);
    } else if (const int64_t bytes =
                   TCurvaFallos::OcupacionMaxima(plan.nivel, tamaniosCorridos(plan));
               bytes > kMemoriaMaximaJerarquia) {
        plan.modo = ModoCurva::Simulacion;
        plan.motivoSimulacion =
            "la pasada única ocuparía " + std::to_string(bytes >> 20) + " MiB, más que los " +
            std::to_string(kMemoriaMaximaJerarquia >> 20) + " MiB que se admiten";
    }
    return plan;
}

TResultadoCurva correrCurva(const TPlanCurva& plan, const TCorridaBarrido& corrida, unsigned hilos,
                            TControlBarrido* control) {
    // A plan with a refusal must not be run: the caller looks at rechazo first, or gets this
    // exception.
    if (plan.rechazo) throw std::invalid_argument(*plan.rechazo);
    const bool alguno = std::any_of(plan.puntos.begin(), plan.puntos.end(),
                                    [](const TPuntoBarrido& p) { return p.errores.empty(); });
    // With every size refused the sweep only reports them.
    if (plan.modo == ModoCurva::Simulacion || !alguno) {
        return simularCadaTamanio(plan, corrida, hilos, control);
    }
    return correrPasada(plan, corrida, control);
}

}  // namespace piramide
