// TConfiguracion: the whole configuration as the texts of the pages' fields, keyed by control
// name, plus the selected request-generator mode. Nothing else stores the configuration: the
// window writes and reads it, validation checks it and assembly builds from it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "configuracion/CatalogoCampos.h"
#include "pedidos/Pedidos.h"

namespace piramide {

class TConfiguracion {
  public:
    TConfiguracion();  // the start-up values of every page

    // The text of a field by its control name ("ECodTamanio", "CRAMTipo", ...); nullptr when
    // no field has that name.
    const std::string* texto(std::string_view campo) const;
    // As texto, for names known to exist; throws std::out_of_range otherwise.
    const std::string& operator[](std::string_view campo) const;
    // Sets the text of a field; false (and nothing changes) when no field has that name.
    bool asignar(std::string_view campo, std::string valor);

    ModoGenerador modo() const { return modo_; }
    void seleccionar(ModoGenerador modo) { modo_ = modo; }

    // Every field name, page by page in the window's order.
    static const std::vector<std::string>& nombres();

    // Each page's defaults: its start-up texts. The generator page keeps the file name.
    void valoresCacheCodigo();
    void valoresCacheDatos();
    void valoresCacheL2();
    void valoresRAM();
    void valoresDisco();
    void valoresGenerador();

    bool operator==(const TConfiguracion&) const = default;

  private:
    std::map<std::string, std::string, std::less<>> textos_;
    ModoGenerador modo_ = ModoGenerador::Azar;
};

// The main page's two system settings at start-up. They are not pages' fields: the session
// holds them.
inline constexpr int32_t kTamPalabraInicial = 2;        // bytes per word
inline constexpr int32_t kFrecuenciaInicial = 1000000;  // cycles per second

// The whole number in front of " %" ("35 %" gives 35); nullopt when the text is not of that form.
std::optional<int> leerPorcentaje(std::string_view texto);
// A number in the items' form: 65 gives "65 %".
std::string textoPorcentaje(int valor);

}  // namespace piramide
