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

struct OpcionOrganizacion {
    std::string_view texto;
    std::unique_ptr<TStrategyOrganize> (*crear)(int32_t tamBloque, int32_t lineas, int32_t vias);
    Candidatos candidatos;
    int64_t (*ocupacion)(int64_t lineas, int64_t vias);  // once full, in bytes
};

struct OpcionReemplazo {
    std::string_view texto;
    std::unique_ptr<TStrategyReplace> (*crearConjuntos)(int32_t candidatos);
    std::unique_ptr<TStrategyReplace> (*crearTotal)(int32_t candidatos);
};

template <typename Politica>
struct OpcionEscritura {
    std::string_view texto;
    std::unique_ptr<Politica> (*crear)();
};

template <typename Clase, typename Raiz>
std::unique_ptr<Raiz> Construir(int32_t candidatos) {
    return std::make_unique<Clase>(candidatos);
}

template <typename Clase, typename Raiz>
std::unique_ptr<Raiz> ConstruirSinArgumentos() {
    return std::make_unique<Clase>();
}

const std::array<OpcionOrganizacion, 3> kOrganizaciones{{
    {TMapeoDirecto::kNombre,
     [](int32_t tamBloque, int32_t lineas, int32_t) -> std::unique_ptr<TStrategyOrganize> {
         return std::make_unique<TMapeoDirecto>(tamBloque, lineas);
     },
     Candidatos::Ninguno,
     [](int64_t lineas, int64_t) { return TMapeoDirecto::OcupacionMaxima(lineas); }},
    {TAsociativoConjuntos::kNombre,
     [](int32_t tamBloque, int32_t lineas, int32_t vias) -> std::unique_ptr<TStrategyOrganize> {
         if (vias < 1) throw std::invalid_argument("El número de vías debe ser al menos 1.");
         return std::make_unique<TAsociativoConjuntos>(lineas / vias, vias, tamBloque);
     },
     Candidatos::Vias,
     [](int64_t lineas, int64_t vias) {
         return TAsociativoConjuntos::OcupacionMaxima(vias < 1 ? 0 : lineas / vias, vias);
     }},
    {TAsociativoTotal::kNombre,
     [](int32_t tamBloque, int32_t lineas, int32_t) -> std::unique_ptr<TStrategyOrganize> {
         return std::make_unique<TAsociativoTotal>(tamBloque, lineas);
     },
     Candidatos::Lineas,
     [](int64_t lineas, int64_t) { return TAsociativoTotal::OcupacionMaxima(lineas); }},
}};

// A replacement choice, named by the text its two variants share.
template <typename Conjuntos, typename Total>
constexpr OpcionReemplazo Reemplazo() {
    static_assert(Conjuntos::kNombre == Total::kNombre);
    return {Conjuntos::kNombre, Construir<Conjuntos, TStrategyReplace>,
            Construir<Total, TStrategyReplace>};
}

const std::array<OpcionReemplazo, 3> kReemplazos{{
    Reemplazo<TLRU_AC, TLRU_AT>(),
    Reemplazo<TAleatorio_AC, TAleatorio_AT>(),
    Reemplazo<TPseudoaleatorio_AC, TPseudoaleatorio_AT>(),
}};

template <typename Clase, typename Raiz>
constexpr OpcionEscritura<Raiz> Escritura() {
    return {Clase::kNombre, ConstruirSinArgumentos<Clase, Raiz>};
}

const std::array<OpcionEscritura<TEscritAcierto>, 2> kEscritAcierto{{
    Escritura<TEscrituraDirecta, TEscritAcierto>(),
    Escritura<TPostescritura, TEscritAcierto>(),
}};

const std::array<OpcionEscritura<TEscritFallo>, 2> kEscritFallo{{
    Escritura<TUbicacionEscritura, TEscritFallo>(),
    Escritura<TNoUbicacionEscritura, TEscritFallo>(),
}};

struct OpcionBusDisco {
    std::string_view texto;
    int32_t palabras;
};

const std::array<OpcionBusDisco, 4> kBusesDisco{{
    {"1 palabra", 1},
    {"2 palabras", 2},
    {"4 palabras", 4},
    {"8 palabras", 8},
}};

