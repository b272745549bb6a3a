#include <gtest/gtest.h>

#include <map>

#include "Volcado.h"
#include "configuracion/Ensamblado.h"
#include "simulacion/CiclosPorNivel.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

// The plain reading: every event's cycles added to its level.
std::map<std::string, int64_t> sumarEventoAEvento(const TLineaTiempo& linea) {
    std::map<std::string, int64_t> suma;
    for (int64_t i = 0; i < linea.cantidad(); ++i) {
        const TDescriptor d = linea.evento(i);
        suma[d.nivel] += d.ciclos;
    }
    return suma;
}

std::map<std::string, int64_t> comoMapa(const std::vector<TCiclosNivel>& reparto) {
    std::map<std::string, int64_t> mapa;
    for (const TCiclosNivel& c : reparto) mapa[c.nivel] += c.ciclos;
    return mapa;
}

TEST(CiclosPorNivel, SumaCadaNivelEnElOrdenEnQueTrabaja) {
    TLineaTiempo linea;
    const auto agregar = [&linea](CodigoNombre nivel, int32_t ciclos) {
        linea.agregar({kCodigoCPU, nivel, kCodigoLectura}, Descripcion::Fallo, kAccionTrabajo,
                      ciclos);
    };
    agregar(kCodigoRAM, 3);
    agregar(kCodigoCacheL2, 2);
    agregar(kCodigoRAM, 4);
    const std::vector<TCiclosNivel> reparto = ciclosPorNivel(linea);
    ASSERT_EQ(reparto.size(), 2u);
    EXPECT_EQ(reparto[0].nivel, kRAM);
    EXPECT_EQ(reparto[0].ciclos, 7);
    EXPECT_EQ(reparto[1].nivel, kCacheL2);
    EXPECT_EQ(reparto[1].ciclos, 2);
}

TEST(CiclosPorNivel, SinEventosNoHayNiveles) {
    EXPECT_TRUE(ciclosPorNivel(TLineaTiempo()).empty());
}

// Requests of the engine, with runs kept as stretches: a hit, misses down to the disk and a
// read that writes a modified page of 2048 words back.
TEST(CiclosPorNivel, CoincideConLaSumaEventoAEvento) {
    DefinicionJerarquia d = definicionInicial();
    d.ram.tamanio = 2048;
    TSimulador sim(d);
    struct Pedido {
        int32_t tipo, direccion;
    };
    for (const Pedido p : {Pedido{3, 0}, Pedido{2, 0}, Pedido{1, 5}, Pedido{1, 2048}}) {
        const TLineaTiempo linea = sim.SimularPedido(p.tipo, p.direccion);
        SCOPED_TRACE(std::to_string(p.tipo) + " " + std::to_string(p.direccion));
        EXPECT_EQ(comoMapa(ciclosPorNivel(linea)), sumarEventoAEvento(linea));
    }
}

// 33554431 events of a page write-back: the shares still add up to the request's cycles, and
// the write-back's 5 cycles per word are RAM's.
TEST(CiclosPorNivel, UnVolcadoDeMillonesDeEventosSeRepartePorTramos) {
    const TLineaTiempo linea = prueba::volcadoDePagina(16777216);
    int64_t suma = 0;
    int64_t ram = 0;
    for (const TCiclosNivel& c : ciclosPorNivel(linea)) {
        suma += c.ciclos;
        if (c.nivel == kRAM) ram = c.ciclos;
    }
    EXPECT_EQ(suma, linea.totalCiclos());
    EXPECT_GT(ram, int64_t{5} * 16777216);
}

}  // namespace
}  // namespace piramide
