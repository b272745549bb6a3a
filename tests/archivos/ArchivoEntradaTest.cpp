// A file opened for reading: why it could not be opened, and a regular file that does not keep
// the length it had when opened (cut or grown while read) refused instead of read in part.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "../Carpeta.h"
#include "archivos/CausaSistema.h"
#include "archivos/NombreArchivo.h"

namespace piramide {
namespace {

namespace fs = std::filesystem;
using prueba::Carpeta;

class ArchivoEntrada : public Carpeta {
  protected:
    void SetUp() override {
        Carpeta::SetUp();
        ruta_ = carpeta_ / "traza.txt";
        std::ofstream(ruta_, std::ios::binary) << std::string(300000, 'x');
    }
    // Everything the file gives from now on, or the cause of the failed read.
    static std::string leerResto(TArchivoEntrada& archivo) {
        std::string texto;
        char trozo[4096];
        try {
            while (const auto n = archivo.rdbuf()->sgetn(trozo, sizeof trozo))
                texto.append(trozo, n);
        } catch (const std::exception& falla) {
            return "falla: " + causaDeLectura(falla);
        }
        return texto;
    }
    fs::path ruta_;
};

TEST_F(ArchivoEntrada, UnArchivoQueNoCambiaSeLeeEntero) {
    TArchivoEntrada archivo;
    ASSERT_EQ(AbrirArchivo(ruta_.string(), archivo), std::nullopt);
    EXPECT_EQ(leerResto(archivo), std::string(300000, 'x'));
}

TEST_F(ArchivoEntrada, UnArchivoCortadoMientrasSeLeeEsUnError) {
    TArchivoEntrada archivo;
    ASSERT_EQ(AbrirArchivo(ruta_.string(), archivo), std::nullopt);
    char principio[100];
    ASSERT_EQ(archivo.rdbuf()->sgetn(principio, sizeof principio), 100);
    ASSERT_EQ(truncate(ruta_.c_str(), 1000), 0);
    EXPECT_EQ(leerResto(archivo), "falla: terminó antes de los 300000 bytes que tenía al abrirlo");
}

TEST_F(ArchivoEntrada, UnArchivoQueCreceMientrasSeLeeEsUnError) {
    TArchivoEntrada archivo;
    ASSERT_EQ(AbrirArchivo(ruta_.string(), archivo), std::nullopt);
    std::ofstream(ruta_, std::ios::binary | std::ios::app) << "2 5\n";
    EXPECT_EQ(leerResto(archivo), "falla: cambió de tamaño mientras se leía");
    // Cut and grown back to its length before the end is read: its size changed all the same.
    TArchivoEntrada otro;
    ASSERT_EQ(AbrirArchivo(ruta_.string(), otro), std::nullopt);
    std::string casiTodo(300004 - 10, '\0');
    ASSERT_EQ(otro.rdbuf()->sgetn(casiTodo.data(), casiTodo.size()),
              static_cast<std::streamsize>(casiTodo.size()));
    ASSERT_EQ(truncate(ruta_.c_str(), 300000), 0);
    EXPECT_EQ(leerResto(otro), "falla: terminó antes de los 300004 bytes que tenía al abrirlo");
}

// The files of /proc say a length of 0 and have more: read as they come.
TEST_F(ArchivoEntrada, LosArchivosDelSistemaSeLeenComoVienen) {
    TArchivoEntrada archivo;
    ASSERT_EQ(AbrirArchivo("/proc/self/status", archivo), std::nullopt);
    EXPECT_THAT(leerResto(archivo), testing::HasSubstr("Pid:"));
}

TEST_F(ArchivoEntrada, LaCausaDeNoPoderAbrirlo) {
    fs::create_symlink("b", carpeta_ / "a");
    fs::create_symlink("a", carpeta_ / "b");
    const auto nombre = [](const fs::path& ruta) {
        return "No se puede abrir el archivo \"" + ruta.string() + "\"";
    };
    const fs::path falta = carpeta_ / "falta.txt";
    const fs::path bajoArchivo = ruta_ / "x";
    struct Caso {
        fs::path ruta;
        std::string mensaje;
    };
    for (const Caso& c :
         {Caso{falta, nombre(falta)}, Caso{bajoArchivo, nombre(bajoArchivo)},
          Caso{carpeta_, nombre(carpeta_) + ": es una carpeta"},
          Caso{carpeta_ / "a", nombre(carpeta_ / "a") + ": demasiados enlaces simbólicos"}}) {
        TArchivoEntrada archivo;
        EXPECT_EQ(AbrirArchivo(c.ruta.string(), archivo), c.mensaje);
        EXPECT_FALSE(archivo.is_open());
        EXPECT_TRUE(archivo.fail());
    }
}

}  // namespace
}  // namespace piramide
