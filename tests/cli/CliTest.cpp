/*
 * Runs the command line in the same process through correr, which passes arguments and a string as
 * standard input and hands back the exit status, standard output and standard error. The tests
 * compare those with literal text or, for jsonl, with parsed objects: the assembly first, then one
 * object per request in order, then the summary, so a completed run of n requests has n + 2 lines.
 * Refused input gives status 2 and a message on standard error. Cycle counts such as 7029 belong
 * to the default configuration, so changing a default changes them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Corridas.h"
#include "cli/Ejecucion.h"
#include "piramide/Instalacion.h"

namespace piramide {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;
using Json = nlohmann::json;

using prueba::correr;
using prueba::Corrida;

// First jsonl line of a run with the default configuration and a decimal comma. 33 cycles is 4 x 8
// + 1 for the default block of 8 words, the same sum that gives 17 for a block of 4 further down.
// The whole text is compared, so the order of the keys counts too.
const std::string kEnsamblado =
    R"({"ensamblado":{"rangoDirecciones":33554432,"EFalloL2":"33 ciclos","EFalloRAM":"44 ciclos",)"
    R"("EFalloDisco":"6943 ciclos","EVelocidadRAM":"0,4 bytes por ciclo",)"
    R"("EVelocidadDisco":"2,9491 bytes por ciclo"}})";

// The first request ends in CRLF and the others in LF, and both must be read alike. Address
// 99999999 is past the 33554432 words, yet the run still ends with status 0: the error takes the
// request's place in the output, standard error stays empty and the summary counts 2 requests
// instead of 3.
TEST(Cli, PedidosDeLaEntradaEnJsonl) {
    const Corrida c = correr({"--salida", "jsonl", "--separador", ",", "--pedidos", "-"},
                             "1 0\r\n1 1\n3 99999999\n");
    ASSERT_EQ(c.estado, 0) << c.errores;
    EXPECT_EQ(c.errores, "");
    const auto lineas = c.lineas();
    ASSERT_EQ(lineas.size(), 5u);
    EXPECT_EQ(lineas[0], kEnsamblado);
    EXPECT_THAT(
        lineas[1],
        StartsWith(
            R"({"tipo":1,"direccion":0,"ciclos":7029,"eventos":[["CPU","Cache Codigo",)"
            R"("Lectura","Recibe el pedido, busca la etiqueta y comienza la lectura",1,1],)"));
    EXPECT_THAT(lineas[1],
                HasSubstr(R"("ETiempoAcceso":"7029","EFrecuenciaL2":"1","EFrecuenciaRAM":"1"})"));
    EXPECT_EQ(
        lineas[3],
        R"j({"tipo":3,"direccion":99999999,"error":"Dirección fuera de rango (33554432 palabras)"})j");
    EXPECT_THAT(
        lineas[4],
        StartsWith(
            R"({"resumen":{"cantPedidos":2,"accesosL2":1,"accesosRAM":1,"tiempoMedio":3516.0)"));

    const auto objetos = c.objetos();
    const Json& primero = objetos[1];
    int64_t suma = 0;
    // The sixth value of each event is its share of the request's time, so that column adds up to
    // the 7029 cycles given as the total.
    for (const Json& evento : primero["eventos"]) {
        ASSERT_EQ(evento.size(), 6u);
        suma += evento[5].get<int64_t>();
    }
    EXPECT_EQ(suma, 7029);
    // Word 1 is in the block that the first request brought in, so it hits and takes 3 cycles. The
    // figures in each request's line are running ones: the mean is (7029 + 3) / 2 = 3516, and one
    // access to L2 and to RAM in two requests gives 0,5.
    const Json& segundo = objetos[2];
    EXPECT_EQ(segundo["ciclos"], 3);
    EXPECT_EQ(segundo["ETiempoAcceso"], "3516");
    EXPECT_EQ(segundo["EFrecuenciaL2"], "0,5");
    EXPECT_EQ(segundo["EFrecuenciaRAM"], "0,5");
    const Json& niveles = objetos[4]["resumen"]["niveles"];
    EXPECT_EQ(niveles["Cache Codigo"]["accesos"], 2);
    EXPECT_EQ(niveles["Cache Codigo"]["aciertos"], 1);
    EXPECT_EQ(niveles["Cache Codigo"]["fallos"], 1);
}

// Types 0 and 9 are accepted in a request file and come back unchanged in "tipo", even though type
// 0 is simulated as a write. The options use the --name=value form here, which has to work like
// the two-argument one.
TEST(Cli, ElTipoDelArchivoSeMuestraComoSeLeyo) {
    const Corrida c = correr({"--salida=jsonl", "--separador=.", "--pedidos=-"}, "0 4\n9 4\n");
    ASSERT_EQ(c.estado, 0) << c.errores;
    const auto o = c.objetos();
    ASSERT_EQ(o.size(), 4u);
    EXPECT_EQ(o[1]["tipo"], 0);
    EXPECT_EQ(o[2]["tipo"], 9);
    EXPECT_EQ(o[1]["eventos"][0][2], "Escritura");
    EXPECT_EQ(o[0]["ensamblado"]["EVelocidadRAM"], "0.4 bytes por ciclo");
}

// An empty text after the equals sign is a well-formed --campo, so the refusal comes from
// validating the configuration, which goes on past the first bad field and gives one message for
// each.
TEST(Cli, UnaConfiguracionRechazadaDaTodosSusMensajesEnOrden) {
    const Corrida c =
        correr({"--campo", "ECodTamanio=", "--campo", "ECodTamBloque=", "--generar", "3"});
    EXPECT_EQ(c.estado, 2);
    EXPECT_EQ(c.salida, "");
    EXPECT_EQ(c.errores,
              "ERROR en Cache Código: falta valor de \"Tamaño\"\n"
              "ERROR en Cache Código: falta valor de \"Tamaño de bloque\"\n");
}

TEST(Cli, LasReglasDeLasPaginasSeAplicanComoAlEscribir) {
    // A code-cache block of 4 becomes the block of all three caches (the L2 miss penalty is
    // 4 x 4 + 1), and "Cache Código" at 100 % leaves "Cache Datos" at 0 %: only code reads.
    const Corrida c = correr({"--campo", "ECodTamBloque=4", "--campo", "CPCC=100 %", "--salida",
                              "jsonl", "--generar", "20", "--separador", ","});
    ASSERT_EQ(c.estado, 0) << c.errores;
    const auto o = c.objetos();
    ASSERT_EQ(o.size(), 22u);
    EXPECT_EQ(o[0]["ensamblado"]["EFalloL2"], "17 ciclos");
    for (size_t i = 1; i <= 20; ++i) EXPECT_EQ(o[i]["tipo"], 1);
}

TEST(Cli, UnBloqueDeDatosDistintoNoSeSimulaConElBloqueDeLaL2) {
    // Post-write with write allocation on a 4-word data block: the block written back is read
    // word by word as a 4-word block, never as the L2's 8 words.
    const Corrida c = correr(
        {"--campo", "EDatosTamBloque=4", "--campo", "CDatosPolEscAcierto=Post escritura", "--campo",
         "CDatosPolEscFallo=Ubicación en escritura", "--salida", "jsonl", "--pedidos", "-"},
        "3 0\n2 256\n");
    ASSERT_EQ(c.estado, 0) << c.errores;
    // The write to word 0 leaves its block changed in the data cache, and the read of word 256
    // drives it out, which starts the write-back. Words are numbered from 1, so a block of 8 would
    // reach n°8. It would show n°4 as well: the second check only proves that the word by word
    // reading took place.
    EXPECT_EQ(c.salida.find("palabra n°8"), std::string::npos);
    EXPECT_NE(c.salida.find("palabra n°4"), std::string::npos);
}

TEST(Cli, UnBusDeCuartoDeBloqueConBloquesPequenosSeRechaza) {
    // Typed after the block size, "Cuarto bloque" stays, and validation refuses it; typed before,
    // the block size takes it back to "Un bloque", as the window's list does.
    const Corrida despues =
        correr({"--campo", "ECodTamBloque=2", "--campo", "CRAMTipo=Bus más ancho", "--campo",
                "CRAMBus=Cuarto bloque", "--generar", "1"});
    // The --campo options are applied in the order given. Here the bus is chosen after the block
    // and nothing resets it, and a 2-word block cannot be split into quarters.
    EXPECT_EQ(despues.estado, 2);
    EXPECT_EQ(despues.errores,
              "Error general: el ancho de bus \"Cuarto bloque\" de la RAM requiere bloques de "
              "cache de al menos 4 palabras\n");
    const Corrida antes =
        correr({"--campo", "CRAMTipo=Bus más ancho", "--campo", "CRAMBus=Cuarto bloque", "--campo",
                "ECodTamBloque=2", "--salida", "jsonl", "--pedidos", "-"},
               "2 0\n");
    ASSERT_EQ(antes.estado, 0) << antes.errores;
    EXPECT_EQ(antes.salida.find("4° parte"), std::string::npos);
}

TEST(Cli, RechazosDeOpcionesConEstadoDos) {
    // Each row pairs the arguments with the whole of standard error. Numbers must be made of
    // digits only, so a sign, a space, an exponent or an empty text is refused. The ceilings are
    // those of a signed 32-bit integer and, for --semilla, of an unsigned one: 4294967296 is one
    // too many. A value can pass this reading and still be refused by the rules of the
    // configuration, as --frecuencia 0 is.
    const std::vector<std::pair<std::vector<std::string>, std::string>> casos = {
        {{"--campo", "ECodTamaño=8"}, "Campo desconocido: \"ECodTamaño\"\n"},
        {{"--campo", "ECodTamanio"}, "--campo espera NOMBRE=TEXTO: \"ECodTamanio\"\n"},
        {{"--campo", "RBAzar=0"}, "El botón RBAzar solo admite el valor 1, que lo selecciona\n"},
        {{"--tam-palabra", "dos"},
         "--tam-palabra: \"dos\" no es un número natural de 0 a 2147483647\n"},
        {{"--tam-palabra", "-2"},
         "--tam-palabra: \"-2\" no es un número natural de 0 a 2147483647\n"},
        {{"--frecuencia", "1e6"},
         "--frecuencia: \"1e6\" no es un número natural de 0 a 2147483647\n"},
        {{"--frecuencia", ""}, "--frecuencia: \"\" no es un número natural de 0 a 2147483647\n"},
        {{"--frecuencia", "99999999999"},
         "--frecuencia: \"99999999999\" no es un número natural de 0 a 2147483647\n"},
        {{"--generar", "x"}, "--generar: \"x\" no es un número natural de 0 a 2147483647\n"},
        {{"--generar", "+5"}, "--generar: \"+5\" no es un número natural de 0 a 2147483647\n"},
        {{"--generar", "-0"}, "--generar: \"-0\" no es un número natural de 0 a 2147483647\n"},
        {{"--tam-palabra", " 5"},
         "--tam-palabra: \" 5\" no es un número natural de 0 a 2147483647\n"},
        {{"--semilla", "1 "}, "--semilla: \"1 \" no es un número natural de 0 a 4294967295\n"},
        {{"--semilla", "4294967296"},
         "--semilla: \"4294967296\" no es un número natural de 0 a 4294967295\n"},
        {{"--separador", ";"}, "Separador inválido: \";\" (use \",\" o \".\")\n"},
        {{"--salida", "json"}, "Salida desconocida: \"json\" (use jsonl, csv o resumen)\n"},
        {{"--estadisticas-csv"}, "Falta el valor de --estadisticas-csv\n"},
        {{"--estadisticas-csv="}, "--estadisticas-csv espera el nombre de un archivo\n"},
        {{"--estadisticas-csv", "a.csv", "--estadisticas-csv=b.csv"},
         "--estadisticas-csv se da una sola vez\n"},
        {{"--salida", "csv", "--tramos"}, "--tramos solo se usa con --salida jsonl\n"},
        {{"--generar"}, "Falta el valor de --generar\n"},
        {{"--clasificar-fallos=sí"}, "--clasificar-fallos no lleva valor: \"sí\"\n"},
        {{"--repetir", "3"}, "Opción desconocida: \"--repetir\"\n"},
        {{"pedidos.txt"}, "Opción desconocida: \"pedidos.txt\"\n"},
        {{"--tam-palabra", "3"},
         "Error general: tamaño de sector de disco debe ser múltiplo de tamaño de palabra del "
         "sistema\n"},
        {{"--frecuencia", "0"},
         "Error general: la frecuencia de operación debe ser mayor que cero\n"},
        {{"--campo", "RBArchivo=1", "--generar", "1"},
         "Error de GENERADOR DE PEDIDOS: Falta especificar \"archivo de origen\"\n"},
    };
    for (const auto& [argumentos, errores] : casos) {
        const Corrida c = correr(argumentos);
        EXPECT_EQ(c.estado, 2) << argumentos[0];
        EXPECT_EQ(c.errores, errores) << argumentos[0];
        EXPECT_EQ(c.salida, "") << argumentos[0];
    }
}

TEST(Cli, UnaLineaMalaDelArchivoNoProcesaNada) {
    const Corrida c = correr({"--salida", "jsonl", "--pedidos", "-"}, "1 1\n3 2\n2 12a\n");
    EXPECT_EQ(c.estado, 2);
    EXPECT_EQ(c.salida, "");
    EXPECT_EQ(c.errores,
              "Línea 3 no válida: \"2 12a\" (la dirección debe tener solo cifras decimales)\n");
}

// The standard input past its held requests is read as it is processed; a bad line there comes
// too late to process nothing: what was written stays, then its message and status 2.
std::string pedidosDeEntrada(size_t cantidad, const std::string& fin) {
    // Types 1, 2 and 3 come in turn with addresses from 0 to 999, all valid and in range: i = 4
    // writes "2 4" and i = 1000 writes "2 0". fin is added as it comes, so a caller can end the
    // text with a bad line.
    std::string texto;
    for (size_t i = 0; i < cantidad; ++i) {
        texto += std::to_string(1 + i % 3) + " " + std::to_string(i % 1000) + "\n";
    }
    return texto + fin;
}

TEST(Cli, LaEntradaEstandarLargaSeLeeMientrasSeProcesa) {
    // Five requests past kPedidosRetenidos take the run beyond the held part, and the count in the
    // summary has to include both the held ones and those read later.
    const Corrida c = correr({"--pedidos", "-"}, pedidosDeEntrada(kPedidosRetenidos + 5, ""));
    ASSERT_EQ(c.estado, 0) << c.errores;
    EXPECT_NE(c.salida.find("Pedidos procesados: " + std::to_string(kPedidosRetenidos + 5) + "\n"),
              std::string::npos)
        << c.salida;
}

TEST(Cli, UnaLineaMalaTrasLosPedidosRetenidosDetieneLaCorrida) {
    // The bad line follows kPedidosRetenidos + 2 good ones, hence the + 3 in the message. The good
    // request after it must not be processed, as reading stops at the first bad line.
    const std::string entrada = pedidosDeEntrada(kPedidosRetenidos + 2, "1 x\n1 0\n");
    const std::string mensaje = "Línea " + std::to_string(kPedidosRetenidos + 3) +
                                " no válida: \"1 x\" (la dirección debe tener solo cifras "
                                "decimales)\n";
    const Corrida jsonl = correr({"--salida", "jsonl", "--pedidos", "-"}, entrada);
    EXPECT_EQ(jsonl.estado, 2);
    EXPECT_EQ(jsonl.errores, mensaje);
    const auto lineas = jsonl.lineas();
    ASSERT_EQ(lineas.size(), 1 + kPedidosRetenidos + 2);  // the assembly and each request
    EXPECT_EQ(lineas.back().find("resumen"), std::string::npos);
    // The readable summary is written once the run completes, so the same stop leaves nothing on
    // standard output, although requests had already been processed.
    const Corrida resumen = correr({"--pedidos", "-"}, entrada);
    EXPECT_EQ(resumen.estado, 2);
    EXPECT_EQ(resumen.errores, mensaje);
    EXPECT_EQ(resumen.salida, "");
}

TEST(Cli, UnArchivoDePedidosQueNoExiste) {
    const Corrida c = correr({"--pedidos", "/no/existe.txt"});
    EXPECT_EQ(c.estado, 2);
    EXPECT_EQ(c.errores, "No se puede abrir el archivo \"/no/existe.txt\"\n");
}

TEST(Cli, GenerarConSemillaEsReproducible) {
    const std::vector<std::string> argumentos = {"--salida",  "jsonl", "--generar", "25",
                                                 "--semilla", "12345", "--campo",   "CPCC=50 %"};
    const Corrida a = correr(argumentos);
    const Corrida b = correr(argumentos);
    ASSERT_EQ(a.estado, 0) << a.errores;
    EXPECT_EQ(a.salida, b.salida);
    const auto o = a.objetos();
    ASSERT_EQ(o.size(), 27u);
    for (size_t i = 1; i <= 25; ++i) {
        EXPECT_GE(o[i]["direccion"], 0);
        // The bound is strict: 33554431, the last word of the range, would fail this check.
        EXPECT_LT(o[i]["direccion"], 33554432 - 1);
    }
    EXPECT_EQ(o[26]["resumen"]["cantPedidos"], 25);
}

// Leading zeros are read the same way by every numeric option: 00000000001 is 1.
TEST(Cli, LosCerosALaIzquierdaNoCambianElNumero) {
    // The outputs match because 002 and 0001000000 are the default word size and frequency, which
    // the second run leaves out. The seed has eleven digits, more than 4294967295 has, so the
    // limit must look at the value and not at the length of the text.
    const Corrida ceros =
        correr({"--salida", "jsonl", "--generar", "0003", "--semilla", "00000000001",
                "--tam-palabra", "002", "--frecuencia", "0001000000"});
    const Corrida sin = correr({"--salida", "jsonl", "--generar", "3", "--semilla", "1"});
    ASSERT_EQ(ceros.estado, 0) << ceros.errores;
    EXPECT_EQ(ceros.salida, sin.salida);
    EXPECT_EQ(ceros.objetos().size(), 5u);
}

TEST(Cli, GeneradorSecuencialConPalabraDeCuatroBytes) {
    // The sequential generator adds 5 before each request, so the start itself is not the first
    // address, and it wraps at the end of the range: 16777210 + 5 = 16777215, the last word;
    // 16777220 - 16777216 = 4; then 9. Words of 4 bytes instead of 2 halve the number of
    // addresses, from 33554432 to 16777216.
    const Corrida c =
        correr({"--salida", "jsonl", "--tam-palabra", "4", "--campo", "RBSecuenciales=1", "--campo",
                "EGInicio=16777210", "--generar", "3"});
    ASSERT_EQ(c.estado, 0) << c.errores;
    const auto o = c.objetos();
    ASSERT_EQ(o.size(), 5u);
    EXPECT_EQ(o[0]["ensamblado"]["rangoDirecciones"], 16777216);
    EXPECT_EQ(o[1]["direccion"], 16777215);
    EXPECT_EQ(o[2]["direccion"], 4);
    EXPECT_EQ(o[3]["direccion"], 9);
}

using CliConArchivo = prueba::ConArchivo;

TEST_F(CliConArchivo, GenerarDesdeElArchivoDelGenerador) {
    // Four requests are asked of a file that holds two. Each one past the end gives its own error
    // line, the run goes on to the summary and the status stays 0: 1 + 2 + 2 + 1 lines.
    escribir("1 1000\r\n2 5\r\n");
    const Corrida c = correr({"--salida", "jsonl", "--campo", "RBArchivo=1", "--campo",
                              "EGArchivo=" + ruta_, "--generar", "4"});
    ASSERT_EQ(c.estado, 0) << c.errores;
    const auto l = c.lineas();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_THAT(l[1], StartsWith(R"({"tipo":1,"direccion":1000,)"));
    EXPECT_THAT(l[2], StartsWith(R"({"tipo":2,"direccion":5,)"));
    EXPECT_EQ(l[3], R"({"error":"Fin de archivo"})");
    EXPECT_EQ(l[4], R"({"error":"Fin de archivo"})");
}

TEST_F(CliConArchivo, PrimeroLosPedidosDelArchivoLuegoLosGenerados) {
    escribir("2 7\n");
    const Corrida c = correr(
        {"--salida", "jsonl", "--pedidos", ruta_, "--campo", "RBSecuenciales=1", "--generar", "1"});
    ASSERT_EQ(c.estado, 0) << c.errores;
    const auto o = c.objetos();
    ASSERT_EQ(o.size(), 4u);
    // The generator keeps its own position: 5 is one step from 0, whereas going on from the file's
    // address would give 12.
    EXPECT_EQ(o[1]["direccion"], 7);
    EXPECT_EQ(o[2]["direccion"], 5);
}

TEST_F(CliConArchivo, UnArchivoDelGeneradorConUnaLineaMala) {
    escribir("1 1\nz\n");
    const Corrida c =
        correr({"--campo", "RBArchivo=1", "--campo", "EGArchivo=" + ruta_, "--generar", "1"});
    EXPECT_EQ(c.estado, 2);
    EXPECT_EQ(c.salida, "");
    EXPECT_EQ(
        c.errores,
        "Línea 2 no válida: \"z\" (el primer carácter debe ser la cifra del tipo de pedido)\n");
}

TEST(Cli, ResumenLegible) {
    // Only word 0 goes below the code cache: it misses there, in L2 and in RAM and is found on
    // disk, one read at each level. Word 1 adds just a hit in the code cache.
    const Corrida c = correr({"--separador", ",", "--pedidos", "-"}, "1 0\n1 1\n3 99999999\n");
    ASSERT_EQ(c.estado, 0) << c.errores;
    EXPECT_EQ(c.salida,
              "Tiempo medio de acceso: 3516\n"
              "Penalización de fallo (Cache L2): 33 ciclos\n"
              "Penalización de fallo (RAM): 44 ciclos\n"
              "Penalización de fallo (Disco): 6943 ciclos\n"
              "Frecuencia de acceso a  Cache L2: 0,5\n"
              "Frecuencia de acceso a RAM: 0,5\n"
              "Velocidad de RAM: 0,4 bytes por ciclo\n"
              "Velocidad de disco: 2,9491 bytes por ciclo\n"
              "Direcciones: 33554432 palabras\n"
              "Pedidos procesados: 2\n"
              "Cache Código: accesos 2, aciertos 1, fallos 1\n"
              "  lecturas 2, escrituras 0, reemplazos 0, actualizaciones del nivel inferior 0, "
              "escrituras directas 0\n"
              "Cache Datos: accesos 0, aciertos 0, fallos 0\n"
              "  lecturas 0, escrituras 0, reemplazos 0, actualizaciones del nivel inferior 0, "
              "escrituras directas 0\n"
              "Cache L2: accesos 1, aciertos 0, fallos 1\n"
              "  lecturas 1, escrituras 0, reemplazos 0, actualizaciones del nivel inferior 0, "
              "escrituras directas 0\n"
              "RAM: accesos 1, aciertos 0, fallos 1\n"
              "  lecturas 1, escrituras 0, reemplazos 0, actualizaciones del nivel inferior 0, "
              "escrituras directas 0\n"
              "Disco: accesos 1, aciertos 1, fallos 0\n"
              "  lecturas 1, escrituras 0, reemplazos 0, actualizaciones del nivel inferior 0, "
              "escrituras directas 0\n");
    // Unlike jsonl, which puts the rejection among its output lines, this output reports it on
    // standard error; the status is still 0.
    EXPECT_EQ(c.errores,
              "Pedido rechazado (tipo 3, dirección 99999999): Dirección fuera de rango (33554432 "
              "palabras)\n");
}

TEST(Cli, Ayuda) {
    const Corrida c = correr({"--ayuda"});
    EXPECT_EQ(c.estado, 0);
    EXPECT_THAT(c.salida, StartsWith("Uso: piramide-cli [opciones]\n"));
    EXPECT_THAT(c.salida, HasSubstr("--campo NOMBRE=TEXTO"));
    EXPECT_THAT(c.salida, HasSubstr("--clasificar-fallos"));
}

// The version answers alone, like the help; a bad option beside it is still refused.
TEST(Cli, Version) {
    const Corrida c = correr({"--version"});
    EXPECT_EQ(c.estado, 0);
    // The equality ties the text to kVersionPiramide, and the expression, which has to match the
    // whole output, ties that constant to three numbers separated by dots.
    EXPECT_EQ(c.salida, "piramide-cli " + std::string(kVersionPiramide) + "\n");
    EXPECT_THAT(c.salida, MatchesRegex("piramide-cli [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    EXPECT_EQ(c.errores, "");
    EXPECT_THAT(correr({"--ayuda"}).salida, HasSubstr("  --version "));

    const Corrida mala = correr({"--version", "--generar", "-1"});
    EXPECT_EQ(mala.estado, 2);
    EXPECT_EQ(mala.salida, "");
    EXPECT_THAT(mala.errores, HasSubstr("--generar"));
}

}  // namespace
}  // namespace piramide
