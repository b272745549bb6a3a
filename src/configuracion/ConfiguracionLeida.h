// The record of texts read once into typed values: every field as the catalogue says its kind is
// (a number, one of its list's choices, a percentage, a text), and from them the definition of the
// hierarchy and the generator's parameters. Validation checks these values, the memory bound and
// assembly build from the definition; none of them reads a text again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "configuracion/CatalogoCampos.h"
#include "configuracion/Configuracion.h"
#include "pedidos/Pedidos.h"
#include "simulacion/Simulador.h"

namespace piramide {

// How a field's text read.
enum class Lectura : uint8_t {
    Valor,       // a number from 0 to 2147483647, one of its list's items, or any text
    Vacio,       // the empty text
    Cero,        // exactly "0": the number 0, which the pages count as a missing value
    NoEsNumero,  // a number field whose text is not a whole number from 0 to 2147483647
    NoEsOpcion,  // a list whose text is none of its items
};

// A field whose text gave no value.
struct TProblemaCampo {
    std::string_view campo;
    Lectura lectura;  // Vacio, NoEsNumero or NoEsOpcion

    bool operator==(const TProblemaCampo&) const = default;
};

class TConfiguracionLeida {
  public:
    // Every field of the catalogue's; tamPalabra and frecuencia go into the definition as given.
    TConfiguracionLeida(const TConfiguracion& configuracion, int32_t tamPalabra,
                        int32_t frecuencia);

    Lectura lectura(std::string_view campo) const;
    // The missing value of the cache, RAM and disk pages: an empty text or the lone "0".
    bool falta(std::string_view campo) const;
    // The number of a number field, or the whole number of a percentage; nullopt without one.
    std::optional<int32_t> numero(std::string_view campo) const;
    ModoGenerador modo() const { return modo_; }

    // The fields whose texts gave no value, in the catalogue's order.
    std::vector<TProblemaCampo> problemas() const;

    // The hierarchy and the generator, with what each field gave: a field that gave nothing
    // leaves its member at its start (zero, or its list's first choice). Only a record that
    // validation accepted builds what the pages meant.
    const DefinicionJerarquia& jerarquia() const { return jerarquia_; }
    const ParametrosGenerador& generador() const { return generador_; }

  private:
    struct TCampoLeido {
        Lectura lectura = Lectura::Valor;
        int32_t numero = 0;  // of a number or a percentage
    };

    const TCampoLeido& leido(std::string_view campo) const;
    void leerCache(const TConfiguracion& configuracion, const TCamposCache& campos,
                   bool conPoliticasEscritura, DefinicionCache& cache) const;

    std::vector<TCampoLeido> campos_;  // in the catalogue's order
    ModoGenerador modo_;
    DefinicionJerarquia jerarquia_;
    ParametrosGenerador generador_;
};

}  // namespace piramide
