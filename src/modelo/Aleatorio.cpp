/*
 * The victim is drawn from the number of lines alone, so the recency passed in goes unused.
 */
#include "modelo/Aleatorio.h"

#include "modelo/Azar.h"

namespace piramide {

void TAleatorio_AC::Sembrar() const { SembrarConReloj(); }

int32_t TAleatorio_AC::ElegirVictima(TRecencia) { return Azar(cantLineas()); }

void TAleatorio_AT::Sembrar() const { SembrarConReloj(); }

int32_t TAleatorio_AT::ElegirVictima(TRecencia) { return Azar(cantLineas()); }

}  // namespace piramide
