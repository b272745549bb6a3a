/*
 * Both variants set semilla to the same constant, then take their victim from Azar(cantLineas()),
 * so the recency group they are handed plays no part.
 */
#include "modelo/Pseudoaleatorio.h"

#include "modelo/Azar.h"

namespace piramide {

namespace {

constexpr uint32_t kSemillaPseudoaleatoria = 34;

}  // namespace

void TPseudoaleatorio_AC::Sembrar() const { semilla = kSemillaPseudoaleatoria; }

int32_t TPseudoaleatorio_AC::ElegirVictima(TRecencia) { return Azar(cantLineas()); }

void TPseudoaleatorio_AT::Sembrar() const { semilla = kSemillaPseudoaleatoria; }

int32_t TPseudoaleatorio_AT::ElegirVictima(TRecencia) { return Azar(cantLineas()); }

}  // namespace piramide
