// The plots of a recorded run as the "Corrida" tab shows them: which plot, with its title, its
// axes in their units and one series per level, from a recording of the session layer.
#pragma once

#include <cstdint>

namespace piramide {

class TGrabacionCorrida;
class TGrafico;

// In the order of the tab's list.
enum class TipoGraficoCorrida { TiempoMedio, AciertosAcumulados, AciertosVentana, FallosPorCausa };

inline constexpr const char* kCorridaParcial = "parcial";

// Shows on grafico the plot tipo of grabacion (k: the requests of the moving window); a partial
// run says so in the title.
void mostrarGraficoCorrida(TGrafico& grafico, const TGrabacionCorrida& grabacion,
                           TipoGraficoCorrida tipo, int64_t k, bool parcial);

}  // namespace piramide
