// Reducing a long series to a few thousand points so that drawing it costs the same whatever the
// run's length, without hiding what matters: the points are taken in buckets of consecutive
// ones, and each bucket keeps its least and its largest value (in their order), so a spike of a
// single request still shows. The first and the last point are always kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace piramide {

struct PuntoSerie {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PuntoSerie&, const PuntoSerie&) = default;
};

using SerieDePuntos = std::vector<PuntoSerie>;

// The points a plot is given at most.
inline constexpr size_t kPuntosPorSerie = 2000;

// Fed the points in order, one at a time, so a series of millions is never held whole.
class TDiezmado {
  public:
    // total: how many points will come at most; maximo: how many the result may hold (from 4;
    // fewer are taken as 4). With total <= maximo every point is kept.
    TDiezmado(int64_t total, size_t maximo = kPuntosPorSerie);

    void agregar(PuntoSerie punto);
    // The kept points, in order; the object is spent.
    SerieDePuntos terminar();

  private:
    void cerrarCubeta();

    int64_t porCubeta_;
    int64_t enCubeta_ = 0;
    PuntoSerie menor_;
    PuntoSerie mayor_;
    int64_t orden_ = 0;  // points seen
    int64_t ordenMenor_ = 0;
    int64_t ordenMayor_ = 0;
    PuntoSerie ultimo_;
    SerieDePuntos puntos_;
};

// The same over a series already held.
SerieDePuntos diezmar(const SerieDePuntos& serie, size_t maximo = kPuntosPorSerie);

}  // namespace piramide
