// --campos: the configuration's fields as the catalogue lists them, for whoever writes a
// configuration or an exercise file.
#pragma once

#include <ostream>

#include "cli/Argumentos.h"

namespace piramide {

// One line per field in the pages' order. resumen: tab-separated name, page, title, kind, the
// items joined by "|" (empty when not a list) and the start-up text; jsonl: one object per field
// with the keys campo, pagina, titulo, tipo, opciones, inicial, barrible and ayuda. csv is
// refused. The exit status: 0, or 2 when refused or the output cannot be written.
int EscribirCampos(FormatoSalida formato, std::ostream& salida, std::ostream& errores);

}  // namespace piramide
