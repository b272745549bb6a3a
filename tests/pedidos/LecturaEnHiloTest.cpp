// A trace read on a thread of its own gives what the reader alone gives: the same requests in the
// same order, the same message at the same line, the same skipped lines and bytes; an exception
// while reading reaches the caller after the requests before it; the thread ends with the
// object, however far the caller got.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Comprimir.h"
#include "pedidos/LecturaEnHilo.h"
#include "pedidos/Traza.h"

namespace piramide {
namespace {

// n lines "k a" from the first one, with the given line end.
std::string direcciones(int n, const std::string& fin = "\n") {
    std::string texto;
    for (int i = 0; i < n; ++i) {
        texto += std::to_string(1 + i % 3) + ' ' + std::to_string(i * 7919 % 1000003) + fin;
    }
    return texto;
}

std::string din(int n) {
    std::string texto;
    for (int i = 0; i < n; ++i) {
        std::ostringstream linea;
        linea << (i % 3) << ' ' << std::hex << (i * 37 % 100000) << '\n';
        texto += linea.str();
    }
    return texto;
}

std::string lackey(int n) {
    std::string texto = "==7== Lackey, an example Valgrind tool\n==7== Command: ./a\n";
    for (int i = 0; i < n; ++i) {
        std::ostringstream linea;
        linea << (i % 2 == 0 ? "I  " : " L ") << std::hex << 0x4000 + i * 4 << ",4\n";
        texto += linea.str();
    }
    return texto;
}

struct Leido {
    std::vector<std::pair<int32_t, int32_t>> pedidos;
    std::optional<std::string> error;
    int64_t omitidas = 0;
    uint64_t bytes = 0;
};

Leido leerSolo(const std::string& bytes) {
    std::istringstream flujo(bytes);
    TTraza traza(flujo, "la entrada", {});
    TPedidoAPedido uno(traza);
    Leido r;
    for (TPedido p; uno.siguiente(p);) r.pedidos.emplace_back(p.tipo, p.direccion);
    r.error = traza.error();
    r.omitidas = traza.lineasOmitidas();
    r.bytes = traza.bytesLeidos();
    return r;
}

// conHilo false: the reading without a thread of the builds that have none, read by the caller.
// porTramos: one request by siguiente(), then up to 5 more by tramo(), in turn.
Leido leerEnHilo(const std::string& bytes, size_t pedidosPorBloque, bool conHilo,
                 bool porTramos = false) {
    std::istringstream flujo(bytes);
    TLecturaEnHilo lectura(std::make_unique<TTraza>(flujo, "la entrada", TOpcionesTraza{}),
                           pedidosPorBloque, conHilo);
    Leido r;
    uint64_t antes = 0;
    for (TPedido p; lectura.siguiente(p);) {
        r.pedidos.emplace_back(p.tipo, p.direccion);
        EXPECT_GE(lectura.bytesLeidos(), antes) << "la barra no retrocede";
        antes = lectura.bytesLeidos();
        if (!porTramos) continue;
        for (const TPedido& q : lectura.tramo(5)) r.pedidos.emplace_back(q.tipo, q.direccion);
        EXPECT_GE(lectura.bytesLeidos(), antes) << "la barra no retrocede";
        antes = lectura.bytesLeidos();
    }
    r.error = lectura.error();
    r.omitidas = lectura.lineasOmitidas();
    r.bytes = lectura.bytesLeidos();
    return r;
}

struct CasoLectura {
    const char* nombre;
    std::function<std::string()> bytes;
    size_t pedidos;  // what the reader alone gives, to show the case reads what it means to
    bool conError;
};

class LecturaEnHilo : public testing::TestWithParam<CasoLectura> {};

// Blocks of one request, of a few, and of more than most cases hold; the usual size, far larger,
// is the command's, through its tests.
constexpr size_t kTamaniosDeBloque[] = {1, 7, 4096};
// Enough requests for several blocks of each size.
constexpr int kVariosBloques = 2 * 4096 + 9;

TEST_P(LecturaEnHilo, DaLoQueDaElLectorSolo) {
    const std::string bytes = GetParam().bytes();
    const Leido solo = leerSolo(bytes);
    ASSERT_EQ(solo.pedidos.size(), GetParam().pedidos);
    ASSERT_EQ(solo.error.has_value(), GetParam().conError) << solo.error.value_or("");
    for (const bool conHilo : {true, false}) {
        for (const size_t porBloque : kTamaniosDeBloque) {
            for (const bool porTramos : {false, true}) {
                const Leido hilo = leerEnHilo(bytes, porBloque, conHilo, porTramos);
                const auto caso = testing::Message()
                                  << porBloque << ' ' << conHilo << ' ' << porTramos;
                EXPECT_EQ(hilo.pedidos, solo.pedidos) << caso;
                EXPECT_EQ(hilo.error, solo.error) << caso;
                EXPECT_EQ(hilo.omitidas, solo.omitidas) << caso;
                EXPECT_EQ(hilo.bytes, solo.bytes) << caso;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaEnHilo,
    testing::Values(
        CasoLectura{"Vacio", [] { return std::string(); }, 0, false},
        CasoLectura{"SoloLineasVacias", [] { return std::string("\n\r\n\n"); }, 0, false},
        CasoLectura{"Direcciones", [] { return direcciones(1000); }, 1000, false},
        CasoLectura{"DireccionesCrLfSinFinAlUltimo",
                    [] { return direcciones(999, "\r\n") + "2 5"; }, 1000, false},
        CasoLectura{"Din", [] { return din(1000); }, 1000, false},
        CasoLectura{"LackeyConSuCabecera", [] { return lackey(1000); }, 1000, false},
        CasoLectura{"Gzip", [] { return prueba::gzip(direcciones(kVariosBloques)); },
                    kVariosBloques, false},
        CasoLectura{"Xz", [] { return prueba::xz(din(kVariosBloques)); }, kVariosBloques, false},
        CasoLectura{"LineaMalaAlInicio", [] { return "2 x\n" + direcciones(100); }, 0, true},
        CasoLectura{"LineaMalaEnElPrimerBloque",
                    [] { return direcciones(30) + "2 12a\n" + direcciones(100); }, 30, true},
        CasoLectura{
            "LineaMalaTrasVariosBloques",
            [] { return direcciones(kVariosBloques) + "3 99999999999\n" + direcciones(100); },
            kVariosBloques, true},
        CasoLectura{"GzipDanado",
                    [] {
                        std::string gz = prueba::gzip(din(kVariosBloques));
                        gz[gz.size() / 2] ^= 0x55;
                        return gz;
                    },
                    // Where the damage stops the reading is the decompression's business: the
                    // reader alone counts the requests before it.
                    0, true}),
    [](const testing::TestParamInfo<CasoLectura>& info) { return std::string(info.param.nombre); });

// Requests 0, 1, 2, ... from a reader that throws at its call numbered tirarEn (from 0), or never
// ends when it is negative.
class LectorDePrueba final : public TLectorTraza {
  public:
    explicit LectorDePrueba(int tirarEn) : tirarEn_(tirarEn) {}
    size_t leer(std::span<TPedido> destino) override {
        if (llamadas_++ == tirarEn_) throw std::runtime_error("lectura rota");
        for (TPedido& p : destino) p = {2, siguiente_++};
        return destino.size();
    }
    const std::optional<std::string>& error() const override { return error_; }
    uint64_t bytesLeidos() const override { return static_cast<uint64_t>(siguiente_) * 4; }

  private:
    int tirarEn_;
    int llamadas_ = 0;
    int32_t siguiente_ = 0;
    std::optional<std::string> error_;
};

TEST(LecturaEnHiloExcepcion, LlegaTrasLosPedidosAnteriores) {
    for (const bool conHilo : {true, false}) {
        TLecturaEnHilo lectura(std::make_unique<LectorDePrueba>(3), 5, conHilo);
        std::vector<int32_t> leidas;
        TPedido p;
        EXPECT_THROW(
            {
                while (lectura.siguiente(p)) leidas.push_back(p.direccion);
            },
            std::runtime_error);
        ASSERT_EQ(leidas.size(), 15u) << conHilo;
        for (size_t i = 0; i < leidas.size(); ++i) EXPECT_EQ(leidas[i], static_cast<int32_t>(i));
        // Once thrown, the reading is over.
        EXPECT_FALSE(lectura.siguiente(p)) << conHilo;
    }
}

// Each case ends an endless reading early, as a failed write or a refused run ends the batch
// path; the destructor must not wait for an end that never comes.
TEST(LecturaEnHiloFinal, ElHiloTerminaConElObjetoComoSeaQueSeDeje) {
    for (const bool conHilo : {true, false}) {
        for (const int tomados : {0, 1, 4, 1000}) {
            TLecturaEnHilo lectura(std::make_unique<LectorDePrueba>(-1), 4, conHilo);
            TPedido p;
            for (int i = 0; i < tomados; ++i) ASSERT_TRUE(lectura.siguiente(p));
            if (tomados > 0) {
                EXPECT_EQ(p.direccion, tomados - 1);
            }
        }
    }
}

// One reading fanned out: every reader sees the whole trace, each at its own pace and through
// either way of taking requests, and a reader that goes away early holds no one back.
TEST(LecturaEnHiloDifundida, CadaLectorVeLoQueDaElLectorSolo) {
    const std::string bytes = direcciones(kVariosBloques) + "2 x\n";
    const Leido solo = leerSolo(bytes);
    ASSERT_TRUE(solo.error);
    std::istringstream flujo(bytes);
    auto lectores = TLecturaEnHilo::difundir(
        std::make_unique<TTraza>(flujo, "la entrada", TOpcionesTraza{}), 4, 7);
    ASSERT_EQ(lectores.size(), 4u);
    lectores[3].reset();  // never reads
    std::vector<Leido> leidos(3);
    {
        std::vector<std::thread> hilos;
        for (size_t i = 0; i < 3; ++i) {
            hilos.emplace_back([&, i] {
                TLecturaEnHilo& lector = *lectores[i];
                Leido& r = leidos[i];
                if (i == 0) {
                    for (TPedido p; lector.siguiente(p);)
                        r.pedidos.emplace_back(p.tipo, p.direccion);
                } else {
                    std::vector<TPedido> lote(i == 1 ? 3 : 1000);
                    while (const size_t n = lector.leer(lote)) {
                        for (size_t k = 0; k < n; ++k) {
                            r.pedidos.emplace_back(lote[k].tipo, lote[k].direccion);
                        }
                    }
                }
                r.error = lector.error();
                r.bytes = lector.bytesLeidos();
            });
        }
        for (std::thread& h : hilos) h.join();
    }
    for (const Leido& r : leidos) {
        EXPECT_EQ(r.pedidos, solo.pedidos);
        EXPECT_EQ(r.error, solo.error);
        EXPECT_EQ(r.bytes, solo.bytes);
    }
}

TEST(LecturaEnHiloDifundida, LaExcepcionLlegaACadaLector) {
    auto lectores = TLecturaEnHilo::difundir(std::make_unique<LectorDePrueba>(2), 2, 5);
    for (auto& lector : lectores) {
        std::vector<TPedido> lote(4);
        size_t leidas = 0;
        EXPECT_THROW(
            {
                while (const size_t n = lector->leer(lote)) leidas += n;
            },
            std::runtime_error);
        EXPECT_EQ(leidas, 10u);
    }
}

}  // namespace
}  // namespace piramide
