// Compares every count two simulators keep, as the tests of long runs need: a run must leave
// exactly what the same requests processed one by one leave.
#pragma once

#include <string>
#include <vector>

#include "simulacion/Simulador.h"

namespace piramide::prueba {

// Each count that differs, as "nivel 2: aciertos 5 y 6"; empty when they all agree.
inline std::vector<std::string> diferenciasDeCuentas(const TSimulador& a, const TSimulador& b) {
    struct Campo {
        const char* nombre;
        int64_t EstadisticasNivel::*cuenta;
    };
    static constexpr Campo kCampos[] = {
        {"accesos", &EstadisticasNivel::accesos},
        {"aciertos", &EstadisticasNivel::aciertos},
        {"fallos", &EstadisticasNivel::fallos},
        {"lecturas", &EstadisticasNivel::lecturas},
        {"escrituras", &EstadisticasNivel::escrituras},
        {"reemplazos", &EstadisticasNivel::reemplazos},
        {"escriturasAlInferior", &EstadisticasNivel::escriturasAlInferior},
        {"escriturasDirectas", &EstadisticasNivel::escriturasDirectas},
        {"fallosObligatorios", &EstadisticasNivel::fallosObligatorios},
        {"fallosCapacidad", &EstadisticasNivel::fallosCapacidad},
        {"fallosConflicto", &EstadisticasNivel::fallosConflicto},
    };
    std::vector<std::string> diferencias;
    const auto anotar = [&](const std::string& que, int64_t x, int64_t y) {
        if (x != y)
            diferencias.push_back(que + " " + std::to_string(x) + " y " + std::to_string(y));
    };
    for (size_t n = 0; n < kCantNiveles; ++n) {
        const EstadisticasNivel& x = a.estadisticas(static_cast<Nivel>(n));
        const EstadisticasNivel& y = b.estadisticas(static_cast<Nivel>(n));
        for (const Campo& c : kCampos) {
            anotar("nivel " + std::to_string(n) + ": " + c.nombre, x.*c.cuenta, y.*c.cuenta);
        }
    }
    anotar("pedidos", a.cantPedidos(), b.cantPedidos());
    anotar("accesos a L2", a.accesosL2(), b.accesosL2());
    anotar("accesos a RAM", a.accesosRAM(), b.accesosRAM());
    return diferencias;
}

}  // namespace piramide::prueba
