// The built command run as a process: its exit status and its bytes on standard output.
#include <gtest/gtest.h>

#include <string>

#include "Proceso.h"

namespace {

using piramide::prueba::correrOrden;
using piramide::prueba::ejecutar;
using piramide::prueba::Resultado;

// Standard error and then the status, as a line "estado=N": the command with its redirections,
// piped into tras when given, after the shell text antes.
std::string mensajesYEstado(const std::string& antes, const std::string& argumentos,
                            const std::string& redirecciones, const std::string& tras) {
    return correrOrden(antes + "{ { '" + std::string(PIRAMIDE_CLI) + "' " + argumentos + " " +
                       redirecciones + "; echo \"estado=$?\" >&2; }" + tras + "; } 2>&1")
        .salida;
}

// The counts every level adds after its accesses, hits and misses, before any request.
const std::string kCeros =
    "\"lecturas\":0,\"escrituras\":0,\"reemplazos\":0,\"escriturasAlInferior\":0,"
    "\"escriturasDirectas\":0";

TEST(Proceso, UnaCorridaValidaTerminaConCero) {
    const Resultado r = ejecutar("--salida jsonl --separador , --generar 0");
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(
        r.salida,
        "{\"ensamblado\":{\"rangoDirecciones\":33554432,\"EFalloL2\":\"33 ciclos\","
        "\"EFalloRAM\":\"44 ciclos\",\"EFalloDisco\":\"6943 ciclos\","
        "\"EVelocidadRAM\":\"0,4 bytes por ciclo\",\"EVelocidadDisco\":\"2,9491 bytes por "
        "ciclo\"}}\n"
        "{\"resumen\":{\"cantPedidos\":0,\"accesosL2\":0,\"accesosRAM\":0,\"tiempoMedio\":0.0,"
        "\"niveles\":{\"Cache Codigo\":{\"accesos\":0,\"aciertos\":0,\"fallos\":0," +
            kCeros +
            "},"
            "\"Cache Datos\":{\"accesos\":0,\"aciertos\":0,\"fallos\":0," +
            kCeros +
            "},"
            "\"Cache L2\":{\"accesos\":0,\"aciertos\":0,\"fallos\":0," +
            kCeros +
            "},"
            "\"RAM\":{\"accesos\":0,\"aciertos\":0,\"fallos\":0," +
            kCeros +
            "},"
            "\"Disco\":{\"accesos\":0,\"aciertos\":0,\"fallos\":0," +
            kCeros + "}}}}\n");
}

TEST(Proceso, UnRechazoTerminaConDos) {
    EXPECT_EQ(ejecutar("--campo ERAMTamVirtual=128").estado, 2);
    EXPECT_EQ(ejecutar("--campo NoExiste=1").estado, 2);
}

TEST(Proceso, ElSeparadorPorDefectoEsElDelEntorno) {
    const Resultado r = ejecutar("--salida jsonl", "env LC_ALL=C");
    EXPECT_EQ(r.estado, 0);
    EXPECT_NE(r.salida.find("\"EVelocidadRAM\":\"0.4 bytes por ciclo\""), std::string::npos)
        << r.salida;
}

// A pipe cannot be read twice: its requests are held and processed all the same.
TEST(Proceso, UnArchivoQueNoSePuedeReleer) {
    const Resultado r = ejecutar("--separador , --pedidos /dev/stdin", "printf '1 0\\n1 1\\n' |");
    EXPECT_EQ(r.estado, 0);
    EXPECT_NE(r.salida.find("Tiempo medio de acceso: 3516\n"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("Pedidos procesados: 2\n"), std::string::npos) << r.salida;
}

// Address files that are not text: refused with the library's message and status 2, at once
// (the time limit ends a command that would read on forever).
TEST(Proceso, LoQueNoEsUnArchivoDeDireccionesSeRechaza) {
    const std::string linea = "Línea 1 no válida: \"" + std::string(40, '?') +
                              "...\" (el primer carácter debe ser la cifra del tipo de pedido)\n";
    struct Caso {
        const char* argumentos;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"--pedidos /dev/zero", linea},
        {"--pedidos - < /dev/zero", linea},
        {"--pedidos - <&-",
         "No se pudo leer la entrada estándar: el descriptor de archivo está cerrado\n"},
        {"--pedidos - < /", "No se pudo leer la entrada estándar: es una carpeta\n"},
        {"--pedidos /", "No se puede abrir el archivo \"/\": es una carpeta\n"},
    };
    for (const Caso& c : casos) {
        const Resultado r = ejecutar(c.argumentos, "timeout 10", true);
        EXPECT_EQ(r.estado, 2) << c.argumentos;
        EXPECT_EQ(r.salida, c.mensaje) << c.argumentos;
    }
    const Resultado memoria = ejecutar("--pedidos /proc/self/mem", "timeout 10", true);
    EXPECT_EQ(memoria.estado, 2);
    EXPECT_NE(memoria.salida.find("No se pudo leer "), std::string::npos) << memoria.salida;
    EXPECT_NE(memoria.salida.find(": error de entrada/salida\n"), std::string::npos)
        << memoria.salida;
}

TEST(Proceso, UnaMarcaDeOrdenAlInicioSeSalta) {
    const Resultado r = ejecutar("--separador , --pedidos -", "printf '\\357\\273\\2771 0\\n' |");
    EXPECT_EQ(r.estado, 0);
    EXPECT_NE(r.salida.find("Pedidos procesados: 1\n"), std::string::npos) << r.salida;
}

struct CasoProceso {
    const char* nombre;
    std::string antes;
    std::string argumentos;
    std::string redirecciones;
    std::string tras;
    std::string esperado;
};

class ProcesoFallido : public ::testing::TestWithParam<CasoProceso> {};

TEST_P(ProcesoFallido, MensajeYEstado) {
    const CasoProceso& c = GetParam();
    EXPECT_EQ(mensajesYEstado(c.antes, c.argumentos, c.redirecciones, c.tras), c.esperado);
}

const std::string kSinEspacio =
    "No se pudo escribir la salida: no queda espacio en el dispositivo\nestado=2\n";
const std::string kSalidaCerrada =
    "No se pudo escribir la salida: el descriptor de archivo está cerrado\nestado=2\n";

INSTANTIATE_TEST_SUITE_P(
    Casos, ProcesoFallido,
    ::testing::Values(
        CasoProceso{"DiscoLleno", "", "--generar 3", ">/dev/full", "", kSinEspacio},
        CasoProceso{"DiscoLlenoJsonl", "", "--salida jsonl --generar 3", ">/dev/full", "",
                    kSinEspacio},
        CasoProceso{"AyudaEnDiscoLleno", "", "--ayuda", ">/dev/full", "", kSinEspacio},
        CasoProceso{"VersionEnDiscoLleno", "", "--version", ">/dev/full", "", kSinEspacio},
        CasoProceso{"SalidaCerrada", "", "--generar 3", ">&-", "", kSalidaCerrada},
        CasoProceso{"SalidaCerradaJsonl", "", "--salida jsonl --generar 3", ">&-", "",
                    kSalidaCerrada},
        // With SIGPIPE ignored the write fails; with its default the command dies of it (141).
        CasoProceso{"LectorIdoSinSenal", "trap '' PIPE; ", "--salida jsonl --generar 100000", "",
                    "| head -c 1 >/dev/null",
                    "No se pudo escribir la salida: el lector de la tubería se cerró\nestado=2\n"},
        CasoProceso{"LectorIdoConSenal", "", "--salida jsonl --generar 100000", "",
                    "| head -c 1 >/dev/null", "estado=141\n"},
        // Past the requests held from a pipe, the rest is read on a thread of its own while it
        // is processed: a failed write, the closed reader and a late bad line end it the same.
        CasoProceso{"LectorIdoTrasLoRetenido", "trap '' PIPE; yes '3 5' | ",
                    "--salida jsonl --pedidos -", "", "| head -c 50000000 >/dev/null",
                    "No se pudo escribir la salida: el lector de la tubería se cerró\nestado=2\n"},
        CasoProceso{"LectorIdoConSenalTrasLoRetenido", "yes '3 5' | ", "--salida jsonl --pedidos -",
                    "", "| head -c 50000000 >/dev/null", "estado=141\n"},
        CasoProceso{"LineaMalaTrasVariosBloquesDeUnaTuberia",
                    "{ yes '3 5' | head -n 200000; echo '1 x'; yes '3 5' | head -n 9; } | ",
                    "--pedidos -", ">/dev/null", "",
                    "Línea 200001 no válida: \"1 x\" (la dirección debe tener solo cifras "
                    "decimales)\nestado=2\n"},
        CasoProceso{"EntradaCerrada", "", "--pedidos -", "<&- >/dev/null", "",
                    "No se pudo leer la entrada estándar: el descriptor de archivo está "
                    "cerrado\nestado=2\n"},
        CasoProceso{"EntradaCarpeta", "", "--pedidos -", "</tmp >/dev/null", "",
                    "No se pudo leer la entrada estándar: es una carpeta\nestado=2\n"},
        CasoProceso{"ArchivoIlegible", "", "--pedidos /proc/self/mem", ">/dev/null", "",
                    "No se pudo leer el archivo \"/proc/self/mem\": error de entrada/salida\n"
                    "estado=2\n"},
        CasoProceso{"ArchivoIlegibleJsonl", "", "--salida jsonl --pedidos /proc/self/mem",
                    ">/dev/null", "",
                    "No se pudo leer el archivo \"/proc/self/mem\": error de entrada/salida\n"
                    "estado=2\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
