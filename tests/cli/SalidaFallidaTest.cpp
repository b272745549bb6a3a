// An output that stops taking bytes (a full disk, a closed pipe): the run says so in Spanish,
// ends with status 2 and writes nothing more.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/Ejecucion.h"

namespace piramide {
namespace {

// Takes the first `cabe` bytes, then fails every write; no buffer of its own, so each byte
// reaches overflow() and the failure shows at once.
class BytesQueSeAgotan : public std::streambuf {
  public:
    explicit BytesQueSeAgotan(size_t cabe) : cabe_(cabe) {}
    const std::string& escrito() const { return escrito_; }

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (escrito_.size() >= cabe_) return traits_type::eof();
        escrito_.push_back(traits_type::to_char_type(c));
        return c;
    }

  private:
    size_t cabe_;
    std::string escrito_;
};

struct CasoSalida {
    const char* nombre;
    std::vector<std::string> argumentos;
    size_t cabe;
};

class SalidaFallida : public ::testing::TestWithParam<CasoSalida> {};

TEST_P(SalidaFallida, TerminaConDosYUnMensaje) {
    const CasoSalida& caso = GetParam();
    BytesQueSeAgotan bytes(caso.cabe);
    std::ostream salida(&bytes);
    std::istringstream entrada("1 0\n3 4\n");
    std::ostringstream errores;
    const int estado = EjecutarCli(caso.argumentos, entrada, salida, errores);
    EXPECT_EQ(estado, kSalidaRechazo);
    EXPECT_EQ(errores.str(), "No se pudo escribir la salida: el flujo de datos falló\n");
    EXPECT_EQ(bytes.escrito().size(), caso.cabe);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SalidaFallida,
    ::testing::Values(CasoSalida{"Ayuda", {"--ayuda"}, 10},
                      CasoSalida{"Resumen", {"--generar", "3"}, 0},
                      CasoSalida{"ResumenAMedias", {"--generar", "3"}, 30},
                      CasoSalida{"JsonlEnElEnsamblado", {"--salida", "jsonl", "--generar", "3"}, 5},
                      CasoSalida{"JsonlEnUnPedido", {"--salida", "jsonl", "--pedidos", "-"}, 300},
                      CasoSalida{"JsonlEnElResumen", {"--salida", "jsonl", "--generar", "0"}, 260},
                      CasoSalida{"CsvEnLaCabecera", {"--salida", "csv", "--generar", "3"}, 5},
                      CasoSalida{"CsvEnUnPedido", {"--salida", "csv", "--pedidos", "-"}, 300}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The run stops at the first failed write: the generator's bar never reaches its end.
TEST(SalidaFallida, LaCorridaSeDetieneEnLaPrimeraEscrituraFallida) {
    BytesQueSeAgotan bytes(300);
    std::ostream salida(&bytes);
    std::istringstream entrada;
    std::ostringstream errores;
    const int estado = EjecutarCli({"--salida", "jsonl", "--generar", "1000", "--progreso=siempre"},
                                   entrada, salida, errores);
    EXPECT_EQ(estado, kSalidaRechazo);
    EXPECT_EQ(errores.str().find("100 %"), std::string::npos) << errores.str();
    EXPECT_NE(errores.str().find("\nNo se pudo escribir la salida: el flujo de datos falló\n"),
              std::string::npos)
        << errores.str();
}

}  // namespace
}  // namespace piramide
