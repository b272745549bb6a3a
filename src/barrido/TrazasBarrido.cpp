#include "barrido/TrazasBarrido.h"

#include <exception>

#include "configuracion/Ensamblado.h"

namespace piramide {

namespace {

// The range a point's byte addresses are reduced into; 1 for a point that cannot be built,
// which reads none since it never runs.
int32_t rangoDe(const TArchivoConfiguracion& configuracion) {
    try {
        return TSimulador::rangoDe(definicionDesde(
            configuracion.configuracion, configuracion.tamPalabra, configuracion.frecuencia));
    } catch (const std::exception&) {
        return 1;
    }
}

}  // namespace

std::optional<std::string> leerTrazasBarrido(const std::vector<TPuntoBarrido>& puntos,
                                             const TLeerTrazaBarrido& leer, bool unaLectura,
                                             TTrazasBarrido& trazas, TCorridaBarrido& corrida) {
    corrida.pedidos.clear();
    for (const TPuntoBarrido& punto : puntos) {
        const int32_t rango =
            unaLectura && !trazas.empty() ? trazas.begin()->first : rangoDe(punto.configuracion);
        auto [traza, nueva] = trazas.try_emplace(rango);
        if (nueva) {
            if (auto error = leer(rango, traza->second)) return error;
        }
        corrida.pedidos.push_back(&traza->second);
    }
    return std::nullopt;
}

}  // namespace piramide
