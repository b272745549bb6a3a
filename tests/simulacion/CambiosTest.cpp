// What a request changed, level by level: the record of its steps, the read-only views by slot and
// by frame, the state before it worked out from the state after it, and what each event concerns.
// Random hierarchies are checked against a plain model: every slot copied before and after each
// request, and the steps replayed over the copy before.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "JerarquiasAlAzar.h"
#include "modelo/Azar.h"
#include "modelo/Organize.h"
#include "simulacion/EstadoAnterior.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

using Lugar = std::pair<int32_t, int32_t>;  // set, slot
using Foto = std::map<Lugar, TBloque>;      // the occupied entries of a level

// These tests compare the simulator's record of changes with full copies of its contents. Each
// level's occupied entries are copied before and after a request; replaying the recorded steps
// over the first copy must give the second, and undoing them from the second must give the first.
// The same copies check the lookups, the resident lists and the places named by the timeline's
// events. Random hierarchies cover the general case, and small fixed ones pin exact steps, the
// clearing of the record and the bounds of the views. The record describes the latest request, so
// it has to be read before the next one.
constexpr Nivel kConEntradas[] = {Nivel::CacheCodigo, Nivel::CacheDatos, Nivel::CacheL2,
                                  Nivel::RAM};

// Anything other than the code or data cache falls through to L2, so callers must deal with RAM
// before they come here.
const TCache& cacheDe(const TSimulador& s, Nivel n) {
    return n == Nivel::CacheCodigo  ? s.cacheCodigo()
           : n == Nivel::CacheDatos ? s.cacheDatos()
                                    : s.cacheL2();
}

// Every entry, asked slot by slot through the views.
Foto fotografiar(const TSimulador& s, Nivel n) {
    // Empty slots get no entry, so a missing key means an empty slot and the size of the map is
    // the level's occupancy.
    Foto foto;
    if (n == Nivel::RAM) {
        // RAM is treated as one set numbered 0, with the frame as the slot, so the same checks
        // serve it and the caches.
        for (int32_t marco = 0; marco < s.ram().cantPaginas(); ++marco) {
            if (const auto p = s.ram().Marco(marco)) foto.emplace(Lugar{0, marco}, *p);
        }
        return foto;
    }
    const TStrategyOrganize& o = cacheDe(s, n).organizacion();
    for (int32_t c = 0; c < o.cantConjuntos(); ++c) {
        for (int32_t l = 0; l < o.lineasPorConjunto(); ++l) {
            if (const auto b = o.Residente(c, l)) foto.emplace(Lugar{c, l}, *b);
        }
    }
    return foto;
}

// The tuple holds references into `b`, so it must be used while the block is alive. It serves both
// for equality and as the sort order.
auto clave(const TBloque& b) {
    return std::tie(b.direccion, b.etiqueta, b.linea, b.conjunto, b.modificado, b.edad);
}
bool iguales(const TBloque& a, const TBloque& b) { return clave(a) == clave(b); }
// Set, slot, dirty mark and age are left out. The replay compares the dirty mark separately and
// does not follow ages.
bool mismoBloque(const TBloque& a, const TBloque& b) {
    return a.direccion == b.direccion && a.etiqueta == b.etiqueta;
}

// The steps replayed over the entries before the request must give the entries after it.
void esperarRepeticion(Foto foto, const TCambios& cambios, const Foto& despues) {
    // `foto` is this function's own copy, so replaying changes nothing for the caller. Order
    // matters: a replacement has to record the departure before the placement in the same slot.
    for (const TCambio& c : cambios) {
        const Lugar lugar{c.conjunto, c.linea};
        switch (c.tipo) {
            case TipoCambio::Acierto:
            case TipoCambio::Desalojo:
                // A fatal failure leaves this function but not the test, and it protects the
                // `at()` calls below from throwing on a missing slot.
                ASSERT_TRUE(foto.count(lugar));
                EXPECT_TRUE(mismoBloque(foto.at(lugar), c.bloque));
                // The block recorded by a hit or a departure carries the dirty mark it had before
                // any later step of the request.
                EXPECT_EQ(foto.at(lugar).modificado, c.bloque.modificado);
                if (c.tipo == TipoCambio::Desalojo) foto.erase(lugar);
                break;
            case TipoCambio::Ubicacion:
                EXPECT_FALSE(foto.count(lugar)) << "a placement over a block that did not leave";
                // The slot is overwritten even after the failed check above, so the remaining
                // steps are compared with what the record says.
                foto.insert_or_assign(lugar, c.bloque);
                break;
            case TipoCambio::Modificacion:
                ASSERT_TRUE(foto.count(lugar));
                // The old mark is checked before the new one is applied, so a step that skips a
                // change or counts it twice is noticed.
                EXPECT_EQ(foto.at(lugar).modificado, c.modificadoAntes);
                foto.at(lugar).modificado = c.bloque.modificado;
                break;
            // Nothing was placed, so the replayed entries stay as they are and the slot is -1.
            case TipoCambio::SinUbicar:
                EXPECT_EQ(c.linea, -1);
                break;
        }
    }
    // Equal sizes, together with finding each final slot in the replay, prove that both hold the
    // same slots; without the size check an extra replayed entry would pass.
    ASSERT_EQ(foto.size(), despues.size());
    for (const auto& [lugar, bloque] : despues) {
        ASSERT_TRUE(foto.count(lugar));
        EXPECT_TRUE(mismoBloque(foto.at(lugar), bloque));
        EXPECT_EQ(foto.at(lugar).modificado, bloque.modificado);
    }
}

