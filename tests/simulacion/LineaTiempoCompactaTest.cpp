// The compact timeline: runs kept as one stretch, events written when asked for, lookups by index
// and by cycle, joining timelines that hold their own names, and its size at scale. That runs hold
// what their events added one by one hold is TramosComoEventosTest's.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Renglones.h"
#include "configuracion/Ensamblado.h"
#include "simulacion/LineaTiempo.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

using prueba::renglon;
using prueba::renglones;
using Lineas = std::vector<std::string>;

// A seal gives requester, level and operation in that order, while the rendered rows put the level
// first, so this one prints as "RAM|Cache L2|Lectura".
constexpr TSello kSelloRAM{kCodigoCacheL2, kCodigoRAM, kCodigoLectura};

// One series and the rows it must unfold into. The rows leave out the seal, which is the same for
// all cases and is prefixed by the test.
struct CasoSerie {
    const char* nombre;
    TSerie serie;
    Lineas esperado;  // "descripcion|accion|ciclos"
};

class Serie : public testing::TestWithParam<CasoSerie> {};

// Adds the series in one call and reads it back event by event. The total is checked against the
// sum of the unfolded events, so a stored total that counted a template of zero or negative cycles
// would differ from what the events show.
TEST_P(Serie, SeDesplieganSusEventosEnOrden) {
    TLineaTiempo t;
    t.agregar(kSelloRAM, GetParam().serie);
    EXPECT_EQ(prueba::texto(renglones(t)),
              prueba::texto(prueba::de("RAM|Cache L2|Lectura", GetParam().esperado)));
    int64_t total = 0;
    for (int64_t i = 0; i < t.cantidad(); ++i) total += t.evento(i).ciclos;
    EXPECT_EQ(t.totalCiclos(), total);
    // However many repetitions and templates it has, a series takes one stretch; a series with
    // nothing to show must leave no stretch at all, not an empty one.
    EXPECT_EQ(t.tramos(), t.vacia() ? 0 : 1);
}

