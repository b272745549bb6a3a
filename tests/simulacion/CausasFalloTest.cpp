// The cause of each cache miss: a conflict miss names the request that evicted its block and the
// block that took its place; on random hierarchies every miss has one cause, the causes add up to
// the statistics' counts, and the evictions they name are those the levels' steps record.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "JerarquiasAlAzar.h"
#include "modelo/Azar.h"
#include "modelo/Organize.h"
#include "simulacion/CausasFallo.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

// Each request as a session processes it: simulated, then counted.
TLineaTiempo procesar(TSimulador& s, int32_t tipo, int32_t direccion) {
    TLineaTiempo linea = s.SimularPedido(tipo, direccion);
    s.tiempoAcceso(linea.totalCiclos());
    return linea;
}

std::vector<TCausaFallo> deNivel(const std::vector<TCausaFallo>& causas, Nivel nivel) {
    std::vector<TCausaFallo> r;
    for (const TCausaFallo& c : causas) {
        if (c.nivel == nivel) r.push_back(c);
    }
    return r;
}

// A data cache of two 8-word lines: blocks 0 and 2 take line 0, block 1 line 1. Reading blocks
// 0, 2, 0, 1, 2: request 3 misses block 0, which request 2 evicted bringing block 2, while a
// two-block fully associative cache would still hold it (conflict); request 5 misses block 2,
// which request 3 evicted, after even that cache lost it (capacity).
TEST(CausasFallo, CadaFalloNombraAlPedidoQueDesalojoSuBloque) {
    DefinicionJerarquia d = definicionInicial();
    d.cacheDatos.tamanio = 16;
    TSimulador s(d, true, true);
    std::vector<std::vector<TCausaFallo>> porPedido;
    for (const int32_t direccion : {0, 16, 0, 8, 16}) {
        procesar(s, 2, direccion);
        porPedido.push_back(deNivel(s.causas(), Nivel::CacheDatos));
    }
    ASSERT_EQ(porPedido[0].size(), 1u);
    EXPECT_EQ(porPedido[0][0].tipo, TipoFallo::Obligatorio);
    EXPECT_FALSE(porPedido[0][0].desalojado());
    EXPECT_EQ(textoCausa(porPedido[0][0]), "Fallo obligatorio: primera referencia al bloque 0");

    ASSERT_EQ(porPedido[2].size(), 1u);
    const TCausaFallo& conflicto = porPedido[2][0];
    EXPECT_EQ(conflicto.bloque, 0);
    EXPECT_EQ(conflicto.tipo, TipoFallo::Conflicto);
    EXPECT_TRUE(conflicto.ubicado);
    EXPECT_EQ(conflicto.desalojadoPor, 2);
    EXPECT_EQ(conflicto.bloqueQueEntro, 2);
    EXPECT_EQ(textoCausa(conflicto),
              "Fallo de conflicto: el bloque 0 lo desalojó el pedido 2 al traer el bloque 2");

    ASSERT_EQ(porPedido[4].size(), 1u);
    EXPECT_EQ(textoCausa(porPedido[4][0]),
              "Fallo de capacidad: el bloque 2 lo desalojó el pedido 3 al traer el bloque 0");
    // L2 holds all three blocks: its only misses are the first references.
    EXPECT_TRUE(deNivel(s.causas(), Nivel::CacheL2).empty());
}

