// A field of the record given by name and text, as the headless command and the files take it.
#pragma once

#include <optional>
#include <string>

#include "configuracion/CatalogoCampos.h"
#include "configuracion/Configuracion.h"

namespace piramide {

// The text a file or the command line gives a field, as the field takes it: a list's text that
// differs from one of its items only in case or accents becomes that item, and any other text of
// a list that is none of them is refused; the empty text (validation judges it) and the texts of
// the other kinds stay as they are.
struct TTextoCampo {
    std::string texto;
    bool rechazado = false;  // a list's text that names none of its items
};
TTextoCampo textoParaCampo(const TCampo& campo, std::string texto);

// The field as if the user typed it in the window, its text taken as textoParaCampo says: a
// block size sets all three and may bring the RAM bus back to a whole block, a share sets its
// partner. A generator's radio button (RBAzar, ...) takes only "1", which selects it. The message
// when the name, the list's text or the button's value is refused; then nothing changes.
std::optional<std::string> escribirCampo(TConfiguracion& configuracion, const std::string& nombre,
                                         const std::string& texto);

}  // namespace piramide
