// Main memory and disk: the block transfer by RAM organisation, the page write-back in groups of
// the disk bus width, and the disk's own events.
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

// Checks the timelines of main memory and disk by sending requests straight to those levels,
// without passing through the caches above. Three parameterised groups cover the block transfer to
// L2, the write-back of a modified page and the disk's own timing; a plain test covers the
// eviction of an unmodified page. Each test builds a TSimulador from the initial hierarchy with a
// few values replaced, loads pages first where it needs a hit or a victim, and compares the last
// request's whole timeline as text. Since pages and counters persist within a simulator, the order
// of those requests decides the result.
struct CasoTransferencia {
    const char* nombre;
    int32_t tipoRAM;
    int32_t anchoBus;
    int32_t ciclosDireccion;
    int32_t ciclosLecturaDatos;
    int32_t ciclosEnvio;
    Lineas transferencia;
    // Last and with a default, so that the cases can leave it out and keep 8-word blocks.
    int32_t tamBloqueL2 = 8;
};

class TransferenciaRAM : public testing::TestWithParam<CasoTransferencia> {};

// "Bus más ancho" with "Cuarto bloque", cycles 1 + 3 + 1: 20 cycles read, 5 a part.
const Lineas kCuatroPartes = {"Leyendo la 1° parte del bloque|0|5",
                              "Leyendo la 2° parte y enviando la 1° parte del bloque|3|1",
                              "Leyendo la 2° parte del bloque|0|4",
                              "Leyendo la 3° parte y enviando la 2° parte del bloque|3|1",
                              "Leyendo la 3° parte del bloque|0|4",
                              "Leyendo la 4° parte y enviando la 3° parte del bloque|3|1",
                              "Leyendo la 4° parte del bloque|0|4",
                              "Enviando la 4° parte del bloque|2|1"};

// A word or part costs the sum of the three cycle values, 1 + 3 + 1 = 5, and each later one
// overlaps its first cycle with the previous send. With 8-word blocks "Simple" takes 5 + 7 x 5 + 1
// = 41 cycles, half a block at a time 5 + 5 + 1 = 11, and the whole block at once 5 + 1 = 6.
TEST_P(TransferenciaRAM, EnviaElBloqueSegunLaOrganizacion) {
    const CasoTransferencia& c = GetParam();
    DefinicionJerarquia d = definicionInicial();
    d.ram.tipoRAM = static_cast<TipoRAM>(c.tipoRAM);
    d.ram.anchoBus = static_cast<BusRAM>(c.anchoBus);
    // The three cycle values act through their sum in the word and part reads: 1 + 0 + 0 leaves a
    // later read 1 - 1 = 0 cycles besides its overlap.
    d.ram.ciclosDireccion = c.ciclosDireccion;
    d.ram.ciclosLecturaDatos = c.ciclosLecturaDatos;
    d.ram.ciclosEnvio = c.ciclosEnvio;
    // RAM sends blocks of the L2 size, so this sets how many words "Simple" and "Bancos" move. The
    // wide bus always works in its own number of parts.
    d.cacheL2.tamBloque = c.tamBloqueL2;
    TSimulador sim(d);
    // Loads the page from disk. Without it the examined read would miss and show disk events
    // before the transfer.
    sim.SimularLecturaN3(0);

    const TLineaTiempo t = sim.SimularLecturaN3(1);  // same page: a hit

    // The table access keeps its 3 cycles in every case, including those where the RAM's own
    // cycles add up to 1.
    Lineas esperado = de("RAM|Cache L2|Lectura", {kRecibeRAM, kTablaRAM});
    esperado += de("RAM|Cache L2|Lectura", c.transferencia);
    EXPECT_EQ(texto(t), texto(esperado));
    // The loading read and the examined one.
    EXPECT_EQ(sim.accesosRAM(), 2);
}

