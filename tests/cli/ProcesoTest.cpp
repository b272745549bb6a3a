// The built command run as a process: its exit status and its bytes on standard output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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

// The memory a run takes is bounded, whatever the trace's length and the threads asked for: the
// command runs under an address-space limit (ulimit -v, in KiB) that an unbounded reading or
// thread count would exceed. AddressSanitizer reserves more address space than any such limit.
#if defined(__SANITIZE_ADDRESS__)
#define SIN_LIMITE_DE_MEMORIA() GTEST_SKIP() << "AddressSanitizer no corre con ulimit -v"
#else
#define SIN_LIMITE_DE_MEMORIA() (void)0
#endif

std::string conLimite(int kilobytes, const std::string& argumentos, const std::string& antes = "") {
    return "ulimit -v " + std::to_string(kilobytes) + "; " + antes + "'" +
           std::string(PIRAMIDE_CLI) + "' " + argumentos;
}

// Twenty million requests, compressed to a few hundred kilobytes: held whole, they would take
// 160 MB.
class TrazaLarga : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ruta_ = new std::string(std::string(::testing::TempDir()) + "piramide-veinte-millones.gz");
        correrOrden("yes '2 5' | head -n 20000000 | gzip -1 > '" + *ruta_ + "'");
    }
    static void TearDownTestSuite() {
        std::remove(ruta_->c_str());
        delete ruta_;
    }
    static std::string* ruta_;
};
std::string* TrazaLarga::ruta_ = nullptr;

TEST_F(TrazaLarga, UnBarridoYUnaComparacionLeenLaEntradaEstandarAMedidaQueLlega) {
    SIN_LIMITE_DE_MEMORIA();
    const std::string configuraciones =
        std::string(PIRAMIDE_CONFIGURACIONES) + "/02-conflictos-mapeo-directo.json " +
        PIRAMIDE_CONFIGURACIONES + "/03-conflictos-cuatro-vias.json";
    for (const std::string& orden :
         {std::string("--pedidos - --semilla 1 --salida jsonl --barrido EL2Tamanio=512,1024"),
          "--pedidos - --semilla 1 --salida jsonl --comparar " + configuraciones}) {
        const Resultado r = correrOrden(conLimite(150000, orden + " < '" + *ruta_ + "' 2>&1"));
        EXPECT_EQ(r.estado, 0) << orden << "\n" << r.salida;
        EXPECT_NE(r.salida.find("20000000"), std::string::npos) << r.salida;
        const Resultado libre = correrOrden("'" + std::string(PIRAMIDE_CLI) + "' " + orden +
                                            " < '" + *ruta_ + "' 2>&1");
        EXPECT_EQ(r.salida, libre.salida) << orden;
    }
}

// Fifteen points of the largest L2 validation accepts, each of which may take a gigabyte, under
// a limit of two: they run one at a time, the command says so, and each point is what it is
// with no limit.
TEST(MemoriaBarrido, LosPuntosQueNoCabenJuntosCorrenDeAPocos) {
    SIN_LIMITE_DE_MEMORIA();
    const std::string barrido =
        "--campo ECodTamBloque=1 --campo 'CL2Tipo=Asociativa total' --campo EL2Tamanio=4359530 "
        "--generar 700000 --semilla 1 --salida csv --barrido EDiscoRPM=3600..5000+100 --hilos 15";
    const Resultado r = correrOrden(conLimite(2 * 1024 * 1024, barrido + " 2>&1"));
    EXPECT_EQ(r.estado, 0);
    EXPECT_TRUE(r.salida.starts_with(
        "Barrido: corre 1 punto a la vez, no 15: cada uno puede ocupar hasta "))
        << r.salida.substr(0, 300);
    const size_t finAviso = r.salida.find('\n');
    ASSERT_NE(finAviso, std::string::npos);
    EXPECT_EQ(r.salida.substr(finAviso + 1), ejecutar(barrido).salida);
}

// Ten thousand threads asked for ten thousand points, under 4 GiB: as many run at once as fit.
TEST(MemoriaBarrido, DiezMilHilosNoSeCreanSiNoCaben) {
    SIN_LIMITE_DE_MEMORIA();
    const Resultado r = correrOrden(conLimite(4 * 1024 * 1024,
                                              "--generar 10 --semilla 1 --salida csv --barrido "
                                              "EDiscoRPM=3600..13599+1 --hilos 10000 2>&1"));
    EXPECT_EQ(r.estado, 0);
    EXPECT_TRUE(r.salida.starts_with("Barrido: corren ")) << r.salida.substr(0, 200);
    EXPECT_NE(r.salida.find(" puntos a la vez, no 10000: cada uno puede ocupar hasta "),
              std::string::npos);
    EXPECT_EQ(std::count(r.salida.begin(), r.salida.end(), '\n'), 1 + 1 + 10000);
}

// Memory that runs out mid-run ends it with a message and status 2, in a single run and in a
// sweep's point alike.
TEST(MemoriaBarrido, SinMemoriaLaCorridaTerminaConUnMensaje) {
    SIN_LIMITE_DE_MEMORIA();
    const std::string jerarquia =
        "--campo ECodTamBloque=1 --campo 'CL2Tipo=Asociativa total' --campo EL2Tamanio=4359530 "
        "--generar 4000000";
    for (const std::string& orden : {jerarquia, jerarquia + " --barrido EDiscoRPM=3600,3700"}) {
        const Resultado r = correrOrden(conLimite(400000, orden + " 2>&1 >/dev/null"));
        EXPECT_EQ(r.estado, 2) << orden;
        EXPECT_TRUE(r.salida.ends_with("La corrida se detuvo: no hay memoria suficiente\n"))
            << r.salida;
    }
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
