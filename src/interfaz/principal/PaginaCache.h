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
    // conPoliticasEscritura false leaves the write-policy group empty and disabled for good:
    // the code cache always writes through without allocation.
    TPaginaCache(const QString& nombre, const QString& prefijo, Pagina pagina,
                 bool conPoliticasEscritura, QWidget* padre = nullptr);

    void estadoInicial() override;

    QLineEdit* tamBloque() const { return tamBloque_; }

  private:
    // Organisation rule: "Vías" only for set-associative, a replacement policy unless
    // direct-mapped.
    void TipoChange(const QString& tipo);

    bool conPoliticasEscritura_;
    QComboBox* tipo_;
    QLineEdit* vias_;
    QLineEdit* tamBloque_;
    QComboBox* reemplazo_;
    QGroupBox* politicasEscritura_;
};

}  // namespace piramide
