// The variants of an exercise: the same exercise with other requests for each student, so that
// neighbours get different answers while every variant practises the same thing. Variant 0 is
// the exercise as written; variant k (from 1) is reproducible from the exercise, the variants'
// seed and k alone.
//
// With a generator, variant k draws its requests with a seed of its own, mixed from the
// variants' seed and k. With a list of requests, each address a is split as h·M + l, where M is
// the least common multiple of every cache's period (block size times sets, or lines under
// direct mapping; the block size in a fully associative cache) and of the page size: variant k
// maps each distinct h to another distinct h (the tag bits) and turns every l by one amount, a
// multiple of every block and page size, within M. Two addresses share a block, a set, a line or
// a page in the variant exactly when they did in the exercise, at every level, so the hits, the
// misses, the conflicts, the victims' places, the writes and the cycles stay; the block, set,
// tag and page numbers change.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "ejercicio/Ejercicio.h"

namespace piramide {

// The variants an exercise asks for when none are given on the command line: the file's
// "variantes", or none (cantidad 0).
TVariantes variantesDe(const TEjercicio& ejercicio);

// Variant k (0 to variantes.cantidad) of the exercise with the variants' seed: its requests, or
// its generator's seed; everything else as the exercise has it. A configuration the session
// refuses gives its messages; a k out of range, a message that says so.
std::variant<TEjercicio, std::string> varianteEjercicio(const TEjercicio& ejercicio,
                                                        const TVariantes& variantes, int32_t k);

}  // namespace piramide
