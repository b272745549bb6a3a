// The replacement policies through the hooks the organisations call: a group of four resident
// blocks, touched in a known order with Actualizar as every access does, then asked for a victim.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "modelo/Aleatorio.h"
#include "modelo/Azar.h"
#include "modelo/LRU.h"
#include "modelo/Pseudoaleatorio.h"
#include "modelo/Reemplazo.h"

namespace piramide {
namespace {

using Crear = std::unique_ptr<TStrategyReplace> (*)(int32_t cantLineas);

template <typename Politica>
std::unique_ptr<TStrategyReplace> Nueva(int32_t cantLineas) {
    return std::make_unique<Politica>(cantLineas);
}

// Four blocks in nodes 0 .. 3 holding the slots 5, 2, 7 and 3 (slots, not nodes, are what a victim
// names), all of one group, as a full set or a full cache keeps them.
class Grupo {
  public:
    static constexpr int32_t kLineas[] = {5, 2, 7, 3};

    Grupo() {
        for (int32_t linea : kLineas) residentes_.Agregar(TBloque(0, linea, linea, 0));
    }
    TRecencia recencia() { return TRecencia(residentes_, grupo_); }
    // One access per node, in order; -1 is an access that used no block.
    void Tocar(TStrategyReplace& politica, const std::vector<int32_t>& nodos) {
        for (int32_t nodo : nodos) politica.Actualizar(recencia(), nodo);
    }
    std::vector<int32_t> Edades() const {
        std::vector<int32_t> edades;
        for (int32_t nodo = 0; nodo < residentes_.cantidad(); ++nodo) {
            edades.push_back(residentes_.Edad(grupo_, nodo));
        }
        return edades;
    }

