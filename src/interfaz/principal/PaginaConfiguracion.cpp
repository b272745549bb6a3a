/*
 * Gives the configuration pages their frame and moves texts between controls and a TConfiguracion
 * by matching objectName to field name. escribir and mostrar walk the full list of field names and
 * skip those with no control here, so several pages can fill one record in turn. Derived pages add
 * their controls to contenido(), above the button row.
 */
#include "interfaz/principal/PaginaConfiguracion.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "interfaz/principal/Campos.h"

namespace piramide {

TPaginaConfiguracion::TPaginaConfiguracion(const QString& nombre, const QString& prefijo,
                                           QWidget* padre)
    : QWidget(padre) {
    setObjectName(nombre);
    auto* pagina = new QVBoxLayout(this);
    pagina->setContentsMargins(16, 16, 16, 12);
    contenido_ = new QVBoxLayout;
    pagina->addLayout(contenido_);
    pagina->addStretch(1);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    predeterminados_ = new QPushButton(QStringLiteral("Valores predeterminados"), this);
    predeterminados_->setObjectName(QStringLiteral("B") + prefijo +
                                    QStringLiteral("Predeterminados"));
    aplicar_ = new QPushButton(QStringLiteral("Aplicar"), this);
    aplicar_->setObjectName(QStringLiteral("B") + prefijo + QStringLiteral("Aplicar"));
    // Integer arithmetic: a hint of 150 pixels gives a minimum of 100.
    aplicar_->setMinimumWidth(predeterminados_->sizeHint().width() * 2 / 3);
    botones->addWidget(predeterminados_);
    botones->addWidget(aplicar_);
    pagina->addLayout(botones);
}

void TPaginaConfiguracion::botonesAlFinalDeLaTabulacion() {
    // The focus chain runs through the whole window and comes back here.
    QWidget* ultimo = this;
    // The buttons are skipped so that ultimo ends as the page's last other descendant in chain
    // order; on a page without one it stays the page itself.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w != predeterminados_ && w != aplicar_) ultimo = w;
    }
    ordenTabulacion({ultimo, predeterminados_, aplicar_});
}

void TPaginaConfiguracion::escribir(TConfiguracion& configuracion) const {
    for (const std::string& campo : TConfiguracion::nombres()) {
        const QString nombre = QString::fromStdString(campo);
        // findChild searches nested children too, so fields inside group boxes are found.
        if (const auto* caja = findChild<QLineEdit*>(nombre)) {
            configuracion.asignar(campo, caja->text().toStdString());
        } else if (const auto* lista = findChild<QComboBox*>(nombre)) {
            configuracion.asignar(campo, lista->currentText().toStdString());
        }
    }
}

void TPaginaConfiguracion::mostrar(const TConfiguracion& configuracion) {
    for (const std::string& campo : TConfiguracion::nombres()) {
        const QString nombre = QString::fromStdString(campo);
        const QString texto = QString::fromStdString(configuracion[campo]);
        if (auto* caja = findChild<QLineEdit*>(nombre)) {
            // Setting an equal text would still move the cursor and drop the undo history. Fields
            // are set one by one, so a rule triggered here can see later fields with their old
            // texts.
            if (caja->text() != texto) caja->setText(texto);
        } else if (auto* lista = findChild<QComboBox*>(nombre)) {
            mostrarEnLista(lista, texto);
        }
    }
}

}  // namespace piramide
