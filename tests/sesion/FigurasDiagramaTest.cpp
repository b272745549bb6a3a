// The diagram's shapes: the pixels each one fills, the base picture's boxes, channels and labels,
// the legend, and the seventeen overlays at their places, each on white and clear of the labels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sesion/FigurasDiagrama.h"

namespace piramide {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The pixels a list of rectangles fills, as a set, for comparing areas that may overlap.
using Pixeles = std::set<std::pair<int, int>>;

// Both bounds of a rectangle are inclusive, so {1, 2, 3, 4} gives 3 by 3 pixels. Colour is dropped
// and pixels covered twice count once.
Pixeles pixelesDe(const std::vector<TRectangulo>& rectangulos) {
    Pixeles p;
    for (const TRectangulo& r : rectangulos)
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) p.insert({x, y});
    return p;
}

// The ring lies wholly inside the inclusive box, corners included: banda(102, 67, 166, 90, 3)
// keeps columns 102 to 104 and 164 to 166, and rows 67 to 69 and 88 to 90.
Pixeles banda(int x0, int y0, int x1, int y1, int grosor) {
    Pixeles p;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (x < x0 + grosor || x > x1 - grosor || y < y0 + grosor || y > y1 - grosor)
                p.insert({x, y});
    return p;
}

TEST(Rellenos, UnaLineaCubreSusExtremosYSuAnchoCentrado) {
    // Width 3 puts one pixel on each side of x = 148. The ends stay at rows 42 and 63, since the
    // pen adds nothing along the line.
    EXPECT_THAT(rellenosDe(TLinea{148, 42, 148, 63, 3, kRojo}),
                ElementsAre(TRectangulo{147, 42, 149, 63, kRojo}));
    // The ends come right to left here; the rectangle must still have x0 <= x1, or a loop over its
    // pixels would find none.
    EXPECT_THAT(rellenosDe(TLinea{320, 20, 280, 20, 3, kAzul}),
                ElementsAre(TRectangulo{280, 19, 320, 21, kAzul}));
    // An even width leans up and left; width 1 is the line itself.
    EXPECT_THAT(rellenosDe(TLinea{10, 5, 20, 5, 2, kNegro}),
                ElementsAre(TRectangulo{10, 4, 20, 5, kNegro}));
    EXPECT_THAT(rellenosDe(TLinea{7, 1, 7, 9, 1, kNegro}),
                ElementsAre(TRectangulo{7, 1, 7, 9, kNegro}));
    // A point is the pen's square.
    EXPECT_THAT(rellenosDe(TLinea{4, 4, 4, 4, 3, kNegro}),
                ElementsAre(TRectangulo{3, 3, 5, 5, kNegro}));
}

TEST(Rellenos, UnMarcoEsUnaBandaConLasEsquinasLlenas) {
    const TMarco marco{103, 68, 165, 89, 3, kRojo};
    const std::vector<TRectangulo> rellenos = rellenosDe(marco);
    for (const TRectangulo& r : rellenos) EXPECT_EQ(r.color, kRojo);
    // The pen is centred on the frame's outline, so the outer edge is one pixel further out: 103
    // to 165 becomes 102 to 166. Comparing pixel sets leaves rellenosDe free to split the band
    // into rectangles that overlap or not.
    EXPECT_EQ(pixelesDe(rellenos), banda(102, 67, 166, 90, 3));
}

// An empty list means the figure has no exact pixels, not that it draws nothing. A rectangle comes
// back as itself.
TEST(Rellenos, NiLosTextosNiUnaLineaInclinadaTienenPixelesExactos) {
    EXPECT_THAT(rellenosDe(TLinea{0, 0, 10, 5, 3, kNegro}), IsEmpty());
    EXPECT_THAT(rellenosDe(TTexto{"Respuesta", "MS Sans Serif", 8, 275, 35}), IsEmpty());
    EXPECT_THAT(rellenosDe(TRotulo{"RAM", "DejaVu Sans", 157, 177, 183, 186}), IsEmpty());
    EXPECT_THAT(rellenosDe(TRectangulo{1, 2, 3, 4, kVerde}),
                ElementsAre(TRectangulo{1, 2, 3, 4, kVerde}));
    // The square is centred on the point: 10 and 20 with width 3 give 9 to 11 and 19 to 21.
    EXPECT_EQ(esquinaDe(10, 20, 3, kAzul), (TRectangulo{9, 19, 11, 21, kAzul}));
}

// Everything the base picture fills, and its labels.
struct Base {
    Pixeles negro;
    std::vector<TRotulo> rotulos;
};

