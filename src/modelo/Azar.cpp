/*
 * Steps one 32-bit state per thread, modulo 2^32, and scales it to an integer or a real.
 */
#include "modelo/Azar.h"

#include <chrono>

namespace piramide {

thread_local uint32_t semilla = 0;

namespace {
void Paso() { semilla = semilla * 134775813u + 1u; }
}  // namespace

int32_t Azar(int32_t n) {
    Paso();
    // The 64-bit product keeps its upper half: semilla 2147483648 with n 6 gives 3.
    const uint64_t producto = static_cast<uint64_t>(semilla) * static_cast<uint32_t>(n);
    return static_cast<int32_t>(static_cast<uint32_t>(producto >> 32));
}

double AzarReal() {
    Paso();
    return static_cast<double>(semilla) * (1.0 / 4294967296.0);
}

void SembrarConReloj() {
    using namespace std::chrono;
    const auto ahora = system_clock::now().time_since_epoch();
    const auto dia = duration_cast<milliseconds>(days{1}).count();
    semilla = static_cast<uint32_t>(duration_cast<milliseconds>(ahora).count() % dia);
}

}  // namespace piramide
