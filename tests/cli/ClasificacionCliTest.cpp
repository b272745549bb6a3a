// --clasificar-fallos: the summary gives each cache's misses by cause, only with the option, and
// every level's reads, writes, replacements and writes to the level below in any case.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Corridas.h"

namespace piramide {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Argumentos = std::vector<std::string>;
using Json = nlohmann::json;

using prueba::con;
using prueba::correr;
using prueba::Corrida;

// A data cache of two 8-word lines: blocks 0 and 2 take line 0, block 1 line 1. Reading blocks
// 0, 2, 0, 1, 2 misses five times: three blocks are new, 0 comes back while a two-block fully
// associative cache still holds it (conflict), 2 after it left even that one (capacity). L2 only
// misses the three new blocks.
const Argumentos kDosLineas = {"--campo", "EDatosTamanio=16", "--pedidos", "-"};
const std::string kPedidos = "2 0\n2 16\n2 0\n2 8\n2 16\n";

Json nivelesDe(const Corrida& c) { return c.objetos().back()["resumen"]["niveles"]; }

TEST(ClasificacionCli, SoloConLaOpcionLasCachesDanSusTresTiposDeFallo) {
    for (const bool clasificar : {false, true}) {
        SCOPED_TRACE(clasificar ? "con la opción" : "sin la opción");
        Argumentos argumentos = con(kDosLineas, {"--salida", "jsonl"});
        if (clasificar) argumentos.emplace_back("--clasificar-fallos");
        const Corrida c = correr(argumentos, kPedidos);
        ASSERT_EQ(c.estado, 0) << c.errores;
        const Json niveles = nivelesDe(c);
        for (const char* nivel : {"Cache Codigo", "Cache Datos", "Cache L2", "RAM", "Disco"}) {
            const bool esCache = std::string(nivel).starts_with("Cache");
            for (const char* clave : {"lecturas", "escrituras", "reemplazos",
                                      "escriturasAlInferior", "escriturasDirectas"}) {
                EXPECT_TRUE(niveles[nivel].contains(clave)) << nivel << " " << clave;
            }
            for (const char* clave : {"fallosObligatorios", "fallosCapacidad", "fallosConflicto"}) {
                EXPECT_EQ(niveles[nivel].contains(clave), clasificar && esCache)
                    << nivel << " " << clave;
            }
        }
        const Json& datos = niveles["Cache Datos"];
        EXPECT_EQ(datos["fallos"], 5);
        EXPECT_EQ(datos["lecturas"], 5);
        EXPECT_EQ(datos["reemplazos"], 3);
        if (!clasificar) continue;
        EXPECT_EQ(datos["fallosObligatorios"], 3);
        EXPECT_EQ(datos["fallosCapacidad"], 1);
        EXPECT_EQ(datos["fallosConflicto"], 1);
        EXPECT_EQ(niveles["Cache L2"]["fallosObligatorios"], 3);
        EXPECT_EQ(niveles["Cache L2"]["fallosCapacidad"], 0);
        EXPECT_EQ(niveles["Cache L2"]["fallosConflicto"], 0);
        EXPECT_EQ(niveles["Cache Codigo"]["fallosObligatorios"], 0);
    }
}

TEST(ClasificacionCli, ElResumenLegibleLosMuestraBajoCadaCache) {
    const Corrida con_ = correr(con(kDosLineas, {"--clasificar-fallos"}), kPedidos);
    ASSERT_EQ(con_.estado, 0) << con_.errores;
    EXPECT_THAT(con_.salida,
                HasSubstr("Cache Datos: accesos 5, aciertos 0, fallos 5\n"
                          "  lecturas 5, escrituras 0, reemplazos 3, actualizaciones del nivel "
                          "inferior 0, escrituras directas 0\n"
                          "  fallos obligatorios 3, de capacidad 1, de conflicto 1\n"
                          "Cache L2: accesos 5, aciertos 2, fallos 3\n"
                          "  lecturas 5, escrituras 0, reemplazos 0, actualizaciones del nivel "
                          "inferior 0, escrituras directas 0\n"
                          "  fallos obligatorios 3, de capacidad 0, de conflicto 0\n"
                          "RAM: accesos 3, aciertos 2, fallos 1\n"
                          "  lecturas 3, escrituras 0, reemplazos 0, actualizaciones del nivel "
                          "inferior 0, escrituras directas 0\n"
                          "Disco:"));
    const Corrida sin = correr(kDosLineas, kPedidos);
    ASSERT_EQ(sin.estado, 0) << sin.errores;
    EXPECT_THAT(sin.salida, Not(HasSubstr("fallos obligatorios")));
}

// Each request's object lists its misses' causes in order; who evicted the block only where a
// block the level held comes back, and the causes of a level add up to its summary's counts.
TEST(ClasificacionCli, CadaPedidoDaLasCausasDeSusFallos) {
    const Corrida c = correr(con(kDosLineas, {"--salida", "jsonl", "--clasificar-fallos"}),
                             kPedidos);
    ASSERT_EQ(c.estado, 0) << c.errores;
    const std::vector<Json> objetos = c.objetos();
    ASSERT_EQ(objetos.size(), 7u);  // the assembly, five requests, the summary
    EXPECT_EQ(objetos[1]["causas"],
              Json::parse(R"([{"nivel": "Cache Datos", "bloque": 0, "causa": "obligatorio"},
                              {"nivel": "Cache L2", "bloque": 0, "causa": "obligatorio"}])"));
    EXPECT_EQ(objetos[3]["causas"],
              Json::parse(R"([{"nivel": "Cache Datos", "bloque": 0, "causa": "conflicto",
                               "desalojadoPor": 2, "bloqueQueEntro": 2}])"));
    EXPECT_EQ(objetos[5]["causas"],
              Json::parse(R"([{"nivel": "Cache Datos", "bloque": 2, "causa": "capacidad",
                               "desalojadoPor": 3, "bloqueQueEntro": 0}])"));
    // Without the option no request has causes.
    const Corrida sin = correr(con(kDosLineas, {"--salida", "jsonl"}), kPedidos);
    ASSERT_EQ(sin.estado, 0) << sin.errores;
    EXPECT_FALSE(sin.objetos()[1].contains("causas"));
}

