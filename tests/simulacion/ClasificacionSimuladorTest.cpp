// The engine's classification of each cache's misses: on random hierarchies it matches the plain
// classification of the accesses each cache received, changes nothing else the engine does, and
// is a setting that assemblies keep.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ClasificacionPlana.h"
#include "JerarquiasAlAzar.h"
#include "Renglones.h"
#include "modelo/Azar.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

using prueba::ClasificacionPlana;

struct CacheNombrada {
    Nivel nivel;
    const char* nombre;  // as the events name it
};
constexpr CacheNombrada kCaches[] = {{Nivel::CacheCodigo, kCacheCodigo},
                                     {Nivel::CacheDatos, kCacheDatos},
                                     {Nivel::CacheL2, kCacheL2}};

struct Clases {
    int64_t obligatorios = 0;
    int64_t capacidad = 0;
    int64_t conflicto = 0;
};

Clases clasesDe(const EstadisticasNivel& e) {
    return {e.fallosObligatorios, e.fallosCapacidad, e.fallosConflicto};
}

// The plain classification of one cache, sized from its definition.
ClasificacionPlana plana(const DefinicionCache& c, bool codigo) {
    int32_t bloques = c.tamanio / c.tamBloque;
    if (c.tipo == Organizacion::AsociativaConjuntos) bloques = bloques / c.vias * c.vias;
    // The code cache never places a block on a write miss, whatever its definition says.
    const bool ubica = !codigo && c.escritFallo == EscrituraFallo::Ubicacion;
    return ClasificacionPlana(c.tamBloque, bloques, ubica);
}

// Whether each access of a level found its block, in order, from its steps: an access begins
// with Acierto, a Desalojo (its Ubicacion follows), an Ubicacion or a SinUbicar.
std::vector<bool> aciertos(const TCambios& pasos) {
    std::vector<bool> r;
    bool trasDesalojo = false;
    for (const TCambio& paso : pasos) {
        switch (paso.tipo) {
            case TipoCambio::Acierto:
                r.push_back(true);
                break;
            case TipoCambio::Desalojo:
                r.push_back(false);
                trasDesalojo = true;
                break;
            case TipoCambio::Ubicacion:
                if (!trasDesalojo) r.push_back(false);
                trasDesalojo = false;
                break;
            case TipoCambio::SinUbicar:
                r.push_back(false);
                break;
            case TipoCambio::Modificacion:
                break;
        }
    }
    return r;
}

// The accesses a cache received in one request: each reception of it in the timeline is one, with
// the address it concerns.
struct AccesoCache {
    int32_t direccion;
    bool escritura;
};
std::vector<AccesoCache> accesosDe(const TLineaTiempo& t, const char* nombre) {
    std::vector<AccesoCache> r;
    for (int64_t i = 0; i < t.cantidad(); ++i) {
        const TDescriptor e = t.evento(i);
        if (e.nivel == nombre && e.accion == kAccionRecibe) {
            r.push_back({e.direccion, e.operacion == kEscritura});
        }
    }
    return r;
}

// Every count but the three kinds, which only the classified simulator has.
void esperarMismasCuentas(const TSimulador& a, const TSimulador& b) {
    EXPECT_EQ(a.cantPedidos(), b.cantPedidos());
    EXPECT_EQ(a.accesosL2(), b.accesosL2());
    EXPECT_EQ(a.accesosRAM(), b.accesosRAM());
    for (size_t n = 0; n < kCantNiveles; ++n) {
        const EstadisticasNivel& x = a.estadisticas(static_cast<Nivel>(n));
        const EstadisticasNivel& y = b.estadisticas(static_cast<Nivel>(n));
        EXPECT_EQ(x.accesos, y.accesos) << n;
        EXPECT_EQ(x.aciertos, y.aciertos) << n;
        EXPECT_EQ(x.fallos, y.fallos) << n;
        EXPECT_EQ(x.lecturas, y.lecturas) << n;
        EXPECT_EQ(x.escrituras, y.escrituras) << n;
        EXPECT_EQ(x.reemplazos, y.reemplazos) << n;
        EXPECT_EQ(x.escriturasAlInferior, y.escriturasAlInferior) << n;
        EXPECT_EQ(x.escriturasDirectas, y.escriturasDirectas) << n;
    }
}

