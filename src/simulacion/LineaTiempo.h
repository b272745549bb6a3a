// TLineaTiempo: the ordered events of one request, with their total duration.
// Events are kept as description kinds with their numbers, and each long regular run as one
// stretch, so a page write-back of millions of events costs a few hundred bytes; the text of an
// event is written only when the event is asked for. Finding the event at an index or at a cycle
// takes a binary search over the stretches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "simulacion/Descripciones.h"
#include "simulacion/Descriptor.h"
#include "simulacion/Serie.h"

namespace piramide {

// The event that holds a cycle, and which of its cycles it is (from 1).
struct TUbicacion {
    int64_t evento = -1;
    int64_t cicloEvento = 0;
};

// A stretch as a reader sees it: repeticiones repetitions of a group of eventosGrupo events (1 or
// 2) from event primerEvento on; from one repetition to the next every number in the group's
// descriptions grows by paso, and nothing else changes.
struct TTramoEventos {
    int64_t primerEvento = 0;
    int64_t repeticiones = 0;
    int32_t eventosGrupo = 0;
    int64_t paso = 0;
};

class TLineaTiempo {
  public:
    // An event is a description kind with its numbers; one that lasts 0 or fewer cycles is left
    // out, as are the templates of a run that do.
    void agregar(const TSello& sello, Descripcion descripcion, int32_t accion, int32_t ciclos,
                 int64_t a = 0, int64_t b = 0, int32_t g = 0);
    void agregar(const TSello& sello, const TSerie& serie);

    // The code of a requester, level or operation name in this timeline (kept if not fixed).
    CodigoNombre codigoNombre(const std::string& nombre);

    int64_t cantidad() const { return cantidad_; }
    // Throws std::out_of_range outside 0 .. cantidad() - 1.
    TDescriptor evento(int64_t indice) const;
    // Who works in event indice and what it concerns, without writing its text; throws
    // std::out_of_range outside 0 .. cantidad() - 1.
    TSello sello(int64_t indice) const;
    int64_t totalCiclos() const { return total_; }
    bool vacia() const { return cantidad_ == 0; }

    // The event holding cycle ciclo, counted from 1; {-1, 0} outside 1 .. totalCiclos().
    TUbicacion ubicarCiclo(int64_t ciclo) const;
    // The cycles of the events before indice (0 .. cantidad(); cantidad() gives the total).
    int64_t ciclosAntes(int64_t indice) const;

    int64_t tramos() const { return static_cast<int64_t>(tramos_.size()); }
    // The stretches in order, 0 .. tramos() - 1; throws std::out_of_range outside.
    TTramoEventos tramo(int64_t indice) const;
    size_t memoriaOcupada() const;  // bytes held, this object included

    // Appends every event of fuente, in order; fuente is left empty.
    friend void concatenar(TLineaTiempo& destino, TLineaTiempo&& fuente);

  private:
    // A single event is a stretch of one repetition of one template.
    struct Tramo {
        int64_t primerEvento;
        int64_t primerCiclo;
        int64_t primerK;
        int64_t paso;
        int64_t repeticiones;
        int64_t ciclosGrupo;
        TSello sello;
        int32_t g;
        int32_t cantidad;  // templates per repetition, 1 or 2
        std::array<TPlantilla, 2> plantillas;
    };

    void agregarTramo(Tramo tramo);
    void exigirEvento(int64_t indice) const;  // throws std::out_of_range for a missing event
    // The stretch holding event indice (0 .. cantidad_ - 1).
    const Tramo& tramoDeEvento(int64_t indice) const;
    std::string nombre(CodigoNombre codigo) const;

    std::vector<Tramo> tramos_;
    std::vector<std::string> nombres_;  // names that are not fixed, by code - kPrimerNombreLibre
    int64_t cantidad_ = 0;
    int64_t total_ = 0;
};

void concatenar(TLineaTiempo& destino, TLineaTiempo&& fuente);

}  // namespace piramide
