#include "configuracion/ArchivoDirecciones.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "configuracion/LecturaNumeros.h"

namespace piramide {

namespace {

constexpr int kFinDeArchivo = 26;  // Ctrl+Z
constexpr size_t kMuestra = 100;   // bytes of a bad line kept to show it

bool esCifra(int c) { return c >= '0' && c <= '9'; }

// One line read byte by byte, so a huge line costs no more memory than a short one.
class Linea {
  public:
    void agregar(int c) {
        if (muestra_.size() < kMuestra) muestra_.push_back(static_cast<char>(c));
        if (largo_ == 0) {
            if (esCifra(c)) {
                pedido_.tipo = c - '0';
            } else {
                motivo_ = "el primer carácter debe ser la cifra del tipo de pedido";
            }
        } else if (largo_ >= 2 && !motivo_) {
            // The second character is a separator, whatever it is.
            if (!esCifra(c)) {
                motivo_ = "la dirección debe tener solo cifras decimales";
            } else {
                direccion_ = direccion_ * 10 + (c - '0');
                if (direccion_ > std::numeric_limits<int32_t>::max()) {
                    motivo_ = "la dirección excede 2147483647";
                }
            }
        }
        ++largo_;
    }

    bool vacia() const { return largo_ == 0; }
    const std::optional<std::string>& motivo() const { return motivo_; }
    std::string muestra() const {
        return textoVisible(muestra_, kMuestra) + (largo_ > muestra_.size() ? "..." : "");
    }
    TPedido pedido() const { return {pedido_.tipo, static_cast<int32_t>(direccion_)}; }

  private:
    TPedido pedido_;
    int64_t direccion_ = 0;
    size_t largo_ = 0;
    std::string muestra_;
    std::optional<std::string> motivo_;
};

}  // namespace

std::optional<std::string> LeerPedidos(std::istream& entrada, std::vector<TPedido>& destino) {
    std::streambuf* bytes = entrada.rdbuf();
    if (bytes == nullptr) return "No se pudo leer la entrada";
    long numero = 0;
    bool fin = false;
    while (!fin) {
        Linea linea;
        while (true) {
            const int c = bytes->sbumpc();
            if (c == std::char_traits<char>::eof() || c == kFinDeArchivo) {
                fin = true;
                break;
            }
            if (c == '\n') break;
            if (c == '\r') {
                if (bytes->sgetc() == '\n') bytes->sbumpc();
                break;
            }
            linea.agregar(c);
        }
        ++numero;
        if (linea.vacia()) continue;
        if (linea.motivo()) {
            return "Línea " + std::to_string(numero) + " no válida: \"" + linea.muestra() + "\" (" +
                   *linea.motivo() + ")";
        }
        destino.push_back(linea.pedido());
    }
    return std::nullopt;
}

std::optional<std::string> LeerPedidos(std::string_view contenido, std::vector<TPedido>& destino) {
    std::istringstream entrada{std::string(contenido)};
    return LeerPedidos(entrada, destino);
}

std::optional<std::string> LeerArchivoPedidos(const std::string& ruta,
                                              std::vector<TPedido>& destino) {
    const std::string nombre = "\"" + textoVisible(ruta, 200) + "\"";
    std::error_code error;
    if (std::filesystem::is_directory(ruta, error)) {
        return "No se puede abrir el archivo " + nombre + ": es una carpeta";
    }
    std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo.is_open()) return "No se puede abrir el archivo " + nombre;
    return LeerPedidos(archivo, destino);
}

}  // namespace piramide
