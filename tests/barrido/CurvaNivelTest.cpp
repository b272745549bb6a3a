// A cache's miss-rate curve against the sweep of its size: on random configurations (LRU sets and
// fully associative, direct mapping; reads and writes; every write policy) each size of the curve
// is what that size's sweep point counts at the cache, and what one pass cannot serve is refused
// or simulated.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../simulacion/JerarquiasAlAzar.h"
#include "barrido/CurvaNivel.h"
#include "configuracion/CampoEscrito.h"
#include "modelo/Catalogo.h"

namespace piramide {
namespace {

// The fields of one cache page, by the prefix of their names.
struct Pagina {
    Nivel cache;
    std::string prefijo;  // "Cod", "Datos", "L2"
};
const std::vector<Pagina> kPaginas = {
    {Nivel::CacheCodigo, "Cod"}, {Nivel::CacheDatos, "Datos"}, {Nivel::CacheL2, "L2"}};

void escribir(TArchivoConfiguracion& a, const std::string& campo, const std::string& texto) {
    ASSERT_EQ(escribirCampo(a.configuracion, campo, texto), std::nullopt) << campo << "=" << texto;
}

// A random small cache on its page; the curve's cache replaces the least recently used. vias: the
// ways of a set-associative cache, 1 for the others.
void cacheAlAzar(Azaroso& azar, TArchivoConfiguracion& a, const Pagina& p, int32_t tamBloque,
                 bool curva, bool reemplazoAlAzar, int32_t& vias) {
    const Organizacion tipo = azar.de(kOrganizaciones);
    vias = tipo == Organizacion::AsociativaConjuntos ? azar.de(std::vector<int32_t>{1, 2, 4}) : 1;
    escribir(a, "C" + p.prefijo + "Tipo", std::string(textoEleccion(tipo)));
    escribir(a, "E" + p.prefijo + "Vias", std::to_string(vias));
    escribir(a, "E" + p.prefijo + "Tamanio",
             std::to_string(vias * tamBloque * azar.de(std::vector<int32_t>{1, 2, 4, 8})));
    escribir(a, "C" + p.prefijo + "PolReemplazo",
             std::string(textoEleccion(curva || !reemplazoAlAzar ? PoliticaReemplazo::LRU
                                                                 : azar.de(kReemplazos))));
    if (p.cache == Nivel::CacheCodigo) return;  // its write policies are fixed
    escribir(a, "C" + p.prefijo + "PolEscAcierto", std::string(textoEleccion(azar.de(kAciertos))));
    // Mostly with write allocation, which one pass always serves.
    escribir(a, "C" + p.prefijo + "PolEscFallo",
             std::string(textoEleccion(azar.entre(0, 3) == 0 ? EscrituraFallo::NoUbicacion
                                                             : EscrituraFallo::Ubicacion)));
}

struct Experimento {
    TArchivoConfiguracion base;
    Nivel cache;
    std::vector<std::string> tamanios;
    std::vector<TPedido> traza;
    int32_t generar = 0;
    bool clasificar = false;
};

Experimento alAzar(Azaroso& azar) {
    Experimento e;
    const Pagina& curva = azar.de(kPaginas);
    e.cache = curva.cache;
    e.clasificar = azar.entre(0, 1) == 1;
    const int32_t tamBloque = azar.de(std::vector<int32_t>{1, 2, 4, 8});
    escribir(e.base, "ECodTamBloque", std::to_string(tamBloque));  // all three take it
    // Generated requests, with a first-level curve, cannot follow an L2 that draws.
    const bool generados = azar.entre(0, 3) == 0;
    if (generados) {
        escribir(e.base, "RBSecuenciales", "1");
        escribir(e.base, "EGInicio", std::to_string(azar.entre(0, 100)));
        escribir(e.base, "EGIncremento", std::to_string(azar.entre(0, 3)));
        e.generar = 1500;
    }
    int32_t vias = 1;  // the curve's cache's
    for (const Pagina& p : kPaginas) {
        const bool alAzarPermitido =
            !(generados && curva.cache != Nivel::CacheL2 && p.cache == Nivel::CacheL2);
        int32_t suyas = 1;
        cacheAlAzar(azar, e.base, p, tamBloque, p.cache == curva.cache, alAzarPermitido, suyas);
        if (p.cache == curva.cache) vias = suyas;
    }
    // A small RAM, so that pages are replaced too.
    escribir(e.base, "ERAMTamanio", "4096");
    escribir(e.base, "ERAMTamVirtual", "256");
    const int32_t unidad = tamBloque * vias;
    for (int i = 0; i < 5; ++i) {
        e.tamanios.push_back(
            std::to_string(unidad * azar.de(std::vector<int32_t>{1, 2, 3, 4, 8, 16, 32, 64})));
    }
    // Loops over a working set, now and then a block far away.
    for (int i = 0; i < 2500; ++i) {
        const int32_t tipo = azar.de(std::vector<int32_t>{1, 1, 2, 2, 3});
        const int32_t cerca = azar.entre(0, 300) + (tipo == 1 ? 0 : 4000);
        const int32_t direccion = azar.entre(0, 15) == 0 ? azar.entre(0, 1 << 20) : cerca;
        e.traza.push_back({tipo, direccion});
    }
    return e;
}

// An experiment's trace in a file named after the process and the running test, gone with it,
// that every run reads on its own.
class TrazaEnArchivo {
  public:
    explicit TrazaEnArchivo(const std::vector<TPedido>& pedidos) {
        const std::string nombre = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::string archivo = "piramide-curva-" + std::to_string(getpid()) + "-" + nombre;
        ruta_ = (std::filesystem::temp_directory_path() / (archivo + ".txt")).string();
        std::ofstream salida(ruta_, std::ios::binary);
        for (const TPedido& p : pedidos) salida << p.tipo << ' ' << p.direccion << '\n';
        salida.close();
        lectura_ = std::make_unique<TTrazaCorridas>(ruta_);
    }
    ~TrazaEnArchivo() { std::filesystem::remove(ruta_); }
    TTrazaCorridas* lectura() { return lectura_.get(); }

