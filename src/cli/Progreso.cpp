/*
 * Draws a percentage bar that rewrites its own line by starting with a carriage return. The inline
 * avanzar only compares the count with siguiente_, and dibujar moves that threshold to the count
 * where the percentage next rises. cortar and terminar close the line, and cortar also resets the
 * threshold so that the bar comes back.
 */
#include "cli/Progreso.h"

#include <cstdint>
#include <utility>

namespace piramide {

namespace {

constexpr int kAncho = 40;                      // characters of the bar
constexpr uint64_t kGrande = UINT64_MAX / 100;  // totals whose percentages are divided first

}  // namespace

TProgreso::TProgreso(std::ostream& destino, uint64_t total, std::string que)
    : destino_(destino), total_(total), que_(std::move(que)) {
    // Keeps ordinary counts from reaching porcentaje, which would divide by this zero total.
    if (total_ == 0) siguiente_ = UINT64_MAX;
}

int TProgreso::porcentaje(uint64_t hecho) const {
    // Divided first when the product could wrap.
    const uint64_t p = total_ > kGrande ? hecho / (total_ / 100) : hecho * 100 / total_;
    // Dividing first rounds the divisor down, so the quotient can pass 100.
    return p > 100 ? 100 : static_cast<int>(p);
}

void TProgreso::dibujar(uint64_t hecho) {
    if (hecho > total_) hecho = total_;
    const int porciento = porcentaje(hecho);
    // The first count that shows a higher percentage.
    const auto proximo = static_cast<uint64_t>(porciento + 1);
    if (porciento >= 100) {
        siguiente_ = UINT64_MAX;
    } else if (total_ > kGrande) {
        siguiente_ = proximo * (total_ / 100);
    } else {
        const uint64_t x = proximo * total_;
        // Rounded up: with a total of 250, 1 % gives x = 250 and a threshold of 3, since 2 * 100 /
        // 250 is still 0.
        siguiente_ = x / 100 + (x % 100 != 0 ? 1 : 0);
    }
    // Checked after siguiente_ is updated, so a skipped redraw still moves the threshold.
    if (porciento == dibujado_ && enPantalla_) return;
    dibujado_ = porciento;
    enPantalla_ = true;
    const int llenos = porciento * kAncho / 100;
    destino_ << '\r' << que_ << " [" << std::string(static_cast<size_t>(llenos), '#')
             << std::string(static_cast<size_t>(kAncho - llenos), ' ') << "] "
             << (porciento < 10    ? "  "
                 : porciento < 100 ? " "
                                   : "")
             << porciento << " %" << std::flush;
}

void TProgreso::cortar() {
    if (!enPantalla_) return;
    destino_ << '\n';
    enPantalla_ = false;
    siguiente_ = 0;
}

void TProgreso::terminar() {
    if (total_ == 0) return;
    dibujar(total_);
    destino_ << '\n' << std::flush;
    enPantalla_ = false;
}

}  // namespace piramide
