// The CSV exports: quoting as RFC 4180 asks, the events of a request row by row with the names
// people read, a page write-back of half a million events streamed in pieces, and the statistics
// with every count and result.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "../LecturaCsv.h"
#include "configuracion/Ensamblado.h"
#include "modelo/TextoNumero.h"
#include "sesion/Csv.h"
#include "sesion/EstadisticasCsv.h"
#include "sesion/EventosCsv.h"
#include "sesion/Sesion.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {
namespace {

using prueba::leerCsv;
using prueba::RegistroCsv;

// One field as held in memory (campo) and as it must appear in the file (escrito). The name
// becomes the test's suffix, so it can hold only characters that GoogleTest accepts there.
struct CasoCampo {
    const char* nombre;
    std::string campo;
    std::string escrito;
};

// GoogleTest finds this by argument lookup and shows the case's name in its reports instead of the
// bytes of the struct.
void PrintTo(const CasoCampo& caso, std::ostream* os) { *os << caso.nombre; }

class CampoCsv : public testing::TestWithParam<CasoCampo> {};

// The field goes between two plain ones, so a quote left open or a comma left bare would also
// spoil "a" or "z". Reading the row back must return the original three fields.
TEST_P(CampoCsv, SeEscribeYSeLeeIgual) {
    std::string texto;
    agregarFilaCsv(texto, {"a", GetParam().campo, "z"});
    EXPECT_EQ(texto, "a," + GetParam().escrito + ",z\n");
    EXPECT_EQ(leerCsv(texto), (std::vector<RegistroCsv>{{"a", GetParam().campo, "z"}}));
}

// A comma, a quote or a line break makes the field quoted, and inner quotes are doubled. A lone
// quote therefore becomes four characters: the opening quote, the doubled one and the closing
// quote. Plain and empty fields stay bare.
INSTANTIATE_TEST_SUITE_P(
    Comillas, CampoCsv,
    testing::Values(CasoCampo{"Simple", "Leyendo palabras n°3", "Leyendo palabras n°3"},
                    CasoCampo{"Vacio", "", ""},
                    CasoCampo{"ConComa", "1,5 ciclos", "\"1,5 ciclos\""},
                    CasoCampo{"ConComillas", "el \"bloque\"", "\"el \"\"bloque\"\"\""},
                    CasoCampo{"ConSaltoDeLinea", "uno\ndos", "\"uno\ndos\""},
                    CasoCampo{"ConRetorno", "uno\r\ndos", "\"uno\r\ndos\""},
                    CasoCampo{"SoloComillas", "\"", "\"\"\"\""}),
    [](const auto& info) { return std::string(info.param.nombre); });

constexpr std::string_view kCodigo = "Lectura a Cache Código";

TEST(EventosCsv, CadaEventoEsUnaFilaConLosNombresDeLasVentanas) {
    TSesion sesion('.');
    ASSERT_TRUE(sesion.ProcesarPedido("0", kCodigo).hecho);
    const TLineaTiempo& linea = *sesion.lineaTiempo();
    std::ostringstream salida;
    escribirCabeceraEventosCsv(salida);
    // The 7 is the request number that the caller chooses; it is expected in the first column of
    // each event row.
    escribirEventosCsv(salida, linea, 7);

    const std::vector<RegistroCsv> filas = leerCsv(salida.str());
    // One row per event plus the header. It is an ASSERT because the loop below indexes the rows
    // by event.
    ASSERT_EQ(filas.size(), static_cast<size_t>(linea.cantidad()) + 1);
    EXPECT_EQ(filas[0], (RegistroCsv{"pedido", "inicio", "ciclos", "solicitante", "nivel",
                                     "operación", "descripción"}));
    bool codigo = false;
    for (int64_t i = 0; i < linea.cantidad(); ++i) {
        const TDescriptor e = linea.evento(i);
        const RegistroCsv esperada{"7",
                                   std::to_string(linea.ciclosAntes(i) + 1),
                                   std::to_string(e.ciclos),
                                   std::string(nombreVisibleNivel(e.solicitante)),
                                   std::string(nombreVisibleNivel(e.nivel)),
                                   e.operacion,
                                   e.descripcion};
        EXPECT_EQ(filas[static_cast<size_t>(i) + 1], esperada) << "evento " << i;
        codigo = codigo || filas[static_cast<size_t>(i) + 1][4] == "Cache Código";
    }
    // Makes sure that a row with the accented level name was really compared, or the check for the
    // unaccented one below would prove little.
    EXPECT_TRUE(codigo);
    // Rows end in a bare line feed, with no carriage return.
    EXPECT_EQ(salida.str().find('\r'), std::string::npos);
    EXPECT_EQ(salida.str().find("Cache Codigo"), std::string::npos);
}

// Counts what it is given and keeps none of it: the lines, the bytes and the largest piece.
class Contador final : public std::streambuf {
  public:
    int64_t lineas = 0;
    int64_t bytes = 0;
    std::streamsize mayorTrozo = 0;

