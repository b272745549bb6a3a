/*
 * Thins a series as its points arrive: each goes through agregar, which tracks the extremes of the
 * open bucket, and terminar closes the last bucket and hands the points over. The bucket's size is
 * fixed at construction from the expected total.
 */
#include "sesion/Diezmado.h"

#include <algorithm>

namespace piramide {

TDiezmado::TDiezmado(int64_t total, size_t maximo) {
    // Two points a bucket, and room for the first and last ones beside them.
    const auto cubetas = static_cast<int64_t>((std::max<size_t>(maximo, 4) - 2) / 2);
    // Rounded up so the buckets suffice: 10000 points with a maximum of 2000 give 999 buckets of
    // 11.
    porCubeta_ = total <= static_cast<int64_t>(std::max<size_t>(maximo, 4))
                     ? 1
                     : (total + cubetas - 1) / cubetas;
    puntos_.reserve(static_cast<size_t>(std::min<int64_t>(total, 2 * cubetas + 2)));
}

void TDiezmado::agregar(PuntoSerie punto) {
    const int64_t orden = orden_++;
    ultimo_ = punto;
    if (orden == 0) {
        puntos_.push_back(punto);
        return;
    }
    if (porCubeta_ == 1) {
        puntos_.push_back(punto);
        return;
    }
    // Strict comparisons keep the earliest of equal values, so a flat bucket has one point as both
    // extremes and adds it once.
    if (enCubeta_ == 0 || punto.y < menor_.y) {
        menor_ = punto;
        ordenMenor_ = orden;
    }
    if (enCubeta_ == 0 || punto.y > mayor_.y) {
        mayor_ = punto;
        ordenMayor_ = orden;
    }
    if (++enCubeta_ == porCubeta_) cerrarCubeta();
}

void TDiezmado::cerrarCubeta() {
    if (enCubeta_ == 0) return;
    if (ordenMenor_ == ordenMayor_) {
        puntos_.push_back(menor_);
    } else if (ordenMenor_ < ordenMayor_) {
        puntos_.push_back(menor_);
        puntos_.push_back(mayor_);
    } else {
        puntos_.push_back(mayor_);
        puntos_.push_back(menor_);
    }
    enCubeta_ = 0;
}

SerieDePuntos TDiezmado::terminar() {
    if (porCubeta_ > 1) {
        const int64_t ultimoGuardado = std::max(ordenMenor_, ordenMayor_);
        cerrarCubeta();
        // The last point, unless its bucket kept it already.
        if (orden_ > 1 && ultimoGuardado != orden_ - 1) puntos_.push_back(ultimo_);
    }
    return std::move(puntos_);
}

SerieDePuntos diezmar(const SerieDePuntos& serie, size_t maximo) {
    TDiezmado diezmado(static_cast<int64_t>(serie.size()), maximo);
    for (const PuntoSerie& p : serie) diezmado.agregar(p);
    return diezmado.terminar();
}

}  // namespace piramide
