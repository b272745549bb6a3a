// What a finished point measured, in numbers a table or a plot can take: the mean access time
// as the summary writes it, and each level's counts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "simulacion/Simulador.h"

namespace piramide {

class TSesion;

// A cache's misses by cause, when its session classified them.
struct TCausasFallo {
    int64_t obligatorios = 0;
    int64_t capacidad = 0;
    int64_t conflicto = 0;

    bool operator==(const TCausasFallo&) const = default;
};

struct TMedidasNivel {
    int64_t accesos = 0;
    int64_t aciertos = 0;
    int64_t fallos = 0;
    std::optional<TCausasFallo> causas;  // caches only, and only when classified

    // Hits over accesses, from 0 to 1; nullopt when the level was never accessed.
    std::optional<double> tasaAciertos() const;

    bool operator==(const TMedidasNivel&) const = default;
};

struct TMedidasPunto {
    double tiempoMedio = 0.0;
    std::string textoTiempoMedio;  // ETiempoAcceso, with the session's separator
    int64_t pedidos = 0;
    std::array<TMedidasNivel, kCantNiveles> niveles{};  // by Nivel

    const TMedidasNivel& de(Nivel nivel) const { return niveles[static_cast<size_t>(nivel)]; }

    bool operator==(const TMedidasPunto&) const = default;
};

// The session's counts since its last assembly; its result texts must be up to date.
TMedidasPunto medirSesion(const TSesion& sesion);

}  // namespace piramide
