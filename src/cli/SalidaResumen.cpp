/*
 * Prints a readable report once, at the end of the run, from the session's result texts and the
 * simulator's counts. Because it asks for no events and ignores processed requests, the run can
 * take the counting path. Refusals and generator messages are the exception: they go to the error
 * stream as they happen, which keeps the report on the other stream whole.
 */
#include "cli/Salida.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

namespace {

class TSalidaResumen final : public TSalida {
  public:
    TSalidaResumen(std::ostream& salida, std::ostream& errores)
        : salida_(salida), errores_(errores) {}

    // resumen reads only totals and result texts, never a timeline; printing anything per event
    // would need true here.
    bool necesitaEventos() const override { return false; }
    bool escribePorPedido() const override { return false; }
    void ensamblado(const TSesion&) override {}
    void procesado(const TPedido&, const TSesion&) override {}

    void rechazado(const TPedido& pedido, const std::string& mensaje) override {
        errores_ << textoRechazo(pedido, mensaje) << '\n';
    }

    void sinPedido(const std::string& mensaje) override { errores_ << mensaje << '\n'; }

    void resumen(const TSesion& sesion) override {
        // These are texts already formatted by the session, so they are printed as they stand,
        // while the figures further down are raw counts from the simulator.
        const TResultados& r = sesion.resultados();
        // The main page's labels, each with its field.
        salida_ << "Tiempo medio de acceso: " << r.ETiempoAcceso << '\n'
                << "Penalización de fallo (Cache L2): " << r.EFalloL2 << '\n'
                << "Penalización de fallo (RAM): " << r.EFalloRAM << '\n'
                << "Penalización de fallo (Disco): " << r.EFalloDisco << '\n'
                << "Frecuencia de acceso a  Cache L2: " << r.EFrecuenciaL2 << '\n'
                << "Frecuencia de acceso a RAM: " << r.EFrecuenciaRAM << '\n'
                << "Velocidad de RAM: " << r.EVelocidadRAM << '\n'
                << "Velocidad de disco: " << r.EVelocidadDisco << '\n';
        const TSimulador& s = sesion.simulador();
        salida_ << "Direcciones: " << sesion.rangoDirecciones() << " palabras\n"
                << "Pedidos procesados: " << s.cantPedidos() << '\n';
        // Levels come out in the order of kNivelesVisibles, under the names it gives them.
        for (const auto& [nivel, nombre] : kNivelesVisibles) {
            const EstadisticasNivel& e = s.estadisticas(nivel);
            salida_ << nombre << ": accesos " << e.accesos << ", aciertos " << e.aciertos
                    << ", fallos " << e.fallos << '\n'
                    << "  lecturas " << e.lecturas << ", escrituras " << e.escrituras
                    << ", reemplazos " << e.reemplazos << ", actualizaciones del nivel inferior "
                    << e.escriturasAlInferior << ", escrituras directas " << e.escriturasDirectas
                    << '\n';
            // The split by cause is printed only for caches, and only when the simulator
            // classified the misses.
            if (s.clasificaFallos() && esCache(nivel)) {
                salida_ << "  fallos obligatorios " << e.fallosObligatorios << ", de capacidad "
                        << e.fallosCapacidad << ", de conflicto " << e.fallosConflicto << '\n';
            }
        }
    }

  private:
    // Both streams are held by reference, so they must outlive this object.
    std::ostream& salida_;
    std::ostream& errores_;
};

}  // namespace

std::unique_ptr<TSalida> crearSalidaResumen(std::ostream& salida, std::ostream& errores) {
    return std::make_unique<TSalidaResumen>(salida, errores);
}

}  // namespace piramide
