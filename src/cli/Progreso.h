// TProgreso: a progress bar on standard error for long runs, redrawn in place only when its
// whole percentage changes, so a run of millions of requests writes it at most 101 times.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace piramide {

class TProgreso {
  public:
    // total: the units of the whole run (bytes of a file, requests to generate); the bar does
    // nothing with a total of 0. que names what is being done, shown before the bar.
    TProgreso(std::ostream& destino, uint64_t total, std::string que);

    void avanzar(uint64_t hecho) {
        if (hecho >= siguiente_) dibujar(hecho);
    }
    // Ends the bar's line before another message on the same stream; the next advance draws
    // the bar again below it.
    void cortar();
    // Draws 100 % and ends the line; nothing for a total of 0.
    void terminar();

  private:
    int porcentaje(uint64_t hecho) const;
    void dibujar(uint64_t hecho);

    std::ostream& destino_;
    uint64_t total_;
    std::string que_;
    int dibujado_ = -1;        // percentage last drawn; -1 when none is on screen
    bool enPantalla_ = false;  // the bar's line is open
    uint64_t siguiente_ = 0;   // first count that shows the next percentage
};

}  // namespace piramide
