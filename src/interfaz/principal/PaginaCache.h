// TPaginaCache: the settings page of one cache ("Cache Código", "Cache Datos" or "Cache L2").
// The three pages have the same controls, named with the page's prefix: "Cod", "Datos", "L2".
#pragma once

#include "configuracion/CatalogoCampos.h"
#include "interfaz/principal/PaginaConfiguracion.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace piramide {

class TPaginaCache final : public TPaginaConfiguracion {
    Q_OBJECT

  public:
    // The code cache's write-policy group stays disabled for good, as the page rules say: it
    // always writes through without allocation.
    TPaginaCache(const QString& nombre, const QString& prefijo, Pagina pagina,
                 QWidget* padre = nullptr);

    void estadoInicial() override;

    QLineEdit* tamBloque() const { return tamBloque_; }

  private:
    // The page rules' enabling for the page's texts: "Vías" only for set-associative, a
    // replacement policy unless direct-mapped, the write policies but for the code cache.
    void TipoChange();

    const TCamposCache& campos_;
    QComboBox* tipo_;
    QLineEdit* vias_;
    QLineEdit* tamBloque_;
    QComboBox* reemplazo_;
    QGroupBox* politicasEscritura_;
};

}  // namespace piramide
