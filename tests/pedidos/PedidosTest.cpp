/*
 * Checks each request generator by predicting its output: a test sets the global semilla, works
 * out the expected requests with AzarReal and Azar, sets the same semilla again and compares what
 * ObtenerPedido gives. Generators and predictions draw from that one semilla, so both the number
 * and the order of draws matter. Constructing a generator seeds it from the clock, which is why
 * tests that need known draws set it after construction. The sequential and list generators have
 * computable addresses and are checked against literal values. The request texts and the choice of
 * class by CrearGenerador are covered too.
 */
#include <gtest/gtest.h>

#include "pedidos/Pedidos.h"
#include "modelo/Azar.h"

namespace piramide {
namespace {

// No time of day in milliseconds reaches this value: a constructor that seeds from the clock
// always leaves semilla below it.
constexpr uint32_t kSinSembrar = 0xFFFFFFFFu;
// 24 * 60 * 60 * 1000, the exclusive upper limit of a seed taken from the time of day.
constexpr uint32_t kMsPorDia = 86400000u;

// The kind draw, written out: one real, and a second one for a data request.
int32_t tipoEsperado(double codigo, double lectura) {
    // The second real is drawn only when the first exceeds codigo, so a code request uses up one
    // draw and a data request two. A draw equal to the proportion does not exceed it: it gives
    // code, or a read in the second comparison.
    if (AzarReal() > codigo) return AzarReal() > lectura ? 3 : 2;
    return 1;
}

TEST(Pedidos, LosTextosDeLosTiposDePedido) {
    EXPECT_EQ(textoTipoPedido(1), "Lectura a Cache Código");
    EXPECT_EQ(textoTipoPedido(2), "Lectura a Cache Datos");
    // Whatever is not 1 or 2 gets the write text, so going to text and back turns 0, 4, 9 or -1
    // into 3.
    for (const int32_t tipo : {0, 3, 4, 9, -1}) {
        EXPECT_EQ(textoTipoPedido(tipo), "Escritura a Cache Datos") << tipo;
    }
    EXPECT_EQ(tipoDeTexto("Lectura a Cache Código"), 1);
    EXPECT_EQ(tipoDeTexto("Lectura a Cache Datos"), 2);
    EXPECT_EQ(tipoDeTexto("Escritura a Cache Datos"), 3);
    EXPECT_EQ(tipoDeTexto("Lectura a Cache Codigo"), std::nullopt);
    EXPECT_EQ(tipoDeTexto(""), std::nullopt);
}

TEST(Pedidos, CadaGeneradorSiembraConElRelojAlConstruirse) {
    const ParametrosGenerador parametros;
    for (const ModoGenerador modo : {ModoGenerador::Azar, ModoGenerador::Archivo,
                                     ModoGenerador::Secuenciales, ModoGenerador::Repeticiones}) {
        // Set again for each mode; otherwise the seed left by the previous constructor would
        // already be under the limit and the check would prove nothing.
        semilla = kSinSembrar;
        ParametrosGenerador p = parametros;
        p.modo = modo;
        const auto generador = CrearGenerador(p, 100, nullptr);
        EXPECT_LT(semilla, kMsPorDia) << static_cast<int>(modo);
    }
}

TEST(Pedidos, LaTablaDeModosEligeLaClaseYLePasaSusValores) {
    ParametrosGenerador p{ModoGenerador::Secuenciales, 0.25, 0.75, 0.5, 7, 3};
    auto g = CrearGenerador(p, 1000, nullptr);
    const auto* secuencial = dynamic_cast<TPedidosSecuenciales*>(g.get());
    ASSERT_NE(secuencial, nullptr);
    EXPECT_EQ(secuencial->rango, 1000);
    EXPECT_DOUBLE_EQ(secuencial->proporcionCodigo, 0.25);
    EXPECT_DOUBLE_EQ(secuencial->proporcionLectura, 0.75);
    // No request has been taken yet, so actual is still the start; the first address would be 7 +
    // 3 = 10.
    EXPECT_EQ(secuencial->actual, 7);
    EXPECT_EQ(secuencial->incremento, 3);

    p.modo = ModoGenerador::Repeticiones;
    g = CrearGenerador(p, 1000, nullptr);
    const auto* repeticion = dynamic_cast<TPedidosConRepeticion*>(g.get());
    ASSERT_NE(repeticion, nullptr);
    EXPECT_DOUBLE_EQ(repeticion->proporcionRepeticion, 0.5);
    EXPECT_TRUE(repeticion->ultimo == (TPedido{1, 34}));

    p.modo = ModoGenerador::Azar;
    g = CrearGenerador(p, 1000, nullptr);
    EXPECT_NE(dynamic_cast<TPedidosAlAzar*>(g.get()), nullptr);

    const auto lista = std::make_shared<std::vector<TPedido>>();
    p.modo = ModoGenerador::Archivo;
    g = CrearGenerador(p, 1000, lista);
    const auto* archivo = dynamic_cast<TPedidosDeArchivo*>(g.get());
    ASSERT_NE(archivo, nullptr);
    EXPECT_EQ(archivo->pedidos, lista);  // the list itself, not a copy
    EXPECT_EQ(archivo->indice, 0);
    // The proportions in p are still 0.25 and 0.75, but a generator over a list takes its types
    // from the list and keeps zeros.
    EXPECT_DOUBLE_EQ(archivo->proporcionCodigo, 0.0);
    EXPECT_DOUBLE_EQ(archivo->proporcionLectura, 0.0);
}

TEST(Pedidos, AlAzarSorteaElTipoYLuegoAzarDeRangoMenosUno) {
    TPedidosAlAzar g(1000, 0.3, 0.6);
    for (const uint32_t inicio : {1u, 12345u, 4000000000u}) {
        semilla = inicio;
        std::vector<TPedido> esperados;
        // The whole expected list is drawn before semilla is set back; alternating prediction and
        // generator would make each consume the other's draws.
        for (int i = 0; i < 50; ++i) {
            const int32_t tipo = tipoEsperado(0.3, 0.6);
            esperados.push_back({tipo, Azar(999)});
        }
        semilla = inicio;
        for (const TPedido& esperado : esperados) {
            const auto pedido = g.ObtenerPedido();
            ASSERT_TRUE(pedido);
            EXPECT_TRUE(*pedido == esperado);
        }
    }
}

TEST(Pedidos, AlAzarNuncaDaLaUltimaPalabra) {
    // With a range of 1 or 2 the bound passed to Azar is 0 or 1, and both must give address 0.
    for (const int32_t rango : {1, 2}) {
        TPedidosAlAzar g(rango, 0.5, 0.5);
        for (int i = 0; i < 200; ++i) EXPECT_EQ(g.ObtenerPedido()->direccion, 0) << rango;
    }
    TPedidosAlAzar g(8, 0.5, 0.5);
    for (int i = 0; i < 2000; ++i) {
        const int32_t d = g.ObtenerPedido()->direccion;
        EXPECT_GE(d, 0);
        EXPECT_LE(d, 6);
    }
}

TEST(Pedidos, LasProporcionesExtremasGananSiempreSuComparacion) {
    TPedidosAlAzar codigo(1000, 1.0, 0.0);
    TPedidosAlAzar lecturas(1000, 0.0, 1.0);
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(codigo.ObtenerPedido()->tipo, 1);
        // Not compared with 2, because a draw of exactly 0 does not exceed a code proportion of
        // 0.0 and gives a code request.
        EXPECT_NE(lecturas.ObtenerPedido()->tipo, 3);
    }
    // A code request draws a single real before the address.
    semilla = 77;
    // Stands for the type draw, its value discarded. A second real drawn by the generator would
    // shift the address away from the predicted one.
    AzarReal();
    const int32_t direccion = Azar(999);
    semilla = 77;
    EXPECT_EQ(codigo.ObtenerPedido()->direccion, direccion);
}

TEST(Pedidos, SecuencialesEmpiezaEnInicioMasIncrementoYDaLaVuelta) {
    struct Caso {
        int32_t rango, inicio, incremento;
        std::vector<int32_t> direcciones;
    };
    // The increment is added before the first request and the sum is reduced modulo rango: with
    // 12, 0, 5 the third address is 15 mod 12 = 3, and with 12, 100, 5 the first is 105 mod 12 =
    // 9.
    const std::vector<Caso> casos = {
        {33554432, 0, 5, {5, 10, 15, 20}},
        {12, 0, 5, {5, 10, 3, 8, 1}},
        {12, 7, 0, {7, 7, 7}},
        {12, 31, 0, {7, 7}},      // increment 0: start mod rango
        {12, 100, 5, {9, 2, 7}},  // a start beyond the range
        {1, 0, 5, {0, 0}},
        // In 32 bits the sum would wrap negative; the addresses stay within the range.
        {33554432, 2147483647, 2147483647, {33554430, 33554429}},
    };
    for (const Caso& c : casos) {
        TPedidosSecuenciales g(c.rango, 0.5, 0.5, c.inicio, c.incremento);
        for (const int32_t esperado : c.direcciones) {
            const auto pedido = g.ObtenerPedido();
            ASSERT_TRUE(pedido);
            EXPECT_EQ(pedido->direccion, esperado) << c.rango << " " << c.inicio;
            // The reduced address is what is kept, so the next sum starts from within the range.
            EXPECT_EQ(g.actual, pedido->direccion);
        }
    }
}

TEST(Pedidos, SecuencialesSorteaSoloElTipo) {
    TPedidosSecuenciales g(100, 0.2, 0.7, 0, 5);
    semilla = 991;
    std::vector<int32_t> tipos;
    // Only types are drawn here; if the generator also drew for the address, its types would go
    // out of step after the first request.
    for (int i = 0; i < 40; ++i) tipos.push_back(tipoEsperado(0.2, 0.7));
    semilla = 991;
    for (int i = 0; i < 40; ++i) EXPECT_EQ(g.ObtenerPedido()->tipo, tipos[static_cast<size_t>(i)]);
}

TEST(Pedidos, ConRepeticionSorteaRepeticionTipoYDireccionEnEseOrden) {
    TPedidosConRepeticion g(1000, 0.4, 0.5, 0.3);
    semilla = 5;
    std::vector<TPedido> esperados;
    TPedido ultimo{1, 34};
    for (int i = 0; i < 60; ++i) {
        // A repetition costs this single draw and gives the latest new request again. A new one
        // draws its type and then Azar(1000), the full range, where TPedidosAlAzar uses rango - 1.
        if (AzarReal() > 0.3) {
            const int32_t tipo = tipoEsperado(0.4, 0.5);
            ultimo = {tipo, Azar(1000)};
        }
        esperados.push_back(ultimo);
    }
    semilla = 5;
    for (const TPedido& esperado : esperados) EXPECT_TRUE(*g.ObtenerPedido() == esperado);
}

TEST(Pedidos, ConRepeticionAlCienPorCientoRepiteSiempreElPedidoInicial) {
    // The initial read of code at 34, reduced only when the disk has no word 34.
    const std::pair<int32_t, int32_t> casos[] = {{33554432, 34}, {35, 34}, {34, 0}, {10, 4}};
    // 34 mod 34 = 0 and 34 mod 10 = 4; no draw exceeds a proportion of 1.0, so the initial request
    // is never replaced.
    for (const auto& [rango, direccion] : casos) {
        TPedidosConRepeticion g(rango, 0.5, 0.5, 1.0);
        for (int i = 0; i < 100; ++i) {
            EXPECT_TRUE(*g.ObtenerPedido() == (TPedido{1, direccion})) << rango;
        }
    }
}

TEST(Pedidos, ConRepeticionAlCeroRepiteSoloConUnSorteoDeCero) {
    TPedidosConRepeticion g(1000, 0.5, 0.5, 0.0);
    // The state whose next step is 0, so that AzarReal draws exactly 0.
    uint32_t inverso = 134775813u;
    // Newton's iteration for the inverse modulo 2^32. An odd number is its own inverse modulo 8,
    // so 3 bits are right at the start and each round doubles them: four rounds reach 48, and the
    // fifth changes nothing.
    for (int i = 0; i < 5; ++i) inverso *= 2u - 134775813u * inverso;
    // Times the multiplier this is -1 modulo 2^32, which the generator's + 1 brings to 0.
    semilla = 0u - inverso;
    EXPECT_TRUE(*g.ObtenerPedido() == (TPedido{1, 34}));
    // Any other draw gives a new request within the range.
    semilla = 1;
    const auto nuevo = g.ObtenerPedido();
    EXPECT_GE(nuevo->direccion, 0);
    EXPECT_LT(nuevo->direccion, 1000);
    EXPECT_TRUE(g.ultimo == *nuevo);
}

TEST(Pedidos, DeArchivoReduceLasDireccionesYLasGuardaEnLaLista) {
    const auto lista =
        std::make_shared<std::vector<TPedido>>(std::vector<TPedido>{{1, 1000}, {2, 5}, {7, 256}});
    TPedidosDeArchivo g(256, lista);
    semilla = 4242;
    // 1000 mod 256 = 232. Only the address is reduced: the type 7 below comes out as it is in the
    // list.
    EXPECT_TRUE(*g.ObtenerPedido() == (TPedido{1, 232}));
    EXPECT_TRUE(*g.ObtenerPedido() == (TPedido{2, 5}));
    EXPECT_TRUE(*g.ObtenerPedido() == (TPedido{7, 0}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(g.ObtenerPedido());
    // Calls past the end leave the index at the size of the list.
    EXPECT_EQ(g.indice, 3);
    EXPECT_EQ(semilla, 4242u);  // it draws nothing
    EXPECT_EQ((*lista)[0].direccion, 232);
    EXPECT_EQ((*lista)[2].direccion, 0);

    // A new generator over the same list replays it, already reduced.
    TPedidosDeArchivo otra(1000, lista);
    // The range of 1000 tells the cases apart: an untouched 1000 would reduce to 0, so 232 can
    // only come from the list as the first generator left it.
    EXPECT_TRUE(*otra.ObtenerPedido() == (TPedido{1, 232}));
}

TEST(Pedidos, DeArchivoSobreUnaListaVaciaNoDaNada) {
    TPedidosDeArchivo vacia(100, std::make_shared<std::vector<TPedido>>());
    EXPECT_FALSE(vacia.ObtenerPedido());
    // A null list behaves as an empty one.
    TPedidosDeArchivo sinLista(100, nullptr);
    EXPECT_FALSE(sinLista.ObtenerPedido());
}

}  // namespace
}  // namespace piramide