  protected:
    // Receives the blocks that the stream writes in one go, so the largest count seen is the
    // largest piece handed over. Returning the full count reports success; a smaller one would
    // make the stream set badbit.
    std::streamsize xsputn(const char* texto, std::streamsize cantidad) override {
        lineas += std::count(texto, texto + cantidad, '\n');
        bytes += cantidad;
        mayorTrozo = std::max(mayorTrozo, cantidad);
        return cantidad;
    }
    // This buffer sets up no storage, so a character put singly arrives here. It is passed on to
    // xsputn to be counted as a piece of one byte. The result must differ from eof, which would
    // mean failure.
    int_type overflow(int_type caracter) override {
        if (!traits_type::eq_int_type(caracter, traits_type::eof())) {
            const char c = traits_type::to_char_type(caracter);
            xsputn(&c, 1);
        }
        return traits_type::not_eof(caracter);
    }
};

// RAM and page of 262144 words and a 1-word disk bus: evicting the written page writes it back in
// more than half a million events, which leave in pieces of tens of kilobytes.
TEST(EventosCsv, UnVolcadoDePaginaSaleEnTrozos) {
    constexpr int32_t kPalabras = 262144;
    DefinicionJerarquia d = definicionInicial();
    // With RAM and page of the same size there is room for one page, so touching a second page has
    // to evict the first.
    d.ram.tamanio = kPalabras;
    d.ram.tamBloqueVirtual = kPalabras;
    TSimulador sim(d);
    sim.SimularPedido(3, 0);  // the only page, now modified
    // Address 262144 is the first word of the second page. Reading it pushes out page 0, which the
    // write (type 3) above left modified.
    const TLineaTiempo linea = sim.SimularPedido(1, kPalabras);
    // More than two events per word of the page: over 524288.
    ASSERT_GT(linea.cantidad(), 2 * int64_t{kPalabras});

    Contador contador;
    std::ostream salida(&contador);
    escribirCabeceraEventosCsv(salida);
    escribirEventosCsv(salida, linea, 1);
    EXPECT_EQ(contador.lineas, linea.cantidad() + 1);
    // More than 20 MiB leaves in total while no single piece reaches 1 MiB, so the export cannot
    // be building the whole text before writing it.
    EXPECT_GT(contador.bytes, int64_t{20} << 20);
    EXPECT_LT(contador.mayorTrozo, std::streamsize{1} << 20);
}

TEST(EventosCsv, UnaSalidaFallidaDejaDeEscribir) {
    TSesion sesion('.');
    ASSERT_TRUE(sesion.ProcesarPedido("0", kCodigo).hecho);
    std::ostringstream salida;
    // With badbit set beforehand the stream takes no text; the export has to return without
    // writing or throwing.
    salida.setstate(std::ios::badbit);
    escribirEventosCsv(salida, *sesion.lineaTiempo(), 1);
    EXPECT_EQ(salida.str(), "");
}

// Four code reads (three misses, two of them compulsory) and a data write.
void procesarAlgunos(TSesion& sesion) {
    // Address 0 misses, 1 hits in the block just loaded, 4096 misses and displaces that block, and
    // the second 0 misses again. That last miss is not compulsory, because the block had been seen
    // before.
    for (const char* direccion : {"0", "1", "4096", "0"}) {
        ASSERT_TRUE(sesion.ProcesarPedido(direccion, kCodigo).hecho);
    }
    ASSERT_TRUE(sesion.ProcesarPedido(TPedido{3, 9}).hecho);
}

TEST(EstadisticasCsv, CadaNivelConSusContadoresYLuegoLosResultados) {
    // The window's separator and its classification of misses: the export still writes points.
    TSesion sesion(',', TConfiguracion(), true);
    procesarAlgunos(sesion);
    const std::vector<RegistroCsv> filas = leerCsv(textoEstadisticasCsv(sesion));
    // Header, one row per level, a blank line, the header of the results and 11 results: 19 rows
    // with the five levels.
    ASSERT_EQ(filas.size(), 1 + kCantNiveles + 1 + 1 + 11);
    EXPECT_EQ(filas[0],
              (RegistroCsv{"nivel", "accesos", "lecturas", "escrituras", "aciertos", "fallos",
                           "reemplazos", "escrituras al inferior", "escrituras directas",
                           "fallos obligatorios", "fallos de capacidad", "fallos de conflicto"}));
    const TSimulador& s = sesion.simulador();
    for (size_t i = 0; i < kCantNiveles; ++i) {
        const TNivelVisible& nivel = kNivelesVisibles[i];
        const EstadisticasNivel& e = s.estadisticas(nivel.nivel);
        // The three causes of miss apply to caches; for the other levels the cells stay empty
        // instead of showing 0.
        const auto causa = [&](int64_t n) { return esCache(nivel.nivel) ? std::to_string(n) : ""; };
        EXPECT_EQ(filas[1 + i],
                  (RegistroCsv{nivel.nombre, std::to_string(e.accesos), std::to_string(e.lecturas),
                               std::to_string(e.escrituras), std::to_string(e.aciertos),
                               std::to_string(e.fallos), std::to_string(e.reemplazos),
                               std::to_string(e.escriturasAlInferior),
                               std::to_string(e.escriturasDirectas), causa(e.fallosObligatorios),
                               causa(e.fallosCapacidad), causa(e.fallosConflicto)}));
    }
    EXPECT_EQ(filas[1][0], "Cache Código");
    EXPECT_EQ(filas[1][1], "4");
    EXPECT_EQ(filas[1][9], "2");  // the code cache's compulsory misses: blocks 0 and 4096
    EXPECT_EQ(filas[2][3], "1");  // the write reached the data cache
    // The blank line between the two tables reads back as a record with no fields.
    EXPECT_EQ(filas[6], RegistroCsv{});
    EXPECT_EQ(filas[7], (RegistroCsv{"resultado", "valor"}));
    const std::vector<RegistroCsv> resultados(filas.begin() + 8, filas.end());
    EXPECT_EQ(resultados,
              (std::vector<RegistroCsv>{
                  {"Tiempo medio de acceso (ciclos)", textoReal(s.tiempoMedio(), '.')},
                  {"Penalización de fallo de Cache L2 (ciclos)", "33"},
                  {"Penalización de fallo de RAM (ciclos)", "44"},
                  {"Penalización de fallo de Disco (ciclos)", "6943"},
                  {"Frecuencia de acceso a Cache L2", textoReal(s.frecuenciaL2(), '.')},
                  {"Frecuencia de acceso a RAM", textoReal(s.frecuenciaRAM(), '.')},
                  {"Velocidad de RAM (bytes por ciclo)", textoReal(s.velocidadRAM(), '.')},
                  {"Velocidad de disco (bytes por ciclo)", textoReal(s.velocidadDisco(), '.')},
                  {"Accesos a Cache L2", std::to_string(s.accesosL2())},
                  {"Accesos a RAM", std::to_string(s.accesosRAM())},
                  {"Pedidos procesados", "5"},
              }));
    // Guards the separator check: a whole-number mean would have no decimal point and could not
    // tell '.' from the session's ','.
    EXPECT_NE(resultados[0][1].find('.'), std::string::npos) << resultados[0][1];
}

TEST(EstadisticasCsv, SinClasificarLasCausasQuedanVacias) {
    TSesion sesion('.');
    procesarAlgunos(sesion);
    const std::vector<RegistroCsv> filas = leerCsv(textoEstadisticasCsv(sesion));
    ASSERT_GE(filas.size(), 1 + kCantNiveles);
    for (size_t i = 1; i <= kCantNiveles; ++i) {
        // The row must have its 12 cells before the last three, the causes, are taken from
        // position 9.
        ASSERT_EQ(filas[i].size(), 12u);
        EXPECT_EQ(RegistroCsv(filas[i].begin() + 9, filas[i].end()), (RegistroCsv{"", "", ""}));
    }
    EXPECT_EQ(filas[1][5], "3");  // the misses are counted all the same
}

}  // namespace
}  // namespace piramide
