/*
 * Turns a session's accumulated statistics into one text with two tables, the counts by level and
 * then the results of the whole hierarchy. It reads the simulator and builds the text through
 * agregarFilaCsv, which quotes where needed.
 */
#include "sesion/EstadisticasCsv.h"

#include "modelo/TextoNumero.h"
#include "sesion/Csv.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

namespace {

// The point is fixed here; a decimal comma would clash with the field separator and force quotes
// around each number.
std::string real(double valor) { return textoReal(valor, '.'); }

}  // namespace

std::string textoEstadisticasCsv(const TSesion& sesion) {
    const TSimulador& s = sesion.simulador();
    std::string texto;
    agregarFilaCsv(texto, {"nivel", "accesos", "lecturas", "escrituras", "aciertos", "fallos",
                           "reemplazos", "escrituras al inferior", "escrituras directas",
                           "fallos obligatorios", "fallos de capacidad", "fallos de conflicto"});
    for (const TNivelVisible& nivel : kNivelesVisibles) {
        const EstadisticasNivel& e = s.estadisticas(nivel.nivel);
        // An empty field tells a cause that was not measured from one that was counted as 0.
        const auto causa = [&](int64_t valor) {
            return s.clasificaFallos() && esCache(nivel.nivel) ? std::to_string(valor)
                                                               : std::string();
        };
        // The values follow the heading's twelve columns by position, so a column added or moved
        // there must change here too. The temporary strings last until the call returns, which is
        // as long as the views onto them are needed.
        agregarFilaCsv(texto, {nivel.nombre, std::to_string(e.accesos), std::to_string(e.lecturas),
                               std::to_string(e.escrituras), std::to_string(e.aciertos),
                               std::to_string(e.fallos), std::to_string(e.reemplazos),
                               std::to_string(e.escriturasAlInferior),
                               std::to_string(e.escriturasDirectas), causa(e.fallosObligatorios),
                               causa(e.fallosCapacidad), causa(e.fallosConflicto)});
    }
    texto += '\n';
    agregarFilaCsv(texto, {"resultado", "valor"});
    // The pairs own their texts, so the views made from them in the loop below stay valid.
    const std::pair<const char*, std::string> resultados[] = {
        {"Tiempo medio de acceso (ciclos)", real(s.tiempoMedio())},
        {"Penalización de fallo de Cache L2 (ciclos)",
         std::to_string(s.cacheL2().PenalizacionFallo())},
        {"Penalización de fallo de RAM (ciclos)", std::to_string(s.ram().PenalizacionFallo())},
        {"Penalización de fallo de Disco (ciclos)", std::to_string(s.disco().PenalizacionFallo())},
        {"Frecuencia de acceso a Cache L2", real(s.frecuenciaL2())},
        {"Frecuencia de acceso a RAM", real(s.frecuenciaRAM())},
        {"Velocidad de RAM (bytes por ciclo)", real(s.velocidadRAM())},
        {"Velocidad de disco (bytes por ciclo)", real(s.velocidadDisco())},
        {"Accesos a Cache L2", std::to_string(s.accesosL2())},
        {"Accesos a RAM", std::to_string(s.accesosRAM())},
        {"Pedidos procesados", std::to_string(s.cantPedidos())},
    };
    // Each name and value becomes a record, in the array's order.
    for (const auto& [nombre, valor] : resultados) agregarFilaCsv(texto, {nombre, valor});
    return texto;
}

}  // namespace piramide
