// TResidentes: the resident blocks of a level (cache blocks or pages), each in a node that it keeps
// for as long as it stays: a placement takes either a new node or the node of the block it
// displaces, so nodes never move and never exceed the level's capacity. Beside each block the
// level keeps its placement sequence number, so the views can list the blocks oldest placement
// first, and its links in the recency order of its group, for least-recently-used replacement.
//
// Recency replaces ageing: instead of adding 1 to every other block's age on each access, a group
// counts its accesses and each block remembers the count at its last use. Its age, the number of
// accesses to its group since it was last used, is the difference; and the blocks, linked in order
// of last use, give the least recently used one at the head of the list.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "modelo/Bloque.h"
#include "modelo/Ocupacion.h"

namespace piramide {

struct TEnlaceRecencia {
    int32_t anterior = -1;   // less recently used neighbour, -1 at the head
    int32_t siguiente = -1;  // more recently used neighbour, -1 at the tail
    uint64_t ultimoUso = 0;  // the group's access count at the block's last use
};

// Blocks that age together: one set, a whole cache, or the page table.
struct TGrupoRecencia {
    uint64_t accesos = 0;   // accesses to the group so far
    int32_t antiguo = -1;   // least recently used node, -1 while none was used
    int32_t reciente = -1;  // most recently used node
};

class TResidentes {
  public:
    int32_t cantidad() const { return static_cast<int32_t>(nodos_.size()); }
    TBloque& bloque(int32_t nodo) { return Nodo(nodo).bloque; }
    const TBloque& bloque(int32_t nodo) const { return Nodo(nodo).bloque; }
    uint64_t orden(int32_t nodo) const { return Nodo(nodo).orden; }

    // A new node for bloque, the newest placement; its node number.
    int32_t Agregar(const TBloque& bloque) {
        nodos_.push_back(TNodo{bloque, ++ubicaciones_});
        enlaces_.emplace_back();
        return cantidad() - 1;
    }
    // bloque takes the node of the block there, as the newest placement; the block it displaced.
    // The node keeps its links: the new block's first use, in this same access, moves it.
    TBloque Reemplazar(int32_t nodo, const TBloque& bloque) {
        TNodo& n = Nodo(nodo);
        const TBloque desplazado = n.bloque;
        n.bloque = bloque;
        n.orden = ++ubicaciones_;
        return desplazado;
    }

    // One access of grupo that used nodo: it becomes the most recently used, with age 0.
    void Usar(TGrupoRecencia& grupo, int32_t nodo) {
        TEnlaceRecencia& enlace = Enlace(nodo);
        enlace.ultimoUso = ++grupo.accesos;
        if (grupo.reciente == nodo) return;
        if (enlace.anterior >= 0 || grupo.antiguo == nodo) {  // already in the order: unlink it
            if (enlace.anterior >= 0) {
                Enlace(enlace.anterior).siguiente = enlace.siguiente;
            } else {
                grupo.antiguo = enlace.siguiente;
            }
            Enlace(enlace.siguiente).anterior = enlace.anterior;  // not the tail
        }
        enlace.anterior = grupo.reciente;
        enlace.siguiente = -1;
        if (grupo.reciente >= 0) {
            Enlace(grupo.reciente).siguiente = nodo;
        } else {
            grupo.antiguo = nodo;
        }
        grupo.reciente = nodo;
    }
    // Accesses since nodo's last use; saturates instead of wrapping.
    int32_t Edad(const TGrupoRecencia& grupo, int32_t nodo) const {
        const uint64_t edad = grupo.accesos - Enlace(nodo).ultimoUso;
        return static_cast<int32_t>(std::min<uint64_t>(edad, std::numeric_limits<int32_t>::max()));
    }

    // Copies of the blocks, oldest placement first, each with its age in the group that
    // grupoDe(nodo) names (a const TGrupoRecencia*, null for blocks that do not age).
    template <typename GrupoDe>
    std::vector<TBloque> EnOrdenDeUbicacion(GrupoDe grupoDe) const {
        std::vector<std::pair<uint64_t, int32_t>> porOrden;
        porOrden.reserve(nodos_.size());
        for (int32_t nodo = 0; nodo < cantidad(); ++nodo) porOrden.emplace_back(orden(nodo), nodo);
        std::sort(porOrden.begin(), porOrden.end());
        std::vector<TBloque> copia;
        copia.reserve(porOrden.size());
        for (const auto& [ordenUbicacion, nodo] : porOrden) {
            TBloque b = bloque(nodo);
            const TGrupoRecencia* grupo = grupoDe(nodo);
            b.edad = grupo == nullptr ? 0 : Edad(*grupo, nodo);
            copia.push_back(b);
        }
        return copia;
    }

    // The most the storage of nodos blocks may occupy, in bytes.
    static constexpr int64_t OcupacionMaxima(int64_t nodos) {
        return OcupacionConDuplicacion(
            nodos * static_cast<int64_t>(sizeof(TNodo) + sizeof(TEnlaceRecencia)));
    }

  private:
    // What a placement writes, together; the links, which every access of a least-recently-used
    // group writes, apart and compact, so that the part touched on every access stays small.
    struct TNodo {
        TBloque bloque;
        uint64_t orden;  // placement sequence number
    };

    TNodo& Nodo(int32_t nodo) { return nodos_[static_cast<size_t>(nodo)]; }
    const TNodo& Nodo(int32_t nodo) const { return nodos_[static_cast<size_t>(nodo)]; }
    TEnlaceRecencia& Enlace(int32_t nodo) { return enlaces_[static_cast<size_t>(nodo)]; }
    const TEnlaceRecencia& Enlace(int32_t nodo) const {
        return enlaces_[static_cast<size_t>(nodo)];
    }

    std::vector<TNodo> nodos_;
    std::vector<TEnlaceRecencia> enlaces_;
    uint64_t ubicaciones_ = 0;
};

// A group together with the blocks it orders: what a replacement policy is handed.
class TRecencia {
  public:
    TRecencia(TResidentes& residentes, TGrupoRecencia& grupo)
        : residentes_(&residentes), grupo_(&grupo) {}

    void Usar(int32_t nodo) { residentes_->Usar(*grupo_, nodo); }
    // An access of the group that used none of its blocks: all of them age by one.
    void Envejecer() { ++grupo_->accesos; }
    // The slot (line or way) of that block; 0 when there is none.
    int32_t LineaMasAntigua() const {
        return grupo_->antiguo < 0 ? 0 : residentes_->bloque(grupo_->antiguo).linea;
    }

  private:
    TResidentes* residentes_;
    TGrupoRecencia* grupo_;
};

}  // namespace piramide
