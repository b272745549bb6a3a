// The block reader of address files against the line reader whose rules it keeps: the same
// requests and the same message for the same bytes, whatever the block size cuts.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "configuracion/ArchivoDirecciones.h"
#include "configuracion/LectorPedidos.h"

namespace piramide {
namespace {

// Gives the same bytes to LeerPedidos and to TLectorPedidos and requires equal results, taking the
// line reader's as the expected ones. conLineas and conBloques reduce each reading to this type,
// whose defaulted comparison covers the requests and the message together, so requests delivered
// before an error count too. The named cases go through each size in kBloques, while the random
// test draws both its bytes and its block size. A last test checks the count of bytes once the
// input is used up.
struct Lectura {
    std::vector<std::string> pedidos;  // "tipo direccion"
    std::optional<std::string> error;
    bool operator==(const Lectura&) const = default;
};

std::string texto(const TPedido& p) {
    return std::to_string(p.tipo) + " " + std::to_string(p.direccion);
}

Lectura conLineas(const std::string& bytes) {
    std::vector<TPedido> pedidos;
    Lectura r;
    r.error = LeerPedidos(std::string_view(bytes), pedidos);
    for (const TPedido& p : pedidos) r.pedidos.push_back(texto(p));
    return r;
}

// Takes requests one at a time until siguiente returns false, and only then asks error() whether
// the input ended or was refused. On the way the count of bytes read may stay the same but never
// go down.
Lectura conBloques(const std::string& bytes, size_t tamBloque) {
    std::istringstream entrada(bytes);
    TLectorPedidos lector(entrada, tamBloque);
    Lectura r;
    uint64_t antes = 0;
    for (TPedido p; lector.siguiente(p);) {
        r.pedidos.push_back(texto(p));
        EXPECT_GE(lector.bytesLeidos(), antes);
        antes = lector.bytesLeidos();
    }
    r.error = lector.error();
    // Once stopped it stays stopped.
    TPedido otro;
    EXPECT_FALSE(lector.siguiente(otro));
    return r;
}

// Size 1 separates every pair of neighbouring bytes, including each CR from its LF; the small
// sizes move the cuts around, and the last one holds any of the named cases in a single block.
const size_t kBloques[] = {1, 2, 3, 7, 16, 17, 64, size_t{1} << 20};

struct Caso {
    const char* nombre;
    std::string bytes;
};

class LectorPedidos : public testing::TestWithParam<Caso> {};

TEST_P(LectorPedidos, LeeLoMismoQueElLectorDeLineas) {
    const Lectura esperada = conLineas(GetParam().bytes);
    for (size_t bloque : kBloques) {
        EXPECT_EQ(conBloques(GetParam().bytes, bloque), esperada) << "bloque " << bloque;
    }
}

// 152 characters, used below both with a letter after them and alone, so one case has its bad
// character far into the line and the other has only digits in an address too large.
const std::string kLarga = "1 " + std::string(150, '7');

// 2147483647 and 2147483648 stand on either side of the largest address accepted. Some literals
// are split because a hexadecimal escape takes in all the hexadecimal digits after it, as in
// "\x1a" before "basura", and an octal one would take the 3 after "\0". The length 6 is explicit
// where a NUL is inside, since building from the pointer alone would stop there. The names become
// test names, so they must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, LectorPedidos,
    testing::Values(Caso{"FinesDeLinea", "1 10\n2 20\r3 30\r\n1 40"},
                    Caso{"LineasVaciasSeCuentan", "\n\r\n\r1 5\n\n2 x\n"},
                    Caso{"CRLFEsUnSoloFin", "1 1\r\n\r\n2 2\r\r3 3\n\r"},
                    Caso{"CRLFYLuegoUnError", "1 1\r\n2 2\r\n3 3\r\n4 x\r\n"},
                    Caso{"CtrlZTermina",
                         "1 1\n2 2\x1a"
                         "basura sin formato\n"},
                    Caso{"CtrlZComoSeparador",
                         "1\x1a"
                         "2 3\n"},
                    Caso{"SoloElTipo", "1\n2 \n3\r"},
                    Caso{"CualquierSeparador",
                         "1x5\n2\t6\n377\n4\xff"
                         "8\n"},
                    Caso{"CerosALaIzquierda", "1 0000000000000000042\n"},
                    Caso{"MaximaDireccion", "1 2147483647\n"},
                    Caso{"DireccionExcede", "1 2147483648\n"},
                    Caso{"ExcedeYLuegoLetra", "2 99999999999x\n"}, Caso{"TipoNoCifra", "a 1\n"},
                    Caso{"TipoNoCifraEnLaUltimaLinea", "1 1\n#"},
                    Caso{"LetraEnLaDireccion", "1 1\n2 2\n2 12a\n"},
                    Caso{"SignoEnLaDireccion", "1 -4\n"},
                    Caso{"LineaLargaSeCorta", "1 1\n" + kLarga + "x\n"},
                    Caso{"LineaLargaValidaDemasiadoGrande", kLarga + "\n"},
                    Caso{"BytesDeControlEnLaMuestra", std::string("1 2\x01\x02\n", 6)},
                    Caso{"NulEnLaLinea", std::string("1 2\0"
                                                     "3\n",
                                                     6)},
                    Caso{"Vacio", ""}, Caso{"SoloFines", "\r\n\n\r"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Random bytes from the characters that matter, in random block sizes.
TEST(LectorPedidosAlAzar, CoincideConElLectorDeLineas) {
    // Forty of the fifty characters are digits, and line ends appear twice each, so loose
    // characters often still form something close to a request. The hyphen after \x1a also ends
    // the escape before the letters.
    const std::string alfabeto = "0123456789012345678901234567890123456789 \n\n\r\r\x1a-ab\t";
    // The fixed seed makes every run with the same standard library draw the same inputs, so a
    // failing round can be repeated.
    std::mt19937 azar(5);
    for (int ronda = 0; ronda < 3000; ++ronda) {
        // Counts pieces and not bytes: each one is either a whole line or a single character.
        const int largo = std::uniform_int_distribution<int>(0, 80)(azar);
        std::string bytes;
        for (int i = 0; i < largo; ++i) {
            // Mostly well-formed lines, so that reading goes on long enough to meet block ends.
            if (std::bernoulli_distribution(0.8)(azar)) {
                bytes += std::to_string(std::uniform_int_distribution<int>(0, 9)(azar));
                bytes += ' ';
                // Every length of address, from one digit to eleven, some with leading zeros.
                const int cifras = std::uniform_int_distribution<int>(1, 11)(azar);
                // With ten or eleven digits the first is never 0. Eleven digits are therefore
                // always too large, since the least is 10000000000, while ten can fall on either
                // side of 2147483647. Leading zeros come only in shorter addresses.
                for (int c = 0; c < cifras; ++c) {
                    bytes += static_cast<char>('0' + std::uniform_int_distribution<int>(
                                                         c == 0 && cifras >= 10 ? 1 : 0, 9)(azar));
                }
                bytes += std::bernoulli_distribution(0.5)(azar) ? "\n" : "\r\n";
            } else {
                bytes +=
                    alfabeto[std::uniform_int_distribution<size_t>(0, alfabeto.size() - 1)(azar)];
            }
        }
        // Small blocks cut lines anywhere; large ones hold whole lines.
        const size_t bloque = std::bernoulli_distribution(0.5)(azar)
                                  ? std::uniform_int_distribution<size_t>(1, 40)(azar)
                                  : size_t{1} << 20;
        ASSERT_EQ(conBloques(bytes, bloque), conLineas(bytes)) << ronda;
    }
}

TEST(LectorPedidosBytes, CuentaTodoLoLeido) {
    // The lines take 4, 6 and 6 bytes, 16 in all, so block size 16 ends exactly with the input and
    // 17 leaves a block partly filled. The last line ends in a lone CR, which must be counted
    // although no LF follows.
    const std::string bytes = "1 1\n2 22\r\n3 333\r";
    for (size_t bloque : kBloques) {
        std::istringstream entrada(bytes);
        TLectorPedidos lector(entrada, bloque);
        // The body is empty because only the count after the last request matters.
        for (TPedido p; lector.siguiente(p);) {
        }
        EXPECT_EQ(lector.bytesLeidos(), bytes.size()) << bloque;
    }
}

}  // namespace
}  // namespace piramide
