/*
 * Drives a TSesion the way a front end does: text or numeric requests go in, and the response, the
 * result texts, the simulator's counters and the timeline are checked after each step. A
 * configuration record reaches the session only when it is applied, which builds a new hierarchy
 * and generator and starts a new run. Most refusals must leave the previous run intact, so many
 * tests process one request first and then look for it afterwards. Random generation and random
 * victims share the global semilla, which tests set after applying a configuration. The last part
 * checks how the decimal separator is taken from the environment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <locale>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "modelo/Azar.h"
#include "sesion/Sesion.h"

namespace piramide {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Request types are matched by their exact text, accent included: a later test has "Cache Codigo"
// without it refused.
constexpr std::string_view kCodigo = "Lectura a Cache Código";
constexpr std::string_view kDatos = "Lectura a Cache Datos";
constexpr std::string_view kEscritura = "Escritura a Cache Datos";

// Each test gets a fresh session that writes decimals with a comma.
class SesionConComa : public ::testing::Test {
  protected:
    TSesion sesion{','};
    // A separate record with the default values. Editing it does nothing to the session until it
    // is passed to one of the session's calls.
    TConfiguracion configuracion;
};

TEST_F(SesionConComa, ElArranqueLlenaCincoResultadosYDejaTresVacios) {
    // The range is counted in words: 33554432 words of 2 bytes are 64 MiB.
    EXPECT_EQ(sesion.rangoDirecciones(), 33554432);
    EXPECT_EQ(sesion.tamPalabra(), 2);
    EXPECT_EQ(sesion.frecuencia(), 1000000);
    const TResultados& r = sesion.resultados();
    EXPECT_EQ(r.EFalloL2, "33 ciclos");
    EXPECT_EQ(r.EFalloRAM, "44 ciclos");
    EXPECT_EQ(r.EFalloDisco, "6943 ciclos");
    EXPECT_EQ(r.EVelocidadRAM, "0,4 bytes por ciclo");
    EXPECT_EQ(r.EVelocidadDisco, "2,9491 bytes por ciclo");
    // The average and the two frequencies are computed from requests, and none has run yet, so
    // they stay empty instead of showing zero.
    EXPECT_EQ(r.ETiempoAcceso, "");
    EXPECT_EQ(r.EFrecuenciaL2, "");
    EXPECT_EQ(r.EFrecuenciaRAM, "");
    EXPECT_EQ(sesion.lineaTiempo(), nullptr);
    EXPECT_TRUE(sesion.pedidosArchivo().empty());
    // generador() returns the base type; the pointer form of the cast gives null for another
    // generator, so the ASSERT can stop the test before its fields are read.
    const auto* azar = dynamic_cast<const TPedidosAlAzar*>(&sesion.generador());
    ASSERT_NE(azar, nullptr);
    EXPECT_EQ(azar->rango, 33554432);
    EXPECT_DOUBLE_EQ(azar->proporcionCodigo, 0.1);
    EXPECT_DOUBLE_EQ(azar->proporcionLectura, 0.9);
}

TEST(Sesion, ConPuntoLaVelocidadDelDiscoNoSeTrunca) {
    // Only a comma marks where the cut starts.
    TSesion sesion('.');
    EXPECT_EQ(sesion.resultados().EVelocidadRAM, "0.4 bytes por ciclo");
    // The comma session shows this same value as 2,9491, cut after four decimals.
    EXPECT_EQ(sesion.resultados().EVelocidadDisco, "2.94912 bytes por ciclo");
}

TEST(Sesion, UnArranqueQueNoSePuedeEnsamblarSeRechaza) {
    // The first assembly is not validated; a record it cannot build leaves no hierarchy.
    TConfiguracion roto;
    // Text where a number is needed. The fixture is not used because the constructor itself has to
    // run inside the try.
    roto.asignar("ECodTamanio", "mucho");
    try {
        TSesion sesion(',', roto);
        // Reached only if the constructor returned normally.
        FAIL() << "se construyó una sesión sin jerarquía";
    } catch (const std::invalid_argument& e) {
        // The message has to name the offending field, so that the user can find it.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("ECodTamanio"));
    }
}

TEST_F(SesionConComa, LaMediaYLasFrecuenciasDeLosPrimerosPedidos) {
    auto r = sesion.ProcesarPedido("0", kCodigo);
    ASSERT_TRUE(r.hecho);
    EXPECT_THAT(r.mensajes, IsEmpty());
    ASSERT_NE(sesion.lineaTiempo(), nullptr);
    const int64_t total = sesion.lineaTiempo()->totalCiclos();
    // On empty caches the first request goes all the way down, so its cost is the sum of several
    // transfers, 7029 cycles. The second one, next to it, costs 3.
    EXPECT_EQ(total, 5555 + 1388 + 86);
    // With one request the average is its own total.
    EXPECT_EQ(sesion.resultados().ETiempoAcceso, std::to_string(total));
    EXPECT_EQ(sesion.resultados().EFrecuenciaL2, "1");
    EXPECT_EQ(sesion.resultados().EFrecuenciaRAM, "1");

    r = sesion.ProcesarPedido("1", kCodigo);
    ASSERT_TRUE(r.hecho);
    EXPECT_EQ(sesion.lineaTiempo()->totalCiclos(), 3);
    // The average covers the whole run, not the last request: (7029 + 3) / 2 = 3516.
    EXPECT_EQ(sesion.resultados().ETiempoAcceso, std::to_string((total + 3) / 2));
    // One L2 access in two requests. The second request hit in the code cache and did not go down.
    EXPECT_EQ(sesion.resultados().EFrecuenciaL2, "0,5");
    EXPECT_EQ(sesion.resultados().EFrecuenciaRAM, "0,5");
    // The configuration's own fields do not change per request.
    EXPECT_EQ(sesion.resultados().EFalloDisco, "6943 ciclos");
}

// Quotients with no finite decimal form show how many digits are written: 2/3 and 1/3 come out
// with 15 significant digits, the last one rounded.
TEST_F(SesionConComa, FrecuenciasDeUnTercioYDosTercios) {
    ASSERT_TRUE(sesion.ProcesarPedido("0", kCodigo).hecho);
    ASSERT_TRUE(sesion.ProcesarPedido("0", kDatos).hecho);  // misses the data cache, hits L2
    ASSERT_TRUE(sesion.ProcesarPedido("1", kCodigo).hecho);
    EXPECT_EQ(sesion.simulador().accesosL2(), 2);
    // The data request found its block in L2, brought there by the code request for the same
    // address, so RAM was reached once in three requests.
    EXPECT_EQ(sesion.simulador().accesosRAM(), 1);
    EXPECT_EQ(sesion.resultados().EFrecuenciaL2, "0," + std::string(14, '6') + "7");
    EXPECT_EQ(sesion.resultados().EFrecuenciaRAM, "0," + std::string(15, '3'));
}

TEST_F(SesionConComa, LaDireccionDebeEstarDentroDelRango) {
    ASSERT_TRUE(sesion.ProcesarPedido("7", kEscritura).hecho);
    const auto linea = sesion.lineaTiempo();
    // A copy, not a reference, so that it still holds the earlier texts if the session changes its
    // own.
    const TResultados antes = sesion.resultados();

    // Addresses run from 0 to the range minus one: 33554432 is the first one refused and 33554431,
    // further down, the last one accepted.
    const auto r = sesion.ProcesarPedido("33554432", kCodigo);
    EXPECT_FALSE(r.hecho);
    EXPECT_THAT(r.mensajes, ElementsAre("Dirección fuera de rango (33554432 palabras)"));
    // Comparing the pointer shows that the timeline is still the earlier request's, not a new one
    // with equal contents.
    EXPECT_EQ(sesion.lineaTiempo(), linea);
    EXPECT_EQ(sesion.resultados().ETiempoAcceso, antes.ETiempoAcceso);
    EXPECT_EQ(sesion.simulador().cantPedidos(), 1);

    EXPECT_TRUE(sesion.ProcesarPedido("33554431", kCodigo).hecho);
    EXPECT_EQ(sesion.simulador().cantPedidos(), 2);
}

// The batch command counts a trace's requests without a response each: the same statistics and
// results as ContarPedido, and the same requests refused, with nothing changed.
TEST(Sesion, ContarSinRespuestaCuentaLoMismoQueContarPedido) {
    TSesion conRespuesta(',');
    TSesion sinRespuesta(',');
    // Eleven requests, two of them refused: the negative address and the one equal to the range.
    // Nine remain to be counted. The two refused ones are adjacent, so that a batch also starts on
    // a refused request.
    const std::vector<TPedido> pedidos = {{1, 0}, {2, 4096},     {1, 1}, {2, 4097}, {3, 4096},
                                          {1, -1}, {2, 33554432}, {2, 4096}, {3, 7}, {1, 33554431},
                                          {1, 33554430}};
    std::vector<bool> admitidos;
    // ContarPedido judges the requests one by one; its answers are the reference for the batches
    // below.
    for (const TPedido& p : pedidos) admitidos.push_back(conRespuesta.ContarPedido(p).hecho);
    std::span<const TPedido> resto(pedidos);
    // ContarAdmitidos counts from the front, stops at the first request it refuses and returns how
    // many it took. Here it returns 5, then 0, then 4.
    while (!resto.empty()) {
        const size_t desde = pedidos.size() - resto.size();
        const size_t contados = sinRespuesta.ContarAdmitidos(resto);
        for (size_t i = desde; i < desde + contados; ++i) EXPECT_TRUE(admitidos[i]) << i;
        resto = resto.subspan(contados);
        // front() on an empty span is undefined, so the loop has to leave before looking for a
        // refused request.
        if (resto.empty()) break;
        EXPECT_FALSE(admitidos[pedidos.size() - resto.size()]);
        EXPECT_FALSE(sinRespuesta.ContarPedido(resto.front()).hecho);
        // Skips the refused request; otherwise the next batch would begin with it, count 0 and the
        // loop would not end.
        resto = resto.subspan(1);
    }
    // Both sessions refresh their result texts before these are compared.
    conRespuesta.actualizarResultados();
    sinRespuesta.actualizarResultados();
    EXPECT_EQ(sinRespuesta.simulador().cantPedidos(), 9);
    EXPECT_EQ(sinRespuesta.simulador().cantPedidos(), conRespuesta.simulador().cantPedidos());
    EXPECT_EQ(sinRespuesta.resultados().ETiempoAcceso, conRespuesta.resultados().ETiempoAcceso);
    EXPECT_EQ(sinRespuesta.resultados().EFrecuenciaL2, conRespuesta.resultados().EFrecuenciaL2);
    EXPECT_EQ(sinRespuesta.resultados().EFrecuenciaRAM, conRespuesta.resultados().EFrecuenciaRAM);
    for (const Nivel nivel : {Nivel::CacheCodigo, Nivel::CacheDatos, Nivel::CacheL2, Nivel::RAM}) {
        const EstadisticasNivel& a = sinRespuesta.simulador().estadisticas(nivel);
        const EstadisticasNivel& b = conRespuesta.simulador().estadisticas(nivel);
        EXPECT_EQ(a.accesos, b.accesos);
        EXPECT_EQ(a.aciertos, b.aciertos);
        EXPECT_EQ(a.escrituras, b.escrituras);
        EXPECT_EQ(a.reemplazos, b.reemplazos);
    }
}

TEST_F(SesionConComa, UnPedidoMalEscritoSeRechazaSinCambiarNada) {
    ASSERT_TRUE(sesion.ProcesarPedido("0", kCodigo).hecho);
    const auto linea = sesion.lineaTiempo();
    struct Caso {
        const char* direccion;
        std::string_view tipo;
        const char* mensaje;
    };
    // The list also fixes which refusal wins. 2147483648 is one more than an int32_t holds, so it
    // fails as a number; -1 is a valid number with its own message; 99999999 with an unknown type
    // is reported for its range, so the address is judged before the type.
    const Caso casos[] = {
        {"", kCodigo, "'' no es un valor entero válido"},
        {"12a", kCodigo, "'12a' no es un valor entero válido"},
        {"2147483648", kCodigo, "'2147483648' no es un valor entero válido"},
        {"-1", kCodigo, "La dirección no puede ser negativa"},
        {"99999999", "Lectura", "Dirección fuera de rango (33554432 palabras)"},
        {"5", "Lectura a Cache Codigo", "Tipo de pedido desconocido: \"Lectura a Cache Codigo\""},
        {"5", "", "Tipo de pedido desconocido: \"\""},
    };
    for (const Caso& c : casos) {
        const auto r = sesion.ProcesarPedido(c.direccion, c.tipo);
        EXPECT_FALSE(r.hecho);
        EXPECT_FALSE(r.pedido);
        EXPECT_THAT(r.mensajes, ElementsAre(c.mensaje)) << c.direccion;
        EXPECT_EQ(sesion.lineaTiempo(), linea);
        // Still the one request processed at the start.
        EXPECT_EQ(sesion.simulador().cantPedidos(), 1);
        // Reading the request alone refuses it in the same words.
        const auto leido = sesion.LeerPedido(c.direccion, c.tipo);
        EXPECT_FALSE(leido.hecho);
        EXPECT_THAT(leido.mensajes, ElementsAre(c.mensaje)) << c.direccion;
    }
}

TEST_F(SesionConComa, LeerUnPedidoNoLoProcesa) {
    const auto leido = sesion.LeerPedido("1000", kEscritura);
    ASSERT_TRUE(leido.hecho);
    // The text becomes the numeric type used in address files: 3 is a write to the data cache.
    EXPECT_EQ(leido.pedido->tipo, 3);
    EXPECT_EQ(leido.pedido->direccion, 1000);
    EXPECT_EQ(sesion.lineaTiempo(), nullptr);
    EXPECT_EQ(sesion.simulador().cantPedidos(), 0);
}

// Drawing the generator's request and processing it afterwards gives the run that "Obtener y
// procesar pedido" gives: the same requests, victims and cycles from the same seed.
TEST_F(SesionConComa, ObtenerYLuegoProcesarEsObtenerYProcesar) {
    // Four ways with random replacement make the cache draw numbers from semilla too. A difference
    // in the order of draws between the two paths would then show up as different requests or
    // cycles.
    configuracion.asignar("CDatosTipo", "Asociativa por conjuntos");
    configuracion.asignar("EDatosVias", "4");
    configuracion.asignar("CDatosPolReemplazo", "Aleatoria");
    TSesion juntos{','};
    ASSERT_TRUE(sesion.Aplicar(configuracion).hecho);
    ASSERT_TRUE(juntos.Aplicar(configuracion).hecho);
    std::vector<int64_t> ciclosApartes;
    std::vector<int64_t> ciclosJuntos;
    // Set after both Aplicar calls, because applying a configuration seeds semilla again.
    semilla = 77;
    for (int i = 0; i < 40; ++i) {
        const auto obtenido = sesion.ObtenerPedido();
        ASSERT_TRUE(obtenido.hecho);
        const auto procesado = sesion.ProcesarPedido(*obtenido.pedido);
        ASSERT_TRUE(procesado.hecho);
        ciclosApartes.push_back(sesion.lineaTiempo()->totalCiclos());
    }
    // Both sessions draw from the one global semilla, so the runs go one after the other, each
    // from 77. Interleaving them would mix their sequences.
    semilla = 77;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(juntos.ObtenerYProcesarPedido().hecho);
        ciclosJuntos.push_back(juntos.lineaTiempo()->totalCiclos());
    }
    EXPECT_EQ(ciclosApartes, ciclosJuntos);
    // Stops here if the sizes differ, since the loop indexes both lists with one count.
    ASSERT_EQ(sesion.pedidosProcesados().size(), juntos.pedidosProcesados().size());
    for (size_t i = 0; i < juntos.pedidosProcesados().size(); ++i) {
        EXPECT_EQ(sesion.pedidosProcesados()[i].tipo, juntos.pedidosProcesados()[i].tipo);
        EXPECT_EQ(sesion.pedidosProcesados()[i].direccion, juntos.pedidosProcesados()[i].direccion);
    }
    // Random victims were drawn between the requests.
    EXPECT_GT(juntos.simulador().estadisticas(Nivel::CacheDatos).reemplazos, 0);
    EXPECT_EQ(sesion.simulador().estadisticas(Nivel::CacheDatos).reemplazos,
              juntos.simulador().estadisticas(Nivel::CacheDatos).reemplazos);
}

// Numeric requests skip the check of the type's text. The response keeps the 7 as given, while the
// simulator treats it as a write to the data cache.
TEST_F(SesionConComa, UnPedidoEnNumerosConTipoFueraDeLaListaEsUnaEscritura) {
    const auto r = sesion.ProcesarPedido(TPedido{7, 40});
    ASSERT_TRUE(r.hecho);
    EXPECT_EQ(r.pedido->tipo, 7);
    EXPECT_EQ(sesion.simulador().estadisticas(Nivel::CacheDatos).accesos, 1);
    EXPECT_EQ(sesion.lineaTiempo()->evento(0).operacion, "Escritura");
    // The address is still checked in this form.
    EXPECT_THAT(sesion.ProcesarPedido(TPedido{1, -3}).mensajes,
                ElementsAre("La dirección no puede ser negativa"));
}

TEST_F(SesionConComa, ElGeneradorDaElPedidoQueSeProcesa) {
    configuracion.seleccionar(ModoGenerador::Secuenciales);
    ASSERT_TRUE(sesion.Aplicar(configuracion).hecho);
    // With the default settings the sequential generator begins at 5 and advances by 5.
    for (const int32_t esperada : {5, 10, 15}) {
        const auto r = sesion.ObtenerYProcesarPedido();
        ASSERT_TRUE(r.hecho);
        ASSERT_TRUE(r.pedido);
        EXPECT_EQ(r.pedido->direccion, esperada);
        ASSERT_NE(sesion.lineaTiempo(), nullptr);
    }
    EXPECT_EQ(sesion.simulador().cantPedidos(), 3);
}

TEST_F(SesionConComa, UnArchivoTerminadoSoloDiceFinDeArchivo) {
    // The requests come from this text. The name put in EGArchivo below only fills the record; the
    // test creates no such file.
    ASSERT_TRUE(sesion.CargarTexto("1 1000\n2 5\n").hecho);
    configuracion.seleccionar(ModoGenerador::Archivo);
    configuracion.asignar("EGArchivo", "pedidos.txt");
    ASSERT_TRUE(sesion.Aplicar(configuracion).hecho);
    EXPECT_EQ(sesion.ObtenerYProcesarPedido().pedido->direccion, 1000);
    EXPECT_EQ(sesion.ObtenerYProcesarPedido().pedido->direccion, 5);
    const auto linea = sesion.lineaTiempo();
    // Asked twice, to show that the end is a stable state: the same message again, with the
    // timeline and the count untouched.
    for (int i = 0; i < 2; ++i) {
        const auto r = sesion.ObtenerYProcesarPedido();
        EXPECT_FALSE(r.hecho);
        EXPECT_FALSE(r.pedido);
        EXPECT_THAT(r.mensajes, ElementsAre("Fin de archivo"));
        EXPECT_EQ(sesion.lineaTiempo(), linea);
        EXPECT_EQ(sesion.simulador().cantPedidos(), 2);
    }
    // The next assembly replays the list from its first entry.
    ASSERT_TRUE(sesion.Aplicar(configuracion).hecho);
    EXPECT_EQ(sesion.ObtenerYProcesarPedido().pedido->direccion, 1000);
}

TEST_F(SesionConComa, UnArchivoNuevoLlegaAlGeneradorEnLaSiguienteAplicacion) {
    ASSERT_TRUE(sesion.CargarTexto("1 11\n1 12\n").hecho);
    configuracion.seleccionar(ModoGenerador::Archivo);
    configuracion.asignar("EGArchivo", "a.txt");
    ASSERT_TRUE(sesion.Aplicar(configuracion).hecho);
    EXPECT_EQ(sesion.ObtenerYProcesarPedido().pedido->direccion, 11);

    // From here the session's list and the generator's differ: pedidosArchivo() already shows the
    // single new entry, while requests still come from the old list until the next Aplicar.
    ASSERT_TRUE(sesion.CargarTexto("2 21\n").hecho);
    EXPECT_EQ(sesion.pedidosArchivo().size(), 1u);
    // The active generator goes on with the list it was built over.
    EXPECT_EQ(sesion.ObtenerYProcesarPedido().pedido->direccion, 12);
    ASSERT_TRUE(sesion.Aplicar(configuracion).hecho);
    EXPECT_EQ(sesion.ObtenerYProcesarPedido().pedido->direccion, 21);
}

TEST_F(SesionConComa, UnArchivoConUnaLineaMalaConservaLasAnteriores) {
    // Reading stops at the first bad line: the two requests before it are kept and the good one
    // after it is not read.
    const auto r = sesion.CargarTexto("1 1\n2 2\nmal\n3 3\n");
    EXPECT_FALSE(r.hecho);
    EXPECT_THAT(r.mensajes, ElementsAre("Línea 3 no válida: \"mal\" (el primer carácter debe "
                                        "ser la cifra del tipo de pedido)"));
    EXPECT_EQ(sesion.pedidosArchivo().size(), 2u);

    const auto falta = sesion.CargarArchivo("/no/existe/pedidos.txt");
    EXPECT_FALSE(falta.hecho);
    EXPECT_THAT(falta.mensajes,
                ElementsAre("No se puede abrir el archivo \"/no/existe/pedidos.txt\""));
    EXPECT_TRUE(sesion.pedidosArchivo().empty());  // the new, empty list stays
}

TEST_F(SesionConComa, CargarArchivoLeeDelDisco) {
    const auto ruta = std::filesystem::temp_directory_path() / "piramide-sesion-pedidos.txt";
    // Binary mode writes the \r\n as it stands. The temporary stream is closed at the end of this
    // statement, so the file is complete before it is loaded. The data also covers a comma as
    // separator.
    std::ofstream(ruta, std::ios::binary) << "3,7\r\n1 9\r\n";
    const auto r = sesion.CargarArchivo(ruta.string());
    // Removed before the checks, so that a failed ASSERT does not leave the file behind.
    std::filesystem::remove(ruta);
    EXPECT_TRUE(r.hecho);
    ASSERT_EQ(sesion.pedidosArchivo().size(), 2u);
    EXPECT_EQ(sesion.pedidosArchivo()[0].tipo, 3);
    EXPECT_EQ(sesion.pedidosArchivo()[1].direccion, 9);
}

// Paths that are not address files give a refusal, as any other bad file does.
TEST_F(SesionConComa, CargarArchivoRechazaLoQueNoSePuedeLeer) {
    struct Caso {
        std::string ruta;
        std::string mensaje;
    };
    std::vector<Caso> casos = {
        {"/dev/zero", "Línea 1 no válida: \"" + std::string(40, '?') +
                          "...\" (el primer carácter debe ser la cifra del tipo de pedido)"},
        {"/tmp", "No se puede abrir el archivo \"/tmp\": es una carpeta"}};
    // Exists on Linux only. It can be opened, but reading it from the start fails, which tests an
    // error after a successful open.
    if (std::filesystem::exists("/proc/self/mem")) {
        casos.push_back({"/proc/self/mem",
                         "No se pudo leer el archivo \"/proc/self/mem\": error de entrada/salida"});
    }
    for (const Caso& c : casos) {
        // Loads one request first, so that the empty list at the end shows that the failed load
        // replaced it.
        ASSERT_TRUE(sesion.CargarTexto("1 1\n").hecho);
        const TRespuesta r = sesion.CargarArchivo(c.ruta);
        EXPECT_FALSE(r.hecho) << c.ruta;
        EXPECT_THAT(r.mensajes, ElementsAre(c.mensaje));
        EXPECT_TRUE(sesion.pedidosArchivo().empty());
    }
}

// A din or lackey trace's byte addresses become words with the session's word size, reduced into
// its range; the format is recognised unless given.
TEST_F(SesionConComa, CargarArchivoLeeTrazasDeOtrosSimuladores) {
    const auto ruta = std::filesystem::temp_directory_path() / "piramide-sesion-traza";
    const int64_t rango = sesion.rangoDirecciones();
    std::ostringstream masAlla;  // 2 * rango + 6 bytes: word rango + 3, reduced to 3
    masAlla << std::hex << 2 * rango + 6;
    struct Caso {
        std::string texto;
        // No value means the format is to be recognised from the contents.
        std::optional<FormatoTraza> formato;
        std::vector<std::pair<int32_t, int32_t>> pedidos;
    };
    // Din numbers the types differently: 2 is an instruction fetch (type 1), 0 a read (2) and 1 a
    // write (3), with addresses in hexadecimal bytes: 0x10 is byte 16, word 8. In lackey, M is a
    // read followed by a write, so one line gives two requests; 0x11 is byte 17, again word 8. The
    // line "2 400" fits both din and the plain format: unless din is asked for, it is read as type
    // 2 at decimal word 400.
    const std::vector<Caso> casos = {
        {"2 4a\n0 0x10\n1 " + masAlla.str() + "\n", std::nullopt, {{1, 0x4a / 2}, {2, 8}, {3, 3}}},
        {"==1== Lackey\nI  0400,2\n M 11,8\n", std::nullopt, {{1, 0x200}, {2, 8}, {3, 8}}},
        {"2 400\n", FormatoTraza::Din, {{1, 0x200}}},
        {"2 400\n", std::nullopt, {{2, 400}}},
    };
    for (const Caso& c : casos) {
        // The stream closes at the end of the statement, and opening it again truncates the file,
        // so each case sees just its own text.
        std::ofstream(ruta, std::ios::binary) << c.texto;
        ASSERT_TRUE(sesion.CargarArchivo(ruta.string(), c.formato).hecho) << c.texto;
        std::vector<std::pair<int32_t, int32_t>> leidos;
        for (const TPedido& p : sesion.pedidosArchivo()) leidos.emplace_back(p.tipo, p.direccion);
        EXPECT_EQ(leidos, c.pedidos) << c.texto;
    }
    std::filesystem::remove(ruta);
}

TEST_F(SesionConComa, ExportarLosPedidosProcesados) {
    const auto carpeta = std::filesystem::temp_directory_path() / "piramide-sesion-exportar";
    std::filesystem::create_directories(carpeta);
    ASSERT_TRUE(sesion.ProcesarPedido("40", kLecturaCacheCodigo).hecho);
    ASSERT_FALSE(sesion.ProcesarPedido("-1", kLecturaCacheDatos).hecho);  // refused: not run
    ASSERT_TRUE(sesion.ProcesarPedido("7", kEscrituraCacheDatos).hecho);
    EXPECT_EQ(sesion.pedidosProcesados().size(), 2u);
    // Returns the whole file as text, for comparing it with the exact output.
    const auto leer = [](const std::filesystem::path& ruta) {
        std::ifstream archivo(ruta);
        return std::string(std::istreambuf_iterator<char>(archivo), {});
    };
    EXPECT_TRUE(sesion.ExportarPedidos((carpeta / "p.txt").string()).hecho);
    // The plain format keeps the type numbers and writes word addresses in decimal.
    EXPECT_EQ(leer(carpeta / "p.txt"), "1 40\n3 7\n");
    // With no format given, the .din extension selects it.
    EXPECT_TRUE(sesion.ExportarPedidos((carpeta / "p.din").string()).hecho);
    // Word 40 is byte 80, hexadecimal 50; word 7 is byte 14, hexadecimal e. The types change to
    // din's: 1 becomes 2 and 3 becomes 1.
    EXPECT_EQ(leer(carpeta / "p.din"), "2 50\n1 e\n");  // bytes of words of 2 bytes
    // A format given explicitly wins over the .txt extension, and the earlier file is overwritten.
    EXPECT_TRUE(sesion.ExportarPedidos((carpeta / "p.txt").string(), FormatoTraza::Din).hecho);
    EXPECT_EQ(leer(carpeta / "p.txt"), "2 50\n1 e\n");
    const TRespuesta lackey =
        sesion.ExportarPedidos((carpeta / "p").string(), FormatoTraza::Lackey);
    EXPECT_FALSE(lackey.hecho);
    EXPECT_THAT(lackey.mensajes, ElementsAre("Los pedidos se exportan como archivo de direcciones "
                                             "o como din, no como lackey"));
    // A new hierarchy starts a new run.
    ASSERT_TRUE(sesion.Aplicar(TConfiguracion()).hecho);
    EXPECT_TRUE(sesion.pedidosProcesados().empty());
    std::filesystem::remove_all(carpeta);
}

TEST_F(SesionConComa, UnaMarcaDeOrdenAlInicioSeSalta) {
    // The literal is split because a hexadecimal escape takes as many digits as follow it: joined,
    // the 2 would become part of the last escape.
    ASSERT_TRUE(sesion
                    .CargarTexto("\xEF\xBB\xBF"
                                 "2 7\n")
                    .hecho);
    ASSERT_EQ(sesion.pedidosArchivo().size(), 1u);
    EXPECT_EQ(sesion.pedidosArchivo()[0].tipo, 2);
    EXPECT_EQ(sesion.pedidosArchivo()[0].direccion, 7);
}

TEST_F(SesionConComa, AplicarRechazadoNoCambiaNada) {
    ASSERT_TRUE(sesion.ProcesarPedido("0", kCodigo).hecho);
    // An empty field is refused by validation, before the hierarchy is replaced.
    configuracion.asignar("ECodTamanio", "");
    const auto r = sesion.Aplicar(configuracion);
    EXPECT_FALSE(r.hecho);
    EXPECT_THAT(r.mensajes, ElementsAre("ERROR en Cache Código: falta valor de \"Tamaño\""));
    EXPECT_EQ(sesion.simulador().cantPedidos(), 1);
    // The result texts also remain those of the run before the refusal.
    EXPECT_EQ(sesion.resultados().EFrecuenciaL2, "1");
}

TEST_F(SesionConComa, UnArchivoSeAplicaConSusAjustesOSeRechazaSinCambiarNada) {
    ASSERT_TRUE(sesion.ProcesarPedido("0", kCodigo).hecho);
    // A sector of 512 bytes is no multiple of 3: refused, the settings stay as they were.
    const auto rechazo = sesion.AplicarConAjustes(configuracion, 3, 500);
    EXPECT_FALSE(rechazo.hecho);
    EXPECT_FALSE(rechazo.mensajes.empty());
    EXPECT_EQ(sesion.tamPalabra(), 2);
    EXPECT_EQ(sesion.frecuencia(), 1000000);
    EXPECT_EQ(sesion.simulador().cantPedidos(), 1);

    ASSERT_TRUE(sesion.AplicarConAjustes(configuracion, 4, 2000000).hecho);
    EXPECT_EQ(sesion.tamPalabra(), 4);
    EXPECT_EQ(sesion.frecuencia(), 2000000);
    EXPECT_EQ(sesion.simulador().tamPalabra(), 4);
    // A successful call starts a new run, so the request from before is no longer counted.
    EXPECT_EQ(sesion.simulador().cantPedidos(), 0);
}

TEST_F(SesionConComa, AplicarVaciaLaJerarquiaYLosResultadosPeroNoLaLineaDeTiempo) {
    ASSERT_TRUE(sesion.ProcesarPedido("0", kCodigo).hecho);
    const auto linea = sesion.lineaTiempo();
    // A slower or faster L2 changes the cost of a miss, which makes it visible that the texts
    // derived from the configuration are computed again.
    configuracion.asignar("EL2Velocidad", "5");
    ASSERT_TRUE(sesion.Aplicar(configuracion).hecho);
    EXPECT_EQ(sesion.simulador().cantPedidos(), 0);
    EXPECT_EQ(sesion.simulador().accesosL2(), 0);
    EXPECT_TRUE(sesion.simulador().cacheCodigo().bloquesResidentes().empty());
    EXPECT_EQ(sesion.resultados().ETiempoAcceso, "");
    EXPECT_EQ(sesion.resultados().EFrecuenciaL2, "");
    // The five texts that depend on the configuration are refilled at once (this one was 33
    // ciclos), while the three that depend on requests go back to empty.
    EXPECT_EQ(sesion.resultados().EFalloL2, "41 ciclos");
    // The timeline describes the last request processed, and it stays available until another one
    // replaces it.
    EXPECT_EQ(sesion.lineaTiempo(), linea);
}

// Asked for at construction, the classification holds for every hierarchy the session builds;
// it is off unless asked for.
TEST(Sesion, ClasificaLosFallosSoloSiSeLePide) {
    for (const bool clasificar : {false, true}) {
        TSesion sesion(',', TConfiguracion(), clasificar);
        EXPECT_EQ(sesion.simulador().clasificaFallos(), clasificar);
        ASSERT_TRUE(sesion.ProcesarPedido("0", kCodigo).hecho);
        // The first access to an empty cache is a compulsory miss: it is counted when
        // classification is on, and the counter stays at 0 when it is off.
        EXPECT_EQ(sesion.simulador().estadisticas(Nivel::CacheCodigo).fallosObligatorios,
                  clasificar ? 1 : 0);
        // Aplicar replaces the simulator, so the choice has to be carried over from the session.
        ASSERT_TRUE(sesion.Aplicar(TConfiguracion()).hecho);
        EXPECT_EQ(sesion.simulador().clasificaFallos(), clasificar);
    }
    EXPECT_FALSE(TSesion(',').simulador().clasificaFallos());
}

TEST_F(SesionConComa, UnaConfiguracionQueNoSePuedeConstruirDejaTodoComoEstaba) {
    ASSERT_TRUE(sesion.ProcesarPedido("0", kCodigo).hecho);
    // Kept to compare addresses later: the same address shows that the generator was not replaced.
    const TGeneradorPedidos* generador = &sesion.generador();
    configuracion.asignar("CCodTipo", "Otra");  // what validation refuses, assembly cannot build
    // Called directly, so the failure comes from the assembly itself and not from the validation
    // done by Aplicar.
    const auto r = sesion.InstanciarObjetos(configuracion);
    EXPECT_FALSE(r.hecho);
    EXPECT_EQ(r.mensajes.size(), 1u);
    EXPECT_EQ(&sesion.generador(), generador);
    EXPECT_EQ(sesion.simulador().cantPedidos(), 1);
    EXPECT_EQ(sesion.resultados().EFalloL2, "33 ciclos");
}

TEST_F(SesionConComa, UnaRAMQueNoSePuedeConstruirNoTocaLaSemilla) {
    // The code cache's policy is built before the RAM refuses a page of no words.
    configuracion.asignar("CCodTipo", "Asociativa total");
    configuracion.asignar("CCodPolReemplazo", "Pseudoaleatoria");
    // A page of zero words, which is refused late, once the caches' policies have been built.
    configuracion.asignar("ERAMTamVirtual", "00");
    const TGeneradorPedidos* generador = &sesion.generador();
    semilla = 777;
    EXPECT_FALSE(sesion.InstanciarObjetos(configuracion).hecho);
    // Building the pseudorandom policy writes its own seed into the global semilla. After the
    // failure the earlier value has to be back, or the surviving generator would continue from a
    // different sequence.
    EXPECT_EQ(semilla, 777u);
    EXPECT_EQ(&sesion.generador(), generador);
}

TEST_F(SesionConComa, ElGeneradorSeSiembraDespuesDeLasPoliticasDeLasCaches) {
    for (const char* politica : {"Pseudoaleatoria", "Aleatoria"}) {
        configuracion.asignar("CDatosTipo", "Asociativa por conjuntos");
        configuracion.asignar("EDatosVias", "2");
        configuracion.asignar("CDatosPolReemplazo", politica);
        // Starts above the bound checked below, so a seed that nobody touched would fail the test
        // too.
        semilla = 0xFFFFFFFFu;
        // Policies and generator write the same global, so the last one to seed it decides the
        // value. The generator has to come after the caches, or its requests would repeat from the
        // policy's fixed seed on each assembly.
        ASSERT_TRUE(sesion.Aplicar(configuracion).hecho);
        // Below a day of milliseconds: a clock seed, not the fixed 34 of the policy.
        EXPECT_LT(semilla, 86400000u) << politica;
        EXPECT_NE(semilla, 34u) << politica;
    }
}

TEST_F(SesionConComa, CambiarElTamanioDePalabra) {
    ASSERT_TRUE(sesion.ProcesarPedido("0", kCodigo).hecho);
    auto r = sesion.CambiarTamPalabra(configuracion, "4");
    ASSERT_TRUE(r.hecho);
    EXPECT_EQ(sesion.tamPalabra(), 4);
    // The memory stays at 64 MiB, so doubling the word halves the number of addresses.
    EXPECT_EQ(sesion.rangoDirecciones(), 16777216);
    EXPECT_EQ(sesion.simulador().disco().tamBloqueVirtual(), 8192);
    EXPECT_EQ(sesion.simulador().cantPedidos(), 0);
    // The word doubled and the access time in cycles did not change, so the speed goes from 0,4 to
    // 0,8.
    EXPECT_EQ(sesion.resultados().EVelocidadRAM, "0,8 bytes por ciclo");

    ASSERT_TRUE(sesion.ProcesarPedido("0", kCodigo).hecho);
    // The word size is judged together with the disk's sector, and 512 is no multiple of 3. Unlike
    // a refused frequency, a refused word size is not kept.
    r = sesion.CambiarTamPalabra(configuracion, "3");
    EXPECT_FALSE(r.hecho);
    EXPECT_THAT(r.mensajes, ElementsAre("Error general: tamaño de sector de disco debe ser "
                                        "múltiplo de tamaño de palabra del sistema"));
    EXPECT_EQ(sesion.tamPalabra(), 4);
    EXPECT_EQ(sesion.simulador().cantPedidos(), 1);

    // Three stages of refusal. Anything that is not a digit, even a sign or a space, gives "Valor
    // inválido"; the empty text and a number too large get past that and fail in the conversion; 0
    // converts well and is refused by validation.
    const std::vector<std::pair<const char*, const char*>> rechazos = {
        {"4a", "Valor inválido"},
        {"-4", "Valor inválido"},
        {" 4", "Valor inválido"},
        {"", "'' no es un valor entero válido"},
        {"99999999999", "'99999999999' no es un valor entero válido"},
        {"0", "Error general: el tamaño de palabra del sistema debe ser mayor que cero"},
    };
    for (const auto& [texto, mensaje] : rechazos) {
        r = sesion.CambiarTamPalabra(configuracion, texto);
        EXPECT_FALSE(r.hecho);
        EXPECT_THAT(r.mensajes, ElementsAre(mensaje)) << texto;
        EXPECT_EQ(sesion.tamPalabra(), 4);
        EXPECT_EQ(sesion.simulador().cantPedidos(), 1);
    }
}

TEST_F(SesionConComa, ElMismoTamanioDePalabraTambienReconstruye) {
    ASSERT_TRUE(sesion.ProcesarPedido("0", kCodigo).hecho);
    // The value equals the current one, yet the call still builds a new hierarchy, so the counts
    // and the resident pages are lost.
    ASSERT_TRUE(sesion.CambiarTamPalabra(configuracion, "2").hecho);  // a cancelled box
    EXPECT_EQ(sesion.simulador().cantPedidos(), 0);
    EXPECT_TRUE(sesion.simulador().ram().paginasResidentes().empty());
}

TEST_F(SesionConComa, UnaFrecuenciaRechazadaQuedaGuardadaSinAplicarse) {
    configuracion.asignar("EDiscoRPM", "");
    auto r = sesion.CambiarFrecuencia(configuracion, "2000000");
    EXPECT_FALSE(r.hecho);
    EXPECT_THAT(r.mensajes, ElementsAre("ERROR en Disco: falta valor de \"RPM\""));
    // The new frequency is stored before the configuration is validated and stays stored when that
    // fails. The hierarchy and the texts still belong to the old one, as the next line shows.
    EXPECT_EQ(sesion.frecuencia(), 2000000);
    EXPECT_EQ(sesion.resultados().EVelocidadDisco, "2,9491 bytes por ciclo");

    // Puts the disk's fields back to their defaults, so the RPM is no longer missing.
    configuracion.valoresDisco();
    ASSERT_TRUE(sesion.Aplicar(configuracion).hecho);
    // Aplicar picks up the stored 2000000. Twice the cycles per second halve the bytes per cycle:
    // 2.94912 / 2 = 1.47456, cut to 1,4745 and not rounded to 1,4746.
    EXPECT_EQ(sesion.resultados().EVelocidadDisco, "1,4745 bytes por ciclo");

    r = sesion.CambiarFrecuencia(configuracion, "0");
    EXPECT_FALSE(r.hecho);
    EXPECT_THAT(r.mensajes,
                ElementsAre("Error general: la frecuencia de operación debe ser mayor que cero"));
    // Zero is stored as well, and later applications are refused until a valid frequency replaces
    // it.
    EXPECT_EQ(sesion.frecuencia(), 0);
    EXPECT_FALSE(sesion.Aplicar(configuracion).hecho);  // never divides by it
    EXPECT_EQ(sesion.resultados().EVelocidadDisco, "1,4745 bytes por ciclo");

    EXPECT_THAT(sesion.CambiarFrecuencia(configuracion, "1e6").mensajes,
                ElementsAre("Valor inválido"));
    // Text that is not made of digits is refused earlier, before anything is stored, so the 0 from
    // the previous call remains.
    EXPECT_EQ(sesion.frecuencia(), 0);
}

// Sets some locale variables for the length of a test and puts the previous values back.
class Entorno {
  public:
    // A null value asks for the variable to be removed. Name each variable once, since the
    // destructor restores them in the same order.
    explicit Entorno(std::initializer_list<std::pair<const char*, const char*>> valores) {
        for (const auto& [nombre, valor] : valores) {
            const char* antes = std::getenv(nombre);
            // The old value is copied into a string because the pointer from getenv may stop being
            // valid once setenv changes the variable.
            anteriores_.emplace_back(nombre,
                                     antes ? std::optional<std::string>(antes) : std::nullopt);
            if (valor) {
                setenv(nombre, valor, 1);
            } else {
                unsetenv(nombre);
            }
        }
    }
    // Runs at the end of the scope, also when an ASSERT or a skip leaves the test early, so later
    // tests see the original environment.
    ~Entorno() {
        for (const auto& [nombre, valor] : anteriores_) {
            if (valor) {
                setenv(nombre, valor->c_str(), 1);
            } else {
                unsetenv(nombre);
            }
        }
    }

  private:
    // No value means that the variable did not exist, which is different from existing with an
    // empty text.
    std::vector<std::pair<const char*, std::optional<std::string>>> anteriores_;
};

// Returns the first of these names that is installed, or nothing if none is. std::locale throws
// runtime_error for an unknown name, so building one is the probe. The pointer refers to a literal
// and stays valid.
std::optional<const char*> localeConComa() {
    for (const char* nombre : {"es_ES.UTF-8", "es_AR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        try {
            std::locale{nombre};
            return nombre;
        } catch (const std::runtime_error&) {
            // not installed here
        }
    }
    return std::nullopt;
}

TEST(SeparadorDelEntorno, SeLeeDeLCNumeric) {
    {
        // Each block limits the life of its Entorno: the variables are restored before the next
        // block sets its own.
        const Entorno c{{"LC_ALL", "C"}};
        EXPECT_EQ(separadorDelEntorno(), '.');
    }
    {
        // A name that is not installed must fall back to the point instead of letting the
        // exception out.
        const Entorno inexistente{{"LC_ALL", "xx_XX.NINGUNO"}};
        EXPECT_EQ(separadorDelEntorno(), '.');
    }
    const auto nombre = localeConComa();
    // The checks that need no special locale have already run above; the rest need a real one with
    // a decimal comma.
    if (!nombre) GTEST_SKIP() << "no hay un locale con coma decimal instalado";
    {
        const Entorno todo{{"LC_ALL", *nombre}};
        EXPECT_EQ(separadorDelEntorno(), ',') << *nombre;
    }
    {
        // Only the numeric category counts: the rest of the environment may say otherwise.
        const Entorno numerico{{"LC_ALL", nullptr}, {"LANG", "C"}, {"LC_NUMERIC", *nombre}};
        EXPECT_EQ(separadorDelEntorno(), ',') << *nombre;
    }
    {
        // The reverse case: LANG alone would give a comma, but LC_NUMERIC decides.
        const Entorno otro{{"LC_ALL", nullptr}, {"LANG", *nombre}, {"LC_NUMERIC", "C"}};
        EXPECT_EQ(separadorDelEntorno(), '.') << *nombre;
    }
}

}  // namespace
}  // namespace piramide
