// The one table of the configuration's fields: a row per field of the six pages, in the window's
// order, with what the page shows (title, units, list items, start-up text, tooltip), its kind,
// whether a sweep from the window may vary it, and one line of help for whoever writes a
// configuration or an exercise file. The pages, validation's messages, the sweep tab, the files,
// the command line and the help read their fields here; a list's items are the model's choice
// texts (modelo/Catalogo.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace piramide {

// The configuration pages, in the order of their tabs.
enum class Pagina : uint8_t { Generador, CacheCodigo, CacheDatos, CacheL2, RAM, Disco };
inline constexpr size_t kCantPaginas = 6;

enum class TipoCampo : uint8_t {
    Natural,     // an edit box of decimal digits
    Lista,       // a list of fixed items
    Porcentaje,  // a list of the 21 items "0 %" ... "100 %"
    Texto,       // an edit box without filter
};

struct TCampo {
    std::string_view nombre;    // the control's name, which keys the record
    Pagina pagina;
    std::string_view titulo;    // the caption the page shows
    std::string_view unidades;  // the units label beside it; empty when none
    TipoCampo tipo;
    std::span<const std::string_view> opciones;  // a list's items in the window's order
    std::string_view inicial;                    // the start-up text
    bool barrible;                // a sweep from the window may vary it
    std::string_view ayuda;       // one line of help
    std::string_view sugerencia;  // the tooltip the page shows; empty when none
    // How validation's messages name the field when it is missing, where they do not use the
    // title ("ciclos de dirección" for "Ciclos de dirección"); the generator page's messages use
    // it for every rule.
    std::string_view enMensajes;

    std::string_view mencion() const { return enMensajes.empty() ? titulo : enMensajes; }
    bool esLista() const { return tipo == TipoCampo::Lista || tipo == TipoCampo::Porcentaje; }
    // A size in words or bytes: values that double from point to point suit it.
    bool esTamanio() const;
};

// Every field, page by page in the window's order, each page's fields in the order of its
// controls.
std::span<const TCampo> camposConfiguracion();

// The field of that control name; nullptr for none.
const TCampo* campoConfiguracion(std::string_view nombre);

// The row of a name known to be a field; throws std::out_of_range otherwise.
const TCampo& campoDe(std::string_view nombre);

// The tab's title: "Generador de pedidos", "Cache Código", ... "Disco".
std::string_view tituloPagina(Pagina pagina);

// The kind as --campos writes it: "natural", "lista", "porcentaje" or "texto".
std::string_view textoTipoCampo(TipoCampo tipo);

// "Cache Código: Tamaño (Palabras)": the page, the title and the units, as a sweep's columns and
// axes name a field.
std::string tituloCompleto(const TCampo& campo);

// The item of a list or percentage field that texto names when case and accents are set aside
// ("asociativa TOTAL" names "Asociativa total"); nullopt when it names none. Files and the command
// line take a list's text so; the window's lists take only their items.
std::optional<std::string_view> opcionNombrada(const TCampo& campo, std::string_view texto);

// The items between quotes for a message: "\"Simple\", \"Bus más ancho\" o \"Agrupada en
// bancos\"".
std::string textoOpciones(const TCampo& campo);

// The eight fields of a cache page by their role, so that no name is put together from pieces.
struct TCamposCache {
    std::string_view tipo;
    std::string_view vias;
    std::string_view tamanio;
    std::string_view tamBloque;
    std::string_view velocidad;
    std::string_view reemplazo;
    std::string_view escritAcierto;
    std::string_view escritFallo;
};
inline constexpr TCamposCache kCamposCodigo = {
    "CCodTipo",      "ECodVias",         "ECodTamanio",       "ECodTamBloque",
    "ECodVelocidad", "CCodPolReemplazo", "CCodPolEscAcierto", "CCodPolEscFallo"};
inline constexpr TCamposCache kCamposDatos = {
    "CDatosTipo",      "EDatosVias",         "EDatosTamanio",       "EDatosTamBloque",
    "EDatosVelocidad", "CDatosPolReemplazo", "CDatosPolEscAcierto", "CDatosPolEscFallo"};
inline constexpr TCamposCache kCamposL2 = {
    "CL2Tipo",      "EL2Vias",         "EL2Tamanio",       "EL2TamBloque",
    "EL2Velocidad", "CL2PolReemplazo", "CL2PolEscAcierto", "CL2PolEscFallo"};

// pagina is one of the three cache pages.
const TCamposCache& camposCache(Pagina pagina);

// The three "Tamaño de bloque" fields, which always hold the same text.
inline constexpr std::array<std::string_view, 3> kCamposTamBloque = {
    kCamposCodigo.tamBloque, kCamposDatos.tamBloque, kCamposL2.tamBloque};

// The percentage items: "0 %", "5 %", ... "100 %".
const std::vector<std::string_view>& opcionesPorcentaje();

}  // namespace piramide
