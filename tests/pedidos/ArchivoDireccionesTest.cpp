/*
 * Checks how text becomes a list of requests, from memory or an open stream through LeerPedidos
 * and from a path through LeerArchivoPedidos. Both return an optional message, where nullopt means
 * the reading ended well, and the requests come back through the list the caller passes.
 * LeerPedidos appends to that list, and what it read before a bad line stays there, so tests look
 * at the list as well as the message. The tests that need real files share a fixture that makes a
 * folder before each test and removes it afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pedidos/ArchivoDirecciones.h"

namespace piramide {
namespace {

using ::testing::HasSubstr;

// Keeps the order of the list, kind first and address second. Pairs bring the equality and the
// printing that EXPECT_EQ uses.
std::vector<std::pair<int32_t, int32_t>> comoPares(const std::vector<TPedido>& pedidos) {
    std::vector<std::pair<int32_t, int32_t>> pares;
    for (const TPedido& p : pedidos) pares.emplace_back(p.tipo, p.direccion);
    return pares;
}

using Pares = std::vector<std::pair<int32_t, int32_t>>;

TEST(ArchivoDirecciones, LFCRYCRLFTerminanLineas) {
    const Pares tres = {{1, 34}, {3, 1000}, {2, 0}};
    // The last two texts mix line ends, and the fourth closes its last line with none: "2 0" must
    // still count as a request.
    for (const char* contenido :
         {"1 34\n3,1000\n2 0\n", "1 34\r3,1000\r2 0\r", "1 34\r\n3,1000\r\n2 0\r\n",
          "1 34\n3,1000\r\n2 0", "1 34\r3,1000\n2 0\r\n"}) {
        // A new list for each text, since LeerPedidos adds to what the list already holds.
        std::vector<TPedido> pedidos;
        EXPECT_EQ(LeerPedidos(contenido, pedidos), std::nullopt);
        EXPECT_EQ(comoPares(pedidos), tres) << contenido;
    }
}

TEST(ArchivoDirecciones, LasLineasVaciasSeSaltan) {
    // "\r\n" is one line end; "\n\r" is two, with an empty line between them.
    for (const char* contenido :
         {"1 1\n\n2 2\n\n", "1 1\r\n\r\n2 2", "1 1\n\r2 2", "\n\n1 1\r\r2 2"}) {
        std::vector<TPedido> pedidos;
        EXPECT_EQ(LeerPedidos(contenido, pedidos), std::nullopt);
        EXPECT_EQ(comoPares(pedidos), (Pares{{1, 1}, {2, 2}})) << contenido;
    }
}

TEST(ArchivoDirecciones, UnArchivoVacioDaUnaListaVacia) {
    // The last text has a request after its Ctrl+Z, which must not be read. Its literal is split
    // because a hex escape takes every hex digit that follows, so "\x1a1" would be one escape.
    for (const char* contenido : {"", "\n", "\r\n\r\n",
                                  "\x1a"
                                  "1 5\n"}) {
        std::vector<TPedido> pedidos;
        EXPECT_EQ(LeerPedidos(contenido, pedidos), std::nullopt);
        EXPECT_TRUE(pedidos.empty());
    }
}

TEST(ArchivoDirecciones, FormaDeUnaLinea) {
    // The address starts at the third character: "3,1000" is kind 3, one separator, then 1000.
    // Leading zeros do not count towards the limit, and 2147483647, the maximum of int32_t, is
    // still accepted.
    const std::vector<std::pair<const char*, std::pair<int32_t, int32_t>>> casos = {
        {"1 34", {1, 34}},
        {"3,1000", {3, 1000}},
        {"2x7", {2, 7}},  // the separator is any character
        {"1", {1, 0}},    // one or two characters: address 0
        {"2,", {2, 0}},
        {"0 12", {0, 12}},  // kinds 0 and 4 to 9 are kept as read
        {"9 12", {9, 12}},
        {"1 0000000000000000042", {1, 42}},
        {"1 2147483647", {1, 2147483647}},
    };
    for (const auto& [linea, esperado] : casos) {
        std::vector<TPedido> pedidos;
        EXPECT_EQ(LeerPedidos(linea, pedidos), std::nullopt) << linea;
        EXPECT_EQ(comoPares(pedidos), Pares{esperado}) << linea;
    }
}

TEST(ArchivoDirecciones, UnaLineaMalaDetieneLaLecturaYNombraSuNumero) {
    struct Caso {
        const char* contenido;
        Pares antes;
        const char* mensaje;
    };
    // Empty lines count in the number reported: in "1 1\n\nx 12\n" the bad line is the third. The
    // quoted text keeps a trailing space or tab but not the line end. In the first case "3 4" is
    // well formed, yet absent from antes because reading stopped before it.
    const std::vector<Caso> casos = {
        {"1 34\n2 5\n2 12a\n3 4\n",
         {{1, 34}, {2, 5}},
         "Línea 3 no válida: \"2 12a\" (la dirección debe tener solo cifras decimales)"},
        {"1 1\n\nx 12\n",
         {{1, 1}},
         "Línea 3 no válida: \"x 12\" (el primer carácter debe ser la cifra del tipo de pedido)"},
        {"1 34 \n",
         {},
         "Línea 1 no válida: \"1 34 \" (la dirección debe tener solo cifras decimales)"},
        {"1 34\t\r\n",
         {},
         "Línea 1 no válida: \"1 34\t\" (la dirección debe tener solo cifras decimales)"},
        {"1 -5", {}, "Línea 1 no válida: \"1 -5\" (la dirección debe tener solo cifras decimales)"},
        {"2 5\r\n1 2147483648\r\n",
         {{2, 5}},
         "Línea 2 no válida: \"1 2147483648\" (la dirección excede 2147483647)"},
        {"1 99999999999999999999999",
         {},
         "Línea 1 no válida: \"1 99999999999999999999999\" (la dirección excede 2147483647)"},
        // A Latin-1 byte is shown as its character.
        {"1 5\n\xE9 5\n",
         {{1, 5}},
         "Línea 2 no válida: \"é 5\" (el primer carácter debe ser la cifra del tipo de pedido)"},
    };
    for (const Caso& c : casos) {
        std::vector<TPedido> pedidos;
        // An optional without a value equals no string, so a bad line that was accepted fails here
        // too.
        EXPECT_EQ(LeerPedidos(c.contenido, pedidos), c.mensaje);
        EXPECT_EQ(comoPares(pedidos), c.antes) << c.contenido;
    }
}

TEST(ArchivoDirecciones, UnaLineaMalaMuyLargaSeMuestraCortada) {
    std::string contenido = "1 5\n1 ";
    // The number passes the limit long before the final x, so the message speaks of the range and
    // not of the letter.
    contenido += std::string(100000, '7') + "x";
    std::vector<TPedido> pedidos;
    const auto mensaje = LeerPedidos(contenido, pedidos);
    ASSERT_TRUE(mensaje);
    EXPECT_THAT(*mensaje, HasSubstr("Línea 2 no válida: \"1 777"));
    EXPECT_THAT(*mensaje, HasSubstr("...\" (la dirección excede 2147483647)"));
    // Without the cut, the message would carry over 100000 characters of the line.
    EXPECT_LT(mensaje->size(), 300u);
}

TEST(ArchivoDirecciones, CtrlZTerminaElArchivo) {
    // Ctrl+Z closes the line it cuts: "1 3", Ctrl+Z, "4" gives address 3, not 34. The split
    // literals matter here too, as the b and a of "basura" are hex digits.
    const std::vector<std::pair<std::string, Pares>> casos = {
        {std::string("1 1\n2 2\x1a"
                     "3 3\n"),
         {{1, 1}, {2, 2}}},
        {std::string("1 3\x1a"
                     "4\n"),
         {{1, 3}}},  // even inside a line
        {std::string("1 1\n\x1a"
                     "basura"),
         {{1, 1}}},  // what follows is never read
    };
    for (const auto& [contenido, esperado] : casos) {
        std::vector<TPedido> pedidos;
        EXPECT_EQ(LeerPedidos(contenido, pedidos), std::nullopt);
        EXPECT_EQ(comoPares(pedidos), esperado);
    }
}

TEST(ArchivoDirecciones, LosPedidosSeAgreganAlFinalDeLaLista) {
    std::vector<TPedido> pedidos = {{2, 9}};
    EXPECT_EQ(LeerPedidos("1 1", pedidos), std::nullopt);
    EXPECT_EQ(comoPares(pedidos), (Pares{{2, 9}, {1, 1}}));
}

class ArchivoEnDisco : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder's, so two tests of this fixture do not share
        // files.
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("piramide-direcciones-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(carpeta_);
    }
    // Runs even when an assertion of the test failed, so the folder does not outlive it.
    void TearDown() override { std::filesystem::remove_all(carpeta_); }

    std::string escribir(const std::string& nombre, const std::string& contenido) {
        const auto ruta = carpeta_ / nombre;
        // Binary mode writes CR and LF as given. The stream is a temporary that closes at the end
        // of this statement, so the bytes are in the file before the path is returned.
        std::ofstream(ruta, std::ios::binary) << contenido;
        return ruta.string();
    }

    std::filesystem::path carpeta_;
};

TEST_F(ArchivoEnDisco, LeeElArchivoDeEsaRuta) {
    const std::string ruta = escribir("pedidos con espacio.txt", "1 34\r\n3,1000\r\n");
    std::vector<TPedido> pedidos;
    EXPECT_EQ(LeerArchivoPedidos(ruta, pedidos), std::nullopt);
    EXPECT_EQ(comoPares(pedidos), (Pares{{1, 34}, {3, 1000}}));
}

TEST_F(ArchivoEnDisco, UnArchivoQueNoSePuedeAbrirDaUnMensajeConSuNombre) {
    const std::string falta = (carpeta_ / "no-existe.txt").string();
    std::vector<TPedido> pedidos;
    EXPECT_EQ(LeerArchivoPedidos(falta, pedidos), "No se puede abrir el archivo \"" + falta + "\"");
    // A folder exists but holds no requests, so its message adds the cause that the missing file's
    // lacks.
    EXPECT_EQ(LeerArchivoPedidos(carpeta_.string(), pedidos),
              "No se puede abrir el archivo \"" + carpeta_.string() + "\": es una carpeta");
    // A name that a shell would expand is only a name.
    EXPECT_TRUE(LeerArchivoPedidos((carpeta_ / "$(touch x)*.txt").string(), pedidos));
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / "x"));
    EXPECT_TRUE(pedidos.empty());
}

TEST_F(ArchivoEnDisco, UnaMarcaDeOrdenAlInicioSeSalta) {
    const std::string ruta = escribir("con marca.txt",
                                      "\xEF\xBB\xBF"
                                      "1 34\r\n3,1000\r\n");
    std::vector<TPedido> pedidos;
    EXPECT_EQ(LeerArchivoPedidos(ruta, pedidos), std::nullopt);
    EXPECT_EQ(comoPares(pedidos), (Pares{{1, 34}, {3, 1000}}));
}

// Files that are not address files are refused with a message, never with an exception, and
// without reading them to their end.
TEST(ArchivoDireccionesDelSistema, LosArchivosQueNoSonDeDireccionesSeRechazan) {
    std::vector<TPedido> pedidos;
    // This device gives zero bytes without end and never a line end, so the test finishes only if
    // the reader gives up inside the line. Each zero byte is shown as '?'.
    EXPECT_EQ(LeerArchivoPedidos("/dev/zero", pedidos),
              "Línea 1 no válida: \"" + std::string(40, '?') +
                  "...\" (el primer carácter debe ser la cifra del tipo de pedido)");
    // The path exists only on systems with such a /proc. It opens, but a read at its start fails,
    // which tests an error after a successful open.
    if (std::filesystem::exists("/proc/self/mem")) {
        EXPECT_EQ(LeerArchivoPedidos("/proc/self/mem", pedidos),
                  "No se pudo leer el archivo \"/proc/self/mem\": error de entrada/salida");
    }
    // A folder opened as a stream, as a standard input redirected from one is.
    std::ifstream carpeta(std::filesystem::temp_directory_path(), std::ios::binary);
    // Whether a folder opens as a stream depends on the platform and its standard library, so the
    // check applies only where it does.
    if (carpeta.is_open()) {
        EXPECT_EQ(LeerPedidos(carpeta, pedidos), "No se pudo leer la entrada: es una carpeta");
    }
    EXPECT_TRUE(pedidos.empty());
}

}  // namespace
}  // namespace piramide
