// The statistics since the last assembly as CSV: first one record per level with every count
// (the causes of misses empty for the RAM and the disk, and for every level when the hierarchy
// does not classify its misses), then, after
// an empty line, the hierarchy's results as "resultado","valor" records. Numbers are written
// with a point, whatever the session's separator, so that any program reads them.
#pragma once

#include <string>

#include "sesion/Sesion.h"

namespace piramide {

std::string textoEstadisticasCsv(const TSesion& sesion);

}  // namespace piramide