template <typename Tabla>
std::vector<std::string_view> Textos(const Tabla& tabla) {
    std::vector<std::string_view> textos;
    for (const auto& opcion : tabla) textos.push_back(opcion.texto);
    return textos;
}

template <typename Tabla>
const auto& Elegir(const Tabla& tabla, std::string_view texto, std::string_view familia) {
    auto opcion =
        std::find_if(tabla.begin(), tabla.end(), [&](const auto& o) { return o.texto == texto; });
    if (opcion == tabla.end()) {
        throw std::invalid_argument(std::string(familia) + " desconocida: \"" + std::string(texto) +
                                    "\".");
    }
    return *opcion;
}

}  // namespace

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
    static const std::vector<std::string_view> opciones{"Simple", "Bus más ancho",
                                                        "Agrupada en bancos"};
    return opciones;
}

const std::vector<std::string_view>& opcionesBusRAM() {
    static const std::vector<std::string_view> opciones{"Un bloque", "Medio bloque",
                                                        "Cuarto bloque"};
    return opciones;
}

const std::vector<std::string_view>& opcionesBusDisco() {
    static const std::vector<std::string_view> opciones = Textos(kBusesDisco);
    return opciones;
}

int valorDeOpcion(const std::vector<std::string_view>& opciones, std::string_view texto) {
    auto posicion = std::find(opciones.begin(), opciones.end(), texto);
    return posicion == opciones.end() ? 0 : static_cast<int>(posicion - opciones.begin()) + 1;
}

int32_t palabrasBusDisco(std::string_view texto) {
    const auto bus = std::find_if(kBusesDisco.begin(), kBusesDisco.end(),
                                  [&](const OpcionBusDisco& o) { return o.texto == texto; });
    return bus == kBusesDisco.end() ? 0 : bus->palabras;
}

std::unique_ptr<TCache> CrearCache(const DefinicionCache& definicion) {
    // Every text is looked up before anything is built.
    const OpcionOrganizacion& organizacion =
        Elegir(kOrganizaciones, definicion.tipo, "Organización de cache");
    const OpcionReemplazo* reemplazo =
        organizacion.candidatos == Candidatos::Ninguno
            ? nullptr
            : &Elegir(kReemplazos, definicion.reemplazo, "Política de reemplazo");
    const auto& escritAcierto =
        Elegir(kEscritAcierto, definicion.escritAcierto, "Política de escritura en acierto");
    const auto& escritFallo =
        Elegir(kEscritFallo, definicion.escritFallo, "Política de escritura en fallo");

    if (definicion.tamBloque < 1) {
        throw std::invalid_argument("El tamaño de bloque de una cache debe ser al menos 1.");
    }
    if (definicion.velocidad < 1) {
        throw std::invalid_argument(
            "La velocidad de una cache debe ser al menos 1 ciclo por palabra.");
    }
    const int32_t lineas = definicion.tamanio / definicion.tamBloque;

    std::unique_ptr<TStrategyOrganize> construida =
        organizacion.crear(definicion.tamBloque, lineas, definicion.vias);
    int32_t vias = 0;
    switch (organizacion.candidatos) {
        case Candidatos::Ninguno:
            break;
        case Candidatos::Vias:
            vias = definicion.vias;
            construida->AsignarReemplazo(reemplazo->crearConjuntos(vias));
            break;
        case Candidatos::Lineas:
            construida->AsignarReemplazo(reemplazo->crearTotal(lineas));
            break;
    }
    construida->AsignarVelocidad(definicion.velocidad);
    construida->AsignarEscritAcierto(escritAcierto.crear());
    construida->AsignarEscritFallo(escritFallo.crear());
    return std::make_unique<TCache>(definicion.tamanio, vias, std::move(construida));
}

int64_t OcupacionMaximaCache(const DefinicionCache& definicion) {
    const OpcionOrganizacion& organizacion =
        Elegir(kOrganizaciones, definicion.tipo, "Organización de cache");
    const int64_t lineas = definicion.tamBloque < 1 ? 0 : definicion.tamanio / definicion.tamBloque;
    return organizacion.ocupacion(lineas, definicion.vias);
}

}  // namespace piramide
