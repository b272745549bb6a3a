// The stepper's state as the window and the page show it: what each event paints, and what each
// press leaves in the counters, the diagram and the description box, over a small timeline.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sesion/EstadoPaso.h"
#include "sesion/Sesion.h"

namespace piramide {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks what the stepper paints and says as it moves over a request's timeline. A first table
// goes through sobrepuestosDe, which turns one event into the frames and lanes to colour. A second
// one plays presses on a TPasoAPaso: each press returns what it changed, while estado() holds the
// resulting cycle, event, overlays and text. Those presses run on a timeline of four cycles, the
// first for the code cache and the other three for L2. The closing tests cover long presses, empty
// timelines, jumps to an event and a real request walked cycle by cycle.
struct Pintado {
    const char* nombre;
    const char* nivel;
    const char* solicitante;
    const char* operacion;
    int32_t accion;
    std::vector<TSobrepuesto> sobrepuestos;
};

class Sobrepuestos : public ::testing::TestWithParam<Pintado> {};

TEST_P(Sobrepuestos, LoQuePintaCadaEvento) {
    const Pintado& p = GetParam();
    // The descriptor takes the requester before the level, the reverse of the table's order. The
    // text and the single cycle are the same for every case, as the expected overlays don't depend
    // on them.
    const TDescriptor d(p.solicitante, p.nivel, p.operacion, "texto", p.accion, 1);
    EXPECT_EQ(sobrepuestosDe(d), p.sobrepuestos);
}

using T = TTrazo;
constexpr const char* L = kLectura;
constexpr const char* E = kEscritura;

// Action 1 colours the level's frame and the lane the request came by, 2 only the green reply
// lane, 3 the frame and the reply, 4 the frame and the lane to the level below. The disk has no
// level below, so 4 colours just its frame. Names are compared exactly: "ram" paints nothing. Each
// nombre becomes part of a test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    TablaDeNiveles, Sobrepuestos,
    ::testing::Values(
        Pintado{"CodigoRecibeEscritura", kCacheCodigo, kCPU, E, 1,
                {{T::MarcoCodigo, kRojo}, {T::PedidoCPUCodigo, kRojo}}},
        Pintado{"CodigoEnvia", kCacheCodigo, kCPU, L, 2, {{T::RespuestaCodigoCPU, kVerde}}},
        Pintado{"CodigoTrabajaYBaja", kCacheCodigo, kCPU, L, 4,
                {{T::MarcoCodigo, kRojo}, {T::PedidoCodigoL2, kAzul}}},
        Pintado{"DatosRecibeEscritura", kCacheDatos, kCPU, E, 1,
                {{T::MarcoDatos, kRojo}, {T::PedidoCPUDatos, kAzul}}},
        Pintado{"DatosTrabajaYEnvia", kCacheDatos, kCPU, L, 3,
                {{T::MarcoDatos, kRojo}, {T::RespuestaDatosCPU, kVerde}}},
        Pintado{"L2RecibeDeCodigo", kCacheL2, kCacheCodigo, E, 1,
                {{T::MarcoL2, kRojo}, {T::PedidoCodigoL2, kAzul}}},
        Pintado{"L2RecibeDeDatos", kCacheL2, kCacheDatos, L, 1,
                {{T::MarcoL2, kRojo}, {T::PedidoDatosL2, kRojo}}},
        // The accented caption is not the code cache's name: the data cache's lanes.
        Pintado{"L2RecibeDeCodigoConAcento", kCacheL2, "Cache Código", L, 1,
                {{T::MarcoL2, kRojo}, {T::PedidoDatosL2, kRojo}}},
        Pintado{"L2EnviaACodigo", kCacheL2, kCacheCodigo, L, 2, {{T::RespuestaL2Codigo, kVerde}}},
        Pintado{"L2TrabajaYBaja", kCacheL2, kCacheDatos, L, 4,
                {{T::MarcoL2, kRojo}, {T::PedidoL2RAM, kAzul}}},
        Pintado{"RAMRecibeEnMinusculas", kRAM, kCacheL2, "lectura", 1,
                {{T::MarcoRAM, kRojo}, {T::PedidoL2RAM, kAzul}}},
        Pintado{"RAMTrabajaYBaja", kRAM, kCacheL2, E, 4,
                {{T::MarcoRAM, kRojo}, {T::PedidoRAMDisco, kAzul}}},
        Pintado{"DiscoEnvia", kDisco, kRAM, L, 2, {{T::RespuestaDiscoRAM, kVerde}}},
        Pintado{"DiscoTrabajaYBaja", kDisco, kRAM, E, 4, {{T::MarcoDisco, kRojo}}},
        Pintado{"DiscoOtraAccion", kDisco, kRAM, L, 7, {{T::MarcoDisco, kRojo}}},
        Pintado{"NivelCPU", kCPU, kCPU, L, 1, {}},
        Pintado{"NivelEnMinusculas", "ram", kCacheL2, L, 1, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// These two must match, letter for letter, the texts of the descriptions that lineaDosEventos puts
// in its events, because the state shows the text and not the code.
constexpr const char* kTextoA = "Recibe el pedido, busca la etiqueta y comienza la lectura";
constexpr const char* kTextoB = "Fallo: buscando ubicación para el bloque";

// Two events: the code cache receiving a read (1 cycle), then L2 working for it (3 cycles).
std::shared_ptr<const TLineaTiempo> lineaDosEventos() {
    auto linea = std::make_shared<TLineaTiempo>();
    // The three codes go in the order requester, level, operation, and the last argument is the
    // duration in cycles.
    linea->agregar({kCodigoCPU, kCodigoCacheCodigo, kCodigoLectura},
                   Descripcion::RecibeYComienzaLectura, kAccionRecibe, 1);
    linea->agregar({kCodigoCacheCodigo, kCodigoCacheL2, kCodigoLectura}, Descripcion::Fallo,
                   kAccionTrabajo, 3);
    // Returned as a pointer to const, so a stepper can read the events but not add to them.
    return linea;
}

const std::vector<TSobrepuesto> kA = {{TTrazo::MarcoCodigo, kRojo},
                                      {TTrazo::PedidoCPUCodigo, kRojo}};
// A level that is only working colours its frame and no lane.
const std::vector<TSobrepuesto> kB = {{TTrazo::MarcoL2, kRojo}};

struct Pulsaciones {
    const char* nombre;
    const char* pulsaciones;  // "a3 r1 ...": presses of Avanzar / Retroceder with that many cycles
    // In each case of the table this and ciclosRestantes add up to 4, the length of the timeline.
    int64_t cicloActual;
    int64_t ciclosRestantes;
    // The event being painted, counted from 0; -1 goes with an empty list of overlays.
    int64_t evento;
    std::vector<TSobrepuesto> sobrepuestos;
    // Empty until a press writes something, which is different from an empty text.
    std::optional<std::string> texto;
    bool dibujo;  // what the last press changed
    bool escribio;
};

class Pasos : public ::testing::TestWithParam<Pulsaciones> {};

TEST_P(Pasos, LoQueQuedaTrasLasPulsaciones) {
    const Pulsaciones& p = GetParam();
    TPasoAPaso pasos(lineaDosEventos());
    TCambioPaso ultimo;
    std::istringstream entrada(p.pulsaciones);
    // The first character is the direction and the rest the number, sign included, so "a-3"
    // advances by -3. With no presses the loop doesn't run and ultimo keeps its initial value,
    // which must report no change.
    for (std::string pulsacion; entrada >> pulsacion;) {
        const int64_t n = std::stoll(pulsacion.substr(1));
        ultimo = pulsacion[0] == 'a' ? pasos.avanzar(n) : pasos.retroceder(n);
        EXPECT_FALSE(ultimo.aviso);
    }
    const TEstadoPaso& e = pasos.estado();
    EXPECT_EQ(e.cicloActual, p.cicloActual);
    EXPECT_EQ(e.ciclosRestantes, p.ciclosRestantes);
    EXPECT_EQ(e.evento, p.evento);
    EXPECT_EQ(e.sobrepuestos, p.sobrepuestos);
    EXPECT_EQ(e.texto, p.texto);
    EXPECT_EQ(ultimo.dibujo, p.dibujo);
    EXPECT_EQ(ultimo.texto, p.escribio);
    // The state keeps a copy of the counter, which has to agree with the walk beneath it after any
    // mix of presses.
    EXPECT_EQ(e.cicloActual, pasos.recorrido().cicloActual());
}

const std::string kFin = kTextoFinalizada;
const std::vector<TSobrepuesto> kNada;

// Cycle 0 exists only before the first advance: going back stops at 1, and a press that starts
// there changes nothing. A press that fits paints the event holding the cycle it lands on: "a4 r2"
// ends on 4 - 2 = 2, the first cycle of L2's event. A press that moves but asks for more than
// there is, like the 3 with 2 left, goes as far as it can and leaves no event painted.
INSTANTIATE_TEST_SUITE_P(
    DosEventos, Pasos,
    ::testing::Values(
        Pulsaciones{"SinPulsar", "", 0, 4, -1, kNada, std::nullopt, false, false},
        Pulsaciones{"Ciclo1", "a1", 1, 3, 0, kA, kTextoA, true, true},
        Pulsaciones{"Ciclo2", "a1 a1", 2, 2, 1, kB, kTextoB, true, true},
        Pulsaciones{"Ciclo4", "a1 a1 a1 a1", 4, 0, 1, kB, kTextoB, true, true},
        // Past the end only the text changes: the diagram keeps the last event.
        Pulsaciones{"PasadoElFinal", "a4 a1", 4, 0, 1, kB, kFin, false, true},
        Pulsaciones{"AtrasAlCiclo1", "a1 a1 r1", 1, 3, 0, kA, kTextoA, true, true},
        Pulsaciones{"AtrasDelCiclo1", "a1 a1 r1 r1", 1, 3, 0, kA, kTextoA, false, false},
        // Three asked with two left: two steps, nothing painted, the end said.
        Pulsaciones{"TresConDosRestantes", "a1 a1 a3", 4, 0, -1, kNada, kFin, true, true},
        // Back beyond the start: stops on the first cycle, erased, the text kept.
        Pulsaciones{"AtrasMasAllaDelInicio", "a4 r10", 1, 3, -1, kNada, kTextoB, true, false},
        Pulsaciones{"AtrasAntesDeEmpezar", "r1", 0, 4, -1, kNada, std::nullopt, false, false},
        Pulsaciones{"CeroPorPaso", "a1 a0 r0", 1, 3, 0, kA, kTextoA, false, false},
        Pulsaciones{"NegativoPorPaso", "a-3 r-3", 0, 4, -1, kNada, std::nullopt, false, false},
        Pulsaciones{"AdelanteYAtras", "a4 r2", 2, 2, 1, kB, kTextoB, true, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Pasos, UnaPulsacionLargaAvisaAntesYElAvisoQuedaSiNoSePinta) {
    TPasoAPaso pasos(lineaDosEventos());
    // 500 cycles is the longest press without the notice, and 501, below, the shortest with it;
    // the length asked for counts, not the four cycles there are.
    TCambioPaso c = pasos.avanzar(500);
    EXPECT_FALSE(c.aviso);
    EXPECT_EQ(pasos.estado().texto, kFin);

    TPasoAPaso otro(lineaDosEventos());
    otro.avanzar(2);
    // From cycle 2 it can go back only to 1 and then overruns, so no event is painted and no
    // description replaces the waiting text.
    c = otro.retroceder(501);
    EXPECT_TRUE(c.aviso);
    EXPECT_TRUE(c.dibujo);
    EXPECT_TRUE(c.texto);
    EXPECT_EQ(otro.estado().texto, std::string(kTextoEspere));
    EXPECT_EQ(otro.estado().cicloActual, 1);

    // Going forward also gives the notice, but running past the end writes the final text over it.
    c = otro.avanzar(501);
    EXPECT_TRUE(c.aviso);
    EXPECT_EQ(otro.estado().texto, kFin);
}

TEST(Pasos, SinLineaNiEventosNoHayCiclos) {
    // A null timeline and one without events must behave alike, so both go through the same
    // checks.
    for (const auto& linea :
         {std::shared_ptr<const TLineaTiempo>(), std::make_shared<const TLineaTiempo>()}) {
        TPasoAPaso pasos(linea);
        EXPECT_EQ(pasos.estado().ciclosRestantes, 0);
        const TCambioPaso atras = pasos.retroceder(1);
        EXPECT_FALSE(atras.dibujo || atras.texto);
        // Advancing with no cycles still announces the end, though there is nothing to draw; going
        // back leaves even the text alone.
        const TCambioPaso adelante = pasos.avanzar(1);
        EXPECT_FALSE(adelante.dibujo);
        EXPECT_EQ(pasos.estado().texto, kFin);
        EXPECT_THAT(pasos.estado().sobrepuestos, IsEmpty());
        EXPECT_FALSE(pasos.irAEvento(0).dibujo);
    }
}

TEST(Pasos, IrAUnEventoEsComoLlegarPasoAPaso) {
    TPasoAPaso pasos(lineaDosEventos());
    // The jump lands on the first cycle of the event: event 0 lasts one cycle, so event 1 starts
    // on cycle 2, where avanzar(2) also ends.
    const TCambioPaso c = pasos.irAEvento(1);
    EXPECT_FALSE(c.aviso);
    EXPECT_TRUE(c.dibujo);
    TPasoAPaso pasoAPaso(lineaDosEventos());
    pasoAPaso.avanzar(2);
    EXPECT_EQ(pasos.estado(), pasoAPaso.estado());
    // With two events the valid indices are 0 and 1. Anything outside is ignored, and the last
    // comparison shows that the state stays as it was.
    EXPECT_FALSE(pasos.irAEvento(2).dibujo);
    EXPECT_FALSE(pasos.irAEvento(-1).dibujo);
    EXPECT_EQ(pasos.estado(), pasoAPaso.estado());
}

// A read through every level: each cycle shows the overlays of the event that holds it, and
// every event of the request is shown on its own cycles.
TEST(Pasos, CadaCicloDeUnPedidoMuestraSuEvento) {
    TSesion sesion('.');
    ASSERT_TRUE(sesion.ProcesarPedido("0", "Lectura a Cache Código").hecho);
    const auto linea = sesion.lineaTiempo();
    TPasoAPaso pasos(linea);
    int64_t ciclo = 0;
    for (int64_t e = 0; e < linea->cantidad(); ++e) {
        const TDescriptor d = linea->evento(e);
        // An event lasts d.ciclos single steps, and each one must show this same event before the
        // next begins.
        for (int32_t i = 0; i < d.ciclos; ++i) {
            pasos.avanzar(1);
            ++ciclo;
            ASSERT_EQ(pasos.estado().evento, e) << ciclo;
            ASSERT_EQ(pasos.estado().sobrepuestos, sobrepuestosDe(d)) << ciclo;
            ASSERT_EQ(pasos.estado().texto, d.descripcion);
        }
    }
    // Having stepped through each event's duration, the walk must be exactly at the end: the
    // durations add up to totalCiclos.
    EXPECT_EQ(pasos.estado().ciclosRestantes, 0);
    EXPECT_EQ(pasos.estado().cicloActual, linea->totalCiclos());
    // The first event is the code cache receiving the read; the disk works somewhere.
    EXPECT_EQ(sobrepuestosDe(linea->evento(0)), kA);
}

}  // namespace
}  // namespace piramide
