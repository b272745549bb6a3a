// The cache levels: write-backs of displaced blocks, every write case, L2 word transfer shapes and
// the L2 write-back by RAM organisation.
#include <gtest/gtest.h>

#include <functional>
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

// Sends requests to the data cache and to L2 and compares the exact timeline of events they
// return, along with the access counters. Each test starts from the initial hierarchy, changes a
// few policies, speeds or sizes, and builds its own TSimulador. Cached blocks, modified marks and
// counters live in that simulator, so the order of requests inside a test matters. Expected lines
// are composed with de() and joined by texto() into one comparison. Where just the order of calls
// matters, esbozo() first reduces the timeline to an outline.
DefinicionJerarquia datosPostEscrituraConUbicacion() {
    DefinicionJerarquia d = definicionInicial();
    // Both policies are needed for a modified block to exist at this level. With Postescritura
    // alone a write that misses is passed down to L2 without allocating, as the case
    // DatosPostEscrituraSinUbicacion shows.
    d.cacheDatos.escritAcierto = EscrituraAcierto::Postescritura;
    d.cacheDatos.escritFallo = EscrituraFallo::Ubicacion;
    return d;
}

// First-level write-back of an 8-word block at 2 cycles per word: composed texts end in a space.
const Lineas kVolcadoN1 = {
    "Leyendo palabra n°1 del bloque a actualizar|0|2",
    "Leyendo palabra n°2 y enviando palabra n°1 del bloque a actualizar |4|1",
    "Leyendo palabra n°2 del bloque a actualizar |0|1",
    "Leyendo palabra n°3 y enviando palabra n°2 del bloque a actualizar |4|1",
    "Leyendo palabra n°3 del bloque a actualizar |0|1",
    "Leyendo palabra n°4 y enviando palabra n°3 del bloque a actualizar |4|1",
    "Leyendo palabra n°4 del bloque a actualizar |0|1",
    "Leyendo palabra n°5 y enviando palabra n°4 del bloque a actualizar |4|1",
    "Leyendo palabra n°5 del bloque a actualizar |0|1",
    "Leyendo palabra n°6 y enviando palabra n°5 del bloque a actualizar |4|1",
    "Leyendo palabra n°6 del bloque a actualizar |0|1",
    "Leyendo palabra n°7 y enviando palabra n°6 del bloque a actualizar |4|1",
    "Leyendo palabra n°7 del bloque a actualizar |0|1",
    "Leyendo palabra n°8 y enviando palabra n°7 del bloque a actualizar |4|1",
    "Leyendo palabra n°8 del bloque a actualizar |0|1",
};

// Address 256 is in block 256 / 8 = 32, and 32 mod 32 = 0, the line holding modified block 0. The
// text comparison fixes the order too: the victim must reach L2 and RAM before the new block is
// requested.
TEST(SimulacionCaches, LecturaQueDesplazaUnBloqueModificadoLoEscribeAntesDeLeer) {
    TSimulador sim(datosPostEscrituraConUbicacion());
    sim.SimularEscrituraN1(0);  // allocates block 0 and marks it modified
    // The warm-up write already went down to L2 and RAM to fetch block 0, so the counters are
    // compared as differences from here.
    const int64_t l2Antes = sim.accesosL2();
    const int64_t ramAntes = sim.accesosRAM();

    // Address 256 maps to the same line of the 32-line data cache.
    const TLineaTiempo t = sim.SimularLecturaN1("Cache Datos", 256);

    const std::string datos = "Cache Datos|CPU|Lectura";
    // The miss line comes before the write-back because the victim is known once a place has been
    // searched for.
    Lineas esperado = de(datos, {kRecibeLectura, kFallo});
    esperado += de(datos, kVolcadoN1);
    // L2 still holds block 0 from the warm-up, so the write hits there and, being passed straight
    // on, also reaches RAM. Both durations fit twice the block's cycles plus one: 2 x 8 x 4 + 1 =
    // 65 in L2 and 2 x 8 x 5 + 1 = 81 in RAM.
    esperado +=
        de("Cache L2|Cache Datos|Escritura", {kRecibeEscritura, "Escribiendo el bloque|0|65"});
    esperado += de("RAM|Cache L2|Escritura", {kRecibeRAM, kTablaRAM, "Escribiendo el bloque|0|81"});
    esperado += de("Cache L2|Cache Datos|Lectura", {kRecibeLectura, kFallo});
    esperado += de("RAM|Cache L2|Lectura", {kRecibeRAM, kTablaRAM});
    esperado += de("RAM|Cache L2|Lectura", kTransferenciaRAM);
    // The L2 phases resume under the same prefix once RAM has sent its block; the nested request
    // sits between the two halves of the L2 read.
    esperado += de("Cache L2|Cache Datos|Lectura", kTransferenciaL2);
    esperado += de(datos, {"Leyendo la palabra|0|2", "Enviando respuesta|2|1"});

    EXPECT_EQ(texto(t), texto(esperado));
    // One write for the victim and one read for the new block, at each of the two levels.
    EXPECT_EQ(sim.accesosL2() - l2Antes, 2);
    EXPECT_EQ(sim.accesosRAM() - ramAntes, 2);
}

