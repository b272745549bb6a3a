/*
 * Gives each point a pointer to a request list kept by address range, and calls the reader when a
 * range first appears.
 */
#include "barrido/TrazasBarrido.h"

#include "configuracion/ArchivoConfiguracion.h"

namespace piramide {

std::optional<std::string> leerTrazasBarrido(const std::vector<TPuntoBarrido>& puntos,
                                             const TLeerTrazaBarrido& leer, bool unaLectura,
                                             TTrazasBarrido& trazas, TCorridaBarrido& corrida) {
    corrida.pedidos.clear();
    for (const TPuntoBarrido& punto : puntos) {
        // If trazas came in empty, a single reading leaves one key in it, the first point's range.
        const int32_t rango =
            unaLectura && !trazas.empty() ? trazas.begin()->first : rangoDe(punto.configuracion);
        auto [traza, nueva] = trazas.try_emplace(rango);
        if (nueva) {
            if (auto error = leer(rango, traza->second)) return error;
        }
        // A std::map never moves its elements on insertion, so earlier pointers stay valid as
        // lists are added.
        corrida.pedidos.push_back(&traza->second);
    }
    return std::nullopt;
}

}  // namespace piramide
