// A point's measures against a single run of its configuration, request by request as the window
// processes them, with the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "barrido/EjecucionBarrido.h"
#include "barrido/PuntosBarrido.h"
#include "modelo/Azar.h"

namespace piramide {
namespace {

constexpr uint32_t kSemilla = 21;

// The requests of the workload: the configuration's generator, or a trace, in a file that every
// point reads on its own or on a stream fanned out to every point at once.
enum class Traza { Ninguna, Archivo, Flujo };
struct Carga {
    const char* nombre;
    Traza traza;
};

std::string textoDe(const std::vector<TPedido>& pedidos) {
    std::string texto;
    for (const TPedido& p : pedidos) {
        texto += std::to_string(p.tipo) + ' ' + std::to_string(p.direccion) + '\n';
    }
    return texto;
}

// A file named after the running test, gone with it.
class ArchivoDePrueba {
  public:
    explicit ArchivoDePrueba(const std::string& contenido) {
        std::string nombre = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(nombre.begin(), nombre.end(), '/', '-');  // a parameterised test's
        ruta_ = (std::filesystem::temp_directory_path() / ("piramide-barrido-" + nombre + ".txt"))
                    .string();
        std::ofstream(ruta_, std::ios::binary) << contenido;
    }
    ~ArchivoDePrueba() { std::filesystem::remove(ruta_); }
    const std::string& ruta() const { return ruta_; }

  private:
    std::string ruta_;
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
        if (GetParam().traza == Traza::Ninguna) {
            corrida_.generar = 700;
            return;
        }
        traza_ = trazaDePrueba();
        if (GetParam().traza == Traza::Archivo) {
            archivo_ = std::make_unique<ArchivoDePrueba>(textoDe(traza_));
            lectura_ = std::make_unique<TTrazaCorridas>(archivo_->ruta());
        } else {
            flujo_.str(textoDe(traza_));
            lectura_ = std::make_unique<TTrazaCorridas>("-", std::nullopt, &flujo_);
        }
        corrida_.traza = lectura_.get();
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
    std::unique_ptr<ArchivoDePrueba> archivo_;
    std::istringstream flujo_;
    std::unique_ptr<TTrazaCorridas> lectura_;
    TCorridaBarrido corrida_;
};

TEST_P(MedidasBarrido, CadaPuntoMideLoQueSuCorridaSola) {
    const TResultadoBarrido barrido = correrBarrido(puntos_, corrida_, {}, 4);
    EXPECT_FALSE(barrido.error);
    const auto& resultados = barrido.puntos;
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
    if (GetParam().traza != Traza::Ninguna) {
        EXPECT_GT(conflictos, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cargas, MedidasBarrido,
                         ::testing::Values(Carga{"generados", Traza::Ninguna},
                                           Carga{"archivo", Traza::Archivo},
                                           Carga{"entradaEstandar", Traza::Flujo}),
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
    const auto resultados = correrBarrido(leidos.puntos, corrida, {}, 1, &control).puntos;
    EXPECT_EQ(avisados, (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(control.hechos.load(), 3u);
    EXPECT_TRUE(resultados[1].corrido);
    EXPECT_FALSE(resultados[2].errores.empty());
    for (size_t i = 3; i < resultados.size(); ++i) {
        EXPECT_FALSE(resultados[i].corrido);
        EXPECT_TRUE(resultados[i].errores.empty());
    }
}

// A trace with a bad line, or one that cannot be opened, stops the sweep with its message, as it
// would stop a single run; read from a file by each point or from a stream shared by all.
TEST(TrazaBarrido, UnaTrazaQueNoSeLeeDetieneTodo) {
    const auto leidos = puntosBarrido(TArchivoConfiguracion(), {{"EL2Tamanio", {"128", "256"}}});
    const std::string mala = "1 5\n2 7\n2 x\n1 9\n";
    const std::string mensaje =
        "Línea 3 no válida: \"2 x\" (la dirección debe tener solo cifras decimales)";
    const ArchivoDePrueba archivo(mala);
    std::istringstream flujo(mala);
    TTrazaCorridas deArchivo(archivo.ruta());
    TTrazaCorridas deFlujo("-", std::nullopt, &flujo);
    TTrazaCorridas inexistente(archivo.ruta() + ".no");
    for (TTrazaCorridas* traza : {&deArchivo, &deFlujo, &inexistente}) {
        TCorridaBarrido corrida;
        corrida.traza = traza;
        const TResultadoBarrido r = correrBarrido(leidos.puntos, corrida, {}, 2);
        ASSERT_TRUE(r.error) << traza->nombre();
        if (traza == &inexistente) {
            EXPECT_NE(r.error->find(traza->nombre()), std::string::npos) << *r.error;
        } else {
            EXPECT_EQ(*r.error, mensaje) << traza->nombre();
        }
    }
}

// A point's failure (here, the memory of its hierarchy running out) reaches the caller instead
// of ending the process, and the other points stop.
TEST(TrazaBarrido, LaExcepcionDeUnPuntoLlegaAlQueLlama) {
    const auto leidos =
        puntosBarrido(TArchivoConfiguracion(), {{"EL2Tamanio", {"128", "256", "512"}}});
    TCorridaBarrido corrida;
    corrida.generar = 100;
    const TResumirPunto fallar = [](const TSesion&) -> std::string { throw std::bad_alloc(); };
    EXPECT_THROW(correrBarrido(leidos.puntos, corrida, fallar, 3), std::bad_alloc);
}

}  // namespace
}  // namespace piramide
