// A field of the record given by name and text, as the headless command takes it.
#pragma once

#include <optional>
#include <string>

#include "configuracion/Configuracion.h"

namespace piramide {

// The field as if the user typed it in the window: a block size sets all three and may bring
// the RAM bus back to a whole block, a share sets its partner. A generator's radio button
// (RBAzar, ...) takes only "1", which selects it. The message when the name or the button's
// value is refused; then nothing changes.
std::optional<std::string> escribirCampo(TConfiguracion& configuracion, const std::string& nombre,
                                         const std::string& texto);

}  // namespace piramide
