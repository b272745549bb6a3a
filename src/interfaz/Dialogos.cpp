#include "interfaz/Dialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace piramide {

void TDialogosQt::mensaje(QWidget* padre, const QString& texto) {
    QMessageBox caja(QMessageBox::NoIcon, QApplication::applicationDisplayName(), texto,
                     QMessageBox::Ok, padre);
    caja.exec();
}

std::optional<QString> TDialogosQt::entrada(QWidget* padre, const QString& titulo,
                                            const QString& indicacion, const QString& inicial) {
    bool aceptado = false;
    const QString texto =
        QInputDialog::getText(padre, titulo, indicacion, QLineEdit::Normal, inicial, &aceptado);
    if (!aceptado) return std::nullopt;
    return texto;
}

std::optional<QString> TDialogosQt::abrirArchivo(QWidget* padre, const QString& filtro) {
    const QString ruta = QFileDialog::getOpenFileName(padre, QString(), QString(), filtro);
    if (ruta.isEmpty()) return std::nullopt;
    return ruta;
}

}  // namespace piramide
