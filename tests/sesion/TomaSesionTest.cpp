// A run's hold on the session: while it lasts the session serves the hold's thread alone and
// refuses every other with std::logic_error, changing nothing; the settings stay readable; handed
// on, it serves the run's thread and no longer the one that took it; released, anyone again.
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <stdexcept>
#include <utility>
#include <vector>

#include "sesion/Corrida.h"
#include "sesion/Sesion.h"

namespace piramide {
namespace {

// These tests check who may use a session while a hold on it is alive. The fixture processes one
// request on the test's own thread, so counts start from 1, and `tomar()` then ties the session to
// that thread. A helper runs calls on a second thread and brings their exceptions back, so
// refusals and successes are checked from both sides. A hold changes thread in two steps,
// `entregar()` by the giver and then `recibir()` on the thread that will use the session. It ends
// with `soltar()`, with destruction, or when another hold is moved over it.
constexpr TPedido kPedido{2, 40};

// Runs f on a thread of its own and waits; what f throws is thrown here.
template <typename F>
void enOtroHilo(F f) {
    // The async policy forces a real second thread; a deferred call would run inside `get()` on
    // the caller's thread and test nothing. `get()` also waits for the end, so lambdas may capture
    // the caller's locals by reference.
    std::async(std::launch::async, std::move(f)).get();
}

struct Uso {
    const char* nombre;
    std::function<void(TSesion&)> usar;
};

// The actions, and the reads of what they change.
const std::vector<Uso>& usos() {
    // Both passes of the first test share this table. The second one expects no throw from any
    // entry, so the paths that do not exist must fail without an exception. Settings that any
    // thread may read, such as `tamPalabra()`, are left out because they would not be refused.
    static const std::vector<Uso> lista = {
        {"VerificarValores", [](TSesion& s) { s.VerificarValores(TConfiguracion()); }},
        {"InstanciarObjetos", [](TSesion& s) { s.InstanciarObjetos(TConfiguracion()); }},
        {"Aplicar", [](TSesion& s) { s.Aplicar(TConfiguracion()); }},
        {"AplicarConAjustes", [](TSesion& s) { s.AplicarConAjustes(TConfiguracion(), 4, 2000); }},
        {"CambiarTamPalabra", [](TSesion& s) { s.CambiarTamPalabra(TConfiguracion(), "4"); }},
        {"CambiarFrecuencia", [](TSesion& s) { s.CambiarFrecuencia(TConfiguracion(), "2000"); }},
        {"fijarTamPalabra", [](TSesion& s) { s.fijarTamPalabra(4); }},
        {"fijarFrecuencia", [](TSesion& s) { s.fijarFrecuencia(2000); }},
        {"CargarArchivo", [](TSesion& s) { s.CargarArchivo("/no/existe/pedidos.txt"); }},
        {"CargarTexto", [](TSesion& s) { s.CargarTexto("1 5\n"); }},
        {"ProcesarPedido de textos",
         [](TSesion& s) { s.ProcesarPedido("5", kLecturaCacheCodigo); }},
        {"ProcesarPedido", [](TSesion& s) { s.ProcesarPedido(kPedido); }},
        {"ObtenerYProcesarPedido", [](TSesion& s) { s.ObtenerYProcesarPedido(); }},
        {"LeerPedido", [](TSesion& s) { s.LeerPedido("5", kLecturaCacheCodigo); }},
        {"ObtenerPedido", [](TSesion& s) { s.ObtenerPedido(); }},
        {"actualizarResultados", [](TSesion& s) { s.actualizarResultados(); }},
        {"ExportarPedidos", [](TSesion& s) { s.ExportarPedidos("/no/existe/pedidos.txt"); }},
        {"pedidosProcesados", [](TSesion& s) { s.pedidosProcesados(); }},
        {"simulador", [](TSesion& s) { s.simulador(); }},
        {"generador", [](TSesion& s) { s.generador(); }},
        {"pedidosArchivo", [](TSesion& s) { s.pedidosArchivo(); }},
        {"lineaTiempo", [](TSesion& s) { s.lineaTiempo(); }},
        {"resultados", [](TSesion& s) { s.resultados(); }},
        {"rangoDirecciones", [](TSesion& s) { s.rangoDirecciones(); }},
        {"revisarDireccion", [](TSesion& s) { s.revisarDireccion(5); }},
    };
    return lista;
}

class TomaSesion : public ::testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so no case starts from a session
    // without its first request.
    void SetUp() override { ASSERT_TRUE(sesion.ProcesarPedido(kPedido).hecho); }

