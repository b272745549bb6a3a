#include "interfaz/comunes/Browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "archivos/CarpetaDatos.h"

namespace piramide {

namespace {

constexpr int kAnchoAyuda = 544;
constexpr int kAltoAyuda = 375;
constexpr int kAyudaX = 194;
constexpr int kAyudaY = 109;

}  // namespace

TForm2::TForm2(QWidget* duenio, const QString& pagina)
    : QWidget(duenio, Qt::Window), WebBrowser1_(new QTextBrowser(this)) {
    setObjectName("Form2");
    resize(kAnchoAyuda, kAltoAyuda);
    move(kAyudaX, kAyudaY);
    WebBrowser1_->setObjectName("WebBrowser1");
    WebBrowser1_->setAccessibleName(QStringLiteral("Texto de la ayuda"));
    // Links between the help pages stay in the window; links to the web go to the desktop's
    // browser.
    WebBrowser1_->setOpenLinks(true);
    WebBrowser1_->setOpenExternalLinks(true);
    // Keyboard only, so the window keeps its one control: Escape and Ctrl+W close it, Alt+Left
    // and Alt+Right go back and forward through the pages followed.
    for (const QKeySequence& cerrar :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        connect(new QShortcut(cerrar, this), &QShortcut::activated, this, &QWidget::close);
    }
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this), &QShortcut::activated,
            WebBrowser1_, &QTextBrowser::backward);
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this), &QShortcut::activated,
            WebBrowser1_, &QTextBrowser::forward);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(WebBrowser1_);
    if (QFileInfo(pagina).isFile()) {
        WebBrowser1_->setSource(QUrl::fromLocalFile(pagina));
    } else {
        // A blank window would leave the user guessing why there is no help.
        WebBrowser1_->setHtml(
            QStringLiteral("<h3>No se encontró la página de ayuda</h3><p>Se esperaba en: %1</p>")
                .arg(QDir::toNativeSeparators(pagina).toHtmlEscaped()));
    }
}

QString TForm2::paginaAyuda() {
    const std::filesystem::path programa = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path carpeta =
        buscarCarpetaDatos(programa, "help").value_or(carpetaDatosInstalada(programa, "help"));
    return QDir(QString::fromStdString(carpeta.string())).filePath("index.htm");
}

}  // namespace piramide
