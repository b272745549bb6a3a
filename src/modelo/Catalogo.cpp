/*
 * Ties each configuration choice to its display text and, where it needs one, to the function that
 * builds its class. The tables are the single source for both directions of the text conversion,
 * for the option lists and for CrearCache, which looks its choices up, builds the organisation,
 * attaches the policies and wraps the result in a TCache. OcupacionMaximaCache uses the same
 * organisation table to bound the memory of a cache without building it. A new choice therefore
 * needs a row here, and the order of the rows is the order of the option lists.
 */
#include "modelo/Catalogo.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "modelo/Aleatorio.h"
#include "modelo/AsociativoConjuntos.h"
#include "modelo/AsociativoTotal.h"
#include "modelo/Escritura.h"
#include "modelo/EscrituraDirecta.h"
#include "modelo/LRU.h"
#include "modelo/MapeoDirecto.h"
#include "modelo/Memorias.h"
#include "modelo/NoUbicacionEscritura.h"
#include "modelo/Organize.h"
#include "modelo/Postescritura.h"
#include "modelo/Pseudoaleatorio.h"
#include "modelo/Reemplazo.h"
#include "modelo/UbicacionEscritura.h"

namespace piramide {

namespace {

// Which replacement variant an organisation takes, and how many candidates it gets.
enum class Candidatos { Ninguno, Vias, Lineas };

// The function pointers share one signature for the three organisations, so a row ignores the
// arguments it has no use for. The field candidatos tells CrearCache which replacement variant to
// build, if any.
struct OpcionOrganizacion {
    Organizacion eleccion;
    std::string_view texto;
    std::unique_ptr<TStrategyOrganize> (*crear)(int32_t tamBloque, int32_t lineas, int32_t vias);
    Candidatos candidatos;
    int64_t (*ocupacion)(int64_t lineas, int64_t vias);  // once full, in bytes
};

// Set-associative and fully associative caches take different classes for the same policy, hence
// two builders. The argument is the number of blocks the victim is chosen among: the ways of a set
// or the lines of the cache.
struct OpcionReemplazo {
    PoliticaReemplazo eleccion;
    std::string_view texto;
    std::unique_ptr<TStrategyReplace> (*crearConjuntos)(int32_t candidatos);
    std::unique_ptr<TStrategyReplace> (*crearTotal)(int32_t candidatos);
};

// Politica is the base class the builder returns, so the rows of one table can build different
// classes behind the same pointer type.
template <typename Eleccion, typename Politica>
struct OpcionEscritura {
    Eleccion eleccion;
    std::string_view texto;
    std::unique_ptr<Politica> (*crear)();
};

// A choice that builds no class of its own: the level reads it.
template <typename Eleccion>
struct OpcionSimple {
    Eleccion eleccion;
    std::string_view texto;
};

// Each instantiation is a plain function whose address fits a table row; the new object is
// returned as a pointer to its base.
template <typename Clase, typename Raiz>
std::unique_ptr<Raiz> Construir(int32_t candidatos) {
    return std::make_unique<Clase>(candidatos);
}

template <typename Clase, typename Raiz>
std::unique_ptr<Raiz> ConstruirSinArgumentos() {
    return std::make_unique<Clase>();
}

const std::array<OpcionOrganizacion, 3> kOrganizaciones{{
    {Organizacion::MapeoDirecto, "Mapeo directo",
     [](int32_t tamBloque, int32_t lineas, int32_t) -> std::unique_ptr<TStrategyOrganize> {
         return std::make_unique<TMapeoDirecto>(tamBloque, lineas);
     },
     Candidatos::Ninguno,
     [](int64_t lineas, int64_t) { return TMapeoDirecto::OcupacionMaxima(lineas); }},
    {Organizacion::AsociativaConjuntos, "Asociativa por conjuntos",
     [](int32_t tamBloque, int32_t lineas, int32_t vias) -> std::unique_ptr<TStrategyOrganize> {
         // Checked before the division below, which zero ways would make undefined. With 64 lines
         // and 4 ways the cache gets 16 sets.
         if (vias < 1) throw std::invalid_argument("El número de vías debe ser al menos 1.");
         return std::make_unique<TAsociativoConjuntos>(lineas / vias, vias, tamBloque);
     },
     Candidatos::Vias,
     [](int64_t lineas, int64_t vias) {
         // The bound does not throw for fewer than one way: it counts zero sets and so avoids
         // dividing by zero.
         return TAsociativoConjuntos::OcupacionMaxima(vias < 1 ? 0 : lineas / vias, vias);
     }},
    {Organizacion::AsociativaTotal, "Asociativa total",
     [](int32_t tamBloque, int32_t lineas, int32_t) -> std::unique_ptr<TStrategyOrganize> {
         return std::make_unique<TAsociativoTotal>(tamBloque, lineas);
     },
     Candidatos::Lineas,
     [](int64_t lineas, int64_t) { return TAsociativoTotal::OcupacionMaxima(lineas); }},
}};

// A replacement choice and its two variants, one per organisation that takes a policy.
template <typename Conjuntos, typename Total>
constexpr OpcionReemplazo Reemplazo(PoliticaReemplazo eleccion, std::string_view texto) {
    return {eleccion, texto, Construir<Conjuntos, TStrategyReplace>,
            Construir<Total, TStrategyReplace>};
}

// Each row names the set-associative class first and the fully associative one second; swapping
// them would still compile, since both builders have the same type.
const std::array<OpcionReemplazo, 3> kReemplazos{{
    Reemplazo<TLRU_AC, TLRU_AT>(PoliticaReemplazo::LRU, "LRU"),
    Reemplazo<TAleatorio_AC, TAleatorio_AT>(PoliticaReemplazo::Aleatoria, "Aleatoria"),
    Reemplazo<TPseudoaleatorio_AC, TPseudoaleatorio_AT>(PoliticaReemplazo::Pseudoaleatoria,
                                                        "Pseudoaleatoria"),
}};

template <typename Clase, typename Raiz, typename Eleccion>
constexpr OpcionEscritura<Eleccion, Raiz> Escritura(Eleccion eleccion, std::string_view texto) {
    return {eleccion, texto, ConstruirSinArgumentos<Clase, Raiz>};
}

// The two write families have different base classes, so each has its own table type and a row
// cannot end up in the wrong one.
const std::array<OpcionEscritura<EscrituraAcierto, TEscritAcierto>, 2> kEscritAcierto{{
    Escritura<TEscrituraDirecta, TEscritAcierto>(EscrituraAcierto::Directa, "Escritura directa"),
    Escritura<TPostescritura, TEscritAcierto>(EscrituraAcierto::Postescritura, "Post escritura"),
}};

const std::array<OpcionEscritura<EscrituraFallo, TEscritFallo>, 2> kEscritFallo{{
    Escritura<TUbicacionEscritura, TEscritFallo>(EscrituraFallo::Ubicacion,
                                                 "Ubicación en escritura"),
    Escritura<TNoUbicacionEscritura, TEscritFallo>(EscrituraFallo::NoUbicacion,
                                                   "No ubicación en escritura"),
}};

// This table and the two bus tables after it serve only the text conversions and option lists;
// CrearCache does not use them.
const std::array<OpcionSimple<TipoRAM>, 3> kTiposRAM{{
    {TipoRAM::Simple, "Simple"},
    {TipoRAM::BusMasAncho, "Bus más ancho"},
    {TipoRAM::AgrupadaEnBancos, "Agrupada en bancos"},
}};

const std::array<OpcionSimple<BusRAM>, 3> kBusesRAM{{
    {BusRAM::UnBloque, "Un bloque"},
    {BusRAM::MedioBloque, "Medio bloque"},
    {BusRAM::CuartoBloque, "Cuarto bloque"},
}};

const std::array<OpcionSimple<BusDisco>, 4> kBusesDisco{{
    {BusDisco::UnaPalabra, "1 palabra"},
    {BusDisco::DosPalabras, "2 palabras"},
    {BusDisco::CuatroPalabras, "4 palabras"},
    {BusDisco::OchoPalabras, "8 palabras"},
}};

// The views point at the string literals of the tables, which last as long as the program, so the
// returned vector may be kept.
template <typename Tabla>
std::vector<std::string_view> Textos(const Tabla& tabla) {
    std::vector<std::string_view> textos;
    for (const auto& opcion : tabla) textos.push_back(opcion.texto);
    return textos;
}

// The row of a choice; nullptr for a value that is none.
template <typename Tabla, typename Eleccion>
const auto* Fila(const Tabla& tabla, Eleccion eleccion) {
    // The result points into the table itself. That is valid because the tables are namespace
    // constants taken by reference; a copy passed by value would leave it dangling.
    const auto opcion = std::find_if(tabla.begin(), tabla.end(),
                                     [&](const auto& o) { return o.eleccion == eleccion; });
    return opcion == tabla.end() ? nullptr : &*opcion;
}

// A value without a row gives an empty text rather than an exception, unlike Elegir.
template <typename Tabla, typename Eleccion>
std::string_view TextoEn(const Tabla& tabla, Eleccion eleccion) {
    const auto* fila = Fila(tabla, eleccion);
    return fila == nullptr ? std::string_view() : fila->texto;
}

// The return type follows the eleccion field of the table's rows. The match is exact, accents and
// capitals included: "Bus más ancho" is found and "bus más ancho" is not.
template <typename Tabla>
auto EleccionEn(const Tabla& tabla, std::string_view texto)
    -> std::optional<decltype(tabla.front().eleccion)> {
    for (const auto& opcion : tabla) {
        if (opcion.texto == texto) return opcion.eleccion;
    }
    return std::nullopt;
}

// The strict lookup, for choices something will be built from. The text in familia serves only the
// message: value 7 for the replacement gives "Política de reemplazo desconocida: 7."
template <typename Tabla, typename Eleccion>
const auto& Elegir(const Tabla& tabla, Eleccion eleccion, std::string_view familia) {
    const auto* fila = Fila(tabla, eleccion);
    if (fila == nullptr) {
        throw std::invalid_argument(std::string(familia) + " desconocida: " +
                                    std::to_string(static_cast<int>(eleccion)) + ".");
    }
    return *fila;
}

}  // namespace

// The enum type of the argument selects the overload, and with it the table.
std::string_view textoEleccion(Organizacion e) { return TextoEn(kOrganizaciones, e); }
std::string_view textoEleccion(PoliticaReemplazo e) { return TextoEn(kReemplazos, e); }
std::string_view textoEleccion(EscrituraAcierto e) { return TextoEn(kEscritAcierto, e); }
std::string_view textoEleccion(EscrituraFallo e) { return TextoEn(kEscritFallo, e); }
std::string_view textoEleccion(TipoRAM e) { return TextoEn(kTiposRAM, e); }
std::string_view textoEleccion(BusRAM e) { return TextoEn(kBusesRAM, e); }
std::string_view textoEleccion(BusDisco e) { return TextoEn(kBusesDisco, e); }

// The specialisations take the same text and differ only in the result, so the caller must name
// the family: the text alone cannot select one.
template <>
std::optional<Organizacion> eleccionDe<Organizacion>(std::string_view texto) {
    return EleccionEn(kOrganizaciones, texto);
}
template <>
std::optional<PoliticaReemplazo> eleccionDe<PoliticaReemplazo>(std::string_view texto) {
    return EleccionEn(kReemplazos, texto);
}
template <>
std::optional<EscrituraAcierto> eleccionDe<EscrituraAcierto>(std::string_view texto) {
    return EleccionEn(kEscritAcierto, texto);
}
template <>
std::optional<EscrituraFallo> eleccionDe<EscrituraFallo>(std::string_view texto) {
    return EleccionEn(kEscritFallo, texto);
}
template <>
std::optional<TipoRAM> eleccionDe<TipoRAM>(std::string_view texto) {
    return EleccionEn(kTiposRAM, texto);
}
template <>
std::optional<BusRAM> eleccionDe<BusRAM>(std::string_view texto) {
    return EleccionEn(kBusesRAM, texto);
}
template <>
std::optional<BusDisco> eleccionDe<BusDisco>(std::string_view texto) {
    return EleccionEn(kBusesDisco, texto);
}

// Built once, on the first call, and then shared; the reference stays valid until the program's
// static objects are destroyed. The other option lists work the same way.
const std::vector<std::string_view>& opcionesOrganizacion() {
    static const std::vector<std::string_view> opciones = Textos(kOrganizaciones);
    return opciones;
}

const std::vector<std::string_view>& opcionesReemplazo() {
    static const std::vector<std::string_view> opciones = Textos(kReemplazos);
    return opciones;
}

const std::vector<std::string_view>& opcionesEscritAcierto() {
    static const std::vector<std::string_view> opciones = Textos(kEscritAcierto);
    return opciones;
}

const std::vector<std::string_view>& opcionesEscritFallo() {
    static const std::vector<std::string_view> opciones = Textos(kEscritFallo);
    return opciones;
}

const std::vector<std::string_view>& opcionesTipoRAM() {
    static const std::vector<std::string_view> opciones = Textos(kTiposRAM);
    return opciones;
}

const std::vector<std::string_view>& opcionesBusRAM() {
    static const std::vector<std::string_view> opciones = Textos(kBusesRAM);
    return opciones;
}

const std::vector<std::string_view>& opcionesBusDisco() {
    static const std::vector<std::string_view> opciones = Textos(kBusesDisco);
    return opciones;
}

// Throws std::invalid_argument for an unknown choice or a size it rejects. The unique pointers
// release whatever was already built if a later step throws.
std::unique_ptr<TCache> CrearCache(const DefinicionCache& definicion) {
    // Every choice is looked up before anything is built.
    const OpcionOrganizacion& organizacion =
        Elegir(kOrganizaciones, definicion.tipo, "Organización de cache");
    // Direct mapping leaves no choice of victim, so its replacement field is not even looked up
    // and an unknown value there is no error. The pointer is null only in that case, and the
    // switch below dereferences it only in the other two.
    const OpcionReemplazo* reemplazo =
        organizacion.candidatos == Candidatos::Ninguno
            ? nullptr
            : &Elegir(kReemplazos, definicion.reemplazo, "Política de reemplazo");
    const auto& escritAcierto =
        Elegir(kEscritAcierto, definicion.escritAcierto, "Política de escritura en acierto");
    const auto& escritFallo =
        Elegir(kEscritFallo, definicion.escritFallo, "Política de escritura en fallo");

    // Must come before the division that gives the number of lines.
    if (definicion.tamBloque < 1) {
        throw std::invalid_argument("El tamaño de bloque de una cache debe ser al menos 1.");
    }
    if (definicion.velocidad < 1) {
        throw std::invalid_argument(
            "La velocidad de una cache debe ser al menos 1 ciclo por palabra.");
    }
    // A size of 1024 with blocks of 8 gives 128 lines. The division drops any remainder, while
    // TCache below still receives the full size.
    const int32_t lineas = definicion.tamanio / definicion.tamBloque;

    // Fewer than one way is rejected inside this call for a set-associative cache, so the policy
    // built below gets a count of at least 1.
    std::unique_ptr<TStrategyOrganize> construida =
        organizacion.crear(definicion.tamBloque, lineas, definicion.vias);
    // Stays 0 unless the cache is set-associative, whatever definicion.vias holds.
    int32_t vias = 0;
    switch (organizacion.candidatos) {
        case Candidatos::Ninguno:
            break;
        case Candidatos::Vias:
            vias = definicion.vias;
            construida->AsignarReemplazo(reemplazo->crearConjuntos(vias));
            break;
        case Candidatos::Lineas:
            // Any line may be the victim, so the policy gets the total number of lines.
            construida->AsignarReemplazo(reemplazo->crearTotal(lineas));
            break;
    }
    construida->AsignarVelocidad(definicion.velocidad);
    construida->AsignarEscritAcierto(escritAcierto.crear());
    construida->AsignarEscritFallo(escritFallo.crear());
    // The TCache takes ownership of the organisation, which already has its speed and policies
    // attached.
    return std::make_unique<TCache>(definicion.tamanio, vias, std::move(construida));
}

// Needs neither the policies nor the speed and does not check them; only an unknown organisation
// is rejected here.
int64_t OcupacionMaximaCache(const DefinicionCache& definicion) {
    const OpcionOrganizacion& organizacion =
        Elegir(kOrganizaciones, definicion.tipo, "Organización de cache");
    // A block size below 1 counts as zero lines instead of dividing by it. The count is widened to
    // 64 bits, so the products in the bounds are computed at that width.
    const int64_t lineas = definicion.tamBloque < 1 ? 0 : definicion.tamanio / definicion.tamBloque;
    return organizacion.ocupacion(lineas, definicion.vias);
}

}  // namespace piramide
