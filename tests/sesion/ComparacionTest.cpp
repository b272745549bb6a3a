// The comparison table: which rows it has, and which values of a row it marks as the best.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "../LecturaCsv.h"
#include "sesion/Comparacion.h"
#include "sesion/ComparacionTexto.h"
#include "sesion/TextoMedida.h"

namespace piramide {
namespace {

// A run with the given mean time whose data cache had the given accesses and hits (the rest
// misses), and every other count zero.
TMedidasCorrida corrida(double tiempo, int64_t accesosDatos = 0, int64_t aciertosDatos = 0) {
    TMedidasCorrida c;
    // The name follows from the time (12.5 gives "c1250"), so runs with equal times share it.
    // Tests that look at names set their own.
    c.nombre = "c" + std::to_string(static_cast<int64_t>(tiempo * 100));
    c.tiempoMedio = tiempo;
    c.cantPedidos = accesosDatos;
    // A reference, so the counts are written into the run that is returned.
    EstadisticasNivel& datos = c.niveles[static_cast<size_t>(Nivel::CacheDatos)];
    datos.accesos = accesosDatos;
    datos.aciertos = aciertosDatos;
    // Needs hits no greater than accesses; otherwise the misses would be negative.
    datos.fallos = accesosDatos - aciertosDatos;
    return c;
}

// Finds a row by its exact label, or gives nullptr if the table lacks it. The pointer leads into
// `comparacion`, so a caller that reads the row must keep the table in a variable; with a
// temporary, the result can just be compared with nullptr.
const TFilaComparacion* fila(const TComparacion& comparacion, const std::string& medida) {
    for (const TFilaComparacion& f : comparacion.filas) {
        if (f.medida == medida) return &f;
    }
    return nullptr;
}

// One case of the table: the runs to compare, the row to look at, and what that row must show.
// `textos` and `mejores` have one entry for each run, in the order of `corridas`.
struct CasoMejor {
    const char* nombre;
    std::vector<TMedidasCorrida> corridas;
    const char* medida;
    std::vector<std::string> textos;  // as the table shows them, with '.'
    std::vector<bool> mejores;
};

class MejorDeLaFila : public ::testing::TestWithParam<CasoMejor> {};

TEST_P(MejorDeLaFila, MarcaLosValoresQueSonLosMejores) {
    const CasoMejor& caso = GetParam();
    const TComparacion comparacion = comparar(caso.corridas);
    // One name for each run, including runs that share a name, as the two of TasaMayor do: they
    // must not be merged.
    ASSERT_EQ(comparacion.nombres.size(), caso.corridas.size());
    const TFilaComparacion* f = fila(comparacion, caso.medida);
    ASSERT_NE(f, nullptr) << caso.medida;
    std::vector<std::string> textos;
    // Goes through the values the row really has, so a row with one too many or too few differs
    // from the expected texts.
    for (size_t i = 0; i < f->valores.size(); ++i) textos.push_back(textoValor(*f, i, '.'));
    EXPECT_EQ(textos, caso.textos);
    EXPECT_EQ(f->mejores, caso.mejores);
}

// Rates come from the counts: 80 hits in 100 accesses are 80, and 1 in 8 is 12.5. With no accesses
// there is no rate, so the text is empty and the run cannot be the best; if no run has a rate,
// none is marked. Misses are the accesses less the hits, and the fewest win: 20, 10, 10 and 30
// mark both tens. Accesses and hits have no better direction, so their rows carry no mark.
INSTANTIATE_TEST_SUITE_P(Casos, MejorDeLaFila,
                         ::testing::Values(CasoMejor{"TiempoMenor",
                                                     {corrida(12.5), corrida(10.25), corrida(11)},
                                                     "Tiempo medio de acceso (ciclos)",
                                                     {"12.5", "10.25", "11"},
                                                     {false, true, false}},
                                           CasoMejor{"EmpateMarcaTodos",
                                                     {corrida(10), corrida(12), corrida(10)},
                                                     "Tiempo medio de acceso (ciclos)",
                                                     {"10", "12", "10"},
                                                     {true, false, true}},
                                           CasoMejor{"TasaMayor",
                                                     {corrida(1, 100, 80), corrida(1, 100, 90)},
                                                     "Cache Datos: tasa de aciertos (%)",
                                                     {"80", "90"},
                                                     {false, true}},
                                           CasoMejor{"TasaSinAccesosNoCuenta",
                                                     {corrida(1, 0, 0), corrida(1, 8, 1)},
                                                     "Cache Datos: tasa de aciertos (%)",
                                                     {"", "12.5"},
                                                     {false, true}},
                                           CasoMejor{"FallosMenoresEntreCuatro",
                                                     {corrida(1, 100, 80), corrida(1, 100, 90),
                                                      corrida(1, 100, 90), corrida(1, 100, 70)},
                                                     "Cache Datos: fallos",
                                                     {"20", "10", "10", "30"},
                                                     {false, true, true, false}},
                                           CasoMejor{"AccesosSinMejor",
                                                     {corrida(1, 100, 80), corrida(1, 200, 90)},
                                                     "Cache Datos: accesos",
                                                     {"100", "200"},
                                                     {false, false}},
                                           CasoMejor{"AciertosSinMejor",
                                                     {corrida(1, 100, 80), corrida(1, 200, 90)},
                                                     "Cache Datos: aciertos",
                                                     {"80", "90"},
                                                     {false, false}},
                                           CasoMejor{"NingunaTieneTasa",
                                                     {corrida(1), corrida(2)},
                                                     "Cache L2: tasa de aciertos (%)",
                                                     {"", ""},
                                                     {false, false}}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Comparacion, LasCausasDeLosFallosSoloCuandoSeClasificaron) {
    std::vector<TMedidasCorrida> corridas = {corrida(1), corrida(2)};
    // With no run classified the row is absent altogether, rather than present with empty values.
    EXPECT_EQ(fila(comparar(corridas), "Cache L2: fallos de conflicto"), nullptr);
    EXPECT_EQ(fila(comparar(corridas), "RAM: fallos de conflicto"), nullptr);
    // A single classified run is enough for the row to appear.
    corridas[1].clasificaFallos = true;
    corridas[1].niveles[static_cast<size_t>(Nivel::CacheL2)].fallosConflicto = 3;
    // Kept in a variable because `conflicto` points into it.
    const TComparacion comparacion = comparar(corridas);
    const TFilaComparacion* conflicto = fila(comparacion, "Cache L2: fallos de conflicto");
    // Stops here if the row is missing, since the checks below dereference the pointer.
    ASSERT_NE(conflicto, nullptr);
    // The run that did not classify them has no value, and so is not the best with 0.
    EXPECT_EQ(textoValor(*conflicto, 0, '.'), "");
    // With 3 conflict misses the second run is the best because it is the sole one with a value,
    // although fewer is better and the other run's count is 0.
    EXPECT_EQ(conflicto->mejores, (std::vector<bool>{false, true}));
    // The RAM has no such row even when a run was classified.
    EXPECT_EQ(fila(comparacion, "RAM: fallos de conflicto"), nullptr);
}

TEST(Comparacion, ElSeparadorSoloCambiaLosReales) {
    const TComparacion comparacion = comparar({corrida(12.5, 1000, 1000), corrida(3, 0, 0)});
    EXPECT_EQ(textoValor(*fila(comparacion, "Tiempo medio de acceso (ciclos)"), 0, ','), "12,5");
    // A count has no decimals to separate and no grouping of thousands, so it reads the same with
    // either separator.
    EXPECT_EQ(textoValor(*fila(comparacion, "Cache Datos: accesos"), 0, ','), "1000");
}

// The line of texto that starts with inicio, and the character (not byte) where fin ends in it.
size_t finEnLinea(const std::string& texto, const std::string& inicio, const std::string& fin) {
    // Takes the first place where `inicio` appears in the whole text, so it must not occur earlier
    // in another line. Both `inicio` and `fin` have to be present, or the positions below mean
    // nothing.
    const size_t desde = texto.find(inicio);
    const std::string linea = texto.substr(desde, texto.find('\n', desde) - desde);
    const std::string antes = linea.substr(0, linea.find(fin) + fin.size());
    return static_cast<size_t>(std::count_if(antes.begin(), antes.end(), [](char c) {
        // In UTF-8 the bytes that continue a character have 10 as their top two bits. Leaving them
        // out counts characters: the "ó" of "Código" takes two bytes and counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

TEST(ComparacionTexto, ElTextoAlineaLasColumnasYMarcaLosMejores) {
    std::vector<TMedidasCorrida> corridas = {corrida(12.5, 10, 5), corrida(7, 10, 9)};
    // A long name and a one-letter name, so the columns cannot line up just because the headings
    // have equal widths.
    corridas[0].nombre = "grande.json";
    corridas[1].nombre = "b";
    // A wide count in the row whose label has an accent: if the padding were worked out in bytes,
    // this line would be shifted by one.
    corridas[0].niveles[static_cast<size_t>(Nivel::CacheCodigo)].accesos = 123456;
    const std::string texto = textoComparacion(comparar(corridas), '.');
    EXPECT_TRUE(texto.starts_with("Medida ")) << texto;
    // A name ends where its values' marks stand; the accented level name counts as many
    // characters as it shows, so its line lines up too.
    const size_t columna = finEnLinea(texto, "Medida", "grande.json") + 1;
    // Reals with three decimals, counts whole.
    EXPECT_EQ(finEnLinea(texto, "Tiempo medio", "12.500") + 1, columna);
    // Both sides of the comparison add one, so what is checked is that the last digit falls under
    // the last letter of the name.
    EXPECT_EQ(finEnLinea(texto, "Cache Código: accesos", "123456") + 1, columna);
    // The slower run has no mark, and blanks fill its place so that the next column still starts
    // where it should.
    EXPECT_NE(texto.find("12.500   "), std::string::npos);
    // In the last column the mark is followed directly by the line end.
    EXPECT_NE(texto.find(" 7.000*\n"), std::string::npos);
    // 9 hits in 10 accesses.
    EXPECT_NE(texto.find(" 90.000*\n"), std::string::npos);  // the data cache's hit rate
    // The legend that explains the asterisk closes the text, on a line of its own.
    EXPECT_TRUE(texto.ends_with(std::string("\n") + kLeyendaMejor + "\n"));
}

// The sum of many requests' cycles leaves noise in the last digits: the table hides it, with the
// separator asked for; the CSV keeps every digit.
TEST(ComparacionTexto, LosRealesSeLeenConDecimalesFijos) {
    // The first time carries noise in its thirteenth decimal, as a long sum would; the second is
    // shorter than three decimals and must be filled up to 19,900.
    std::vector<TMedidasCorrida> corridas = {corrida(38.7750000000001, 10, 5),
                                             corrida(19.9, 10, 9)};
    corridas[0].nombre = "a";
    corridas[1].nombre = "b";
    const TComparacion comparacion = comparar(corridas);
    const std::string texto = textoComparacion(comparacion, ',');
    EXPECT_NE(texto.find("38,775 "), std::string::npos) << texto;
    EXPECT_NE(texto.find("19,900*"), std::string::npos) << texto;
    // The values here, with three decimals, give at most three zeros in a row, so four would be
    // digits of the noise showing through.
    EXPECT_EQ(texto.find("0000"), std::string::npos) << texto;
    // The CSV takes no separator: it keeps the point even though the table was written with a
    // comma.
    EXPECT_NE(csvComparacion(comparacion).find("38.7750000000001"), std::string::npos);
}

TEST(TextoMedida, DecimalesFijosYSeparador) {
    // Rounds to the third decimal: 5261.2365 and a little more gives 5261.237. A value that rounds
    // to zero loses its sign, so -0.0001 is "0.000" and not "-0.000". A large value gets neither
    // grouping nor an exponent.
    const std::tuple<double, char, const char*> casos[] = {
        {5261.23650000002, '.', "5261.237"}, {5261.2332, ',', "5261,233"}, {0.0, '.', "0.000"},
        {-0.0001, '.', "0.000"},             {-2.5, ',', "-2,500"},        {1e9, '.', "1000000000.000"},
    };
    for (const auto& [valor, separador, texto] : casos)
        EXPECT_EQ(textoMedida(valor, separador), texto) << valor;
    // A value that is not a number gives an empty text, as a measure without a value does in the
    // table.
    EXPECT_EQ(textoMedida(std::nan(""), '.'), "");
}

// The axis starts at zero, so a rounding difference stays flat; a series' warm-up can be left out
// of its top.
TEST(TextoMedida, ElEjeNoAgrandaElRedondeo) {
    // The top is the largest value plus a tenth, about 5787, so the gap of 0.004 between the two
    // values is too small to see.
    EXPECT_EQ(rangoEjeMedidas({{5261.233, 5261.237}}),
              std::make_pair(0.0, 5261.237 * 1.1));
    // Ten values in each series: leaving out the first 0.3 skips three, and the largest left are
    // 40 here and 25 in `otra`. The top is then 40 * 1.1 = 44; with the warm-up it would be 11000.
    const std::vector<double> media = {10000, 500, 60, 40, 39, 38.8, 38.8, 38.8, 38.8, 38.8};
    const std::vector<double> otra = {9000, 300, 40, 25, 20, 19.9, 19.9, 19.9, 19.9, 19.9};
    const auto [abajo, arriba] = rangoEjeMedidas({media, otra}, 0.3);
    EXPECT_EQ(abajo, 0.0);
    EXPECT_DOUBLE_EQ(arriba, 40 * 1.1);
    // With no series, or with nothing above zero, the axis goes from 0 to 1, so its height is not
    // zero.
    EXPECT_EQ(rangoEjeMedidas({}), std::make_pair(0.0, 1.0));
    EXPECT_EQ(rangoEjeMedidas({{0.0, 0.0}}), std::make_pair(0.0, 1.0));
    // The bottom leaves zero when a value is negative, and then it is that value, with no margin
    // added.
    EXPECT_EQ(rangoEjeMedidas({{-3.0, 2.0}}).first, -3.0);
}

TEST(ComparacionTexto, ElCsvTieneUnaFilaPorMedidaYLosMejoresPorNombre) {
    std::vector<TMedidasCorrida> corridas = {corrida(10, 4, 2), corrida(10, 4, 3)};
    // The comma in the name would split the field if the CSV did not quote it; read back, it must
    // be one field again.
    corridas[0].nombre = "a, con coma.json";
    corridas[1].nombre = "b.json";
    const TComparacion comparacion = comparar(corridas);
    const auto registros = prueba::leerCsv(csvComparacion(comparacion));
    // The header and one record for each row of the table, so the quoted name has not added fields
    // that pass for records.
    ASSERT_EQ(registros.size(), comparacion.filas.size() + 1);
    EXPECT_EQ(registros[0],
              (prueba::RegistroCsv{"medida", "criterio", "a, con coma.json", "b.json", "mejor"}));
    // Both runs take 10 cycles. A tie puts both names in the last field, joined by "; ", in the
    // order of the runs.
    EXPECT_EQ(registros[1], (prueba::RegistroCsv{"Tiempo medio de acceso (ciclos)", "menor", "10",
                                                 "10", "a, con coma.json; b.json"}));
    const auto tasa = std::find_if(registros.begin(), registros.end(), [](const auto& r) {
        return r[0] == "Cache Datos: tasa de aciertos (%)";
    });
    // Must hold before the iterator is dereferenced below.
    ASSERT_NE(tasa, registros.end());
    // 2 hits in 4 accesses are 50 and 3 in 4 are 75; here the larger value wins, as the field
    // "mayor" says.
    EXPECT_EQ(*tasa, (prueba::RegistroCsv{"Cache Datos: tasa de aciertos (%)", "mayor", "50", "75",
                                          "b.json"}));
}

TEST(Comparacion, LasMedidasDeUnaSesionSonSusEstadisticas) {
    TSesion sesion('.', TConfiguracion(), true);
    // 7 and 64 have no common factor, so the 40 requests go to 40 different addresses. The ASSERT
    // ends the test at the first request that is not carried out.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(sesion.ContarPedido({2, (i * 7) % 64}).hecho);
    // Comes after the last request and before the measures are taken, so what is compared below
    // belongs to all 40.
    sesion.actualizarResultados();
    const TMedidasCorrida m = medidasDe("inicial", sesion);
    EXPECT_EQ(m.nombre, "inicial");
    EXPECT_EQ(m.cantPedidos, 40);
    // Compared exactly, without a tolerance: the measure must be the simulator's own value and not
    // one worked out again with another rounding.
    EXPECT_EQ(m.tiempoMedio, sesion.simulador().tiempoMedio());
    EXPECT_TRUE(m.clasificaFallos);
    const auto& datos = m.niveles[static_cast<size_t>(Nivel::CacheDatos)];
    EXPECT_EQ(datos.accesos, sesion.simulador().estadisticas(Nivel::CacheDatos).accesos);
    EXPECT_EQ(datos.fallos, sesion.simulador().estadisticas(Nivel::CacheDatos).fallos);
    // Keeps the two comparisons above from passing with zeros on both sides.
    EXPECT_GT(datos.fallos, 0);
}

}  // namespace
}  // namespace piramide
