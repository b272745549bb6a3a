// Files of requests read whole into a list (the file generator's list). The address file with the
// rules of TLectorPedidos: one request per line, the kind digit, one separator character that is
// ignored, and the word address in decimal digits; LF, CR and CRLF all end a line (CRLF is one
// end), empty lines are skipped, a Ctrl+Z byte ends the file and a UTF-8 byte order mark at its
// start is skipped. Any format, compressed or not, through TTraza.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pedidos/Pedidos.h"
#include "pedidos/Traza.h"

namespace piramide {

// Appends one request per line to destino. A bad line stops the reading: the requests of the
// lines before it stay appended and the message names the line and shows it, for instance
// Línea 3 no válida: "2 12a" (la dirección debe tener solo cifras decimales). A failed read stops
// it the same way, with a message: No se pudo leer la entrada: error de lectura.
std::optional<std::string> LeerPedidos(std::istream& entrada, std::vector<TPedido>& destino);
std::optional<std::string> LeerPedidos(std::string_view contenido, std::vector<TPedido>& destino);

// Opens exactly that path; a file that cannot be opened or read gets a message naming it, for
// instance No se pudo leer el archivo "/proc/self/mem": error de entrada/salida.
std::optional<std::string> LeerArchivoPedidos(const std::string& ruta,
                                              std::vector<TPedido>& destino);

// The same for a file in any format, gzip or xz compressed or not: given in the options or
// detected from its first lines.
std::optional<std::string> LeerArchivoTraza(const std::string& ruta, const TOpcionesTraza& opciones,
                                            std::vector<TPedido>& destino);

}  // namespace piramide
