// The plots of a recorded run over a run small enough to compute by hand, the edges of the
// moving window, and the reduction of long series that keeps their ends and extremes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sesion/Diezmado.h"
#include "sesion/GrabacionCorrida.h"
#include "sesion/SeriesCorrida.h"

namespace piramide {
namespace {

using ::testing::ElementsAreArray;

constexpr size_t kCodigo = 0;
constexpr size_t kDatos = 1;
constexpr size_t kL2 = 2;

TPedidoGrabado pedido(uint32_t ciclos, size_t nivel, int accesos, int aciertos) {
    TPedidoGrabado p;
    p.ciclos = ciclos;
    p.niveles[nivel] = TPedidoGrabado::empaquetar(accesos, aciertos);
    return p;
}

// Four requests: a code miss (10 cycles), a code hit (2), a data hit (4), then a code hit whose
// way down touched L2 twice, once hitting (8).
TGrabacionCorrida cuatroPedidos() {
    TGrabacionCorrida g;
    g.agregar(pedido(10, kCodigo, 1, 0));
    g.agregar(pedido(2, kCodigo, 1, 1));
    g.agregar(pedido(4, kDatos, 1, 1));
    TPedidoGrabado ultimo = pedido(8, kCodigo, 1, 1);
    ultimo.niveles[kL2] = TPedidoGrabado::empaquetar(2, 1);
    g.agregar(ultimo);
    return g;
}

TEST(SeriesCorrida, TiempoMedioPedidoAPedido) {
    EXPECT_THAT(
        tiempoMedioDeCorrida(cuatroPedidos()),
        ElementsAreArray(std::vector<PuntoSerie>{{1, 10}, {2, 6}, {3, 16.0 / 3.0}, {4, 6}}));
    EXPECT_TRUE(tiempoMedioDeCorrida(TGrabacionCorrida()).empty());
}

TEST(SeriesCorrida, AciertosAcumuladosDesdeElPrimerAcceso) {
    const TGrabacionCorrida g = cuatroPedidos();
    EXPECT_THAT(aciertosAcumulados(g, kCodigo), ElementsAreArray(std::vector<PuntoSerie>{
                                                    {1, 0}, {2, 50}, {3, 50}, {4, 200.0 / 3.0}}));
    EXPECT_THAT(aciertosAcumulados(g, kDatos),
                ElementsAreArray(std::vector<PuntoSerie>{{3, 100}, {4, 100}}));
    EXPECT_THAT(aciertosAcumulados(g, kL2), ElementsAreArray(std::vector<PuntoSerie>{{4, 50}}));
    EXPECT_TRUE(aciertosAcumulados(g, 3).empty());  // the RAM was never reached
}

struct CasoVentana {
    const char* nombre;
    int64_t k;
    std::vector<PuntoSerie> codigo;
};

class VentanaDeAciertos : public ::testing::TestWithParam<CasoVentana> {};

TEST_P(VentanaDeAciertos, SobreLosUltimosKPedidos) {
    EXPECT_THAT(aciertosEnVentana(cuatroPedidos(), kCodigo, GetParam().k),
                ElementsAreArray(GetParam().codigo));
}

INSTANTIATE_TEST_SUITE_P(
    Bordes, VentanaDeAciertos,
    ::testing::Values(
        // Each request alone: the data request has no code access, so no point.
        CasoVentana{"uno", 1, {{1, 0}, {2, 100}, {4, 100}}},
        CasoVentana{"dos", 2, {{1, 0}, {2, 50}, {3, 100}, {4, 100}}},
        // As long as the run, or longer: the cumulative rate.
        CasoVentana{"largoDeLaCorrida", 4, {{1, 0}, {2, 50}, {3, 50}, {4, 200.0 / 3.0}}},
        CasoVentana{"masLargaQueLaCorrida", 1000, {{1, 0}, {2, 50}, {3, 50}, {4, 200.0 / 3.0}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(GrabacionCorrida, MasDeQuinceAccesosSeGuardanComoQuince) {
    const TPedidoGrabado p = pedido(1, kL2, 40, 3);
    EXPECT_EQ(p.accesos(kL2), 15);
    EXPECT_EQ(p.aciertos(kL2), 3);
}

TEST(Diezmado, UnaSerieCortaQuedaEntera) {
    SerieDePuntos serie;
    for (int i = 0; i < 50; ++i) serie.push_back({double(i), double(i % 7)});
    EXPECT_EQ(diezmar(serie, 50), serie);
    EXPECT_TRUE(diezmar({}, 10).empty());
}

TEST(Diezmado, UnaSerieLargaGuardaExtremosYPuntas) {
    SerieDePuntos serie;
    for (int i = 0; i < 1'000'003; ++i) serie.push_back({double(i), 50.0 + (i % 3)});
    serie[123'457].y = 1000.0;  // a spike of one point
    serie[876'543].y = -5.0;    // and a dip
    for (const size_t maximo : {size_t{4}, size_t{5}, size_t{2000}}) {
        SCOPED_TRACE(maximo);
        const SerieDePuntos d = diezmar(serie, maximo);
        EXPECT_LE(d.size(), maximo);
        EXPECT_EQ(d.front(), serie.front());
        EXPECT_EQ(d.back(), serie.back());
        EXPECT_TRUE(
            std::is_sorted(d.begin(), d.end(),
                           [](const PuntoSerie& a, const PuntoSerie& b) { return a.x < b.x; }));
        EXPECT_NE(std::find(d.begin(), d.end(), serie[123'457]), d.end());
        EXPECT_NE(std::find(d.begin(), d.end(), serie[876'543]), d.end());
    }
    // Enough points to draw: every bucket gives two.
    EXPECT_GE(diezmar(serie, 2000).size(), 1990u);
}

}  // namespace
}  // namespace piramide
