/*
 * Builds the table of configuration fields once, on first use, and answers lookups and text
 * queries from it. Small helpers make a row of each kind, one function per page group appends its
 * rows, and filas() joins them in the window's order. Lookups return pointers and references into
 * that table, and the rows hold views of text, so whatever they view has to outlive the table.
 */
#include "configuracion/CatalogoCampos.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "configuracion/Configuracion.h"
#include "configuracion/TextoPlegado.h"
#include "modelo/Catalogo.h"

namespace piramide {

namespace {

// esTamanio recognises a size by comparing a row's units with kPalabras and kBytes, so a size row
// must use these constants and a row that is not a size must avoid them.
constexpr std::string_view kPalabras = "(Palabras)";
constexpr std::string_view kBytes = "(Bytes)";
constexpr std::string_view kCiclos = "(Ciclos de reloj)";

// Indexed by the value of Pagina, so the order has to match the enum. A title too many does not
// compile, but one too few would leave an empty title at the end.
constexpr std::array<std::string_view, kCantPaginas> kTitulosPaginas = {
    "Generador de pedidos", "Cache Código", "Cache Datos", "Cache L2", "RAM", "Disco"};

using Opciones = std::span<const std::string_view>;

// The initialisers follow the declaration order of TCampo, so a member added or moved there has to
// be matched in the three row makers and in the EGArchivo row. The last two, the tooltip and the
// name for messages, start empty and are set by conSugerencia and conMencion.
TCampo natural(std::string_view nombre, Pagina pagina, std::string_view titulo,
               std::string_view unidades, std::string_view inicial, bool barrible,
               std::string_view ayuda) {
    return {nombre, pagina, titulo, unidades, TipoCampo::Natural, {}, inicial, barrible, ayuda,
            {},     {}};
}

// A list has no units and is never offered to a sweep, hence the fixed empty and false values.
TCampo lista(std::string_view nombre, Pagina pagina, std::string_view titulo, Opciones opciones,
             std::string_view inicial, std::string_view ayuda) {
    return {nombre, pagina, titulo, {}, TipoCampo::Lista, opciones, inicial, false, ayuda, {}, {}};
}

// The page is fixed to the generator, so a percentage on another page would need a parameter here.
TCampo porcentaje(std::string_view nombre, std::string_view titulo, std::string_view inicial,
                  std::string_view ayuda) {
    return {nombre, Pagina::Generador, titulo, {}, TipoCampo::Porcentaje, opcionesPorcentaje(),
            inicial, false, ayuda, {}, {}};
}

// Takes the row by value and returns it, so it can wrap a row maker inside push_back, and the two
// decorators can be nested.
TCampo conMencion(TCampo campo, std::string_view enMensajes) {
    campo.enMensajes = enMensajes;
    return campo;
}

TCampo conSugerencia(TCampo campo, std::string_view sugerencia) {
    campo.sugerencia = sugerencia;
    return campo;
}

// The start-up shares have to add up to 100 in pairs: CPCC 10 and CPCD 90, CPL 90 and CPE 10.
// Changing one means changing its partner, since these texts are set here without the rule that
// adjusts them.
void agregarGenerador(std::vector<TCampo>& filas) {
    const Pagina g = Pagina::Generador;
    filas.push_back(porcentaje("CPCC", "Cache Código", "10 %",
                               "Parte de los pedidos generados que son lecturas de código; "
                               "CPCD es 100 menos ella"));
    filas.push_back(porcentaje("CPCD", "Cache Datos", "90 %",
                               "Parte de los pedidos generados que van a la cache de datos; "
                               "siempre 100 menos CPCC"));
    filas.push_back(porcentaje("CPL", "Lecturas", "90 %",
                               "Parte de los pedidos de datos que son lecturas; CPE es 100 menos "
                               "ella"));
    filas.push_back(porcentaje("CPE", "Escrituras", "10 %",
                               "Parte de los pedidos de datos que son escrituras; siempre 100 "
                               "menos CPL"));
    // Written out in full because it is the one Texto field and has no row maker of its own.
    filas.push_back(conMencion({"EGArchivo", g, "Nombre del archivo", {}, TipoCampo::Texto, {}, "",
                                false,
                                "Archivo de direcciones que repite el generador «Direcciones de "
                                "archivo» (RBArchivo)",
                                {}, {}},
                               "archivo de origen"));
    filas.push_back(conMencion(natural("EGInicio", g, "Inicio", {}, "0", false,
                                       "Primera dirección del generador «Direcciones "
                                       "secuenciales» (RBSecuenciales)"),
                               "inicio"));
    filas.push_back(conMencion(natural("EGIncremento", g, "Incremento", {}, "5", false,
                                       "Distancia entre dos direcciones secuenciales"),
                               "incremento"));
    filas.push_back(conMencion(porcentaje("CGRepeticion", "Probabilidad de repetición", "50 %",
                                          "Probabilidad de que el generador «Direcciones con "
                                          "repetición» (RBRepeticiones) repita el pedido anterior"),
                               "probabilidad de repetición"));
}

// Adds the eight rows of one cache page, with the names taken from c. The three caches differ in
// start-up size and speed and in whether their write policies can be chosen.
void agregarCache(std::vector<TCampo>& filas, Pagina p, const TCamposCache& c,
                  std::string_view tamanio, std::string_view velocidad, bool conEscritura) {
    filas.push_back(lista(c.tipo, p, "Tipo", opcionesOrganizacion(), textoEleccion(Organizacion::MapeoDirecto),
                          "Organización: dónde puede quedar cada bloque"));
    filas.push_back(natural(c.vias, p, "Vías", {}, "1", true,
                            "Líneas por conjunto; solo se lee con «Asociativa por conjuntos»"));
    filas.push_back(conSugerencia(
        natural(c.tamanio, p, "Tamaño", kPalabras, tamanio, true,
                "Tamaño en palabras: múltiplo del tamaño de bloque (por las vías si es "
                "asociativa por conjuntos)"),
        "El valor debe ser múltiplo del tamaño del bloque"));
    // The start-up text is fixed here rather than passed in, which keeps the three block sizes
    // equal from the start. It divides the sizes given in filas(): 256 / 8 is 32 blocks and 512 /
    // 8 is 64.
    filas.push_back(natural(c.tamBloque, p, "Tamaño de bloque", kPalabras, "8", true,
                            "Palabras por bloque; el mismo en las tres caches: fijar uno fija "
                            "los tres"));
    filas.push_back(conSugerencia(natural(c.velocidad, p, "Velocidad", kCiclos, velocidad, true,
                                          "Ciclos de reloj que demora la lectura de una palabra"),
                                  "Ciclos de reloj que demora la lectura de una palabra"));
    filas.push_back(lista(c.reemplazo, p, "Política de reemplazo", opcionesReemplazo(),
                          textoEleccion(PoliticaReemplazo::LRU),
                          "Qué bloque sale cuando llega otro; no se lee con «Mapeo directo»"));
    if (conEscritura) {
        filas.push_back(lista(c.escritAcierto, p, "Acierto", opcionesEscritAcierto(),
                              textoEleccion(EscrituraAcierto::Directa),
                              "Escritura en un acierto: también en el nivel de abajo, o solo al "
                              "desalojar el bloque"));
        filas.push_back(lista(c.escritFallo, p, "Fallo", opcionesEscritFallo(),
                              textoEleccion(EscrituraFallo::NoUbicacion),
                              "Escritura en un fallo: traer el bloque y escribirlo, o escribir "
                              "solo en el nivel de abajo"));
    } else {
        // The row exists even though the policy is not read, so the three cache pages have the
        // same eight fields. Its start-up text is empty, which is not one of the items but is
        // accepted by textoParaCampo.
        filas.push_back(lista(c.escritAcierto, p, "Acierto", opcionesEscritAcierto(), "",
                              "No se lee: la cache de código siempre escribe directo (lista "
                              "deshabilitada y vacía)"));
        filas.push_back(lista(c.escritFallo, p, "Fallo", opcionesEscritFallo(), "",
                              "No se lee: la cache de código nunca ubica en escritura (lista "
                              "deshabilitada y vacía)"));
    }
}

void agregarRAM(std::vector<TCampo>& filas) {
    const Pagina r = Pagina::RAM;
    filas.push_back(lista("CRAMTipo", r, "Tipo", opcionesTipoRAM(), textoEleccion(TipoRAM::Simple),
                          "Organización de la RAM"));
    filas.push_back(lista("CRAMBus", r, "Ancho de bus", opcionesBusRAM(), textoEleccion(BusRAM::UnBloque),
                          "Ancho del bus; solo con «Bus más ancho», y «Cuarto bloque» pide "
                          "bloques de al menos 4 palabras"));
    // The start-up values meet the rule in the help: 16777216 / 2048 is 8192 pages, and a page of
    // 2048 words holds 256 cache blocks of 8.
    filas.push_back(natural("ERAMTamanio", r, "Tamaño", kPalabras, "16777216", true,
                            "Tamaño de la RAM en palabras: múltiplo del tamaño de bloque virtual "
                            "y del de bloque de cache"));
    filas.push_back(natural("ERAMTamVirtual", r, "Tamaño de bloque virtual", kPalabras, "2048",
                            true, "Tamaño de una página en palabras"));
    filas.push_back(conMencion(natural("ERAMCD", r, "Ciclos de dirección", {}, "1", true,
                                       "Ciclos para enviar la dirección a la RAM"),
                               "ciclos de dirección"));
    filas.push_back(conMencion(natural("ERAMCL", r, "Ciclos de lectura de datos", {}, "3", true,
                                       "Ciclos para leer los datos pedidos"),
                               "ciclos de lectura"));
    filas.push_back(natural("ERAMCE", r, "Ciclos de envío de datos", {}, "1", true,
                            "Ciclos para enviar los datos leídos"));
}

void agregarDisco(std::vector<TCampo>& filas) {
    const Pagina d = Pagina::Disco;
    // In bytes, unlike the sizes on the cache and RAM pages, so the word size enters into its
    // rule.
    filas.push_back(natural("EDiscoTamSector", d, "Tamaño de sector", kBytes, "512", true,
                            "Bytes por sector: múltiplo del tamaño de palabra"));
    filas.push_back(natural("EDiscoSectores", d, "Sectores por pista", {}, "64", true,
                            "Sectores de cada pista; una pista pasa en una revolución"));
    filas.push_back(natural("EDiscoPistas", d, "Pistas", {}, "1024", true, "Pistas por cara"));
    filas.push_back(natural("EDiscoCaras", d, "Caras", {}, "2", true, "Caras del disco"));
    filas.push_back(natural("EDiscoRPM", d, "RPM", {}, "5400", true, "Revoluciones por minuto"));
    filas.push_back(lista("CDiscoBus", d, "Ancho de bus con RAM", opcionesBusDisco(),
                          textoEleccion(BusDisco::UnaPalabra),
                          "Palabras que pasan entre la RAM y el disco en cada transferencia"));
}

// A function-local static is built on the first call, and once even with several threads. The
// vector is const afterwards, so addresses of its rows stay valid while the program runs.
const std::vector<TCampo>& filas() {
    static const std::vector<TCampo> f = [] {
        std::vector<TCampo> t;
        agregarGenerador(t);
        // The order of these calls is the order of the pages for whoever walks the table, and has
        // to follow the enum Pagina.
        agregarCache(t, Pagina::CacheCodigo, kCamposCodigo, "256", "2", false);
        agregarCache(t, Pagina::CacheDatos, kCamposDatos, "256", "2", true);
        agregarCache(t, Pagina::CacheL2, kCamposL2, "512", "4", true);
        agregarRAM(t);
        agregarDisco(t);
        return t;
    }();
    return f;
}

}  // namespace

bool TCampo::esTamanio() const { return unidades == kPalabras || unidades == kBytes; }

std::span<const TCampo> camposConfiguracion() { return filas(); }

// Compares names exactly, case included, by walking the table. The pointer refers to the shared
// row, so callers must not free it.
const TCampo* campoConfiguracion(std::string_view nombre) {
    const auto& f = filas();
    const auto it =
        std::find_if(f.begin(), f.end(), [&](const TCampo& c) { return c.nombre == nombre; });
    return it == f.end() ? nullptr : &*it;
}

// For names fixed in the code, where a miss is a programming error; a name typed by a user goes
// through campoConfiguracion, which reports a miss with nullptr.
const TCampo& campoDe(std::string_view nombre) {
    const TCampo* c = campoConfiguracion(nombre);
    if (c == nullptr) throw std::out_of_range("campo desconocido: " + std::string(nombre));
    return *c;
}

std::string_view tituloPagina(Pagina pagina) {
    // at() throws std::out_of_range for a value outside the enum instead of reading past the
    // array.
    return kTitulosPaginas.at(static_cast<size_t>(pagina));
}

std::string_view textoTipoCampo(TipoCampo tipo) {
    switch (tipo) {
        case TipoCampo::Natural:
            return "natural";
        case TipoCampo::Lista:
            return "lista";
        case TipoCampo::Porcentaje:
            return "porcentaje";
        case TipoCampo::Texto:
            return "texto";
    }
    // Reached only by a value outside the enum. With no default in the switch, a compiler that
    // checks enum switches can report a kind added without its text.
    return "texto";
}

// Units are added only when the row has them: "RAM: Tamaño (Palabras)", but "Disco: Pistas".
std::string tituloCompleto(const TCampo& campo) {
    std::string titulo = std::string(tituloPagina(campo.pagina)) + ": " + std::string(campo.titulo);
    if (!campo.unidades.empty()) titulo += " " + std::string(campo.unidades);
    return titulo;
}

// Returns the item as the list spells it, not the caller's text, so what gets stored matches the
// list. The first match wins, so two items that differ only in case or accents could not be told
// apart. A field without items gives nullopt.
std::optional<std::string_view> opcionNombrada(const TCampo& campo, std::string_view texto) {
    const std::string buscado = sinMayusculasNiTildes(texto);
    for (const std::string_view opcion : campo.opciones) {
        if (opcion == texto || sinMayusculasNiTildes(opcion) == buscado) return opcion;
    }
    return std::nullopt;
}

std::string textoOpciones(const TCampo& campo) {
    std::string texto;
    for (size_t i = 0; i < campo.opciones.size(); ++i) {
        // The separator goes before an item, and the last one gets " o ". With three items, i = 1
        // gives 2 against 3 and adds a comma, while i = 2 gives 3 against 3 and adds " o ". A
        // single item gets no separator, and an empty list gives an empty text.
        if (i > 0) texto += i + 1 == campo.opciones.size() ? " o " : ", ";
        texto += "\"" + std::string(campo.opciones[i]) + "\"";
    }
    return texto;
}

const TCamposCache& camposCache(Pagina pagina) {
    switch (pagina) {
        case Pagina::CacheCodigo:
            return kCamposCodigo;
        case Pagina::CacheDatos:
            return kCamposDatos;
        case Pagina::CacheL2:
            return kCamposL2;
        default:
            // The generator, RAM and disk pages have no such set of names, so asking for one
            // throws rather than returning the names of another page.
            throw std::invalid_argument("camposCache: la página no es de una cache");
    }
}

// Item i is i * 5 percent, so 21 items run from 0 to 100.
const std::vector<std::string_view>& opcionesPorcentaje() {
    static const std::array<std::string, 21> textos = [] {
        std::array<std::string, 21> t;
        for (size_t i = 0; i < t.size(); ++i) t[i] = textoPorcentaje(static_cast<int>(i) * 5);
        return t;
    }();
    // The views point into the strings of textos, so that array has to be static and declared
    // first. Views of a local array would dangle once the function returned.
    static const std::vector<std::string_view> opciones(textos.begin(), textos.end());
    return opciones;
}

}  // namespace piramide