// TSerie takes the first number, the step, the repetitions and, for word groups, the width. The
// last two values of a template are offsets from the current number: in DosPlantillas the numbers
// run 2, 3, 4, and offsets 1 and 0 make the first repetition read word 3 while sending word 2. In
// GruposDePalabras the numbers are 4 and 7, and offset -3 names the group before. The names become
// part of the test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Casos, Serie,
    testing::Values(
        CasoSerie{"DosPlantillas",
                  TSerie(2, 1, 3)
                      .con({Descripcion::LeyendoLaPalabraDelBloque, 0, 4})
                      .con({Descripcion::LeyendoYEnviandoLaPalabra, 3, 1, 1, 0}),
                  {"Leyendo la palabra n°2 del bloque|0|4",
                   "Leyendo la palabra n°3 y enviando la palabra n°2 del bloque|3|1",
                   "Leyendo la palabra n°3 del bloque|0|4",
                   "Leyendo la palabra n°4 y enviando la palabra n°3 del bloque|3|1",
                   "Leyendo la palabra n°4 del bloque|0|4",
                   "Leyendo la palabra n°5 y enviando la palabra n°4 del bloque|3|1"}},
        // A template of no cycles is left out of every repetition.
        CasoSerie{"PlantillaSinCiclos",
                  TSerie(2, 1, 2)
                      .con({Descripcion::LeyendoPalabra, 0, 0})
                      .con({Descripcion::LeyendoYEnviandoPalabra, 3, 1, 1, 0}),
                  {"Leyendo palabra n°3 y enviando palabra n°2|3|1",
                   "Leyendo palabra n°4 y enviando palabra n°3|3|1"}},
        CasoSerie{
            "PlantillaNegativa",
            TSerie(1, 1, 2)
                .con({Descripcion::EnviandoLaPalabraDelBloque, 2, 1})
                .con({Descripcion::LeyendoPalabra, 0, -5}),
            {"Enviando la palabra n°1 del bloque|2|1", "Enviando la palabra n°2 del bloque|2|1"}},
        CasoSerie{
            "NingunaRepeticion", TSerie(2, 1, 0).con({Descripcion::LeyendoPalabra, 0, 3}), {}},
        CasoSerie{
            "RepeticionesNegativas", TSerie(2, 1, -4).con({Descripcion::LeyendoPalabra, 0, 3}), {}},
        CasoSerie{"TodasSinCiclos", TSerie(2, 1, 5).con({Descripcion::LeyendoPalabra, 0, 0}), {}},
        // Word runs of the page write-back advance by the group width.
        CasoSerie{"GruposDePalabras",
                  TSerie(4, 3, 2, 3)
                      .con({Descripcion::PalabrasPaginaYEnviando, 4, 1, 0, -3})
                      .con({Descripcion::PalabrasPagina, 0, 7}),
                  {"Leyendo palabras n°4,5 y 6  y enviando palabras n°1,2 y 3 del bloque virtual a "
                   "actualizar|4|1",
                   "Leyendo palabras n°4,5 y 6 del bloque virtual a actualizar|0|7",
                   "Leyendo palabras n°7,8 y 9  y enviando palabras n°4,5 y 6 del bloque virtual a "
                   "actualizar|4|1",
                   "Leyendo palabras n°7,8 y 9 del bloque virtual a actualizar|0|7"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Valid indexes go from 0 to cantidad() - 1: an empty timeline rejects even 0, and with one event
// both neighbours of index 0 throw.
TEST(LineaTiempoCompacta, EventoFueraDeRangoSeRechaza) {
    TLineaTiempo t;
    EXPECT_THROW(t.evento(0), std::out_of_range);
    t.agregar(kSelloRAM, Descripcion::Fallo, 0, 2);
    EXPECT_NO_THROW(t.evento(0));
    EXPECT_THROW(t.evento(1), std::out_of_range);
    EXPECT_THROW(t.evento(-1), std::out_of_range);
}

// Cycles are counted from 1 and events from 0. A cycle outside the timeline is answered with event
// -1 and not with an exception, unlike evento().
TEST(LineaTiempoCompacta, UbicarCicloFueraDelTotalNoDaEvento) {
    TLineaTiempo vacia;
    EXPECT_EQ(vacia.ubicarCiclo(1).evento, -1);
    EXPECT_EQ(vacia.ciclosAntes(0), 0);

    TLineaTiempo t;
    t.agregar(kSelloRAM, Descripcion::Fallo, 0, 1);
    t.agregar(kSelloRAM, Descripcion::Fallo, 0, 3);
    // The timeline lasts 1 + 3 = 4 cycles, so 5 is the first cycle past the end; 2^40 would become
    // 0 if it were cut to 32 bits.
    for (int64_t c : {int64_t{0}, int64_t{-1}, int64_t{5}, int64_t{1} << 40}) {
        EXPECT_EQ(t.ubicarCiclo(c).evento, -1) << c;
        EXPECT_EQ(t.ubicarCiclo(c).cicloEvento, 0) << c;
    }
    // Cycle 1 belongs to event 0, so cycle 2 is the first of the three cycles of event 1.
    EXPECT_EQ(t.ubicarCiclo(2).evento, 1);
    EXPECT_EQ(t.ubicarCiclo(2).cicloEvento, 1);
    // ciclosAntes accepts an index out of range: below zero it gives 0, and past the end it gives
    // the whole total, here 4.
    EXPECT_EQ(t.ciclosAntes(-3), 0);
    EXPECT_EQ(t.ciclosAntes(1), 1);
    EXPECT_EQ(t.ciclosAntes(9), 4);
}

// Names that are not fixed are held by each timeline under its own codes; joining gives the
// source's names the destination's codes.
TEST(LineaTiempoCompacta, ConcatenarConservaLosNombresPropios) {
    TLineaTiempo destino;
    // Braced values are evaluated from left to right, so "Uno" is the first name registered here,
    // while the source registers it last. Codes copied without translation could then print
    // another name.
    const TSello unoOtro{destino.codigoNombre("Uno"), destino.codigoNombre("Otro nivel"),
                         kCodigoLectura};
    destino.agregar(unoOtro, Descripcion::Fallo, 0, 2);
    TLineaTiempo fuente;
    const TSello dosOtro{fuente.codigoNombre("Dos"), fuente.codigoNombre("Otro nivel"),
                         fuente.codigoNombre("Consulta")};
    fuente.agregar(dosOtro, Descripcion::EnviandoRespuesta, 1, 3);
    fuente.agregar(kSelloRAM, Descripcion::Fallo, 0, 1);
    // Mixes an own name with fixed codes in one seal: the own name has to be translated, and the
    // fixed ones must still read the same in the destination.
    const TSello uno{fuente.codigoNombre("Uno"), kCodigoRAM, kCodigoEscritura};
    fuente.agregar(uno, Descripcion::LeyendoPalabra, 4, 1, 7);

    concatenar(destino, std::move(fuente));

    EXPECT_EQ(renglones(destino),
              (Lineas{"Otro nivel|Uno|Lectura|Fallo: buscando ubicación para el bloque|0|2",
                      "Otro nivel|Dos|Consulta|Enviando respuesta|1|3",
                      "RAM|Cache L2|Lectura|Fallo: buscando ubicación para "
                      "el bloque|0|1",
                      "RAM|Uno|Escritura|Leyendo palabra n°7|4|1"}));
    // The source is read after the move on purpose: concatenar promises to leave it empty and
    // usable, not just in some valid state.
    EXPECT_TRUE(fuente.vacia());
    EXPECT_EQ(fuente.tramos(), 0);
    EXPECT_EQ(destino.totalCiclos(), 7);
}

// With the same object on both sides, emptying the source after the copy would also lose the
// destination, and adding without a check would double its events.
TEST(LineaTiempoCompacta, ConcatenarConsigoMismaNoCambiaNada) {
    TLineaTiempo t;
    t.agregar({kCodigoCPU, kCodigoRAM, kCodigoLectura}, Descripcion::Fallo, 0, 2);
    concatenar(t, std::move(t));
    EXPECT_EQ(renglones(t),
              (Lineas{"RAM|CPU|Lectura|Fallo: buscando ubicación para el bloque|0|2"}));
}

// RAM and page of 16777216 words, a 1-word disk bus: evicting the written page writes it back in
// 2 x 16777216 - 1 events, kept as a handful of stretches.
TEST(LineaTiempoCompacta, UnVolcadoDePaginaDeMillonesDeEventosOcupaPoco) {
    DefinicionJerarquia d = definicionInicial();
    d.ram.tamanio = 16777216;
    d.ram.tamBloqueVirtual = 16777216;
    TSimulador sim(d);
    // Both requests must go to the same simulator: the write leaves the page modified, and the
    // read of word 16777216, the first one beyond that page, forces it out.
    sim.SimularPedido(3, 0);  // the only page, now modified
    const TLineaTiempo t = sim.SimularPedido(1, 16777216);

    // The first word gives one reading event and each of the other 16777215 gives two, one that
    // overlaps the sending of the previous word and one for the rest of its reading.
    const int64_t volcado = 2 * int64_t{16777216} - 1;
    EXPECT_GT(t.cantidad(), volcado);
    // The limits are loose on purpose; what matters is that they do not grow with the 33 million
    // events.
    EXPECT_LT(t.tramos(), 64);
    EXPECT_LT(t.memoriaOcupada(), size_t{64} * 1024);

    // The write-back starts after the three caches' and the RAM's first events.
    int64_t primero = -1;
    // Looks only at the first 12 events, so that a failure does not walk through millions. The
    // text ends in "n°1 del" so that words such as n°16777216 do not match.
    for (int64_t i = 0; i < 12 && primero < 0; ++i) {
        if (t.evento(i).descripcion.rfind("Leyendo palabras n°1 del", 0) == 0) primero = i;
    }
    ASSERT_GE(primero, 0);
    const int64_t ultimo = primero + volcado - 1;
    EXPECT_EQ(renglon(t.evento(ultimo)),
              "RAM|Cache L2|Lectura|Leyendo palabras n°16777216 del bloque virtual a "
              "actualizar|0|4");
    EXPECT_EQ(renglon(t.evento(ultimo - 1)),
              "RAM|Cache L2|Lectura|Leyendo palabras n°16777216  y enviando palabras "
              "n°16777215 del bloque virtual a actualizar|4|1");
    EXPECT_EQ(t.evento(ultimo + 1).descripcion, "Recibe el pedido y posiciona el cabezal");
    EXPECT_EQ(t.evento(ultimo + 1).nivel, kDisco);

    // Each group of the write-back lasts 5 cycles: 1 sending, then 4 reading.
    const int64_t inicio = t.ciclosAntes(primero);
    // The first group has no sending cycle but reads for 5, so all groups last the same and the
    // whole write-back takes 5 x 16777216 cycles.
    EXPECT_EQ(t.ciclosAntes(ultimo + 1) - inicio, 5 + (16777216 - 1) * int64_t{5});
    // Skips the first group and 1000000 more, then takes the second cycle of the next one. Its
    // first cycle is the sending event, so the second is the first cycle of the reading event, for
    // word 1000002.
    const TUbicacion u = t.ubicarCiclo(inicio + 5 + 5 * 1000000 + 2);
    EXPECT_EQ(u.evento, primero + 1 + 2 * 1000000 + 1);
    EXPECT_EQ(u.cicloEvento, 1);
    EXPECT_EQ(t.evento(u.evento).descripcion,
              "Leyendo palabras n°1000002 del bloque virtual a actualizar");

    // A second simulator gets the same two requests, since sim has already moved on; the counting
    // calls must leave the hierarchy in the same state as the ones that build a timeline.
    TSimulador contador(d);
    contador.SimularPedidoCiclos(3, 0);
    const TCuentaCiclos cuenta = contador.SimularPedidoCuenta(1, 16777216);
    EXPECT_EQ(cuenta.eventos(), t.cantidad());
    EXPECT_EQ(cuenta.ciclos(), t.totalCiclos());
}

// The same write-back with 1000 cycles to read a word: more than 2^33 cycles in one timeline,
// summed, located and stepped in 64 bits, and the same by the counting path.
TEST(LineaTiempoCompacta, UnVolcadoDeMilesDeMillonesDeCiclos) {
    DefinicionJerarquia d = definicionInicial();
    d.ram.tamanio = 16777216;
    d.ram.tamBloqueVirtual = 16777216;
    // With 1 cycle before and 1 after the 1000 of reading, a word takes 1002 cycles, so the
    // write-back alone lasts 16810770432.
    d.ram.ciclosLecturaDatos = 1000;
    TSimulador sim(d);
    sim.SimularPedido(3, 0);
    const TLineaTiempo t = sim.SimularPedido(1, 16777216);

    int64_t primero = -1;
    for (int64_t i = 0; i < 12 && primero < 0; ++i) {
        if (t.evento(i).descripcion.rfind("Leyendo palabras n°1 del", 0) == 0) primero = i;
    }
    ASSERT_GE(primero, 0);
    const int64_t ultimo = primero + 2 * int64_t{16777216} - 2;
    // 1002 cycles for the first group, then 1002 per group: 1 sending, 1001 reading.
    const int64_t inicio = t.ciclosAntes(primero);
    EXPECT_EQ(t.ciclosAntes(ultimo + 1) - inicio, int64_t{16777216} * 1002);
    EXPECT_GT(t.totalCiclos(), int64_t{1} << 33);
    // The index one past the last event is valid here and gives the full total.
    EXPECT_EQ(t.ciclosAntes(t.cantidad()), t.totalCiclos());
    // The position is beyond 16000000000 cycles, so the multiplication is done in int64_t. As in
    // the previous test, the second cycle of a group falls on the first one of its reading event.
    const TUbicacion u = t.ubicarCiclo(inicio + 1002 + int64_t{1002} * 16000000 + 2);
    EXPECT_EQ(u.evento, primero + 2 + 2 * int64_t{16000000});
    EXPECT_EQ(u.cicloEvento, 1);
    EXPECT_EQ(t.evento(u.evento).descripcion,
              "Leyendo palabras n°16000002 del bloque virtual a actualizar");

    TSimulador contador(d);
    contador.SimularPedidoCiclos(3, 0);
    EXPECT_EQ(contador.SimularPedidoCiclos(1, 16777216), t.totalCiclos());
}

}  // namespace
}  // namespace piramide
