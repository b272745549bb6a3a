/*
 * Checks how a configuration record made of text fields becomes the typed values that the
 * simulator runs on. The tests overwrite fields of a start-up record by name, pass the record to
 * definicionDesde or parametrosGeneradorDesde, and compare the numbers and policies that come out,
 * or expect std::invalid_argument when a text that is needed cannot be read. Word size and
 * frequency travel beside the record as arguments. The last test follows the whole path:
 * validation first, then conversion, then a running simulator.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "configuracion/Ensamblado.h"
#include "configuracion/Verificacion.h"
#include "modelo/Catalogo.h"
#include "modelo/Memorias.h"
#include "modelo/Organize.h"

namespace piramide {
namespace {

// An untouched record must give the same hierarchy as definicionInicial. The two are compared
// directly only for the L2 size and speed; word size and frequency are checked on both sides
// against 2 and 1000000, the values passed in here.
TEST(Ensamblado, LosValoresDeArranqueDanLaJerarquiaDeArranque) {
    const DefinicionJerarquia d = definicionDesde(TConfiguracion(), 2, 1000000);
    const DefinicionJerarquia arranque = definicionInicial();
    for (const auto* par : {&d.cacheCodigo, &d.cacheDatos, &d.cacheL2}) {
        const DefinicionCache& c = *par;
        EXPECT_EQ(textoEleccion(c.tipo), "Mapeo directo");
        EXPECT_EQ(c.tamBloque, 8);
        EXPECT_EQ(textoEleccion(c.reemplazo), "LRU");
        EXPECT_EQ(textoEleccion(c.escritAcierto), "Escritura directa");
        EXPECT_EQ(textoEleccion(c.escritFallo), "No ubicación en escritura");
    }
    EXPECT_EQ(d.cacheCodigo.tamanio, 256);
    EXPECT_EQ(d.cacheCodigo.velocidad, 2);
    EXPECT_EQ(d.cacheL2.tamanio, 512);
    EXPECT_EQ(d.cacheL2.velocidad, 4);
    EXPECT_EQ(d.cacheL2.tamanio, arranque.cacheL2.tamanio);
    EXPECT_EQ(d.cacheL2.velocidad, arranque.cacheL2.velocidad);
    EXPECT_EQ(arranque.tamPalabra, 2);
    EXPECT_EQ(arranque.frecuencia, 1000000);
    EXPECT_EQ(d.ram.tamanio, 16777216);
    EXPECT_EQ(d.ram.tamBloqueVirtual, 2048);
    EXPECT_EQ(d.ram.ciclosDireccion, 1);
    EXPECT_EQ(d.ram.ciclosLecturaDatos, 3);
    EXPECT_EQ(d.ram.ciclosEnvio, 1);
    // The enumerations are compared as integers, so their numeric values are fixed too. Here 1 is
    // what "Simple" and "Un bloque" convert to in the list test below.
    EXPECT_EQ(static_cast<int32_t>(d.ram.tipoRAM), 1);
    EXPECT_EQ(static_cast<int32_t>(d.ram.anchoBus), 1);
    EXPECT_EQ(d.disco.tamSector, 512);
    EXPECT_EQ(d.disco.sectoresPorPista, 64);
    EXPECT_EQ(d.disco.pistas, 1024);
    EXPECT_EQ(d.disco.caras, 2);
    EXPECT_EQ(d.disco.rpm, 5400);
    EXPECT_EQ(d.disco.anchoBus, 1);
    EXPECT_EQ(d.tamPalabra, 2);
    EXPECT_EQ(d.frecuencia, 1000000);
}

TEST(Ensamblado, LaCacheDeDatosDeInicio) {
    // The definition belongs to a temporary that dies at the end of this statement, so the cache
    // must not keep a reference into it. Only the data cache's definition is handed over: the
    // penalty of 17 is obtained without this test supplying an L2 or a RAM.
    const auto cache = CrearCache(definicionInicial().cacheDatos);
    EXPECT_EQ(cache->organizacion().nombre(), "Mapeo directo");
    EXPECT_EQ(cache->organizacion().escritAcierto().nombre(), "Escritura directa");
    EXPECT_EQ(cache->organizacion().escritFallo().nombre(), "No ubicación en escritura");
    EXPECT_EQ(cache->PenalizacionFallo(), 17);
}

TEST(Ensamblado, LasListasSeConviertenEnSusValores) {
    const std::vector<std::pair<const char*, int32_t>> tipos = {
        {"Simple", 1}, {"Bus más ancho", 2}, {"Agrupada en bancos", 3}};
    // The value is the position in the list, not the divisor of the fraction: "Cuarto bloque"
    // gives 3, not 4.
    const std::vector<std::pair<const char*, int32_t>> buses = {
        {"Un bloque", 1}, {"Medio bloque", 2}, {"Cuarto bloque", 3}};
    // Here the value is the width in words and not the position: "4 palabras" is the third item
    // and gives 4.
    const std::vector<std::pair<const char*, int32_t>> discos = {
        {"1 palabra", 1}, {"2 palabras", 2}, {"4 palabras", 4}, {"8 palabras", 8}};
    for (const auto& [texto, valor] : tipos) {
        TConfiguracion c;
        c.asignar("CRAMTipo", texto);
        EXPECT_EQ(static_cast<int32_t>(definicionDesde(c, 2, 1000000).ram.tipoRAM), valor) << texto;
    }
    for (const auto& [texto, valor] : buses) {
        TConfiguracion c;
        // The RAM type stays at its start-up choice, so the bus text is converted even when the
        // type is not the one with a wider bus.
        c.asignar("CRAMBus", texto);
        EXPECT_EQ(static_cast<int32_t>(definicionDesde(c, 2, 1000000).ram.anchoBus), valor) << texto;
    }
    for (const auto& [texto, valor] : discos) {
        TConfiguracion c;
        c.asignar("CDiscoBus", texto);
        EXPECT_EQ(definicionDesde(c, 2, 1000000).disco.anchoBus, valor) << texto;
    }
}

// The write policies recorded for the code cache are overridden during conversion, whatever they
// say. One policy of the data cache and one of the L2 are changed as well, to show that the
// override stops at the code cache.
TEST(Ensamblado, LaCacheDeCodigoSiempreEscribeDirectoSinUbicar) {
    TConfiguracion c;
    c.asignar("CCodPolEscAcierto", "Post escritura");
    c.asignar("CCodPolEscFallo", "Ubicación en escritura");
    c.asignar("CDatosPolEscAcierto", "Post escritura");
    c.asignar("CL2PolEscFallo", "Ubicación en escritura");
    const DefinicionJerarquia d = definicionDesde(c, 2, 1000000);
    EXPECT_EQ(textoEleccion(d.cacheCodigo.escritAcierto), "Escritura directa");
    EXPECT_EQ(textoEleccion(d.cacheCodigo.escritFallo), "No ubicación en escritura");
    EXPECT_EQ(textoEleccion(d.cacheDatos.escritAcierto), "Post escritura");
    EXPECT_EQ(textoEleccion(d.cacheL2.escritFallo), "Ubicación en escritura");
}

TEST(Ensamblado, LasViasSoloSeLeenEnUnaAsociativaPorConjuntos) {
    TConfiguracion c;
    c.asignar("ECodVias", "");  // ignored by a direct-mapped cache
    c.asignar("CDatosTipo", "Asociativa por conjuntos");
    c.asignar("EDatosVias", "2");
    c.asignar("CDatosPolReemplazo", "Pseudoaleatoria");
    // Word size and frequency differ from the start-up 2 and 1000000, so a conversion that ignored
    // its arguments would fail below.
    const DefinicionJerarquia d = definicionDesde(c, 4, 2000000);
    EXPECT_EQ(textoEleccion(d.cacheDatos.tipo), "Asociativa por conjuntos");
    EXPECT_EQ(d.cacheDatos.vias, 2);
    EXPECT_EQ(textoEleccion(d.cacheDatos.reemplazo), "Pseudoaleatoria");
    EXPECT_EQ(d.tamPalabra, 4);
    EXPECT_EQ(d.frecuencia, 2000000);
}

// Covers a number that is not one, an item outside its list, an empty choice and an empty number.
// All must end in the same exception type, so a caller needs a single handler.
TEST(Ensamblado, UnTextoIlegibleSeRechazaConUnMensaje) {
    for (const auto& [campo, texto] : std::vector<std::pair<const char*, const char*>>{
             {"ECodTamanio", "x"}, {"CRAMTipo", "Otra"}, {"CDiscoBus", ""}, {"EDiscoRPM", ""}}) {
        TConfiguracion c;
        c.asignar(campo, texto);
        EXPECT_THROW(definicionDesde(c, 2, 1000000), std::invalid_argument) << campo;
    }
}

TEST(Ensamblado, LosPorcentajesSeDividenPorCien) {
    const std::vector<std::pair<const char*, double>> casos = {
        {"0 %", 0.0}, {"5 %", 0.05}, {"35 %", 0.35}, {"100 %", 1.0}};
    for (const auto& [texto, valor] : casos) {
        TConfiguracion c;
        c.asignar("CPCC", texto);
        c.asignar("CPL", texto);
        c.asignar("CGRepeticion", texto);
        // The mode is still the start-up one, which does not use the repetition share, yet a
        // readable share is converted all the same: "35 %" gives 0.35 in the three proportions.
        const ParametrosGenerador p = parametrosGeneradorDesde(c);
        EXPECT_DOUBLE_EQ(p.proporcionCodigo, valor) << texto;
        EXPECT_DOUBLE_EQ(p.proporcionLectura, valor) << texto;
        EXPECT_DOUBLE_EQ(p.proporcionRepeticion, valor) << texto;
    }
    const ParametrosGenerador arranque = parametrosGeneradorDesde(TConfiguracion());
    EXPECT_EQ(arranque.modo, ModoGenerador::Azar);
    EXPECT_DOUBLE_EQ(arranque.proporcionCodigo, 0.1);
    EXPECT_DOUBLE_EQ(arranque.proporcionLectura, 0.9);
    EXPECT_DOUBLE_EQ(arranque.proporcionRepeticion, 0.5);
}

TEST(Ensamblado, ElModoSecuencialLeeInicioEIncremento) {
    TConfiguracion c;
    c.seleccionar(ModoGenerador::Secuenciales);
    c.asignar("EGInicio", "40");
    // An increment of zero goes through the conversion as it is and does not throw.
    c.asignar("EGIncremento", "0");
    const ParametrosGenerador p = parametrosGeneradorDesde(c);
    EXPECT_EQ(p.modo, ModoGenerador::Secuenciales);
    EXPECT_EQ(p.inicio, 40);
    EXPECT_EQ(p.incremento, 0);
}

TEST(Ensamblado, UnPorcentajeQueElModoNoUsaPuedeSerCualquierTexto) {
    TConfiguracion c;
    // An unreadable repetition share becomes 0.0 while the mode does not need it. The same record
    // throws once the mode is Repeticiones, so the mode decides whether the text is an error.
    c.asignar("CGRepeticion", "");
    EXPECT_DOUBLE_EQ(parametrosGeneradorDesde(c).proporcionRepeticion, 0.0);
    c.seleccionar(ModoGenerador::Repeticiones);
    EXPECT_THROW(parametrosGeneradorDesde(c), std::invalid_argument);

    TConfiguracion archivo;
    archivo.seleccionar(ModoGenerador::Archivo);
    // In file mode even the share of requests for the code cache goes unused, so "x" must not
    // throw. The value it yields is left unchecked.
    archivo.asignar("CPCC", "x");
    EXPECT_NO_THROW(parametrosGeneradorDesde(archivo));
}

// The digits are cut, never rounded: "12,34567" gives "12,3456", where rounding would give
// "12,3457". With an exponent only the digits between the comma and the E are cut, so "1,5E-7" has
// nothing to lose.
TEST(Ensamblado, TruncarDejaCuatroCaracteresDespuesDeLaComa) {
    const std::vector<std::pair<const char*, const char*>> casos = {
        {"2,94912", "2,9491"},
        {"0,333333333333333", "0,3333"},
        {"12,34567", "12,3456"},
        {"12,3456", "12,3456"},
        {"0,4", "0,4"},
        {"5555", "5555"},
        {"2.94912", "2.94912"},  // only a comma counts
        {"1,5E-7", "1,5E-7"},
        {"1,23456E-7", "1,2345E-7"},  // the exponent stays, or the value would read 1,2345
        {"4,65661287307739E-10", "4,6566E-10"},
        {"", ""},
        {",123456", ",1234"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(truncar(texto), esperado) << texto;
}

// The largest fully associative levels validation accepts, with word-sized blocks and pages over
// a disk of about two thousand million words: assembly allocates nothing per line, and the levels
// grow by one block or page per miss, never beyond what they hold.
TEST(Ensamblado, LaJerarquiaMasGrandeAceptadaSeEnsamblaYCreceSoloConLoQueGuarda) {
    // The disk has 1 x 1024 x 65536 x 31 = 2080374784 words, which fits in an int32_t. With 32
    // faces the product would be 2147483648, one more than the type can hold.
    TConfiguracion c;
    for (const auto& [campo, valor] : {std::pair{"EDiscoTamSector", "1"},
                                       {"EDiscoSectores", "1024"},
                                       {"EDiscoPistas", "65536"},
                                       {"EDiscoCaras", "31"},
                                       {"ERAMTamVirtual", "1"},
                                       {"ERAMTamanio", "1016800"}}) {
        ASSERT_TRUE(c.asignar(campo, valor)) << campo;
    }
    for (const char* p : {"Cod", "Datos", "L2"}) {
        const std::string pagina = p;
        ASSERT_TRUE(c.asignar("C" + pagina + "Tipo", "Asociativa total"));
        ASSERT_TRUE(c.asignar("E" + pagina + "TamBloque", "1"));
        ASSERT_TRUE(c.asignar("E" + pagina + "Tamanio", "1016800"));
    }
    // The record must pass validation with the same word size and frequency used to assemble it;
    // otherwise the test would say nothing about accepted sizes.
    ASSERT_TRUE(VerificarValores(c, 1, 1000000).empty());

    TSimulador simulador(definicionDesde(c, 1, 1000000));
    EXPECT_TRUE(simulador.cacheL2().bloquesResidentes().empty());
    // The last address is 1999 x 1000003 = 1999005997, inside the disk and the int32_t range.
    // There is little room to raise the count: i = 2081 would already pass the end of the disk,
    // and i = 2148 would overflow the multiplication.
    constexpr int32_t kPedidos = 2000;
    for (int32_t i = 0; i < kPedidos; ++i) {
        // Spread over the whole disk, so each request is a new block and a new page.
        simulador.SimularPedidoCiclos(2, i * 1000003);
    }
    // Requests of type 2 go through the data cache and leave the code cache empty. The 2000
    // distinct blocks are far fewer than the 1016800 each level holds, so nothing is evicted and
    // the resident count equals the number of misses.
    EXPECT_EQ(simulador.cacheDatos().bloquesResidentes().size(), size_t{kPedidos});
    EXPECT_EQ(simulador.cacheL2().bloquesResidentes().size(), size_t{kPedidos});
    EXPECT_EQ(simulador.ram().paginasResidentes().size(), size_t{kPedidos});
    EXPECT_TRUE(simulador.cacheCodigo().bloquesResidentes().empty());
}

}  // namespace
}  // namespace piramide
