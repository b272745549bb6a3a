/*
 * Works out what to ask about one request from the state of the caches and the RAM, and what that
 * request does at each level. A snapshot of the request's block or page is taken per level, and
 * each question carries a copy of it for its later answer. The builder goes from the first cache
 * to L2, the RAM and the request as a whole, filtering by kind and level. Victim and frame
 * questions depend on an outcome given by the caller, either read from the record after the
 * request ran or predicted from the state before it; the two must be told apart, as each needs the
 * simulator at a different moment.
 */
#include "ejercicio/Preguntas.h"

#include <utility>

#include "ejercicio/PasoPedido.h"
#include "modelo/Organize.h"
#include "simulacion/CamposDireccion.h"

namespace piramide {

namespace {

bool esPostescritura(const TCache& cache) {
    return cache.organizacion().escritAcierto().eleccion() == EscrituraAcierto::Postescritura;
}

bool ubicaEnEscritura(const TCache& cache) {
    return cache.organizacion().escritFallo().eleccion() == EscrituraFallo::Ubicacion;
}

// Types 1 and 2 are the reads; every other value is worded as a write, which agrees with
// escribe().
std::string textoPedido(const TPedido& pedido) {
    const std::string direccion = std::to_string(pedido.direccion);
    if (pedido.tipo == 1) return "la lectura de código de la dirección " + direccion;
    if (pedido.tipo == 2) return "la lectura de datos de la dirección " + direccion;
    return "la escritura de la dirección " + direccion;
}

// The request's block as a cache shows it before the request.
TAntesPregunta antesEnCache(const TSimulador& simulador, Nivel nivel, int32_t direccion) {
    const TStrategyOrganize& org = cacheDe(simulador, nivel).organizacion();
    const TMapeo mapeo = org.Mapear(direccion);
    TAntesPregunta antes;
    antes.bloque = mapeo.bloque;
    antes.etiqueta = static_cast<int32_t>(etiquetaDeLibro(org, mapeo.bloque));
    antes.conjunto = mapeo.conjunto;
    antes.linea = mapeo.linea;
    antes.cantConjuntos = org.cantConjuntos();
    antes.cantLineas = org.cantLineas();
    int32_t ocupadas = 0;
    // Only the slots where this block may go are looked at. The loop goes on after a match because
    // ocupadas needs the full count: 4 candidates with 3 residents give libres 1.
    for (int32_t l = mapeo.linea; l < mapeo.linea + mapeo.candidatas; ++l) {
        const auto residente = org.Residente(mapeo.conjunto, l);
        if (!residente) continue;
        ++ocupadas;
        // Block numbers are compared, not addresses, since the resident's address may be that of
        // another word of the same block.
        if (org.Mapear(residente->direccion).bloque == mapeo.bloque) {
            antes.estaba = true;
            antes.lugarAntes = l;
        }
    }
    // Counted whether or not the block is resident, so libres 0 alone does not mean an eviction:
    // callers must also look at estaba.
    antes.libres = mapeo.candidatas - ocupadas;
    return antes;
}

// The request's page as the RAM shows it before the request.
TAntesPregunta antesEnRam(const TSimulador& simulador, int32_t direccion) {
    const TRAM& r = simulador.ram();
    TAntesPregunta antes;
    antes.bloque = r.NumeroPagina(direccion);
    antes.cantLineas = r.cantPaginas();
    antes.lugarAntes = r.MarcoDePagina(antes.bloque);
    // A negative frame number means the page is not in the RAM.
    antes.estaba = antes.lugarAntes >= 0;
    // A page may take any frame, so free places are counted over the whole RAM and not over a
    // range of candidates.
    antes.libres = r.cantPaginas() - r.marcosOcupados();
    return antes;
}

Nivel primerNivel(const TPedido& pedido) {
    return pedido.tipo == 1 ? Nivel::CacheCodigo : Nivel::CacheDatos;
}

bool escribe(const TPedido& pedido) { return pedido.tipo != 1 && pedido.tipo != 2; }

// How a question is answered: by choosing one of its options, by typing a number, or either.
struct TForma {
    // Both may be set at once: kNumeroONinguna takes a typed number or the option "ninguna", for a
    // block that may end up nowhere.
    std::vector<std::string> opciones;
    bool numero = false;
};
const TForma kAcierto{{"acierto", "fallo"}, false};
const TForma kAciertoOLlega{{"acierto", "fallo", "no llega"}, false};
const TForma kNumero{{}, true};
const TForma kNumeroONinguna{{"ninguna"}, true};
const TForma kSiNo{{"sí", "no"}, false};

// Builds the questions of one request, level by level.
class TArmado {
  public:
    // Keeps references to the arguments and to the two halves of filtro, so all of them must
    // outlive the builder.
    TArmado(const TSimulador& simulador, const TPedido& pedido, const TFiltroPreguntas& filtro,
            const TDesenlacePedido& desenlace)
        : simulador_(simulador),
          pedido_(pedido),
          tipos_(filtro.tipos),
          niveles_(filtro.niveles),
          desenlace_(desenlace) {}