// The shipped conflict example, 20 requests: 16 conflict misses in the data cache, each naming
// the request that evicted its block; the causes add up to the summary's counts at every level.
TEST(ClasificacionCli, ElEjemploDeConflictosNombraQuienDesalojoCadaBloque) {
    const Corrida c = correr({"--config", PIRAMIDE_CONFIGURACIONES "/02-conflictos-mapeo-directo.json",
                              "--generar", "20", "--salida", "jsonl", "--clasificar-fallos"});
    ASSERT_EQ(c.estado, 0) << c.errores;
    const std::vector<Json> objetos = c.objetos();
    std::map<std::string, std::map<std::string, int64_t>> sumas;
    int conflictos = 0;
    for (size_t i = 1; i + 1 < objetos.size(); ++i) {
        for (const Json& causa : objetos[i]["causas"]) {
            ++sumas[causa["nivel"]][causa["causa"]];
            if (causa["causa"] != "conflicto") continue;
            ++conflictos;
            EXPECT_EQ(causa["nivel"], "Cache Datos");
            // Four blocks take turns in one line: the request three before took it.
            EXPECT_EQ(causa["desalojadoPor"], static_cast<int64_t>(i) - 3);
            EXPECT_EQ(causa["bloqueQueEntro"], objetos[i - 3]["direccion"].get<int64_t>() / 4);
        }
    }
    EXPECT_EQ(conflictos, 16);
    const Json niveles = nivelesDe(c);
    for (const char* nivel : {"Cache Codigo", "Cache Datos", "Cache L2"}) {
        EXPECT_EQ(sumas[nivel]["obligatorio"], niveles[nivel]["fallosObligatorios"]) << nivel;
        EXPECT_EQ(sumas[nivel]["capacidad"], niveles[nivel]["fallosCapacidad"]) << nivel;
        EXPECT_EQ(sumas[nivel]["conflicto"], niveles[nivel]["fallosConflicto"]) << nivel;
    }
}

}  // namespace
}  // namespace piramide
