#include "modelo/Reemplazo.h"

#include "modelo/Aritmetica.h"
#include "modelo/Azar.h"

namespace piramide {

namespace {

constexpr uint32_t kSemillaPseudoaleatoria = 34;

void Envejecer(TBloque& bloque, int32_t etiqueta) {
    bloque.edad = bloque.etiqueta == etiqueta ? 0 : sum32(bloque.edad, 1);
}

// Strictly greater keeps the first of equally old blocks; no age above 0 gives slot 0.
template <typename Filtro>
int32_t LineaMasVieja(const std::vector<TBloque>& bloques, Filtro pertenece) {
    int32_t mejorEdad = 0;
    int32_t resultado = 0;
    for (const TBloque& bloque : bloques) {
        if (pertenece(bloque) && bloque.edad > mejorEdad) {
            mejorEdad = bloque.edad;
            resultado = bloque.linea;
        }
    }
    return resultado;
}

// Least recently used by recency. Each access of a group either uses one block (no two blocks of
// a group share a tag) or none, and ageing resets the used block and adds 1 to every other, so a
// block's age is the number of the group's accesses since its last use: its recency. In a full
// group of two or more blocks every block was last used at a distinct access, so the ages are
// distinct and not all 0; the oldest block, which the list rule picks (the strictly greatest age,
// the first of equals), is the one alone at the head of the recency order. A one-block group gives
// its only slot either way. The list rule counts ages in 32 bits and would wrap after 2^31
// accesses without a use; recency never does.
void ActualizarRecencia(TRecencia grupo, int32_t usado) {
    if (usado >= 0) {
        grupo.Usar(usado);
    } else {
        grupo.Envejecer();
    }
}

}  // namespace

void TStrategyReplace::Actualizar(TRecencia, int32_t) {}

void TStrategyReplace::Actualizar(std::vector<TBloque>&, int32_t, int32_t) {}

void TLRU_AC::Actualizar(TRecencia grupo, int32_t usado) { ActualizarRecencia(grupo, usado); }

int32_t TLRU_AC::ElegirVictima(TRecencia grupo) { return grupo.LineaMasAntigua(); }

void TLRU_AT::Actualizar(TRecencia grupo, int32_t usado) { ActualizarRecencia(grupo, usado); }

int32_t TLRU_AT::ElegirVictima(TRecencia grupo) { return grupo.LineaMasAntigua(); }

void TLRU_AC::Actualizar(std::vector<TBloque>& bloques, int32_t etiqueta, int32_t conjunto) {
    for (TBloque& bloque : bloques) {
        if (bloque.conjunto == conjunto) Envejecer(bloque, etiqueta);
    }
}

int32_t TLRU_AC::ElegirVictima(const std::vector<TBloque>& bloques, int32_t conjunto) {
    return LineaMasVieja(bloques, [conjunto](const TBloque& b) { return b.conjunto == conjunto; });
}

void TLRU_AT::Actualizar(std::vector<TBloque>& bloques, int32_t etiqueta, int32_t) {
    for (TBloque& bloque : bloques) Envejecer(bloque, etiqueta);
}

int32_t TLRU_AT::ElegirVictima(const std::vector<TBloque>& bloques, int32_t) {
    return LineaMasVieja(bloques, [](const TBloque&) { return true; });
}

TAleatorio_AC::TAleatorio_AC(int32_t cantLineas) : TStrategyReplace(cantLineas) {
    SembrarConReloj();
}

int32_t TAleatorio_AC::ElegirVictima(TRecencia) { return Azar(cantLineas()); }

int32_t TAleatorio_AC::ElegirVictima(const std::vector<TBloque>&, int32_t) {
    return Azar(cantLineas());
}

TAleatorio_AT::TAleatorio_AT(int32_t cantLineas) : TStrategyReplace(cantLineas) {
    SembrarConReloj();
}

int32_t TAleatorio_AT::ElegirVictima(TRecencia) { return Azar(cantLineas()); }

int32_t TAleatorio_AT::ElegirVictima(const std::vector<TBloque>&, int32_t) {
    return Azar(cantLineas());
}

TPseudoaleatorio_AC::TPseudoaleatorio_AC(int32_t cantLineas) : TStrategyReplace(cantLineas) {
    semilla = kSemillaPseudoaleatoria;
}

int32_t TPseudoaleatorio_AC::ElegirVictima(TRecencia) { return Azar(cantLineas()); }

int32_t TPseudoaleatorio_AC::ElegirVictima(const std::vector<TBloque>&, int32_t) {
    return Azar(cantLineas());
}

TPseudoaleatorio_AT::TPseudoaleatorio_AT(int32_t cantLineas) : TStrategyReplace(cantLineas) {
    semilla = kSemillaPseudoaleatoria;
}

int32_t TPseudoaleatorio_AT::ElegirVictima(TRecencia) { return Azar(cantLineas()); }

int32_t TPseudoaleatorio_AT::ElegirVictima(const std::vector<TBloque>&, int32_t) {
    return Azar(cantLineas());
}

}  // namespace piramide
