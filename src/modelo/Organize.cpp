#include "modelo/Organize.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "modelo/Aritmetica.h"
#include "modelo/Catalogo.h"

namespace piramide {

namespace {

void ExigirPositivo(int32_t valor, const char* mensaje) {
    if (valor < 1) throw std::invalid_argument(mensaje);
}

// Lookups take the last match in list order.
template <typename Filtro>
std::vector<TBloque>::iterator UltimoQue(std::vector<TBloque>& bloques, Filtro cumple) {
    auto inverso = std::find_if(bloques.rbegin(), bloques.rend(), cumple);
    return inverso == bloques.rend() ? bloques.end() : std::prev(inverso.base());
}

template <typename Filtro>
std::optional<TBloque> QuitarUltimoQue(std::vector<TBloque>& bloques, Filtro cumple) {
    auto posicion = UltimoQue(bloques, cumple);
    if (posicion == bloques.end()) return std::nullopt;
    TBloque quitado = *posicion;
    bloques.erase(posicion);
    return quitado;
}

// Removes the block of a full place in the slot the policy names. A slot outside the place (a
// policy built for another size) or a missing policy falls back to the oldest block placed there,
// so the place never grows beyond its size.
template <typename EnLugar>
TBloque QuitarVictima(std::vector<TBloque>& bloques, TStrategyReplace* politica, int32_t conjunto,
                      EnLugar enLugar) {
    if (politica != nullptr) {
        const int32_t linea = politica->ElegirVictima(bloques, conjunto);
        auto victima = QuitarUltimoQue(
            bloques, [&](const TBloque& b) { return enLugar(b) && b.linea == linea; });
        if (victima) return *victima;
    }
    auto primero = std::find_if(bloques.begin(), bloques.end(), enLugar);
    TBloque quitado = *primero;
    bloques.erase(primero);
    return quitado;
}

}  // namespace

TStrategyOrganize::TStrategyOrganize(int32_t tamBloque, int32_t cantLineas)
    : tamBloque_(tamBloque),
      cantLineas_(cantLineas),
      escritAcierto_(std::make_unique<TEscrituraDirecta>()),
      escritFallo_(std::make_unique<TNoUbicacionEscritura>()) {
    ExigirPositivo(tamBloque, "El tamaño de bloque de una cache debe ser al menos 1.");
}

TStrategyOrganize::~TStrategyOrganize() = default;

void TStrategyOrganize::AsignarReemplazo(std::unique_ptr<TStrategyReplace> reemplazo) {
    if (!reemplazo) throw std::invalid_argument("Falta la política de reemplazo.");
    reemplazo_ = std::move(reemplazo);
}

void TStrategyOrganize::AsignarEscritAcierto(std::unique_ptr<TEscritAcierto> escritAcierto) {
    if (!escritAcierto) throw std::invalid_argument("Falta la política de escritura en acierto.");
    escritAcierto_ = std::move(escritAcierto);
}

void TStrategyOrganize::AsignarEscritFallo(std::unique_ptr<TEscritFallo> escritFallo) {
    if (!escritFallo) throw std::invalid_argument("Falta la política de escritura en fallo.");
    escritFallo_ = std::move(escritFallo);
}

TInforme TStrategyOrganize::Leer(std::vector<TBloque>& bloques, int32_t direccion) {
    TInforme informe;
    informe.ciclosBusqueda = 1;
    if (Buscar(bloques, direccion) == 1) {
        informe.acierto = 1;
        informe.reemplazo = 0;
        informe.dirEscritura = -1;
        informe.ciclosLectura = sum32(velocidad_, -informe.ciclosBusqueda);
    } else {
        informe.acierto = 0;
        informe.ciclosFallo = 1;
        const std::optional<TBloque> victima = UbicarBloque(bloques, direccion);
        informe.ciclosActualizacion = mul32(velocidad_, tamBloque_);
        informe.ciclosLectura = velocidad_;
        if (victima) {
            informe.reemplazo = 1;
            informe.dirEscritura = escritAcierto_->Desalojar(*victima);
        }
    }
    ActualizarReemplazo(bloques);
    return informe;
}

TInforme TStrategyOrganize::Escribir(std::vector<TBloque>& bloques, int32_t direccion) {
    TInforme informe;
    informe.ciclosBusqueda = 1;
    const int32_t ciclosEscritura = sum32(mul32(mul32(2, velocidad_), tamBloque_), 1);
    if (Buscar(bloques, direccion) == 1) {
        informe.acierto = 1;
        informe.reemplazo = 0;
        informe.ciclosEscritura = ciclosEscritura;
        if (TBloque* residente = ObtenerBloque(bloques)) {
            escritAcierto_->Modificar(*residente);
            informe.dirEscritura = escritAcierto_->Propagar(*residente);
        }
    } else {
        informe.acierto = 0;
        informe.ubicar = escritFallo_->Ubicar();
        if (informe.ubicar == 1) {
            informe.ciclosFallo = 1;
            const std::optional<TBloque> victima = UbicarBloque(bloques, direccion);
            informe.ciclosActualizacion = mul32(velocidad_, tamBloque_);
            informe.ciclosEscritura = ciclosEscritura;
            if (TBloque* ubicado = ObtenerBloque(bloques)) {
                escritAcierto_->Modificar(*ubicado);
                if (victima) {
                    informe.reemplazo = 1;
                    informe.dirEscritura = escritAcierto_->Reemplazar(*victima, *ubicado);
                } else {
                    informe.dirEscritura = escritAcierto_->Propagar(*ubicado);
                }
            }
        } else {
            informe.dirEscritura = direccion;
        }
    }
    // A miss that placed nothing matches no block, so the whole place ages.
    ActualizarReemplazo(bloques);
    return informe;
}

// Direct mapping.

TMapeoDirecto::TMapeoDirecto(int32_t tamBloque, int32_t cantLineas)
    : TStrategyOrganize(tamBloque, cantLineas) {
    ExigirPositivo(cantLineas, "Una cache debe tener al menos una línea.");
}

void TMapeoDirecto::Mapear(int32_t direccion) {
    const int32_t bloque = direccion / tamBloque_;
    etiqueta_ = bloque;  // the whole block number, so lines never share a tag
    linea_ = bloque % cantLineas_;
}

uint8_t TMapeoDirecto::Buscar(const std::vector<TBloque>& bloques, int32_t direccion) {
    Mapear(direccion);
    return std::any_of(
               bloques.begin(), bloques.end(),
               [&](const TBloque& b) { return b.linea == linea_ && b.etiqueta == etiqueta_; })
               ? 1
               : 0;
}

std::optional<TBloque> TMapeoDirecto::UbicarBloque(std::vector<TBloque>& bloques,
                                                   int32_t direccion) {
    Mapear(direccion);
    auto victima = QuitarUltimoQue(bloques, [&](const TBloque& b) { return b.linea == linea_; });
    bloques.emplace_back(direccion, etiqueta_, linea_, 0);
    return victima;
}

TBloque* TMapeoDirecto::ObtenerBloque(std::vector<TBloque>& bloques) {
    auto posicion = UltimoQue(bloques, [&](const TBloque& b) { return b.linea == linea_; });
    return posicion == bloques.end() ? nullptr : &*posicion;
}

std::string_view TMapeoDirecto::nombre() const { return kMapeoDirecto; }

// Set-associative.

TAsociativoConjuntos::TAsociativoConjuntos(int32_t cantConjuntos, int32_t vias, int32_t tamBloque)
    : TStrategyOrganize(tamBloque, 0), vias_(vias), cantConjuntos_(cantConjuntos) {
    ExigirPositivo(vias, "Una cache asociativa por conjuntos debe tener al menos una vía.");
    ExigirPositivo(cantConjuntos,
                   "Una cache asociativa por conjuntos debe tener al menos un conjunto.");
}

void TAsociativoConjuntos::Mapear(int32_t direccion) {
    const int32_t bloque = direccion / tamBloque_;
    etiqueta_ = bloque / cantConjuntos_;
    conjunto_ = bloque % cantConjuntos_;
}

uint8_t TAsociativoConjuntos::Buscar(const std::vector<TBloque>& bloques, int32_t direccion) {
    Mapear(direccion);
    return std::any_of(
               bloques.begin(), bloques.end(),
               [&](const TBloque& b) { return b.conjunto == conjunto_ && b.etiqueta == etiqueta_; })
               ? 1
               : 0;
}

int32_t TAsociativoConjuntos::BloquesEnConjunto(const std::vector<TBloque>& bloques,
                                                int32_t conjunto) const {
    return static_cast<int32_t>(std::count_if(
        bloques.begin(), bloques.end(), [&](const TBloque& b) { return b.conjunto == conjunto; }));
}

std::optional<TBloque> TAsociativoConjuntos::UbicarBloque(std::vector<TBloque>& bloques,
                                                          int32_t direccion) {
    Mapear(direccion);
    const int32_t ocupadas = BloquesEnConjunto(bloques, conjunto_);
    std::optional<TBloque> victima;
    int32_t via = ocupadas;
    if (ocupadas >= vias_) {
        victima = QuitarVictima(bloques, politicaReemplazo(), conjunto_,
                                [&](const TBloque& b) { return b.conjunto == conjunto_; });
        via = victima->linea;
    }
    bloques.emplace_back(direccion, etiqueta_, via, conjunto_);
    return victima;
}

TBloque* TAsociativoConjuntos::ObtenerBloque(std::vector<TBloque>& bloques) {
    auto posicion = UltimoQue(bloques, [&](const TBloque& b) {
        return b.etiqueta == etiqueta_ && b.conjunto == conjunto_;
    });
    return posicion == bloques.end() ? nullptr : &*posicion;
}

void TAsociativoConjuntos::ActualizarReemplazo(std::vector<TBloque>& bloques) {
    if (TStrategyReplace* politica = politicaReemplazo()) {
        politica->Actualizar(bloques, etiqueta_, conjunto_);
    }
}

std::string_view TAsociativoConjuntos::nombre() const { return kAsociativaConjuntos; }

// Fully associative.

TAsociativoTotal::TAsociativoTotal(int32_t tamBloque, int32_t cantLineas)
    : TStrategyOrganize(tamBloque, cantLineas) {
    ExigirPositivo(cantLineas, "Una cache debe tener al menos una línea.");
}

void TAsociativoTotal::Mapear(int32_t direccion) { etiqueta_ = direccion / tamBloque_; }

uint8_t TAsociativoTotal::Buscar(const std::vector<TBloque>& bloques, int32_t direccion) {
    Mapear(direccion);
    return std::any_of(bloques.begin(), bloques.end(),
                       [&](const TBloque& b) { return b.etiqueta == etiqueta_; })
               ? 1
               : 0;
}

int32_t TAsociativoTotal::LineaLibre(const std::vector<TBloque>& bloques) const {
    return static_cast<int32_t>(bloques.size());
}

std::optional<TBloque> TAsociativoTotal::UbicarBloque(std::vector<TBloque>& bloques,
                                                      int32_t direccion) {
    Mapear(direccion);
    std::optional<TBloque> victima;
    int32_t linea = LineaLibre(bloques);
    if (linea >= cantLineas_) {
        victima =
            QuitarVictima(bloques, politicaReemplazo(), 0, [](const TBloque&) { return true; });
        linea = victima->linea;
    }
    bloques.emplace_back(direccion, etiqueta_, linea, 0);
    return victima;
}

TBloque* TAsociativoTotal::ObtenerBloque(std::vector<TBloque>& bloques) {
    auto posicion = UltimoQue(bloques, [&](const TBloque& b) { return b.etiqueta == etiqueta_; });
    return posicion == bloques.end() ? nullptr : &*posicion;
}

void TAsociativoTotal::ActualizarReemplazo(std::vector<TBloque>& bloques) {
    if (TStrategyReplace* politica = politicaReemplazo())
        politica->Actualizar(bloques, etiqueta_, 0);
}

std::string_view TAsociativoTotal::nombre() const { return kAsociativaTotal; }

}  // namespace piramide
