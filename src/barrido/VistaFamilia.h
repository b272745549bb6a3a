// What a front end shows of a family of miss-rate curves: the plot (one line per associativity
// over the sizes on a log2 axis, and the knees as marks) and a note per curve, as plain data the
// window draws with Qt Charts and the page on a canvas.
#pragma once

#include <string>
#include <vector>

#include "barrido/FamiliaCurvas.h"
#include "sesion/VistaCorrida.h"

namespace piramide {

inline constexpr const char* kTituloCurva = "Curva de fallos";
inline constexpr const char* kSinCurvas =
    "Sin curvas: elija la cache y sus tamaños y pulse \"Iniciar\"";

struct TVistaFamilia {
    TDibujoGrafico dibujo;
    // One per curve: its knees' sizes ("Mapeo directo: codos en 256, 1024 palabras"), or why it
    // has no curve.
    std::vector<std::string> notas;
};

// The curves finished of the cache's family; with none, the plot says kSinCurvas.
TVistaFamilia vistaFamilia(const std::vector<TCurvaFamilia>& curvas, Nivel cache);

}  // namespace piramide