// The first write allocates block 0, so the second, to word 1 of the same 8-word block, hits and
// stays in the data cache. The timeline has no line of a lower level, and the L2 counters must not
// move.
TEST(SimulacionCaches, AciertoDeEscrituraConPostEscrituraNoBajaAL2) {
    TSimulador sim(datosPostEscrituraConUbicacion());
    sim.SimularEscrituraN1(0);
    const int64_t l2Antes = sim.accesosL2();
    const EstadisticasNivel l2 = sim.estadisticas(Nivel::CacheL2);

    const TLineaTiempo t = sim.SimularEscrituraN1(1);

    // At 2 cycles per word the 8-word block gives 2 x 8 x 2 + 1 = 33 cycles.
    EXPECT_EQ(texto(t), texto(de("Cache Datos|CPU|Escritura",
                                 {kRecibeEscritura, "Escribiendo el bloque|0|33"})));
    EXPECT_EQ(sim.accesosL2(), l2Antes);
    // The per-level statistics are read through a different call from accesosL2(), so both are
    // checked.
    EXPECT_EQ(sim.estadisticas(Nivel::CacheL2).accesos, l2.accesos);
}

// The shape of a timeline seen from its entry level: that level's own phases by description (a
// write-back collapsed to "volcado"), and each request to a lower level as "-> nivel operacion".
Lineas esbozo(const TLineaTiempo& t) {
    Lineas r;
    // The first event names the entry level, so the timeline must hold at least one event.
    const std::string nivel = t.evento(0).nivel;
    for (int64_t i = 0; i < t.cantidad(); ++i) {
        const TDescriptor e = t.evento(i);
        std::string paso;
        if (e.nivel != nivel) {
            // A lower level contributes one step, its reception; its reads, sends and searches are
            // dropped. Cycle counts are dropped as well, so the outline does not depend on speeds.
            if (e.accion != kAccionRecibe) continue;
            paso = "-> " + e.nivel + " " + e.operacion;
        } else if (e.descripcion.find("a actualizar") != std::string::npos) {
            paso = "volcado";
            // Neighbouring write-back events merge into one step. After any other step a new
            // "volcado" would be added, so a write-back split by a request would show up.
            if (!r.empty() && r.back() == paso) continue;
        } else {
            paso = e.descripcion;
        }
        r.push_back(paso);
    }
    return r;
}

// One write case. configurar edits the initial definition before the simulator is built, and
// simular returns the timeline of its last access alone.
struct CasoEscritura {
    const char* nombre;
    std::function<void(DefinicionJerarquia&)> configurar;
    std::function<TLineaTiempo(TSimulador&)> simular;  // warm-up, then the access examined
    Lineas esbozo;
    // Totals since the simulator was built, so the warm-up accesses made by simular count too.
    int64_t accesosL2;
    int64_t accesosRAM;
};