    // Moves the questions out at the end, so a builder serves for one call. The order of the calls
    // is the order in which the questions are shown.
    std::vector<TPregunta> armar() {
        const Nivel primero = primerNivel(pedido_);
        cache(primero, true, escribe(pedido_));
        // L2 gets a write when the request writes, or when the data cache writes a modified
        // block back to it.
        const bool l2RecibeEscritura =
            primero == Nivel::CacheDatos &&
            (escribe(pedido_) || esPostescritura(cacheDe(simulador_, primero)));
        cache(Nivel::CacheL2, false, l2RecibeEscritura);
        ram();
        delPedido();
        return std::move(preguntas_);
    }

  private:
    // Takes antes by value, so the same snapshot can be passed for several questions of a level
    // while the request and counters are filled in on each copy. The key joins level and aspect,
    // or "pedido" without a level, as in "pedido.ciclos".
    void preguntar(std::optional<Nivel> nivel, std::string_view aspecto, AspectoPregunta tipo,
                   std::string texto, const TForma& forma, TAntesPregunta antes) {
        TPregunta p;
        p.clave = (nivel ? claveNivel(*nivel) : std::string("pedido")) + "." + std::string(aspecto);
        p.texto = std::move(texto);
        p.opciones = forma.opciones;
        p.admiteNumero = forma.numero;
        p.aspecto = tipo;
        p.nivel = nivel;
        antes.pedido = pedido_;
        antes.pedidosAntes = simulador_.cantPedidos();
        if (nivel) {
            // Both kinds of write to the level below are added up, giving the count from before
            // the request that a later total can be set against.
            const EstadisticasNivel& e = simulador_.estadisticas(*nivel);
            antes.escriturasAntes = e.escriturasAlInferior + e.escriturasDirectas;
        }
        p.antes = antes;
        preguntas_.push_back(std::move(p));
    }

    // recibeEscritura: whether a write may reach this cache in this request.
    void cache(Nivel nivel, bool primerNivel, bool recibeEscritura) {
        if (!niveles_.pide(nivel)) return;
        const TCache& c = cacheDe(simulador_, nivel);
        const TStrategyOrganize& org = c.organizacion();
        const TAntesPregunta antes = antesEnCache(simulador_, nivel, pedido_.direccion);
        const std::string nombre = nombreNivel(nivel);
        const std::string direccion = std::to_string(pedido_.direccion);
        const Organizacion tipoOrg = org.eleccion();

        if (tipos_.acierto) {
            preguntar(nivel, "acierto", AspectoPregunta::Acierto,
                      nombre + ": ¿" + textoPedido(pedido_) + " acierta o falla" +
                          (primerNivel ? "?" : ", o no llega a este nivel?"),
                      primerNivel ? kAcierto : kAciertoOLlega, antes);
        }
        if (tipos_.ubicacion) {
            // The set follows from the address alone, so it always has a number for an answer; the
            // way depends on what the request does, so "ninguna" is allowed.
            if (tipoOrg == Organizacion::AsociativaConjuntos) {
                preguntar(nivel, "conjunto", AspectoPregunta::Conjunto,
                          nombre + " (" + std::to_string(org.cantConjuntos()) + " conjuntos de " +
                              std::to_string(c.vias()) +
                              " vías): ¿a qué conjunto va la dirección " + direccion + "?",
                          kNumero, antes);
                preguntar(nivel, "via", AspectoPregunta::Via,
                          nombre +
                              ": ¿en qué vía de su conjunto queda el bloque tras el pedido? "
                              "(«ninguna» si no llega o no se ubica)",
                          kNumeroONinguna, antes);
            } else if (tipoOrg == Organizacion::MapeoDirecto) {
                // In direct mapping the address fixes the line, so a number is right even if the
                // request never gets here, unlike in the fully associative case below.
                preguntar(nivel, "linea", AspectoPregunta::Linea,
                          nombre + " (mapeo directo, " + std::to_string(org.cantLineas()) +
                              " líneas): ¿a qué línea va la dirección " + direccion + "?",
                          kNumero, antes);
            } else {
                preguntar(nivel, "linea", AspectoPregunta::Linea,
                          nombre + " (asociativa total, " + std::to_string(org.cantLineas()) +
                              " líneas): ¿en qué línea queda el bloque tras el pedido? "
                              "(«ninguna» si no llega o no se ubica)",
                          kNumeroONinguna, antes);
            }
        }
        // A victim only where the request's block displaces one.
        if (tipos_.victima && desenlace_.desalojaEn(nivel)) {
            preguntar(
                nivel, "victima", AspectoPregunta::Victima,
                nombre + ": ¿qué bloque sale de la caché en este pedido? (su número de bloque)",
                kNumero, antes);
        }
        // A write goes down with write-through or a write miss that places nothing, or as a
        // modified block leaving under write-back: from the block's full place or, in L2, from
        // wherever a block written back from above is placed. The code cache writes nothing.
        const bool desalojaModificado =
            esPostescritura(c) && (antes.libres == 0 || (!primerNivel && recibeEscritura));
        // A read on a write-through first cache gets no write question, as both parts are false. A
        // read on a full write-back one does, because a modified block may leave. An L2 with
        // write-back and allocation gets it even with free places if the data cache may write a
        // block back.
        const bool puedeEscribir =
            nivel != Nivel::CacheCodigo &&
            ((recibeEscritura && (!esPostescritura(c) || !ubicaEnEscritura(c))) ||
             desalojaModificado);
        if (tipos_.escritura && puedeEscribir) {
            preguntar(nivel, "escritura", AspectoPregunta::Escritura,
                      nombre + ": ¿escribe algo en el nivel de abajo durante este pedido?", kSiNo,
                      antes);
        }
    }

