// TVentanaEstadisticas: the non-modal window "Estadísticas": the counts of every level since the
// last assembly, with the causes of the caches' misses, and beside them the main page's results
// and the number of requests processed. The main window makes it the first time it is asked for
// and keeps it; closing it only hides it. It is rewritten after every request and assembly. A
// button writes it all as CSV.
#pragma once

#include <QWidget>
#include <array>

#include "sesion/TablasInspeccion.h"

class QLineEdit;
class QTableView;

namespace piramide {

class TModeloEstadisticas;
class TVentanaPrincipal;


class TVentanaEstadisticas final : public QWidget {
    Q_OBJECT

  public:
    // Reads the main window's session and stepper, which outlive it (the main window owns it).
    explicit TVentanaEstadisticas(TVentanaPrincipal& principal);

    const TModeloEstadisticas& modelo() const { return *modelo_; }

  private:
    void actualizar();
    void ajustarTabla();

    TVentanaPrincipal& principal_;
    TModeloEstadisticas* modelo_;
    QTableView* tabla_;
    // The main page's eight results, in its order, then the requests processed.
    std::array<QLineEdit*, 8> resultados_{};
    QLineEdit* pedidos_;
};

}  // namespace piramide
