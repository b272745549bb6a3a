// TPaginaDisco: the disk settings page ("Disco").
#pragma once

#include "interfaz/principal/PaginaConfiguracion.h"

namespace piramide {

class TPaginaDisco final : public TPaginaConfiguracion {
    Q_OBJECT

  public:
    explicit TPaginaDisco(QWidget* padre = nullptr);

    // No control of this page depends on another.
    void estadoInicial() override {}
};

}  // namespace piramide