    void ram() {
        if (!niveles_.pide(Nivel::RAM)) return;
        const TRAM& r = simulador_.ram();
        const TAntesPregunta antes = antesEnRam(simulador_, pedido_.direccion);
        const std::string nombre = nombreNivel(Nivel::RAM);
        if (tipos_.acierto) {
            preguntar(Nivel::RAM, "acierto", AspectoPregunta::Acierto,
                      nombre + ": ¿la página de " + textoPedido(pedido_) +
                          " está en la RAM (acierto), hay un fallo de página, o el pedido no "
                          "llega?",
                      kAciertoOLlega, antes);
        }
        if (tipos_.ubicacion) {
            preguntar(Nivel::RAM, "pagina", AspectoPregunta::Pagina,
                      nombre + " (páginas de " + std::to_string(r.tamBloqueVirtual()) +
                          " palabras): ¿en qué página está la dirección " +
                          std::to_string(pedido_.direccion) + "?",
                      kNumero, antes);
            // A frame only where the request reaches the RAM.
            if (desenlace_.llegaA(Nivel::RAM)) {
                preguntar(Nivel::RAM, "marco", AspectoPregunta::Marco,
                          nombre + " (" + std::to_string(r.cantPaginas()) +
                              " marcos): ¿en qué marco queda la página tras el pedido?",
                          kNumero, antes);
            }
        }
        // Must stay after the hit, page and frame questions, which are asked with free frames too;
        // only the victim and write questions are dropped.
        if (antes.libres > 0) return;  // no page leaves, so none is written to the disk
        if (tipos_.victima && desenlace_.desalojaEn(Nivel::RAM)) {
            preguntar(Nivel::RAM, "victima", AspectoPregunta::Victima,
                      nombre + ": ¿qué página sale de la RAM en este pedido? (su número)", kNumero,
                      antes);
        }
        if (tipos_.escritura) {
            preguntar(Nivel::RAM, "escritura", AspectoPregunta::Escritura,
                      nombre + ": ¿escribe una página en el disco durante este pedido?", kSiNo,
                      antes);
        }
    }

    // These have no level, so their snapshot holds just the request and the count of requests
    // before it.
    void delPedido() {
        if (tipos_.ciclos) {
            preguntar(std::nullopt, "ciclos", AspectoPregunta::Ciclos,
                      "¿Cuántos ciclos dura " + textoPedido(pedido_) + " en total?", kNumero, {});
        }
        if (tipos_.tiempoMedio) {
            preguntar(std::nullopt, "tiempoMedio", AspectoPregunta::TiempoMedio,
                      "¿Cuál es el tiempo medio de acceso, en ciclos, contando este pedido? (con "
                      "dos decimales)",
                      kNumero, {});
        }
    }

