/*
 * Checks a key-to-value index, two division helpers and the age of a resident block, mostly at the
 * limits of their integer ranges. The index keeps keys from 0 up to its flat limit in one part and
 * the others in a hashed part, and callers see no difference between the two. The index and the
 * dividers also run on pseudorandom input, compared with std::map and the built-in operators. The
 * seeds are fixed, so a failure repeats exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

#include "modelo/Divisor.h"
#include "modelo/Indice.h"
#include "modelo/Residentes.h"

namespace piramide {
namespace {

TEST(Indice, UnIndiceVacioNoTieneNada) {
    const TIndice indice(16);
    // With a flat limit of 16, key 15 is the last flat one and 16 the first hashed one, so both
    // parts are asked while empty.
    for (int64_t clave : {int64_t{0}, int64_t{15}, int64_t{16}, int64_t{-1}, int64_t{1} << 40}) {
        EXPECT_EQ(indice.Buscar(clave), TIndice::kAusente) << clave;
    }
}

TEST(Indice, LasClavesDentroYFueraDelPlanoSeGuardanIgual) {
    TIndice indice(16);
    const std::vector<int64_t> claves{0,
                                      15,
                                      16,
                                      -1,
                                      -16,
                                      1000,
                                      std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int64_t>::max()};
    // The value stored is the key's position in the list, which is why key -1 must still give 3
    // after the removals below.
    for (size_t i = 0; i < claves.size(); ++i) indice.Poner(claves[i], static_cast<int32_t>(i));
    for (size_t i = 0; i < claves.size(); ++i) EXPECT_EQ(indice.Buscar(claves[i]), int32_t(i));
    EXPECT_EQ(indice.cantidadDispersa(), 6u);  // all but 0 and 15
    indice.Poner(16, 99);                      // replaces, does not add
    EXPECT_EQ(indice.Buscar(16), 99);
    EXPECT_EQ(indice.cantidadDispersa(), 6u);
    // Key 15 lives in the flat part and -16 in the hashed part, so only the second removal lowers
    // cantidadDispersa, from 6 to 5.
    indice.Quitar(15);
    indice.Quitar(-16);
    indice.Quitar(12345);  // absent: nothing happens
    EXPECT_EQ(indice.Buscar(15), TIndice::kAusente);
    EXPECT_EQ(indice.Buscar(-16), TIndice::kAusente);
    EXPECT_EQ(indice.Buscar(-1), 3);
    EXPECT_EQ(indice.cantidadDispersa(), 5u);
}

TEST(Indice, ElPlanoTieneUnTopeYRechazaValoresNegativos) {
    EXPECT_EQ(TIndice(int64_t{1} << 40).limitePlano(), TIndice::kMaximoPlano);
    EXPECT_EQ(TIndice(-5).limitePlano(), 0);
    TIndice indice(4);
    // A negative value could be confused with kAusente, which is -1, so it is refused both for the
    // flat key 1 and for the hashed key 100. The refused call leaves key 1 absent.
    EXPECT_THROW(indice.Poner(1, -1), std::invalid_argument);
    EXPECT_THROW(indice.Poner(100, -1), std::invalid_argument);
    EXPECT_EQ(indice.Buscar(1), TIndice::kAusente);
}

// Many insertions and removals, most of them in the hashed part, where a removal has to shift
// the entries of its run; checked against a plain map after every step.
TEST(Indice, CoincideConUnMapaComun) {
    // A limit of 0 sends every key to the hashed part; 64 splits the range, with 0 to 63 flat and
    // the rest hashed.
    for (int64_t limite : {int64_t{0}, int64_t{64}}) {
        TIndice indice(limite);
        std::map<int64_t, int32_t> esperado;
        uint64_t estado = 12345;
        for (int paso = 0; paso < 20000; ++paso) {
            estado = estado * 6364136223846793005ull + 1442695040888963407ull;
            // Keys fall between -100 and 199, few enough for 20000 steps to overwrite and remove
            // the same ones many times. The state is shifted first because the low bits of this
            // kind of generator repeat with short periods.
            const auto clave = static_cast<int64_t>((estado >> 33) % 300) - 100;
            if ((estado >> 20) % 3 == 0) {
                indice.Quitar(clave);
                esperado.erase(clave);
            } else {
                const auto valor = static_cast<int32_t>((estado >> 40) % 1000);
                indice.Poner(clave, valor);
                esperado[clave] = valor;
            }
            // Steps of 7 sample 43 of the 300 keys, from -100 to 194, which limits the cost of
            // checking after each operation.
            for (int64_t k = -100; k < 200; k += 7) {
                const auto posicion = esperado.find(k);
                ASSERT_EQ(indice.Buscar(k), posicion == esperado.end() ? -1 : posicion->second)
                    << "limite " << limite << " paso " << paso << " clave " << k;
            }
        }
    }
}

// Quotients must truncate toward zero as in C++: for d = 7, the numerator -1 gives quotient 0 and
// remainder -1.
TEST(Divisor, CocienteYRestoComoLosDeCmasmas) {
    const std::vector<int32_t> divisores{
        1,     2,          3,          5,          7,
        8,     10,         2047,       2048,       65535,
        65536, 1000000007, 1073741824, 1431655765, std::numeric_limits<int32_t>::max()};
    uint64_t estado = 99;
    for (int32_t d : divisores) {
        const TDivisor divisor(d);
        std::vector<int32_t> numeradores{0,
                                         1,
                                         d - 1,
                                         d,
                                         std::numeric_limits<int32_t>::max(),
                                         std::numeric_limits<int32_t>::max() - 1,
                                         std::numeric_limits<int32_t>::min(),
                                         -1,
                                         -d};
        // With the largest divisor, d + 1 would overflow a signed 32-bit integer, which is
        // undefined behaviour.
        if (d < std::numeric_limits<int32_t>::max()) numeradores.push_back(d + 1);
        for (int i = 0; i < 2000; ++i) {
            estado = estado * 6364136223846793005ull + 1442695040888963407ull;
            numeradores.push_back(static_cast<int32_t>(estado >> 32));
            // For d up to 128 the product fits in 31 bits and is an exact multiple of d. For
            // larger divisors the cast keeps only the low 32 bits, which may be negative.
            numeradores.push_back(static_cast<int32_t>((estado >> 40) * static_cast<uint64_t>(d)));
        }
        for (int32_t n : numeradores) {
            ASSERT_EQ(divisor.Cociente(n), n / d) << n << " / " << d;
            ASSERT_EQ(divisor.Resto(n), n % d) << n << " % " << d;
        }
    }
    EXPECT_THROW(TDivisor(0), std::invalid_argument);
    EXPECT_THROW(TDivisor(-3), std::invalid_argument);
}

// The same for 64-bit numerators, up to the largest, against the processor's divide.
TEST(Divisor, AnchoComoElDeCmasmas) {
    uint64_t estado = 7;
    for (int32_t d : {1, 2, 3, 7, 10, 2048, 1000003, 33554432, 1431655765,
                      std::numeric_limits<int32_t>::max()}) {
        const TDivisorAncho divisor(d);
        const auto u = static_cast<uint64_t>(d);
        // The last two entries are the largest multiple of u that fits in 64 bits and the number
        // before it. For u = 10 their remainders are 0 and 9, the two ends of the range.
        std::vector<uint64_t> numeradores{0,
                                          1,
                                          u - 1,
                                          u,
                                          u + 1,
                                          ~uint64_t{0},
                                          ~uint64_t{0} - 1,
                                          ~uint64_t{0} / u * u,
                                          ~uint64_t{0} / u * u - 1};
        for (int i = 0; i < 2000; ++i) {
            estado = estado * 6364136223846793005ull + 1442695040888963407ull;
            numeradores.push_back(estado);
            // While u is at most 2^20 the product fits in 64 bits and the numerator lies 0 to 3
            // above a multiple of u. For larger u it wraps modulo 2^64, which is still a valid
            // numerator.
            numeradores.push_back((estado >> 20) * u + (estado & 3));
        }
        for (uint64_t n : numeradores) {
            ASSERT_EQ(divisor.Cociente(n), n / u) << n << " / " << d;
            ASSERT_EQ(divisor.Resto(n), n % u) << n << " % " << d;
        }
    }
    EXPECT_THROW(TDivisorAncho(0), std::invalid_argument);
}

TEST(Recencia, LaEdadSeSaturaEnVezDeDarLaVuelta) {
    TResidentes residentes;
    TGrupoRecencia grupo;
    // The access counter starts beyond 32 bits, so the age has to come from a 64-bit difference.
    grupo.accesos = uint64_t{1} << 40;
    const int32_t nodo = residentes.Agregar(TBloque(0, 0, 0, 0));
    residentes.Usar(grupo, nodo);
    EXPECT_EQ(residentes.Edad(grupo, nodo), 0);
    // The difference is now exactly the largest int32_t and is reported unchanged. The 2^33
    // accesses added next push it out of range, and the age stays at that maximum.
    grupo.accesos += std::numeric_limits<int32_t>::max();
    EXPECT_EQ(residentes.Edad(grupo, nodo), std::numeric_limits<int32_t>::max());
    grupo.accesos += uint64_t{1} << 33;
    EXPECT_EQ(residentes.Edad(grupo, nodo), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace piramide
