// TPaginaGenerador: the request generator page ("Generador de pedidos"): the shares of the
// requests by destination and kind, and the generator mode with its own settings.
#pragma once

#include <string_view>

#include "interfaz/principal/PaginaConfiguracion.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace piramide {

class TPaginaGenerador final : public TPaginaConfiguracion {
    Q_OBJECT

  public:
    explicit TPaginaGenerador(QWidget* padre = nullptr);

    void escribir(TConfiguracion& configuracion) const override;
    void mostrar(const TConfiguracion& configuracion) override;
    void estadoInicial() override;

    ModoGenerador modo() const;
    QPushButton* botonAbrir() const { return abrir_; }
    QLineEdit* archivo() const { return archivo_; }

  private:
    // Each share keeps its partner at 100 minus itself; with no data requests the reads and
    // writes group has nothing to say.
    void CPCCChange(const QString& texto);
    void CPCDChange(const QString& texto);
    void CPLChange(const QString& texto);
    void CPEChange(const QString& texto);
    // The record's rule for a share: its partner shows 100 minus it.
    void porcentajeCambiado(std::string_view campo);
    // The page rules' enabling of the reads and writes group for the page's shares.
    void habilitarTiposPedido();
    // Enables the settings of the selected mode and disables the others'.
    void modoElegido(ModoGenerador modo);

    QComboBox* codigo_;
    QComboBox* datos_;
    QComboBox* lecturas_;
    QComboBox* escrituras_;
    QGroupBox* tipoPedidos_;
    QButtonGroup* modos_;
    QLineEdit* archivo_;
    QPushButton* abrir_;
    QLineEdit* inicio_;
    QLineEdit* incremento_;
    QComboBox* repeticion_;
};

}  // namespace piramide
