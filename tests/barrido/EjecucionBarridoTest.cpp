#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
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
    // Two organisations by four sizes give 8 points. The last axis moves first, so index 1 is the
    // first organisation with 128 and index 3 the same one with 100.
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
    // Refused points count as done too: the total is all 8, index 3 among them.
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

// A file's points count what each counts alone, whether they share one reading of it (points that
// reduce its addresses alike: sizes of the L2) or each reads it on its own (the disk's faces
// change the address range), with generated requests after the file's and a random L2.
TEST(BarridoDeArchivo, CadaPuntoCuentaLoQueCuentaSolo) {
    const std::string ruta =
        (std::filesystem::temp_directory_path() / "piramide-barrido-archivo.txt").string();
    {
        std::mt19937 azar(7);
        std::ofstream archivo(ruta, std::ios::binary);
        for (int i = 0; i < 3000; ++i) {
            const auto tipo = 1 + azar() % 3;
            const auto direccion = azar() % 16 == 0 ? azar() % (1u << 26) : azar() % 600;
            archivo << tipo << ' ' << direccion << '\n';
        }
    }
    TTrazaCorridas traza(ruta);
    TArchivoConfiguracion base;
    base.configuracion.asignar("CL2Tipo", "Asociativa total");
    base.configuracion.asignar("CL2PolReemplazo", "Aleatoria");
    TCorridaBarrido corrida;
    corrida.traza = &traza;
    corrida.generar = 300;
    corrida.semilla = 3;
    const auto resumen = [](const TSesion& s) { return s.resultados().ETiempoAcceso; };
    for (const TEjeBarrido& eje : {TEjeBarrido{"EL2Tamanio", {"64", "128", "256", "512"}},
                                   TEjeBarrido{"EDiscoCaras", {"1", "2"}}}) {
        const auto leidos = puntosBarrido(base, {eje});
        ASSERT_FALSE(leidos.error);
        const TResultadoBarrido todos = correrBarrido(leidos.puntos, corrida, resumen, 3);
        ASSERT_FALSE(todos.error) << *todos.error;
        ASSERT_EQ(todos.puntos.size(), leidos.puntos.size());
        for (size_t i = 0; i < leidos.puntos.size(); ++i) {
            const TResultadoBarrido solo = correrBarrido({leidos.puntos[i]}, corrida, resumen, 1);
            ASSERT_FALSE(solo.error) << *solo.error;
            ASSERT_TRUE(todos.puntos[i].corrido) << eje.campo << " " << i;
            EXPECT_EQ(todos.puntos[i].resumen, solo.puntos[0].resumen) << eje.campo << " " << i;
            EXPECT_EQ(todos.puntos[i].medidas, solo.puntos[0].medidas) << eje.campo << " " << i;
        }
        // The file's requests past the range are left out: with one face, more of them.
        if (eje.campo == "EDiscoCaras") {
            EXPECT_LT(todos.puntos[0].medidas.pedidos, todos.puntos[1].medidas.pedidos);
        }
    }
    std::filesystem::remove(ruta);
}

TEST(PuntosBarrido, RechazaUnCampoDesconocidoYDemasiadosPuntos) {
    const TArchivoConfiguracion base;
    EXPECT_EQ(puntosBarrido(base, {{"ENada", {"1"}}}).error,
              "Barrido: campo desconocido: \"ENada\"");
    // 101 by 101 values make 10201 combinations, past the limit of 10000; repeated values count
    // like different ones.
    const std::vector<std::string> cien(101, "64");
    EXPECT_EQ(puntosBarrido(base, {{"EL2Tamanio", cien}, {"ECodTamanio", cien}}).error,
              "Barrido: más de 10000 puntos");
}

}  // namespace
}  // namespace piramide
