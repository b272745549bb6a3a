#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "barrido/EjecucionBarrido.h"
#include "barrido/PuntosBarrido.h"

namespace piramide {
namespace {

// Random replacement in a small L2, over requests from the random generator: every draw comes
// from the running thread's sequence.
class Barrido : public ::testing::Test {
  protected:
    void SetUp() override {
        base_.configuracion.asignar("CL2PolReemplazo", "Aleatoria");
        const auto leidos =
            puntosBarrido(base_, {{"CL2Tipo", {"Asociativa total", "Asociativa por conjuntos"}},
                                  {"EL2Tamanio", {"64", "128", "256", "100"}}});
        ASSERT_FALSE(leidos.error);
        puntos_ = leidos.puntos;
        corrida_.generar = 500;
        corrida_.semilla = 5;
    }

    std::vector<std::string> resumenes(unsigned hilos, TControlBarrido* control = nullptr) {
        std::vector<std::string> r;
        for (const auto& p : correrBarrido(puntos_, corrida_, tiempoMedio, hilos, control).puntos) {
            r.push_back(p.corrido ? p.resumen : "rechazado");
        }
        return r;
    }

    static std::string tiempoMedio(const TSesion& sesion) {
        return sesion.resultados().ETiempoAcceso + " " +
               std::to_string(sesion.simulador().estadisticas(Nivel::CacheL2).aciertos);
    }

    TArchivoConfiguracion base_;
    std::vector<TPuntoBarrido> puntos_;
    TCorridaBarrido corrida_;
};

TEST_F(Barrido, LosPuntosVanEnOrdenConSusCamposDeLaBase) {
    ASSERT_EQ(puntos_.size(), 8u);
    EXPECT_EQ(puntos_[1].campos, (std::vector<std::pair<std::string, std::string>>{
                                     {"CL2Tipo", "Asociativa total"}, {"EL2Tamanio", "128"}}));
    EXPECT_EQ(puntos_[1].configuracion.configuracion["EL2Tamanio"], "128");
    EXPECT_EQ(puntos_[1].configuracion.configuracion["CL2PolReemplazo"], "Aleatoria");
    EXPECT_TRUE(puntos_[1].errores.empty());
    // 100 is no multiple of the block: the point keeps the validation's messages.
    EXPECT_FALSE(puntos_[3].errores.empty());
}

TEST_F(Barrido, UnHiloYVariosDanLoMismo) {
    const auto uno = resumenes(1);
    EXPECT_EQ(resumenes(8), uno);
    EXPECT_EQ(uno[3], "rechazado");
    EXPECT_NE(uno[0], "rechazado");
}

TEST_F(Barrido, ElProgresoCuentaCadaPuntoTerminado) {
    TControlBarrido control;
    resumenes(3, &control);
    EXPECT_EQ(control.hechos.load(), puntos_.size());
}

TEST_F(Barrido, CanceladoNoCorreNadaMas) {
    TControlBarrido control;
    control.cancelar = true;
    for (const auto& p : correrBarrido(puntos_, corrida_, tiempoMedio, 2, &control).puntos) {
        EXPECT_FALSE(p.corrido);
    }
    EXPECT_EQ(control.hechos.load(), 0u);
}

TEST(PuntosBarrido, RechazaUnCampoDesconocidoYDemasiadosPuntos) {
    const TArchivoConfiguracion base;
    EXPECT_EQ(puntosBarrido(base, {{"ENada", {"1"}}}).error,
              "Barrido: campo desconocido: \"ENada\"");
    const std::vector<std::string> cien(101, "64");
    EXPECT_EQ(puntosBarrido(base, {{"EL2Tamanio", cien}, {"ECodTamanio", cien}}).error,
              "Barrido: más de 10000 puntos");
}

}  // namespace
}  // namespace piramide
