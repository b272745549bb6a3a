// --curva: a cache's accesses and misses at each size, in the three outputs, each what the sweep of
// that size counts; and what it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "Corridas.h"

namespace piramide::prueba {
namespace {

using Json = nlohmann::json;

// Points --pedidos at a file of four data reads whose misses can be counted by hand, and builds
// the arguments that its tests share.
class CurvaCli : public ConArchivo {
  protected:
    void SetUp() override {
        // Goes first because it sets ruta_, the path that escribir writes to.
        ConArchivo::SetUp();
        // Data reads of blocks 0, 1, 0 and 2 (8-word blocks): a line of 8 words misses all
        // four; two lines keep block 0 apart from block 1, and miss three.
        escribir("2 0\n2 8\n2 3\n2 16\n");
    }
    // valor is the cache and its sizes, as --curva takes them; a test adds further options with
    // con. The decimal comma shows in the readable summary, while jsonl keeps 0.75 as a JSON
    // number.
    std::vector<std::string> curva(const std::string& valor) const {
        // Its lines are din lines too: the format is named, so the run has no note to make.
        return {"--pedidos", ruta_, "--formato", "direcciones", "--curva", valor, "--separador", ","};
    }
};

TEST_F(CurvaCli, ResumenUnaLineaPorTamanio) {
    // The range starts at 8 and doubles up to 16, its end included. The rate is misses over
    // accesses: 4 / 4 = 1 and 3 / 4 = 0,75.
    const Corrida c = correr(curva("Cache Datos=8..16*2"));
    EXPECT_EQ(c.estado, kSalidaCorrecta) << c.errores;
    EXPECT_EQ(c.salida,
              "Cache Datos, tamaño 8: accesos 4, fallos 4, tasa de fallos 1\n"
              "Cache Datos, tamaño 16: accesos 4, fallos 3, tasa de fallos 0,75\n");
    EXPECT_EQ(c.errores, "");
}

TEST_F(CurvaCli, JsonlUnObjetoPorTamanio) {
    const Corrida c = correr(con(curva("Cache Datos=8,16"), {"--salida", "jsonl"}));
    EXPECT_EQ(c.estado, kSalidaCorrecta) << c.errores;
    EXPECT_EQ(c.salida,
              "{\"nivel\":\"Cache Datos\",\"tamanio\":8,\"accesos\":4,\"fallos\":4,"
              "\"tasaFallos\":1.0}\n"
              "{\"nivel\":\"Cache Datos\",\"tamanio\":16,\"accesos\":4,\"fallos\":3,"
              "\"tasaFallos\":0.75}\n");
}

// The code cache is named as the jsonl summary names it; a cache never asked has no rate.
TEST_F(CurvaCli, CsvConCausasYUnTamanioRechazado) {
    // The trace holds data reads alone, so the code cache counts 0 accesses and the rate, which
    // would be 0 / 0, is left empty. 12 words do not make a whole number of 8-word blocks: that
    // row keeps its size, has its counts empty and carries the message, with its quotes doubled as
    // CSV asks. The refusal sets the status of the run but does not hold back the row of size 8.
    const Corrida c =
        correr(con(curva("Cache Codigo=8,12"), {"--salida", "csv", "--clasificar-fallos", "--campo",
                                                "CDatosPolEscFallo=Ubicación en escritura"}));
    EXPECT_EQ(c.estado, kSalidaRechazo);
    EXPECT_EQ(c.salida,
              "nivel,tamanio,accesos,fallos,tasaFallos,fallosObligatorios,fallosCapacidad,"
              "fallosConflicto,errores\n"
              "Cache Codigo,8,0,0,,0,0,0,\n"
              "Cache Codigo,12,,,,,,,"
              "\"ERROR en Cache Código: \"\"Tamaño\"\" debe ser múltiplo de \"\"Tamaño de "
              "bloque\"\"\"\n");
}

TEST_F(CurvaCli, ClasificaLasCausasDeCadaTamanio) {
    // The blocks are 0, 1, 0 and 2, so three misses are first uses at either size. At 8 words the
    // return to block 0 misses too, and it counts as capacity because a fully associative cache of
    // that size, a single block, would have lost it as well.
    const Corrida c =
        correr(con(curva("Cache Datos=8,16"),
                   {"--clasificar-fallos", "--campo", "CDatosPolEscFallo=Ubicación en escritura"}));
    EXPECT_EQ(c.estado, kSalidaCorrecta) << c.errores;
    // Block 0 again after block 1: a fully associative cache of two blocks would have kept it.
    EXPECT_EQ(c.salida,
              "Cache Datos, tamaño 8: accesos 4, fallos 4, tasa de fallos 1, fallos "
              "obligatorios 3, de capacidad 1, de conflicto 0\n"
              "Cache Datos, tamaño 16: accesos 4, fallos 3, tasa de fallos 0,75, fallos "
              "obligatorios 3, de capacidad 0, de conflicto 0\n");
}

// A trace with every kind of request, and each cache: the curve against the sweep of its size.
class CurvaComoBarrido : public ConArchivo,
                         public ::testing::WithParamInterface<std::vector<std::string>> {
  protected:
    void SetUp() override {
        ConArchivo::SetUp();
        // A parameterised test's name holds '/': the file goes straight in the temporary folder.
        std::replace(
            ruta_.begin() + static_cast<std::ptrdiff_t>(
                                std::filesystem::temp_directory_path().string().size() + 1),
            ruta_.end(), '/', '-');
        std::string traza;
        // i is a multiple of 3, so i * 7 leaves no remainder and the type depends on the round
        // alone: rounds 0 to 3 give types 1, 2, 3 and 1. Each round has 234 requests, 936 in all.
        // Their addresses advance 111 words at a time, shifted 11 per round and wrapped at 2100, a
        // span wider than the largest size tested, 1024.
        for (int vuelta = 0; vuelta < 4; ++vuelta) {
            for (int i = 0; i < 700; i += 3) {
                traza += std::to_string(1 + (i * 7 + vuelta) % 3) + " " +
                         std::to_string((i * 37 + vuelta * 11) % 2100) + "\n";
            }
        }
        escribir(traza);
    }
};

TEST_P(CurvaComoBarrido, CadaTamanioEsElPuntoDelBarrido) {
    // A parameter set holds the cache as --curva names it, the field that --barrido varies, and
    // then the options that both runs share.
    const std::vector<std::string> parametros = GetParam();
    const std::string cache = parametros[0];
    const std::string campo = parametros[1];
    const std::vector<std::string> campos(parametros.begin() + 2, parametros.end());
    for (const bool clasificar : {false, true}) {
        std::vector<std::string> comunes = con(campos, {"--pedidos", ruta_, "--salida", "jsonl"});
        if (clasificar) comunes.push_back("--clasificar-fallos");
        const Corrida c = correr(con(comunes, {"--curva", cache + "=32..1024*2"}));
        const Corrida b = correr(con(comunes, {"--barrido", campo + "=32..1024*2"}));
        ASSERT_EQ(c.estado, kSalidaCorrecta) << c.errores;
        ASSERT_EQ(b.estado, kSalidaCorrecta) << b.errores;
        const auto puntos = c.objetos();
        const auto barrido = b.objetos();
        // 32, 64, 128, 256, 512 and 1024 make six sizes. The loop pairs the two outputs by
        // position, so both lengths are asserted first.
        ASSERT_EQ(puntos.size(), 6u);
        ASSERT_EQ(barrido.size(), 6u);
        for (size_t i = 0; i < puntos.size(); ++i) {
            // The sweep gives a whole summary for each size. The level is picked from it by the
            // name the curve printed, "Cache Codigo" without its accent, and not by the parameter,
            // "Cache Código".
            const Json& nivel =
                barrido[i]["resumen"]["niveles"][puntos[i]["nivel"].get<std::string>()];
            // The sweep gives the size as text and the curve as a number, hence the conversion.
            EXPECT_EQ(std::to_string(puntos[i]["tamanio"].get<int>()),
                      barrido[i]["punto"][campo].get<std::string>());
            for (const char* clave : {"accesos", "fallos"})
                EXPECT_EQ(puntos[i][clave], nivel[clave]);
            EXPECT_DOUBLE_EQ(puntos[i]["tasaFallos"].get<double>(),
                             nivel["fallos"].get<double>() / nivel["accesos"].get<double>());
            for (const char* clave : {"fallosObligatorios", "fallosCapacidad", "fallosConflicto"}) {
                EXPECT_EQ(puntos[i].contains(clave), clasificar);
                // Without --clasificar-fallos the keys have to be absent, and reading a missing
                // key of a const nlohmann::json object is undefined behaviour, hence the guard.
                if (clasificar) {
                    EXPECT_EQ(puntos[i][clave], nivel[clave]) << clave;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Caches, CurvaComoBarrido,
    ::testing::Values(std::vector<std::string>{"Cache Código", "ECodTamanio", "--campo",
                                               "CCodTipo=Asociativa total"},
                      std::vector<std::string>{"Cache Datos", "EDatosTamanio", "--campo",
                                               "CDatosTipo=Asociativa por conjuntos", "--campo",
                                               "EDatosVias=2", "--campo",
                                               "CDatosPolEscFallo=Ubicación en escritura",
                                               "--campo", "CDatosPolEscAcierto=Post escritura"},
                      std::vector<std::string>{"Cache L2", "EL2Tamanio", "--campo",
                                               "CL2PolEscFallo=Ubicación en escritura", "--campo",
                                               "CDatosPolEscAcierto=Post escritura", "--campo",
                                               "CDatosPolEscFallo=Ubicación en escritura"}));

// Without write allocation the fully associative data cache has no single stack: it says so, and
// each size is still the sweep's.
TEST_F(CurvaCli, SinUnaPilaLoDiceYSimulaCadaTamanio) {
    const std::vector<std::string> campos = {"--campo", "CDatosTipo=Asociativa total", "--salida",
                                             "jsonl"};
    const Corrida c = correr(con(con(curva("Cache Datos=8,16"), campos), {"--hilos", "2"}));
    EXPECT_EQ(c.estado, kSalidaCorrecta);
    EXPECT_NE(c.errores.find("Curva de la Cache Datos: con «No ubicación en escritura»"),
              std::string::npos)
        << c.errores;
    EXPECT_NE(c.errores.find("; se simula cada tamaño\n"), std::string::npos);
    ASSERT_EQ(c.objetos().size(), 2u);
    // Index 1 has to be the size of 16, since 8 words would give 4 misses: the results follow the
    // order of the list with --hilos 2 as well.
    EXPECT_EQ(c.objetos()[1]["fallos"], 3);
}

TEST_F(CurvaCli, RechazaLoQueUnaPasadaNoPuedeYLasOpcionesMalas) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::string mensaje;
    };
    // The rows go from levels and sizes badly written, through options that cannot accompany
    // --curva, to replacement policies that rule out a common pass. In the last row the random
    // cache is not the one measured: its draws change the generated requests from one size to
    // another, so the sizes would not see the same trace.
    const std::vector<Caso> casos = {
        {{"--curva", "RAM=64"},
         "Curva: nivel desconocido: \"RAM\" (use Cache Código, Cache Datos o Cache L2)\n"},
        {{"--curva", "Cache Datos"}, "--curva espera NIVEL=TAMAÑOS: \"Cache Datos\"\n"},
        {{"--curva", "Cache Datos="}, "Curva: la Cache Datos no tiene tamaños\n"},
        {{"--curva", "Cache Datos=64..32*2"},
         "Curva: el final del rango (32) es menor que su inicio (64)\n"},
        {{"--curva", "Cache Datos=64,x"}, "Curva: \"x\" no es un tamaño en palabras\n"},
        {{"--curva", "Cache L2=64", "--curva", "Cache L2=128"}, "--curva se da una sola vez\n"},
        {{"--curva", "Cache L2=64", "--barrido", "EL2Tamanio=64"},
         "--barrido no se usa con --curva\n"},
        {{"--curva", "Cache L2=64", "--punto", "0/2"}, "--punto no se usa con --curva\n"},
        {{"--curva", "Cache L2=64", "--progreso"}, "--progreso no se usa con --curva\n"},
        {{"--curva", "Cache L2=64", "--campo", "CL2Tipo=Asociativa total", "--campo",
          "CL2PolReemplazo=Aleatoria"},
         "Curva: la Cache L2 reemplaza con «Aleatoria»: solo con LRU o con mapeo directo lo "
         "que guarda cada tamaño depende solo del orden de los accesos, y cada tamaño se puede "
         "contar en una sola pasada\n"},
        {{"--curva", "Cache Datos=64", "--generar", "10", "--campo", "CL2Tipo=Asociativa total",
          "--campo", "CL2PolReemplazo=Pseudoaleatoria"},
         "Curva: la Cache L2 reemplaza con «Pseudoaleatoria» y sortea tantas veces como falla "
         "la Cache Datos, así que los pedidos generados cambian con el tamaño de la Cache "
         "Datos: no hay una corrida que sirva a todos los tamaños\n"},
    };
    for (const Caso& caso : casos) {
        const Corrida c = correr(caso.argumentos);
        EXPECT_EQ(c.estado, kSalidaRechazo) << caso.mensaje;
        EXPECT_EQ(c.errores, caso.mensaje);
        EXPECT_EQ(c.salida, "");
    }
}

TEST(CurvaAyuda, LaAyudaLaNombra) {
    const Corrida c = correr({"--ayuda"});
    EXPECT_NE(c.salida.find("  --curva NIVEL=TAMAÑOS"), std::string::npos);
}

}  // namespace
}  // namespace piramide::prueba