void esperarEstadoAnterior(const Foto& antes, const TCambios& cambios, const Foto& despues,
                           int32_t conjuntos, int32_t lineas) {
    // The earlier state is worked out from the steps and the slot's present content alone; `antes`
    // is used just to judge the result.
    const TEstadoAnterior estado(cambios);
    for (int32_t c = 0; c < conjuntos; ++c) {
        for (int32_t l = 0; l < lineas; ++l) {
            // An empty slot is passed as no block. For a block placed in an empty slot, `ahora`
            // has a value and the answer must have none; after a departure with no new placement
            // it is the reverse.
            const auto ahora =
                despues.count({c, l}) ? std::optional(despues.at({c, l})) : std::nullopt;
            const auto calculado = estado.antes(c, l, ahora);
            ASSERT_EQ(calculado.has_value(), antes.count({c, l}) == 1) << c << "/" << l;
            if (calculado) {
                // Here age is compared too, so an age changed by the request must be restored as
                // well.
                EXPECT_TRUE(iguales(*calculado, antes.at({c, l}))) << c << "/" << l;
            }
        }
    }
}

// The views list what the level's copies list, and each resident block is found by its address.
void esperarVistas(const TSimulador& s, Nivel n, const Foto& foto) {
    std::vector<TBloque> copias =
        n == Nivel::RAM ? s.ram().paginasResidentes() : cacheDe(s, n).bloquesResidentes();
    std::vector<TBloque> vistas;
    for (const auto& [lugar, bloque] : foto) vistas.push_back(bloque);
    if (n == Nivel::RAM) {
        for (TBloque& b : vistas) b.linea = 0;  // the copies leave a page's slot at 0
        EXPECT_EQ(s.ram().marcosOcupados(), static_cast<int32_t>(foto.size()));
        for (const auto& [lugar, pagina] : foto) {
            // Going from address to page number to frame must lead back to the frame where the
            // page was seen.
            EXPECT_EQ(s.ram().MarcoDePagina(s.ram().NumeroPagina(pagina.direccion)), lugar.second);
        }
    } else {
        const TStrategyOrganize& o = cacheDe(s, n).organizacion();
        EXPECT_EQ(o.ocupadas(), static_cast<int32_t>(foto.size()));
        for (const auto& [lugar, bloque] : foto) {
            const auto hallado = o.BuscarResidente(bloque.direccion);
            ASSERT_TRUE(hallado.has_value());
            EXPECT_TRUE(iguales(*hallado, bloque));
            // The mapping gives a set and a run of candidate slots, and the block must lie inside
            // it. With `linea` 4 and `candidatas` 2, slots 4 and 5 are valid and 6 is not.
            const TMapeo m = o.Mapear(bloque.direccion);
            EXPECT_EQ(m.conjunto, lugar.first);
            EXPECT_GE(lugar.second, m.linea);
            EXPECT_LT(lugar.second, m.linea + m.candidatas);
        }
    }
    // The two lists need not come in the same order, so both are sorted by all compared fields
    // before they are matched pair by pair.
    const auto orden = [](const TBloque& a, const TBloque& b) { return clave(a) < clave(b); };
    std::sort(copias.begin(), copias.end(), orden);
    std::sort(vistas.begin(), vistas.end(), orden);
    // This has to be fatal, since the loop below indexes both lists with one counter.
    ASSERT_EQ(copias.size(), vistas.size());
    for (size_t i = 0; i < copias.size(); ++i) EXPECT_TRUE(iguales(copias[i], vistas[i]));
}

