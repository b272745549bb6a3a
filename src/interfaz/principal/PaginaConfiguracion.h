// TPaginaConfiguracion: what the six configuration pages share. Its fields are the controls whose
// objectName is a field of TConfiguracion; at its bottom right sit "Aplicar" and
// "Valores predeterminados".
#pragma once

#include <QWidget>

#include "configuracion/Configuracion.h"

class QPushButton;
class QVBoxLayout;

namespace piramide {

class TPaginaConfiguracion : public QWidget {
    Q_OBJECT

  public:
    // prefijo names the two buttons: "B" + prefijo + "Aplicar", "B" + prefijo + "Predeterminados".
    TPaginaConfiguracion(const QString& nombre, const QString& prefijo, QWidget* padre = nullptr);

    // Copies the page's texts into the record.
    virtual void escribir(TConfiguracion& configuracion) const;
    // Shows the record's texts of this page's fields. Change rules run as if the user typed them.
    virtual void mostrar(const TConfiguracion& configuracion);
    // Puts the dependent controls into their start-up enabled state.
    virtual void estadoInicial() = 0;

    // Puts "Valores predeterminados" and "Aplicar" after the page's fields in the Tab order;
    // called once the page is complete, since the buttons are made before the fields.
    void botonesAlFinalDeLaTabulacion();

    QPushButton* botonAplicar() const { return aplicar_; }
    QPushButton* botonPredeterminados() const { return predeterminados_; }

  protected:
    // The page's controls go here; the buttons stay below them.
    QVBoxLayout* contenido() const { return contenido_; }

  private:
    QVBoxLayout* contenido_;
    QPushButton* aplicar_;
    QPushButton* predeterminados_;
};

}  // namespace piramide
