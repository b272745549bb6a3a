// The block reader of address files: the requests and the message each file must give, whatever
// size of block cuts it, with and without enough bytes after each line for the reader's
// whole-line path; and random files written from a list of requests, read back as that list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ios>
#include <istream>
#include <optional>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "pedidos/LectorPedidos.h"
#include "archivos/NombreArchivo.h"

namespace piramide {
namespace {

struct Lectura {
    std::vector<std::string> pedidos;  // "tipo direccion"
    std::optional<std::string> error;
    bool operator==(const Lectura&) const = default;
};

std::string texto(const TPedido& p) {
    return std::to_string(p.tipo) + " " + std::to_string(p.direccion);
}

// The reading of bytes in blocks of tamBloque bytes, taking lote requests at a time.
Lectura conBloques(const std::string& bytes, size_t tamBloque, size_t lote = 1) {
    std::istringstream entrada(bytes);
    TLectorPedidos lector(entrada, tamBloque);
    Lectura r;
    uint64_t antes = 0;
    std::vector<TPedido> pedidos(lote);
    while (true) {
        const size_t n = lector.leer(pedidos);
        for (size_t i = 0; i < n; ++i) r.pedidos.push_back(texto(pedidos[i]));
        EXPECT_GE(lector.bytesLeidos(), antes);
        antes = lector.bytesLeidos();
        if (n < lote) break;
    }
    r.error = lector.error();
    // Once stopped it stays stopped.
    TPedido otro;
    EXPECT_FALSE(lector.siguiente(otro));
    return r;
}

const size_t kBloques[] = {1, 2, 3, 7, 16, 17, 64, size_t{1} << 20};

struct Caso {
    const char* nombre;
    std::string bytes;
    Lectura esperada;
};

class LectorPedidos : public testing::TestWithParam<Caso> {};

// Lines that follow the case, so that every line of it has bytes enough after it.
const std::string kRelleno = "\n9 1\n9 2\n9 3\n9 4\n9 5\n";

TEST_P(LectorPedidos, LeeLoEsperadoConCualquierBloque) {
    const Caso& c = GetParam();
    // One request at a time, and many: a batch ends a stretch of lines read in place.
    for (size_t lote : {1, 3, 1000}) {
        for (size_t bloque : kBloques) {
            EXPECT_EQ(conBloques(c.bytes, bloque, lote), c.esperada)
                << "bloque " << bloque << ", lote " << lote;
        }
    }
    // A stop (a bad line, a Ctrl+Z) leaves the following lines unread.
    Lectura seguida = c.esperada;
    if (!seguida.error && c.bytes.find('\x1a') == std::string::npos) {
        for (const char* p : {"9 1", "9 2", "9 3", "9 4", "9 5"}) seguida.pedidos.push_back(p);
    }
    for (size_t lote : {1, 3, 1000}) {
        for (size_t bloque : kBloques) {
            EXPECT_EQ(conBloques(c.bytes + kRelleno, bloque, lote), seguida)
                << "seguido, bloque " << bloque << ", lote " << lote;
        }
    }
}

Lectura leidos(std::vector<std::string> pedidos) { return {std::move(pedidos), std::nullopt}; }

const std::string kSoloCifras = "la dirección debe tener solo cifras decimales";
const std::string kExcede = "la dirección excede 2147483647";
const std::string kTipo = "el primer carácter debe ser la cifra del tipo de pedido";
std::string mala(int linea, const std::string& muestra, const std::string& motivo) {
    return "Línea " + std::to_string(linea) + " no válida: \"" + muestra + "\" (" + motivo + ")";
}

const std::string kLarga = "1 " + std::string(150, '7');
const std::string kLargaMostrada = "1 " + std::string(98, '7') + "...";

INSTANTIATE_TEST_SUITE_P(
    Casos, LectorPedidos,
    testing::Values(
        Caso{"FinesDeLinea", "1 10\n2 20\r3 30\r\n1 40", leidos({"1 10", "2 20", "3 30", "1 40"})},
        // Empty lines are skipped but counted.
        Caso{"LineasVaciasSeCuentan",
             "\n\r\n\r1 5\n\n2 x\n",
             {{"1 5"}, mala(6, "2 x", kSoloCifras)}},
        Caso{"CRLFEsUnSoloFin", "1 1\r\n\r\n2 2\r\r3 3\n\r", leidos({"1 1", "2 2", "3 3"})},
        Caso{"CRLFYLuegoUnError",
             "1 1\r\n2 2\r\n3 3\r\n4 x\r\n",
             {{"1 1", "2 2", "3 3"}, mala(4, "4 x", kSoloCifras)}},
        Caso{"CtrlZTermina",
             "1 1\n2 2\x1a"
             "basura sin formato\n",
             leidos({"1 1", "2 2"})},
        // Ctrl+Z ends the line it is in, and the file.
        Caso{"CtrlZComoSeparador",
             "1\x1a"
             "2 3\n",
             leidos({"1 0"})},
        Caso{"SoloElTipo", "1\n2 \n3\r", leidos({"1 0", "2 0", "3 0"})},
        Caso{"CualquierSeparador",
             "1x5\n2\t6\n377\n4\xff"
             "8\n",
             leidos({"1 5", "2 6", "3 7", "4 8"})},
        Caso{"CerosALaIzquierda", "1 0000000000000000042\n", leidos({"1 42"})},
        Caso{"DiezCifras", "1 1234567890\n2 0999999999\r\n",
             leidos({"1 1234567890", "2 999999999"})},
        // Every length of address with every line end: the whole-line path takes up to seven
        // digits, eight, and nine or ten apart.
        Caso{"CadaLargo",
             "1 \n2 1\r3 12\r\n4 123\n5 1234\r6 12345\r\n7 123456\n8 1234567\r9 12345678\r\n"
             "0 123456789\n1 1234567890\r2 0000000\r\n3 00000000\n4 000000000\r5 0000000000\r\n",
             leidos({"1 0", "2 1", "3 12", "4 123", "5 1234", "6 12345", "7 123456", "8 1234567",
                     "9 12345678", "0 123456789", "1 1234567890", "2 0", "3 0", "4 0", "5 0"})},
        // The separator may be a digit, and a LF, CR or Ctrl+Z may follow the kind.
        Caso{"SeparadorCifra", "1234\n29\n3012345678\n", leidos({"1 34", "2 0", "3 12345678"})},
        Caso{"OchoCifrasYLetra", "1 12345678a\n", {{}, mala(1, "1 12345678a", kSoloCifras)}},
        Caso{"NueveCifrasYLetra", "1 123456789a\n", {{}, mala(1, "1 123456789a", kSoloCifras)}},
        Caso{"DiezCifrasYLetra", "1 1234567890a\n", {{}, mala(1, "1 1234567890a", kSoloCifras)}},
        Caso{"OnceCifras", "1 12345678901\n", {{}, mala(1, "1 12345678901", kExcede)}},
        Caso{"OnceCifrasConCero", "1 01234567890\r\n", leidos({"1 1234567890"})},
        Caso{"DiezCifrasExcedenConCRLF", "1 9999999999\r\n", {{}, mala(1, "1 9999999999", kExcede)}},
        Caso{"CtrlZEntreCifras",
             "1 12\x1a"
             "34\n",
             leidos({"1 12"})},
        Caso{"CtrlZTrasOchoCifras",
             "1 12345678\x1a"
             "9\n",
             leidos({"1 12345678"})},
        Caso{"CtrlZTrasLaLinea",
             "1 5\n\x1a"
             "1 6\n",
             leidos({"1 5"})},
        Caso{"MaximaDireccion", "1 2147483647\n", leidos({"1 2147483647"})},
        Caso{"DireccionExcede", "1 2147483648\n", {{}, mala(1, "1 2147483648", kExcede)}},
        // The first fault is the one reported.
        Caso{"ExcedeYLuegoLetra", "2 99999999999x\n", {{}, mala(1, "2 99999999999x", kExcede)}},
        Caso{"TipoNoCifra", "a 1\n", {{}, mala(1, "a 1", kTipo)}},
        Caso{"TipoNoCifraEnLaUltimaLinea", "1 1\n#", {{"1 1"}, mala(2, "#", kTipo)}},
        Caso{"LetraEnLaDireccion",
             "1 1\n2 2\n2 12a\n",
             {{"1 1", "2 2"}, mala(3, "2 12a", kSoloCifras)}},
        // Bytes just past '9' and just before '0' are not digits either.
        Caso{"DosPuntosEnLaDireccion", "1 3:\n", {{}, mala(1, "1 3:", kSoloCifras)}},
        Caso{"BarraEnLaDireccion", "3 12345/78\n", {{}, mala(1, "3 12345/78", kSoloCifras)}},
        Caso{"SignoEnLaDireccion", "1 -4\n", {{}, mala(1, "1 -4", kSoloCifras)}},
        Caso{"EspacioAlFinal", "1 34 \r\n", {{}, mala(1, "1 34 ", kSoloCifras)}},
        Caso{"LineaLargaSeCorta",
             "1 1\n" + kLarga + "x\n",
             {{"1 1"}, mala(2, kLargaMostrada, kExcede)}},
        Caso{"LineaLargaValidaDemasiadoGrande",
             kLarga + "\n",
             {{}, mala(1, kLargaMostrada, kExcede)}},
        Caso{"BytesDeControlEnLaMuestra",
             std::string("1 2\x01\x02\n", 6),
             {{}, mala(1, "1 2??", kSoloCifras)}},
        Caso{"NulEnLaLinea",
             std::string("1 2\0"
                         "3\n",
                         6),
             {{}, mala(1, "1 2?3", kSoloCifras)}},
        // A binary file's line is shown shorter, its bytes escaped.
        Caso{"BinarioSeMuestraCorto",
             std::string(300, '\0'),
             {{}, mala(1, std::string(40, '?') + "...", kTipo)}},
        Caso{"CabeceraComprimida",
             std::string("\x1f\x8b\x08\0\xe9\x41", 6),
             {{}, mala(1, "????éA", kTipo)}},
        // A byte order mark is skipped at the start only.
        Caso{"MarcaDeOrden",
             "\xEF\xBB\xBF"
             "1 5\r\n2 6",
             leidos({"1 5", "2 6"})},
        Caso{"SoloLaMarca", "\xEF\xBB\xBF", leidos({})},
        Caso{"MarcaYLineaVacia",
             "\xEF\xBB\xBF"
             "\n3 3",
             leidos({"3 3"})},
        Caso{"MarcaIncompleta",
             "\xEF\xBB"
             "1 5\n",
             {{}, mala(1, "ï»1 5", kTipo)}},
        Caso{"MarcaIncompletaAlFinal", "\xEF", {{}, mala(1, "ï", kTipo)}},
        Caso{"MarcaIncompletaYFin", "\xEF\xBB\r1 1\n", {{}, mala(1, "ï»", kTipo)}},
        Caso{"MarcaEnLaSegundaLinea",
             "1 5\n\xEF\xBB\xBF"
             "2 6\n",
             {{"1 5"},
              mala(2,
                   "\xEF\xBB\xBF"
                   "2 6",
                   kTipo)}},
        Caso{"Vacio", "", leidos({})}, Caso{"SoloFines", "\r\n\n\r", leidos({})}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A random file written from random requests: every kind digit, any separator byte, addresses of
// every length with leading zeros now and then, every line end and empty lines; sometimes it
// ends with a Ctrl+Z or a bad line, whose message is known from what was written.
struct ArchivoEscrito {
    std::string bytes;
    Lectura esperada;
};

ArchivoEscrito escribirAlAzar(std::mt19937& azar) {
    const auto entre = [&azar](int64_t a, int64_t b) {
        return std::uniform_int_distribution<int64_t>(a, b)(azar);
    };
    ArchivoEscrito a;
    // A LF right after a CR would belong to the CR's line end.
    const auto fin = [&]() -> std::string {
        const char* fines[] = {"\r", "\r\n", "\n"};
        const bool trasCR = !a.bytes.empty() && a.bytes.back() == '\r';
        return fines[entre(0, trasCR ? 1 : 2)];
    };
    int64_t lineas = 0;
    const int64_t cantidad = entre(0, 12);
    for (int64_t i = 0; i < cantidad; ++i) {
        while (entre(0, 5) == 0) {  // empty lines, counted
            a.bytes += fin();
            ++lineas;
        }
        const int64_t tipo = entre(0, 9);
        int64_t direccion = entre(0, 3) == 0 ? entre(0, 2147483647) : entre(0, 99999);
        std::string cifras = std::to_string(direccion);
        if (entre(0, 4) == 0) cifras.insert(0, static_cast<size_t>(entre(1, 12)), '0');
        char separador;
        do {
            separador = static_cast<char>(entre(0, 255));
        } while (separador == '\n' || separador == '\r' || separador == '\x1a');
        std::string linea = std::to_string(tipo) + separador + cifras;
        if (entre(0, 6) == 0) {
            linea = std::to_string(tipo);  // the kind alone: address 0
            direccion = 0;
        }
        a.bytes += linea;
        ++lineas;
        a.esperada.pedidos.push_back(std::to_string(tipo) + " " + std::to_string(direccion));
        if (i + 1 < cantidad || entre(0, 1) == 0) a.bytes += fin();
    }
    const bool terminaLinea = a.bytes.empty() || a.bytes.back() == '\n' || a.bytes.back() == '\r';
    switch (entre(0, 3)) {
        case 0: {  // Ctrl+Z, and bytes after it that are never read
            a.bytes += std::string("\x1a") + "x 1\n" + std::to_string(entre(0, 9));
            break;
        }
        case 1: {  // a bad line
            if (!terminaLinea) {
                a.bytes += fin();
            }
            const char* malas[][2] = {
                {"x 12", "el primer carácter debe ser la cifra del tipo de pedido"},
                {"3 12a", "la dirección debe tener solo cifras decimales"},
                {"2 1 2", "la dirección debe tener solo cifras decimales"},
                {"1 9:", "la dirección debe tener solo cifras decimales"},
                {"2 4294967296", "la dirección excede 2147483647"},
                {"1 02147483648", "la dirección excede 2147483647"}};
            const auto& m = malas[entre(0, 5)];
            a.bytes += m[0] + fin() + "1 5\n";
            a.esperada.error = mala(static_cast<int>(lineas + 1), m[0], m[1]);
            break;
        }
        default:
            break;
    }
    return a;
}

TEST(LectorPedidosAlAzar, LeeLosPedidosConQueSeEscribioElArchivo) {
    std::mt19937 azar(5);
    for (int ronda = 0; ronda < 3000; ++ronda) {
        const ArchivoEscrito a = escribirAlAzar(azar);
        // Small blocks cut lines anywhere; large ones hold whole lines.
        const size_t bloque = std::bernoulli_distribution(0.5)(azar)
                                  ? std::uniform_int_distribution<size_t>(1, 40)(azar)
                                  : size_t{1} << 20;
        ASSERT_EQ(conBloques(a.bytes, bloque), a.esperada) << ronda;
    }
}

// A line of each shape, good or bad, starting at every place before a block's end so that the
// end cuts it anywhere, read in batches: the same as a reading byte by byte (blocks of one byte
// never hold a whole line), which has no path of its own for the usual line. A bad line after
// them shows the count of lines.
TEST(LectorPedidosBordes, UnaLineaCortadaPorElFinDelBloqueSeLeeIgual) {
    const std::vector<std::string> lineas = {
        "1 5", "2 1234567", "0 12345678", "3 123456789", "1 2147483647", "1 2147483648",
        "2 9999999999", "1 00000000000005", "2 ", "2", "1 12a", "1 1234567:", "1 12345678/",
        "x 1", "1\t42", "1\x1a"
        "2",
        "1 12\xb9"
        "4",
        std::string("3 7\0", 4), "1 " + std::string(120, '4')};
    for (const std::string& linea : lineas) {
        for (const char* fin : {"\n", "\r", "\r\n"}) {
            for (size_t antes = 0; antes < 24; ++antes) {
                // A first line of antes bytes with its end: empty, the kind alone, or padded
                // with leading zeros.
                std::string bytes = antes == 0   ? ""
                                    : antes == 1 ? "\n"
                                    : antes == 2 ? "9\n"
                                                 : "9 " + std::string(antes - 3, '0') + "\n";
                for (int i = 0; i < 3; ++i) bytes += linea + fin;
                // A bad line after them tells the lines were counted right.
                bytes += "x" + kRelleno;
                const Lectura esperada = conBloques(bytes, 1);
                for (size_t bloque : {size_t{24}, size_t{33}}) {
                    EXPECT_EQ(conBloques(bytes, bloque, 1000), esperada)
                        << testing::PrintToString(bytes) << ", bloque " << bloque;
                }
            }
        }
    }
}

// A stream without end: every byte it gives is relleno, and it counts how many it gave.
class Interminable : public std::streambuf {
  public:
    Interminable(std::string inicio, char relleno)
        : inicio_(std::move(inicio)), bloque_(256, relleno) {}
    uint64_t dados() const { return dados_; }

  protected:
    int_type underflow() override {
        std::string& bytes = inicioDado_ ? bloque_ : inicio_;
        inicioDado_ = true;
        if (bytes.empty()) return underflow();
        dados_ += bytes.size();
        setg(bytes.data(), bytes.data(), bytes.data() + bytes.size());
        return traits_type::to_int_type(bytes[0]);
    }

  private:
    std::string inicio_;
    std::string bloque_;
    bool inicioDado_ = false;
    uint64_t dados_ = 0;
};

// A bad line is refused once its start is read, even when its end never comes.
TEST(LectorPedidosSinFin, UnaLineaMalaSeRechazaSinLeerHastaSuFin) {
    struct Caso {
        std::string inicio;
        char relleno;
        std::vector<std::string> pedidos;
        std::string mensaje;
    };
    const std::vector<Caso> casos = {
        {"", '\0', {}, mala(1, std::string(40, '?') + "...", kTipo)},
        {"1 1\n2 2\n", 'x', {"1 1", "2 2"}, mala(3, std::string(100, 'x') + "...", kTipo)},
        {"1 3", '9', {}, mala(1, "1 3" + std::string(97, '9') + "...", kExcede)},
        {"1 3 ", '9', {}, mala(1, "1 3 " + std::string(96, '9') + "...", kSoloCifras)},
    };
    for (const Caso& c : casos) {
        for (size_t bloque : {size_t{1}, size_t{7}, size_t{4096}}) {
            Interminable bytes(c.inicio, c.relleno);
            std::istream entrada(&bytes);
            TLectorPedidos lector(entrada, bloque);
            std::vector<std::string> pedidos;
            for (TPedido p; lector.siguiente(p);) pedidos.push_back(texto(p));
            EXPECT_EQ(pedidos, c.pedidos);
            EXPECT_EQ(lector.error(), c.mensaje);
            EXPECT_LE(bytes.dados(), 4096u + 256u) << bloque;
        }
    }
}

// A stream whose reads fail once its bytes are given, as a file buffer does on a device error.
class QueFalla : public std::streambuf {
  public:
    QueFalla(std::string bytes, std::error_code causa) : bytes_(std::move(bytes)), causa_(causa) {}

  protected:
    std::streamsize xsgetn(char* destino, std::streamsize cantidad) override {
        if (dados_ == bytes_.size()) throw std::ios_base::failure("read error", causa_);
        const size_t n = std::min(static_cast<size_t>(cantidad), bytes_.size() - dados_);
        bytes_.copy(destino, n, dados_);
        dados_ += n;
        return static_cast<std::streamsize>(n);
    }

  private:
    std::string bytes_;
    std::error_code causa_;
    size_t dados_ = 0;
};

TEST(LectorPedidosFallos, UnaFallaSinCausaDelSistemaEsUnErrorDeLectura) {
    QueFalla bytes("1 1\n", std::make_error_code(std::io_errc::stream));
    std::istream entrada(&bytes);
    TLectorPedidos lector(entrada);
    for (TPedido p; lector.siguiente(p);) {
    }
    EXPECT_EQ(lector.error(), "No se pudo leer la entrada: error de lectura");
}

TEST(LectorPedidosFallos, UnaLecturaFallidaTerminaConUnMensaje) {
    const auto error = std::make_error_code(std::errc::io_error);
    const auto carpeta = std::make_error_code(std::errc::is_a_directory);
    for (size_t bloque : {size_t{1}, size_t{5}, size_t{1} << 20}) {
        {
            // The line the failure cut is not taken.
            QueFalla bytes("1 1\n2 2\n3 3", error);
            std::istream entrada(&bytes);
            TLectorPedidos lector(entrada, bloque);
            std::vector<std::string> pedidos;
            for (TPedido p; lector.siguiente(p);) pedidos.push_back(texto(p));
            EXPECT_EQ(pedidos, (std::vector<std::string>{"1 1", "2 2"})) << bloque;
            // The cause is the system's, in the program's words.
            EXPECT_EQ(lector.error(), "No se pudo leer la entrada: error de entrada/salida");
            TPedido otro;
            EXPECT_FALSE(lector.siguiente(otro));
        }
        {
            QueFalla bytes("", carpeta);
            std::istream entrada(&bytes);
            TLectorPedidos lector(entrada, bloque, NombreArchivo("/tmp/a"));
            TPedido p;
            EXPECT_FALSE(lector.siguiente(p));
            EXPECT_EQ(lector.error(), "No se pudo leer el archivo \"/tmp/a\": es una carpeta");
        }
    }
}

TEST(LectorPedidosBytes, CuentaTodoLoLeido) {
    const std::string bytes = "1 1\n2 22\r\n3 333\r";
    for (size_t bloque : kBloques) {
        std::istringstream entrada(bytes);
        TLectorPedidos lector(entrada, bloque);
        for (TPedido p; lector.siguiente(p);) {
        }
        EXPECT_EQ(lector.bytesLeidos(), bytes.size()) << bloque;
    }
}

}  // namespace
}  // namespace piramide
