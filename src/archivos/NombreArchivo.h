// A file as the program's messages name it, and opening one for reading with the message that
// says why it could not be opened.
#pragma once

#include <optional>
#include <string>

#include "archivos/ArchivoEntrada.h"

namespace piramide {

// Opens exactly that path for reading; a folder or a file that cannot be opened gets a message
// naming it and, unless the file is just missing, the cause ("demasiados enlaces simbólicos").
std::optional<std::string> AbrirArchivo(const std::string& ruta, TArchivoEntrada& archivo);

// The file as a message names it: el archivo "ruta", made safe to show.
std::string NombreArchivo(const std::string& ruta);

// A name that starts a message: "el archivo ..." becomes "El archivo ...", "la ..." "La ...".
std::string alComienzo(std::string nombre);

}  // namespace piramide
