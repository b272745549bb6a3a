// The points of a sweep: every combination of the values of one or two fields over a base record.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "barrido/ValoresBarrido.h"
#include "configuracion/ArchivoConfiguracion.h"

namespace piramide {

struct TPuntoBarrido {
    std::vector<std::pair<std::string, std::string>> campos;  // each axis's field and its value
    TArchivoConfiguracion configuracion;  // the base with those fields typed in order
    // The validation's messages (or a field that was refused) when no hierarchy can be built
    // from it; such a point is kept and reports them instead of running.
    std::vector<std::string> errores;
};

struct TPuntosBarrido {
    std::vector<TPuntoBarrido> puntos;
    std::optional<std::string> error;  // a field no record has, or too many points
};

// How many points the axes make: the product of their numbers of values, counted no further
// than kPuntosMaximos + 1 (past which a sweep is refused).
size_t cantidadPuntos(const std::vector<TEjeBarrido>& ejes);

// The message refusing axes that make more than kPuntosMaximos points, if they do.
std::optional<std::string> demasiadosPuntos(const std::vector<TEjeBarrido>& ejes);

// The first axis varies slowest. Every point is validated with the base's word size and
// frequency.
TPuntosBarrido puntosBarrido(const TArchivoConfiguracion& base,
                             const std::vector<TEjeBarrido>& ejes);

}  // namespace piramide
