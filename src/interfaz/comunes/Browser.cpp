#include "interfaz/comunes/Browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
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
    // Ctrl+F asks for a text and finds it in the page; F3 and Shift+F3 find it again forward
    // and back; Ctrl+P prints the page.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this,
            &TForm2::pedirBusqueda);
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this,
            [this] { buscarYDecir(buscado_, false); });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this), &QShortcut::activated,
            this, [this] { buscarYDecir(buscado_, true); });
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &TForm2::imprimir);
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

bool TForm2::buscar(const QString& texto, bool atras) {
    if (texto.isEmpty()) return false;
    buscado_ = texto;
    const QTextDocument::FindFlags sentido = atras ? QTextDocument::FindBackward
                                                   : QTextDocument::FindFlags();
    if (WebBrowser1_->find(texto, sentido)) return true;
    // From the other end of the page, once round.
    QTextCursor cursor = WebBrowser1_->textCursor();
    cursor.movePosition(atras ? QTextCursor::End : QTextCursor::Start);
    WebBrowser1_->setTextCursor(cursor);
    return WebBrowser1_->find(texto, sentido);
}

void TForm2::pedirBusqueda() {
    bool aceptado = false;
    const QString texto =
        QInputDialog::getText(this, QStringLiteral("Buscar en la ayuda"), QStringLiteral("Texto:"),
                              QLineEdit::Normal, buscado_, &aceptado);
    if (aceptado) buscarYDecir(texto, false);
}

void TForm2::buscarYDecir(const QString& texto, bool atras) {
    if (texto.isEmpty()) {
        pedirBusqueda();
        return;
    }
    if (!buscar(texto, atras)) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("No se encontró «%1» en esta página").arg(texto));
    }
}

void TForm2::imprimir() {
    QPrinter impresora;
    QPrintDialog dialogo(&impresora, this);
    dialogo.setWindowTitle(QStringLiteral("Imprimir la ayuda"));
    if (dialogo.exec() == QDialog::Accepted) WebBrowser1_->print(&impresora);
}

QString TForm2::paginaAyuda() {
    const std::filesystem::path programa = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path carpeta =
        buscarCarpetaDatos(programa, "help").value_or(carpetaDatosInstalada(programa, "help"));
    return QDir(QString::fromStdString(carpeta.string())).filePath("index.htm");
}

}  // namespace piramide