// Splits figurasBase() in two: labels are kept whole, because rellenosDe gives no pixels for them,
// and the rest is merged into one set. The colour check inside runs in each test that calls this.
Base base() {
    Base b;
    for (const TFigura& f : figurasBase()) {
        if (const auto* r = std::get_if<TRotulo>(&f)) {
            b.rotulos.push_back(*r);
            continue;
        }
        for (const TRectangulo& r : rellenosDe(f)) {
            EXPECT_EQ(r.color, kNegro);
            const Pixeles p = pixelesDe({r});
            b.negro.insert(p.begin(), p.end());
        }
    }
    return b;
}

TEST(Base, SeisCajasConBordesDeDosPixelesYSusCanales) {
    Pixeles esperado;
    // Outer corners of each box, inclusive; the two pixels of border go inwards.
    const int cajas[][4] = {{142, 19, 197, 40},   {100, 65, 168, 92},  {171, 65, 239, 92},
                            {115, 116, 224, 144}, {79, 168, 262, 196}, {35, 219, 312, 247}};
    for (const auto& c : cajas) {
        const Pixeles borde = banda(c[0], c[1], c[2], c[3], 2);
        esperado.insert(borde.begin(), borde.end());
    }
    // Four one-pixel vertical lines for each link, a pair for each of its two channels. The rows
    // run into the borders at both ends: 39 to 66 starts on the CPU's bottom border (39, 40) and
    // ends on the caches' top border (65, 66).
    const struct {
        int columnas[4];
        int y0, y1;
    } enlaces[] = {
        {{146, 150, 157, 161}, 39, 66},   {{178, 182, 189, 193}, 39, 66},
        {{146, 150, 157, 161}, 91, 117},  {{178, 182, 189, 193}, 91, 117},
        {{162, 166, 173, 177}, 143, 169}, {{162, 166, 173, 177}, 195, 220},
    };
    for (const auto& e : enlaces)
        for (int x : e.columnas)
            for (int y = e.y0; y <= e.y1; ++y) esperado.insert({x, y});
    // Set equality catches a stray pixel as well as a missing one.
    EXPECT_EQ(base().negro, esperado);
}

// ElementsAre also fixes the order of the labels. Their extents matter beyond this test, since the
// overlays are checked against them.
TEST(Base, LosRotulosYSusExtensiones) {
    EXPECT_THAT(base().rotulos,
                ElementsAre(TRotulo{"CPU", "DejaVu Sans", 158, 25, 182, 34},
                            TRotulo{"Cache Código", "DejaVu Sans", 107, 73, 163, 82},
                            TRotulo{"Cache Datos", "DejaVu Sans", 178, 74, 230, 80},
                            TRotulo{"Cache L2", "DejaVu Sans", 146, 124, 198, 133},
                            TRotulo{"RAM", "DejaVu Sans", 157, 177, 183, 186},
                            TRotulo{"Disco", "DejaVu Sans", 154, 228, 184, 237}));
}

TEST(Leyenda, TresLineasDeMuestraConSuTextoEncima) {
    EXPECT_THAT(figurasLeyenda(),
                ElementsAre(TFigura(TLinea{280, 20, 320, 20, 3, kRojo}),
                            TFigura(TLinea{280, 50, 320, 50, 3, kVerde}),
                            TFigura(TLinea{280, 80, 320, 80, 3, kAzul}),
                            TFigura(TTexto{"Pedido de lectura", "MS Sans Serif", 8, 260, 5}),
                            TFigura(TTexto{"Respuesta", "MS Sans Serif", 8, 275, 35}),
                            TFigura(TTexto{"Pedido de escritura", "MS Sans Serif", 8, 254, 65})));
    // Its corner of the base picture is empty.
    for (const auto& [x, y] : base().negro) EXPECT_FALSE(x >= 254 && x <= 320 && y >= 5 && y <= 81);
}

// An overlay and the figure expected for it when drawn in green.
struct Trazado {
    TTrazo trazo;
    TFigura figura;
};

class Trazos : public ::testing::TestWithParam<Trazado> {};

// carril and marco build the expected figures with kVerde, so the same colour has to be asked for
// here.
TEST_P(Trazos, CadaUnoEnSuLugar) {
    EXPECT_EQ(figuraDe(GetParam().trazo, kVerde), GetParam().figura);
}

// Every overlay lies on white: inside a channel or the band just inside a border, clear of the
// labels' extents.
TEST_P(Trazos, SobreBlancoYLejosDeLosRotulos) {
    // The red passed below has no effect on the result, because only positions are compared.
    const Base b = base();
    for (const auto& [x, y] : pixelesDe(rellenosDe(figuraDe(GetParam().trazo, kRojo)))) {
        EXPECT_FALSE(b.negro.contains({x, y})) << x << "," << y;
        for (const TRotulo& r : b.rotulos)
            EXPECT_FALSE(x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) << x << "," << y;
    }
}

