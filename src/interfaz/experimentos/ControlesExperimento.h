// What the tabs of sweeps and curves share: the group "Pedidos de cada punto" (the requests of
// the file loaded in the main window, or a number of generated ones, and the seed every point
// starts with) and the reading of what it says into the runs' settings; and the row that starts,
// cancels and follows a run.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "barrido/EjecucionBarrido.h"
#include "configuracion/Configuracion.h"

class QGroupBox;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace piramide {

// A label that names its control, for the keyboard and the screen reader.
QLabel* rotuloDe(const QString& texto, const QString& nombre, QWidget* control);

struct TPedidosExperimento {
    QGroupBox* grupo = nullptr;
    QRadioButton* delArchivo = nullptr;
    QRadioButton* generados = nullptr;
    QLineEdit* cantidad = nullptr;
    QLineEdit* semilla = nullptr;

    // The widgets are named after sufijo: "GPedidos" + sufijo, "RB" + sufijo + "Archivo",
    // "RB" + sufijo + "Generados", "ECantidad" + sufijo, "ESemilla" + sufijo, and so on.
    static TPedidosExperimento crear(const QString& sufijo);

    // The controls follow libre (nothing runs); the count only with generated requests.
    void habilitar(bool libre) const;

    // The seed and the requests into corrida (traza holds the loaded file's reading, when those
    // are the requests); the message of what is wrong, and then corrida is not to be used.
    std::optional<std::string> leer(const TConfiguracion& configuracion, TCorridaBarrido& corrida,
                                    std::unique_ptr<TTrazaCorridas>& traza) const;
};

// "Iniciar", "Cancelar", the bar of what is done and the label of the times, in one row.
struct TMarchaExperimento {
    QHBoxLayout* fila = nullptr;
    QPushButton* iniciar = nullptr;
    QPushButton* cancelar = nullptr;
    QProgressBar* progreso = nullptr;
    QLabel* tiempos = nullptr;

    // "BIniciar" + sufijo, "BCancelar" + sufijo, "PB" + sufijo, "LTiempos" + sufijo; the bar is
    // named nombreBarra and shows formato ("%v de %m puntos").
    static TMarchaExperimento crear(const QString& sufijo, const QString& nombreBarra,
                                    const QString& formato);
};

// The bar at hechos and, in tiempos, the time since the start, ms: while it runs, an estimate of
// what is left; once a cancelled run ended, "cancelado". Nothing to tell without a total.
void mostrarAvance(QProgressBar& barra, QLabel& tiempos, size_t hechos, size_t total, qint64 ms,
                   bool corriendo, bool cancelado);

}  // namespace piramide
