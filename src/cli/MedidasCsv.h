// A run's summary as CSV fields: the jsonl summary's numbers, flattened into named columns.
#pragma once

#include <string>
#include <vector>

#include "simulacion/Simulador.h"

namespace piramide {

// cantPedidos, accesosL2, accesosRAM, tiempoMedio, then "<nivel>.<cuenta>" for every level's
// counts (the miss causes of each cache only when they are classified).
std::vector<std::string> columnasMedidas(bool clasificaFallos);

// The values of those columns, each written as the jsonl summary writes it.
std::vector<std::string> valoresMedidas(const TSimulador& simulador);

}  // namespace piramide
