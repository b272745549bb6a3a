// From the record's texts to the numbers a hierarchy and a generator are built from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "configuracion/Configuracion.h"
#include "pedidos/Pedidos.h"
#include "simulacion/Simulador.h"

namespace piramide {

// The five levels. The code cache gets its fixed write policies (conPoliticasDeCodigo); the RAM
// lists become 1..3 and the disk bus its words per transfer. Throws std::invalid_argument, with a
// Spanish message, for a text it cannot read (validation refuses those first).
DefinicionJerarquia definicionDesde(const TConfiguracion& configuracion, int32_t tamPalabra,
                                    int32_t frecuencia);

// The hierarchy of the start-up pages, word size and frequency: what a hierarchy built in code
// starts from.
DefinicionJerarquia definicionInicial();

// The selected mode and what it reads: the percentages divided by 100.0 and, for the
// sequential mode, "Inicio" and "Incremento". A percentage the mode does not use reads as 0
// when it is not an item; one it uses throws std::invalid_argument.
ParametrosGenerador parametrosGeneradorDesde(const TConfiguracion& configuracion);

// Cuts a number's text to at most four characters after its first comma, without rounding.
// Only a comma counts: a text written with a point comes back unchanged.
std::string truncar(std::string_view texto);

}  // namespace piramide
