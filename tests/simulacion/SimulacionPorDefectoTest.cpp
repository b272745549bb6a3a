// Whole timelines of the start-up hierarchy: first-level caches of 256 words, 8-word blocks and
// 2 cycles per word; L2 of 512 words at 4; write-through, no write allocation; "Simple" RAM with
// cycles 1, 3 and 1; a disk whose page read costs 5555 + 1388 cycles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fragmentos.h"
#include "Renglones.h"
#include "configuracion/Ensamblado.h"
#include "simulacion/Simulador.h"

namespace piramide {
namespace {

using namespace prueba;
using Lineas = std::vector<std::string>;

// Prefixes in the order level, requester, operation. They must match the text of the timelines
// exactly, as the comparisons are between strings.
const std::string kCodigo = "Cache Codigo|CPU|Lectura";
const std::string kDatosLee = "Cache Datos|CPU|Lectura";
const std::string kDatosEscribe = "Cache Datos|CPU|Escritura";
const std::string kL2Escribe = "Cache L2|Cache Datos|Escritura";
const std::string kRAMLee = "RAM|Cache L2|Lectura";
const std::string kRAMEscribe = "RAM|Cache L2|Escritura";
const std::string kDisco = "Disco|RAM|Lectura";

// With every level empty, the misses go down from the code cache to the disk and the transfers
// then come back up, which fixes the order of the expected pieces. The 44 events are 12 outside
// the two block transfers plus 16 in each: a first read, 7 pairs of overlapped and plain reading,
// and a last send.
TEST(SimulacionPorDefecto, PrimeraLecturaDeCodigoFallaEnTodosLosNiveles) {
    TSimulador sim(definicionInicial());
    const TLineaTiempo t = sim.SimularLecturaN1("Cache Codigo", 0);

    Lineas esperado = de(kCodigo, {kRecibeLectura, kFallo});
    esperado += de("Cache L2|Cache Codigo|Lectura", {kRecibeLectura, kFallo});
    esperado += de(kRAMLee, {kRecibeRAM, kTablaRAM, kFallo});
    esperado += de(kDisco, kLecturaDisco);
    esperado += de(kRAMLee, kTransferenciaRAM);
    esperado += de("Cache L2|Cache Codigo|Lectura", kTransferenciaL2);
    esperado += de(kCodigo, {"Leyendo la palabra|0|2", "Enviando respuesta|2|1"});

    EXPECT_EQ(texto(t), texto(esperado));
    EXPECT_EQ(t.cantidad(), 44);
    EXPECT_EQ(t.totalCiclos(), 5555 + 1388 + 86);
    EXPECT_EQ(sim.accesosL2(), 1);
    EXPECT_EQ(sim.accesosRAM(), 1);
}

// The block brought by address 0 also holds address 1, so the lower levels are not asked and the
// L2 count stays at 1. On a hit the word takes 1 cycle of reading, against 2 after a miss.
TEST(SimulacionPorDefecto, LecturaSiguienteDelMismoBloqueAcierta) {
    TSimulador sim(definicionInicial());
    sim.SimularLecturaN1("Cache Codigo", 0);
    const TLineaTiempo t = sim.SimularLecturaN1("Cache Codigo", 1);

    EXPECT_EQ(
        texto(t),
        texto(de(kCodigo, {kRecibeLectura, "Leyendo la palabra|0|1", "Enviando respuesta|2|1"})));
    EXPECT_EQ(t.totalCiclos(), 3);
    EXPECT_EQ(sim.accesosL2(), 1);
}

// At 1 cycle per word nothing is left to read after the reception, so the event disappears instead
// of showing 0 cycles, and the total falls from 3 to 2.
TEST(SimulacionPorDefecto, AciertoConVelocidadUnoNoLeeLaPalabra) {
    DefinicionJerarquia d = definicionInicial();
    d.cacheCodigo.velocidad = 1;
    TSimulador sim(d);
    sim.SimularLecturaN1("Cache Codigo", 0);
    const TLineaTiempo t = sim.SimularLecturaN1("Cache Codigo", 1);

    EXPECT_EQ(texto(t), texto(de(kCodigo, {kRecibeLectura, "Enviando respuesta|2|1"})));
    EXPECT_EQ(t.totalCiclos(), 2);
}

// The L2 is shared by both first-level caches: the block fetched for code serves the data read,
// and the RAM count does not move. An L2 hit has its own transfer fragment, unlike the one that
// follows a miss.
TEST(SimulacionPorDefecto, LecturaDeDatosTrasLaDeCodigoAciertaEnL2) {
    TSimulador sim(definicionInicial());
    sim.SimularLecturaN1("Cache Codigo", 0);
    const TLineaTiempo t = sim.SimularLecturaN1("Cache Datos", 0);

    Lineas esperado = de(kDatosLee, {kRecibeLectura, kFallo});
    esperado += de("Cache L2|Cache Datos|Lectura", {kRecibeLectura});
    esperado += de("Cache L2|Cache Datos|Lectura", transferenciaL2Acierto());
    esperado += de(kDatosLee, {"Leyendo la palabra|0|2", "Enviando respuesta|2|1"});

    EXPECT_EQ(texto(t), texto(esperado));
    EXPECT_EQ(t.totalCiclos(), 1 + 1 + 33 + 2 + 1);
    EXPECT_EQ(sim.accesosL2(), 2);
    EXPECT_EQ(sim.accesosRAM(), 1);
}

// Without write allocation a cache that misses shows only its reception and passes the write down,
// with no kFallo event. Only the RAM reports the miss, and it brings the page in before writing.
TEST(SimulacionPorDefecto, PrimeraEscrituraBajaHastaLaRAMSinUbicar) {
    TSimulador sim(definicionInicial());
    const TLineaTiempo t = sim.SimularEscrituraN1(0);

    Lineas esperado = de(kDatosEscribe, {kRecibeEscritura});
    esperado += de(kL2Escribe, {kRecibeEscritura});
    esperado += de(kRAMEscribe, {kRecibeRAM, kTablaRAM, kFallo});
    esperado += de(kDisco, kLecturaDisco);
    esperado += de(kRAMEscribe, {"Escribiendo el bloque|0|81"});

    EXPECT_EQ(texto(t), texto(esperado));
    EXPECT_EQ(t.cantidad(), 9);
    EXPECT_EQ(t.totalCiclos(), 5555 + 1388 + 88);
    EXPECT_EQ(sim.accesosL2(), 1);
    EXPECT_EQ(sim.accesosRAM(), 1);
    // Nothing was placed in either cache.
    EXPECT_TRUE(sim.cacheDatos().bloquesResidentes().empty());
    EXPECT_TRUE(sim.cacheL2().bloquesResidentes().empty());
}

// The preparing read leaves the block in both caches and its page in RAM, so write-through updates
// the three levels in turn. The cycles 33, 65 and 81 equal twice the 8 words at 2, 4 and 5 cycles
// each, plus 1.
TEST(SimulacionPorDefecto, EscrituraQueAciertaEnTodosLosNivelesEscribeDirecto) {
    TSimulador sim(definicionInicial());
    sim.SimularLecturaN1("Cache Datos", 0);
    const TLineaTiempo t = sim.SimularEscrituraN1(1);

    Lineas esperado = de(kDatosEscribe, {kRecibeEscritura, "Escribiendo el bloque|0|33"});
    esperado += de(kL2Escribe, {kRecibeEscritura, "Escribiendo el bloque|0|65"});
    esperado += de(kRAMEscribe, {kRecibeRAM, kTablaRAM, "Escribiendo el bloque|0|81"});

    EXPECT_EQ(texto(t), texto(esperado));
    EXPECT_EQ(t.totalCiclos(), 185);
    EXPECT_EQ(sim.accesosL2(), 2);
    EXPECT_EQ(sim.accesosRAM(), 2);
}

}  // namespace
}  // namespace piramide
