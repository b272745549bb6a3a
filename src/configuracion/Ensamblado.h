// From the record's texts to the numbers a hierarchy and a generator are built from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "configuracion/Configuracion.h"
#include "configuracion/ConfiguracionLeida.h"
#include "pedidos/Pedidos.h"
#include "simulacion/Simulador.h"

namespace piramide {

// The five levels, as the record reads (TConfiguracionLeida). The code cache gets its fixed write
// policies (conPoliticasDeCodigo); the disk bus becomes its words per transfer. Throws
// std::invalid_argument, with a Spanish message naming the field, when a field the hierarchy
// needs gave no value (validation refuses those first).
DefinicionJerarquia definicionDesde(const TConfiguracionLeida& leida);
DefinicionJerarquia definicionDesde(const TConfiguracion& configuracion, int32_t tamPalabra,
                                    int32_t frecuencia);

// The hierarchy of the start-up pages, word size and frequency: what a hierarchy built in code
// starts from.
DefinicionJerarquia definicionInicial();

// The selected mode and what it reads: the percentages divided by 100.0 and, for the
// sequential mode, "Inicio" and "Incremento". A percentage the mode does not use reads as 0
// when it is not an item; one it uses, and a number the sequential mode needs, throw
// std::invalid_argument.
ParametrosGenerador parametrosGeneradorDesde(const TConfiguracionLeida& leida);
ParametrosGenerador parametrosGeneradorDesde(const TConfiguracion& configuracion);

// Cuts a number's text to at most four characters after its first comma, without rounding.
// Only a comma counts: a text written with a point comes back unchanged.
std::string truncar(std::string_view texto);

}  // namespace piramide
