// A point of a sweep as a front end keeps it: its fields' values, where it stands and, once
// run, its measures.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "barrido/MedidasPunto.h"

namespace piramide {

enum class EstadoPunto {
    Pendiente,  // the sweep has not come to it yet
    Corrido,
    Rechazado,  // errores says why
    NoCorrido,  // cancelled before it finished
};

struct TFilaBarrido {
    std::vector<std::pair<std::string, std::string>> campos;  // field and value, by axis
    EstadoPunto estado = EstadoPunto::Pendiente;
    std::vector<std::string> errores;
    TMedidasPunto medidas;
};

}  // namespace piramide
