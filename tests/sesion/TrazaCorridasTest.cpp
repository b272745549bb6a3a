// The trace of several runs: each run reduces a trace's byte addresses into its own range, or into
// the first run's when the trace can be read only once; a file gives each run a reading of its
// own, a stream only one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "configuracion/CampoEscrito.h"
#include "sesion/TrazaCorridas.h"

namespace piramide {
namespace {

TArchivoConfiguracion conPistas(const std::string& pistas, int32_t tamPalabra = 2) {
    TArchivoConfiguracion c;
    EXPECT_EQ(escribirCampo(c.configuracion, "EDiscoPistas", pistas), std::nullopt);
    c.tamPalabra = tamPalabra;
    return c;
}

TEST(RangosDeLectura, CadaCorridaElSuyoOElDeLaPrimera) {
    const TArchivoConfiguracion a = conPistas("1024");
    const TArchivoConfiguracion b = conPistas("512");
    const TArchivoConfiguracion c = conPistas("1024", 4);
    const auto propios = rangosDeLectura({&a, &b, &c}, false);
    ASSERT_EQ(propios.size(), 3u);
    EXPECT_EQ(propios[0], (TRangoTraza{2, rangoDe(a)}));
    EXPECT_EQ(propios[1].rango * 2, propios[0].rango);
    EXPECT_EQ(propios[2], (TRangoTraza{4, rangoDe(c)}));
    for (const TRangoTraza& r : rangosDeLectura({&a, &b, &c}, true)) EXPECT_EQ(r, propios[0]);
}

// din byte addresses, read with each run's word size and range.
std::vector<TPedido> leidos(TTrazaCorridas& traza, const TRangoTraza& rango) {
    auto abierta = traza.abrir(rango);
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<TLectorTraza>>(abierta));
    std::vector<TPedido> pedidos(8);
    pedidos.resize(std::get<std::unique_ptr<TLectorTraza>>(abierta)->leer(pedidos));
    return pedidos;
}

TEST(TrazaCorridas, UnArchivoSeLeeUnaVezPorCorridaYUnFlujoUnaSola) {
    const std::string din = "0 10\n1 3e\n";
    const auto ruta =
        (std::filesystem::temp_directory_path() / "piramide-traza-corridas.din").string();
    std::ofstream(ruta) << din;
    TTrazaCorridas archivo(ruta);
    EXPECT_FALSE(archivo.unaLectura());
    EXPECT_EQ(leidos(archivo, {2, 1000}), (std::vector<TPedido>{{2, 8}, {3, 31}}));
    EXPECT_EQ(leidos(archivo, {1, 20}), (std::vector<TPedido>{{2, 16}, {3, 2}}));
    std::filesystem::remove(ruta);

    std::istringstream flujo(din);
    TTrazaCorridas entrada("-", std::nullopt, &flujo);
    EXPECT_TRUE(entrada.unaLectura());
    EXPECT_EQ(entrada.nombre(), "la entrada estándar");
    EXPECT_EQ(leidos(entrada, {2, 1000}), (std::vector<TPedido>{{2, 8}, {3, 31}}));
    EXPECT_TRUE(std::holds_alternative<std::string>(entrada.abrir({2, 1000})));

    TTrazaCorridas falta(ruta);
    const auto abierta = falta.abrir({2, 1000});
    ASSERT_TRUE(std::holds_alternative<std::string>(abierta));
    EXPECT_NE(std::get<std::string>(abierta).find("piramide-traza-corridas.din"),
              std::string::npos);
}

}  // namespace
}  // namespace piramide
