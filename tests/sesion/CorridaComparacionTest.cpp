// Configurations run side by side: checked before anything runs, sampled as they go, cancelled.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "configuracion/CampoEscrito.h"
#include "modelo/Azar.h"
#include "sesion/CorridaComparacion.h"
#include "sesion/VistaComparacion.h"

namespace piramide {
namespace {

// Runs several configurations over the same requests and checks the measures, sampled series,
// errors and warnings that come back. Each configuration is the default one with some fields
// written over it, and the requests come from a trace, from a list in memory or from the
// generator, by count. An invalid configuration stops the whole comparison before it starts, while
// a refused address only adds a warning. The later tests hold the comparison against a session run
// alone and against correrComparada, which computes a single column, and then check the plots made
// from the series.
TConfiguracionComparada configuracion(
    const std::string& nombre, std::vector<std::pair<std::string, std::string>> campos = {}) {
    TConfiguracionComparada c{nombre, {}};
    for (const auto& [campo, texto] : campos) {
        // Only the writing of the field is checked here: a size such as 100 for EL2Tamanio is
        // accepted as text and refused later, when the configurations are verified.
        EXPECT_EQ(escribirCampo(c.archivo.configuracion, campo, texto), std::nullopt) << campo;
    }
    return c;
}

std::vector<TPedido> pedidos(int cantidad) {
    std::vector<TPedido> p;
    // Reads of data at addresses 37 apart, wrapped into 0 to 4095: i = 111 gives 4107 % 4096 = 11.
    // As 37 is odd, no address repeats within the first 4096 requests, so the 1000 used below are
    // all different.
    for (int i = 0; i < cantidad; ++i) p.push_back({2, (i * 37) % 4096});
    return p;
}

TEST(CorridaComparacion, UnaConfiguracionQueNoSeArmaNoDejaCorrerNinguna) {
    const auto lista = pedidos(10);
    TControlComparacion control;
    const auto r =
        correrComparacion({configuracion("a"), configuracion("b", {{"EL2Tamanio", "100"}})},
                          {nullptr, &lista}, {}, &control);
    ASSERT_FALSE(r.errores.empty());
    for (const std::string& m : r.errores) EXPECT_TRUE(m.starts_with("b: ")) << m;
    // The comparison must report just what the separate verification says about b alone, so a adds
    // no message of its own.
    EXPECT_EQ(r.errores,
              verificarConfiguraciones({configuracion("b", {{"EL2Tamanio", "100"}})}, {}));
    EXPECT_TRUE(r.medidas.empty());
    // The counter still at zero shows that a, although valid and first in the list, did not
    // process a single request.
    EXPECT_EQ(control.hechos.load(), 0);
}

TEST(CorridaComparacion, LasSeriesTerminanEnLasMedidasFinales) {
    const auto lista = pedidos(1000);
    TOpcionesComparacion opciones;
    // 1000 requests in 100 samples means one every 10, so the first sample is at request 10 and
    // the last at 1000.
    opciones.muestras = 100;
    const auto r =
        correrComparacion({configuracion("a"), configuracion("b", {{"EL2Tamanio", "256"}})},
                          {nullptr, &lista}, opciones);
    ASSERT_TRUE(r.errores.empty());
    ASSERT_EQ(r.medidas.size(), 2u);
    ASSERT_EQ(r.series.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const TSeriesCorrida& s = r.series[i];
        ASSERT_EQ(s.pedidos.size(), 100u);
        EXPECT_EQ(s.pedidos.front(), 10);
        EXPECT_EQ(s.pedidos.back(), 1000);
        // The last sample is taken after the last request, so it must equal the final measure
        // exactly, not just closely.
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

// The standard input is read once, with the first configuration's range: a configuration with a
// smaller disk refuses the addresses beyond its own, and says how many.
TEST(CorridaComparacion, LosPedidosFueraDeRangoSeAvisan) {
    // This stream takes the place of the standard input, which the name "-" asks for.
    std::istringstream flujo("2 0\n2 20000000\n2 30000000\n");
    TTrazaCorridas entrada("-", std::nullopt, &flujo);
    const auto r = correrComparacion(
        {configuracion("a"), configuracion("b", {{"EDiscoPistas", "512"}})}, {&entrada}, {});
    ASSERT_TRUE(r.errores.empty()) << r.errores.front();
    ASSERT_EQ(r.medidas.size(), 2u);
    EXPECT_EQ(r.medidas[0].cantPedidos, 3);
    // With 512 tracks b accepts only address 0 and refuses the other two; a accepts all three, so
    // the single warning belongs to b.
    EXPECT_EQ(r.medidas[1].cantPedidos, 1);
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_TRUE(r.avisos[0].starts_with("b: 2 pedidos rechazados; el primero: ")) << r.avisos[0];
}

TEST(CorridaComparacion, CanceladaNoDaMedidas) {
    const auto lista = pedidos(100);
    TControlComparacion control;
    // Set before the call, so the run finds it already raised; a cancelled comparison gives no
    // measures at all instead of partial ones.
    control.cancelar = true;
    const auto r = correrComparacion({configuracion("a"), configuracion("b")}, {nullptr, &lista},
                                     {}, &control);
    EXPECT_TRUE(r.cancelada);
    EXPECT_TRUE(r.medidas.empty());
}

// The requests generated once by the first configuration's generator are the ones its single run
// would process: its column is that run, and the same seed gives the same comparison.
TEST(CorridaComparacion, LosPedidosGeneradosSonLosDeLaCorridaSolaDeLaPrimera) {
    TOpcionesComparacion opciones;
    opciones.semilla = 9;
    // Random replacement makes the counts depend on the random sequence, so a draw taken by the
    // wrong user would show up in the measures.
    const auto aleatoria = configuracion("a", {{"CL2PolReemplazo", "Aleatoria"}});
    const auto otra = configuracion("b", {{"EL2Tamanio", "256"}});
    const TPedidosComparacion generados{nullptr, nullptr, 5000};
    const auto r = correrComparacion({aleatoria, otra}, generados, opciones);
    ASSERT_TRUE(r.errores.empty());
    ASSERT_EQ(r.medidas.size(), 2u);
    EXPECT_EQ(r.medidas[1].cantPedidos, 5000);
    EXPECT_EQ(correrComparacion({aleatoria, otra}, generados, opciones).medidas[1].tiempoMedio,
              r.medidas[1].tiempoMedio);

    // The seed 9 must be the one in opciones, or the run alone would draw other requests and other
    // replacements.
    TDefinicionCorrida sola{aleatoria.archivo, '.', false, 9, true};
    TSesionCorrida s = prepararSesion(sola);
    ASSERT_NE(s.sesion, nullptr);
    contarCorrida(*s.sesion, {{}, 5000});
    const TMedidasCorrida unaSola = medidasDe("a", *s.sesion);
    EXPECT_EQ(r.medidas[0].tiempoMedio, unaSola.tiempoMedio);
    for (size_t n = 0; n < kCantNiveles; ++n) {
        EXPECT_EQ(r.medidas[0].niveles[n].aciertos, unaSola.niveles[n].aciertos) << n;
        EXPECT_EQ(r.medidas[0].niveles[n].reemplazos, unaSola.niveles[n].reemplazos) << n;
    }
}

// Each configuration run apart (a worker of its own) gives its column of the whole comparison:
// the same generated requests, reduced into its range, and its own random sequence, which the
// generator's does not move.
TEST(CorridaComparacion, CadaConfiguracionAparteDaSuColumna) {
    TOpcionesComparacion opciones;
    opciones.semilla = 4;
    // Needed because the conflict misses are compared below.
    opciones.clasificarFallos = true;
    opciones.muestras = 50;
    const std::vector<TConfiguracionComparada> configuraciones{
        configuracion("a", {{"CL2PolReemplazo", "Aleatoria"}, {"CDatosPolReemplazo", "Aleatoria"}}),
        configuracion("b", {{"EL2Tamanio", "256"}, {"CL2PolReemplazo", "Aleatoria"}}),
        configuracion("c", {{"EDiscoPistas", "512"}})};
    const TPedidosComparacion generados{nullptr, nullptr, 4000};
    const auto todas = correrComparacion(configuraciones, generados, opciones);
    ASSERT_TRUE(todas.errores.empty());
    ASSERT_EQ(todas.medidas.size(), 3u);
    for (size_t i = 0; i < configuraciones.size(); ++i) {
        // Set again before each run, so a column that took up this value instead of the seed in
        // opciones would differ from the comparison's.
        semilla = 77;  // whatever the worker's last job left
        // The whole list is passed along with the index, since the requests come from the first
        // configuration's generator whichever column is wanted.
        const auto sola = correrComparada(configuraciones, i, generados, opciones);
        ASSERT_TRUE(sola.errores.empty());
        ASSERT_EQ(sola.medidas.size(), 1u);
        EXPECT_EQ(sola.medidas[0].nombre, configuraciones[i].nombre);
        EXPECT_EQ(sola.medidas[0].tiempoMedio, todas.medidas[i].tiempoMedio) << i;
        for (size_t n = 0; n < kCantNiveles; ++n) {
            EXPECT_EQ(sola.medidas[0].niveles[n].aciertos, todas.medidas[i].niveles[n].aciertos);
            EXPECT_EQ(sola.medidas[0].niveles[n].fallosConflicto,
                      todas.medidas[i].niveles[n].fallosConflicto);
        }
        ASSERT_EQ(sola.series.size(), 1u);
        EXPECT_EQ(sola.series[0].tiempoMedio, todas.series[i].tiempoMedio);
    }
    // With three configurations the last index is 2: an index past the end gives no measures.
    EXPECT_TRUE(correrComparada(configuraciones, 3, generados, opciones).medidas.empty());
    // Column 0 is valid, yet the call fails: the whole list is verified, as in the full
    // comparison, and the message names d.
    const auto mala = correrComparada(
        {configuraciones[0], configuracion("d", {{"EL2Tamanio", "100"}})}, 0, generados, opciones);
    ASSERT_FALSE(mala.errores.empty());
    EXPECT_TRUE(mala.errores.front().starts_with("d: ")) << mala.errores.front();
}

TEST(CorridaComparacion, ElDibujoTieneUnaLineaPorConfiguracion) {
    const auto lista = pedidos(1000);
    TOpcionesComparacion opciones;
    opciones.muestras = 100;
    const auto r =
        correrComparacion({configuracion("a"), configuracion("b", {{"EL2Tamanio", "256"}})},
                          {nullptr, &lista}, opciones);
    ASSERT_TRUE(r.errores.empty());
    const std::vector<std::string> nombres{"a", "b"};
    // Plot 0 is the average time; the rates per level follow from 1, the code cache.
    const TDibujoGrafico tiempo = dibujoComparacion(r.series, nombres, 0);
    EXPECT_EQ(tiempo.titulo, "Tiempo medio de acceso");
    EXPECT_EQ(tiempo.ejeY, "Tiempo medio de acceso (ciclos)");
    ASSERT_EQ(tiempo.series.size(), 2u);
    EXPECT_EQ(tiempo.series[1].nombre, "b");
    EXPECT_EQ(tiempo.series[1].puntos.back().x, 1000.0);
    EXPECT_EQ(tiempo.series[1].puntos.back().y, r.medidas[1].tiempoMedio);
    // Only the lower end of the time axis is fixed, at 0; the upper end is left open here because
    // it isn't a constant like the rates' 100.
    ASSERT_TRUE(tiempo.rangoY);
    EXPECT_EQ(tiempo.rangoY->first, 0.0);
    // The code cache had no access: its plot has no points, and the rates' axis is 0 to 100.
    const TDibujoGrafico codigo = dibujoComparacion(r.series, nombres, 1);
    EXPECT_EQ(codigo.titulo, "Tasa de aciertos acumulada: Cache Código");
    EXPECT_TRUE(codigo.series[0].puntos.empty());
    // The inner parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(codigo.rangoY, (std::pair{0.0, 100.0}));
    // All 100 samples became points, so none was NaN: this level already had accesses by request
    // 10.
    EXPECT_EQ(dibujoComparacion(r.series, nombres, 3).series[0].puntos.size(), 100u);
}

}  // namespace
}  // namespace piramide
