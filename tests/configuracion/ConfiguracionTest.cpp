/*
 * Pins down the record behind the configuration pages: texts kept under field names, plus the
 * generator's mode, which is held apart from them. A fresh record supplies the starting values,
 * and the other tests change fields through asignar and compare against it. The defaults operation
 * of each page is run on a record with every field altered, which shows both what it restores and
 * what it leaves alone. The last tests cover the percentage texts, in both directions between
 * number and text.
 */
#include <gtest/gtest.h>

#include <set>

#include "configuracion/Configuracion.h"

namespace piramide {
namespace {

TEST(Configuracion, EmpiezaConLosValoresDeArranqueDeCadaPagina) {
    // A vector and not a map, because the order counts too: the names collected from it are
    // compared with nombres() as a sequence, so a field that is added, removed or moved must
    // change here as well.
    const std::vector<std::pair<std::string, std::string>> esperados = {
        {"CPCC", "10 %"},
        {"CPCD", "90 %"},
        {"CPL", "90 %"},
        {"CPE", "10 %"},
        {"EGArchivo", ""},
        {"EGInicio", "0"},
        {"EGIncremento", "5"},
        {"CGRepeticion", "50 %"},
        {"CCodTipo", "Mapeo directo"},
        {"ECodVias", "1"},
        {"ECodTamanio", "256"},
        {"ECodTamBloque", "8"},
        {"ECodVelocidad", "2"},
        {"CCodPolReemplazo", "LRU"},
        {"CCodPolEscAcierto", ""},
        {"CCodPolEscFallo", ""},
        {"CDatosTipo", "Mapeo directo"},
        {"EDatosVias", "1"},
        {"EDatosTamanio", "256"},
        {"EDatosTamBloque", "8"},
        {"EDatosVelocidad", "2"},
        {"CDatosPolReemplazo", "LRU"},
        {"CDatosPolEscAcierto", "Escritura directa"},
        {"CDatosPolEscFallo", "No ubicación en escritura"},
        {"CL2Tipo", "Mapeo directo"},
        {"EL2Vias", "1"},
        {"EL2Tamanio", "512"},
        {"EL2TamBloque", "8"},
        {"EL2Velocidad", "4"},
        {"CL2PolReemplazo", "LRU"},
        {"CL2PolEscAcierto", "Escritura directa"},
        {"CL2PolEscFallo", "No ubicación en escritura"},
        {"CRAMTipo", "Simple"},
        {"CRAMBus", "Un bloque"},
        {"ERAMTamanio", "16777216"},
        {"ERAMTamVirtual", "2048"},
        {"ERAMCD", "1"},
        {"ERAMCL", "3"},
        {"ERAMCE", "1"},
        {"EDiscoTamSector", "512"},
        {"EDiscoSectores", "64"},
        {"EDiscoPistas", "1024"},
        {"EDiscoCaras", "2"},
        {"EDiscoRPM", "5400"},
        {"CDiscoBus", "1 palabra"},
    };
    const TConfiguracion c;
    EXPECT_EQ(c.modo(), ModoGenerador::Azar);
    std::vector<std::string> nombres;
    for (const auto& [campo, valor] : esperados) {
        EXPECT_EQ(c[campo], valor) << campo;
        nombres.push_back(campo);
    }
    // Every field, page by page, and no other.
    EXPECT_EQ(TConfiguracion::nombres(), nombres);
}

// The three ways in treat an unknown name differently: texto gives null, operator[] throws and
// asignar returns false with the record untouched. The ñ matters, as the field is spelled
// ECodTamanio. The mode can't be reached by a name like RBAzar either.
TEST(Configuracion, UnNombreDesconocidoNoTieneTextoNiSeAsigna) {
    TConfiguracion c;
    const TConfiguracion original;
    EXPECT_EQ(c.texto("ECodTamaño"), nullptr);
    EXPECT_THROW(c["RBAzar"], std::out_of_range);
    EXPECT_FALSE(c.asignar("ECodTamaño", "512"));
    EXPECT_EQ(c, original);

    EXPECT_TRUE(c.asignar("ECodTamanio", "512"));
    ASSERT_NE(c.texto("ECodTamanio"), nullptr);
    EXPECT_EQ(*c.texto("ECodTamanio"), "512");
    EXPECT_NE(c, original);
}

// Changes every field of the record to a text no page starts with.
TConfiguracion todoCambiado() {
    TConfiguracion c;
    // Each text carries its own field's name, so a value copied from the wrong field would show up
    // too. It also relies on asignar storing texts that are no valid number or list item.
    for (const std::string& campo : TConfiguracion::nombres()) c.asignar(campo, "x" + campo);
    c.seleccionar(ModoGenerador::Repeticiones);
    return c;
}

TEST(Configuracion, LosPredeterminadosDeUnaPaginaSoloRestauranEsaPagina) {
    // One defaults operation and the exact set of fields it must bring back; a field outside the
    // set has to keep its altered text.
    struct Caso {
        void (TConfiguracion::*operacion)();
        std::set<std::string> restaurados;
    };
    // The block size is common ground: the defaults of any one cache also restore it in the other
    // two, while their remaining fields stay. The generator's set leaves out EGArchivo, because
    // its defaults keep the chosen file.
    const std::vector<Caso> casos = {
        {&TConfiguracion::valoresCacheCodigo,
         {"CCodTipo", "ECodVias", "ECodTamanio", "ECodTamBloque", "ECodVelocidad",
          "CCodPolReemplazo", "CCodPolEscAcierto", "CCodPolEscFallo", "EDatosTamBloque",
          "EL2TamBloque"}},
        {&TConfiguracion::valoresCacheDatos,
         {"CDatosTipo", "EDatosVias", "EDatosTamanio", "EDatosTamBloque", "EDatosVelocidad",
          "CDatosPolReemplazo", "CDatosPolEscAcierto", "CDatosPolEscFallo", "ECodTamBloque",
          "EL2TamBloque"}},
        {&TConfiguracion::valoresCacheL2,
         {"CL2Tipo", "EL2Vias", "EL2Tamanio", "EL2TamBloque", "EL2Velocidad", "CL2PolReemplazo",
          "CL2PolEscAcierto", "CL2PolEscFallo", "ECodTamBloque", "EDatosTamBloque"}},
        {&TConfiguracion::valoresRAM,
         {"CRAMTipo", "CRAMBus", "ERAMTamanio", "ERAMTamVirtual", "ERAMCD", "ERAMCL", "ERAMCE"}},
        {&TConfiguracion::valoresDisco,
         {"EDiscoTamSector", "EDiscoSectores", "EDiscoPistas", "EDiscoCaras", "EDiscoRPM",
          "CDiscoBus"}},
        {&TConfiguracion::valoresGenerador,
         {"CPCC", "CPCD", "CPL", "CPE", "EGInicio", "EGIncremento", "CGRepeticion"}},
    };
    const TConfiguracion arranque;
    for (const Caso& caso : casos) {
        // A new altered record for each case, so that nothing restored by the previous operation
        // hides a field this one misses.
        TConfiguracion c = todoCambiado();
        (c.*caso.operacion)();
        for (const std::string& campo : TConfiguracion::nombres()) {
            if (caso.restaurados.contains(campo)) {
                EXPECT_EQ(c[campo], arranque[campo]) << campo;
            } else {
                EXPECT_EQ(c[campo], "x" + campo) << campo;
            }
        }
    }
}

// The mode goes from Archivo back to Azar but the path stays, so choosing the file mode again
// finds the same file.
TEST(Configuracion, LosPredeterminadosDelGeneradorVuelvenAlAzarYConservanElArchivo) {
    TConfiguracion c;
    c.asignar("EGArchivo", "/tmp/pedidos.txt");
    c.seleccionar(ModoGenerador::Archivo);
    c.valoresGenerador();
    EXPECT_EQ(c.modo(), ModoGenerador::Azar);
    EXPECT_EQ(c["EGArchivo"], "/tmp/pedidos.txt");
}

TEST(Configuracion, LosPredeterminadosDeOtrasPaginasNoTocanElModo) {
    TConfiguracion c;
    c.seleccionar(ModoGenerador::Secuenciales);
    c.valoresCacheCodigo();
    c.valoresRAM();
    c.valoresDisco();
    EXPECT_EQ(c.modo(), ModoGenerador::Secuenciales);
}

// The items run from 0 to 100 in steps of 5, so the item at index i stands for 5 * i: index 1 is
// "5 %" and index 20 is "100 %".
TEST(Porcentajes, LosVeintiunItemsSeLeenComoSuNumero) {
    const auto& opciones = opcionesPorcentaje();
    ASSERT_EQ(opciones.size(), 21u);
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(opciones[static_cast<size_t>(i)], textoPorcentaje(5 * i));
        EXPECT_EQ(leerPorcentaje(opciones[static_cast<size_t>(i)]), 5 * i);
    }
    EXPECT_EQ(opciones.front(), "0 %");
    EXPECT_EQ(opciones[1], "5 %");
    EXPECT_EQ(opciones.back(), "100 %");
    EXPECT_EQ(textoPorcentaje(65), "65 %");
}

// The accepted form is strict: digits, exactly one space and the sign, with nothing before or
// after. "1000 %" has that shape and is still refused. A refusal is an empty optional, which can't
// be confused with the 0 read from "0 %".
TEST(Porcentajes, UnTextoQueNoEsNumeroMasEspacioYPorcientoNoSeLee) {
    for (const char* texto :
         {"", " %", "%", "5%", "5  %", "a %", "-5 %", "5 % ", " 5 %", "1000 %", "5"}) {
        EXPECT_EQ(leerPorcentaje(texto), std::nullopt) << '"' << texto << '"';
    }
    EXPECT_EQ(leerPorcentaje("35 %"), 35);  // not an item, but of the items' form
}

}  // namespace
}  // namespace piramide
