// TPaginaRAM: the main memory settings page ("RAM").
#pragma once

#include "interfaz/PaginaConfiguracion.h"

class QComboBox;

namespace piramide {

class TPaginaRAM final : public TPaginaConfiguracion {
    Q_OBJECT

  public:
    explicit TPaginaRAM(QWidget* padre = nullptr);

    void estadoInicial() override;

    // The bus widths a cache block of tamBloque words allows: a quarter block needs at least
    // four words. Keeps the shown width, except a quarter that is no longer offered.
    void aplicarReglaBus(const QString& tamBloque);

  private:
    // "Ancho de bus" only matters for the wider-bus organisation.
    void CRAMTipoChange(const QString& tipo);

    QComboBox* tipo_;
    QComboBox* bus_;
};

}  // namespace piramide