  private:
    std::string ruta_;
    std::unique_ptr<TTrazaCorridas> lectura_;
};

TCorridaBarrido corridaDe(const Experimento& e, TrazaEnArchivo* traza) {
    TCorridaBarrido c;
    if (e.generar == 0) c.traza = traza->lectura();
    c.generar = e.generar;
    c.semilla = 11;
    c.clasificarFallos = e.clasificar;
    return c;
}

TEST(CurvaNivel, CadaTamanioEsElPuntoDelBarridoDeSuTamanio) {
    Azaroso azar(2024);
    int pasadas = 0;
    int simuladas = 0;
    for (int vez = 0; vez < 70; ++vez) {
        const Experimento e = alAzar(azar);
        const TPlanCurva plan = planCurva(e.base, e.cache, e.tamanios, e.generar > 0, e.clasificar);
        ASSERT_FALSE(plan.rechazo) << *plan.rechazo;
        ASSERT_EQ(plan.puntos.size(), e.tamanios.size());
        std::unique_ptr<TrazaEnArchivo> traza;
        if (e.generar == 0) traza = std::make_unique<TrazaEnArchivo>(e.traza);
        const TCorridaBarrido corrida = corridaDe(e, traza.get());
        const TResultadoCurva resultado = correrCurva(plan, corrida, 2);
        ASSERT_FALSE(resultado.error) << *resultado.error;
        const auto& curva = resultado.puntos;
        const TResultadoBarrido leido = correrBarrido(plan.puntos, corrida, nullptr, 2);
        ASSERT_FALSE(leido.error) << *leido.error;
        const auto& barrido = leido.puntos;
        ASSERT_EQ(curva.size(), barrido.size());
        for (size_t i = 0; i < curva.size(); ++i) {
            const std::string donde = "experimento " + std::to_string(vez) + ", tamaño " +
                                      e.tamanios[i] + " de " + campoTamanioDe(e.cache);
            ASSERT_EQ(curva[i].corrido, barrido[i].corrido) << donde;
            if (!curva[i].corrido) {
                EXPECT_EQ(curva[i].errores, barrido[i].errores) << donde;
                continue;
            }
            EXPECT_EQ(curva[i].medidas, barrido[i].medidas.de(e.cache)) << donde;
            ++(plan.modo == ModoCurva::PasadaUnica ? pasadas : simuladas);
        }
    }
    // Most of the points came from the pass.
    EXPECT_GT(pasadas, 200);
    EXPECT_GT(simuladas, 0);
}

TArchivoConfiguracion conCampos(const std::vector<std::pair<std::string, std::string>>& campos) {
    TArchivoConfiguracion a;
    for (const auto& [campo, texto] : campos) escribir(a, campo, texto);
    return a;
}

TEST(CurvaNivel, RechazaElReemplazoAlAzar) {
    const auto a =
        conCampos({{"CDatosTipo", "Asociativa total"}, {"CDatosPolReemplazo", "Aleatoria"}});
    const TPlanCurva plan = planCurva(a, Nivel::CacheDatos, {"64", "128"}, false, false);
    ASSERT_TRUE(plan.rechazo);
    EXPECT_NE(plan.rechazo->find("reemplaza con «Aleatoria»"), std::string::npos) << *plan.rechazo;
    // Direct mapping has no replacement policy to speak of.
    const auto directo = conCampos({{"CDatosPolReemplazo", "Aleatoria"}});
    EXPECT_FALSE(planCurva(directo, Nivel::CacheDatos, {"64"}, false, false).rechazo);
}

// An L2 that draws as often as the data cache misses moves the generator's later requests.
TEST(CurvaNivel, RechazaPedidosGeneradosQueDependenDelTamanio) {
    const auto a =
        conCampos({{"CL2Tipo", "Asociativa total"}, {"CL2PolReemplazo", "Pseudoaleatoria"}});
    const TPlanCurva generados = planCurva(a, Nivel::CacheDatos, {"64"}, true, false);
    ASSERT_TRUE(generados.rechazo);
    EXPECT_NE(generados.rechazo->find("los pedidos generados cambian con el tamaño"),
              std::string::npos);
    // A trace does not move; nor does what the L2 itself receives.
    EXPECT_FALSE(planCurva(a, Nivel::CacheDatos, {"64"}, false, false).rechazo);
    auto l2 = a;
    escribir(l2, "CL2PolReemplazo", "LRU");
    escribir(l2, "CDatosTipo", "Asociativa total");
    escribir(l2, "CDatosPolReemplazo", "Aleatoria");
    EXPECT_FALSE(planCurva(l2, Nivel::CacheL2, {"512"}, true, false).rechazo);
}

TEST(CurvaNivel, SinUbicacionEnEscrituraAsociativaTotalSimulaCadaTamanio) {
    const auto a = conCampos({{"CDatosTipo", "Asociativa total"}});  // "No ubicación" at start-up
    const TPlanCurva plan = planCurva(a, Nivel::CacheDatos, {"64", "128"}, false, false);
    EXPECT_FALSE(plan.rechazo);
    EXPECT_EQ(plan.modo, ModoCurva::Simulacion);
    ASSERT_TRUE(plan.motivoSimulacion);
    // Direct mapping without classification needs no stack shared by the sizes.
    EXPECT_EQ(planCurva(TArchivoConfiguracion(), Nivel::CacheDatos, {"64"}, false, false).modo,
              ModoCurva::PasadaUnica);
    EXPECT_EQ(planCurva(TArchivoConfiguracion(), Nivel::CacheDatos, {"64"}, false, true).modo,
              ModoCurva::Simulacion);
}

// Validation lets a size written "00" through; the assembly refuses it, as in the sweep.
TEST(CurvaNivel, UnTamanioRechazadoLlevaLosMensajesDelBarrido) {
    const TArchivoConfiguracion a;
    const TPlanCurva plan = planCurva(a, Nivel::CacheL2, {"00", "100", "1024"}, true, false);
    ASSERT_FALSE(plan.rechazo);
    TCorridaBarrido corrida;
    corrida.generar = 50;
    corrida.semilla = 3;
    const auto curva = correrCurva(plan, corrida, 1).puntos;
    const auto barrido = correrBarrido(plan.puntos, corrida, nullptr, 1).puntos;
    ASSERT_EQ(curva.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(curva[i].corrido);
        EXPECT_FALSE(curva[i].errores.empty());
        EXPECT_EQ(curva[i].errores, barrido[i].errores);
    }
    EXPECT_TRUE(curva[2].corrido);
    EXPECT_EQ(curva[2].medidas, barrido[2].medidas.de(Nivel::CacheL2));
    EXPECT_EQ(plan.puntoCorrido, 2u);
}

TEST(CurvaNivel, NombraLasCaches) {
    EXPECT_EQ(cacheDeNombre("Cache Código"), Nivel::CacheCodigo);
    EXPECT_EQ(cacheDeNombre("Cache Codigo"), Nivel::CacheCodigo);
    EXPECT_EQ(cacheDeNombre("Cache Datos"), Nivel::CacheDatos);
    EXPECT_EQ(cacheDeNombre("Cache L2"), Nivel::CacheL2);
    EXPECT_EQ(cacheDeNombre("RAM"), std::nullopt);
    EXPECT_EQ(cacheDeNombre("cache datos"), std::nullopt);
    const TPlanCurva plan =
        planCurva(TArchivoConfiguracion(), Nivel::CacheDatos, {"64", "6x"}, false, false);
    ASSERT_TRUE(plan.rechazo);
    EXPECT_EQ(*plan.rechazo, "Curva: \"6x\" no es un tamaño en palabras");
}

}  // namespace
}  // namespace piramide
