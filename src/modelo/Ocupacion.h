// How much memory a level's storage may take at most, so that a configuration can be refused
// before it is built rather than run out of memory later. The levels allocate lazily, as blocks
// and pages become resident, so a full level is the worst case; the bounds here describe it.
#pragma once

#include <cstdint>

namespace piramide {

// While a buffer doubles, its old one (half the new) is still allocated.
constexpr int64_t OcupacionAlCrecer(int64_t capacidad) { return capacidad + capacidad / 2; }

// A vector that grows by doubling holds at most twice what it stores: with the old buffer while it
// grows, three times the bytes stored.
constexpr int64_t OcupacionConDuplicacion(int64_t bytes) { return OcupacionAlCrecer(2 * bytes); }

}  // namespace piramide
