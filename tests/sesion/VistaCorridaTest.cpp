// What a front end shows of a long run: the plots of a recording as data (titles, axes, series,
// the 3C bars), their CSV, the axis of values and the texts of progress and outcome.
#include <gtest/gtest.h>

#include <string>

#include "sesion/GrabacionCorrida.h"
#include "sesion/VistaCorrida.h"

namespace piramide {
namespace {

// These tests turn a tiny hand-made recording into plot data and compare titles, ranges and CSV
// text exactly, then check the axis and message helpers on plain numbers. The recording has two
// requests of 10 and 2 cycles that fill in level 0 alone, so expected values can be worked out by
// hand. Each plot test builds a fresh recording, and no state passes between tests.
TGrabacionCorrida dosPedidos() {
    TGrabacionCorrida g;
    TPedidoGrabado a;
    a.ciclos = 10;
    a.niveles[0] = TPedidoGrabado::empaquetar(1, 0);
    TPedidoGrabado b;
    b.ciclos = 2;
    b.niveles[0] = TPedidoGrabado::empaquetar(1, 1);
    g.agregar(a);
    g.agregar(b);
    return g;
}

TEST(VistaCorrida, TiempoMedioYSuCsv) {
    const TDibujoGrafico d = dibujoCorrida(dosPedidos(), TipoGraficoCorrida::TiempoMedio, 1, false);
    EXPECT_EQ(d.titulo, "Tiempo medio de acceso");
    ASSERT_EQ(d.series.size(), 1u);
    // The mean runs over all requests so far: 10 / 1 = 10, then (10 + 2) / 2 = 6.
    EXPECT_EQ(textoCsvDibujo(d),
              "serie,Pedido de la corrida,Tiempo medio de acceso (ciclos)\n"
              "Tiempo medio,1,10\nTiempo medio,2,6\n");
}

TEST(VistaCorrida, AciertosDeLosNivelesAccedidosYParcial) {
    const TDibujoGrafico d =
        dibujoCorrida(dosPedidos(), TipoGraficoCorrida::AciertosVentana, 1, true);
    // The 1 in the title is the window passed in, and the last argument adds the partial mark.
    EXPECT_EQ(d.titulo, "Tasa de aciertos en los últimos 1 pedidos (parcial)");
    ASSERT_EQ(d.series.size(), 1u);  // the code cache alone was accessed
    EXPECT_EQ(d.series[0].nombre, "Cache Código");
    EXPECT_EQ(d.rangoY, (std::pair{0.0, 100.0}));
}

TEST(VistaCorrida, FallosPorCausaEnBarras) {
    const TDibujoGrafico d =
        dibujoCorrida(dosPedidos(), TipoGraficoCorrida::FallosPorCausa, 1, false);
    EXPECT_EQ(d.categorias.size(), 3u);
    ASSERT_EQ(d.partes.size(), 3u);
    // `rfind` from position 0 can match only at the start, so this checks the header and first row
    // and leaves the later rows free.
    EXPECT_EQ(textoCsvDibujo(d).rfind("serie,Nivel,Fallos (cantidad)\nObligatorios,Cache Código,0\n", 0),
              0u);
}

TEST(VistaCorrida, EjeDeValores) {
    const TEjeValores porcentaje = ejeDeValores(0, 100);
    EXPECT_EQ(porcentaje.minimo, 0);
    EXPECT_EQ(porcentaje.maximo, 100);
    // Six marks over 0 to 100 are 20 apart, so no decimals are needed.
    EXPECT_EQ(porcentaje.marcas, 6);
    EXPECT_EQ(porcentaje.decimales, 0);
    const TEjeValores fino = ejeDeValores(0.8123, 0.8127);
    // The whole span is 0.0004, so marks inside it differ in the fourth decimal.
    EXPECT_EQ(fino.decimales, 4);
    EXPECT_EQ(rangoDeValores({}), (std::pair{0.0, 1.0}));
    // A single value is widened by 1 on both sides, which avoids an axis of zero width; no values
    // at all give 0 to 1.
    EXPECT_EQ(rangoDeValores({5.0}), (std::pair{4.0, 6.0}));
    // The upper end rises to the next power of two, from 1000 to 1024, while 64 already is one.
    EXPECT_EQ(ejeLog2(64, 1000), (std::pair{64.0, 1024.0}));
}

TEST(VistaCorrida, TextosDeProgresoYResultado) {
    // 250 requests in 1500 ms are 6 ms each, so the 750 left need 4.5 s. With none done there is
    // no rate, and the estimate is dropped.
    EXPECT_EQ(textoProgresoCorrida(250, 1000, 1500, true),
              "250 de 1000 pedidos; 1.5 s transcurridos; quedan unos 4.5 s");
    EXPECT_EQ(textoProgresoCorrida(0, 1000, 0, true), "0 de 1000 pedidos; 0.0 s transcurridos");
    TResultadoCorrida r;
    r.procesados = 30;
    r.cancelada = true;
    EXPECT_EQ(textoResultadoCorrida(r, 100, 2000),
              "Corrida parcial (cancelada): 30 de 100 pedidos procesados en 2.0 s");
    // `cancelada` selects the partial wording with its total, while an error is appended after the
    // time.
    r.cancelada = false;
    r.error = "línea 3: no es un pedido";
    EXPECT_EQ(textoResultadoCorrida(r, 100, 2000),
              "Corrida completa: 30 pedidos procesados en 2.0 s; la corrida se detuvo: línea 3: "
              "no es un pedido");
    // One of four done in 1 s leaves three at the same pace, 3 s.
    EXPECT_EQ(textoProgresoBarrido(1, 4, 1000, true, false),
              "Transcurrido: 1.0 s; faltan unos 3.0 s");
    EXPECT_EQ(textoProgresoBarrido(1, 4, 1000, false, true), "Transcurrido: 1.0 s; cancelado");
}

}  // namespace
}  // namespace piramide
