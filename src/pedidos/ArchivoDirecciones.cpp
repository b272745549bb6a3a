/*
 * Appends the requests of a stream, a string or a file to the caller's list. LeerPedidos and
 * LeerArchivoPedidos go through leerDe and a TLectorPedidos, while LeerArchivoTraza sets up a
 * TTraza. leerTodo drains either reader, and its error is asked for only afterwards, so requests
 * delivered before a failure stay in destino.
 */
#include "pedidos/ArchivoDirecciones.h"

#include <sstream>

#include "pedidos/LectorPedidos.h"
#include "archivos/NombreArchivo.h"

namespace piramide {

namespace {

// A count of 0 ends the loop without telling why, so callers must look at the reader's error()
// afterwards.
void leerTodo(TLectorTraza& lector, std::vector<TPedido>& destino) {
    TPedido lote[1024];
    while (const size_t n = lector.leer(lote)) destino.insert(destino.end(), lote, lote + n);
}

std::optional<std::string> leerDe(std::istream& entrada, std::string origen,
                                  std::vector<TPedido>& destino) {
    // Without a buffer there is nothing to read, which is reported as a failure, not as an empty
    // list.
    if (entrada.rdbuf() == nullptr) return "No se pudo leer " + origen;
    TLectorPedidos lector(entrada, TLectorPedidos::kBloque, std::move(origen));
    leerTodo(lector, destino);
    return lector.error();
}

}  // namespace

std::optional<std::string> LeerPedidos(std::istream& entrada, std::vector<TPedido>& destino) {
    return leerDe(entrada, "la entrada", destino);
}

std::optional<std::string> LeerPedidos(std::string_view contenido, std::vector<TPedido>& destino) {
    std::istringstream entrada{std::string(contenido)};
    return LeerPedidos(entrada, destino);
}

std::optional<std::string> LeerArchivoPedidos(const std::string& ruta,
                                              std::vector<TPedido>& destino) {
    TArchivoEntrada archivo;
    if (auto error = AbrirArchivo(ruta, archivo)) return error;
    return leerDe(archivo, NombreArchivo(ruta), destino);
}

std::optional<std::string> LeerArchivoTraza(const std::string& ruta, const TOpcionesTraza& opciones,
                                            std::vector<TPedido>& destino) {
    TArchivoEntrada archivo;
    if (auto error = AbrirArchivo(ruta, archivo)) return error;
    TOpcionesTraza conNombre = opciones;
    // A path already given in the options wins over the one opened.
    if (conNombre.ruta.empty()) conNombre.ruta = ruta;
    TTraza traza(archivo, NombreArchivo(ruta), conNombre);
    leerTodo(traza, destino);
    return traza.error();
}

}  // namespace piramide
