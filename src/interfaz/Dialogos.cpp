/*
 * Shows the program's modal dialogs with Qt widgets: a message, a line of text to type, and a file
 * to open. The two that ask for something return an empty optional when the user cancels, and
 * abrirArchivo runs the dialog that dialogoAbrir has prepared.
 */
#include "interfaz/Dialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>

#include "interfaz/ModeloArchivos.h"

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
    // Cancelling and accepting an empty box both leave texto empty; only aceptado tells them
    // apart, so an accepted empty text is still returned as a value.
    if (!aceptado) return std::nullopt;
    return texto;
}

std::unique_ptr<QFileDialog> TDialogosQt::dialogoAbrir(QWidget* padre, const QString& filtro) {
    auto dialogo = std::make_unique<QFileDialog>(padre, QStringLiteral("Abrir archivo"));
    // The desktop's own dialog would speak the desktop's language and say what it likes.
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    // The labels and the proxy model below act on Qt's own dialog, so the native one has to be
    // turned off first.
    dialogo->setFileMode(QFileDialog::ExistingFile);
    dialogo->setAcceptMode(QFileDialog::AcceptOpen);
    dialogo->setNameFilter(filtro);
    dialogo->setLocale(QLocale(QLocale::Spanish));
    dialogo->setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dialogo->setLabelText(QFileDialog::FileName, QStringLiteral("&Nombre de archivo:"));
    dialogo->setLabelText(QFileDialog::FileType, QStringLiteral("Archivos de tipo:"));
    dialogo->setLabelText(QFileDialog::Accept, QStringLiteral("Abrir"));
    dialogo->setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    // The dialog is the model's parent and deletes it; setProxyModel does not take ownership by
    // itself.
    dialogo->setProxyModel(new TModeloArchivos(dialogo.get()));
    return dialogo;
}

std::optional<QString> TDialogosQt::abrirArchivo(QWidget* padre, const QString& filtro) {
    const std::unique_ptr<QFileDialog> dialogo = dialogoAbrir(padre, filtro);
    if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo->selectedFiles().constFirst();
}

}  // namespace piramide
