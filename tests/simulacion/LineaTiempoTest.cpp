#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Renglones.h"
#include "simulacion/LineaTiempo.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

using prueba::renglones;

TDescriptor evento(const std::string& descripcion, int32_t ciclos) {
    return TDescriptor(kCPU, kCacheDatos, kLectura, descripcion, kAccionTrabajo, ciclos);
}

TEST(LineaTiempo, AgregarDejaFueraLasFasesSinCiclos) {
    TLineaTiempo linea;
    linea.agregar(evento("a", 3));
    linea.agregar(evento("cero", 0));
    linea.agregar(evento("negativa", -2));
    linea.agregar(evento("b", 1));

    EXPECT_EQ(renglones(linea), (std::vector<std::string>{"Cache Datos|CPU|Lectura|a|0|3",
                                                          "Cache Datos|CPU|Lectura|b|0|1"}));
    EXPECT_EQ(linea.totalCiclos(), 4);
}

TEST(LineaTiempo, ConcatenarAgregaAlFinalEnOrdenYSumaLosTotales) {
    TLineaTiempo destino;
    destino.agregar(evento("a", 2));
    TLineaTiempo fuente;
    fuente.agregar(evento("b", 5));
    fuente.agregar(evento("c", 7));

    concatenar(destino, std::move(fuente));

    ASSERT_EQ(destino.cantidad(), 3);
    EXPECT_EQ(destino.evento(0).descripcion, "a");
    EXPECT_EQ(destino.evento(1).descripcion, "b");
    EXPECT_EQ(destino.evento(2).descripcion, "c");
    EXPECT_EQ(destino.totalCiclos(), 14);
    EXPECT_TRUE(fuente.vacia());
    EXPECT_EQ(fuente.totalCiclos(), 0);
}

TEST(LineaTiempo, ConcatenarUnaVaciaNoCambiaElDestino) {
    TLineaTiempo destino;
    destino.agregar(evento("a", 2));
    concatenar(destino, TLineaTiempo{});
    EXPECT_EQ(renglones(destino), (std::vector<std::string>{"Cache Datos|CPU|Lectura|a|0|2"}));
    EXPECT_EQ(destino.totalCiclos(), 2);

    TLineaTiempo vacia;
    TLineaTiempo fuente;
    fuente.agregar(evento("b", 4));
    concatenar(vacia, std::move(fuente));
    EXPECT_EQ(vacia.cantidad(), 1);
    EXPECT_EQ(vacia.totalCiclos(), 4);
}

struct CasoPals {
    int32_t primero;
    int32_t cantidad;
    const char* texto;
};

class MostrarPals : public testing::TestWithParam<CasoPals> {};

TEST_P(MostrarPals, EscribeLaSerieDePalabras) {
    EXPECT_EQ(mostrarPals(GetParam().primero, GetParam().cantidad), GetParam().texto);
}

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