// A block only ever written without write allocation was never in the cache: its second miss is
// of capacity, with nobody who evicted it. Without the causes on, nothing is kept.
TEST(CausasFallo, UnBloqueQueNuncaSeUbicoNoTieneQuienLoDesalojara) {
    TSimulador s(definicionInicial(), true, true);
    procesar(s, 3, 40);
    procesar(s, 3, 40);
    const std::vector<TCausaFallo> datos = deNivel(s.causas(), Nivel::CacheDatos);
    ASSERT_EQ(datos.size(), 1u);
    EXPECT_EQ(datos[0].tipo, TipoFallo::Capacidad);
    EXPECT_FALSE(datos[0].ubicado);
    EXPECT_FALSE(datos[0].desalojado());
    EXPECT_EQ(textoCausa(datos[0]),
              "Fallo de capacidad: el bloque 5 nunca estuvo en este nivel (solo lo pidieron "
              "escrituras que no lo ubicaron)");

    TSimulador sinCausas(definicionInicial(), true);
    procesar(sinCausas, 2, 0);
    EXPECT_TRUE(sinCausas.causas().empty());
    EXPECT_EQ(sinCausas.estadisticas(Nivel::CacheDatos).fallosObligatorios, 1);
}

// The miss events of a request, each with its cause; none for the causes of another request.
TEST(CausasFallo, CadaEventoDeFalloTieneSuCausa) {
    DefinicionJerarquia d = definicionInicial();
    d.cacheDatos.tamanio = 16;
    TSimulador s(d, true, true);
    const TLineaTiempo primera = procesar(s, 2, 0);
    const std::vector<TCausaFallo> causasPrimera = s.causas();
    const std::vector<TEventoCausa> eventos = eventosDeCausas(primera, causasPrimera);
    ASSERT_EQ(eventos.size(), 2u);  // data cache and L2
    for (const TEventoCausa& e : eventos) {
        EXPECT_EQ(primera.evento(e.evento).descripcion, "Fallo: buscando ubicación para el bloque");
    }
    EXPECT_EQ(primera.evento(eventos[0].evento).nivel, kCacheDatos);
    EXPECT_EQ(causasPrimera[eventos[0].causa].nivel, Nivel::CacheDatos);
    EXPECT_EQ(primera.evento(eventos[1].evento).nivel, kCacheL2);
    EXPECT_EQ(causasPrimera[eventos[1].causa].nivel, Nivel::CacheL2);

    const TLineaTiempo acierto = procesar(s, 2, 1);
    EXPECT_TRUE(eventosDeCausas(acierto, s.causas()).empty());
    EXPECT_TRUE(eventosDeCausas(acierto, causasPrimera).empty());
}

// The block number of a step's block in one cache.
int32_t bloqueDe(const TSimulador& s, Nivel nivel, const TBloque& b) {
    const TCache& c = nivel == Nivel::CacheCodigo ? s.cacheCodigo()
                      : nivel == Nivel::CacheDatos ? s.cacheDatos()
                                                   : s.cacheL2();
    return c.organizacion().Mapear(b.direccion).bloque;
}

struct Desalojo {
    int64_t pedido;
    int32_t entro;
};

