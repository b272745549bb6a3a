// How the tests run piramide-cli in the same process, what they get back, and a temporary file
// of requests named after the running test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Ejecucion.h"

namespace piramide::prueba {

inline std::vector<std::string> lineas(const std::string& texto) {
    std::vector<std::string> l;
    std::istringstream s(texto);
    for (std::string linea; std::getline(s, linea);) l.push_back(linea);
    return l;
}

// The arguments of a, then those of b.
inline std::vector<std::string> con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Corrida {
    int estado = -1;
    std::string salida;
    std::string errores;

    std::vector<std::string> lineas() const { return prueba::lineas(salida); }
    std::vector<nlohmann::json> objetos() const {
        std::vector<nlohmann::json> o;
        for (const std::string& l : lineas()) o.push_back(nlohmann::json::parse(l));
        return o;
    }
};

// terminal: whether standard error counts as a terminal (for the progress bar).
inline Corrida correr(const std::vector<std::string>& argumentos, const std::string& entrada = "",
                      bool terminal = false) {
    std::istringstream in(entrada);
    std::ostringstream out;
    std::ostringstream err;
    Corrida c;
    c.estado = EjecutarCli(argumentos, in, out, err, terminal);
    c.salida = out.str();
    c.errores = err.str();
    return c;
}

class ConArchivo : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
        ruta_ = (std::filesystem::temp_directory_path() /
                 ("piramide-cli-" + std::string(prueba->test_suite_name()) + "-" + prueba->name() +
                  ".txt"))
                    .string();
    }
    void TearDown() override { std::filesystem::remove(ruta_); }
    void escribir(const std::string& contenido) {
        std::ofstream(ruta_, std::ios::binary) << contenido;
    }
    std::string ruta_;
};

}  // namespace piramide::prueba
