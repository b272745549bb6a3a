// TPaginaPrincipal: the main page ("Principal"): the diagram with the stepping controls on the
// left, the results, the system settings and the request entry on the right. It only lays the
// controls out; the main window handles their events.
#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace piramide {

class TDiagrama;

class TPaginaPrincipal final : public QWidget {
    Q_OBJECT

  public:
    explicit TPaginaPrincipal(QWidget* padre = nullptr);

    TDiagrama* Image1;
    QPushButton* Button2;  // "&Ayuda", over the empty top-left corner of the picture
    QPlainTextEdit* Memo1;

    QGroupBox* propiedades;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLineEdit* ECantCiclos;
    QPushButton* BRetroceder;
    QPushButton* BAvanzar;
    QLineEdit* ECA;
    QLineEdit* ECR;

    QLineEdit* ETiempoAcceso;
    QLineEdit* EFalloL2;
    QLineEdit* EFalloRAM;
    QLineEdit* EFalloDisco;
    QLineEdit* EFrecuenciaL2;
    QLineEdit* EFrecuenciaRAM;
    QLineEdit* EVelocidadRAM;
    QLineEdit* EVelocidadDisco;

    QPushButton* BFrecuencia;
    QPushButton* BTamPalabra;
    QComboBox* CTipoPedido;
    QLineEdit* EDir;
    QPushButton* BObtenerDir;
    QPushButton* Button1;
    QPushButton* BSalir;

    // The eight controls that only mean something when stepping cycle by cycle.
    void habilitarPasos(bool habilitado);
};

}  // namespace piramide
