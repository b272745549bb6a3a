// The block reader of address files against a plain line reader written straight from the rules,
// byte by byte: the same requests and the same message for the same bytes, whatever the block
// size cuts.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "configuracion/LectorPedidos.h"
#include "configuracion/LecturaNumeros.h"

namespace piramide {
namespace {

// The result both readers are reduced to. Requests read before a bad line stay in the list beside
// the error, so the comparison also checks how far each reader got before stopping.
struct Lectura {
    std::vector<std::string> pedidos;  // "tipo direccion"
    std::optional<std::string> error;
    bool operator==(const Lectura&) const = default;
};

std::string texto(const TPedido& p) {
    return std::to_string(p.tipo) + " " + std::to_string(p.direccion);
}

// The reference: one line at a time, one byte at a time.
class Linea {
  public:
    // The position in the line decides what a byte means: 0 is the type, 1 the separator, 2
    // onwards the address. The first reason found is kept and stops the address from growing, so
    // "2 99999999999x" is reported as too large, at its tenth digit, and not for its letter.
    void agregar(unsigned char c) {
        if (muestra_.size() < kMuestra) muestra_.push_back(static_cast<char>(c));
        if (largo_ == 0) {
            if (esCifra(c)) {
                tipo_ = c - '0';
            } else {
                motivo_ = "el primer carácter debe ser la cifra del tipo de pedido";
            }
        } else if (largo_ >= 2 && !motivo_) {
            // The second character is a separator, whatever it is.
            if (!esCifra(c)) {
                motivo_ = "la dirección debe tener solo cifras decimales";
            } else {
                // The limit is tested after each digit, so the value never goes beyond 2147483647
                // x 10 + 9, which an int64_t holds easily. Leading zeros add nothing, however many
                // there are.
                direccion_ = direccion_ * 10 + (c - '0');
                if (direccion_ > std::numeric_limits<int32_t>::max()) {
                    motivo_ = "la dirección excede 2147483647";
                }
            }
        }
        // Bytes are counted even after an error or once the sample is full, because muestra()
        // compares this length with the sample to know whether it was cut.
        ++largo_;
    }

    bool vacia() const { return largo_ == 0; }
    const std::optional<std::string>& motivo() const { return motivo_; }
    std::string muestra() const {
        return textoVisible(muestra_, kMuestra) + (largo_ > muestra_.size() ? "..." : "");
    }
    // Meaningful only for a line that is not empty and has no reason against it; the address then
    // fits the cast. A line with just the type, such as "3", gives address 0.
    TPedido pedido() const { return {tipo_, static_cast<int32_t>(direccion_)}; }

  private:
    static constexpr size_t kMuestra = 100;
    static bool esCifra(unsigned char c) { return c >= '0' && c <= '9'; }

    int32_t tipo_ = 0;
    int64_t direccion_ = 0;
    size_t largo_ = 0;
    std::string muestra_;
    std::optional<std::string> motivo_;
};

Lectura conLineas(const std::string& bytes) {
    constexpr unsigned char kFinDeArchivo = 26;  // Ctrl+Z
    Lectura r;
    size_t i = 0;
    long numero = 0;
    bool fin = false;
    while (!fin) {
        Linea linea;
        while (true) {
            // Ctrl+Z ends the input wherever it appears, even in the separator's place: "1",
            // Ctrl+Z, "2 3" yields only the request "1 0". The line gathered so far is still
            // handled after the inner loop, so a last line without an end of line counts.
            if (i == bytes.size() || static_cast<unsigned char>(bytes[i]) == kFinDeArchivo) {
                fin = true;
                break;
            }
            const auto c = static_cast<unsigned char>(bytes[i++]);
            if (c == '\n') break;
            if (c == '\r') {
                // CR LF is one line end, but a CR alone is one too. Without this step each CR LF
                // would add an empty line and shift the number in later messages.
                if (i < bytes.size() && bytes[i] == '\n') ++i;
                break;
            }
            linea.agregar(c);
        }
        ++numero;
        if (linea.vacia()) continue;
        if (linea.motivo()) {
            r.error = "Línea " + std::to_string(numero) + " no válida: \"" + linea.muestra() +
                      "\" (" + *linea.motivo() + ")";
            return r;
        }
        r.pedidos.push_back(texto(linea.pedido()));
    }
    return r;
}

// Runs the reader under test to its end and gathers the same result as conLineas. On the way it
// checks that the byte count never goes back.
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
    // siguiente returns false both at the end of the input and at a bad line; only error() tells
    // them apart, so it is read once the loop is over.
    r.error = lector.error();
    // Once stopped it stays stopped.
    TPedido otro;
    EXPECT_FALSE(lector.siguiente(otro));
    return r;
}

// Size 1 puts a block end between every two bytes, CR and LF included, while the largest takes
// each case in a single block.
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

// 152 bytes, more than the 100 of the sample, so the message must end in "...". The address passes
// the limit at its tenth 7, so an "x" added at the end does not change the reason.
const std::string kLarga = "1 " + std::string(150, '7');

// Some literals are split because a hexadecimal or octal escape would swallow the digits that
// follow: "\x1a" before "basura", "\0" before "3". Cases holding a NUL need the explicit length of
// 6, or the string would end at it.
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
    // 40 of the 50 characters are digits; the rest are line ends, Ctrl+Z, blanks and characters
    // that are invalid in an address.
    const std::string alfabeto = "0123456789012345678901234567890123456789 \n\n\r\r\x1a-ab\t";
    // The fixed seed repeats the same rounds with the same standard library, so the round number
    // printed on a failure is enough to find its input again.
    std::mt19937 azar(5);
    for (int ronda = 0; ronda < 3000; ++ronda) {
        const int largo = std::uniform_int_distribution<int>(0, 80)(azar);
        std::string bytes;
        for (int i = 0; i < largo; ++i) {
            // Mostly well-formed lines, so that reading goes on long enough to meet block ends.
            if (std::bernoulli_distribution(0.8)(azar)) {
                bytes += std::to_string(std::uniform_int_distribution<int>(0, 9)(azar));
                bytes += ' ';
                // Every length of address, from one digit to eleven, some with leading zeros.
                const int cifras = std::uniform_int_distribution<int>(1, 11)(azar);
                // Addresses of ten or eleven digits do not start with zero, so they reach the
                // limit: ten digits fall on either side of 2147483647 and eleven always exceed it.
                // Shorter ones may start with zeros.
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
    // 16 bytes with no Ctrl+Z, so the count must reach the full size. Block 16 ends exactly with
    // the input and 17 is never filled. The final CR has nothing after it, which the reader must
    // accept while looking for an LF.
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