// The integers are tipoRAM (1 "Simple", 2 the wide bus, 3 the banks), anchoBus (1 whole block, 2
// half, 3 quarter) and the three cycle values. The name function needs unique names of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, TransferenciaRAM,
    testing::Values(
        CasoTransferencia{"Simple", 1, 1, 1, 3, 1, kTransferenciaRAM},
        // Cycles adding up to 1: every word read after the first lasts 0 and is left out.
        CasoTransferencia{"SimpleDeUnCiclo",
                          1,
                          1,
                          1,
                          0,
                          0,
                          {"Leyendo la palabra n°1 del bloque|0|1",
                           "Leyendo la palabra n°2 y enviando la palabra n°1 del bloque|3|1",
                           "Leyendo la palabra n°3 y enviando la palabra n°2 del bloque|3|1",
                           "Leyendo la palabra n°4 y enviando la palabra n°3 del bloque|3|1",
                           "Leyendo la palabra n°5 y enviando la palabra n°4 del bloque|3|1",
                           "Leyendo la palabra n°6 y enviando la palabra n°5 del bloque|3|1",
                           "Leyendo la palabra n°7 y enviando la palabra n°6 del bloque|3|1",
                           "Leyendo la palabra n°8 y enviando la palabra n°7 del bloque|3|1",
                           "Enviando la palabra n°8 del bloque|2|1"}},
        CasoTransferencia{
            "BusUnBloque", 2, 1, 1, 3, 1, {"Leyendo el bloque |0|5", "Enviando el bloque |2|1"}},
        CasoTransferencia{
            "BusMedioBloque",
            2,
            2,
            1,
            3,
            1,
            {"Leyendo la 1° parte del bloque|0|5",
             "Leyendo la 2° parte y enviando la 1° parte del bloque|3|1",
             "Leyendo la 2° parte del bloque|0|4", "Enviando la 2° parte del bloque|2|1"}},
        CasoTransferencia{"BusCuartoBloque", 2, 3, 1, 3, 1, kCuatroPartes},
        // The pages refuse "Cuarto bloque" below 4 words a block; given one, the engine still
        // sends four parts.
        CasoTransferencia{"BusCuartoBloqueConBloqueDeDos", 2, 3, 1, 3, 1, kCuatroPartes, 2},
        CasoTransferencia{"BusMedioBloqueDeUnCiclo",
                          2,
                          2,
                          1,
                          0,
                          0,
                          {"Leyendo la 1° parte del bloque|0|1",
                           "Leyendo la 2° parte y enviando la 1° parte del bloque|3|1",
                           "Enviando la 2° parte del bloque|2|1"}},
        // The banks read 1 + 3 + 1 x 8 = 12 cycles: 12 div 8 = 1, then one word per cycle.
        CasoTransferencia{
            "Bancos",
            3,
            1,
            1,
            3,
            1,
            {"Leyendo las palabras del bloque|0|1", "Enviando la palabra n°1 del bloque|2|1",
             "Enviando la palabra n°2 del bloque|2|1", "Enviando la palabra n°3 del bloque|2|1",
             "Enviando la palabra n°4 del bloque|2|1", "Enviando la palabra n°5 del bloque|2|1",
             "Enviando la palabra n°6 del bloque|2|1", "Enviando la palabra n°7 del bloque|2|1",
             "Enviando la palabra n°8 del bloque|2|1"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// One page write-back. A group of words, whatever its width, costs one RAM read of 5 cycles, so a
// wider disk bus shortens the write-back: 40 cycles for 8 words one at a time, 20 in pairs, 10 in
// fours.
struct CasoVolcadoPagina {
    const char* nombre;
    // Words per group; the number of groups is the page size divided by this, rounded up. With 3
    // and an 8-word page, groups start at words 1, 4 and 7.
    int32_t anchoBusDisco;
    bool escritura;  // the access that misses: a write, or else a read
    Lineas volcado;
};

class VolcadoPagina : public testing::TestWithParam<CasoVolcadoPagina> {};

// The first group costs 5 cycles and each later one 1 of overlap plus 4 more. The double space
// before "y enviando" belongs to the engine's text and must be kept for the lines to match.
const Lineas kVolcadoDeAUna = {
    "Leyendo palabras n°1 del bloque virtual a actualizar|0|5",
    "Leyendo palabras n°2  y enviando palabras n°1 del bloque virtual a actualizar|4|1",
    "Leyendo palabras n°2 del bloque virtual a actualizar|0|4",
    "Leyendo palabras n°3  y enviando palabras n°2 del bloque virtual a actualizar|4|1",
    "Leyendo palabras n°3 del bloque virtual a actualizar|0|4",
    "Leyendo palabras n°4  y enviando palabras n°3 del bloque virtual a actualizar|4|1",
    "Leyendo palabras n°4 del bloque virtual a actualizar|0|4",
    "Leyendo palabras n°5  y enviando palabras n°4 del bloque virtual a actualizar|4|1",
    "Leyendo palabras n°5 del bloque virtual a actualizar|0|4",
    "Leyendo palabras n°6  y enviando palabras n°5 del bloque virtual a actualizar|4|1",
    "Leyendo palabras n°6 del bloque virtual a actualizar|0|4",
    "Leyendo palabras n°7  y enviando palabras n°6 del bloque virtual a actualizar|4|1",
    "Leyendo palabras n°7 del bloque virtual a actualizar|0|4",
    "Leyendo palabras n°8  y enviando palabras n°7 del bloque virtual a actualizar|4|1",
    "Leyendo palabras n°8 del bloque virtual a actualizar|0|4",
};

// A RAM of two 8-word pages: page 0 written, page 1 read, then page 2 evicts page 0.
TEST_P(VolcadoPagina, EscribeLaPaginaModificadaAntesDeLeerLaNueva) {
    const CasoVolcadoPagina& c = GetParam();
    DefinicionJerarquia d = definicionInicial();
    // 16 / 8 = 2 pages fit, so the third distinct page has to displace one.
    d.ram.tamanio = 16;
    d.ram.tamBloqueVirtual = 8;
    d.disco.anchoBus = c.anchoBusDisco;
    TSimulador sim(d);
    // Marks page 0 as modified. Read instead, it would be dropped with no write-back, as the plain
    // test further down shows.
    sim.SimularEscrituraN3(0);
    // Address 8 is the first word of page 1. It fills the RAM and leaves page 0 as the one loaded
    // and used longest ago.
    sim.SimularLecturaN3(8);
    // Both warm-up accesses missed and read the disk, so just the difference after this point
    // belongs to the examined request.
    const int64_t discoAntes = sim.estadisticas(Nivel::Disco).accesos;

    // Address 16 opens page 2. A write that misses must also bring its page in, so both kinds of
    // access evict page 0 in the same way.
    const TLineaTiempo t = c.escritura ? sim.SimularEscrituraN3(16) : sim.SimularLecturaN3(16);

    const std::string ram = c.escritura ? "RAM|Cache L2|Escritura" : "RAM|Cache L2|Lectura";
    Lineas esperado = de(ram, {kRecibeRAM, kTablaRAM, kFallo});
    // The groups are read before the disk is called. The last has no sending event in RAM, since
    // the disk's reception follows it.
    esperado += de(ram, c.volcado);
    // A page of 16 bytes moves in 16 / 2.94912 = 5 cycles; writing reports twice that.
    esperado += de("Disco|RAM|Lectura",
                   {"Recibe el pedido y posiciona el cabezal|1|1", "Posicionando el cabezal|0|5554",
                    "Escribiendo el bloque virtual|3|10"});
    // The new page is a separate disk request: the head is positioned again at the full 5554
    // cycles, even directly after the write.
    esperado += de("Disco|RAM|Lectura",
                   {"Recibe el pedido y posiciona el cabezal|1|1", "Posicionando el cabezal|0|5554",
                    "Leyendo y enviando el bloque virtual|3|5"});
    if (c.escritura) {
        // The write lasts 2 x 8 x 5 + 1 = 81 cycles, twice the block's 40 plus one, and sends
        // nothing back to L2.
        esperado += de(ram, {"Escribiendo el bloque|0|81"});
    } else {
        esperado += de(ram, kTransferenciaRAM);
    }
    EXPECT_EQ(texto(t), texto(esperado));
    // One write for the victim and one read for the new page. The disk labels both as "Lectura",
    // so the label does not tell them apart.
    EXPECT_EQ(sim.estadisticas(Nivel::Disco).accesos - discoAntes, 2);
}

// The double-spaced joins and the lists such as "1,2,3 y 4" are compared literally: commas between
// the words and "y" before the last.
INSTANTIATE_TEST_SUITE_P(
    Casos, VolcadoPagina,
    testing::Values(
        CasoVolcadoPagina{"DeAUnaPalabra", 1, false, kVolcadoDeAUna},
        // A width below 1 would never get through the page: it moves one word at a time.
        CasoVolcadoPagina{"AnchoCeroComoUno", 0, false, kVolcadoDeAUna},
        CasoVolcadoPagina{
            "DeADos",
            2,
            false,
            {"Leyendo palabras n°1 y 2 del bloque virtual a actualizar|0|5",
             "Leyendo palabras n°3 y 4  y enviando palabras n°1 y 2 del bloque virtual a "
             "actualizar|4|1",
             "Leyendo palabras n°3 y 4 del bloque virtual a actualizar|0|4",
             "Leyendo palabras n°5 y 6  y enviando palabras n°3 y 4 del bloque virtual a "
             "actualizar|4|1",
             "Leyendo palabras n°5 y 6 del bloque virtual a actualizar|0|4",
             "Leyendo palabras n°7 y 8  y enviando palabras n°5 y 6 del bloque virtual a "
             "actualizar|4|1",
             "Leyendo palabras n°7 y 8 del bloque virtual a actualizar|0|4"}},
        CasoVolcadoPagina{
            "DeACuatroAlEscribir",
            4,
            true,
            {"Leyendo palabras n°1,2,3 y 4 del bloque virtual a actualizar|0|5",
             "Leyendo palabras n°5,6,7 y 8  y enviando palabras n°1,2,3 y 4 del bloque virtual "
             "a actualizar|4|1",
             "Leyendo palabras n°5,6,7 y 8 del bloque virtual a actualizar|0|4"}},
        // A width that does not divide the page (the pages refuse it): groups go on while they
        // start within the page, the last one reaching past its end.
        CasoVolcadoPagina{
            "DeATresSinDividirLaPagina",
            3,
            false,
            {"Leyendo palabras n°1,2 y 3 del bloque virtual a actualizar|0|5",
             "Leyendo palabras n°4,5 y 6  y enviando palabras n°1,2 y 3 del bloque virtual a "
             "actualizar|4|1",
             "Leyendo palabras n°4,5 y 6 del bloque virtual a actualizar|0|4",
             "Leyendo palabras n°7,8 y 9  y enviando palabras n°4,5 y 6 del bloque virtual a "
             "actualizar|4|1",
             "Leyendo palabras n°7,8 y 9 del bloque virtual a actualizar|0|4"}},
        // The whole page in one group: no sending event of its own before the disk write.
        CasoVolcadoPagina{"DeAOcho",
                          8,
                          false,
                          {"Leyendo palabras n°1,2,3,4,5,6,7 y 8 del bloque virtual a "
                           "actualizar|0|5"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Same pages and addresses as the parameterised test, but page 0 is only read. Being unmodified it
// is simply replaced, so a single disk request appears. As a plain TEST it is named without the
// "Casos/" prefix, and a filter for one form does not select the other.
TEST(VolcadoPagina, UnaPaginaLimpiaDesplazadaNoSeEscribe) {
    DefinicionJerarquia d = definicionInicial();
    d.ram.tamanio = 16;
    d.ram.tamBloqueVirtual = 8;
    TSimulador sim(d);
    sim.SimularLecturaN3(0);
    sim.SimularLecturaN3(8);

    // Page 2 needs the place of page 0. The miss line is followed directly by the disk read, with
    // no "a actualizar" lines between.
    const TLineaTiempo t = sim.SimularLecturaN3(16);

    Lineas esperado = de("RAM|Cache L2|Lectura", {kRecibeRAM, kTablaRAM, kFallo});
    esperado += de("Disco|RAM|Lectura",
                   {"Recibe el pedido y posiciona el cabezal|1|1", "Posicionando el cabezal|0|5554",
                    "Leyendo y enviando el bloque virtual|3|5"});
    esperado += de("RAM|Cache L2|Lectura", kTransferenciaRAM);
    EXPECT_EQ(texto(t), texto(esperado));
}

// The geometry, speed and clock that set the disk's timing, plus the direction of the transfer.
// fases lists the events without prefix.
struct CasoDisco {
    const char* nombre;
    int32_t tamSector;
    int32_t sectoresPorPista;
    int32_t rpm;
    int32_t frecuencia;
    bool escritura;
    Lineas fases;
};

class Disco : public testing::TestWithParam<CasoDisco> {};

// Positioning takes half a revolution in whole cycles, and the reception is its first cycle. What
// remains becomes the "Posicionando" event, left out when nothing remains. The transfer then
// depends on how many bytes pass the head per cycle.
TEST_P(Disco, PosicionaYTransfiereLaPagina) {
    const CasoDisco& c = GetParam();
    DefinicionJerarquia d = definicionInicial();
    d.ram.tamanio = 16;
    // The disk request takes no address or size: the amount moved is the RAM's page, 8 words of 2
    // bytes.
    d.ram.tamBloqueVirtual = 8;  // 16-byte pages
    d.disco.tamSector = c.tamSector;
    d.disco.sectoresPorPista = c.sectoresPorPista;
    d.disco.rpm = c.rpm;
    // Cycles per revolution are 60 / rpm x frecuencia, so the clock scales both the positioning
    // and the transfer.
    d.frecuencia = c.frecuencia;
    TSimulador sim(d);

    // The disk is the entry level here, so the timeline holds its events alone.
    const TLineaTiempo t = c.escritura ? sim.SimularEscrituraN4() : sim.SimularLecturaN4();

    // Its incoming request is a read even when the disk writes.
    EXPECT_EQ(texto(t), texto(de("Disco|RAM|Lectura", c.fases)));
    EXPECT_EQ(sim.estadisticas(Nivel::Disco).accesos, 1);
    // The disk has nothing below it to fetch from, so its access counts as a hit.
    EXPECT_EQ(sim.estadisticas(Nivel::Disco).aciertos, 1);
    // Entering at the disk bypasses RAM, whose counter stays at zero although the request is
    // labelled as coming from it.
    EXPECT_EQ(sim.accesosRAM(), 0);
}

// At 5400 rpm and 1000000 cycles per second a turn takes 11111 cycles; half is 5555, less the
// reception 5554. A track of 512 x 64 = 32768 bytes passes in that turn, about 2.95 bytes per
// cycle, so 16 bytes take 5 and a write reports 10. At 6000 rpm and a clock of 100, a turn is one
// cycle and carries a one-byte track: 16 cycles to read, 32 to write. Doubling the clock to 200
// doubles the read to 32.
INSTANTIATE_TEST_SUITE_P(
    Casos, Disco,
    testing::Values(
        CasoDisco{"Lectura",
                  512,
                  64,
                  5400,
                  1000000,
                  false,
                  {"Recibe el pedido y posiciona el cabezal|1|1", "Posicionando el cabezal|0|5554",
                   "Leyendo y enviando el bloque virtual|3|5"}},
        CasoDisco{"Escritura",
                  512,
                  64,
                  5400,
                  1000000,
                  true,
                  {"Recibe el pedido y posiciona el cabezal|1|1", "Posicionando el cabezal|0|5554",
                   "Escribiendo el bloque virtual|3|10"}},
        // Half a revolution of 0.5 cycles counts as 0: no positioning event, nothing taken off.
        CasoDisco{"LatenciaMenorQueUnCiclo",
                  1,
                  1,
                  6000,
                  100,
                  false,
                  {"Recibe el pedido y posiciona el cabezal|1|1",
                   "Leyendo y enviando el bloque virtual|3|16"}},
        CasoDisco{
            "LatenciaMenorQueUnCicloAlEscribir",
            1,
            1,
            6000,
            100,
            true,
            {"Recibe el pedido y posiciona el cabezal|1|1", "Escribiendo el bloque virtual|3|32"}},
        // Exactly one cycle: the reception is all of it.
        CasoDisco{"LatenciaDeUnCiclo",
                  1,
                  1,
                  6000,
                  200,
                  false,
                  {"Recibe el pedido y posiciona el cabezal|1|1",
                   "Leyendo y enviando el bloque virtual|3|32"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace piramide
