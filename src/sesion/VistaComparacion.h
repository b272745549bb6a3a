// What a front end shows of a comparison's series: the plots of the list under the table, as
// plain data the window draws with Qt Charts and the page on a canvas.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "sesion/CorridaComparacion.h"
#include "sesion/VistaCorrida.h"

namespace piramide {

// The list's texts, in its order: the time, then each level's hit rate.
inline constexpr const char* kGraficosComparacion[] = {
    "Tiempo medio de acceso", "Tasa de aciertos acumulada: Cache Código",
    "Tasa de aciertos acumulada: Cache Datos", "Tasa de aciertos acumulada: Cache L2",
    "Tasa de aciertos acumulada: RAM"};

// The plot tipo (an index of the list) of the series, one line per configuration named by
// nombres; a level's points where it had no access yet are left out. The time's axis leaves each
// run's first tenth out of its top, where the mean still carries the first misses; the rates go
// from 0 to 100.
TDibujoGrafico dibujoComparacion(const std::vector<TSeriesCorrida>& series,
                                 const std::vector<std::string>& nombres, size_t tipo);

// The column of the configuration the user is editing, added as it stands.
inline constexpr const char* kConfiguracionActual = "Configuración actual";

// The line under the buttons, and what the empty table and plot say.
inline constexpr const char* kSinComparacion = "Todavía no hay una comparación";
inline constexpr const char* kComparacionEnCurso = "Comparación en curso…";
inline constexpr const char* kComparacionNoHecha = "La comparación no se hizo";
inline constexpr const char* kComparacionCancelada = "Comparación cancelada: no hay resultados";

// "Comparación completa: N configuraciones, P pedidos cada una", then each warning after "; ".
std::string textoComparacionCompleta(const TResultadoComparacion& resultado);

}  // namespace piramide