// Random hierarchies, each over the same requests on the timeline and the counting path: the
// causes of both paths agree, each level's add up to its three counts, every miss of a placing
// request has its event, and who evicted a block is who the steps say last did.
TEST(CausasFallo, SumanLasCuentasYNombranLosDesalojosDeLosPasos) {
    Azaroso azar(47);
    int64_t conQuien = 0;  // misses that name who evicted their block
    for (int caso = 0; caso < 200; ++caso) {
        const DefinicionJerarquia d = jerarquiaAlAzar(azar);
        TSimulador conLinea(d, true, true);
        TSimulador contado(d, true, true);
        uint32_t semillaLinea = azar.semilla();
        uint32_t semillaContado = semillaLinea;
        std::array<std::array<int64_t, 3>, kCantCaches> sumas{};
        std::array<std::map<int32_t, Desalojo>, kCantCaches> desalojos;
        for (int pedido = 1; pedido <= 60; ++pedido) {
            SCOPED_TRACE(testing::Message() << "caso " << caso << ", pedido " << pedido);
            const int32_t tipo = azar.entre(1, 3);
            const int32_t direccion = azar.entre(0, 96);
            semilla = semillaLinea;
            const TLineaTiempo linea = procesar(conLinea, tipo, direccion);
            semillaLinea = semilla;
            semilla = semillaContado;
            contado.tiempoAcceso(contado.SimularPedidoCiclos(tipo, direccion));
            semillaContado = semilla;

            const std::vector<TCausaFallo>& causas = conLinea.causas();
            ASSERT_EQ(causas.size(), contado.causas().size());
            size_t ubicados = 0;
            for (size_t i = 0; i < causas.size(); ++i) {
                const TCausaFallo& c = causas[i];
                const TCausaFallo& otra = contado.causas()[i];
                EXPECT_EQ(c.nivel, otra.nivel);
                EXPECT_EQ(c.bloque, otra.bloque);
                EXPECT_EQ(c.tipo, otra.tipo);
                EXPECT_EQ(c.desalojadoPor, otra.desalojadoPor);
                EXPECT_EQ(c.bloqueQueEntro, otra.bloqueQueEntro);
                ++sumas[static_cast<size_t>(c.nivel)][static_cast<size_t>(c.tipo) - 1];
                if (c.ubicado) ++ubicados;
                if (c.tipo == TipoFallo::Obligatorio) {
                    EXPECT_FALSE(c.desalojado());
                }
                if (c.tipo == TipoFallo::Conflicto) {
                    EXPECT_TRUE(c.desalojado());
                }
                if (c.desalojado()) ++conQuien;
            }
            EXPECT_EQ(eventosDeCausas(linea, causas).size(), ubicados);

            // The evictions of this request's steps, and then its misses against them: each
            // miss is judged by the evictions before it, so both go access by access.
            std::array<size_t, kCantCaches> siguiente{};
            for (size_t n = 0; n < kCantCaches; ++n) {
                const Nivel nivel = static_cast<Nivel>(n);
                const std::vector<TCausaFallo> propias = deNivel(causas, nivel);
                const TCambios& pasos = conLinea.cambios().de(nivel);
                for (size_t k = 0; k < pasos.size(); ++k) {
                    const TCambio& paso = pasos[k];
                    const bool falla =
                        paso.tipo == TipoCambio::SinUbicar ||
                        (paso.tipo == TipoCambio::Ubicacion &&
                         (k == 0 || pasos[k - 1].tipo != TipoCambio::Desalojo)) ||
                        paso.tipo == TipoCambio::Desalojo;
                    if (!falla) continue;
                    ASSERT_LT(siguiente[n], propias.size());
                    const TCausaFallo& c = propias[siguiente[n]++];
                    const TBloque& suyo =
                        paso.tipo == TipoCambio::Desalojo ? pasos[k + 1].bloque : paso.bloque;
                    EXPECT_EQ(c.bloque, bloqueDe(conLinea, nivel, suyo));
                    const auto antes = desalojos[n].find(c.bloque);
                    if (c.tipo != TipoFallo::Obligatorio && antes != desalojos[n].end()) {
                        EXPECT_EQ(c.desalojadoPor, antes->second.pedido);
                        EXPECT_EQ(c.bloqueQueEntro, antes->second.entro);
                    } else {
                        EXPECT_FALSE(c.desalojado());
                    }
                    if (paso.tipo == TipoCambio::Desalojo) {
                        desalojos[n][bloqueDe(conLinea, nivel, paso.bloque)] = {pedido, c.bloque};
                    }
                    if (paso.tipo != TipoCambio::SinUbicar) desalojos[n].erase(c.bloque);
                }
                EXPECT_EQ(siguiente[n], propias.size());
            }
        }
        for (size_t n = 0; n < kCantCaches; ++n) {
            const EstadisticasNivel& e = conLinea.estadisticas(static_cast<Nivel>(n));
            EXPECT_EQ(sumas[n][0], e.fallosObligatorios) << n;
            EXPECT_EQ(sumas[n][1], e.fallosCapacidad) << n;
            EXPECT_EQ(sumas[n][2], e.fallosConflicto) << n;
        }
        if (testing::Test::HasFailure()) return;
    }
    EXPECT_GT(conQuien, 1000);
}

}  // namespace
}  // namespace piramide
