/*
 * Loads request traces ahead of the runs and lets configurations with the same word size and range
 * share one list. The lists live in the caller's map and the runs get pointers into it, so that
 * map must outlive them.
 */
#include "cli/TrazasPorRango.h"

#include <memory>
#include <set>

#include "pedidos/ArchivoDirecciones.h"
#include "pedidos/LectorPedidos.h"
#include "pedidos/Traza.h"

namespace piramide {

TAvisoTraza avisosUnaVez(std::ostream& errores) {
    // Shared ownership lets copies of the callback consult one set, so a note given through one
    // copy is not repeated by another. The stream is held by reference and must outlive them all.
    auto dichos = std::make_shared<std::set<std::string>>();
    return [&errores, dichos](const std::string& aviso) {
        if (dichos->insert(aviso).second) errores << aviso << '\n';
    };
}

std::optional<std::string> leerTrazaEnRango(const TOpcionesCli& opciones, int32_t tamPalabra,
                                            int32_t rango, std::istream& entrada,
                                            const TAvisoTraza& avisar,
                                            std::vector<TPedido>& pedidos) {
    TOpcionesTraza lectura;
    lectura.formato = opciones.formato;
    lectura.avisar = avisar;
    lectura.tamPalabra = tamPalabra;
    lectura.rango = rango;
    // opciones.pedidos must hold a value here, as it is dereferenced unchecked.
    if (*opciones.pedidos != "-") return LeerArchivoTraza(*opciones.pedidos, lectura, pedidos);
    TTraza traza(entrada, "la entrada estándar", lectura);
    TPedidoAPedido uno(traza);
    for (TPedido p; uno.siguiente(p);) pedidos.push_back(p);
    // The loop ends alike at the end of the input and on a failure; only this tells them apart.
    return traza.error();
}

std::optional<std::string> leerTrazasPorRango(
    const TOpcionesCli& opciones, const std::vector<const TArchivoConfiguracion*>& configuraciones,
    std::istream& entrada, const TAvisoTraza& avisar, TTrazasPorRango& trazas,
    std::vector<const std::vector<TPedido>*>& porConfiguracion) {
    for (const TArchivoConfiguracion* configuracion : configuraciones) {
        // Starting from an empty map, standard input adds a single entry, so begin() is the first
        // configuration's list.
        const auto clave = *opciones.pedidos == "-" && !trazas.empty()
                               ? trazas.begin()->first
                               : std::pair(configuracion->tamPalabra, rangoDe(*configuracion));
        // With keys (4, 1024), (4, 1024) and (8, 1024), the file is read twice and the first two
        // configurations share a list.
        auto [traza, nueva] = trazas.try_emplace(clave);
        if (nueva) {
            if (auto error = leerTrazaEnRango(opciones, clave.first, clave.second, entrada, avisar,
                                              traza->second)) {
                return error;
            }
        }
        // Later insertions into a std::map do not move its elements, so this pointer stays valid.
        porConfiguracion.push_back(&traza->second);
    }
    return std::nullopt;
}

}  // namespace piramide
