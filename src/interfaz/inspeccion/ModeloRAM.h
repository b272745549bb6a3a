// TModeloRAM: the rows of the page table for the contents window, one per frame ("Marco") with
// the page it holds.
#pragma once

#include "interfaz/inspeccion/ModeloContenido.h"

namespace piramide {

class TModeloRAM final : public TModeloContenido {
    Q_OBJECT

  public:
    explicit TModeloRAM(const TSesion& sesion, QObject* padre = nullptr);

    TUbicacionDireccion ubicar(int32_t direccion) const override;

  protected:
    TGeometria leerGeometria() const override;
    std::optional<TBloque> contenidoActual(int32_t conjunto, int32_t linea) const override;
    int32_t ocupadasAhora() const override;
    QStringList encabezados() const override;
    QString textoCelda(int columna, int32_t conjunto, int32_t linea,
                       const std::optional<TBloque>& pagina) const override;
    QString nombreEntrada(int32_t conjunto, int32_t linea) const override;
    QString textoBloque(const TBloque& pagina) const override;
    QString nombreOcupadas() const override;
    int64_t numeroDe(const TBloque& pagina) const override { return pagina.etiqueta; }

  private:
    QString palabras(int32_t pagina) const;
};

}  // namespace piramide
