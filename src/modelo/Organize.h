// Cache organisations: how an address maps to its place, how the resident blocks are searched,
// where a missing block goes, and the cycles of each phase of a read or a write. The blocks are
// the cache's list, in placement order; new blocks are appended and removal keeps the order.
// Each access maps its address first; etiqueta, linea and conjunto are scratch for that access.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "modelo/Bloque.h"
#include "modelo/Escritura.h"
#include "modelo/Informes.h"
#include "modelo/Reemplazo.h"

namespace piramide {

class TStrategyOrganize {
  public:
    // Starts write-through without write allocation until other policies are attached.
    TStrategyOrganize(int32_t tamBloque, int32_t cantLineas);
    virtual ~TStrategyOrganize();
    TStrategyOrganize(const TStrategyOrganize&) = delete;
    TStrategyOrganize& operator=(const TStrategyOrganize&) = delete;

    virtual TInforme Leer(std::vector<TBloque>& bloques, int32_t direccion);
    virtual void Mapear(int32_t direccion) = 0;
    // Maps direccion; 1 if a resident block matches it.
    virtual uint8_t Buscar(const std::vector<TBloque>& bloques, int32_t direccion) = 0;
    virtual TInforme Escribir(std::vector<TBloque>& bloques, int32_t direccion);

    // Places the (missing) block of direccion at the end of the list; the block it displaced.
    virtual std::optional<TBloque> UbicarBloque(std::vector<TBloque>& bloques,
                                                int32_t direccion) = 0;
    // The resident block of the address last mapped, without mapping again; null if none.
    virtual TBloque* ObtenerBloque(std::vector<TBloque>& bloques) = 0;

    // Null policies are refused with std::invalid_argument.
    void AsignarReemplazo(std::unique_ptr<TStrategyReplace> reemplazo);
    void AsignarEscritAcierto(std::unique_ptr<TEscritAcierto> escritAcierto);
    void AsignarEscritFallo(std::unique_ptr<TEscritFallo> escritFallo);
    void AsignarVelocidad(int32_t velocidad) { velocidad_ = velocidad; }

    int32_t tamBloque() const { return tamBloque_; }
    int32_t etiqueta() const { return etiqueta_; }
    int32_t cantLineas() const { return cantLineas_; }
    int32_t velocidad() const { return velocidad_; }
    const TStrategyReplace* reemplazo() const { return reemplazo_.get(); }  // null when direct
    const TEscritAcierto& escritAcierto() const { return *escritAcierto_; }
    const TEscritFallo& escritFallo() const { return *escritFallo_; }
    virtual std::string_view nombre() const = 0;  // the choice text that builds it

  protected:
    // After every access: the replacement policy's Actualizar, where there is one.
    virtual void ActualizarReemplazo(std::vector<TBloque>& bloques) = 0;
    TStrategyReplace* politicaReemplazo() { return reemplazo_.get(); }

    int32_t tamBloque_;
    int32_t etiqueta_ = 0;
    int32_t cantLineas_;

  private:
    std::unique_ptr<TStrategyReplace> reemplazo_;
    std::unique_ptr<TEscritAcierto> escritAcierto_;
    std::unique_ptr<TEscritFallo> escritFallo_;
    int32_t velocidad_ = 0;
};

class TMapeoDirecto : public TStrategyOrganize {
  public:
    TMapeoDirecto(int32_t tamBloque, int32_t cantLineas);

    void Mapear(int32_t direccion) override;
    uint8_t Buscar(const std::vector<TBloque>& bloques, int32_t direccion) override;
    std::optional<TBloque> UbicarBloque(std::vector<TBloque>& bloques, int32_t direccion) override;
    TBloque* ObtenerBloque(std::vector<TBloque>& bloques) override;

    int32_t linea() const { return linea_; }
    std::string_view nombre() const override;

  protected:
    void ActualizarReemplazo(std::vector<TBloque>&) override {}

  private:
    int32_t linea_ = 0;
};

class TAsociativoConjuntos : public TStrategyOrganize {
  public:
    TAsociativoConjuntos(int32_t cantConjuntos, int32_t vias, int32_t tamBloque);

    void Mapear(int32_t direccion) override;
    uint8_t Buscar(const std::vector<TBloque>& bloques, int32_t direccion) override;
    std::optional<TBloque> UbicarBloque(std::vector<TBloque>& bloques, int32_t direccion) override;
    TBloque* ObtenerBloque(std::vector<TBloque>& bloques) override;
    int32_t BloquesEnConjunto(const std::vector<TBloque>& bloques, int32_t conjunto) const;

    int32_t vias() const { return vias_; }
    int32_t conjunto() const { return conjunto_; }
    int32_t cantConjuntos() const { return cantConjuntos_; }
    std::string_view nombre() const override;

  protected:
    void ActualizarReemplazo(std::vector<TBloque>& bloques) override;

  private:
    int32_t vias_;
    int32_t conjunto_ = 0;
    int32_t cantConjuntos_;
};

class TAsociativoTotal : public TStrategyOrganize {
  public:
    TAsociativoTotal(int32_t tamBloque, int32_t cantLineas);

    void Mapear(int32_t direccion) override;
    uint8_t Buscar(const std::vector<TBloque>& bloques, int32_t direccion) override;
    std::optional<TBloque> UbicarBloque(std::vector<TBloque>& bloques, int32_t direccion) override;
    TBloque* ObtenerBloque(std::vector<TBloque>& bloques) override;
    int32_t LineaLibre(const std::vector<TBloque>& bloques) const;

    std::string_view nombre() const override;

  protected:
    void ActualizarReemplazo(std::vector<TBloque>& bloques) override;
};

}  // namespace piramide
