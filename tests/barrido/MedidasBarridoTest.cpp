// A point's measures against a single run of its configuration, request by request as the window
// processes them, with the same seed.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "barrido/EjecucionBarrido.h"
#include "barrido/PuntosBarrido.h"
#include "barrido/TrazasBarrido.h"
#include "modelo/Azar.h"

namespace piramide {
namespace {

constexpr uint32_t kSemilla = 21;

// The requests of the workload: the configuration's generator, or a list like a loaded trace's.
struct Carga {
    const char* nombre;
    bool traza;
};

std::vector<TPedido> trazaDePrueba() {
    std::vector<TPedido> pedidos;
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        for (int32_t i = 0; i < 300; i += 7) pedidos.push_back({1 + i % 3, (i * 13) % 1500});
    }
    return pedidos;
}

// Every organisation of the data cache and of the L2, each L2 with random replacement, in caches
// small enough to replace and to conflict; misses classified, as the window asks.
class MedidasBarrido : public ::testing::TestWithParam<Carga> {
  protected:
    void SetUp() override {
        TConfiguracion& c = base_.configuracion;
        c.asignar("CL2PolReemplazo", "Aleatoria");
        c.asignar("CDatosPolReemplazo", "Aleatoria");
        c.asignar("EL2Vias", "2");
        c.asignar("EDatosVias", "2");
        c.asignar("EDatosTamanio", "64");
        const auto leidos = puntosBarrido(
            base_, {{"CL2Tipo", {"Mapeo directo", "Asociativa por conjuntos", "Asociativa total"}},
                    {"CDatosTipo", {"Mapeo directo", "Asociativa total"}},
                    {"EL2Tamanio", {"128", "100"}}});
        ASSERT_FALSE(leidos.error);
        puntos_ = leidos.puntos;
        corrida_.semilla = kSemilla;
        corrida_.clasificarFallos = true;
        if (GetParam().traza) {
            traza_ = trazaDePrueba();
            corrida_.pedidos.assign(puntos_.size(), &traza_);
        } else {
            corrida_.generar = 700;
        }
    }

    // The window's way: assembly, the seed, then each request with its timeline.
    TMedidasPunto corridaSola(const TArchivoConfiguracion& configuracion) const {
        TSesion sesion('.', TConfiguracion(), true);
        sesion.fijarTamPalabra(configuracion.tamPalabra);
        sesion.fijarFrecuencia(configuracion.frecuencia);
        EXPECT_TRUE(sesion.Aplicar(configuracion.configuracion).hecho);
        semilla = kSemilla;
        for (const TPedido& pedido : traza_) sesion.ProcesarPedido(pedido);
        for (int32_t i = 0; i < corrida_.generar; ++i) sesion.ObtenerYProcesarPedido();
        return medirSesion(sesion);
    }

