// TBarraCiclos: how one request's cycles divide among the levels. A horizontal bar with one
// stretch per level in the level's colour, and under it a legend that names each level with
// its cycles and percentage, so the shares read without telling colours apart.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "sesion/TablasInspeccion.h"

class QLabel;

namespace piramide {

class TBarraCiclos final : public QWidget {
    Q_OBJECT

  public:
    // One level's share as shown.
    struct Parte {
        QString nivel;  // as the windows name it
        int64_t ciclos = 0;
        QString porcentaje;
        QColor color;
    };

    explicit TBarraCiclos(QWidget* padre = nullptr);

    // The shares of a request (empty: no request) with the session's decimal separator.
    void mostrar(const std::vector<TCiclosNivel>& reparto, char separador);
    const std::vector<Parte>& partes() const { return partes_; }
    // The legend as read aloud: "Cache Datos: 12 ciclos (30,00 %); ...".
    QString textoLeyenda() const { return textoLeyenda_; }

  private:
    class Franja;

    std::vector<Parte> partes_;
    int64_t total_ = 0;
    QString textoLeyenda_;
    Franja* franja_;
    QLabel* leyenda_;
};

}  // namespace piramide