class CasosDeEscritura : public testing::TestWithParam<CasoEscritura> {};

// Each case gets a fresh simulator, which lets the counters be compared as absolute values.
TEST_P(CasosDeEscritura, SiguenElOrdenDeLasLlamadas) {
    DefinicionJerarquia d = definicionInicial();
    GetParam().configurar(d);
    TSimulador sim(d);
    const TLineaTiempo t = GetParam().simular(sim);
    EXPECT_EQ(texto(esbozo(t)), texto(GetParam().esbozo));
    EXPECT_EQ(sim.accesosL2(), GetParam().accesosL2);
    EXPECT_EQ(sim.accesosRAM(), GetParam().accesosRAM);
}

// These are the bare descriptions, without action and cycles, because esbozo() keeps just the
// description of the entry level's events.
const std::string kRecibe = "Recibe el pedido y busca la etiqueta";
const std::string kFalloN = "Fallo: buscando ubicación para el bloque";

// Counters follow from the arrows plus the warm-up. For example, DatosDirectaConUbicacion reads
// the block through L2 and RAM and then writes it through both, giving 2 and 2. The last argument
// turns nombre into the test name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, CasosDeEscritura,
    testing::Values(
        CasoEscritura{
            "DatosDirectaConUbicacion",
            [](DefinicionJerarquia& d) { d.cacheDatos.escritFallo = EscrituraFallo::Ubicacion; },
            [](TSimulador& s) { return s.SimularEscrituraN1(0); },
            {kRecibe, kFalloN, "-> Cache L2 Lectura", "-> RAM Lectura", "-> Disco Lectura",
             "Modificando el bloque", "-> Cache L2 Escritura", "-> RAM Escritura"},
            2,
            2},
        CasoEscritura{"DatosPostEscrituraSinVictima",
                      [](DefinicionJerarquia& d) { d = datosPostEscrituraConUbicacion(); },
                      [](TSimulador& s) { return s.SimularEscrituraN1(0); },
                      {kRecibe, kFalloN, "-> Cache L2 Lectura", "-> RAM Lectura",
                       "-> Disco Lectura", "Modificando el bloque"},
                      1,
                      1},
        CasoEscritura{"DatosPostEscrituraConVictimaModificada",
                      [](DefinicionJerarquia& d) { d = datosPostEscrituraConUbicacion(); },
                      [](TSimulador& s) {
                          // This write costs one L2 read and one RAM read. The next adds a write
                          // and a read at each level, which gives the 3 and 3 expected below.
                          s.SimularEscrituraN1(0);
                          return s.SimularEscrituraN1(256);
                      },
                      {kRecibe, kFalloN, "volcado", "-> Cache L2 Escritura", "-> RAM Escritura",
                       "-> Cache L2 Lectura", "-> RAM Lectura", "Modificando el bloque"},
                      3,
                      3},
        CasoEscritura{"DatosPostEscrituraSinUbicacion",
                      [](DefinicionJerarquia& d) { d.cacheDatos.escritAcierto = EscrituraAcierto::Postescritura; },
                      [](TSimulador& s) { return s.SimularEscrituraN1(0); },
                      {kRecibe, "-> Cache L2 Escritura", "-> RAM Escritura", "-> Disco Lectura"},
                      1,
                      1},
        CasoEscritura{
            "L2DirectaConUbicacion",
            [](DefinicionJerarquia& d) { d.cacheL2.escritFallo = EscrituraFallo::Ubicacion; },
            [](TSimulador& s) { return s.SimularEscrituraN2(0); },
            {kRecibe, kFalloN, "-> RAM Lectura", "-> Disco Lectura", "Modificando el bloque",
             "-> RAM Escritura"},
            1,
            2},
        CasoEscritura{"L2PostEscrituraConVictimaModificada",
                      [](DefinicionJerarquia& d) {
                          // With both policies a write to L2 allocates the block and leaves it
                          // modified there, so RAM is not written until the block is displaced.
                          d.cacheL2.escritAcierto = EscrituraAcierto::Postescritura;
                          d.cacheL2.escritFallo = EscrituraFallo::Ubicacion;
                      },
                      [](TSimulador& s) {
                          // Fetching block 0 reads RAM once; the second write adds the victim's
                          // write and the new block's read, 3 in all. The disk stays out of the
                          // outline because both addresses are on the page already loaded.
                          s.SimularEscrituraN2(0);
                          return s.SimularEscrituraN2(512);  // same line of the 64-line L2
                      },
                      {kRecibe, kFalloN, "volcado", "-> RAM Escritura", "-> RAM Lectura",
                       "Modificando el bloque"},
                      2,
                      3},
        CasoEscritura{"L2PostEscrituraAciertoNoBaja",
                      [](DefinicionJerarquia& d) {
                          d.cacheL2.escritAcierto = EscrituraAcierto::Postescritura;
                          d.cacheL2.escritFallo = EscrituraFallo::Ubicacion;
                      },
                      [](TSimulador& s) {
                          // Address 3 lies in the 8-word block allocated here, so the second write
                          // hits. The single RAM access counted is this first fetch.
                          s.SimularEscrituraN2(0);
                          return s.SimularEscrituraN2(3);
                      },
                      {kRecibe, "Escribiendo el bloque"},
                      2,
                      1}),
    [](const auto& info) { return std::string(info.param.nombre); });

