/*
 * Asks the user for things through Qt's modal boxes: messages, a line of text, and files to open
 * or save. The file dialogs are built in layers: dialogoArchivo sets what they share, dialogoAbrir
 * and dialogoGuardar add their mode, and elegido runs the result and extracts the path. A
 * cancelled question comes back as nullopt. The folder of the last accepted save is kept in
 * QSettings and is where the next save dialog starts.
 */
#include "interfaz/comunes/Dialogos.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>

#include "interfaz/comunes/ModeloArchivos.h"
#include "interfaz/comunes/Textos.h"

namespace piramide {

// The icon hangs on the first word, case included: a text starting with "Error" is critical, one
// starting with "error" a warning. The call returns only when the box is closed.
void TDialogosQt::mensaje(QWidget* padre, const QString& texto) {
    // What the program tells in a box is something that did not go as asked: a warning, or an
    // error when it says so, with the desktop's icon for each.
    const QMessageBox::Icon icono = texto.startsWith(QLatin1String("Error"))
                                        ? QMessageBox::Critical
                                        : QMessageBox::Warning;
    QMessageBox caja(icono, QString::fromUtf8(kNombrePrograma), texto, QMessageBox::Ok, padre);
    caja.exec();
}

std::optional<QString> TDialogosQt::entrada(QWidget* padre, const QString& titulo,
                                            const QString& indicacion, const QString& inicial) {
    bool aceptado = false;
    const QString texto =
        QInputDialog::getText(padre, titulo, indicacion, QLineEdit::Normal, inicial, &aceptado);
    // Cancelling differs from accepting an empty box, which returns an empty string.
    if (!aceptado) return std::nullopt;
    return texto;
}

namespace {

// The settings key of the folder the last file was saved in.
constexpr char kClaveCarpetaGuardado[] = "dialogos/carpetaGuardado";

// Qt's own dialog, not the desktop's: that one would speak the desktop's language and say what
// it likes.
std::unique_ptr<QFileDialog> dialogoArchivo(QWidget* padre, const QString& titulo,
                                            const QString& filtro, const QString& aceptar) {
    auto dialogo = std::make_unique<QFileDialog>(padre, titulo);
    // Set ahead of the other properties, as Qt asks for this option; the labels below are then
    // those of Qt's own widgets.
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    dialogo->setNameFilter(filtro);
    dialogo->setLocale(QLocale(QLocale::Spanish));
    dialogo->setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dialogo->setLabelText(QFileDialog::FileName, QStringLiteral("&Nombre de archivo:"));
    dialogo->setLabelText(QFileDialog::FileType, QStringLiteral("Archivos de tipo:"));
    dialogo->setLabelText(QFileDialog::Accept, aceptar);
    dialogo->setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    dialogo->setProxyModel(new TModeloArchivos(dialogo.get()));
    return dialogo;
}

std::optional<QString> elegido(QFileDialog& dialogo) {
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

}  // namespace

std::unique_ptr<QFileDialog> TDialogosQt::dialogoAbrir(QWidget* padre, const QString& filtro) {
    auto dialogo =
        dialogoArchivo(padre, QStringLiteral("Abrir archivo"), filtro, QStringLiteral("Abrir"));
    dialogo->setFileMode(QFileDialog::ExistingFile);
    dialogo->setAcceptMode(QFileDialog::AcceptOpen);
    return dialogo;
}

// Empty when nothing has been saved yet or the remembered folder no longer exists, for instance on
// a drive since removed; dialogoGuardar then leaves the dialog's starting folder alone.
QString TDialogosQt::carpetaGuardado() {
    const QString carpeta = QSettings().value(QLatin1String(kClaveCarpetaGuardado)).toString();
    return !carpeta.isEmpty() && QFileInfo(carpeta).isDir() ? carpeta : QString();
}

std::unique_ptr<QFileDialog> TDialogosQt::dialogoGuardar(QWidget* padre, const QString& filtro,
                                                         const QString& sufijo,
                                                         const QString& sugerido) {
    auto dialogo =
        dialogoArchivo(padre, QStringLiteral("Guardar archivo"), filtro, QStringLiteral("Guardar"));
    const QString carpeta = carpetaGuardado();
    if (!carpeta.isEmpty()) dialogo->setDirectory(carpeta);
    // Comes after setDirectory, so a bare file name is proposed within the remembered folder.
    if (!sugerido.isEmpty()) dialogo->selectFile(sugerido);
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    // sufijo holds until the user picks a filter. Qt adds it only to names typed without an
    // extension.
    dialogo->setDefaultSuffix(sufijo);
    // With several filters, a name typed without extension takes the chosen filter's.
    QFileDialog* vista = dialogo.get();
    // The dialog is both sender and context, so the connection ends with it and the captured
    // pointer stays valid whenever the lambda runs.
    QObject::connect(vista, &QFileDialog::filterSelected, vista, [vista](const QString& elegido) {
        static const QRegularExpression patron(QStringLiteral("\\*\\.(\\w+)"));
        const QRegularExpressionMatch extension = patron.match(elegido);
        if (extension.hasMatch()) vista->setDefaultSuffix(extension.captured(1));
    });
    return dialogo;
}

std::optional<QString> TDialogosQt::abrirArchivo(QWidget* padre, const QString& filtro) {
    // The temporary unique_ptr lives until the end of the full expression, so the dialog outlasts
    // its exec() and is destroyed once the path has been taken.
    return elegido(*dialogoAbrir(padre, filtro));
}

std::optional<QString> TDialogosQt::abrirPedidos(QWidget* padre, const QString& filtro,
                                                 const QString& otros) {
    // Qt separates filters with ";;", and the first one, filtro, is the one initially selected.
    return elegido(*dialogoAbrir(padre, filtro + QStringLiteral(";;") + otros));
}

std::optional<QString> TDialogosQt::guardarArchivo(QWidget* padre, const QString& filtro,
                                                   const QString& sufijo,
                                                   const QString& sugerido) {
    std::optional<QString> ruta = elegido(*dialogoGuardar(padre, filtro, sufijo, sugerido));
    // Only an accepted dialog changes the remembered folder: choosing /tmp/prueba/a.txt stores
    // /tmp/prueba. Nothing is written to the chosen file here; the caller receives just its path.
    if (ruta) {
        QSettings().setValue(QLatin1String(kClaveCarpetaGuardado),
                             QFileInfo(*ruta).absolutePath());
    }
    return ruta;
}

}  // namespace piramide
