/*
 * Reads requests from a stream, a text or a path into a vector, with the stream version doing the
 * work for the other two.
 */
#include "configuracion/ArchivoDirecciones.h"

#include <sstream>

#include "configuracion/LectorPedidos.h"

namespace piramide {

std::optional<std::string> LeerPedidos(std::istream& entrada, std::vector<TPedido>& destino) {
    if (entrada.rdbuf() == nullptr) return "No se pudo leer la entrada";
    TLectorPedidos lector(entrada);
    // Requests are appended to what destino holds, and those read before an error stay there. The
    // loop stops alike at the end and at an error; lector.error() tells them apart.
    for (TPedido p; lector.siguiente(p);) destino.push_back(p);
    return lector.error();
}

std::optional<std::string> LeerPedidos(std::string_view contenido, std::vector<TPedido>& destino) {
    std::istringstream entrada{std::string(contenido)};
    return LeerPedidos(entrada, destino);
}

std::optional<std::string> LeerArchivoPedidos(const std::string& ruta,
                                              std::vector<TPedido>& destino) {
    std::ifstream archivo;
    if (auto error = AbrirArchivoPedidos(ruta, archivo)) return error;
    return LeerPedidos(archivo, destino);
}

}  // namespace piramide