// On a hit the reception cycle is also the first word's first read cycle. At one cycle per word
// that leaves nothing more to read, and each later word is read entirely within its overlap.
TEST(LecturaL2, AciertoConVelocidadUnoSoloSolapaYEnvia) {
    DefinicionJerarquia d = definicionInicial();
    d.cacheL2.velocidad = 1;
    TSimulador sim(d);
    sim.SimularLecturaN2(0, "Cache Codigo");
    // Word 5 is asked for, yet the transfer runs from word 1 to word 8: L2 sends the whole block.
    // The requester may differ from the one that loaded it.
    const TLineaTiempo t = sim.SimularLecturaN2(5, "Cache Datos");

    Lineas fases = {kRecibeLectura};
    for (int k = 1; k <= 7; ++k) {
        fases.push_back("Leyendo palabra n°" + std::to_string(k + 1) + " y enviando palabra n°" +
                        std::to_string(k) + "|3|1");
    }
    fases.push_back("Enviando palabra n°8|2|1");
    EXPECT_EQ(texto(t), texto(de("Cache L2|Cache Datos|Lectura", fases)));
    // Reception 1, seven overlaps of 1 and a final send of 1 make 9.
    EXPECT_EQ(t.totalCiclos(), 9);
}

// After a miss no cycle of the first word is spent yet: at one cycle per word it takes its one
// cycle before the first overlap.
TEST(LecturaL2, FalloConVelocidadUnoLeeLaPrimeraPalabraEnUnCiclo) {
    DefinicionJerarquia d = definicionInicial();
    d.cacheL2.velocidad = 1;
    TSimulador sim(d);
    const TLineaTiempo t = sim.SimularLecturaN2(0, "Cache Codigo");

    const std::string l2 = "Cache L2|Cache Codigo|Lectura";
    Lineas fases = {kRecibeLectura, kFallo, "Leyendo palabra n°1|0|1"};
    for (int k = 1; k <= 7; ++k) {
        fases.push_back("Leyendo palabra n°" + std::to_string(k + 1) + " y enviando palabra n°" +
                        std::to_string(k) + "|3|1");
    }
    fases.push_back("Enviando palabra n°8|2|1");
    // The RAM and disk events of the miss fall between L2's own lines, so those are picked out by
    // prefix. The closing bar in the prefix makes the operation match as a whole field.
    Lineas propias;
    for (const std::string& l : renglones(t)) {
        if (l.rfind(l2 + "|", 0) == 0) propias.push_back(l);
    }
    EXPECT_EQ(texto(propias), texto(de(l2, fases)));
}

