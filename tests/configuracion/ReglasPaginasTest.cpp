// The pages' rules over the record: what a change carries along, which RAM bus widths a block
// size allows, and the refusals that keep a record from elsewhere as consistent as the pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "configuracion/Configuracion.h"
#include "configuracion/ReglasPaginas.h"
#include "configuracion/Verificacion.h"

namespace piramide {
namespace {

using Items = std::vector<std::string_view>;

// The views point at string literals, which live as long as the program. The order counts too,
// since the lists are compared item by item.
const Items kTresAnchos = {"Un bloque", "Medio bloque", "Cuarto bloque"};
const Items kDosAnchos = {"Un bloque", "Medio bloque"};

// These messages must match validation's wording to the letter. The table of refusals below fails
// if the wording changes; the random test at the end only counts them, and on its own would go on
// passing with a stale text.
const std::string kBloquesDistintos =
    "Error general: los tamaños de bloque de Cache Código, Cache Datos y Cache L2 deben ser "
    "iguales";
const std::string kCuartoConBloquesChicos =
    "Error general: el ancho de bus \"Cuarto bloque\" de la RAM requiere bloques de cache de al "
    "menos 4 palabras";
const std::string kParejaDestino =
    "Error de GENERADOR DE PEDIDOS: \"Cache Datos\" debe ser 100 % menos \"Cache Código\"";
const std::string kParejaTipo =
    "Error de GENERADOR DE PEDIDOS: \"Escrituras\" debe ser 100 % menos \"Lecturas\"";

// The quarter width is offered from 4 words up. "000" reads as zero and falls below, while a
// number too long to read counts as large and not as an error.
TEST(ReglasPaginas, LosAnchosDeBusQueAdmiteUnTamanioDeBloque) {
    struct Caso {
        const char* tamBloque;
        // Without a value there is no answer, which is different from an empty list: the front end
        // keeps the items it was showing.
        std::optional<Items> anchos;
    };
    const std::vector<Caso> casos = {
        {"1", kDosAnchos},  // "Medio bloque" even for one word
        {"3", kDosAnchos},
        {"4", kTresAnchos},
        {"16", kTresAnchos},
        {"000", kDosAnchos},
        {"99999999999999999999", kTresAnchos},  // too long to read: large
        {"", std::nullopt},                     // an empty box changes nothing
        {"4a", std::nullopt},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(busesRAMPara(caso.tamBloque), caso.anchos) << '"' << caso.tamBloque << '"';
    }
}

// Each of the three fields is tried as the one edited, because the copy must work from any of
// them. A quarter that is no longer allowed goes to "Un bloque" and not to "Medio bloque", though
// both are offered.
TEST(ReglasPaginas, UnTamanioDeBloqueSeCopiaALosOtrosDosYLlevaLaReglaDelBus) {
    struct Caso {
        const char* bus;
        const char* texto;
        const char* busDespues;
    };
    const std::vector<Caso> casos = {
        {"Cuarto bloque", "1", "Un bloque"},
        {"Cuarto bloque", "3", "Un bloque"},
        {"Cuarto bloque", "4", "Cuarto bloque"},
        {"Medio bloque", "1", "Medio bloque"},
        {"Cuarto bloque", "", "Cuarto bloque"},  // nothing to read: the bus stays
        {"otro", "1", "otro"},                   // not an item: validation's to refuse
    };
    for (const std::string_view campo : kCamposTamBloque) {
        for (const Caso& caso : casos) {
            TConfiguracion c;
            // asignar stores the text without running the pages' rules, which allows a starting
            // point such as "otro". The rules run only in cambiarCampo.
            c.asignar("CRAMBus", caso.bus);
            ASSERT_TRUE(cambiarCampo(c, campo, caso.texto));
            for (const std::string_view otro : kCamposTamBloque) {
                EXPECT_EQ(c[otro], caso.texto) << campo << " -> " << otro;
            }
            EXPECT_EQ(c["CRAMBus"], caso.busDespues) << campo << " " << caso.texto;
        }
    }
}

TEST(ReglasPaginas, EscribirDieciseisDevuelveElCuartoDeBloqueSinCambiarElMostrado) {
    // Typing 1 then 6: after the 1 a shown quarter goes back to one block, after the 6 the
    // quarter is offered again while the shown width stays.
    TConfiguracion c;
    c.asignar("CRAMBus", "Cuarto bloque");
    cambiarCampo(c, "EL2TamBloque", "1");
    EXPECT_EQ(c["CRAMBus"], "Un bloque");
    // The code cache's size is read although the L2's was typed, so this also depends on the copy
    // having been made.
    EXPECT_EQ(busesRAMPara(c["ECodTamBloque"]), kDosAnchos);
    cambiarCampo(c, "EL2TamBloque", "16");
    EXPECT_EQ(c["ECodTamBloque"], "16");
    EXPECT_EQ(c["EDatosTamBloque"], "16");
    EXPECT_EQ(c["CRAMBus"], "Un bloque");
    EXPECT_EQ(busesRAMPara(c["ECodTamBloque"]), kTresAnchos);
}

// The rule works in both directions within a pair: "35 %" in CPE leaves "65 %" in CPL just as it
// would the other way round. A text that is not a share is still stored in its own field, and the
// partner keeps its start-up value, "90 %" for CPCD.
TEST(ReglasPaginas, CadaPorcentajeDejaASuParejaEnCienMenosEl) {
    struct Caso {
        const char* campo;
        const char* texto;
        const char* pareja;
        const char* textoPareja;
    };
    const std::vector<Caso> casos = {
        {"CPCC", "100 %", "CPCD", "0 %"},    {"CPCC", "5 %", "CPCD", "95 %"},
        {"CPCC", "0 %", "CPCD", "100 %"},    {"CPCC", "35 %", "CPCD", "65 %"},
        {"CPCD", "0 %", "CPCC", "100 %"},    {"CPCD", "100 %", "CPCC", "0 %"},
        {"CPL", "100 %", "CPE", "0 %"},      {"CPE", "35 %", "CPL", "65 %"},
        {"CPCC", "treinta", "CPCD", "90 %"},  // not a share: the partner stays
    };
    for (const Caso& caso : casos) {
        TConfiguracion c;
        ASSERT_TRUE(cambiarCampo(c, caso.campo, caso.texto));
        EXPECT_EQ(c[caso.campo], caso.texto);
        EXPECT_EQ(c[caso.pareja], caso.textoPareja) << caso.campo << "=" << caso.texto;
    }
}

TEST(ReglasPaginas, LosDemasCamposNoLlevanNadaYUnNombreDesconocidoNoCambiaNada) {
    const TConfiguracion inicial;
    TConfiguracion c;
    ASSERT_TRUE(cambiarCampo(c, "ECodTamanio", "512"));
    ASSERT_TRUE(cambiarCampo(c, "CRAMBus", "Cuarto bloque"));
    ASSERT_TRUE(cambiarCampo(c, "CCodTipo", "Asociativa total"));
    // Every field except the three edited ones is compared with an untouched record, so a new rule
    // that carries a change along from one of those three would show up here.
    for (const std::string& campo : TConfiguracion::nombres()) {
        if (campo == "ECodTamanio" || campo == "CRAMBus" || campo == "CCodTipo") continue;
        EXPECT_EQ(c[campo], inicial[campo]) << campo;
    }
    TConfiguracion sinCambio;
    // The name has "ñ" where the real field has "ni". The false result and the equality of the
    // whole record show that an unknown name is refused without a trace.
    EXPECT_FALSE(cambiarCampo(sinCambio, "ECodTamaño", "1"));
    EXPECT_EQ(sinCambio, inicial);
}

// Ways matter only to a set-associative cache, and a replacement policy to any cache where a block
// has more than one possible place, which leaves out direct mapping.
TEST(ReglasPaginas, QueControlesHaceUtilesCadaEleccion) {
    EXPECT_TRUE(usaVias("Asociativa por conjuntos"));
    EXPECT_FALSE(usaVias("Asociativa total"));
    EXPECT_FALSE(usaVias("Mapeo directo"));
    EXPECT_TRUE(usaReemplazo("Asociativa por conjuntos"));
    EXPECT_TRUE(usaReemplazo("Asociativa total"));
    EXPECT_FALSE(usaReemplazo("Mapeo directo"));
    EXPECT_TRUE(usaBusRAM("Bus más ancho"));
    EXPECT_FALSE(usaBusRAM("Simple"));
    EXPECT_FALSE(usaBusRAM("Agrupada en bancos"));
}

// The state each control takes for a record, as both front ends show it: a table of records
// (changes from the start-up one) and the controls they enable or disable.
TEST(ReglasPaginas, ElEstadoDeCadaControlSegunLasElecciones) {
    // A row checks only the controls it names; silence about a control says nothing of its state.
    // The fields are changes over the start-up record, so an empty list stands for that record.
    struct Caso {
        std::vector<std::pair<const char*, const char*>> campos;
        ModoGenerador modo;
        std::vector<std::pair<const char*, bool>> habilitados;
    };
    using M = ModoGenerador;
    // The code cache's write policies stay disabled even when its type changes, in step with the
    // conversion that ignores them. The read and write shares, with their group, are disabled only
    // when the code cache gets everything: at "95 %" they are enabled again.
    const std::vector<Caso> casos = {
        // Start-up: direct mapping everywhere, a simple RAM, random addresses.
        {{}, M::Azar,
         {{"ECodVias", false}, {"CCodPolReemplazo", false}, {"CCodPolEscAcierto", false},
          {"CCodPolEscFallo", false}, {"EDatosVias", false}, {"CDatosPolEscAcierto", true},
          {"CL2PolEscFallo", true}, {"CRAMBus", false}, {"EGArchivo", false}, {"BAbrir", false},
          {"EGInicio", false}, {"EGIncremento", false}, {"CGRepeticion", false}, {"CPL", true},
          {"CPE", true}, {"ECodTamanio", true}, {"CDiscoBus", true}, {"CPCC", true}}},
        {{{"CCodTipo", "Asociativa por conjuntos"}}, M::Azar,
         {{"ECodVias", true}, {"CCodPolReemplazo", true}, {"CCodPolEscAcierto", false},
          {"EDatosVias", false}}},
        {{{"CDatosTipo", "Asociativa total"}}, M::Azar,
         {{"EDatosVias", false}, {"CDatosPolReemplazo", true}, {"CCodPolReemplazo", false}}},
        {{{"CL2Tipo", "Asociativa por conjuntos"}}, M::Azar,
         {{"EL2Vias", true}, {"CL2PolReemplazo", true}, {"EDatosVias", false}}},
        // A text that is no organisation: no ways, a replacement policy.
        {{{"CL2Tipo", ""}}, M::Azar, {{"EL2Vias", false}, {"CL2PolReemplazo", true}}},
        {{{"CRAMTipo", "Bus más ancho"}}, M::Azar, {{"CRAMBus", true}}},
        {{{"CRAMTipo", "Agrupada en bancos"}}, M::Azar, {{"CRAMBus", false}}},
        {{}, M::Archivo,
         {{"EGArchivo", true}, {"BAbrir", true}, {"EGInicio", false}, {"CGRepeticion", false}}},
        {{}, M::Secuenciales,
         {{"EGArchivo", false}, {"BAbrir", false}, {"EGInicio", true}, {"EGIncremento", true},
          {"CGRepeticion", false}}},
        {{}, M::Repeticiones, {{"EGInicio", false}, {"CGRepeticion", true}}},
        // Every request to the code cache, which is only read: the kinds say nothing.
        {{{"CPCC", "100 %"}, {"CPCD", "0 %"}}, M::Azar,
         {{"CPL", false}, {"CPE", false}, {"GroupBox8", false}, {"GDestino", true}}},
        {{{"CPCC", "95 %"}, {"CPCD", "5 %"}}, M::Azar,
         {{"CPL", true}, {"CPE", true}, {"GroupBox8", true}}},
        {{{"CPCC", "0 %"}, {"CPCD", "100 %"}}, M::Azar, {{"CPL", true}, {"CPE", true}}},
    };
    for (const Caso& caso : casos) {
        TConfiguracion c;
        // asignar does not adjust the partner share, so the rows that change CPCC give CPCD as
        // well to keep the pair adding up to 100 %.
        for (const auto& [campo, texto] : caso.campos) ASSERT_TRUE(c.asignar(campo, texto));
        c.seleccionar(caso.modo);
        for (const auto& [control, habilitado] : caso.habilitados) {
            EXPECT_EQ(estadoControl(c, control).habilitado, habilitado)
                << control << " con " << (caso.campos.empty() ? "" : caso.campos[0].second)
                << ", modo " << static_cast<int>(caso.modo);
        }
    }
}

// Only the RAM bus has items that depend on other fields: those the L2's block size allows,
// none offered for a size that is not a number (the list keeps its items); the other controls
// have their own items.
TEST(ReglasPaginas, LosItemsDelBusDeLaRAMSiguenAlTamanioDeBloque) {
    TConfiguracion c;
    EXPECT_EQ(estadoControl(c, "CRAMBus").opciones, kTresAnchos);  // 8 words at start-up
    // The sizes are applied one after another to the same record. Going from "2" to "4" must bring
    // the third width back, and "" and "x" must give no list instead of repeating the last one.
    for (const auto& [tamBloque, items] : std::vector<std::pair<const char*, std::optional<Items>>>{
             {"2", kDosAnchos}, {"4", kTresAnchos}, {"", std::nullopt}, {"x", std::nullopt}}) {
        ASSERT_TRUE(cambiarCampo(c, "EL2TamBloque", tamBloque));
        EXPECT_EQ(estadoControl(c, "CRAMBus").opciones, items) << tamBloque;
    }
    // A name that belongs to no control gets the same answer as an ordinary one, enabled and with
    // no items of its own, so a caller cannot use estadoControl to find out whether a control
    // exists.
    for (const char* otro : {"CRAMTipo", "CCodTipo", "CPCC", "CDiscoBus", "EDiscoRPM", "NoExiste"}) {
        EXPECT_EQ(estadoControl(c, otro), (TEstadoControl{true, std::nullopt})) << otro;
    }
}

// The order of the buttons is checked as well as their names, so reordering modosGenerador breaks
// this test. Random mode has no controls of its own and gives an empty list.
TEST(ReglasPaginas, LosModosYLosGruposDelGenerador) {
    std::vector<std::string_view> botones;
    for (const TModoPagina& m : modosGenerador()) {
        botones.push_back(m.boton);
        EXPECT_FALSE(m.titulo.empty());
    }
    EXPECT_EQ(botones, (Items{"RBAzar", "RBArchivo", "RBSecuenciales", "RBRepeticiones"}));
    EXPECT_EQ(controlesDeModo(ModoGenerador::Azar), Items{});
    EXPECT_EQ(controlesDeModo(ModoGenerador::Archivo), (Items{"EGArchivo", "BAbrir"}));
    EXPECT_EQ(controlesDeModo(ModoGenerador::Secuenciales), (Items{"EGInicio", "EGIncremento"}));
    EXPECT_EQ(controlesDeModo(ModoGenerador::Repeticiones), Items{"CGRepeticion"});
    std::vector<std::array<std::string_view, 3>> grupos;
    for (const TGrupoPagina& g : gruposGenerador()) {
        grupos.push_back({g.nombre, g.campos[0], g.campos[1]});
    }
    // The extra parentheses keep the braced list as one macro argument: the preprocessor would
    // split it at its commas.
    EXPECT_EQ(grupos, (std::vector<std::array<std::string_view, 3>>{
                          {"GDestino", "CPCC", "CPCD"}, {"GroupBox8", "CPL", "CPE"}}));
}

// Restoring the defaults of the code cache alone must also reset the sizes of the data cache and
// the L2. Otherwise the record would be left with 8, 16 and 16, which validation refuses.
TEST(ReglasPaginas, LosPredeterminadosDeUnaCacheDevuelvenLosTresBloquesAOcho) {
    TConfiguracion c;
    cambiarCampo(c, "EL2TamBloque", "16");
    c.valoresCacheCodigo();
    for (const std::string_view campo : kCamposTamBloque) EXPECT_EQ(c[campo], "8") << campo;
}

// --- What validation refuses in a record that did not come through the pages ---------------

struct Rechazo {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> cambios;  // assigned as given: no rule runs
    std::vector<std::string> mensajes;
    ModoGenerador modo = ModoGenerador::Azar;
};

class Inconsistencias : public ::testing::TestWithParam<Rechazo> {};

TEST_P(Inconsistencias, SeRechazanConSuMensaje) {
    TConfiguracion c;
    c.seleccionar(GetParam().modo);
    for (const auto& [campo, texto] : GetParam().cambios) ASSERT_TRUE(c.asignar(campo, texto));
    // The whole list is compared, so a missing message, an extra one or a different order fails
    // alike.
    EXPECT_EQ(VerificarValores(c, 2, 1000000), GetParam().mensajes);
}

// In "ambos_a_la_vez" only the L2 goes down to 2 words and the RAM stays at its start-up type, yet
// the quarter width is refused: the check does not wait for a type that uses the bus. The mismatch
// of blocks is reported before the bus. In file mode, broken share pairs raise no message.
INSTANTIATE_TEST_SUITE_P(
    Registro, Inconsistencias,
    ::testing::Values(
        Rechazo{"bloque_de_datos_distinto", {{"EDatosTamBloque", "4"}}, {kBloquesDistintos}},
        Rechazo{"bloque_de_codigo_distinto", {{"ECodTamBloque", "16"}}, {kBloquesDistintos}},
        Rechazo{"cuarto_con_bloques_de_2",
                {{"ECodTamBloque", "2"},
                 {"EDatosTamBloque", "2"},
                 {"EL2TamBloque", "2"},
                 {"CRAMTipo", "Bus más ancho"},
                 {"CRAMBus", "Cuarto bloque"}},
                {kCuartoConBloquesChicos}},
        Rechazo{"cuarto_con_bloques_de_4",
                {{"ECodTamBloque", "4"},
                 {"EDatosTamBloque", "4"},
                 {"EL2TamBloque", "4"},
                 {"CRAMBus", "Cuarto bloque"}},
                {}},
        Rechazo{"ambos_a_la_vez",
                {{"EL2TamBloque", "2"}, {"CRAMBus", "Cuarto bloque"}},
                {kBloquesDistintos, kCuartoConBloquesChicos}},
        Rechazo{"destino_sin_pareja", {{"CPCC", "30 %"}}, {kParejaDestino}},
        Rechazo{"tipo_sin_pareja", {{"CPE", "30 %"}}, {kParejaTipo}},
        Rechazo{"el_modo_archivo_no_usa_las_parejas",
                {{"CPCC", "30 %"}, {"CPE", "30 %"}, {"EGArchivo", "a.txt"}},
                {},
                ModoGenerador::Archivo}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ReglasPaginas, LoQueSeEscribeCampoPorCampoNuncaRompeLoQueGarantizanLasPaginas) {
    // Any sequence of block sizes, bus widths and shares typed in any order ends consistent.
    const std::vector<std::pair<const char*, std::vector<const char*>>> opciones = {
        {"ECodTamBloque", {"1", "2", "3", "4", "8", "16"}},
        {"EDatosTamBloque", {"1", "2", "3", "4", "8", "16"}},
        {"EL2TamBloque", {"1", "2", "3", "4", "8", "16"}},
        {"CRAMBus", {"Un bloque", "Medio bloque"}},  // the quarter only when offered, below
        {"CPCC", {"0 %", "35 %", "100 %"}},
        {"CPCD", {"0 %", "65 %", "100 %"}},
        {"CPL", {"5 %", "90 %"}},
        {"CPE", {"0 %", "45 %"}},
    };
    // The engine's numbers are used directly, with a remainder and no distribution. Its sequence
    // is fixed by the standard, so each run takes the same steps on every platform.
    std::mt19937 azar(7);
    for (int corrida = 0; corrida < 200; ++corrida) {
        TConfiguracion c;
        for (int paso = 0; paso < 12; ++paso) {
            const auto& [campo, textos] = opciones[azar() % opciones.size()];
            cambiarCampo(c, campo, textos[azar() % textos.size()]);
            // Any of the three block sizes would do here, since each change is copied to the other
            // two.
            const auto buses = busesRAMPara(c["EL2TamBloque"]);
            // The quarter is chosen only while it is on offer, as a user of the pages could. A
            // later step may shrink the blocks, and then cambiarCampo has to withdraw it; that
            // sequence is what the loop looks for.
            if (buses && buses->size() == 3 && azar() % 4 == 0) {
                cambiarCampo(c, "CRAMBus", "Cuarto bloque");
            }
        }
        const auto mensajes = VerificarValores(c, 2, 1000000);
        // Only the four messages about consistency are ruled out. The test does not ask for an
        // empty list, so it makes no claim that each value typed, such as a block of 3 words, is
        // valid by itself.
        for (const std::string& m :
             {kBloquesDistintos, kCuartoConBloquesChicos, kParejaDestino, kParejaTipo}) {
            EXPECT_EQ(std::count(mensajes.begin(), mensajes.end(), m), 0) << m;
        }
    }
}

}  // namespace
}  // namespace piramide