  private:
    TResidentes residentes_;
    TGrupoRecencia grupo_;
};

// Least recently used: the two variants follow one rule over the group they are handed.

struct CasoLRU {
    const char* nombre;
    std::vector<int32_t> toques;  // the nodes used, access by access
    int32_t victima;              // the slot displaced next
    std::vector<int32_t> edades;  // accesses since each node's last use
};

class VictimaLRU : public testing::TestWithParam<std::tuple<Crear, CasoLRU>> {};
class LRUSinBloques : public testing::TestWithParam<Crear> {};

TEST_P(VictimaLRU, DesplazaElMenosUsadoRecientemente) {
    const auto& [crear, caso] = GetParam();
    const std::unique_ptr<TStrategyReplace> politica = crear(4);
    Grupo grupo;
    grupo.Tocar(*politica, caso.toques);
    EXPECT_EQ(politica->ElegirVictima(grupo.recencia()), caso.victima);
    EXPECT_EQ(grupo.Edades(), caso.edades);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VictimaLRU,
    testing::Combine(
        testing::Values(Nueva<TLRU_AC>, Nueva<TLRU_AT>),
        testing::Values(
            // Placed in order, each used by the access that placed it: the first placed leaves.
            CasoLRU{"enOrdenDeUbicacion", {0, 1, 2, 3}, 5, {3, 2, 1, 0}},
            // Using the oldest again hands the victim to the next.
            CasoLRU{"elPrimeroVuelveAUsarse", {0, 1, 2, 3, 0}, 2, {0, 3, 2, 1}},
            CasoLRU{"otroOrden", {0, 1, 2, 3, 2, 0, 3, 1}, 7, {2, 0, 3, 1}},
            // Repeated uses count only the last one.
            CasoLRU{"usosRepetidos", {0, 1, 2, 3, 2, 2, 0, 3, 2}, 2, {2, 7, 0, 1}},
            // Accesses that used no block (write misses that placed nothing) age every block by
            // one and keep the order.
            CasoLRU{"accesosSinUso", {0, 1, 2, 3, -1, -1}, 5, {5, 4, 3, 2}})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Nueva<TLRU_AC> ? "AC_" : "AT_") +
               std::get<1>(info.param).nombre;
    });

// Ages never tie in a group: each access uses at most one block, so no two blocks share a last
// use. What is left of the tie rule: a group that used no block names slot 0.
TEST_P(LRUSinBloques, UnGrupoVacioDaLaLineaCero) {
    const std::unique_ptr<TStrategyReplace> politica = GetParam()(4);
    TResidentes residentes;
    TGrupoRecencia grupo;
    EXPECT_EQ(politica->ElegirVictima(TRecencia(residentes, grupo)), 0);
    politica->Actualizar(TRecencia(residentes, grupo), -1);
    EXPECT_EQ(politica->ElegirVictima(TRecencia(residentes, grupo)), 0);
}

INSTANTIATE_TEST_SUITE_P(Variantes, LRUSinBloques, testing::Values(Nueva<TLRU_AC>, Nueva<TLRU_AT>),
                         [](const auto& info) {
                             return std::string(info.param == Nueva<TLRU_AC> ? "AC" : "AT");
                         });

TEST(LRU, UnGrupoDeUnBloqueDaSuLinea) {
    TResidentes residentes;
    TGrupoRecencia grupo;
    const int32_t nodo = residentes.Agregar(TBloque(0, 1, 0, 0));
    TLRU_AT politica(1);
    politica.Actualizar(TRecencia(residentes, grupo), nodo);
    EXPECT_EQ(politica.ElegirVictima(TRecencia(residentes, grupo)), 0);
    EXPECT_EQ(residentes.Edad(grupo, nodo), 0);
}

TEST(LRU, LosAccesosDeUnConjuntoNoEnvejecenOtro) {
    // Two sets over one list of resident blocks, as in a set-associative cache: nodes 0 and 1 are
    // ways 0 and 1 of set 0, nodes 2 and 3 ways 0 and 1 of set 1.
    TResidentes residentes;
    TGrupoRecencia conjunto0, conjunto1;
    for (int32_t nodo = 0; nodo < 4; ++nodo) residentes.Agregar(TBloque(0, 0, nodo % 2, nodo / 2));
    TLRU_AC politica(2);
    for (int32_t nodo : {0, 1}) politica.Actualizar(TRecencia(residentes, conjunto0), nodo);
    for (int32_t nodo : {2, 3}) politica.Actualizar(TRecencia(residentes, conjunto1), nodo);
    for (int32_t nodo : {0, 1, 0, -1, 0}) {
        politica.Actualizar(TRecencia(residentes, conjunto0), nodo);
    }
    EXPECT_EQ(residentes.Edad(conjunto1, 2), 1);
    EXPECT_EQ(residentes.Edad(conjunto1, 3), 0);
    EXPECT_EQ(politica.ElegirVictima(TRecencia(residentes, conjunto1)), 0);  // node 2's way
    EXPECT_EQ(politica.ElegirVictima(TRecencia(residentes, conjunto0)), 1);  // node 1's way
}

// The random variants: one draw of the shared source per victim, whatever the group holds.

struct CasoAzar {
    const char* nombre;
    Crear crear;
    const char* texto;
    bool fija;  // Sembrar sets the source to 34; otherwise it seeds it from the clock
};

class Azaroso : public testing::TestWithParam<CasoAzar> {};

TEST_P(Azaroso, SiembraAlSembrarYSorteaEntreSusCandidatos) {
    semilla = 0xFFFFFFFFu;
    const std::unique_ptr<TStrategyReplace> politica = GetParam().crear(8);
    EXPECT_EQ(politica->nombre(), GetParam().texto);
    EXPECT_EQ(semilla, 0xFFFFFFFFu);  // building it seeds nothing
    politica->Sembrar();
    if (GetParam().fija) {
        EXPECT_EQ(semilla, 34u);
    } else {
        EXPECT_LT(semilla, 86400000u);  // milliseconds of one day
        semilla = 34;
    }
    Grupo grupo;
    std::vector<int32_t> sorteos;
    for (int i = 0; i < 6; ++i) {
        const uint32_t antes = semilla;
        sorteos.push_back(politica->ElegirVictima(grupo.recencia()));
        EXPECT_EQ(semilla, antes * 134775813u + 1u);  // exactly one step
        grupo.Tocar(*politica, {i % 4});              // looks at no block
    }
    EXPECT_EQ(sorteos, (std::vector<int32_t>{0, 1, 3, 4, 6, 5}));
}

TEST_P(Azaroso, ActualizarNoSorteaNiEnvejece) {
    const std::unique_ptr<TStrategyReplace> politica = GetParam().crear(4);
    semilla = 34;
    Grupo grupo;
    grupo.Tocar(*politica, {0, 1, 2, 3, -1});
    EXPECT_EQ(grupo.Edades(), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(semilla, 34u);
}

INSTANTIATE_TEST_SUITE_P(
    Variantes, Azaroso,
    testing::Values(CasoAzar{"aleatorioConjuntos", Nueva<TAleatorio_AC>, "Aleatoria", false},
                    CasoAzar{"aleatorioTotal", Nueva<TAleatorio_AT>, "Aleatoria", false},
                    CasoAzar{"pseudoConjuntos", Nueva<TPseudoaleatorio_AC>, "Pseudoaleatoria",
                             true},
                    CasoAzar{"pseudoTotal", Nueva<TPseudoaleatorio_AT>, "Pseudoaleatoria", true}),
    [](const auto& info) { return info.param.nombre; });

TEST(Reemplazo, LasDosVariantesDeUnaEleccionLlevanSuTexto) {
    EXPECT_EQ(TLRU_AC(2).nombre(), "LRU");
    EXPECT_EQ(TLRU_AT(2).nombre(), "LRU");
}

}  // namespace
}  // namespace piramide