// One block size for the three caches. With no second word there is nothing to overlap, which
// leaves one read and one send.
DefinicionJerarquia bloquesDeUnaPalabra() {
    DefinicionJerarquia d = definicionInicial();
    d.cacheCodigo.tamBloque = 1;
    d.cacheDatos.tamBloque = 1;
    d.cacheL2.tamBloque = 1;
    return d;
}

// With a single word the read lasts v - 1 = 4 - 1 = 3 cycles even after a miss, whereas the first
// word of an 8-word block then costs the full 4. The cold start also brings in the page from disk,
// so the three levels appear nested.
TEST(LecturaL2, BloqueDeUnaPalabraTrasUnFalloLeeVMenosUno) {
    TSimulador sim(bloquesDeUnaPalabra());
    const TLineaTiempo t = sim.SimularLecturaN2(0, "Cache Codigo");

    Lineas esperado = de("Cache L2|Cache Codigo|Lectura", {kRecibeLectura, kFallo});
    esperado += de("RAM|Cache L2|Lectura", {kRecibeRAM, kTablaRAM, kFallo});
    esperado += de("Disco|RAM|Lectura", kLecturaDisco);
    // One-word RAM transfer: the whole read, 5 cycles, then the send.
    esperado += de("RAM|Cache L2|Lectura", {"Leyendo la palabra n°1 del bloque|0|5",
                                            "Enviando la palabra n°1 del bloque|2|1"});
    esperado += de("Cache L2|Cache Codigo|Lectura",
                   {"Leyendo palabra n°1|0|3", "Enviando palabra n°1|2|1"});
    EXPECT_EQ(texto(t), texto(esperado));
}

// The same two phases as after a miss, since here too the word's read lasts 3 cycles.
TEST(LecturaL2, BloqueDeUnaPalabraTrasUnAcierto) {
    TSimulador sim(bloquesDeUnaPalabra());
    sim.SimularLecturaN2(0, "Cache Codigo");
    const TLineaTiempo t = sim.SimularLecturaN2(0, "Cache Codigo");
    EXPECT_EQ(texto(t),
              texto(de("Cache L2|Cache Codigo|Lectura",
                       {kRecibeLectura, "Leyendo palabra n°1|0|3", "Enviando palabra n°1|2|1"})));
}

// tipoRAM and anchoBus are the integer values of TipoRAM and BusRAM, cast in the test. volcado
// holds just the write-back lines, without prefix.
struct CasoVolcadoL2 {
    const char* nombre;
    int32_t tipoRAM;
    int32_t anchoBus;
    int32_t velocidad;
    Lineas volcado;
};

class VolcadoL2 : public testing::TestWithParam<CasoVolcadoL2> {};

// Eight words at v = 4: the first read costs v, each later one v - 1 after its overlap cycle.
Lineas volcadoPorPalabras() {
    // The whole write-back takes 4 + 7 x (1 + 3) = 32 cycles, or 8 words at 4 each. The last word
    // has no sending event; the RAM reception comes next. Unlike the first level's, these composed
    // texts carry no trailing space.
    Lineas r = {"Leyendo palabra n°1 del bloque a actualizar|0|4"};
    for (int k = 2; k <= 8; ++k) {
        const std::string kk = std::to_string(k);
        r.push_back("Leyendo palabra n°" + kk + " y enviando palabra n°" + std::to_string(k - 1) +
                    " del bloque a actualizar|4|1");
        r.push_back("Leyendo palabra n°" + kk + " del bloque a actualizar|0|3");
    }
    return r;
}

