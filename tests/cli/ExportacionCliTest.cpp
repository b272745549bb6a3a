// The CSV outputs of piramide-cli: "--salida csv" writes every request's events as the JSON Lines
// give them, numbered as the requests came, refusals apart; "--estadisticas-csv" leaves at the end
// a file with the counts the summary gives, and says so when it cannot.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../LecturaCsv.h"
#include "Corridas.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {
namespace {

using Json = nlohmann::json;
using Argumentos = std::vector<std::string>;
using prueba::con;
using prueba::ConArchivo;
using prueba::correr;
using prueba::Corrida;
using prueba::leerCsv;
using prueba::RegistroCsv;

// Reads, writes and a code read from the input, one out of range, then the sequential generator.
const Argumentos kCorrida = {"--separador",      ",",         "--pedidos", "-",         "--campo",
                             "RBSecuenciales=1", "--generar", "12",        "--semilla", "4"};
// The second request is the only one refused, as 40000000 is beyond the 33554432 words of the
// address range. With the 12 that --generar adds, 17 requests are numbered and 16 processed, and
// the tests below rely on both figures.
const std::string kPedidos = "1 0\n2 40000000\n3 7\n2 7\n3 4096\n";

// Rebuilds the expected table from a JSON Lines run with the same requests and seed, then compares
// it whole with the parsed CSV, so a missing, extra or misplaced row fails.
TEST(SalidaCsv, CadaEventoDeCadaPedidoComoEnJsonl) {
    const Corrida csv = correr(con(kCorrida, {"--salida", "csv"}), kPedidos);
    const Corrida jsonl = correr(con(kCorrida, {"--salida", "jsonl"}), kPedidos);
    ASSERT_EQ(csv.estado, 0) << csv.errores;
    ASSERT_EQ(jsonl.estado, 0) << jsonl.errores;
    EXPECT_EQ(csv.errores,
              "Pedido rechazado (tipo 2, dirección 40000000): Dirección fuera de rango (33554432 "
              "palabras)\n");

    std::vector<RegistroCsv> esperadas{
        {"pedido", "inicio", "ciclos", "solicitante", "nivel", "operación", "descripción"}};
    int64_t pedido = 0;
    for (const Json& objeto : jsonl.objetos()) {
        if (!objeto.contains("tipo")) continue;  // the assembly and the summary
        // Counted before the check for events, so a refused request still uses up its number: the
        // third input line is request 3 although request 2 has no rows.
        ++pedido;
        if (!objeto.contains("eventos")) continue;  // refused: counted, no rows
        // Start cycles begin again at 1 for each request and advance by the length of each event:
        // after a first event of 10 cycles, the second starts at 11.
        int64_t inicio = 1;
        for (const Json& e : objeto["eventos"]) {
            const int64_t ciclos = e[5].get<int64_t>();
            // The JSON event is an array read by position: 0 and 1 are the requester and the
            // level, 2 the operation, 3 the description and 5 the cycles. The two level names go
            // through nombreVisibleNivel because the CSV shows the visible ones.
            esperadas.push_back({std::to_string(pedido), std::to_string(inicio),
                                 std::to_string(ciclos),
                                 std::string(nombreVisibleNivel(e[0].get<std::string>())),
                                 std::string(nombreVisibleNivel(e[1].get<std::string>())),
                                 e[2].get<std::string>(), e[3].get<std::string>()});
            inicio += ciclos;
        }
    }
    EXPECT_EQ(pedido, 5 + 12);
    const std::vector<RegistroCsv> filas = leerCsv(csv.salida);
    EXPECT_EQ(filas, esperadas);
    // Fixed values that do not come from the JSON run, so the test cannot pass merely because both
    // outputs lack the same rows.
    EXPECT_EQ(filas[1][4], "Cache Código");
    EXPECT_NE(filas.back()[0], "1");
    for (const RegistroCsv& fila : filas) ASSERT_NE(fila[0], "2");  // the refused one
}

// Only --pedidos and --generar give requests: with none, the header alone.
TEST(SalidaCsv, SinPedidosSoloLaCabecera) {
    const Corrida c = correr({"--salida", "csv"});
    ASSERT_EQ(c.estado, 0) << c.errores;
    EXPECT_EQ(c.salida, "pedido,inicio,ciclos,solicitante,nivel,operación,descripción\n");
    EXPECT_EQ(c.errores, "");
}

class EstadisticasCsv : public ConArchivo {
  protected:
    // Removes the second file before the base class removes its own. std::filesystem::remove just
    // returns false for a path that does not exist, so a test that never created the CSV file ends
    // normally.
    void TearDown() override {
        std::filesystem::remove(csv());
        ConArchivo::TearDown();
    }
    std::string csv() const { return ruta_ + ".csv"; }
};

// The file holds the counts the JSON Lines summary gives, and the run's output is as without it.
TEST_F(EstadisticasCsv, AlFinalConLoQueDiceElResumen) {
    // The second pass uses the default readable summary. It has no JSON to compare with, so it
    // checks only the unchanged output and the number of rows.
    for (const Argumentos& salida : {Argumentos{"--salida", "jsonl"}, Argumentos{}}) {
        SCOPED_TRACE(salida.empty() ? "resumen" : "jsonl");
        const Argumentos argumentos = con(kCorrida, con(salida, {"--clasificar-fallos"}));
        const Corrida sin = correr(argumentos, kPedidos);
        const Corrida c = correr(con(argumentos, {"--estadisticas-csv", csv()}), kPedidos);
        ASSERT_EQ(c.estado, 0) << c.errores;
        EXPECT_EQ(c.salida, sin.salida);
        EXPECT_EQ(c.errores, sin.errores);

        std::ifstream archivo(csv(), std::ios::binary);
        const std::string texto{std::istreambuf_iterator<char>(archivo), {}};
        const std::vector<RegistroCsv> filas = leerCsv(texto);
        // With the five levels of enEventos, 1 + 5 + 1 + 1 places the first of the 11 closing rows
        // at index 8, where the mean time is looked up below. A change in the layout must be
        // carried to both places.
        ASSERT_EQ(filas.size(), 1 + kCantNiveles + 1 + 1 + 11);
        if (salida.empty()) continue;
        const Json resumen = sin.objetos().back()["resumen"];
        const char* const claves[] = {"accesos",
                                      "lecturas",
                                      "escrituras",
                                      "aciertos",
                                      "fallos",
                                      "reemplazos",
                                      "escriturasAlInferior",
                                      "escriturasDirectas",
                                      "fallosObligatorios",
                                      "fallosCapacidad",
                                      "fallosConflicto"};
        // Must stay in the order of kNivelesVisibles, because the same index i picks the JSON
        // entry, the visible name and the CSV row.
        const char* const enEventos[] = {kCacheCodigo, kCacheDatos, kCacheL2, kRAM, kDisco};
        for (size_t i = 0; i < kCantNiveles; ++i) {
            const Json& cuentas = resumen["niveles"][enEventos[i]];
            const RegistroCsv& fila = filas[1 + i];
            EXPECT_EQ(fila[0], kNivelesVisibles[i].nombre);
            for (size_t k = 0; k < std::size(claves); ++k) {
                // A count the summary does not give for a level must be an empty cell and not a 0,
                // which would read as a real count.
                const std::string esperado = cuentas.contains(claves[k])
                                                 ? std::to_string(cuentas[claves[k]].get<int64_t>())
                                                 : "";
                EXPECT_EQ(fila[1 + k], esperado) << fila[0] << " " << claves[k];
            }
        }
        EXPECT_EQ(filas.back(),
                  (RegistroCsv{"Pedidos procesados",
                               std::to_string(resumen["cantPedidos"].get<int64_t>())}));
        // Five requests read, less the refused one, plus 12 generated.
        EXPECT_EQ(filas.back()[1], "16");
        EXPECT_EQ(filas[8][0], "Tiempo medio de acceso (ciclos)");
        // Allows a difference of only a few units in the last place, so the file has to carry the
        // mean with nearly all the digits of a double.
        EXPECT_DOUBLE_EQ(std::stod(filas[8][1]), resumen["tiempoMedio"].get<double>());
    }
}

TEST_F(EstadisticasCsv, UnArchivoQueNoSePuedeEscribirSeNombra) {
    // A directory in the place of the file makes writing fail whatever the user's permissions are.
    // TearDown does not know this name, so the test removes it itself.
    const std::string carpeta = ruta_ + ".d";
    std::filesystem::create_directory(carpeta);
    const Corrida c = correr(con(kCorrida, {"--estadisticas-csv", carpeta}), kPedidos);
    std::filesystem::remove(carpeta);
    EXPECT_EQ(c.estado, 2);
    // The failure changes the exit status but does not cost the user the results: the summary is
    // still printed.
    EXPECT_NE(c.salida.find("Pedidos procesados: 16\n"), std::string::npos) << c.salida;
    // Skips the first line of standard error, which belongs to the refused request of kPedidos.
    EXPECT_EQ(c.errores.substr(c.errores.find('\n') + 1),
              "No se pudo guardar el archivo \"" + carpeta + "\": es una carpeta\n");
}

}  // namespace
}  // namespace piramide