    const TSimulador& simulador_;
    const TPedido& pedido_;
    const TTiposPregunta& tipos_;
    const TNivelesPregunta& niveles_;
    const TDesenlacePedido& desenlace_;
    std::vector<TPregunta> preguntas_;
};

}  // namespace

TDesenlacePedido desenlaceDe(const TSimulador& despues, const TPedido& pedido) {
    TDesenlacePedido desenlace;
    for (size_t i = 0; i < kCantNivelesPregunta; ++i) {
        // The loop index doubles as the Nivel value and as the position in both arrays, which
        // llegaA and desalojaEn rely on.
        const auto nivel = static_cast<Nivel>(i);
        const int32_t numero =
            nivel == Nivel::RAM
                ? despues.ram().NumeroPagina(pedido.direccion)
                : cacheDe(despues, nivel).organizacion().Mapear(pedido.direccion).bloque;
        // A level the request never touched has no matching step, so both flags come out false, as
        // for the code cache on a data request.
        const TPasoPedido paso = pasoDelPedido(despues, nivel, numero);
        desenlace.llega[i] = paso.paso != nullptr;
        desenlace.desaloja[i] = paso.desalojo != nullptr;
    }
    return desenlace;
}

// Goes down level by level, each one using what was concluded above it. The first-level cache that
// the request does not use is never marked and keeps its false flags.
TDesenlacePedido desenlacePrevisto(const TSimulador& antes, const TPedido& pedido) {
    TDesenlacePedido d;
    const auto marcar = [&d](Nivel nivel, bool llega, bool desaloja) {
        d.llega[static_cast<size_t>(nivel)] = llega;
        // Nothing can be displaced where the request does not arrive, so the callers below need
        // not check it themselves.
        d.desaloja[static_cast<size_t>(nivel)] = llega && desaloja;
    };
    const bool escritura = escribe(pedido);
    // The first level: a miss places the block, but a write miss without allocation.
    const Nivel primero = primerNivel(pedido);
    const TCache& c1 = cacheDe(antes, primero);
    const TAntesPregunta a1 = antesEnCache(antes, primero, pedido.direccion);
    // A read miss always places the block; only a write miss depends on the allocation policy.
    const bool ubica1 = !escritura || ubicaEnEscritura(c1);
    marcar(primero, true, !a1.estaba && ubica1 && a1.libres == 0);
    // L2 is asked for the block on a miss above, and gets the write that goes through or
    // around. It places the block when the level above fetches it, or on the write it gets.
    const TCache& l2 = antes.cacheL2();
    const TAntesPregunta a2 = antesEnCache(antes, Nivel::CacheL2, pedido.direccion);
    // A write-through cache passes every write down, hit or miss. A write-back one passes it only
    // on a miss that places nothing; otherwise the write stays above.
    const bool escrituraEnL2 = escritura && (!esPostescritura(c1) || (!a1.estaba && !ubica1));
    // A write that hits in a write-through first cache still reaches L2, though no block is
    // fetched.
    const bool llegaL2 = !a1.estaba || escrituraEnL2;
    // A fetch from above places the block whatever L2's write policy; a write arriving without a
    // fetch follows that policy. For a write miss that allocates nowhere, the first two terms are
    // false and the third decides: false, so nothing leaves L2. The middle term alone holds only
    // when L2 is not reached, and marcar then discards it.
    const bool ubica2 = (!a1.estaba && ubica1) || !escrituraEnL2 || ubicaEnEscritura(l2);
    marcar(Nivel::CacheL2, llegaL2, !a2.estaba && ubica2 && a2.libres == 0);
    // The RAM the same way below L2; a page miss always brings the page.
    const bool llegaRam = llegaL2 && (!a2.estaba || (escrituraEnL2 && !esPostescritura(l2)));
    const TAntesPregunta ar = antesEnRam(antes, pedido.direccion);
    marcar(Nivel::RAM, llegaRam, !ar.estaba && ar.libres == 0);
    return d;
}

std::vector<TPregunta> preguntasDelPedido(const TSimulador& simulador, const TPedido& pedido,
                                          const TFiltroPreguntas& filtro,
                                          const TDesenlacePedido& desenlace) {
    return TArmado(simulador, pedido, filtro, desenlace).armar();
}

}  // namespace piramide
