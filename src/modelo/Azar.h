// The one pseudo-random source of the program, shared in a single interleaved sequence by the
// random replacement policies and the request generators. Its state is process-wide by design:
// a victim drawn by a cache and an address drawn by a generator consume the same sequence.
#pragma once

#include <cstdint>

namespace piramide {

// The 32-bit state of this thread; 0 before anything seeds it. Setting it directly is a seeding
// operation.
extern thread_local uint32_t semilla;

// One step (semilla := semilla * 134775813 + 1), then the upper 32 bits of semilla * n.
int32_t Azar(int32_t n);

// One step, then semilla * 2^-32: a value in [0, 1).
double AzarReal();

// Seeds from the milliseconds elapsed since midnight of the current UTC time of day.
void SembrarConReloj();

}  // namespace piramide
