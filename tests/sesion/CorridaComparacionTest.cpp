// Configurations run side by side: checked before anything runs, sampled as they go, cancelled.
#include <gtest/gtest.h>

#include <cmath>

#include "configuracion/CampoEscrito.h"
#include "sesion/CorridaComparacion.h"

namespace piramide {
namespace {

// Starts from a default record and writes the given fields over it as text. escribirCampo answers
// nullopt when the text is taken, so a mistyped field fails here under its own name. EXPECT is
// used because ASSERT needs a function returning void.
TConfiguracionComparada configuracion(
    const std::string& nombre, std::vector<std::pair<std::string, std::string>> campos = {}) {
    TConfiguracionComparada c{nombre, {}};
    for (const auto& [campo, texto] : campos) {
        EXPECT_EQ(escribirCampo(c.archivo.configuracion, campo, texto), std::nullopt) << campo;
    }
    return c;
}

// Builds data reads (type 2) that step 37 words and wrap at 4096: request 110 reads 4070 and
// request 111 reads 4107 % 4096 = 11. As 37 shares no factor with 4096, no address repeats within
// the first 4096 requests.
std::vector<TPedido> pedidos(int cantidad) {
    std::vector<TPedido> p;
    for (int i = 0; i < cantidad; ++i) p.push_back({2, (i * 37) % 4096});
    return p;
}

TEST(CorridaComparacion, UnaConfiguracionQueNoSeArmaNoDejaCorrerNinguna) {
    const auto lista = pedidos(10);
    TControlComparacion control;
    const auto r =
        correrComparacion({configuracion("a"), configuracion("b", {{"EL2Tamanio", "100"}})},
                          {&lista, &lista}, {}, &control);
    ASSERT_FALSE(r.errores.empty());
    for (const std::string& m : r.errores) EXPECT_TRUE(m.starts_with("b: ")) << m;
    // Checking "b" alone must give the same messages, so the good "a" adds nothing to them.
    EXPECT_EQ(r.errores,
              verificarConfiguraciones({configuracion("b", {{"EL2Tamanio", "100"}})}, {}));
    EXPECT_TRUE(r.medidas.empty());
    EXPECT_EQ(control.procesados.load(), 0);
}

TEST(CorridaComparacion, LasSeriesTerminanEnLasMedidasFinales) {
    const auto lista = pedidos(1000);
    TOpcionesComparacion opciones;
    // 1000 requests in 100 samples is one every 10, hence the first sample at 10 and the last at
    // 1000.
    opciones.muestras = 100;
    const auto r =
        correrComparacion({configuracion("a"), configuracion("b", {{"EL2Tamanio", "256"}})},
                          {&lista, &lista}, opciones);
    ASSERT_TRUE(r.errores.empty());
    ASSERT_EQ(r.medidas.size(), 2u);
    ASSERT_EQ(r.series.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const TSeriesCorrida& s = r.series[i];
        ASSERT_EQ(s.pedidos.size(), 100u);
        EXPECT_EQ(s.pedidos.front(), 10);
        EXPECT_EQ(s.pedidos.back(), 1000);
        // Compared exactly, since the last sample falls on the last request and must be the final
        // figure itself.
        EXPECT_EQ(s.tiempoMedio.back(), r.medidas[i].tiempoMedio);
        const auto& l2 = r.medidas[i].niveles[static_cast<size_t>(Nivel::CacheL2)];
        EXPECT_DOUBLE_EQ(
            s.tasaAciertos[static_cast<size_t>(Nivel::CacheL2)].back(),
            100.0 * static_cast<double>(l2.aciertos) / static_cast<double>(l2.accesos));
        // The code cache has no access with data reads only.
        EXPECT_TRUE(std::isnan(s.tasaAciertos[static_cast<size_t>(Nivel::CacheCodigo)].back()));
    }
    EXPECT_TRUE(r.avisos.empty());
}

TEST(CorridaComparacion, LosPedidosFueraDeRangoSeAvisan) {
    // 1 << 30 is 1073741824, beyond the default address range, so one request of the three is
    // counted and two are refused.
    const std::vector<TPedido> lista = {{2, 0}, {2, 1 << 30}, {2, 1 << 30}};
    const auto r =
        correrComparacion({configuracion("a"), configuracion("b")}, {&lista, &lista}, {});
    ASSERT_EQ(r.medidas.size(), 2u);
    EXPECT_EQ(r.medidas[0].cantPedidos, 1);
    // One warning per configuration, in the order given: index 1 belongs to "b" and carries its
    // count of refusals.
    ASSERT_EQ(r.avisos.size(), 2u);
    EXPECT_TRUE(r.avisos[1].starts_with("b: 2 pedidos rechazados; el primero: ")) << r.avisos[1];
}

TEST(CorridaComparacion, CanceladaNoDaMedidas) {
    const auto lista = pedidos(100);
    TControlComparacion control;
    // Set before the call, so the outcome does not depend on timing.
    control.cancelar = true;
    const auto r =
        correrComparacion({configuracion("a"), configuracion("b")}, {&lista, &lista}, {}, &control);
    EXPECT_TRUE(r.cancelada);
    EXPECT_TRUE(r.medidas.empty());
}

TEST(CorridaComparacion, LosPedidosGeneradosSeRepitenConLaSemilla) {
    TOpcionesComparacion opciones;
    opciones.semilla = 9;
    const auto a = generarPedidos(configuracion("a"), 50, opciones);
    const auto b = generarPedidos(configuracion("a"), 50, opciones);
    // generarPedidos returns a variant, and std::get would throw if it held the other alternative.
    ASSERT_TRUE(std::holds_alternative<std::vector<TPedido>>(a));
    const auto& lista = std::get<std::vector<TPedido>>(a);
    ASSERT_EQ(lista.size(), 50u);
    const auto& otra = std::get<std::vector<TPedido>>(b);
    for (size_t i = 0; i < lista.size(); ++i) {
        EXPECT_EQ(lista[i].tipo, otra[i].tipo);
        EXPECT_EQ(lista[i].direccion, otra[i].direccion);
    }
}

}  // namespace
}  // namespace piramide
