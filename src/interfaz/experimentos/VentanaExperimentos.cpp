#include "interfaz/experimentos/VentanaExperimentos.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "interfaz/comunes/VentanaPrincipal.h"
#include "interfaz/experimentos/PestanaBarrido.h"
#include "interfaz/experimentos/PestanaComparacion.h"
#include "interfaz/experimentos/PestanaCorrida.h"

namespace piramide {

namespace {

constexpr int kAncho = 820;
constexpr int kAlto = 700;

}  // namespace

TVentanaExperimentos::TVentanaExperimentos(TVentanaPrincipal& principal)
    : QWidget(&principal, Qt::Window) {
    setObjectName(QStringLiteral("VentanaExperimentos"));
    setWindowTitle(QString::fromUtf8(kTituloExperimentos));
    setAccessibleName(QString::fromUtf8(kTituloExperimentos));

    pestanas_ = new QTabWidget;
    pestanas_->setObjectName(QStringLiteral("PaginasExperimentos"));
    pestanas_->setAccessibleName(QStringLiteral("Experimentos"));
    corrida_ = new TPestanaCorrida(principal);
    pestanas_->addTab(corrida_, QStringLiteral("Corrida"));
    pestanas_->addTab(new TPestanaBarrido(principal), QString::fromUtf8(kTituloBarrido));
    pestanas_->addTab(new TPestanaComparacion(principal), QStringLiteral("Comparación"));

    auto* marco = new QVBoxLayout(this);
    marco->addWidget(pestanas_);
    resize(kAncho, kAlto);
}

}  // namespace piramide