// Each event of a level with entries concerns one its request touched, and an address.
void esperarLugaresDeEventos(const TLineaTiempo& t, const TCambiosPedido& cambios) {
    // A level name missing from this map is taken as the disk, whose events must carry slot -1.
    const std::map<std::string, Nivel> niveles = {{kCacheCodigo, Nivel::CacheCodigo},
                                                  {kCacheDatos, Nivel::CacheDatos},
                                                  {kCacheL2, Nivel::CacheL2},
                                                  {kRAM, Nivel::RAM}};
    for (int64_t i = 0; i < t.cantidad(); ++i) {
        const TDescriptor d = t.evento(i);
        EXPECT_GE(d.direccion, 0) << i;
        const auto nivel = niveles.find(d.nivel);
        if (nivel == niveles.end()) {
            EXPECT_EQ(d.linea, -1) << "the disk has no entries";
            continue;
        }
        if (d.linea < 0) continue;  // a write miss that placed nothing
        const TCambios& pasos = cambios.de(nivel->second);
        // One step of any kind in the same set and slot is enough; the event need not match a
        // particular step.
        EXPECT_TRUE(std::any_of(pasos.begin(), pasos.end(), [&](const TCambio& c) {
            return c.conjunto == d.conjunto && c.linea == d.linea;
        })) << i;
    }
}

TEST(Cambios, LasVistasLosPasosYElEstadoAnteriorCoincidenConElModelo) {
    // The fixed seed makes all cases repeat, so the case and request numbers in a failure message
    // are enough to find it again.
    Azaroso azar(20261225);
    for (int caso = 0; caso < 250; ++caso) {
        const DefinicionJerarquia d = jerarquiaAlAzar(azar);
        // The simulator's seed is drawn from the same generator and set before construction, so
        // each case depends on the fixed start alone.
        semilla = azar.semilla();
        TSimulador s(d);
        // The braces set the counters to zero; they add up over the 40 requests of one hierarchy.
        std::array<int64_t, kCantNiveles> desalojos{};
        for (int pedido = 0; pedido < 40; ++pedido) {
            const int32_t tipo = azar.entre(1, 3);
            // The small range of addresses makes requests fall on the same blocks often, which
            // gives hits and replacements within 40 requests.
            const int32_t direccion = azar.entre(0, 96);
            std::map<Nivel, Foto> antes;
            // All levels are copied before the request, since one request can change several of
            // them.
            for (Nivel n : kConEntradas) antes[n] = fotografiar(s, n);
            const TLineaTiempo t = s.SimularPedido(tipo, direccion);
            SCOPED_TRACE(testing::Message() << "caso " << caso << ", pedido " << pedido);
            for (Nivel n : kConEntradas) {
                const Foto despues = fotografiar(s, n);
                const TCambios& cambios = s.cambios().de(n);
                esperarRepeticion(antes[n], cambios, despues);
                if (n == Nivel::RAM) {
                    esperarEstadoAnterior(antes[n], cambios, despues, 1, s.ram().cantPaginas());
                } else {
                    const TStrategyOrganize& o = cacheDe(s, n).organizacion();
                    esperarEstadoAnterior(antes[n], cambios, despues, o.cantConjuntos(),
                                          o.lineasPorConjunto());
                }
                esperarVistas(s, n, despues);
                desalojos[static_cast<size_t>(n)] +=
                    std::count_if(cambios.begin(), cambios.end(),
                                  [](const TCambio& c) { return c.tipo == TipoCambio::Desalojo; });
            }
            esperarLugaresDeEventos(t, s.cambios());
            // Failed helpers return here and the loop would go on, so the test stops at the first
            // bad request instead of repeating its failures.
            if (testing::Test::HasFailure()) return;
        }
        for (Nivel n : kConEntradas) {
            const EstadisticasNivel& e = s.estadisticas(n);
            EXPECT_EQ(e.lecturas + e.escrituras, e.accesos);
            // The statistics and the record are kept apart, so the replacements counted for a
            // level must equal the departures seen in its steps.
            EXPECT_EQ(e.reemplazos, desalojos[static_cast<size_t>(n)]);
        }
    }
}

