/*
 * Builds a table of counts and, under it, a grid of read-only result fields, then rewrites both
 * from the session whenever the main window reports a request or a new hierarchy. The position of
 * a field in resultados_ is also its position in kCamposResultado and its place in the grid, so
 * the constructor and actualizar() must walk them in the same order. The constructor fills
 * everything once before it measures the table, because the sizes come from the contents. Later
 * updates change the texts and counts but do not measure again.
 */
#include "interfaz/inspeccion/VentanaEstadisticas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <string>

#include "interfaz/inspeccion/ModeloEstadisticas.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/comunes/VentanaPrincipal.h"
#include "sesion/CamposResultado.h"
#include "sesion/Sesion.h"

namespace piramide {

namespace {

// The result of place lugar, three to a row: a table of results as wide as the counts above.
QLineEdit* campoDeLectura(QGridLayout* grilla, int lugar, const QString& nombre,
                          const QString& titulo) {
    // Each place takes two grid columns, caption then field. Place 7 gives row 2 and column 2, so
    // its caption is in column 2 and its field in column 3.
    const int fila = lugar / 3;
    const int columna = (lugar % 3) * 2;
    // Built without a parent: adding it to the grid makes it a child of the group box that owns
    // the grid, and the constructor counts on that when it looks for the captions.
    auto* rotulo = new QLabel(titulo);
    rotulo->setObjectName(QStringLiteral("L") + nombre);
    rotulo->setWordWrap(true);
    auto* campo = new QLineEdit;
    campo->setObjectName(nombre);
    campo->setReadOnly(true);
    campo->setAccessibleName(titulo);
    rotulo->setBuddy(campo);
    grilla->addWidget(rotulo, fila, columna);
    grilla->addWidget(campo, fila, columna + 1);
    return campo;
}

}  // namespace

TVentanaEstadisticas::TVentanaEstadisticas(TVentanaPrincipal& principal)
    : QWidget(&principal, Qt::Window), principal_(principal) {
    setObjectName(QStringLiteral("VentanaEstadisticas"));
    setWindowTitle(QString::fromUtf8(kTituloEstadisticas));
    setAccessibleName(QString::fromUtf8(kTituloEstadisticas));

    // The results under the counts, so the window fits a laptop's screen.
    auto* marco = new QVBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    marco->addLayout(izquierda);
    auto* rotuloTabla = new QLabel(QStringLiteral("&Contadores por nivel desde el último armado"));
    rotuloTabla->setObjectName(QStringLiteral("LTablaEstadisticas"));
    izquierda->addWidget(rotuloTabla);
    modelo_ = new TModeloEstadisticas(principal_.sesion(), this);
    tabla_ = new QTableView;
    tabla_->setObjectName(QStringLiteral("TablaEstadisticas"));
    tabla_->setAccessibleName(QStringLiteral("Contadores por nivel"));
    tabla_->setModel(modelo_);
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking through its cells; the arrow
    // keys still move inside it.
    tabla_->setTabKeyNavigation(false);
    tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabla_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    rotuloTabla->setBuddy(tabla_);
    izquierda->addWidget(tabla_);
    auto* exportar = new QPushButton(QStringLiteral("E&xportar estadísticas (CSV)…"));
    exportar->setObjectName(QStringLiteral("BExportarEstadisticas"));
    exportar->setAccessibleName(QString::fromUtf8(kExportarEstadisticas));
    izquierda->addWidget(exportar, 0, Qt::AlignLeft);
    connect(exportar, &QPushButton::clicked, this,
            [this] { principal_.exportarEstadisticas(this); });

    auto* grupo = new QGroupBox(QStringLiteral("Resultados"));
    grupo->setObjectName(QStringLiteral("GResultados"));
    auto* grilla = new QGridLayout(grupo);
    // The index ties each field to its descriptor, and actualizar() uses the same pairing to fill
    // it, so kCamposResultado needs at least as many entries as resultados_.
    for (size_t i = 0; i < resultados_.size(); ++i) {
        const TCampoResultado& c = kCamposResultado[i];
        resultados_[i] = campoDeLectura(grilla, static_cast<int>(i),
                                        QStringLiteral("R") + QLatin1String(c.nombre),
                                        QString::fromUtf8(c.titulo));
    }
    // The requests take the place after the last result: with eight results that is place 8, row
    // 2, columns 4 and 5, which completes the third row.
    pedidos_ = campoDeLectura(grilla, static_cast<int>(resultados_.size()),
                              QStringLiteral("RPedidos"), QString::fromUtf8(kPedidosProcesados));
    // Room for the longest result the main page shows, as there.
    const int anchoResultado =
        pedidos_->fontMetrics().horizontalAdvance(QStringLiteral("2.94912 bytes por ciclo")) + 16;
    // Captions wrap, as on the main page, at most into two lines.
    const int anchoRotulo =
        pedidos_->fontMetrics().horizontalAdvance(QStringLiteral("Penalización de fallo")) + 4;
    for (QLineEdit* campo : resultados_) campo->setMinimumWidth(anchoResultado);
    pedidos_->setMinimumWidth(anchoResultado);
    // Finds the captions through the group box, so this must come after all the fields have been
    // added to the grid.
    for (QLabel* rotulo : grupo->findChildren<QLabel*>()) rotulo->setMinimumWidth(anchoRotulo);
    // These are the field columns, (lugar % 3) * 2 + 1, so extra width goes to the values and not
    // to the captions.
    for (int columna : {1, 3, 5}) grilla->setColumnStretch(columna, 1);
    marco->addWidget(grupo);
    marco->addStretch(1);

    connect(&principal_, &TVentanaPrincipal::pedidoHecho, this, &TVentanaEstadisticas::actualizar);
    connect(&principal_, &TVentanaPrincipal::jerarquiaArmada, this,
            &TVentanaEstadisticas::actualizar);
    // Fill first, measure second: ajustarTabla() sizes the table from the texts now in it.
    actualizar();
    ajustarTabla();
}

// Five rows and every column in sight: the table asks for the room its contents take now (counts
// that grow later may still need its scroll bar).
void TVentanaEstadisticas::ajustarTabla() {
    // The sections must have their final sizes before length() adds them up below.
    tabla_->resizeColumnsToContents();
    tabla_->resizeRowsToContents();
    // The frame is drawn on both sides, hence twice its width in each direction.
    const int marco = 2 * tabla_->frameWidth();
    tabla_->setMinimumWidth(tabla_->verticalHeader()->sizeHint().width() +
                            tabla_->horizontalHeader()->length() + marco);
    const int alto = tabla_->horizontalHeader()->sizeHint().height() +
                     tabla_->verticalHeader()->length() + marco;
    tabla_->setMinimumHeight(alto);
    // The slack above the minimum is exactly one horizontal scroll bar: with alto 180 and a bar 14
    // high, the table may grow to 194, so the bar need not cover the last row.
    tabla_->setMaximumHeight(alto + tabla_->horizontalScrollBar()->sizeHint().height());
    adjustSize();
}

void TVentanaEstadisticas::actualizar() {
    modelo_->actualizar();
    const TResultados& r = principal_.sesion().resultados();
    // texto is a pointer to a member of TResultados, so r.* picks the string that belongs to this
    // field without a case for each result.
    for (size_t i = 0; i < resultados_.size(); ++i)
        resultados_[i]->setText(aQt(r.*kCamposResultado[i].texto));
    pedidos_->setText(QString::number(principal_.sesion().simulador().cantPedidos()));
}

}  // namespace piramide
