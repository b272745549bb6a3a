/*
 * Checks the basic contract of a timeline with short, hand-added phases: which phases are kept,
 * how two timelines are joined and how totals follow. A local helper adds each phase under one
 * fixed seal, and the results are compared as rendered rows or through evento() and totalCiclos().
 * A separate table of cases covers the text that lists a run of word numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Renglones.h"
#include "simulacion/LineaTiempo.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

using prueba::renglones;

// Requester, level and operation; the rows show the level first, as "Cache Datos|CPU|Lectura".
constexpr TSello kSelloDatos{kCodigoCPU, kCodigoCacheDatos, kCodigoLectura};

// A phase of the data cache's read, as the engine adds it: a description kind and its cycles.
void agregar(TLineaTiempo& linea, Descripcion descripcion, int32_t ciclos) {
    linea.agregar(kSelloDatos, descripcion, kAccionTrabajo, ciclos);
}

// The zero and the negative phase must vanish from both the rows and the total: 3 + 1 = 4, where
// adding the -2 would give 2.
TEST(LineaTiempo, AgregarDejaFueraLasFasesSinCiclos) {
    TLineaTiempo linea;
    agregar(linea, Descripcion::Fallo, 3);
    agregar(linea, Descripcion::LeyendoLaPalabra, 0);
    agregar(linea, Descripcion::ModificandoElBloque, -2);
    agregar(linea, Descripcion::EnviandoRespuesta, 1);

    EXPECT_EQ(renglones(linea),
              (std::vector<std::string>{
                  "Cache Datos|CPU|Lectura|Fallo: buscando ubicación para el bloque|0|3",
                  "Cache Datos|CPU|Lectura|Enviando respuesta|0|1"}));
    EXPECT_EQ(linea.totalCiclos(), 4);
}

// The source's events go after the destination's in their own order, and the totals add up as 2 +
// 5 + 7 = 14. The source must end with no events and a total of 0.
TEST(LineaTiempo, ConcatenarAgregaAlFinalEnOrdenYSumaLosTotales) {
    TLineaTiempo destino;
    agregar(destino, Descripcion::Fallo, 2);
    TLineaTiempo fuente;
    agregar(fuente, Descripcion::LeyendoLaPalabra, 5);
    agregar(fuente, Descripcion::EnviandoRespuesta, 7);

    concatenar(destino, std::move(fuente));

    ASSERT_EQ(destino.cantidad(), 3);
    EXPECT_EQ(destino.evento(0).descripcion, "Fallo: buscando ubicación para el bloque");
    EXPECT_EQ(destino.evento(1).descripcion, "Leyendo la palabra");
    EXPECT_EQ(destino.evento(2).descripcion, "Enviando respuesta");
    EXPECT_EQ(destino.totalCiclos(), 14);
    EXPECT_TRUE(fuente.vacia());
    EXPECT_EQ(fuente.totalCiclos(), 0);
}

// Covers both sides: an empty source adds nothing, and an empty destination takes over the
// source's event and its 4 cycles.
TEST(LineaTiempo, ConcatenarUnaVaciaNoCambiaElDestino) {
    TLineaTiempo destino;
    agregar(destino, Descripcion::Fallo, 2);
    concatenar(destino, TLineaTiempo{});
    EXPECT_EQ(renglones(destino),
              (std::vector<std::string>{
                  "Cache Datos|CPU|Lectura|Fallo: buscando ubicación para el bloque|0|2"}));
    EXPECT_EQ(destino.totalCiclos(), 2);

    TLineaTiempo vacia;
    TLineaTiempo fuente;
    agregar(fuente, Descripcion::LeyendoLaPalabra, 4);
    concatenar(vacia, std::move(fuente));
    EXPECT_EQ(vacia.cantidad(), 1);
    EXPECT_EQ(vacia.totalCiclos(), 4);
}

// The first word, how many words to list and the expected text.
struct CasoPals {
    int32_t primero;
    int32_t cantidad;
    const char* texto;
};

class MostrarPals : public testing::TestWithParam<CasoPals> {};

TEST_P(MostrarPals, EscribeLaSerieDePalabras) {
    EXPECT_EQ(mostrarPals(GetParam().primero, GetParam().cantidad), GetParam().texto);
}

// A count of 0 or below still writes the first number. The last case ends at the largest int32_t,
// so computing one number past the end in 32 bits would overflow.
INSTANTIATE_TEST_SUITE_P(Casos, MostrarPals,
                         testing::Values(CasoPals{1, 1, "1"}, CasoPals{1, 2, "1 y 2"},
                                         CasoPals{1, 3, "1,2 y 3"}, CasoPals{1, 4, "1,2,3 y 4"},
                                         CasoPals{9, 4, "9,10,11 y 12"},
                                         CasoPals{5, 8, "5,6,7,8,9,10,11 y 12"},
                                         CasoPals{7, 0, "7"}, CasoPals{7, -3, "7"},
                                         CasoPals{-2, 3, "-2,-1 y 0"},
                                         CasoPals{2147483646, 2, "2147483646 y 2147483647"}));

}  // namespace
}  // namespace piramide
