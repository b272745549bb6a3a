// TForm2: the help window, a non-modal top-level window showing the help page that sits in the
// help folder next to the executable. The main window opens one and shows that one again.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace piramide {

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    // duenio (the main window) owns and destroys it; closing it only hides it. It starts at
    // 544 x 375 at screen position (194, 109). The caller sets the title ("Ayuda para el uso
    // del simulador") and shows it. pagina is the page shown, the program's help page unless
    // told otherwise.
    explicit TForm2(QWidget* duenio, const QString& pagina = paginaAyuda());

    // The page view (objectName "WebBrowser1"), filling the window.
    QTextBrowser* WebBrowser1() const { return WebBrowser1_; }

    // The help page, help/index.htm: beside the executable in a build tree, in the installed
    // data folder (../share/piramide/help from the executable's folder) once installed. When
    // neither exists, the installed place, which the window then names.
    static QString paginaAyuda();

    // Selects the next place (the previous one with atras) where texto is in the page, going
    // round from the other end; false when the page does not have it. F3 looks for it again.
    bool buscar(const QString& texto, bool atras = false);

  private:
    void pedirBusqueda();
    void buscarYDecir(const QString& texto, bool atras);
    void imprimir();

    QTextBrowser* WebBrowser1_;
    QString buscado_;
};

}  // namespace piramide
