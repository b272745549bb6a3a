/*
 * Shows the current request's events in a table with a bar of cycles per level below, and links
 * the table's rows to the stepper both ways. Signals from the main window lead to mostrarPedido()
 * and seguirPaso(); a double click or Enter leads through irAFila() back to the main window. The
 * flag pendiente_ governs the order: while it is set the rows are out of date, so steps are
 * ignored until showEvent() clears it, refills the table and then marks the step.
 */
#include "interfaz/inspeccion/VentanaEventos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "interfaz/inspeccion/BarraCiclos.h"
#include "interfaz/inspeccion/ModeloEventos.h"
#include "interfaz/comunes/TablaDeFilas.h"
#include "interfaz/comunes/VentanaPrincipal.h"
#include "sesion/Sesion.h"
#include "simulacion/CiclosPorNivel.h"
#include "simulacion/Recorrido.h"

namespace piramide {

namespace {

constexpr int kAncho = 1300;
constexpr int kAlto = 520;

}  // namespace

TVentanaEventos::TVentanaEventos(TVentanaPrincipal& principal)
    : QWidget(&principal, Qt::Window), principal_(principal) {
    setObjectName(QStringLiteral("VentanaEventos"));
    setWindowTitle(QString::fromUtf8(kTituloEventos));
    setAccessibleName(QString::fromUtf8(kTituloEventos));

    auto* marco = new QVBoxLayout(this);
    auto* rotuloTabla = new QLabel(
        QStringLiteral("&Eventos (doble clic o Intro en uno lleva allí el ciclo actual)"));
    rotuloTabla->setObjectName(QStringLiteral("LTablaEventos"));
    marco->addWidget(rotuloTabla);

    modelo_ = new TModeloEventos(this);
    tabla_ = new QTableView;
    tabla_->setObjectName(QStringLiteral("TablaEventos"));
    tabla_->setAccessibleName(QStringLiteral("Eventos"));
    tabla_->setModel(modelo_);
    prepararTablaDeFilas(*tabla_);
    QHeaderView* columnas = tabla_->horizontalHeader();
    // The widths below are fixed at the start rather than measured over the rows. They add up to
    // 790 of the window's 1300 pixels, and the last section takes what is left.
    columnas->setStretchLastSection(true);
    columnas->resizeSection(TModeloEventos::col(ColumnaEvento::Inicio), 90);
    columnas->resizeSection(TModeloEventos::col(ColumnaEvento::Ciclos), 60);
    columnas->resizeSection(TModeloEventos::col(ColumnaEvento::Solicitante), 100);
    columnas->resizeSection(TModeloEventos::col(ColumnaEvento::Nivel), 100);
    columnas->resizeSection(TModeloEventos::col(ColumnaEvento::Operacion), 80);
    columnas->resizeSection(TModeloEventos::col(ColumnaEvento::Descripcion), 360);
    rotuloTabla->setBuddy(tabla_);
    // Key presses reach the table, not this window, so eventFilter() has to see them first to give
    // Enter its meaning here.
    tabla_->installEventFilter(this);
    marco->addWidget(tabla_, 1);

    auto* rotuloBarra = new QLabel(QStringLiteral("Ciclos del pedido por nivel"));
    rotuloBarra->setObjectName(QStringLiteral("LBarraCiclos"));
    marco->addWidget(rotuloBarra);
    barra_ = new TBarraCiclos;
    marco->addWidget(barra_);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    exportar_ = new QPushButton(QStringLiteral("E&xportar eventos (CSV)…"));
    exportar_->setObjectName(QStringLiteral("BExportarEventos"));
    exportar_->setAccessibleName(QString::fromUtf8(kExportarEventos));
    botones->addWidget(exportar_);
    marco->addLayout(botones);

    connect(tabla_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& indice) { irAFila(indice.row()); });
    connect(exportar_, &QPushButton::clicked, this, [this] { principal_.exportarEventos(this); });
    connect(&principal_, &TVentanaPrincipal::pedidoHecho, this, &TVentanaEventos::mostrarPedido);
    connect(&principal_, &TVentanaPrincipal::pasoHecho, this, &TVentanaEventos::seguirPaso);
    resize(kAncho, kAlto);
    // The window is not visible yet, so this only sets pendiente_ and the next call returns at
    // once; the first showEvent() does the real filling.
    mostrarPedido();
    seguirPaso();
}

void TVentanaEventos::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (!pendiente_) return;
    // Cleared before the two calls, because seguirPaso() does nothing while it is set. By now
    // isVisible() is true, so mostrarPedido() goes through.
    pendiente_ = false;
    mostrarPedido();
    seguirPaso();
}

void TVentanaEventos::mostrarPedido() {
    // However many requests come while the window is hidden, they leave one flag, and only the
    // latest is laid out on showing.
    if (!isVisible()) {
        pendiente_ = true;
        return;
    }
    // Null when there is no request: the model receives the null, the export button is disabled
    // and the bar gets an empty list.
    const std::shared_ptr<const TLineaTiempo> linea = principal_.sesion().lineaTiempo();
    modelo_->mostrar(linea, principal_.sesion().causasPedido());
    exportar_->setEnabled(linea != nullptr);
    barra_->mostrar(linea == nullptr ? std::vector<TCiclosNivel>{} : ciclosPorNivel(*linea),
                    principal_.sesion().separador());
}

void TVentanaEventos::seguirPaso() {
    if (pendiente_) return;  // the rows are another request's until the window shows
    modelo_->resaltar(eventoDelPaso(principal_.recorrido()));
    // Without a current event the old selection is removed too, so that no row passes for the
    // current one.
    if (modelo_->resaltado() < 0) {
        tabla_->clearSelection();
        return;
    }
    const QModelIndex indice = modelo_->index(static_cast<int>(modelo_->resaltado()), 0);
    // Making it the current row also means that Enter acts on it, since eventFilter() reads the
    // current index.
    tabla_->setCurrentIndex(indice);
    tabla_->scrollTo(indice);
}

void TVentanaEventos::irAFila(int fila) {
    // Rows and events share their numbering, so the row goes on as the event's number; -1, for no
    // current row, is dropped.
    if (fila >= 0) principal_.irAEvento(fila);
}

bool TVentanaEventos::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == tabla_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Both are consumed even
        // when no row is current, so the table does not handle them as well.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            irAFila(tabla_->currentIndex().isValid() ? tabla_->currentIndex().row() : -1);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace piramide
