/*
 * Builds the experiments window: four tabs, all given the same main window, inside a scroll area
 * that fills the frame. The main window is also the parent, so destroying it destroys this window
 * and its tabs.
 */
#include "interfaz/experimentos/VentanaExperimentos.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "interfaz/comunes/Colocacion.h"
#include "interfaz/comunes/VentanaPrincipal.h"
#include "interfaz/experimentos/PestanaBarrido.h"
#include "interfaz/experimentos/PestanaComparacion.h"
#include "interfaz/experimentos/PestanaCorrida.h"
#include "interfaz/experimentos/PestanaCurva.h"

namespace piramide {

namespace {

// Only the opening size, in pixels; the user may change it.
constexpr int kAncho = 920;
constexpr int kAlto = 700;

}  // namespace

// Qt::Window makes this a separate top-level window although it has a parent.
TVentanaExperimentos::TVentanaExperimentos(TVentanaPrincipal& principal)
    : QWidget(&principal, Qt::Window) {
    setObjectName(QStringLiteral("VentanaExperimentos"));
    setWindowTitle(QString::fromUtf8(kTituloExperimentos));
    setAccessibleName(QString::fromUtf8(kTituloExperimentos));

    pestanas_ = new QTabWidget;
    pestanas_->setObjectName(QStringLiteral("PaginasExperimentos"));
    pestanas_->setAccessibleName(QStringLiteral("Experimentos"));
    // Kept in a member for corrida(). addTab makes the tab widget the owner of this page and the
    // other three, so none is deleted by hand.
    corrida_ = new TPestanaCorrida(principal);
    pestanas_->addTab(corrida_, QStringLiteral("Corrida"));
    pestanas_->addTab(new TPestanaBarrido(principal), QString::fromUtf8(kTituloBarrido));
    pestanas_->addTab(new TPestanaComparacion(principal), QStringLiteral("Comparación"));
    pestanas_->addTab(new TPestanaCurva(principal), QString::fromUtf8(kTituloCurva));

    // On a small screen the tabs scroll rather than push the window past the screen's edge.
    auto* marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    auto* area = conDesplazamiento(pestanas_, QString::fromUtf8(kTituloExperimentos));
    area->setObjectName(QStringLiteral("DesplazamientoExperimentos"));
    marco->addWidget(area);
    resize(kAncho, kAlto);
}

}  // namespace piramide