// Three simulators over the same requests, each with its own state of the shared random source:
// classified with timelines (checked access by access against the plain classification),
// classified and only counted, and not classified. The last two must draw what the first draws.
TEST(ClasificacionSimulador, CoincideConLaClasificacionPlanaDeLosAccesosDeCadaCache) {
    Azaroso azar(31);
    for (int caso = 0; caso < 300; ++caso) {
        const DefinicionJerarquia d = jerarquiaAlAzar(azar);
        TSimulador conLinea(d, true);
        TSimulador contado(d, true);
        TSimulador sinClasificar(d);
        uint32_t semillaLinea = azar.semilla();
        uint32_t semillaContado = semillaLinea;
        uint32_t semillaSin = semillaLinea;
        std::array<ClasificacionPlana, kCantCaches> planas{
            plana(d.cacheCodigo, true), plana(d.cacheDatos, false), plana(d.cacheL2, false)};
        std::array<Clases, kCantCaches> esperadas{};

        for (int pedido = 0; pedido < 60; ++pedido) {
            SCOPED_TRACE(testing::Message() << "caso " << caso << ", pedido " << pedido);
            const int32_t tipo = azar.entre(1, 3);
            const int32_t direccion = azar.entre(0, 96);
            semilla = semillaLinea;
            const TLineaTiempo t = conLinea.SimularPedido(tipo, direccion);
            semillaLinea = semilla;
            semilla = semillaContado;
            EXPECT_EQ(contado.SimularPedidoCiclos(tipo, direccion), t.totalCiclos());
            semillaContado = semilla;
            semilla = semillaSin;
            const TLineaTiempo sin = sinClasificar.SimularPedido(tipo, direccion);
            semillaSin = semilla;
            ASSERT_EQ(semillaContado, semillaLinea);
            ASSERT_EQ(semillaSin, semillaLinea);
            ASSERT_EQ(prueba::texto(sin), prueba::texto(t));

            for (const auto& [nivel, nombre] : kCaches) {
                const auto i = static_cast<size_t>(nivel);
                const std::vector<AccesoCache> accesos = accesosDe(t, nombre);
                const std::vector<bool> encontrados = aciertos(conLinea.cambios().de(nivel));
                ASSERT_EQ(accesos.size(), encontrados.size()) << nombre;
                for (size_t k = 0; k < accesos.size(); ++k) {
                    switch (planas[i].Clasificar(accesos[k].direccion, accesos[k].escritura,
                                                 encontrados[k])) {
                        case TipoFallo::Ninguno:
                            break;
                        case TipoFallo::Obligatorio:
                            ++esperadas[i].obligatorios;
                            break;
                        case TipoFallo::Capacidad:
                            ++esperadas[i].capacidad;
                            break;
                        case TipoFallo::Conflicto:
                            ++esperadas[i].conflicto;
                            break;
                    }
                }
                const EstadisticasNivel& e = conLinea.estadisticas(nivel);
                const Clases obtenidas = clasesDe(e);
                ASSERT_EQ(obtenidas.obligatorios, esperadas[i].obligatorios) << nombre;
                ASSERT_EQ(obtenidas.capacidad, esperadas[i].capacidad) << nombre;
                ASSERT_EQ(obtenidas.conflicto, esperadas[i].conflicto) << nombre;
                ASSERT_EQ(obtenidas.obligatorios + obtenidas.capacidad + obtenidas.conflicto,
                          e.fallos)
                    << nombre;
                const Clases contadas = clasesDe(contado.estadisticas(nivel));
                EXPECT_EQ(contadas.obligatorios, obtenidas.obligatorios) << nombre;
                EXPECT_EQ(contadas.capacidad, obtenidas.capacidad) << nombre;
                EXPECT_EQ(contadas.conflicto, obtenidas.conflicto) << nombre;
            }
        }
        esperarMismasCuentas(conLinea, contado);
        esperarMismasCuentas(conLinea, sinClasificar);
        for (size_t n = 0; n < kCantNiveles; ++n) {
            const Clases c = clasesDe(sinClasificar.estadisticas(static_cast<Nivel>(n)));
            EXPECT_EQ(c.obligatorios + c.capacidad + c.conflicto, 0) << n;
        }
        if (testing::Test::HasFailure()) return;
    }
}

// The memory levels are not caches: they have no kinds of miss.
TEST(ClasificacionSimulador, SoloLasCachesTienenTiposDeFallo) {
    TSimulador s(definicionInicial(), true);
    for (int32_t direccion : {0, 4096, 1 << 20, 0}) s.SimularPedidoCiclos(2, direccion);
    EXPECT_EQ(s.estadisticas(Nivel::CacheDatos).fallosObligatorios, 3);
    for (Nivel n : {Nivel::RAM, Nivel::Disco}) {
        EXPECT_GT(s.estadisticas(n).accesos, 0);
        const Clases c = clasesDe(s.estadisticas(n));
        EXPECT_EQ(c.obligatorios + c.capacidad + c.conflicto, 0);
    }
}

TEST(ClasificacionSimulador, ElAjusteSobreviveAlEnsambladoYLasCuentasEmpiezanDeCero) {
    for (const bool clasificar : {false, true}) {
        TSimulador s(definicionInicial(), clasificar);
        EXPECT_EQ(s.clasificaFallos(), clasificar);
        s.SimularPedidoCiclos(1, 0);
        s.Ensamblar(definicionInicial());
        EXPECT_EQ(s.clasificaFallos(), clasificar);
        EXPECT_EQ(s.estadisticas(Nivel::CacheCodigo).fallosObligatorios, 0);
        // A new assembly starts with empty shadows: the block asked for before is new again.
        s.SimularPedidoCiclos(1, 0);
        EXPECT_EQ(s.estadisticas(Nivel::CacheCodigo).fallos, 1);
        EXPECT_EQ(s.estadisticas(Nivel::CacheCodigo).fallosObligatorios, clasificar ? 1 : 0);
        EXPECT_EQ(s.estadisticas(Nivel::CacheL2).fallosObligatorios, clasificar ? 1 : 0);
    }
}

}  // namespace
}  // namespace piramide
