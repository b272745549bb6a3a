// A timeline fed whole runs of stretches holds exactly what it holds when the same events are
// added one by one: the same events in order, totals, lookups by index and by cycle, and the same
// stepping. Checked over a table of edge cases and over random scripts with a fixed seed; the
// cycle counter, the engine's other destination, must count the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Renglones.h"
#include "simulacion/CuentaCiclos.h"
#include "simulacion/LineaTiempo.h"
#include "simulacion/Recorrido.h"

namespace piramide {
namespace {

using prueba::renglon;
constexpr int32_t kMaximo = std::numeric_limits<int32_t>::max();

// Who asks, who works and for which operation, by name: a timeline gives each name its own code.
struct Nombres {
    // serie() and evento() leave these defaults in place, so the table cases all run under one
    // trio of names; only the random scripts vary them.
    std::string solicitante = kCacheL2;
    std::string nivel = kRAM;
    std::string operacion = kLectura;
};

// A single event, or a run of templates over k = primerK, primerK + paso, ...
struct Corrida {
    Nombres nombres;
    std::vector<TPlantilla> plantillas;
    int64_t primerK = 1;
    int64_t paso = 1;
    int64_t repeticiones = 1;
    int32_t g = 0;
    // When true, paso and repeticiones are ignored and the templates are added once, at k =
    // primerK, through the single-event call.
    bool unEvento = true;
};

// Runs joined into one timeline; a script's timelines are joined in order.
using Pieza = std::vector<Corrida>;
using Guion = std::vector<Pieza>;

// The codes belong to the timeline that hands them out, so the seal must be asked of the very
// timeline that will receive the events.
TSello sello(TLineaTiempo& t, const Nombres& n) {
    return {t.codigoNombre(n.solicitante), t.codigoNombre(n.nivel), t.codigoNombre(n.operacion)};
}

// Single events through the engine's path for one phase.
void agregarSuelto(TLineaTiempo& t, TCuentaCiclos& cuenta, const Nombres& n, const TPlantilla& p,
                   int64_t k, int32_t g) {
    const TSello s = sello(t, n);
    // The offsets are resolved here, once per event, while a TSerie receives the templates with
    // their offsets still pending and has to apply them itself.
    t.agregar(s, p.descripcion, p.accion, p.ciclos, k + p.desplA, k + p.desplB, g);
    cuenta.agregar(s, p.descripcion, p.accion, p.ciclos, k + p.desplA, k + p.desplB, g);
}

// What a run means, event by event; events of 0 or fewer cycles are left out.
template <class Hacer>
void desplegar(const Corrida& c, Hacer hacer) {
    const int64_t repeticiones = c.unEvento ? 1 : c.repeticiones;
    for (int64_t r = 0; r < repeticiones; ++r) {
        // Every template of one repetition comes before the next repetition. With primerK 4, paso
        // 3 and three repetitions, k is 4, 7 and 10; offsets 0 and -3 then give the pairs 4 and 1,
        // 7 and 4, 10 and 7. Templates of no cycles still reach hacer, and the lambda in ejecutar
        // keeps them out of the written list.
        for (const TPlantilla& p : c.plantillas) hacer(p, c.primerK + r * c.paso);
    }
}

// plano is the reference: it is built without any timeline, so a mistake common to both timelines
// still shows against it.
struct Resultado {
    TLineaTiempo porTramos;          // runs as runs, pieces joined
    TLineaTiempo unoAUno;            // every event on its own, in one timeline
    TCuentaCiclos cuentaPorTramos;   // the runs counted as runs
    TCuentaCiclos cuentaUnoAUno;     // and event by event
    std::vector<TDescriptor> plano;  // the events written out
};

// Plays the script twice in one pass: each piece is built in its own timeline and then joined,
// while the same events go singly into one timeline that is never joined. It draws nothing at
// random, so the same script gives the same result each time.
Resultado ejecutar(const Guion& guion) {
    Resultado r;
    for (const Pieza& pieza : guion) {
        TLineaTiempo t;
        for (const Corrida& c : pieza) {
            if (c.unEvento) {
                for (const TPlantilla& p : c.plantillas) {
                    agregarSuelto(t, r.cuentaPorTramos, c.nombres, p, c.primerK, c.g);
                }
            } else {
                TSerie serie(c.primerK, c.paso, c.repeticiones, c.g);
                for (const TPlantilla& p : c.plantillas) serie.con(p);
                // One seal serves the timeline and the counter, as it does for single events in
                // agregarSuelto.
                const TSello s = sello(t, c.nombres);
                t.agregar(s, serie);
                r.cuentaPorTramos.agregar(s, serie);
            }
            desplegar(c, [&](const TPlantilla& p, int64_t k) {
                agregarSuelto(r.unoAUno, r.cuentaUnoAUno, c.nombres, p, k, c.g);
                // The event has already been offered to the timeline and the counter, so leaving
                // out events without cycles is their job; here it is only kept out of the expected
                // list.
                if (p.ciclos <= 0) return;
                r.plano.emplace_back(
                    c.nombres.solicitante, c.nombres.nivel, c.nombres.operacion,
                    componerDescripcion(p.descripcion, k + p.desplA, k + p.desplB, c.g), p.accion,
                    p.ciclos);
            });
        }
        // Joining piece by piece keeps the script's order. Since every piece codes names on its
        // own, one name may carry different codes on the two sides, and the joined events must
        // still read the same.
        concatenar(r.porTramos, std::move(t));
        // t is read after the move on purpose: concatenar has to leave its source empty.
        EXPECT_TRUE(t.vacia());
    }
    return r;
}

// The cycles worth locating in an event: all of a short one, the ends and one inside otherwise.
std::vector<int32_t> ciclosAProbar(int32_t ciclos, std::mt19937& azar) {
    // An event of 4 cycles gives 1, 2, 3, 4; one of 9 gives 1, 2, a random one, 8, 9. Walking
    // every cycle would be hopeless for events near the 32-bit limit.
    if (ciclos <= 8) {
        std::vector<int32_t> todos;
        for (int32_t c = 1; c <= ciclos; ++c) todos.push_back(c);
        return todos;
    }
    return {1, 2, std::uniform_int_distribution<int32_t>(1, ciclos)(azar), ciclos - 1, ciclos};
}

// Walks the written list with a running 64-bit total and asks both timelines for each event by
// index and by cycle, then checks the totals and the edges.
void esperarMismasUbicaciones(const Resultado& r, std::mt19937& azar) {
    const TLineaTiempo* lineas[] = {&r.porTramos, &r.unoAUno};
    int64_t antes = 0;
    for (size_t i = 0; i < r.plano.size(); ++i) {
        const auto indice = static_cast<int64_t>(i);
        for (const TLineaTiempo* t : lineas) {
            ASSERT_EQ(renglon(t->evento(indice)), renglon(r.plano[i])) << i;
            ASSERT_EQ(t->ciclosAntes(indice), antes) << i;
            for (int32_t c : ciclosAProbar(r.plano[i].ciclos, azar)) {
                // Cycles count from 1 over the whole timeline. After an event of 4 cycles, antes
                // is 4 for the next one, so cycle 5 is event 1 at its cycle 1, while cycle 4 still
                // belongs to event 0.
                const TUbicacion u = t->ubicarCiclo(antes + c);
                ASSERT_EQ(u.evento, indice) << "ciclo " << antes + c;
                ASSERT_EQ(u.cicloEvento, c) << "ciclo " << antes + c;
            }
        }
        antes += r.plano[i].ciclos;
    }
    for (const TLineaTiempo* t : lineas) {
        ASSERT_EQ(t->cantidad(), static_cast<int64_t>(r.plano.size()));
        ASSERT_EQ(t->totalCiclos(), antes);
        ASSERT_EQ(t->vacia(), r.plano.empty());
        // The index one past the last event is valid here and gives the total.
        ASSERT_EQ(t->ciclosAntes(t->cantidad()), antes);
        // Cycles 0 and total + 1 lie just outside and give event -1; in an empty timeline those
        // are cycles 0 and 1.
        ASSERT_EQ(t->ubicarCiclo(0).evento, -1);
        ASSERT_EQ(t->ubicarCiclo(antes + 1).evento, -1);
    }
    for (const TCuentaCiclos* cuenta : {&r.cuentaPorTramos, &r.cuentaUnoAUno}) {
        ASSERT_EQ(cuenta->eventos(), static_cast<int64_t>(r.plano.size()));
        ASSERT_EQ(cuenta->ciclos(), antes);
    }
}

// The same presses on a stepper over each timeline: the same results and positions.
void esperarMismoRecorrido(const Resultado& r, std::mt19937& azar) {
    // The steppers hold pointers into r, which must outlive them.
    TRecorrido porTramos(&r.porTramos);
    TRecorrido unoAUno(&r.unoAUno);
    const int64_t total = r.porTramos.totalCiclos();
    for (int pulsacion = 0; pulsacion < 40; ++pulsacion) {
        // Forward presses are somewhat likelier, so the walk tends towards the end but also turns
        // back.
        const bool adelante = std::bernoulli_distribution(0.6)(azar);
        // The small range includes 0 and -1, so presses that ask for no cycles or a negative
        // number are compared too.
        int64_t n = std::uniform_int_distribution<int64_t>(-1, 6)(azar);
        if (std::bernoulli_distribution(0.3)(azar)) {
            // Nearly a third of the presses may leap across the whole timeline. The max keeps the
            // range valid when the timeline is empty: 1 to 1 instead of 1 to 0.
            n = std::uniform_int_distribution<int64_t>(1, std::max<int64_t>(total, 1))(azar);
        } else if (std::bernoulli_distribution(0.05)(azar)) {
            // The largest step there is: adding it to a current position above zero would overflow
            // 64 bits, so the stepper has to cap it some other way.
            n = std::numeric_limits<int64_t>::max();
        }
        SCOPED_TRACE(std::to_string(pulsacion) + (adelante ? " +" : " -") + std::to_string(n));
        const TResultadoPaso a = adelante ? porTramos.avanzar(n) : porTramos.retroceder(n);
        const TResultadoPaso b = adelante ? unoAUno.avanzar(n) : unoAUno.retroceder(n);
        ASSERT_EQ(a.paso, b.paso);
        ASSERT_EQ(a.pinta, b.pinta);
        ASSERT_EQ(a.evento, b.evento);
        ASSERT_EQ(a.finalizado, b.finalizado);
        ASSERT_EQ(porTramos.indiceEvento(), unoAUno.indiceEvento());
        ASSERT_EQ(porTramos.cicloEvento(), unoAUno.cicloEvento());
        ASSERT_EQ(porTramos.cicloActual(), unoAUno.cicloActual());
        ASSERT_EQ(porTramos.ciclosRestantes(), unoAUno.ciclosRestantes());
        // a.evento is used as an index only when there is something to paint. The events are
        // compared as text because the two timelines number their names separately.
        if (a.pinta) {
            ASSERT_EQ(renglon(r.porTramos.evento(a.evento)), renglon(r.unoAUno.evento(b.evento)));
        }
    }
}

void esperarIguales(const Guion& guion, uint32_t semilla) {
    const Resultado r = ejecutar(guion);
    std::mt19937 azar(semilla);
    // An ASSERT only leaves the function it is in, so without this wrapper the stepping check
    // would run on after a failed location check. Both checks draw from the same generator, so the
    // draws of the first decide the presses of the second.
    ASSERT_NO_FATAL_FAILURE(esperarMismasUbicaciones(r, azar));
    ASSERT_NO_FATAL_FAILURE(esperarMismoRecorrido(r, azar));
}

// With the next template, the usual pair: 4 + 1 = 5 cycles per repetition.
constexpr TPlantilla kPalabra{Descripcion::LeyendoLaPalabraDelBloque, kAccionTrabajo, 4};
constexpr TPlantilla kPalabraYEnvio{Descripcion::LeyendoYEnviandoLaPalabra, kAccionTrabajaYEnvia, 1,
                                    1, 0};

Corrida serie(int64_t repeticiones, std::vector<TPlantilla> plantillas, int64_t primerK = 1,
              int64_t paso = 1, int32_t g = 0) {
    Corrida c;
    c.plantillas = std::move(plantillas);
    c.primerK = primerK;
    c.paso = paso;
    c.repeticiones = repeticiones;
    c.g = g;
    // Without this the run would count as a single event, and paso and repeticiones would be
    // ignored.
    c.unEvento = false;
    return c;
}

Corrida evento(Descripcion d, int32_t ciclos, int64_t a = 0) {
    Corrida c;
    c.plantillas = {{d, kAccionTrabajo, ciclos}};
    c.primerK = a;
    return c;
}

// eventos and ciclos are worked out by hand, apart from the code that expands the runs.
struct CasoBorde {
    const char* nombre;
    Guion guion;
    int64_t eventos;
    int64_t ciclos;
};

class TramosComoEventos : public testing::TestWithParam<CasoBorde> {};

TEST_P(TramosComoEventos, CoincidenConLosEventosUnoAUno) {
    esperarIguales(GetParam().guion, 11);
    // Played again because esperarIguales keeps its result to itself.
    const Resultado r = ejecutar(GetParam().guion);
    EXPECT_EQ(r.porTramos.cantidad(), GetParam().eventos);
    EXPECT_EQ(r.porTramos.totalCiclos(), GetParam().ciclos);
}

// Held in 64 bits so that 7 * kEnorme, about 15 thousand million, does not overflow.
const int64_t kEnorme = int64_t{kMaximo};

// The expected numbers leave out events without cycles. In SueltosEntreSeries the first piece
// gives 1 + 2 x (4 + 1) + 0 + 1 = 12 cycles in 6 events, and the second adds one event of 1 cycle:
// 7 events, 13 cycles. The last lambda names the tests, so each nombre must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, TramosComoEventos,
    testing::Values(
        CasoBorde{"NadaAgregado", {}, 0, 0}, CasoBorde{"PiezasVacias", {{}, {}, {}}, 0, 0},
        CasoBorde{"SinRepeticiones", {{serie(0, {kPalabra, kPalabraYEnvio})}}, 0, 0},
        CasoBorde{"RepeticionesNegativas", {{serie(-4, {kPalabra})}}, 0, 0},
        CasoBorde{"PlantillasSinCiclos",
                  {{serie(5, {{Descripcion::LeyendoPalabra, kAccionTrabajo, 0},
                              {Descripcion::LeyendoPalabra, kAccionTrabajo, -5}})}},
                  0,
                  0},
        CasoBorde{"UnaRepeticion", {{serie(1, {kPalabra, kPalabraYEnvio}, 7)}}, 2, 5},
        CasoBorde{"UnaPlantilla", {{serie(3, {kPalabra}, 2, 2)}}, 3, 12},
        // A template of no cycles drops out of every repetition, the other stays.
        CasoBorde{"UnaPlantillaSinCiclos",
                  {{serie(3, {{Descripcion::LeyendoPalabra, kAccionTrabajo, 0}, kPalabraYEnvio})}},
                  3,
                  3},
        CasoBorde{"SueltosEntreSeries",
                  {{evento(Descripcion::Fallo, 1), serie(2, {kPalabra, kPalabraYEnvio}),
                    evento(Descripcion::Fallo, 0), evento(Descripcion::EnviandoLaParte, 1, 4)},
                   {serie(0, {kPalabra}), evento(Descripcion::EnviandoRespuesta, 1)}},
                  7,
                  13},
        CasoBorde{"GruposDePalabras",
                  {{serie(3,
                          {{Descripcion::PalabrasPaginaYEnviando, kAccionTrabajaYBaja, 1, 0, -3},
                           {Descripcion::PalabrasPagina, kAccionTrabajo, 7}},
                          4, 3, 3)}},
                  6,
                  24},
        // Every event at the 32-bit limit: beyond 2^33 cycles in seven events.
        CasoBorde{"CiclosMasAllaDe2a33",
                  {{serie(3, {{Descripcion::LeyendoPalabra, kAccionTrabajo, kMaximo},
                              {Descripcion::LeyendoYEnviandoPalabra, kAccionTrabajaYEnvia, kMaximo,
                               1, 0}})},
                   {evento(Descripcion::Posicionando, kMaximo)}},
                  7,
                  7 * kEnorme},
        // Thousands of repetitions of long events, beyond 2^34 cycles.
        CasoBorde{"MilesDeRepeticionesEnormes",
                  {{evento(Descripcion::Fallo, 1000),
                    serie(8, {{Descripcion::LeyendoPalabra, kAccionTrabajo, 1 << 30}}),
                    serie(2000, {{Descripcion::LeyendoPalabra, kAccionTrabajo, 1 << 20},
                                 {Descripcion::LeyendoYEnviandoPalabra, kAccionTrabajaYEnvia,
                                  1 << 22, 1, 0}}),
                    evento(Descripcion::EnviandoRespuesta, 1000)}},
                  4010,
                  (int64_t{1} << 33) + int64_t{2000} * ((1 << 20) + (1 << 22)) + 2000}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Random scripts: single events and runs with names fixed and held, in pieces joined in order.
TEST(TramosComoEventos, GuionesAlAzarCoincidenConLosEventosUnoAUno) {
    // This generator only writes scripts; the checks use another, seeded with the round, so
    // changing what they draw leaves the scripts as they were.
    std::mt19937 azar(20240611);
    const auto entre = [&azar](int64_t a, int64_t b) {
        return std::uniform_int_distribution<int64_t>(a, b)(azar);
    };
    const std::vector<std::string> nombres = {kCPU, kCacheL2, kRAM, kLectura, "Nivel raro", "Otro"};
    const std::vector<Descripcion> descripciones = {
        Descripcion::Fallo,
        Descripcion::LeyendoPalabra,
        Descripcion::LeyendoYEnviandoPalabra,
        Descripcion::PalabraYEnviandoAActualizarN1,
        Descripcion::PalabrasPagina,
        Descripcion::PalabrasPaginaYEnviando,
        Descripcion::LeyendoLaParte,
    };
    // The bound must follow the size of nombres, as the 6 in plantilla must follow descripciones.
    // The three roles draw from one list, so a name may repeat within an event.
    const auto nombre = [&]() { return nombres[static_cast<size_t>(entre(0, 5))]; };
    // One in twenty sits within 2 of the 32-bit limit, one in twenty is between 5 and 100000, and
    // the rest run from -1 to 4, so about a third of those are events that must be dropped.
    const auto ciclos = [&]() -> int32_t {
        const int64_t forma = entre(0, 19);
        if (forma == 0) return kMaximo - static_cast<int32_t>(entre(0, 2));
        if (forma == 1) return static_cast<int32_t>(entre(5, 100000));
        return static_cast<int32_t>(entre(-1, 4));
    };
    const auto plantilla = [&]() {
        return TPlantilla{descripciones[static_cast<size_t>(entre(0, 6))],
                          static_cast<int32_t>(entre(0, 4)), ciclos(), entre(-2, 2), entre(-2, 2)};
    };

    for (int ronda = 0; ronda < 300; ++ronda) {
        Guion guion(static_cast<size_t>(entre(1, 4)));
        for (Pieza& pieza : guion) {
            // Zero is allowed, so empty pieces get joined at the start, in the middle or at the
            // end.
            const int64_t corridas = entre(0, 6);
            for (int64_t i = 0; i < corridas; ++i) {
                Corrida c;
                c.nombres = {nombre(), nombre(), nombre()};
                c.primerK = entre(-3, 60);
                c.g = static_cast<int32_t>(entre(1, 3));
                if (entre(0, 2) == 0) {
                    c.plantillas = {plantilla()};
                } else {
                    c.unEvento = false;
                    // A paso of 0 repeats the same k in every repetition.
                    c.paso = entre(0, 3);
                    // About one run in ten is long; the others include -1 and 0 repetitions, which
                    // must add nothing.
                    c.repeticiones = entre(0, 9) == 0 ? entre(100, 1000) : entre(-1, 5);
                    for (int64_t p = entre(1, 2); p > 0; --p) c.plantillas.push_back(plantilla());
                }
                pieza.push_back(c);
            }
        }
        SCOPED_TRACE("ronda " + std::to_string(ronda));
        // The first failing round ends the test, and the trace above tells which one it was.
        ASSERT_NO_FATAL_FAILURE(esperarIguales(guion, static_cast<uint32_t>(ronda)));
    }
}

}  // namespace
}  // namespace piramide
