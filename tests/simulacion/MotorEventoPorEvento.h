// The engine written the plain way, for comparison: every event is built whole, with its text,
// into a vector, and each level's timeline is appended to its caller's. Same levels, same rules;
// the tests check that the compact timeline and the cycle counter agree with it exactly.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modelo/Memorias.h"
#include "simulacion/Descriptor.h"
#include "simulacion/Simulador.h"

namespace piramide::prueba {

using Eventos = std::vector<TDescriptor>;

class TMotorEventoPorEvento {
  public:
    explicit TMotorEventoPorEvento(const DefinicionJerarquia& definicion);

    Eventos pedido(int32_t tipo, int32_t direccion);

    int64_t accesosL2() const { return accesosL2_; }
    int64_t accesosRAM() const { return accesosRAM_; }
    const EstadisticasNivel& estadisticas(Nivel nivel) const {
        return porNivel_[static_cast<size_t>(nivel)];
    }

  private:
    Eventos lecturaN1(const std::string& nombre, int32_t direccion);
    Eventos escrituraN1(int32_t direccion);
    Eventos lecturaN2(int32_t direccion, const std::string& solicitante);
    Eventos escrituraN2(int32_t direccion);
    Eventos lecturaN3(int32_t direccion);
    Eventos escrituraN3(int32_t direccion);
    Eventos lecturaN4();
    Eventos escrituraN4();
    void contar(Nivel nivel, const TInforme& informe);

    std::unique_ptr<TCache> cacheCodigo_;
    std::unique_ptr<TCache> cacheDatos_;
    std::unique_ptr<TCache> cacheL2_;
    std::unique_ptr<TRAM> ram_;
    std::unique_ptr<TDisco> disco_;
    int64_t accesosL2_ = 0;
    int64_t accesosRAM_ = 0;
    std::array<EstadisticasNivel, 5> porNivel_{};
};

}  // namespace piramide::prueba
