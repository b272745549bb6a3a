#include "modelo/Indice.h"

#include <algorithm>
#include <stdexcept>

#include "modelo/Ocupacion.h"

namespace piramide {

TIndice::TIndice(int64_t limitePlano)
    : limitePlano_(std::clamp<int64_t>(limitePlano, 0, kMaximoPlano)) {}

int64_t TIndice::OcupacionMaxima(int64_t limitePlano, int64_t claves) {
    // The flat table grows by doubling up to its limit; the hash table doubles when more than
    // half full, so it has fewer than four buckets per key (16 at least). Either may hold every
    // key: the bound counts both.
    const int64_t plano =
        std::clamp<int64_t>(limitePlano, 0, kMaximoPlano) * static_cast<int64_t>(sizeof(int32_t));
    const int64_t cubetas = std::max<int64_t>(16, 4 * claves);
    return OcupacionAlCrecer(plano) +
           OcupacionAlCrecer(cubetas * static_cast<int64_t>(sizeof(Entrada)));
}

int32_t TIndice::BuscarDisperso(int64_t clave) const {
    if (disperso_.empty()) return kAusente;
    const size_t mascara = disperso_.size() - 1;
    for (size_t i = Inicio(clave);; i = (i + 1) & mascara) {
        const Entrada& entrada = disperso_[i];
        if (entrada.valor == kAusente) return kAusente;
        if (entrada.clave == clave) return entrada.valor;
    }
}

void TIndice::PonerFueraDelPlano(int64_t clave, int32_t valor) {
    if (valor < 0) throw std::invalid_argument("Un índice solo guarda valores no negativos.");
    if (clave >= 0 && clave < limitePlano_) {
        const auto posicion = static_cast<size_t>(clave);
        if (posicion >= plano_.size()) {
            // Doubling keeps the growth amortised; the limit bounds it.
            const size_t nuevo = std::max({plano_.size() * 2, posicion + 1, size_t{16}});
            plano_.resize(std::min(nuevo, static_cast<size_t>(limitePlano_)), kAusente);
        }
        plano_[posicion] = valor;
        return;
    }
    if ((ocupadas_ + 1) * 2 > disperso_.size()) Crecer();
    const size_t mascara = disperso_.size() - 1;
    size_t i = Inicio(clave);
    while (disperso_[i].valor != kAusente && disperso_[i].clave != clave) i = (i + 1) & mascara;
    if (disperso_[i].valor == kAusente) ++ocupadas_;
    disperso_[i] = Entrada{clave, valor};
}

void TIndice::QuitarDisperso(int64_t clave) {
    if (disperso_.empty()) return;
    const size_t mascara = disperso_.size() - 1;
    size_t hueco = Inicio(clave);
    while (disperso_[hueco].valor != kAusente && disperso_[hueco].clave != clave) {
        hueco = (hueco + 1) & mascara;
    }
    if (disperso_[hueco].valor == kAusente) return;
    // Backward shift: every later entry of the run whose home is not between the hole and itself
    // moves into the hole, so lookups never need tombstones.
    for (size_t j = (hueco + 1) & mascara; disperso_[j].valor != kAusente; j = (j + 1) & mascara) {
        const size_t inicio = Inicio(disperso_[j].clave);
        const bool quedaEnSuSitio =
            hueco <= j ? (hueco < inicio && inicio <= j) : (hueco < inicio || inicio <= j);
        if (!quedaEnSuSitio) {
            disperso_[hueco] = disperso_[j];
            hueco = j;
        }
    }
    disperso_[hueco] = Entrada{};
    --ocupadas_;
}

void TIndice::Crecer() {
    std::vector<Entrada> anterior;
    anterior.swap(disperso_);
    const size_t tamanio = std::max<size_t>(16, anterior.size() * 2);
    disperso_.assign(tamanio, Entrada{});
    int bits = 0;
    while ((size_t{1} << bits) < tamanio) ++bits;
    desplazamiento_ = 64 - bits;
    const size_t mascara = tamanio - 1;
    for (const Entrada& entrada : anterior) {
        if (entrada.valor == kAusente) continue;
        size_t i = Inicio(entrada.clave);
        while (disperso_[i].valor != kAusente) i = (i + 1) & mascara;
        disperso_[i] = entrada;
    }
}

}  // namespace piramide
