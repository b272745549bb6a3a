#include "cli/MedidasCsv.h"

#include <nlohmann/json.hpp>

#include "cli/CuentasNivel.h"

namespace piramide {

std::vector<std::string> columnasMedidas(bool clasificaFallos) {
    std::vector<std::string> columnas = {"cantPedidos", "accesosL2", "accesosRAM", "tiempoMedio"};
    for (const auto& [nivel, nombre] : kNivelesSalida) {
        for (const TCuentaNivel& c : kCuentasNivel) {
            if (seInforma(c, nivel, clasificaFallos)) {
                columnas.push_back(std::string(nombre) + "." + c.clave);
            }
        }
    }
    return columnas;
}

std::vector<std::string> valoresMedidas(const TSimulador& s) {
    // The real as JSON writes it (the shortest text that reads back the same), so a CSV cell
    // and the jsonl summary's number are the same text.
    std::vector<std::string> valores = {
        std::to_string(s.cantPedidos()), std::to_string(s.accesosL2()),
        std::to_string(s.accesosRAM()), nlohmann::json(s.tiempoMedio()).dump()};
    for (const auto& [nivel, nombre] : kNivelesSalida) {
        const EstadisticasNivel& e = s.estadisticas(nivel);
        for (const TCuentaNivel& c : kCuentasNivel) {
            if (seInforma(c, nivel, s.clasificaFallos()))
                valores.push_back(std::to_string(e.*c.cuenta));
        }
    }
    return valores;
}

}  // namespace piramide
