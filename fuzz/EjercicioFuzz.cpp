// Exercise files from any bytes: reading never throws nor crashes, whatever it accepts is written
// back as a file that reads as the same exercise, and its key can be computed. Its requests are
// at most a thousand, so even the key stays fast.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "ejercicio/Clave.h"
#include "ejercicio/Ejercicio.h"

namespace {

// A message names what is wrong and quotes at most the start of a value: it never grows with
// the file (an exercise's configuration that cannot be built has a line per fault, still short).
constexpr size_t kMensajeMaximo = 4096;

[[noreturn]] void falla(const char* que) {
    std::fprintf(stderr, "%s\n", que);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanio) {
    using namespace piramide;
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamanio);
    const auto leido = leerEjercicioTexto(texto, "el archivo \"prueba.json\"");
    if (const auto* error = std::get_if<std::string>(&leido)) {
        if (error->empty()) falla("un rechazo sin mensaje");
        if (error->size() > kMensajeMaximo) falla("un mensaje que cita demasiado del archivo");
        return 0;
    }
    const TEjercicio& ejercicio = std::get<TEjercicio>(leido);
    const std::string escrito = escribirEjercicio(ejercicio);
    const auto releido = leerEjercicioTexto(escrito, "el archivo \"prueba.json\"");
    const auto* vuelta = std::get_if<TEjercicio>(&releido);
    if (vuelta == nullptr) falla("lo escrito no se vuelve a leer");
    if (escribirEjercicio(*vuelta) != escrito) falla("lo releído no se escribe igual");
    const auto clave = claveEjercicio(ejercicio);
    const auto* pedidos = std::get_if<std::vector<TPedidoClave>>(&clave);
    if (pedidos == nullptr) falla("un ejercicio leído sin clave");
    if (static_cast<int32_t>(pedidos->size()) != ejercicio.cantidadPedidos()) {
        falla("la clave no tiene un pedido por pedido");
    }
    return 0;
}
