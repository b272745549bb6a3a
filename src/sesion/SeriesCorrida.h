// The plots of a recorded run, as series of points over the run's requests (x: the request's
// number in the run, from 1), each reduced to at most maximo points.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sesion/Diezmado.h"
#include "sesion/GrabacionCorrida.h"

namespace piramide {

// The mean access time in cycles of the requests so far, as the session's result computes it
// (the running mean over each request's total cycles).
SerieDePuntos tiempoMedioDeCorrida(const TGrabacionCorrida& grabacion,
                                   size_t maximo = kPuntosPorSerie);

// The percentage of the level's accesses that hit, over all the accesses of the run so far.
// Requests before the level's first access have no point.
SerieDePuntos aciertosAcumulados(const TGrabacionCorrida& grabacion, size_t nivel,
                                 size_t maximo = kPuntosPorSerie);

// The same over the accesses of the last k requests (the request itself and the k - 1 before
// it; all of them while fewer have gone by). A request whose window has no access of the level
// has no point. k from 1.
SerieDePuntos aciertosEnVentana(const TGrabacionCorrida& grabacion, size_t nivel, int64_t k,
                                size_t maximo = kPuntosPorSerie);

}  // namespace piramide
