// The plots of a recorded run as the "Corrida" tab shows them, from the session layer's plain
// description of each (dibujoCorrida).
#pragma once

#include <cstdint>

#include "sesion/VistaCorrida.h"

namespace piramide {

class TGrabacionCorrida;
class TGrafico;
struct TDibujoGrafico;

// Shows on grafico the plot tipo of grabacion (k: the requests of the moving window); a partial
// run says so in the title.
void mostrarGraficoCorrida(TGrafico& grafico, const TGrabacionCorrida& grabacion,
                           TipoGraficoCorrida tipo, int64_t k, bool parcial);

// Shows a plot's description on grafico: lines, or stacked bars when it has categories.
void mostrarDibujo(TGrafico& grafico, const TDibujoGrafico& dibujo);

}  // namespace piramide
