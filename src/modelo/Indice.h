// TIndice: from a whole-number key (a line, a block number, a page number, a set) to the node that
// holds it. Keys from 0 up to a limit live in a flat table that grows with the largest key stored,
// so the common dense keys cost one array read; every other key (negative, or beyond the limit)
// lives in a small open-addressing hash table. Memory grows with what is stored, never with the
// capacity a level could reach.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace piramide {

class TIndice {
  public:
    static constexpr int32_t kAusente = -1;
    // The largest flat table any index keeps: 16 MiB of entries.
    static constexpr int64_t kMaximoPlano = int64_t{1} << 22;

    // limitePlano: keys in [0, limitePlano) go to the flat table; it is capped at kMaximoPlano.
    explicit TIndice(int64_t limitePlano);

    // The value stored for clave, or kAusente.
    int32_t Buscar(int64_t clave) const {
        if (static_cast<uint64_t>(clave) < plano_.size()) return plano_[static_cast<size_t>(clave)];
        if (clave >= 0 && clave < limitePlano_) return kAusente;
        return BuscarDisperso(clave);
    }

    // valor must not be negative; a key already present takes the new value.
    void Poner(int64_t clave, int32_t valor) {
        if (static_cast<uint64_t>(clave) < plano_.size() && valor >= 0) {
            plano_[static_cast<size_t>(clave)] = valor;
        } else {
            PonerFueraDelPlano(clave, valor);
        }
    }
    void Quitar(int64_t clave) {
        if (static_cast<uint64_t>(clave) < plano_.size()) {
            plano_[static_cast<size_t>(clave)] = kAusente;
        } else if (clave < 0 || clave >= limitePlano_) {
            QuitarDisperso(clave);
        }
    }

    // The most an index built with limitePlano may occupy, in bytes, while it never holds more
    // than claves keys at once.
    static int64_t OcupacionMaxima(int64_t limitePlano, int64_t claves);

    int64_t limitePlano() const { return limitePlano_; }
    // Whether clave goes to the flat table.
    bool EnPlano(int64_t clave) const { return clave >= 0 && clave < limitePlano_; }
    size_t cantidadDispersa() const { return ocupadas_; }  // keys held outside the flat table

  private:
    struct Entrada {
        int64_t clave = 0;
        int32_t valor = kAusente;  // kAusente marks a free bucket
    };

    size_t Inicio(int64_t clave) const {
        return static_cast<size_t>((static_cast<uint64_t>(clave) * 0x9E3779B97F4A7C15ull) >>
                                   desplazamiento_);
    }
    int32_t BuscarDisperso(int64_t clave) const;
    void PonerFueraDelPlano(int64_t clave, int32_t valor);  // grows the flat table or hashes
    void QuitarDisperso(int64_t clave);
    void Crecer();

    int64_t limitePlano_;
    std::vector<int32_t> plano_;
    std::vector<Entrada> disperso_;  // power-of-two size, at most half full
    size_t ocupadas_ = 0;
    int desplazamiento_ = 63;
};

}  // namespace piramide
