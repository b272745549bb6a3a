// 32-bit signed arithmetic as the levels define it: products and sums wrap around instead of
// being undefined, and division truncates toward zero (C++'s own rule).
#pragma once

#include <cstdint>

namespace piramide {

constexpr int32_t envolver32(int64_t valor) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(valor)));
}
constexpr int32_t mul32(int32_t a, int32_t b) {
    return envolver32(static_cast<int64_t>(a) * static_cast<int64_t>(b));
}
constexpr int32_t sum32(int32_t a, int32_t b) {
    return envolver32(static_cast<int64_t>(a) + static_cast<int64_t>(b));
}

}  // namespace piramide
