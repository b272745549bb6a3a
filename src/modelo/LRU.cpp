#include "modelo/LRU.h"

namespace piramide {

namespace {

// Least recently used by recency. Each access of a group either uses one block (no two blocks of
// a group share a tag) or none; ageing resets the used block and adds 1 to every other, so a
// block's age is the number of the group's accesses since its last use: its recency. In a full
// group of two or more blocks every block was last used at a distinct access, so the ages are
// distinct and not all 0: the oldest block, the strictly greatest age (the first of equals, were
// there any), is the one alone at the head of the recency order. A one-block group gives its only
// slot. Ages counted one by one in 32 bits would wrap after 2^31 accesses without a use; recency
// never does.
void ActualizarRecencia(TRecencia grupo, int32_t usado) {
    if (usado >= 0) {
        grupo.Usar(usado);
    } else {
        grupo.Envejecer();
    }
}

}  // namespace

void TLRU_AC::Actualizar(TRecencia grupo, int32_t usado) { ActualizarRecencia(grupo, usado); }

int32_t TLRU_AC::ElegirVictima(TRecencia grupo) { return grupo.LineaMasAntigua(); }

void TLRU_AT::Actualizar(TRecencia grupo, int32_t usado) { ActualizarRecencia(grupo, usado); }

int32_t TLRU_AT::ElegirVictima(TRecencia grupo) { return grupo.LineaMasAntigua(); }

}  // namespace piramide