    TArchivoConfiguracion base_;
    std::vector<TPuntoBarrido> puntos_;
    std::vector<TPedido> traza_;
    TCorridaBarrido corrida_;
};

TEST_P(MedidasBarrido, CadaPuntoMideLoQueSuCorridaSola) {
    const auto resultados = correrBarrido(puntos_, corrida_, {}, 4);
    ASSERT_EQ(resultados.size(), 12u);
    int64_t conflictos = 0;
    for (size_t i = 0; i < puntos_.size(); ++i) {
        SCOPED_TRACE(puntos_[i].campos[0].second + " / " + puntos_[i].campos[1].second + " / " +
                     puntos_[i].campos[2].second);
        if (puntos_[i].campos[2].second == "100") {  // no multiple of the block: refused
            EXPECT_FALSE(resultados[i].corrido);
            EXPECT_EQ(resultados[i].errores, puntos_[i].errores);
            continue;
        }
        ASSERT_TRUE(resultados[i].corrido);
        const TMedidasPunto& medidas = resultados[i].medidas;
        EXPECT_EQ(medidas, corridaSola(puntos_[i].configuracion));
        EXPECT_GT(medidas.pedidos, 0);
        for (Nivel cache : {Nivel::CacheCodigo, Nivel::CacheDatos, Nivel::CacheL2}) {
            const TMedidasNivel& n = medidas.de(cache);
            ASSERT_TRUE(n.causas);
            EXPECT_EQ(n.causas->obligatorios + n.causas->capacidad + n.causas->conflicto, n.fallos);
            conflictos += n.causas->conflicto;
        }
        EXPECT_FALSE(medidas.de(Nivel::RAM).causas);
    }
    // The trace comes back to its addresses, so the direct-mapped points conflict; the random
    // generator's addresses spread over the whole range and hardly repeat.
    if (GetParam().traza) {
        EXPECT_GT(conflictos, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cargas, MedidasBarrido,
                         ::testing::Values(Carga{"generados", false}, Carga{"traza", true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(MedidasNivel, LaTasaDeAciertosNecesitaAccesos) {
    EXPECT_FALSE(TMedidasNivel{}.tasaAciertos());
    const TMedidasNivel nivel{8, 6, 2, {}};
    EXPECT_DOUBLE_EQ(*nivel.tasaAciertos(), 0.75);
}

// The window shows each point as it finishes and keeps them when the rest is cancelled.
TEST(ControlBarrido, CadaPuntoTerminadoSeAvisaUnaVezYElCanceladoNo) {
    TArchivoConfiguracion base;
    const auto leidos =
        puntosBarrido(base, {{"EL2Tamanio", {"128", "256", "100", "512", "1024", "2048"}}});
    TCorridaBarrido corrida;
    corrida.generar = 20000;
    corrida.semilla = 3;
    TControlBarrido control;
    std::mutex cerrojo;
    std::vector<size_t> avisados;
    control.terminado = [&](size_t i, const TResultadoPunto& r) {
        const std::lock_guard bloqueo(cerrojo);
        avisados.push_back(i);
        EXPECT_TRUE(r.corrido || !r.errores.empty());
        // Cancelled once three points are done: the next ones never start.
        if (avisados.size() == 3) control.cancelar = true;
    };
    const auto resultados = correrBarrido(leidos.puntos, corrida, {}, 1, &control);
    EXPECT_EQ(avisados, (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(control.hechos.load(), 3u);
    EXPECT_TRUE(resultados[1].corrido);
    EXPECT_FALSE(resultados[2].errores.empty());
    for (size_t i = 3; i < resultados.size(); ++i) {
        EXPECT_FALSE(resultados[i].corrido);
        EXPECT_TRUE(resultados[i].errores.empty());
    }
}

// Points that reduce byte addresses alike share one reading; the standard input is read once.
TEST(TrazasBarrido, UnaLecturaPorRango) {
    TArchivoConfiguracion base;
    const auto leidos = puntosBarrido(base, {{"EDiscoPistas", {"1024", "512", "1024", "x"}}});
    ASSERT_FALSE(leidos.error);
    for (const bool unaLectura : {false, true}) {
        std::vector<int32_t> leidosRangos;
        const auto leer = [&](int32_t rango, std::vector<TPedido>& pedidos) {
            leidosRangos.push_back(rango);
            pedidos.push_back({1, rango - 1});
            return std::optional<std::string>();
        };
        TTrazasBarrido trazas;
        TCorridaBarrido corrida;
        EXPECT_FALSE(leerTrazasBarrido(leidos.puntos, leer, unaLectura, trazas, corrida));
        ASSERT_EQ(corrida.pedidos.size(), 4u);
        EXPECT_EQ(corrida.pedidos[0], corrida.pedidos[2]);
        if (unaLectura) {
            EXPECT_EQ(leidosRangos.size(), 1u);
            EXPECT_EQ(corrida.pedidos[1], corrida.pedidos[0]);
        } else {
            // The refused point reads a range of its own, of one word.
            EXPECT_EQ(leidosRangos.size(), 3u);
            EXPECT_NE(corrida.pedidos[1], corrida.pedidos[0]);
            EXPECT_EQ(corrida.pedidos[3]->front().direccion, 0);
        }
    }
}

TEST(TrazasBarrido, ElPrimerErrorDeLecturaDetieneTodo) {
    const auto leidos = puntosBarrido(TArchivoConfiguracion(), {{"EL2Tamanio", {"128", "256"}}});
    int lecturas = 0;
    TTrazasBarrido trazas;
    TCorridaBarrido corrida;
    const auto error = leerTrazasBarrido(
        leidos.puntos,
        [&](int32_t, std::vector<TPedido>&) {
            ++lecturas;
            return std::optional<std::string>("No se pudo abrir traza.din");
        },
        false, trazas, corrida);
    EXPECT_EQ(error, "No se pudo abrir traza.din");
    EXPECT_EQ(lecturas, 1);
}

}  // namespace
}  // namespace piramide