// A two-line direct-mapped data cache under write-back with write allocation, over an L2 of the
// same shape: block 0 written, then block 2 read into the same line.
TEST(Cambios, UnFalloConPostescrituraDesalojaElBloqueModificado) {
    DefinicionJerarquia d = definicionInicial();
    d.cacheDatos.tipo = Organizacion::MapeoDirecto;
    d.cacheDatos.tamanio = 8;
    d.cacheDatos.tamBloque = 4;
    d.cacheDatos.escritAcierto = EscrituraAcierto::Postescritura;
    d.cacheDatos.escritFallo = EscrituraFallo::Ubicacion;
    TSimulador s(d);
    s.SimularPedido(3, 1);
    const TCambios& escritura = s.cambios().de(Nivel::CacheDatos);
    // The write miss first places the block clean and then marks it, hence two steps with the mark
    // going from 0 to 1.
    ASSERT_EQ(escritura.size(), 2u);
    EXPECT_EQ(escritura[0].tipo, TipoCambio::Ubicacion);
    EXPECT_EQ(escritura[1].tipo, TipoCambio::Modificacion);
    EXPECT_EQ(escritura[1].modificadoAntes, 0);
    EXPECT_EQ(escritura[1].bloque.modificado, 1);

    const TLineaTiempo t = s.SimularPedido(2, 9);
    const TCambios& lectura = s.cambios().de(Nivel::CacheDatos);
    ASSERT_EQ(lectura.size(), 2u);
    EXPECT_EQ(lectura[0].tipo, TipoCambio::Desalojo);
    // The departing block keeps the address that brought it in, 1, and not the start of its block,
    // 0.
    EXPECT_EQ(lectura[0].bloque.direccion, 1);
    EXPECT_EQ(lectura[0].bloque.etiqueta, 0);
    EXPECT_EQ(lectura[0].bloque.modificado, 1);
    EXPECT_EQ(lectura[1].tipo, TipoCambio::Ubicacion);
    EXPECT_EQ(lectura[1].bloque.direccion, 9);
    EXPECT_EQ(lectura[1].linea, 0);
    // The single write to the level below is the dirty block leaving; under write-back the write
    // to address 1 stayed in this cache.
    EXPECT_EQ(s.estadisticas(Nivel::CacheDatos).escriturasAlInferior, 1);
    EXPECT_EQ(s.estadisticas(Nivel::CacheDatos).reemplazos, 1);

    // The write-back's events concern the displaced block's address, the rest the request's.
    bool volcado = false;
    for (int64_t i = 0; i < t.cantidad(); ++i) {
        const TDescriptor e = t.evento(i);
        if (e.nivel != kCacheDatos) continue;
        EXPECT_EQ(e.linea, 0);
        // The event's text is what tells the write-back from the request's own events, so a change
        // of wording breaks this test.
        if (e.descripcion.find("a actualizar") != std::string::npos) {
            volcado = true;
            EXPECT_EQ(e.direccion, 1) << e.descripcion;
        } else {
            EXPECT_EQ(e.direccion, 9) << e.descripcion;
        }
    }
    // Without this check the loop would also pass if no write-back event appeared.
    EXPECT_TRUE(volcado);
}

TEST(Cambios, SoloSeRegistranEnElCaminoConLineaDeTiempo) {
    TSimulador s(definicionInicial());
    s.SimularPedido(2, 5);
    EXPECT_FALSE(s.cambios().de(Nivel::CacheDatos).empty());
    // The cycles-only path records no steps and also clears those of the request before it, so old
    // steps cannot be taken for its own.
    s.SimularPedidoCiclos(2, 500);
    for (const TCambios& c : s.cambios().porNivel) EXPECT_TRUE(c.empty());
    // The record is filled again first; otherwise the check after `Ensamblar` would pass on a
    // record that was already empty.
    s.SimularPedido(2, 5);
    s.Ensamblar(definicionInicial());
    for (const TCambios& c : s.cambios().porNivel) EXPECT_TRUE(c.empty());
}

TEST(Vistas, FueraDeLaCacheNoHayBloque) {
    TSimulador s(definicionInicial());
    s.SimularPedido(2, 5);
    const TStrategyOrganize& o = s.cacheDatos().organizacion();
    // The bounds are tried one step outside, at -1 and at the count itself, and the view answers
    // with no block instead of failing.
    EXPECT_FALSE(o.Residente(-1, 0).has_value());
    EXPECT_FALSE(o.Residente(o.cantConjuntos(), 0).has_value());
    EXPECT_FALSE(o.Residente(0, o.lineasPorConjunto()).has_value());
    EXPECT_FALSE(s.ram().Marco(-1).has_value());
    EXPECT_FALSE(s.ram().Marco(s.ram().cantPaginas()).has_value());
    // The one request put its page in frame 0, which shows that the empty answers above come from
    // the bounds and not from an empty RAM.
    EXPECT_TRUE(s.ram().Marco(0).has_value());
}

}  // namespace
}  // namespace piramide