// Words go one by one for "Simple" and "Bancos", while a wider bus moves the block in one, two or
// four parts. A part costs the same v cycles as a word: half a block at a time takes 4 + 1 + 3 =
// 8.
TEST_P(VolcadoL2, SigueLaOrganizacionDeLaRAM) {
    const CasoVolcadoL2& c = GetParam();
    DefinicionJerarquia d = definicionInicial();
    d.cacheL2.escritAcierto = EscrituraAcierto::Postescritura;
    d.cacheL2.escritFallo = EscrituraFallo::Ubicacion;
    d.cacheL2.velocidad = c.velocidad;
    d.ram.tipoRAM = static_cast<TipoRAM>(c.tipoRAM);
    d.ram.anchoBus = static_cast<BusRAM>(c.anchoBus);
    TSimulador sim(d);
    sim.SimularEscrituraN2(0);  // block 0 modified in L2

    const TLineaTiempo t = sim.SimularLecturaN2(512, "Cache Codigo");

    // Between the miss and the RAM write of the victim at address 0.
    Lineas lineas = renglones(t);
    ASSERT_GE(lineas.size(), 3u);
    Lineas volcado;
    size_t i = 2;
    for (; i < lineas.size() && lineas[i].rfind("Cache L2|", 0) == 0; ++i)
        volcado.push_back(lineas[i]);
    // The prefix is that of the read in progress, because writing the victim back is a phase of
    // that request.
    EXPECT_EQ(texto(volcado), texto(de("Cache L2|Cache Codigo|Lectura", c.volcado)));
    // Must stop the test before lineas[i] is read, in case the loop ran to the end without finding
    // another level.
    ASSERT_LT(i, lineas.size());
    EXPECT_EQ(lineas[i], "RAM|Cache L2|Escritura|" + kRecibeRAM);
}

// The bus width plays no part in the "Simple" and "Bancos" cases, which expect the same
// word-by-word lines.
INSTANTIATE_TEST_SUITE_P(
    Casos, VolcadoL2,
    testing::Values(
        CasoVolcadoL2{"Simple", 1, 1, 4, volcadoPorPalabras()},
        CasoVolcadoL2{"Bancos", 3, 1, 4, volcadoPorPalabras()},
        CasoVolcadoL2{"BusUnBloque", 2, 1, 4, {"Leyendo el bloque a actualizar|0|4"}},
        CasoVolcadoL2{"BusMedioBloque",
                      2,
                      2,
                      4,
                      {"Leyendo 1° parte del bloque a actualizar|0|4",
                       "Leyendo 2° parte y enviando 1° parte del bloque a actualizar|4|1",
                       "Leyendo 2° parte del bloque a actualizar|0|3"}},
        CasoVolcadoL2{"BusCuartoBloque",
                      2,
                      3,
                      4,
                      {"Leyendo 1° parte del bloque a actualizar|0|4",
                       "Leyendo 2° parte y enviando 1° parte del bloque a actualizar|4|1",
                       "Leyendo 2° parte del bloque a actualizar|0|3",
                       "Leyendo 3° parte y enviando 2° parte del bloque a actualizar|4|1",
                       "Leyendo 3° parte del bloque a actualizar|0|3",
                       "Leyendo 4° parte y enviando 3° parte del bloque a actualizar|4|1",
                       "Leyendo 4° parte del bloque a actualizar|0|3"}},
        // At one cycle per word nothing is read besides the overlaps.
        CasoVolcadoL2{"BusCuartoBloqueVelocidadUno",
                      2,
                      3,
                      1,
                      {"Leyendo 1° parte del bloque a actualizar|0|1",
                       "Leyendo 2° parte y enviando 1° parte del bloque a actualizar|4|1",
                       "Leyendo 3° parte y enviando 2° parte del bloque a actualizar|4|1",
                       "Leyendo 4° parte y enviando 3° parte del bloque a actualizar|4|1"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace piramide
