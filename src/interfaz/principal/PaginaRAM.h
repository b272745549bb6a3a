// TPaginaRAM: the main memory settings page ("RAM").
#pragma once

#include <string_view>
#include <vector>

#include "interfaz/principal/PaginaConfiguracion.h"

class QComboBox;

namespace piramide {

class TPaginaRAM final : public TPaginaConfiguracion {
    Q_OBJECT

  public:
    explicit TPaginaRAM(QWidget* padre = nullptr);

    void estadoInicial() override;

    // Offers the bus widths a block size allows and shows `mostrado`, the width the record's
    // rules left (a quarter no longer offered is back at a whole block).
    void ofrecerBuses(const std::vector<std::string_view>& permitidos, const QString& mostrado);

  private:
    // "Ancho de bus" only matters for the wider-bus organisation.
    void CRAMTipoChange(const QString& tipo);

    QComboBox* tipo_;
    QComboBox* bus_;
};

}  // namespace piramide
