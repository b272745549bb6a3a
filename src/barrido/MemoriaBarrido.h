// How many points of a sweep may run at once: each may take its hierarchy's bound (its levels
// full) and what its run needs besides (its threads' stacks, its reading's blocks), and all of
// them together must fit in the memory the process can still take.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "barrido/PuntosBarrido.h"

namespace piramide {

// Besides its hierarchy, a running point: its thread's stack and its reader's, and the blocks of
// its reading (three of 512 KiB, the file's block of 1 MiB, the decompression's).
int64_t memoriaDeLaCorrida();

// The most a point may take while it runs, in bytes.
int64_t memoriaDelPunto(const TPuntoBarrido& punto, bool clasificarFallos);

// What the process may still take: the least of the memory the machine has available and what
// its limits on address space and data leave; nullopt when none of them can be read.
std::optional<int64_t> memoriaDisponible();

// The points that may run at once, from 1 to deseados, and, when that is fewer than deseados,
// the message that says so.
struct TPuntosALaVez {
    size_t cantidad = 1;
    std::optional<std::string> aviso;
};
TPuntosALaVez puntosALaVez(size_t deseados, int64_t porPunto, std::optional<int64_t> disponible);

// Bytes in whole megabytes, rounded up, for messages.
std::string megabytes(int64_t bytes);

}  // namespace piramide
