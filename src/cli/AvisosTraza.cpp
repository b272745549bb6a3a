/*
 * Builds the trace that several runs read from --pedidos and gives it a note handler that drops
 * repeats.
 */
#include "cli/AvisosTraza.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace piramide {

TAvisoTraza avisosUnaVez(std::ostream& errores) {
    struct TDichos {
        std::mutex mutex;
        std::set<std::string> textos;
    };
    // The returned function and its copies share one set, so a note stays unrepeated across them;
    // the lock covers both insert and write, keeping these lines whole.
    auto dichos = std::make_shared<TDichos>();
    return [&errores, dichos](const std::string& aviso) {
        const std::lock_guard<std::mutex> cerrojo(dichos->mutex);
        if (dichos->textos.insert(aviso).second) errores << aviso << '\n';
    };
}

std::unique_ptr<TTrazaCorridas> trazaDeLasCorridas(const TOpcionesCli& opciones,
                                                   std::istream& entrada, std::ostream& errores) {
    if (!opciones.pedidos) return nullptr;
    auto traza = std::make_unique<TTrazaCorridas>(*opciones.pedidos, opciones.formato, &entrada);
    traza->avisos(avisosUnaVez(errores));
    return traza;
}

}  // namespace piramide
