// TArchivoEntrada: a file opened for reading, as a stream over its descriptor. A regular file
// must keep, while it is read, the length it had when it was opened: a reading that ends before
// that length, or a file that grows or shrinks meanwhile, makes the read throw TFallaDeDatos
// saying so, instead of passing off part of the file as the whole. A read the system refuses
// throws std::ios_base::failure carrying its errno, as a file buffer of the standard library does.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

namespace piramide {

class TBufferArchivo final : public std::streambuf {
  public:
    TBufferArchivo() = default;
    ~TBufferArchivo() override;
    TBufferArchivo(const TBufferArchivo&) = delete;
    TBufferArchivo& operator=(const TBufferArchivo&) = delete;

    // 0, or the errno of the failure (EISDIR for a folder); an open file is closed first.
    int abrir(const std::string& ruta);
    bool abierto() const { return descriptor_ >= 0; }

  protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* destino, std::streamsize cantidad) override;

  private:
    // Up to maximo bytes from the file; 0 at its end.
    size_t leer(char* destino, size_t maximo);
    void cerrar();

    int descriptor_ = -1;
    bool vigilado_ = false;  // a regular file whose length is known
    uint64_t largo_ = 0;     // its length when it was opened
    uint64_t leidos_ = 0;
    std::vector<char> bufer_;
};

class TArchivoEntrada final : public std::istream {
  public:
    TArchivoEntrada() : std::istream(nullptr) { rdbuf(&bufer_); }
    // Opened at once; fail() when it could not be.
    explicit TArchivoEntrada(const std::string& ruta) : TArchivoEntrada() { abrir(ruta); }

    // 0, or the errno of the failure; the stream's state is cleared when it opens.
    int abrir(const std::string& ruta) {
        const int error = bufer_.abrir(ruta);
        clear(error == 0 ? goodbit : failbit);
        return error;
    }
    bool is_open() const { return bufer_.abierto(); }

  private:
    TBufferArchivo bufer_;
};

}  // namespace piramide
