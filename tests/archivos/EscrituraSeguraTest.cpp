// A file written piece by piece as it is produced: the pieces arrive whole, and a write that fails
// halfway, a stream its writer failed or an exception leave the previous file as it was.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../Carpeta.h"
#include "archivos/EscrituraSegura.h"

namespace piramide {
namespace {

namespace fs = std::filesystem;
using prueba::Carpeta;
using prueba::leerTodo;

// Lines of text, numbered, of some three megabytes in all: many times the writing buffer.
std::string muchasLineas() {
    std::string texto;
    for (int i = 0; i < 100000; ++i) texto += "línea " + std::to_string(i) + " de la prueba\n";
    return texto;
}

// Each test starts with a target that already holds "anterior\n" and is the folder's one entry, so
// a count of 1 afterwards shows that no temporary file stayed beside it.
class EscrituraPorPartes : public Carpeta {
  protected:
    void SetUp() override {
        Carpeta::SetUp();
        ruta_ = (carpeta_ / "eventos.csv").string();
        ASSERT_EQ(escribirArchivoSeguro(ruta_, std::string_view("anterior\n")), std::nullopt);
    }
    std::string ruta_;
};

TEST_F(EscrituraPorPartes, LasPartesLleganEnteras) {
    const std::string texto = muchasLineas();
    const auto error = escribirArchivoSeguro(ruta_, [&](std::ostream& salida) {
        // The cuts fall every 1000 bytes whatever is there, so one can split the two bytes of an
        // "í"; the pieces must be joined byte for byte. The last substr is simply shorter.
        for (size_t i = 0; i < texto.size(); i += 1000) salida << texto.substr(i, 1000);
    });
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(leerTodo(ruta_), texto);
    EXPECT_EQ(archivos(), 1);
}

TEST_F(EscrituraPorPartes, UnaEscrituraQueFallaAMitadDejaElArchivoAnterior) {
    bool vioElFallo = false;
    std::optional<std::string> error;
    {
        // The inner block ends the limit's life before the checks below read the file back. 200000
        // bytes is far less than the text, so the failure comes with much still to write.
        const prueba::LimiteDeArchivo limite(200000);
        error = escribirArchivoSeguro(ruta_, [&](std::ostream& salida) {
            const std::string texto = muchasLineas();
            // The loop stops as soon as the stream fails. Since the text is much longer than the
            // limit, vioElFallo shows that the writer learns of the failure while it is still
            // producing, and not just from the returned error.
            for (size_t i = 0; i < texto.size() && salida; i += 1000) {
                salida << texto.substr(i, 1000);
            }
            vioElFallo = !salida;
        });
    }
    EXPECT_TRUE(vioElFallo);
    EXPECT_EQ(error,
              "No se pudo guardar el archivo \"" + ruta_ + "\": el archivo es demasiado grande");
    EXPECT_EQ(leerTodo(ruta_), "anterior\n");
    EXPECT_EQ(archivos(), 1);
}

TEST_F(EscrituraPorPartes, UnFlujoQueElEscritorDioPorFallidoNoSeGuarda) {
    const auto error = escribirArchivoSeguro(ruta_, [](std::ostream& salida) {
        salida << "a medias";
        // No system call failed here, so the cause after the colon is left open and the test
        // compares just the start of the message: rfind from position 0 gives 0 only for a prefix.
        salida.setstate(std::ios::failbit);
    });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->rfind("No se pudo guardar el archivo \"" + ruta_ + "\": ", 0), 0u) << *error;
    EXPECT_EQ(leerTodo(ruta_), "anterior\n");
    EXPECT_EQ(archivos(), 1);
}

TEST_F(EscrituraPorPartes, UnaExcepcionDelEscritorNoDejaNadaNuevo) {
    // The writer's own exception reaches the caller as it was thrown, instead of becoming a
    // returned message, and the half-written text is dropped.
    EXPECT_THROW(escribirArchivoSeguro(ruta_,
                                       [](std::ostream& salida) {
                                           salida << "a medias";
                                           throw std::runtime_error("sin memoria");
                                       }),
                 std::runtime_error);
    EXPECT_EQ(leerTodo(ruta_), "anterior\n");
    EXPECT_EQ(archivos(), 1);
}

}  // namespace
}  // namespace piramide
