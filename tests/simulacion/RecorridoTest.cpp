/*
 * Drives a stepper over timelines of events with cycle counts and checks, after each press, the
 * flags it returns and the position it stands on. Small timelines with positions worked out by
 * hand come first. A model that moves one cycle per pass then receives the same presses as the
 * real stepper, and both must agree on result and position. The last tests repeat this on
 * timelines produced by the engine, where events are stored as long runs and a press has to land
 * by arithmetic. Steppers are built from a pointer to the timeline, so each test keeps the
 * timeline alive beside its stepper.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Volcado.h"
#include "configuracion/Ensamblado.h"
#include "simulacion/Recorrido.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

// Events of those cycles, the i-th reading the word i + 1 (the stepper looks only at cycles).
TLineaTiempo lineaDe(const std::vector<int32_t>& ciclos) {
    // Each event gets its duration from the list and its word number from its place, so {1, 3}
    // gives word 1 for 1 cycle and word 2 for 3 cycles.
    TLineaTiempo linea;
    for (size_t i = 0; i < ciclos.size(); ++i) {
        linea.agregar({kCodigoCPU, kCodigoRAM, kCodigoLectura}, Descripcion::LeyendoPalabra,
                      kAccionTrabajo, ciclos[i], static_cast<int64_t>(i) + 1);
    }
    return linea;
}

// A full stepper position. The event index counts from 0, while both cycle counters count from 1
// and hold 0 before the first step. Elapsed and remaining cycles add up to the total: on {1, 3},
// {1, 2, 3, 1} is the second event, in its second cycle, third cycle overall, one left.
struct Posicion {
    int64_t indiceEvento, cicloEvento, cicloActual, ciclosRestantes;
};

// Uses EXPECT rather than ASSERT, so one failure reports all the fields that differ and the
// calling test goes on.
void esperarPosicion(const TRecorrido& r, const Posicion& p) {
    EXPECT_EQ(r.indiceEvento(), p.indiceEvento);
    EXPECT_EQ(r.cicloEvento(), p.cicloEvento);
    EXPECT_EQ(r.cicloActual(), p.cicloActual);
    EXPECT_EQ(r.ciclosRestantes(), p.ciclosRestantes);
}

// Two events of 1 and 3 cycles, the timeline the stepping examples use.
class RecorridoDosEventos : public ::testing::Test {
  protected:
    // Must stay declared before the stepper: members are initialised in declaration order, and the
    // stepper is built from this one's address.
    TLineaTiempo linea = lineaDe({1, 3});
    TRecorrido r{&linea};
};

// Before any step the stepper is on event 0 but in none of its cycles, so its cycle in the event
// is 0 and all 4 cycles remain.
TEST_F(RecorridoDosEventos, EmpiezaAntesDelPrimerCiclo) {
    esperarPosicion(r, {0, 0, 0, 4});
    EXPECT_EQ(r.totalCiclos(), 4);
    EXPECT_EQ(sumarCiclos(&linea), 4);
}

// Event 0 lasts one cycle, so the second press already enters event 1 at its cycle 1. Reaching the
// last cycle does not count as finished; that flag needs a press that finds no cycle left, as the
// fifth one does.
TEST_F(RecorridoDosEventos, AvanzaDeACicloHastaElFinal) {
    const Posicion esperadas[] = {{0, 1, 1, 3}, {1, 1, 2, 2}, {1, 2, 3, 1}, {1, 3, 4, 0}};
    for (const Posicion& p : esperadas) {
        const TResultadoPaso res = r.avanzar(1);
        EXPECT_TRUE(res.paso);
        EXPECT_TRUE(res.pinta);
        EXPECT_EQ(res.evento, p.indiceEvento);
        EXPECT_FALSE(res.finalizado);
        EXPECT_FALSE(res.aviso);
        esperarPosicion(r, p);
    }
    // Past the end: nothing steps, nothing is painted, the end is announced.
    const TResultadoPaso res = r.avanzar(1);
    EXPECT_FALSE(res.paso);
    EXPECT_FALSE(res.pinta);
    EXPECT_TRUE(res.finalizado);
    esperarPosicion(r, {1, 3, 4, 0});
}

// Going back stops at cycle 1 and does not return to the unstarted position with cycle 0. A
// blocked press backwards leaves the finished flag unset, unlike a blocked press forwards.
TEST_F(RecorridoDosEventos, RetrocedeHastaElPrimerCicloYNoMas) {
    r.avanzar(1);
    r.avanzar(1);
    esperarPosicion(r, {1, 1, 2, 2});
    TResultadoPaso res = r.retroceder(1);
    EXPECT_TRUE(res.paso);
    EXPECT_TRUE(res.pinta);
    EXPECT_EQ(res.evento, 0);
    esperarPosicion(r, {0, 1, 1, 3});
    res = r.retroceder(1);
    EXPECT_FALSE(res.paso);
    EXPECT_FALSE(res.pinta);
    EXPECT_FALSE(res.finalizado);
    esperarPosicion(r, {0, 1, 1, 3});
}

// From cycle 4, two steps back give cycle 2, which is the first cycle of event 1, so the event
// shown is still 1.
TEST_F(RecorridoDosEventos, RetrocedeDesdeElFinalAlEventoAnterior) {
    r.avanzar(4);
    const TResultadoPaso res = r.retroceder(2);
    EXPECT_TRUE(res.pinta);
    EXPECT_EQ(res.evento, 1);
    esperarPosicion(r, {1, 1, 2, 2});
}

// Painting depends on the last pass of the press. Two of the three passes move and the third finds
// nothing left, so the press reports a step and the end, but paints nothing.
TEST_F(RecorridoDosEventos, TresPorPasoConDosRestantesTerminaSinPintar) {
    r.avanzar(2);
    const TResultadoPaso res = r.avanzar(3);
    EXPECT_TRUE(res.paso);
    EXPECT_FALSE(res.pinta);
    EXPECT_TRUE(res.finalizado);
    esperarPosicion(r, {1, 3, 4, 0});
}

// From cycle 4, three of the ten passes move back to cycle 1 and the other seven find nowhere to
// go. The last pass did not move, hence a step without painting.
TEST_F(RecorridoDosEventos, RetrocederMasAllaDelInicioSeDetieneSinPintar) {
    r.avanzar(4);
    const TResultadoPaso res = r.retroceder(10);
    EXPECT_TRUE(res.paso);
    EXPECT_FALSE(res.pinta);
    EXPECT_FALSE(res.finalizado);
    esperarPosicion(r, {0, 1, 1, 3});
}

// With no step taken yet there is no cycle to leave, so the position stays at zero instead of
// moving to cycle 1.
TEST_F(RecorridoDosEventos, RetrocederAntesDelPrimerPasoNoHaceNada) {
    const TResultadoPaso res = r.retroceder(1);
    EXPECT_FALSE(res.paso);
    EXPECT_FALSE(res.pinta);
    esperarPosicion(r, {0, 0, 0, 4});
}

// INT64_MIN is included because it has no positive counterpart in int64_t, so code that negated
// the count would overflow. Both presses in the braces run before the loop body, so the position
// check covers the pair.
TEST_F(RecorridoDosEventos, CeroONegativoNoCambiaNiMuestraNada) {
    r.avanzar(2);
    for (int64_t n : {int64_t{0}, int64_t{-1}, INT64_MIN}) {
        for (const TResultadoPaso& res : {r.avanzar(n), r.retroceder(n)}) {
            EXPECT_FALSE(res.aviso);
            EXPECT_FALSE(res.paso);
            EXPECT_FALSE(res.pinta);
            EXPECT_FALSE(res.finalizado);
        }
        esperarPosicion(r, {1, 1, 2, 2});
    }
}

// The limit is exclusive: 500 gives no warning and 501 does. INT64_MAX shows that a huge count
// still stops at the ends of the timeline, cycle 4 forwards and cycle 1 backwards.
TEST_F(RecorridoDosEventos, AvisaSoloPorEncimaDeQuinientos) {
    struct Caso {
        int64_t n;
        bool aviso;
    };
    for (const Caso& c : {Caso{500, false}, Caso{501, true}, Caso{INT64_MAX, true}}) {
        TRecorrido adelante(&linea);
        EXPECT_EQ(adelante.avanzar(c.n).aviso, c.aviso) << c.n;
        esperarPosicion(adelante, {1, 3, 4, 0});
        // The warning does not depend on whether anything can move.
        EXPECT_EQ(adelante.avanzar(c.n).aviso, c.aviso) << c.n;
        EXPECT_EQ(adelante.retroceder(c.n).aviso, c.aviso) << c.n;
        esperarPosicion(adelante, {0, 1, 1, 3});
        EXPECT_EQ(TRecorrido(&linea).retroceder(c.n).aviso, c.aviso) << c.n;
    }
}

// A null pointer and a timeline without events must behave alike: the total is 0, a press forwards
// announces the end at once, and a press backwards reports nothing.
TEST(Recorrido, LineaAusenteOVaciaNoTieneCiclos) {
    TLineaTiempo vacia;
    const TLineaTiempo* lineas[] = {nullptr, &vacia};
    for (const TLineaTiempo* linea : lineas) {
        EXPECT_EQ(sumarCiclos(linea), 0);
        TRecorrido r(linea);
        esperarPosicion(r, {0, 0, 0, 0});
        const TResultadoPaso adelante = r.avanzar(3);
        EXPECT_FALSE(adelante.paso);
        EXPECT_FALSE(adelante.pinta);
        EXPECT_TRUE(adelante.finalizado);
        const TResultadoPaso atras = r.retroceder(3);
        EXPECT_FALSE(atras.paso);
        EXPECT_FALSE(atras.finalizado);
        esperarPosicion(r, {0, 0, 0, 0});
    }
}

// The total is 4294967301 cycles, beyond 32 bits, so positions need 64-bit sums. The first press,
// of 2147483648, uses up event 0 and lands on cycle 1 of event 1. The second cannot be carried out
// cycle by cycle in reasonable time, nor added to the current cycle without overflowing, so the
// cycles left have to bound it.
TEST(Recorrido, UnaPulsacionEnormeLlegaDirectoAlFinal) {
    TLineaTiempo linea = lineaDe({INT32_MAX, INT32_MAX, 7});
    TRecorrido r(&linea);
    const int64_t total = 2 * int64_t{INT32_MAX} + 7;
    EXPECT_EQ(r.ciclosRestantes(), total);
    TResultadoPaso res = r.avanzar(int64_t{INT32_MAX} + 1);
    EXPECT_TRUE(res.pinta);
    esperarPosicion(r, {1, 1, int64_t{INT32_MAX} + 1, total - int64_t{INT32_MAX} - 1});
    res = r.avanzar(INT64_MAX);
    EXPECT_TRUE(res.finalizado);
    esperarPosicion(r, {2, 7, total, 0});
}

// The stepper's passes taken literally: one cycle per pass, as the buttons describe them.
class ModeloLiteral {
  public:
    // Every duration must be at least 1. The unstarted position has cycle 0 in its event, and the
    // first pass forwards would mistake that for the end of an event lasting 0 cycles.
    explicit ModeloLiteral(std::vector<int32_t> ciclos) : ciclos_(std::move(ciclos)) {
        for (int32_t c : ciclos_) restantes_ += c;
    }

    TResultadoPaso avanzar(int64_t n) {
        TResultadoPaso res;
        if (n <= 0) return res;
        res.aviso = n > 500;
        // The paint flag is cleared on each pass, so its final value comes from the last pass
        // alone, while the step and end flags accumulate over the whole press.
        for (int64_t i = 1; i <= n; ++i) {
            res.pinta = false;
            // Also guards the indexing below: the last cycle of the last event leaves 0 remaining,
            // so the index cannot run past the end, and an empty list is not read at all.
            if (restantes_ != 0) {
                ++actual_;
                --restantes_;
                // The current event is used up, so this cycle is the first of the next one. With
                // {1, 3}, the second pass finds cycle 1 equal to duration 1 and moves to event 1,
                // cycle 1.
                if (cicloEvento_ == ciclos_[static_cast<size_t>(indice_)]) {
                    ++indice_;
                    cicloEvento_ = 1;
                } else {
                    ++cicloEvento_;
                }
                res.paso = true;
                if (i == n) {
                    res.pinta = true;
                    res.evento = indice_;
                }
            } else {
                res.finalizado = true;
            }
        }
        return res;
    }

    TResultadoPaso retroceder(int64_t n) {
        TResultadoPaso res;
        if (n <= 0) return res;
        res.aviso = n > 500;
        for (int64_t i = 1; i <= n; ++i) {
            res.pinta = false;
            // False on the first cycle of the first event and before it, which are the places
            // where going back stops. It also keeps the index from dropping below 0 in the branch
            // that decrements it.
            if (indice_ > 0 || (indice_ == 0 && cicloEvento_ > 1)) {
                --actual_;
                ++restantes_;
                if (cicloEvento_ == 1 || cicloEvento_ == 0) {
                    --indice_;
                    // Leaving an event backwards enters the previous one at its last cycle: with
                    // {1, 3}, going back from event 1, cycle 1 gives event 0, cycle 1.
                    cicloEvento_ = ciclos_[static_cast<size_t>(indice_)];
                } else {
                    --cicloEvento_;
                }
                res.paso = true;
                if (i == n) {
                    res.pinta = true;
                    res.evento = indice_;
                }
            }
        }
        return res;
    }

    Posicion posicion() const { return {indice_, cicloEvento_, actual_, restantes_}; }

  private:
    std::vector<int32_t> ciclos_;
    int64_t indice_ = 0, cicloEvento_ = 0, actual_ = 0, restantes_ = 0;
};

// The same press on both: the same result and the same position reached.
void pulsarAmbos(TRecorrido& directo, ModeloLiteral& literal, bool adelante, int64_t n) {
    // An ASSERT failure returns from this function but not from its caller, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop at the first disagreement.
    const TResultadoPaso a = adelante ? directo.avanzar(n) : directo.retroceder(n);
    const TResultadoPaso b = adelante ? literal.avanzar(n) : literal.retroceder(n);
    ASSERT_EQ(a.aviso, b.aviso);
    ASSERT_EQ(a.paso, b.paso);
    ASSERT_EQ(a.pinta, b.pinta);
    // The event number is compared when something is painted, because the model assigns it in that
    // case alone.
    if (a.pinta) {
        ASSERT_EQ(a.evento, b.evento);
    }
    ASSERT_EQ(a.finalizado, b.finalizado);
    const Posicion p = literal.posicion();
    ASSERT_EQ(directo.indiceEvento(), p.indiceEvento);
    ASSERT_EQ(directo.cicloEvento(), p.cicloEvento);
    ASSERT_EQ(directo.cicloActual(), p.cicloActual);
    ASSERT_EQ(directo.ciclosRestantes(), p.ciclosRestantes);
}

// Random timelines of 0 to 6 events lasting 1 to 5 cycles, with 40 presses of -1 to 12 on each.
// The ranges cover empty timelines, presses that do nothing and presses past either end. The fixed
// seed repeats the sequence with a given standard library.
TEST(Recorrido, CoincideConLasPasadasUnaAUna) {
    std::mt19937 azar(20240611);
    for (int linea_n = 0; linea_n < 300; ++linea_n) {
        std::vector<int32_t> ciclos(std::uniform_int_distribution<int>(0, 6)(azar));
        for (int32_t& c : ciclos) c = std::uniform_int_distribution<int32_t>(1, 5)(azar);
        const TLineaTiempo linea = lineaDe(ciclos);
        TRecorrido directo(&linea);
        ModeloLiteral literal(ciclos);
        // All the presses so far, printed on failure, so the failing sequence can be replayed by
        // hand.
        std::string historia;
        for (int pulsacion = 0; pulsacion < 40; ++pulsacion) {
            const bool adelante = std::bernoulli_distribution(0.6)(azar);
            const int64_t n = std::uniform_int_distribution<int64_t>(-1, 12)(azar);
            historia += (adelante ? " +" : " -") + std::to_string(n);
            SCOPED_TRACE("linea " + std::to_string(linea_n) + ":" + historia);
            ASSERT_NO_FATAL_FAILURE(pulsarAmbos(directo, literal, adelante, n));
        }
    }
}

// A jump stands where single passes from the start would stand on that cycle, wherever the
// stepper was before, and the presses after it go on as the passes would.
TEST(Recorrido, IrACicloCoincideConAvanzarCicloACiclo) {
    const std::vector<int32_t> ciclos = {2, 1, 3, 1, 4};
    const TLineaTiempo linea = lineaDe(ciclos);
    // Starts from each of the 12 positions, 0 being the unstarted one, and jumps to each of the 11
    // cycles. When both coincide, the jump must still report a step and paint.
    for (int64_t desde = 0; desde <= linea.totalCiclos(); ++desde) {
        for (int64_t ciclo = 1; ciclo <= linea.totalCiclos(); ++ciclo) {
            SCOPED_TRACE("desde " + std::to_string(desde) + " al ciclo " + std::to_string(ciclo));
            TRecorrido directo(&linea);
            directo.avanzar(desde);
            ModeloLiteral literal(ciclos);
            TResultadoPaso esperado;
            for (int64_t i = 0; i < ciclo; ++i) esperado = literal.avanzar(1);
            const TResultadoPaso res = directo.irACiclo(ciclo);
            EXPECT_FALSE(res.aviso);
            EXPECT_TRUE(res.paso);
            EXPECT_TRUE(res.pinta);
            EXPECT_FALSE(res.finalizado);
            EXPECT_EQ(res.evento, esperado.evento);
            const Posicion p = literal.posicion();
            esperarPosicion(directo, p);
            ASSERT_NO_FATAL_FAILURE(pulsarAmbos(directo, literal, false, 2));
            ASSERT_NO_FATAL_FAILURE(pulsarAmbos(directo, literal, true, 3));
        }
    }
}

// With durations {2, 1, 3} the events begin at cycles 1, 3 and 4. One stepper starts from the end
// and the other from the beginning, so the result cannot depend on where the jump starts.
TEST(Recorrido, IrAEventoEsIrASuPrimerCiclo) {
    const TLineaTiempo linea = lineaDe({2, 1, 3});
    const int64_t primeros[] = {1, 3, 4};
    for (int64_t i = 0; i < linea.cantidad(); ++i) {
        TRecorrido porEvento(&linea);
        porEvento.avanzar(6);
        TRecorrido porCiclo(&linea);
        const TResultadoPaso res = porEvento.irAEvento(i);
        const TResultadoPaso esperado = porCiclo.irACiclo(primeros[i]);
        EXPECT_EQ(res.evento, i);
        EXPECT_EQ(res.evento, esperado.evento);
        esperarPosicion(porEvento, {i, 1, primeros[i], 6 - primeros[i]});
    }
}

// Outside the timeline a jump changes nothing and shows nothing, the position stays.
TEST(Recorrido, SaltoFueraDeLaLineaNoCambiaNada) {
    // Valid cycles are 1 to 4 and valid events 0 and 1, so 0, 5, -1 and 2 are the nearest values
    // outside.
    const TLineaTiempo linea = lineaDe({1, 3});
    TRecorrido r(&linea);
    r.avanzar(2);
    for (const TResultadoPaso& res : {r.irACiclo(0), r.irACiclo(-1), r.irACiclo(5), r.irAEvento(-1),
                                      r.irAEvento(2), r.irACiclo(INT64_MAX)}) {
        EXPECT_FALSE(res.paso);
        EXPECT_FALSE(res.pinta);
        EXPECT_FALSE(res.finalizado);
        esperarPosicion(r, {1, 1, 2, 2});
    }
    TLineaTiempo vacia;
    const TLineaTiempo* sinEventos[] = {nullptr, &vacia};
    for (const TLineaTiempo* linea : sinEventos) {
        TRecorrido nada(linea);
        EXPECT_FALSE(nada.irAEvento(0).paso);
        EXPECT_FALSE(nada.irACiclo(1).paso);
        esperarPosicion(nada, {0, 0, 0, 0});
    }
}

// A timeline of the engine, whose long runs are kept as stretches: a read that evicts a written
// page of 2048 words (4095 write-back events) besides the word transfers of RAM and L2.
TEST(Recorrido, SobreTramosCoincideConLasPasadasUnaAUna) {
    DefinicionJerarquia d = definicionInicial();
    d.ram.tamanio = 2048;
    TSimulador sim(d);
    sim.SimularPedido(3, 0);
    const TLineaTiempo linea = sim.SimularPedido(1, 2048);
    // The write-back alone makes 4095 events: one read for the first word, then an overlap and a
    // read for each of the other 2047. The second check makes sure those events are held in few
    // stretches, which is what this test is meant to walk over.
    ASSERT_GT(linea.cantidad(), 4095);
    ASSERT_LT(linea.tramos(), 64);
    std::vector<int32_t> ciclos;
    // Expands the stretches into one duration per event, the form the literal model needs.
    for (int64_t i = 0; i < linea.cantidad(); ++i) ciclos.push_back(linea.evento(i).ciclos);

    std::mt19937 azar(7);
    TRecorrido directo(&linea);
    ModeloLiteral literal(ciclos);
    for (int pulsacion = 0; pulsacion < 300; ++pulsacion) {
        const bool adelante = std::bernoulli_distribution(0.55)(azar);
        // Mostly short presses, some across whole runs.
        const int64_t n = std::bernoulli_distribution(0.8)(azar)
                              ? std::uniform_int_distribution<int64_t>(1, 9)(azar)
                              : std::uniform_int_distribution<int64_t>(10, 6000)(azar);
        SCOPED_TRACE(std::to_string(pulsacion) + (adelante ? " +" : " -") + std::to_string(n));
        ASSERT_NO_FATAL_FAILURE(pulsarAmbos(directo, literal, adelante, n));
    }
}

// A page of 16777216 words written back word by word: 33554431 events in a few stretches. The
// stepper neither copies nor scans them: presses land on the event computed by hand.
TEST(Recorrido, SobreUnVolcadoDeMillonesDeEventos) {
    const TLineaTiempo linea = prueba::volcadoDePagina(16777216);
    // Here rfind with position 0 tests for a prefix, since it can match nowhere but at the start
    // of the text.
    int64_t primero = 0;  // the write-back's first event, after the first levels' reception
    while (linea.evento(primero).descripcion.rfind("Leyendo palabras n°1 del", 0) != 0) ++primero;
    const int64_t inicio = linea.ciclosAntes(primero);

    TRecorrido r(&linea);
    EXPECT_EQ(r.ciclosRestantes(), linea.totalCiclos());
    // 5 cycles for the first group, then 5 per group: 1 sending, 4 reading.
    const int64_t grupos = 8000000;
    // The first read ends at inicio + 5 and each group adds 5 cycles and 2 events. One more cycle
    // therefore enters the overlap event that follows 8000000 whole groups, 16000000 events after
    // the first overlap.
    TResultadoPaso res = r.avanzar(inicio + 5 + 5 * grupos + 1);
    ASSERT_TRUE(res.pinta);
    EXPECT_EQ(res.evento, primero + 1 + 2 * grupos);
    EXPECT_EQ(r.cicloEvento(), 1);
    EXPECT_EQ(linea.evento(res.evento).descripcion,
              "Leyendo palabras n°8000002  y enviando palabras n°8000001 del bloque virtual a "
              "actualizar");
    // Going back a whole number of groups keeps the place within the group, so it lands on the
    // first overlap, again in its first cycle.
    res = r.retroceder(5 * grupos);
    ASSERT_TRUE(res.pinta);
    EXPECT_EQ(res.evento, primero + 1);
    res = r.avanzar(INT64_MAX);
    EXPECT_TRUE(res.finalizado);
    EXPECT_EQ(r.indiceEvento(), linea.cantidad() - 1);
    EXPECT_EQ(r.cicloActual(), linea.totalCiclos());

    // A jump to the last event lands on its first cycle at once.
    const int64_t ultimo = linea.cantidad() - 1;
    res = r.irAEvento(ultimo);
    EXPECT_EQ(res.evento, ultimo);
    EXPECT_EQ(r.cicloEvento(), 1);
    EXPECT_EQ(r.cicloActual(), linea.ciclosAntes(ultimo) + 1);
    EXPECT_EQ(r.ciclosRestantes(), linea.totalCiclos() - linea.ciclosAntes(ultimo) - 1);
}

}  // namespace
}  // namespace piramide
