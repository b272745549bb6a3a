// TModeloCache: the rows of one cache for the contents window: one per slot, set by set and way
// by way ("Conjunto", "Vía") in a set-associative cache, line by line ("Línea") in the others.
#pragma once

#include "interfaz/inspeccion/ModeloContenido.h"

namespace piramide {

class TCache;
class TStrategyOrganize;

class TModeloCache final : public TModeloContenido {
    Q_OBJECT

  public:
    // nivel: CacheCodigo, CacheDatos or CacheL2.
    TModeloCache(const TSesion& sesion, Nivel nivel, QObject* padre = nullptr);

    TUbicacionDireccion ubicar(int32_t direccion) const override;
    QString textoCampos() const override;

  protected:
    TGeometria leerGeometria() const override;
    std::optional<TBloque> contenidoActual(int32_t conjunto, int32_t linea) const override;
    int32_t ocupadasAhora() const override;
    QStringList encabezados() const override;
    QString textoCelda(int columna, int32_t conjunto, int32_t linea,
                       const std::optional<TBloque>& bloque) const override;
    QString nombreEntrada(int32_t conjunto, int32_t linea) const override;
    QString textoBloque(const TBloque& bloque) const override;
    QString nombreOcupadas() const override;
    int64_t numeroDe(const TBloque& bloque) const override { return numeroBloque(bloque); }

  private:
    const TStrategyOrganize& organizacion() const;
    // A set-associative cache keeps the tag; the block number also names the set.
    int64_t numeroBloque(const TBloque& bloque) const;

    Nivel nivel_;
};

}  // namespace piramide