// With width 3, a lane at x = 148 fills columns 147 to 149, exactly the white between the channel
// lines at 146 and 150.
TFigura carril(int x, int arriba, int abajo) { return TLinea{x, arriba, x, abajo, 3, kVerde}; }
// Takes left, right, top, bottom, while TMarco is filled as left, top, right, bottom; mind the
// order when adding a case.
TFigura marco(int izquierda, int derecha, int arriba, int abajo) {
    return TMarco{izquierda, arriba, derecha, abajo, 3, kVerde};
}

// Lanes stop short of the borders: rows 42 to 63 leave 41 and 64 white between the borders at 40
// and 65. Frames touch the border from inside: MarcoCodigo fills from column 102, right after the
// border's 100 and 101, and its inner edge at 104 stays clear of the label starting at 107.
INSTANTIATE_TEST_SUITE_P(
    DiecisieteTrazos, Trazos,
    ::testing::Values(Trazado{TTrazo::PedidoCPUCodigo, carril(148, 42, 63)},
                      Trazado{TTrazo::RespuestaCodigoCPU, carril(159, 42, 63)},
                      Trazado{TTrazo::PedidoCPUDatos, carril(180, 42, 63)},
                      Trazado{TTrazo::RespuestaDatosCPU, carril(191, 42, 63)},
                      Trazado{TTrazo::PedidoCodigoL2, carril(148, 94, 114)},
                      Trazado{TTrazo::RespuestaL2Codigo, carril(159, 94, 114)},
                      Trazado{TTrazo::PedidoDatosL2, carril(180, 94, 114)},
                      Trazado{TTrazo::RespuestaL2Datos, carril(191, 94, 114)},
                      Trazado{TTrazo::PedidoL2RAM, carril(164, 146, 166)},
                      Trazado{TTrazo::RespuestaRAML2, carril(175, 146, 166)},
                      Trazado{TTrazo::PedidoRAMDisco, carril(164, 198, 217)},
                      Trazado{TTrazo::RespuestaDiscoRAM, carril(175, 198, 217)},
                      Trazado{TTrazo::MarcoCodigo, marco(103, 165, 68, 89)},
                      Trazado{TTrazo::MarcoDatos, marco(174, 236, 68, 89)},
                      Trazado{TTrazo::MarcoL2, marco(118, 221, 119, 141)},
                      Trazado{TTrazo::MarcoRAM, marco(82, 259, 171, 193)},
                      Trazado{TTrazo::MarcoDisco, marco(38, 309, 222, 244)}));

// A set keeps one of each value, so its size counts the distinct overlays in kTrazos; the suite
// above has a case for the same seventeen.
TEST(Trazos, LaListaLosTieneATodosUnaVez) {
    std::set<TTrazo> distintos(kTrazos.begin(), kTrazos.end());
    EXPECT_EQ(distintos.size(), size_t{17});
}

// Two lanes in one column, the code cache's box between them: its borders stay black.
TEST(Trazos, LosQueCompartenColumnaNoTocanElBorde) {
    const Pixeles arriba = pixelesDe(rellenosDe(figuraDe(TTrazo::RespuestaCodigoCPU, kVerde)));
    const Pixeles abajo = pixelesDe(rellenosDe(figuraDe(TTrazo::RespuestaL2Codigo, kVerde)));
    for (int y : {65, 66, 91, 92}) {
        EXPECT_FALSE(arriba.contains({159, y}));
        EXPECT_FALSE(abajo.contains({159, y}));
        // Column 159 lies between the channel lines at 157 and 161, so the black found here
        // belongs to the box's border alone.
        EXPECT_TRUE(base().negro.contains({159, y}));
    }
}

// The overlays come last and in the order given, which is the order a painter of the list would
// draw them in.
TEST(Diagrama, LaBaseLaLeyendaYLosSobrepuestosEnOrden) {
    const std::vector<TFigura> figuras =
        figurasDiagrama({{TTrazo::MarcoRAM, kRojo}, {TTrazo::PedidoL2RAM, kAzul}});
    const size_t fijas = figurasBase().size() + figurasLeyenda().size();
    // This has to stop the test on failure, because the indexing below relies on the two extra
    // figures.
    ASSERT_EQ(figuras.size(), fijas + 2);
    EXPECT_EQ(std::vector<TFigura>(figuras.begin(), figuras.begin() + figurasBase().size()),
              figurasBase());
    EXPECT_EQ(figuras[fijas], figuraDe(TTrazo::MarcoRAM, kRojo));
    EXPECT_EQ(figuras[fijas + 1], figuraDe(TTrazo::PedidoL2RAM, kAzul));
    // With no overlays, the base and the legend remain.
    EXPECT_EQ(figurasDiagrama({}).size(), fijas);
}

}  // namespace
}  // namespace piramide
