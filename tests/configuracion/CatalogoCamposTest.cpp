/*
 * Holds the catalogue of fields to the other places that describe the same fields: the names and
 * start-up values of TConfiguracion, the option lists of the model and the tables of the help
 * page. A field's row, found by name, drives the rest: textoParaCampo compares a text with the
 * row's options, ignoring case and accents, and escribirCampo stores the option found or returns a
 * message. The help page is checked by building its tables again from the rows and comparing them
 * with the file. A new or changed field therefore has to agree in the catalogue, the registry and
 * the page before these tests pass.
 */
#include "configuracion/CatalogoCampos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "configuracion/CampoEscrito.h"
#include "configuracion/Configuracion.h"
#include "configuracion/TextoPlegado.h"
#include "modelo/Catalogo.h"

namespace piramide {
namespace {

// Rows and names are compared index by index, so the sizes must match first; that check is fatal
// to keep the loop inside both lists.
TEST(CatalogoCampos, UnaFilaPorCampoDelRegistroEnSuOrden) {
    const auto campos = camposConfiguracion();
    const auto& nombres = TConfiguracion::nombres();
    ASSERT_EQ(campos.size(), nombres.size());
    const TConfiguracion inicial;
    std::set<std::string_view> vistos;
    for (size_t i = 0; i < campos.size(); ++i) {
        EXPECT_EQ(campos[i].nombre, nombres[i]);
        // insert gives false in second when the name was already there, which is how a repeated
        // row is found.
        EXPECT_TRUE(vistos.insert(campos[i].nombre).second) << campos[i].nombre;
        EXPECT_EQ(inicial[campos[i].nombre], campos[i].inicial);
        EXPECT_FALSE(campos[i].titulo.empty()) << campos[i].nombre;
        EXPECT_FALSE(campos[i].ayuda.empty()) << campos[i].nombre;
        // Addresses are compared, not contents: the lookup must return the row of the catalogue
        // itself, so camposConfiguracion has to give access to that one table and not a fresh
        // copy.
        EXPECT_EQ(campoConfiguracion(campos[i].nombre), &campos[i]);
    }
    // The two lookups differ on an unknown name: campoConfiguracion returns null, for names that
    // come from outside, while campoDe throws, for names the code takes for granted.
    EXPECT_EQ(campoConfiguracion("ENada"), nullptr);
    EXPECT_THROW(campoDe("ENada"), std::out_of_range);
}

// A list starts at one of its items, or empty: the code cache's write lists hold nothing.
TEST(CatalogoCampos, LasListasEmpiezanEnUnaDeSusOpciones) {
    for (const TCampo& c : camposConfiguracion()) {
        // A field that is no list must carry no options either, so having options and being a list
        // mean the same.
        if (!c.esLista()) {
            EXPECT_TRUE(c.opciones.empty()) << c.nombre;
            continue;
        }
        ASSERT_FALSE(c.opciones.empty()) << c.nombre;
        const bool esOpcion =
            std::find(c.opciones.begin(), c.opciones.end(), c.inicial) != c.opciones.end();
        // The empty start is allowed on the code cache's page alone; an empty text in a list of
        // another page fails here.
        EXPECT_TRUE(esOpcion || (c.inicial.empty() && c.pagina == Pagina::CacheCodigo))
            << c.nombre;
    }
    EXPECT_EQ(campoDe("CCodPolEscAcierto").inicial, "");
    EXPECT_EQ(campoDe("CL2PolEscFallo").inicial, "No ubicación en escritura");
}

TEST(CatalogoCampos, LasOpcionesSonLasDelModelo) {
    // Length, order and spelling all have to agree, so an option added to the model has to show in
    // the catalogue at the same place.
    EXPECT_TRUE(std::ranges::equal(campoDe("CL2Tipo").opciones, opcionesOrganizacion()));
    EXPECT_TRUE(std::ranges::equal(campoDe("CDatosPolReemplazo").opciones, opcionesReemplazo()));
    EXPECT_TRUE(std::ranges::equal(campoDe("CRAMBus").opciones, opcionesBusRAM()));
    EXPECT_TRUE(std::ranges::equal(campoDe("CDiscoBus").opciones, opcionesBusDisco()));
    EXPECT_TRUE(std::ranges::equal(campoDe("CPCC").opciones, opcionesPorcentaje()));
}

// The window's sweep list: every number of the cache, RAM and disk pages; the sizes in words or
// bytes get a log2 axis.
TEST(CatalogoCampos, LosCamposDeUnBarrido) {
    std::vector<std::string_view> barribles;
    for (const TCampo& c : camposConfiguracion()) {
        if (c.barrible) barribles.push_back(c.nombre);
        // Ties the flag of each row to a rule, whole number outside the generator's page, in both
        // directions: a flag missing and a flag too many both fail.
        EXPECT_EQ(c.barrible, c.tipo == TipoCampo::Natural && c.pagina != Pagina::Generador)
            << c.nombre;
    }
    // The rule above would still hold if a row lost both its kind and its flag; the fixed count
    // catches that. Adding a numeric field to these pages means raising it.
    EXPECT_EQ(barribles.size(), 22u);
    EXPECT_TRUE(campoDe("EL2Tamanio").esTamanio());
    EXPECT_TRUE(campoDe("EDiscoTamSector").esTamanio());
    // Speed and ways are whole numbers that can be swept, but they are not sizes.
    EXPECT_FALSE(campoDe("EL2Velocidad").esTamanio());
    EXPECT_FALSE(campoDe("EL2Vias").esTamanio());
    // The page's title goes in front because the three caches share field titles; without it their
    // sizes could not be told apart.
    EXPECT_EQ(tituloCompleto(campoDe("ECodTamanio")), "Cache Código: Tamaño (Palabras)");
    EXPECT_EQ(tituloCompleto(campoDe("EDiscoRPM")), "Disco: RPM");
}

TEST(CatalogoCampos, LosCamposDeCadaCache) {
    for (const Pagina p : {Pagina::CacheCodigo, Pagina::CacheDatos, Pagina::CacheL2}) {
        const TCamposCache& c = camposCache(p);
        // All eight names are checked against the page asked for, so a name copied from another
        // cache's row is caught even though the field exists.
        for (const std::string_view nombre :
             {c.tipo, c.vias, c.tamanio, c.tamBloque, c.velocidad, c.reemplazo, c.escritAcierto,
              c.escritFallo}) {
            // Fatal, because campoDe on the next line throws for an unknown name.
            ASSERT_NE(campoConfiguracion(nombre), nullptr) << nombre;
            EXPECT_EQ(campoDe(nombre).pagina, p) << nombre;
        }
    }
    EXPECT_EQ(camposCache(Pagina::CacheL2).vias, "EL2Vias");
    // A page that is no cache has no such set of fields, and asking for one is an error and not an
    // empty result.
    EXPECT_THROW(camposCache(Pagina::RAM), std::invalid_argument);
}

// The folding must work on whole UTF-8 letters and not on single bytes: Á is the two bytes C3 81
// and becomes the one byte of a, so the result can be shorter than the input.
TEST(TextoPlegado, SinMayusculasNiTildesPeroConEnie) {
    EXPECT_EQ(sinMayusculasNiTildes("Bus MÁS Ancho"), "bus mas ancho");
    EXPECT_EQ(sinMayusculasNiTildes("ÁÉÍÓÚÜ áéíóúü"), "aeiouu aeiouu");
    EXPECT_EQ(sinMayusculasNiTildes("AÑO año"), "año año");  // ñ stays apart from n
    EXPECT_EQ(sinMayusculasNiTildes("10 %"), "10 %");
    EXPECT_EQ(sinMayusculasNiTildes("\xC3"), "\xC3");  // a cut sequence stays as it was
}

// One text offered to a field and the text it should be taken as. A null tomado differs from an
// empty one, which means that the empty text is accepted.
struct CasoTexto {
    const char* campo;
    const char* dado;
    const char* tomado;  // nullptr: refused
};

class TextoDeUnCampo : public testing::TestWithParam<CasoTexto> {};

TEST_P(TextoDeUnCampo, SeTomaComoSuOpcionOSeRechaza) {
    const CasoTexto& caso = GetParam();
    const TTextoCampo leido = textoParaCampo(campoDe(caso.campo), caso.dado);
    // For a refusal only the flag is checked; the test expects nothing of the text that comes with
    // it.
    if (caso.tomado == nullptr) {
        EXPECT_TRUE(leido.rechazado);
    } else {
        EXPECT_FALSE(leido.rechazado);
        EXPECT_EQ(leido.texto, caso.tomado);
    }
}

// No name function is given, so gtest numbers the cases from 0, and inserting one in the middle
// renames those after it. The refusals mark the limits of the tolerance: part of an option, an
// extra or missing space, a share that is not in the list and ñ in place of n are not forgiven.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoDeUnCampo,
    testing::Values(CasoTexto{"CL2Tipo", "Asociativa total", "Asociativa total"},
                    CasoTexto{"CL2Tipo", "asociativa TOTAL", "Asociativa total"},
                    CasoTexto{"CRAMTipo", "Bus mas ancho", "Bus más ancho"},
                    CasoTexto{"CDatosPolEscFallo", "NO UBICACIÓN EN ESCRITURA",
                              "No ubicación en escritura"},
                    CasoTexto{"CPCC", "35 %", "35 %"},
                    CasoTexto{"CCodPolEscAcierto", "", ""},      // the window leaves it empty
                    CasoTexto{"ECodTamanio", "abc", "abc"},      // validation judges numbers
                    CasoTexto{"EGArchivo", "Traza.TXT", "Traza.TXT"},
                    CasoTexto{"CL2Tipo", "Asociativa", nullptr},
                    CasoTexto{"CL2Tipo", " Asociativa total", nullptr},  // spaces count
                    CasoTexto{"CPCC", "35%", nullptr},
                    CasoTexto{"CPCC", "7 %", nullptr},
                    CasoTexto{"CDatosPolEscFallo", "Ubicacioñ en escritura", nullptr}));

TEST(EscribirCampo, UnaListaMalEscritaSeRechazaConSusOpcionesYNoCambiaNada) {
    TConfiguracion c;
    EXPECT_EQ(escribirCampo(c, "CRAMBus", "medio BLOQUE"), std::nullopt);
    EXPECT_EQ(c["CRAMBus"], "Medio bloque");
    // The message names the field, quotes the text as given and lists the options with "o" before
    // the last.
    EXPECT_EQ(escribirCampo(c, "CRAMBus", "Dos bloques"),
              "Campo CRAMBus: \"Dos bloques\" no es una de sus opciones (\"Un bloque\", \"Medio "
              "bloque\" o \"Cuarto bloque\")");
    // Still the text of the first call, so the refusal came before anything was stored.
    EXPECT_EQ(c["CRAMBus"], "Medio bloque");
    // A share read tolerantly still sets its partner.
    EXPECT_EQ(escribirCampo(c, "CPL", "70 %"), std::nullopt);
    // 100 - 70 = 30: the write goes through the rule that links the two shares, not straight into
    // the field.
    EXPECT_EQ(c["CPE"], "30 %");
    EXPECT_EQ(escribirCampo(c, "ENada", "1"), "Campo desconocido: \"ENada\"");
}

// Goes through the text once, so the & of an entity it has just written is not escaped again.
// Working byte by byte does not harm UTF-8, whose multi-byte letters hold no byte below 0x80.
// Quotes are left alone, so the result suits text between tags but not an attribute's value.
std::string html(std::string_view texto) {
    std::string s;
    for (const char c : texto) {
        if (c == '&') {
            s += "&amp;";
        } else if (c == '<') {
            s += "&lt;";
        } else if (c == '>') {
            s += "&gt;";
        } else {
            s += c;
        }
    }
    return s;
}

// The help page's tables, one per page, as the catalogue gives them.
std::string tablasAyuda() {
    std::ostringstream s;
    const auto campos = camposConfiguracion();
    for (size_t i = 0; i < campos.size(); ++i) {
        const TCampo& c = campos[i];
        // A change of page opens a new heading and table, so the fields of a page must stand
        // together in the catalogue; scattered ones would give that page several tables. The test
        // for i == 0 comes first and keeps campos[i - 1] from being read before the list.
        if (i == 0 || campos[i - 1].pagina != c.pagina) {
            s << "<h2>" << html(tituloPagina(c.pagina)) << "</h2>\n"
              << "<table border=\"1\" cellspacing=\"0\">\n"
              << "<tr><th>Campo</th><th>Título</th><th>Tipo</th><th>Opciones</th>"
                 "<th>Texto inicial</th><th>Barrido</th><th>Para qué sirve</th></tr>\n";
        }
        std::string titulo = html(c.titulo);
        if (!c.unidades.empty()) titulo += " " + html(c.unidades);
        std::string opciones;
        // A share has 21 options, so only the first two and the last are shown: «0 %», «5 %», …
        // «100 %». This needs at least two options in the row.
        if (c.tipo == TipoCampo::Porcentaje) {
            opciones = "«" + html(c.opciones.front()) + "», «" + html(c.opciones[1]) + "», … «" +
                       html(c.opciones.back()) + "»";
        } else {
            for (const std::string_view o : c.opciones) {
                if (!opciones.empty()) opciones += "<br>";
                opciones += "«" + html(o) + "»";
            }
        }
        s << "<tr><td class=\"texto\">" << html(c.nombre) << "</td><td>" << titulo << "</td><td>"
          << html(textoTipoCampo(c.tipo)) << "</td><td>" << opciones << "</td><td>"
          << (c.inicial.empty() ? std::string("(vacío)") : "«" + html(c.inicial) + "»")
          << "</td><td>" << (c.barrible ? "sí" : "") << "</td><td>" << html(c.ayuda)
          << "</td></tr>\n";
        // The counterpart of the opening test: the table closes at the last field or when the next
        // one is on another page. The bound is tested before campos[i + 1] is read.
        if (i + 1 == campos.size() || campos[i + 1].pagina != c.pagina) s << "</table>\n";
    }
    return s.str();
}

// The teachers' page lists the same table: between its two marks stands exactly what the
// catalogue gives. On a difference the expected text is written beside the test to be pasted.
TEST(CatalogoCampos, LaPaginaDeAyudaListaElCatalogo) {
    // Binary mode keeps the line ends as they are in the file, so they take part in the
    // comparison. The path is a macro that the build has to define.
    std::ifstream archivo(PIRAMIDE_AYUDA_CAMPOS, std::ios::binary);
    ASSERT_TRUE(archivo) << PIRAMIDE_AYUDA_CAMPOS;
    std::ostringstream leido;
    leido << archivo.rdbuf();
    const std::string pagina = leido.str();
    // The line break belongs to the start mark, so the compared text begins at the first heading.
    // The end mark must follow the last table's line break directly, or the extra characters count
    // as a difference.
    const std::string inicio = "<!-- Desde aquí, generado del catálogo de campos -->\n";
    const std::string fin = "<!-- Hasta aquí -->";
    const size_t desde = pagina.find(inicio);
    const size_t hasta = pagina.find(fin);
    ASSERT_NE(desde, std::string::npos);
    ASSERT_NE(hasta, std::string::npos);
    // The length runs from the end of the start mark to the end mark: with the first at 100, a
    // mark of 50 bytes and the second at 400, it is 250. The subtraction is unsigned, so the marks
    // must stand in that order.
    const std::string tablas = pagina.substr(desde + inicio.size(), hasta - desde - inicio.size());
    const std::string esperado = tablasAyuda();
    // A plain comparison and not EXPECT_EQ, which would print both texts in full. The expected
    // tables go to the system's temporary folder, and the unnamed stream closes the file before
    // FAIL reports its path.
    if (tablas != esperado) {
        const auto ruta = std::filesystem::temp_directory_path() / "campos-esperados.htm";
        std::ofstream(ruta, std::ios::binary) << esperado;
        FAIL() << "help/campos.htm no lista el catálogo; las tablas esperadas están en " << ruta;
    }
}

}  // namespace
}  // namespace piramide
