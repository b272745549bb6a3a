// The readers of din and lackey traces: the requests and the message each file must give, whatever
// size of block cuts it, with and without bytes enough after each line for the readers' in-place
// path; the conversion of byte addresses; and a batch smaller than a modify.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pedidos/LectorDin.h"
#include "pedidos/LectorLackey.h"

namespace piramide {
namespace {

struct Lectura {
    std::vector<std::string> pedidos;  // "tipo direccion"
    std::optional<std::string> error;
    int64_t omitidas = 0;
    bool operator==(const Lectura&) const = default;
};

void PrintTo(const Lectura& l, std::ostream* os) {
    *os << "{";
    for (const auto& p : l.pedidos) *os << p << "; ";
    *os << "} error=" << l.error.value_or("-") << " omitidas=" << l.omitidas;
}

enum class Formato { Din, Lackey };

// Word size 2 and a range of 1000 words, so conversion and reduction both show.
const TConversionBytes kConversion(2, 1000);

Lectura leer(Formato formato, const std::string& bytes, size_t tamBloque, size_t lote = 7) {
    std::istringstream entrada(bytes);
    std::unique_ptr<TLectorTraza> lector;
    if (formato == Formato::Din) {
        lector = std::make_unique<TLectorDin>(entrada, kConversion, tamBloque);
    } else {
        lector = std::make_unique<TLectorLackey>(entrada, kConversion, tamBloque);
    }
    Lectura r;
    std::vector<TPedido> destino(lote);
    while (const size_t n = lector->leer(destino)) {
        for (size_t i = 0; i < n; ++i) {
            r.pedidos.push_back(std::to_string(destino[i].tipo) + " " +
                                std::to_string(destino[i].direccion));
        }
    }
    r.error = lector->error();
    r.omitidas = lector->lineasOmitidas();
    EXPECT_EQ(lector->leer(destino), 0u) << "once stopped it stays stopped";
    return r;
}

const size_t kBloques[] = {1, 2, 3, 7, 16, 17, 64, size_t{1} << 20};

struct Caso {
    const char* nombre;
    Formato formato;
    std::string bytes;
    Lectura esperada;
};

std::string mala(int linea, const std::string& muestra, const std::string& motivo) {
    return "Línea " + std::to_string(linea) + " no válida: \"" + muestra + "\" (" + motivo + ")";
}
const std::string kHex = "la dirección debe ser hexadecimal";
const std::string kFalta = "la dirección excede 64 bits";
Lectura leidos(std::vector<std::string> pedidos, int64_t omitidas = 0) {
    return {std::move(pedidos), std::nullopt, omitidas};
}

class LectoresTraza : public testing::TestWithParam<Caso> {};

TEST_P(LectoresTraza, LeenLoEsperadoConCualquierBloque) {
    const Caso& c = GetParam();
    for (size_t bloque : kBloques) {
        EXPECT_EQ(leer(c.formato, c.bytes, bloque), c.esperada) << "bloque " << bloque;
    }
    // Many good lines after the case give every line of it room for the in-place path.
    const std::string linea = c.formato == Formato::Din ? "0 10\n" : " L 10,4\n";
    std::string relleno = "\n";
    for (int i = 0; i < 12; ++i) relleno += linea;
    Lectura seguida = c.esperada;
    if (!seguida.error && c.bytes.find('\x1a') == std::string::npos) {
        for (int i = 0; i < 12; ++i) seguida.pedidos.push_back("2 8");
    }
    for (size_t bloque : kBloques) {
        EXPECT_EQ(leer(c.formato, c.bytes + relleno, bloque), seguida) << "seguido " << bloque;
    }
}

const std::string k64Bits = "ffffffffffffffff";  // 2^64 - 1 bytes: word 2^63 - 1, mod 1000 = 807

INSTANTIATE_TEST_SUITE_P(
    Casos, LectoresTraza,
    testing::Values(
        // Labels 0, 1, 2 are a read, a write and a fetch; the byte address is halved and reduced.
        Caso{"DinEtiquetas", Formato::Din, "0 10\n1 0x20\n2 0X7d0\n",
             leidos({"2 8", "3 16", "1 0"})},
        Caso{"DinFinesDeLineaYVacias", Formato::Din, "0 2\r\n\r\n1 4\r2 6\n\n0 8",
             leidos({"2 1", "3 2", "1 3", "2 4"})},
        Caso{"DinLoQueSigueSeIgnora", Formato::Din, "0 10 4 basura\n  2\t\t20\n",
             leidos({"2 8", "1 16"})},
        Caso{"DinOtrasEtiquetasSeOmiten", Formato::Din, "3 10\n4 0\n12 zz\n0 4\n",
             leidos({"2 2"}, 3)},
        Caso{"DinDireccionDe64Bits", Formato::Din,
             "0 " + k64Bits + "\n0 0x" + k64Bits + "\n0 000000" + k64Bits + "\n",
             leidos({"2 807", "2 807", "2 807"})},
        // Every length of address, letters of both cases: the in-place path reads eight digits
        // at a time.
        Caso{"DinCadaLargo", Formato::Din,
             "0 1\n0 12\n0 123\n0 1234\n0 12345\n0 123456\n0 1234567\n0 12345678\n0 123456789\n"
             "0 123456789a\n0 123456789aB\n0 123456789aBc\n0 123456789aBcD\n"
             "0 123456789aBcDe\n0 123456789aBcDeF\n0 123456789aBcDeF0\n",
             leidos({"2 0", "2 9", "2 145", "2 330", "2 282", "2 523", "2 371", "2 948", "2 172",
                     "2 765", "2 245", "2 934", "2 950", "2 215", "2 447", "2 160"})},
        Caso{"DinDireccionMuyLarga",
             Formato::Din,
             "0 4\n0 1" + k64Bits + "\n",
             {{"2 2"}, mala(2, "0 1" + k64Bits, kFalta)}},
        Caso{"DinNoHexadecimal",
             Formato::Din,
             "0 4\n1 8\n\n\n\n\n2 zz\n",
             {{"2 2", "3 4"}, mala(7, "2 zz", kHex)}},
        Caso{"DinLetraTrasLaDireccion", Formato::Din, "2 12g\n", {{}, mala(1, "2 12g", kHex)}},
        Caso{"DinFaltaLaDireccion", Formato::Din, "0\n", {{}, mala(1, "0", "falta la dirección")}},
        Caso{"DinSoloElPrefijo",
             Formato::Din,
             "0 0x\n",
             {{}, mala(1, "0 0x", "falta la dirección")}},
        Caso{"DinEtiquetaNoNumerica",
             Formato::Din,
             "r 10\n",
             {{}, mala(1, "r 10", "la etiqueta debe ser un número decimal")}},
        Caso{"DinMarcaDeOrden", Formato::Din,
             "\xEF\xBB\xBF"
             "0 10\n",
             leidos({"2 8"})},
        Caso{"DinCtrlZTermina", Formato::Din,
             "0 10\n1 2\x1a"
             "basura\n",
             leidos({"2 8", "3 1"})},
        Caso{"DinLineaLargaBuena", Formato::Din, "0 10 " + std::string(300, 'x') + "\n1 2\n",
             leidos({"2 8", "3 1"})},
        Caso{"DinLineaLargaMala",
             Formato::Din,
             "0 1" + std::string(300, 'q'),
             {{}, mala(1, "0 1" + std::string(97, 'q') + "...", kHex)}},
        // Lackey: fetch, load, store, and a modify as a load then a store of the same address.
        Caso{"LackeyAccesos", Formato::Lackey, "I  04000800,3\n L 7ff000398,8\n S 10,4\n M 30,8\n",
             leidos({"1 456", "2 36", "3 8", "2 24", "3 24"})},
        Caso{"LackeyOtrasLineasSeOmiten", Formato::Lackey,
             "==123== Lackey, an example Valgrind tool\n==123== \nhola\n\nI  10,2\n",
             leidos({"1 8"}, 3)},
        Caso{"LackeyDireccionMala",
             Formato::Lackey,
             "I  10,2\n L zz,4\n",
             {{"1 8"}, mala(2, " L zz,4", kHex)}},
        Caso{"LackeySinTamanio",
             Formato::Lackey,
             " S 10\n",
             {{}, mala(1, " S 10", "falta el tamaño del acceso tras la dirección")}},
        Caso{"LackeyFaltaLaDireccion",
             Formato::Lackey,
             " S \n",
             {{}, mala(1, " S ", "falta la dirección")}},
        Caso{"LackeyDireccionDe64Bits", Formato::Lackey, " L " + k64Bits + ",8\r\n",
             leidos({"2 807"})},
        Caso{"LackeyDireccionMuyLarga",
             Formato::Lackey,
             " L 1" + k64Bits + ",8\n",
             {{}, mala(1, " L 1" + k64Bits + ",8", kFalta)}},
        Caso{"LackeyMarcaDeOrden", Formato::Lackey, "\xEF\xBB\xBFI  10,2\n", leidos({"1 8"})}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

// A modify whose store does not fit in the batch gives it first in the next one.
TEST(LectorLackey, UnModificarPartidoEntreLotes) {
    const Lectura r = leer(Formato::Lackey, " M 30,8\n M 40,8\n", size_t{1} << 20, 1);
    EXPECT_EQ(r, leidos({"2 24", "3 24", "2 32", "3 32"}));
}

TEST(ConversionBytes, DivideYReduce) {
    const TConversionBytes conversion(4, 33554432);
    EXPECT_EQ(conversion.palabra(0), 0);
    EXPECT_EQ(conversion.palabra(7), 1);
    EXPECT_EQ(conversion.palabra(uint64_t{4} * 33554432 + 8), 2);
    EXPECT_EQ(conversion.palabra(~uint64_t{0}),
              static_cast<int32_t>((~uint64_t{0} / 4) % 33554432));
    // Nothing to divide by counts as one.
    EXPECT_EQ(TConversionBytes(0, 0).palabra(12345), 0);
    EXPECT_EQ(TConversionBytes(1, 0).palabra(12345), 0);
}

}  // namespace
}  // namespace piramide
