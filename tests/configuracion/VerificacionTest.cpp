/*
 * Checks which messages VerificarValores gives for a record, a word size and a frequency. con
 * builds a record from the starting values plus a few changes, and comprobar runs a table of Caso
 * and compares the complete list of messages, in order. The validation goes page by page and stops
 * at the first page with problems; the general rules between levels come after all the pages. A
 * case for a late rule therefore has to keep every earlier page valid, which explains many of the
 * extra fields in the tables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "configuracion/Verificacion.h"

namespace piramide {
namespace {

using ::testing::ElementsAreArray;
using Cambios = std::vector<std::pair<std::string, std::string>>;
using Mensajes = std::vector<std::string>;

// Starts from the initial values, so a case lists only what it changes. asignar carries nothing
// along: a case that needs equal block sizes must set all three itself.
TConfiguracion con(const Cambios& cambios, ModoGenerador modo = ModoGenerador::Azar) {
    TConfiguracion c;
    // The expectation catches a misspelt field in a table, which would otherwise leave the record
    // unchanged and test nothing.
    for (const auto& [campo, valor] : cambios) EXPECT_TRUE(c.asignar(campo, valor)) << campo;
    c.seleccionar(modo);
    return c;
}

struct Caso {
    const char* nombre;
    Cambios cambios;
    // Empty means that the record must be accepted.
    Mensajes esperados;
    // The last three have defaults but are filled by position: a case that only needs another modo
    // must still write 2 and 1000000 before it.
    int32_t tamPalabra = 2;
    int32_t frecuencia = 1000000;
    ModoGenerador modo = ModoGenerador::Azar;
};

// A failed expectation does not stop the loop, so one run reports every broken case, identified by
// its nombre. The match is exact: same messages, same order, none left over.
void comprobar(const std::vector<Caso>& casos) {
    for (const Caso& caso : casos) {
        EXPECT_THAT(
            VerificarValores(con(caso.cambios, caso.modo), caso.tamPalabra, caso.frecuencia),
            ElementsAreArray(caso.esperados))
            << caso.nombre;
    }
}

// The other tables depend on this: if the initial values gave a message of their own, cases all
// over the file would fail with it.
TEST(Verificacion, LosValoresDeArranqueSeAceptan) {
    EXPECT_TRUE(VerificarValores(TConfiguracion(), 2, 1000000).empty());
}

// The three cache pages share their rules; only the names and the titles differ.
struct PaginaCache {
    // The middle of the field names: "E" + "Cod" + "Tamanio" is ECodTamanio.
    std::string p;
    std::string titulo;
};
const PaginaCache kPaginas[] = {
    {"Cod", "Cache Código"}, {"Datos", "Cache Datos"}, {"L2", "Cache L2"}};

TEST(Verificacion, ReglasDeLasPaginasDeCache) {
    for (const PaginaCache& pagina : kPaginas) {
        // With the L2 page, n("C", "Tipo") gives CL2Tipo and n("E", "Vias") gives EL2Vias.
        const auto n = [&](const char* letra, const char* campo) {
            return std::string(letra) + pagina.p + campo;
        };
        const std::string e = "ERROR en " + pagina.titulo + ": ";
        const std::string conjuntos = "Asociativa por conjuntos";
        // An empty text and "0" both count as missing, and a missing value suppresses the multiple
        // rule: with ways "0" and a block of 12 only the ways are reported, although 256 is no
        // multiple of 12. Ways matter only in a set-associative cache. 256 mod 12 is 4 and L2's
        // 512 mod 12 is 8, so one table serves the three pages. An unknown type is checked like a
        // cache without ways, and its own message comes after the multiple rule's.
        comprobar({
            {"tamaño y bloque vacíos: dos mensajes, sin múltiplo",
             {{n("E", "Tamanio"), ""}, {n("E", "TamBloque"), ""}},
             {e + "falta valor de \"Tamaño\"", e + "falta valor de \"Tamaño de bloque\""}},
            {"velocidad \"0\"", {{n("E", "Velocidad"), "0"}}, {e + "falta valor de \"Velocidad\""}},
            {"todo falta en una asociativa por conjuntos",
             {{n("C", "Tipo"), conjuntos},
              {n("E", "Vias"), ""},
              {n("E", "Tamanio"), "0"},
              {n("E", "TamBloque"), ""},
              {n("E", "Velocidad"), ""}},
             {e + "falta valor de \"Vías\"", e + "falta valor de \"Tamaño\"",
              e + "falta valor de \"Tamaño de bloque\"", e + "falta valor de \"Velocidad\""}},
            {"vías \"0\": solo la regla 1",
             {{n("C", "Tipo"), conjuntos}, {n("E", "Vias"), "0"}, {n("E", "TamBloque"), "12"}},
             {e + "falta valor de \"Vías\""}},
            {"mapeo directo ignora vías", {{n("E", "Vias"), ""}}, {}},
            {"asociativa total ignora vías",
             {{n("C", "Tipo"), "Asociativa total"}, {n("E", "Vias"), "0"}},
             {}},
            {"256 con bloque 12",
             {{n("E", "TamBloque"), "12"}},
             {e + "\"Tamaño\" debe ser múltiplo de \"Tamaño de bloque\""}},
            {"asociativa total 256 con bloque 12",
             {{n("C", "Tipo"), "Asociativa total"}, {n("E", "TamBloque"), "12"}},
             {e + "\"Tamaño\" debe ser múltiplo de \"Tamaño de bloque\""}},
            {"un tipo que no es opción cuenta como no asociativo por conjuntos",
             {{n("C", "Tipo"), "Otra"}, {n("E", "Vias"), ""}, {n("E", "TamBloque"), "12"}},
             {e + "\"Tamaño\" debe ser múltiplo de \"Tamaño de bloque\"",
              e + "\"Tipo\" no es una de las opciones de la lista"}},
        });
        // L2's size is 512, 512 mod 24 = 8; the first-level caches' 256 mod 24 = 16.
        comprobar({
            {"256 (o 512), bloque 8 y 3 vías",
             {{n("C", "Tipo"), conjuntos}, {n("E", "Vias"), "3"}},
             {e + "\"Tamaño\" debe ser múltiplo de \"Tamaño de bloque\" x \"Vías\""}},
            {"con 4 vías pasa", {{n("C", "Tipo"), conjuntos}, {n("E", "Vias"), "4"}}, {}},
        });
    }
}

TEST(Verificacion, ReglasDeLaPaginaRAM) {
    const std::string e = "ERROR en RAM: ";
    // The multiple rule speaks only when both of its values are present, so the first case gives
    // five messages and not six. In the last one "Cuarto bloque" raises no general error because
    // the initial blocks have 8 words, above the 4 that width requires.
    comprobar({
        {"todo falta: cinco mensajes en orden y sin múltiplo",
         {{"ERAMTamanio", ""},
          {"ERAMTamVirtual", "0"},
          {"ERAMCD", ""},
          {"ERAMCL", "0"},
          {"ERAMCE", ""}},
         {e + "falta valor de \"Tamaño\"", e + "falta valor de \"Tamaño de bloque virtual\"",
          e + "falta valor de \"ciclos de dirección\"", e + "falta valor de \"ciclos de lectura\"",
          e + "falta valor de \"Ciclos de envío de datos\""}},
        {"tamaño no múltiplo del bloque virtual",
         {{"ERAMTamanio", "16777000"}},
         {e + "\"Tamaño\" debe ser múltiplo de \"Tamaño de bloque virtual\""}},
        {"los tipos y el bus no se miran mientras sean opciones",
         {{"CRAMTipo", "Agrupada en bancos"}, {"CRAMBus", "Cuarto bloque"}},
         {}},
    });
}

TEST(Verificacion, ReglasDeLaPaginaDisco) {
    const std::string e = "ERROR en Disco: ";
    // As on the other pages, an empty text and "0" are the same omission, and the messages follow
    // the order of the fields on the page, not the order in which a record was changed.
    comprobar({
        {"todo falta",
         {{"EDiscoTamSector", ""},
          {"EDiscoSectores", "0"},
          {"EDiscoPistas", ""},
          {"EDiscoCaras", "0"},
          {"EDiscoRPM", ""}},
         {e + "falta valor de \"Tamaño de sector\"", e + "falta valor de \"Sectores por pista\"",
          e + "falta valor de \"Pistas\"", e + "falta valor de \"Caras\"",
          e + "falta valor de \"RPM\""}},
        {"los cuatro anchos de bus se aceptan", {{"CDiscoBus", "8 palabras"}}, {}},
    });
}

TEST(Verificacion, ReglasDelGeneradorSoloParaElModoElegido) {
    const std::string e = "Error de GENERADOR DE PEDIDOS: ";
    // The same four blanks go to every mode, so what differs between the first four cases is only
    // the mode, and each must complain about its own fields and no other.
    const Cambios vacios = {
        {"EGArchivo", ""}, {"EGInicio", ""}, {"EGIncremento", ""}, {"CGRepeticion", ""}};
    std::vector<Caso> casos = {
        {"archivo sin nombre", vacios, {e + "Falta especificar \"archivo de origen\""}},
        {"secuenciales sin inicio ni incremento",
         vacios,
         {e + "Falta valor de \"inicio\"", e + "Falta valor de \"incremento\""}},
        {"repetición sin probabilidad",
         vacios,
         {e + "Falta valor de \"probabilidad de repetición\""}},
        {"al azar no mira nada", vacios, {}},
        {"\"0\" vale como inicio, incremento y archivo",
         {{"EGArchivo", "0"}, {"EGInicio", "0"}, {"EGIncremento", "0"}},
         {}},
    };
    // The modes are set by position in the table, so a case added before the end shifts these
    // indices. casos[3] is left out on purpose: it keeps the default, Azar.
    casos[0].modo = ModoGenerador::Archivo;
    casos[1].modo = ModoGenerador::Secuenciales;
    casos[2].modo = ModoGenerador::Repeticiones;
    // Unlike a size, a start or an increment of "0" is a value and not an omission.
    casos[4].modo = ModoGenerador::Secuenciales;
    comprobar(casos);
    // The same record in file mode: there "0" is taken as the name of a file, which is enough for
    // this rule.
    Caso archivoCero = casos[4];
    archivoCero.modo = ModoGenerador::Archivo;
    comprobar({archivoCero});
}

TEST(Verificacion, LaPrimeraPaginaQueFallaOcultaLasSiguientes) {
    // Each page gets one fault, and the virtual block of 128 adds a fault that only the general
    // rules can see, so it stays hidden until the last page is mended.
    Cambios cambios = {{"ECodTamanio", ""},      {"EDatosTamanio", ""}, {"EL2Velocidad", ""},
                       {"ERAMTamanio", ""},      {"EDiscoRPM", ""},     {"EGInicio", ""},
                       {"ERAMTamVirtual", "128"}};
    // The order in which the pages are checked: each entry pairs the broken field with the single
    // message seen while it is the first one still broken.
    const auto orden = std::vector<std::pair<std::string, std::string>>{
        {"ECodTamanio", "ERROR en Cache Código: falta valor de \"Tamaño\""},
        {"EDatosTamanio", "ERROR en Cache Datos: falta valor de \"Tamaño\""},
        {"EL2Velocidad", "ERROR en Cache L2: falta valor de \"Velocidad\""},
        {"ERAMTamanio", "ERROR en RAM: falta valor de \"Tamaño\""},
        {"EDiscoRPM", "ERROR en Disco: falta valor de \"RPM\""},
        {"EGInicio", "Error de GENERADOR DE PEDIDOS: Falta valor de \"inicio\""},
    };
    TConfiguracion c = con(cambios, ModoGenerador::Secuenciales);
    // Each attempt shows one page's problem; once it is mended the next page's shows up.
    for (const auto& [campo, mensaje] : orden) {
        EXPECT_THAT(VerificarValores(c, 2, 1000000), ElementsAreArray({mensaje}));
        // Mends the field with the value a new record has, which is known to be accepted.
        c.asignar(campo, TConfiguracion()[campo]);
    }
    // ERAMTamVirtual is not in the list above and was not mended, so with all the pages valid its
    // general message is what remains.
    EXPECT_THAT(VerificarValores(c, 2, 1000000),
                ElementsAreArray({"Error general: tamaño de bloque virtual debe ser múltiplo de "
                                  "tamaño de sector de disco"}));
}

TEST(Verificacion, ReglasEntreNiveles) {
    const std::string r1 =
        "Error general: tamaño de bloque virtual debe ser múltiplo de tamaño de bloque de cache";
    const std::string r2 =
        "Error general: tamaño de RAM debe ser múltiplo de tamaño de bloque de cache";
    const std::string r3 =
        "Error general: tamaño de sector de disco debe ser múltiplo de tamaño de palabra del "
        "sistema";
    const std::string r4 =
        "Error general: tamaño de bloque virtual debe ser múltiplo de tamaño de sector de disco";
    const std::string r5 =
        "Error general: tamaño de bloque virtual debe ser múltiplo de tamaño de bus entre RAM y "
        "disco";
    // The three sizes change together, or the rule that they must be equal would add its own
    // message.
    const Cambios bloques2 = {
        {"ECodTamBloque", "2"}, {"EDatosTamBloque", "2"}, {"EL2TamBloque", "2"}};
    // Built to break the bus rule alone: 6000 is a multiple of 6, 6 and 6000 are multiples of the
    // block of 2, the sector of 4 bytes holds two words of 2, and a page of 6 words is 12 bytes,
    // three sectors. Only 6 mod 4 = 2 fails, against the bus.
    Cambios regla5 = bloques2;
    regla5.insert(regla5.end(), {{"ERAMTamanio", "6000"},
                                 {"ERAMTamVirtual", "6"},
                                 {"EDiscoTamSector", "4"},
                                 {"CDiscoBus", "4 palabras"}});
    // Blocks of 3, pages of 2050 words, RAM of 2050 x 8192 words, 3-byte words, 4-word bus.
    const Cambios todas = {
        {"ECodTamBloque", "3"},      {"EDatosTamBloque", "3"},   {"EL2TamBloque", "3"},
        {"ECodTamanio", "255"},      {"EDatosTamanio", "255"},   {"EL2Tamanio", "510"},
        {"ERAMTamanio", "16793600"}, {"ERAMTamVirtual", "2050"}, {"CDiscoBus", "4 palabras"}};
    // With blocks of 16, 2056 mod 16 is 8 and breaks the first rule, while the RAM of 2056 x 8160
    // words is still a multiple of 16 and keeps the second. In the last case 255 and 510 are
    // multiples of 3, so the cache pages pass and the general rules are reached; 2050 mod 3 = 1,
    // 16793600 mod 3 = 2 and 2050 mod 4 = 2. The 3 after the messages is the word size in bytes.
    std::vector<Caso> casos = {
        {"bloque virtual 128: solo la regla 4", {{"ERAMTamVirtual", "128"}}, {r4}},
        {"palabra de 3 bytes: solo la regla 3", {}, {r3}, 3},
        {"bus de 4 palabras con bloque virtual 6: solo la regla 5", regla5, {r5}},
        {"bloque de L2 16 con bloque virtual 2056",
         {{"ECodTamBloque", "16"},
          {"EDatosTamBloque", "16"},
          {"EL2TamBloque", "16"},
          {"ERAMTamVirtual", "2056"},
          {"ERAMTamanio", std::to_string(2056 * 8160)}},
         {r1, r4}},
        {"las cinco se evalúan aunque fallen", todas, {r1, r2, r3, r4, r5}, 3},
    };
    comprobar(casos);
}

TEST(Verificacion, CasosQueDividiriaPorCeroSeRechazan) {
    const std::string cod = "ERROR en Cache Código: ";
    // "00" is neither empty nor "0", so the rule for missing values lets it through, and it would
    // then convert to zero; a separate rule refuses it with a message of its own. The three RAM
    // cycle counts are judged together: one may be zero, all three may not. In the last two cases
    // the fault is not in the record but in the word size and the frequency, which come as
    // arguments.
    comprobar({
        {"bloque \"00\"",
         {{"ECodTamBloque", "00"}},
         {cod + "\"Tamaño de bloque\" debe ser mayor que cero"}},
        {"vías \"00\"",
         {{"CCodTipo", "Asociativa por conjuntos"}, {"ECodVias", "000"}},
         {cod + "\"Vías\" debe ser mayor que cero"}},
        {"tamaño \"00\"", {{"ECodTamanio", "00"}}, {cod + "\"Tamaño\" debe ser mayor que cero"}},
        {"velocidad \"00\"",
         {{"ECodVelocidad", "00"}},
         {cod + "\"Velocidad\" debe ser mayor que cero"}},
        {"bloque virtual \"00\"",
         {{"ERAMTamVirtual", "00"}},
         {"ERROR en RAM: \"Tamaño de bloque virtual\" debe ser mayor que cero"}},
        {"los tres ciclos de RAM en cero",
         {{"ERAMCD", "00"}, {"ERAMCL", "00"}, {"ERAMCE", "00"}},
         {"ERROR en RAM: los ciclos de dirección, de lectura de datos y de envío de datos no "
          "pueden ser todos cero"}},
        {"uno solo en cero vale", {{"ERAMCD", "00"}}, {}},
        {"sector \"00\"",
         {{"EDiscoTamSector", "00"}},
         {"ERROR en Disco: \"Tamaño de sector\" debe ser mayor que cero"}},
        {"rpm \"00\"", {{"EDiscoRPM", "00"}}, {"ERROR en Disco: \"RPM\" debe ser mayor que cero"}},
        {"palabra de 0 bytes",
         {},
         {"Error general: el tamaño de palabra del sistema debe ser mayor que cero"},
         0},
        {"frecuencia 0",
         {},
         {"Error general: la frecuencia de operación debe ser mayor que cero"},
         2,
         0},
    });
}

TEST(Verificacion, NumerosYOpcionesQueNoSeConviertenSeRechazan) {
    // 2147483648 is one more than the largest 32-bit integer. A text from a list must be one of
    // its items, but only where the setup uses that list: replacement is ignored under direct
    // mapping, the write policies are ignored in the code cache, the shares in file mode and the
    // repetition unless its mode is chosen. A share outside the list gives that message alone: "7
    // %" beside "90 %" does not add up to 100 either, and the rule of the pairs stays silent.
    comprobar({
        {"más allá de 32 bits",
         {{"ECodVelocidad", "2147483648"}},
         {"ERROR en Cache Código: \"Velocidad\" debe ser un número entero de 0 a 2147483647"}},
        {"letras en un campo numérico",
         {{"ERAMCL", "3a"}},
         {"ERROR en RAM: \"Ciclos de lectura de datos\" debe ser un número entero de 0 a "
          "2147483647"}},
        {"negativo",
         {{"EDiscoCaras", "-2"}},
         {"ERROR en Disco: \"Caras\" debe ser un número entero de 0 a 2147483647"}},
        {"inicio con letras",
         {{"EGInicio", "x"}},
         {"Error de GENERADOR DE PEDIDOS: \"inicio\" debe ser un número entero de 0 a 2147483647"},
         2,
         1000000,
         ModoGenerador::Secuenciales},
        {"política de reemplazo que no es opción en una asociativa total",
         {{"CDatosTipo", "Asociativa total"}, {"CDatosPolReemplazo", ""}},
         {"ERROR en Cache Datos: \"Política de reemplazo\" no es una de las opciones de la lista"}},
        {"con mapeo directo la política de reemplazo no se usa", {{"CDatosPolReemplazo", ""}}, {}},
        {"política de escritura",
         {{"CL2PolEscFallo", "Ubicación"}},
         {"ERROR en Cache L2: \"Fallo\" no es una de las opciones de la lista"}},
        {"las listas de escritura de la cache de código no se usan",
         {{"CCodPolEscAcierto", "lo que sea"}},
         {}},
        {"tipo de RAM",
         {{"CRAMTipo", "Doble"}},
         {"ERROR en RAM: \"Tipo\" no es una de las opciones de la lista"}},
        {"bus de disco sin cifra inicial",
         {{"CDiscoBus", "palabra"}},
         {"ERROR en Disco: \"Ancho de bus con RAM\" no es una de las opciones de la lista"}},
        {"bus de disco de 3 palabras",
         {{"CDiscoBus", "3 palabras"}},
         {"ERROR en Disco: \"Ancho de bus con RAM\" no es una de las opciones de la lista"}},
        {"porcentaje que no es item",
         {{"CPCC", "7 %"}, {"CPL", "noventa"}},
         {"Error de GENERADOR DE PEDIDOS: \"Cache Código\" no es una de las opciones de la lista",
          "Error de GENERADOR DE PEDIDOS: \"Lecturas\" no es una de las opciones de la lista"}},
        {"el modo archivo no usa los porcentajes",
         {{"CPCC", "7 %"}, {"EGArchivo", "a.txt"}},
         {},
         2,
         1000000,
         ModoGenerador::Archivo},
        {"al azar no usa la probabilidad de repetición", {{"CGRepeticion", "x"}}, {}},
        {"probabilidad de repetición que no es item",
         {{"CGRepeticion", "51 %"}},
         {"Error de GENERADOR DE PEDIDOS: \"probabilidad de repetición\" no es una de las "
          "opciones de la lista"},
         2,
         1000000,
         ModoGenerador::Repeticiones},
    });
}

TEST(Verificacion, ProductosQueNoCabenEn32BitsSeRechazan) {
    // Each factor is valid by itself and only the product is too large. With blocks of 8, a speed
    // of 134217727 gives 1073741816, and twice that, 2147483632, still fits; one more would double
    // to exactly 2147483648. In the last case the page of 1073741824 words takes 2147483648 bytes
    // with words of 2, one beyond the limit, and the RAM has the same size so that its own
    // multiple rule holds.
    comprobar({
        {"capacidad del disco",
         {{"EDiscoPistas", "65536"}},
         {"ERROR en Disco: la capacidad del disco (\"Tamaño de sector\" x \"Sectores por pista\" "
          "x \"Pistas\" x \"Caras\") excede 2147483647 bytes"}},
        {"sector x sectores x rpm",
         {{"EDiscoRPM", "100000"}},
         {"ERROR en Disco: \"Tamaño de sector\" x \"Sectores por pista\" x \"RPM\" excede "
          "2147483647"}},
        {"escritura de un bloque de cache",
         {{"EDatosVelocidad", "200000000"}},
         {"ERROR en Cache Datos: \"Velocidad\" x \"Tamaño de bloque\" es demasiado grande: la "
          "escritura de un bloque superaría 2147483647 ciclos"}},
        {"el mayor que cabe", {{"EDatosVelocidad", "134217727"}}, {}},
        {"ciclos de RAM",
         {{"ERAMCL", "200000000"}},
         {"Error general: los ciclos de un acceso a RAM superarían 2147483647 (ciclos de la RAM o "
          "\"Tamaño de bloque\" de Cache L2 demasiado grandes)"}},
        {"ciclos de disco",
         {{"EDiscoRPM", "1"}},
         {"Error general: los ciclos de un acceso a disco superarían 2147483647 (frecuencia de "
          "operación demasiado alta para este disco)"},
         2,
         2000000000},
        {"bloque virtual en bytes",
         {{"ERAMTamVirtual", "1073741824"}, {"ERAMTamanio", "1073741824"}},
         {"Error general: el bloque virtual en bytes (\"Tamaño de bloque virtual\" x tamaño de "
          "palabra) excede 2147483647"}},
    });
}

TEST(Verificacion, UnDiscoSinLugarParaUnaPalabraSeRechaza) {
    // A single sector of 2 bytes is the whole disk, so not one word of 4 fits. The sector is no
    // multiple of the word either, and both messages must appear. The page of 8 words and the RAM
    // of 64 are chosen to satisfy the remaining rules with the initial blocks of 8.
    comprobar({
        {"sector de 2 bytes con palabras de 4",
         {{"EDiscoTamSector", "2"},
          {"EDiscoSectores", "1"},
          {"EDiscoPistas", "1"},
          {"EDiscoCaras", "1"},
          {"ERAMTamVirtual", "8"},
          {"ERAMTamanio", "64"}},
         {"Error general: tamaño de sector de disco debe ser múltiplo de tamaño de palabra del "
          "sistema",
          "Error general: el disco debe tener capacidad para al menos una palabra"},
         4},
    });
}

// Word-sized blocks and pages, on a disk of one-byte sectors: the most lines and pages the sizes
// allow. Each cache and the RAM get tamanio words of organizacion.
Cambios jerarquiaDePalabras(int64_t tamanio, const std::string& organizacion) {
    // Sectors of one byte require words of one byte as well: the callers pass 1 as the word size,
    // or the rule on sector and word would answer first.
    Cambios cambios{{"EDiscoTamSector", "1"},
                    {"ERAMTamVirtual", "1"},
                    {"ERAMTamanio", std::to_string(tamanio)}};
    for (const PaginaCache& pagina : kPaginas) {
        cambios.emplace_back("C" + pagina.p + "Tipo", organizacion);
        // Set for every organization, though only the set-associative one reads it; there tamanio
        // must be a multiple of 4 or the cache page refuses it.
        cambios.emplace_back("E" + pagina.p + "Vias", "4");
        cambios.emplace_back("E" + pagina.p + "TamBloque", "1");
        cambios.emplace_back("E" + pagina.p + "Tamanio", std::to_string(tamanio));
    }
    return cambios;
}

// The figure appears to the user in whole megabytes and is rounded up: a hierarchy one word over
// the limit reads 1025, as 1024 would look allowed.
std::string excedeMemoria(int64_t megabytes) {
    return "Error general: la jerarquía podría ocupar hasta " + std::to_string(megabytes) +
           " MB de memoria (límite 1024 MB): reduzca \"Tamaño\" de las caches o de la RAM, o "
           "aumente \"Tamaño de bloque\" o \"Tamaño de bloque virtual\"";
}

TEST(Verificacion, UnaJerarquiaQuePodriaNoCaberEnMemoriaSeRechaza) {
    const std::string directo = "Mapeo directo";
    const std::string total = "Asociativa total";
    const std::string conjuntos = "Asociativa por conjuntos";
    // The largest size a field accepts. It is kept in 64 bits because jerarquiaDePalabras takes
    // that type.
    const int64_t maximo = 2147483647;
    // Each organization is tried at the last size accepted and at the next one possible. For the
    // set-associative caches that is 4 words more, one whole set, since 719425 would fail on its
    // page. The limits differ, 1072163 words against 1016800 and 719424, because the organizations
    // are charged differently for the same words. The largest cases give estimates far beyond 32
    // bits and must still come out exact. In the last, the caches keep their initial sizes and
    // nearly all of the 491545 MB comes from the RAM's one-word pages, about 240 bytes for each.
    comprobar({
        {"mapeo directo en el límite", jerarquiaDePalabras(1072163, directo), {}, 1},
        {"mapeo directo una palabra más allá",
         jerarquiaDePalabras(1072164, directo),
         {excedeMemoria(1025)},
         1},
        {"asociativa total en el límite", jerarquiaDePalabras(1016800, total), {}, 1},
        {"asociativa total una palabra más allá",
         jerarquiaDePalabras(1016801, total),
         {excedeMemoria(1025)},
         1},
        {"asociativa por conjuntos en el límite", jerarquiaDePalabras(719424, conjuntos), {}, 1},
        {"asociativa por conjuntos un conjunto más allá",
         jerarquiaDePalabras(719428, conjuntos),
         {excedeMemoria(1025)},
         1},
        {"los niveles más grandes",
         jerarquiaDePalabras(maximo, directo),
         {excedeMemoria(1966176)},
         1},
        {"solo la tabla de páginas",
         {{"EDiscoTamSector", "1"},
          {"ERAMTamVirtual", "1"},
          {"ECodTamBloque", "1"},
          {"EDatosTamBloque", "1"},
          {"EL2TamBloque", "1"},
          {"ERAMTamanio", std::to_string(maximo)}},
         {excedeMemoria(491545)},
         1},
    });
}

}  // namespace
}  // namespace piramide
