// Configuration files from any bytes: reading never throws nor crashes, and whatever it accepts
// is written back as a file that reads as the same configuration and writes the same bytes again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "configuracion/ArchivoConfiguracion.h"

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
    const auto leido = leerConfiguracion(texto, "el archivo \"prueba.json\"");
    if (const auto* error = std::get_if<std::string>(&leido)) {
        if (error->empty()) falla("un rechazo sin mensaje");
        if (error->size() > kMensajeMaximo) falla("un mensaje que cita demasiado del archivo");
        return 0;
    }
    const std::string escrito = escribirConfiguracion(std::get<TArchivoConfiguracion>(leido));
    const auto releido = leerConfiguracion(escrito, "el archivo \"prueba.json\"");
    const auto* vuelta = std::get_if<TArchivoConfiguracion>(&releido);
    if (vuelta == nullptr) falla("lo escrito no se vuelve a leer");
    // A text that was not UTF-8 is written with replacement characters, so only the second
    // writing must repeat the first.
    if (escribirConfiguracion(*vuelta) != escrito) falla("lo releído no se escribe igual");
    return 0;
}
