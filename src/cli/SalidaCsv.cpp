/*
 * Streams events as CSV rows as soon as their request is processed, after a header written at
 * assembly. Refusals go to the error stream, so the table holds only rows. One counter numbers
 * accepted and refused requests alike.
 */
#include "cli/Salida.h"
#include "sesion/EventosCsv.h"

namespace piramide {

namespace {

class TSalidaCsv final : public TSalida {
  public:
    TSalidaCsv(std::ostream& salida, std::ostream& errores) : salida_(salida), errores_(errores) {}

    bool necesitaEventos() const override { return true; }
    bool escribePorPedido() const override { return true; }
    void ensamblado(const TSesion&) override { escribirCabeceraEventosCsv(salida_); }

    void procesado(const TPedido&, const TSesion& sesion) override {
        // The pointer is dereferenced unchecked, which relies on necesitaEventos() asking for the
        // timeline. Incrementing first numbers the first request 1.
        escribirEventosCsv(salida_, *sesion.lineaTiempo(), ++pedidos_);
    }

    // Counted all the same: the numbers follow the requests as they were given.
    void rechazado(const TPedido& pedido, const std::string& mensaje) override {
        ++pedidos_;
        errores_ << textoRechazo(pedido, mensaje) << '\n';
    }

    // No request was given here, so the counter stays as it is.
    void sinPedido(const std::string& mensaje) override { errores_ << mensaje << '\n'; }
    void resumen(const TSesion&) override {}

  private:
    std::ostream& salida_;
    std::ostream& errores_;
    int64_t pedidos_ = 0;
};

}  // namespace

std::unique_ptr<TSalida> crearSalidaCsv(std::ostream& salida, std::ostream& errores) {
    return std::make_unique<TSalidaCsv>(salida, errores);
}

}  // namespace piramide
