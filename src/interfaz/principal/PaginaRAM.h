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

    // Offers the bus widths the record's block size allows, as the page rules give them, and
    // shows the width the record's rules left (a quarter no longer offered is back at a whole
    // block); a block size that is not a number leaves the list as it is.
    void ofrecerBuses(const TConfiguracion& configuracion);

  private:
    // "Ancho de bus" only matters for the wider-bus organisation.
    void CRAMTipoChange();

    QComboBox* tipo_;
    QComboBox* bus_;
};

}  // namespace piramide
