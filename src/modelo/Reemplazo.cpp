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

}  // namespace

void TStrategyReplace::Actualizar(std::vector<TBloque>&, int32_t, int32_t) {}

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

int32_t TAleatorio_AC::ElegirVictima(const std::vector<TBloque>&, int32_t) {
    return Azar(cantLineas());
}

TAleatorio_AT::TAleatorio_AT(int32_t cantLineas) : TStrategyReplace(cantLineas) {
    SembrarConReloj();
}

int32_t TAleatorio_AT::ElegirVictima(const std::vector<TBloque>&, int32_t) {
    return Azar(cantLineas());
}

TPseudoaleatorio_AC::TPseudoaleatorio_AC(int32_t cantLineas) : TStrategyReplace(cantLineas) {
    semilla = kSemillaPseudoaleatoria;
}

int32_t TPseudoaleatorio_AC::ElegirVictima(const std::vector<TBloque>&, int32_t) {
    return Azar(cantLineas());
}

TPseudoaleatorio_AT::TPseudoaleatorio_AT(int32_t cantLineas) : TStrategyReplace(cantLineas) {
    semilla = kSemillaPseudoaleatoria;
}

int32_t TPseudoaleatorio_AT::ElegirVictima(const std::vector<TBloque>&, int32_t) {
    return Azar(cantLineas());
}

}  // namespace piramide