    TSesion sesion{'.'};
};

TEST_F(TomaSesion, OtroHiloNoLaUsaYSuHiloSi) {
    // The hold needs a name: a discarded temporary would be released at the end of the statement.
    TTomaSesion toma = sesion.tomar();
    ASSERT_TRUE(sesion.tomada());
    for (const Uso& uso : usos()) {
        SCOPED_TRACE(uso.nombre);
        EXPECT_THROW(enOtroHilo([&] { uso.usar(sesion); }), std::logic_error);
    }
    // Each refusal came before any change.
    EXPECT_EQ(sesion.tamPalabra(), kTamPalabraInicial);
    EXPECT_EQ(sesion.frecuencia(), kFrecuenciaInicial);
    // The count is still the fixture's 1, although the table also processes requests. This read is
    // itself allowed because the test's thread has the hold.
    EXPECT_EQ(sesion.simulador().cantPedidos(), 1);
    EXPECT_EQ(sesion.pedidosProcesados().size(), 1u);
    EXPECT_TRUE(sesion.pedidosArchivo().empty());

    // The pass that really acts comes last, since it changes the session the checks above read.
    for (const Uso& uso : usos()) {
        SCOPED_TRACE(uso.nombre);
        EXPECT_NO_THROW(uso.usar(sesion));
    }
}

TEST_F(TomaSesion, LosAjustesLosLeeCualquiera) {
    TTomaSesion toma = sesion.tomar();
    enOtroHilo([&] {
        EXPECT_EQ(sesion.tamPalabra(), kTamPalabraInicial);
        EXPECT_EQ(sesion.frecuencia(), kFrecuenciaInicial);
        EXPECT_EQ(sesion.separador(), '.');
        EXPECT_TRUE(sesion.tomada());
    });
}

TEST_F(TomaSesion, EntregadaSirveSoloAlHiloQueLaRecibe) {
    TTomaSesion toma = sesion.tomar();
    toma.entregar();
    // Between `entregar()` and `recibir()` the giver is already refused, although no other thread
    // has received the hold yet.
    EXPECT_THROW(sesion.simulador(), std::logic_error);
    enOtroHilo([&] {
        toma.recibir();
        EXPECT_TRUE(sesion.ProcesarPedido(kPedido).hecho);
    });
    // The receiving thread has ended by now, but its hold has not: the session stays taken until
    // `soltar()`, which works from this thread too.
    EXPECT_THROW(sesion.ProcesarPedido(kPedido), std::logic_error);
    toma.soltar();
    EXPECT_FALSE(sesion.tomada());
    // One request from the fixture and one from the receiving thread make 2; the refused one added
    // nothing.
    EXPECT_EQ(sesion.simulador().cantPedidos(), 2);
    enOtroHilo([&] { EXPECT_TRUE(sesion.ProcesarPedido(kPedido).hecho); });
}

TEST_F(TomaSesion, UnaSolaALaVez) {
    TTomaSesion toma = sesion.tomar();
    // Holds do not nest: a second one is refused even to the thread that has the first.
    EXPECT_THROW(sesion.tomar(), std::logic_error);
    EXPECT_THROW(enOtroHilo([&] { sesion.tomar(); }), std::logic_error);
    toma.soltar();
    // The temporary hold converts to true and is destroyed with the statement, which leaves the
    // session free for the check below.
    enOtroHilo([&] { EXPECT_TRUE(sesion.tomar()); });
    EXPECT_FALSE(sesion.tomada());
}

TEST_F(TomaSesion, SeSueltaAlDestruirseYSeMueveSinSoltarse) {
    {
        TTomaSesion primera = sesion.tomar();
        TTomaSesion segunda = std::move(primera);
        EXPECT_FALSE(primera);
        EXPECT_TRUE(segunda);
        // Assigning over an emptied hold must not free the session, which now belongs to
        // `segunda`.
        primera = TTomaSesion();
        EXPECT_TRUE(sesion.tomada());
    }
    EXPECT_FALSE(sesion.tomada());

    // Another hold moved over one that holds releases the first.
    TSesion otra('.');
    TTomaSesion toma = sesion.tomar();
    // `otra` is taken first and the assignment then frees `sesion`, so for a moment both sessions
    // are held.
    toma = otra.tomar();
    EXPECT_FALSE(sesion.tomada());
    EXPECT_TRUE(otra.tomada());
    EXPECT_EQ(&toma.sesion(), &otra);
}

// A run checks once, before its first request, and its requests are not checked one by one.
TEST_F(TomaSesion, UnaCorridaSoloCorreEnElHiloDeLaToma) {
    constexpr int64_t kPedidos = 3000;
    TTomaSesion toma = sesion.tomar();
    TControlCorrida control;
    EXPECT_THROW(
        enOtroHilo([&] { correrPedidos(sesion, OrigenCorrida::Generador, kPedidos, 1, control); }),
        std::logic_error);
    EXPECT_EQ(sesion.simulador().cantPedidos(), 1);
    EXPECT_EQ(control.hechos.load(), 0);

    // The same `control` serves both runs, which works here because the refused one left `hechos`
    // at 0.
    toma.entregar();
    TResultadoCorrida resultado;
    enOtroHilo([&] {
        toma.recibir();
        resultado = correrPedidos(sesion, OrigenCorrida::Generador, kPedidos, 1, control);
        // The run's thread releases the hold itself; otherwise the count read below from the
        // test's thread would be refused.
        toma.soltar();
    });
    EXPECT_EQ(resultado.procesados, kPedidos);
    EXPECT_EQ(sesion.simulador().cantPedidos(), 1 + kPedidos);
}

}  // namespace
}  // namespace piramide
