// Exercise files from any bytes: reading never throws nor crashes, whatever it accepts is written
// back as a file that reads as the same exercise, and its key can be computed; so can its first
// variant's, which is again an exercise the reader takes, and within a quiz's size its Moodle
// question bank. Its requests are at most a thousand, so even the key stays fast.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "ejercicio/Clave.h"
#include "ejercicio/Cuestionario.h"
#include "ejercicio/Ejercicio.h"
#include "ejercicio/Variantes.h"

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
    const TVariantes variantes{ejercicio.variantes.value_or(TVariantes{7, 1}).semilla, 1};
    const auto variante = varianteEjercicio(ejercicio, variantes, 1);
    const auto* otra = std::get_if<TEjercicio>(&variante);
    if (otra == nullptr) falla("un ejercicio leído sin variante");
    if (!std::holds_alternative<TEjercicio>(
            leerEjercicioTexto(escribirEjercicio(*otra), "el archivo \"variante.json\""))) {
        falla("una variante que no es un ejercicio");
    }
    if (!revisarCuestionario(ejercicio) && otra->cantidadPedidos() <= 20) {
        const auto claves = clavesVariantes(ejercicio, variantes);
        const auto* v = std::get_if<std::vector<TVarianteClave>>(&claves);
        if (v == nullptr) falla("un ejercicio leído sin la clave de su variante");
        if (escribirMoodleXml(ejercicio, *v).find("</quiz>") == std::string::npos) {
            falla("un banco de preguntas sin terminar");
        }
    }
    return 0;
}
