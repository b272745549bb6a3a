// The command line of piramide-cli from any bytes, run in the same process over string streams.
// Whatever the arguments, the run ends with status 0, or 2 with a message on standard error;
// it never throws nor crashes.
//
// Input: the arguments separated by NUL bytes; after a byte 0x01, the standard input. Runs that
// would be slow or touch the machine's files are skipped: more than kMaximoGenerados generated
// requests, an address file other than the standard input, a configuration file to read or one
// to write, a statistics file to write, an exercise or an answer sheet to read, a sweep (up to
// 10000 points on every core would make one input run for minutes; the sweep's options are still
// parsed), or a curve of more than kMaximoTamanios sizes. A curve, like a sweep, tells a refused
// size on standard output, in that size's line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Argumentos.h"
#include "cli/Ejecucion.h"

namespace {

using namespace piramide;

constexpr int32_t kMaximoGenerados = 1000;
constexpr size_t kMaximoTamanios = 16;

[[noreturn]] void falla(const char* que) {
    std::fprintf(stderr, "%s\n", que);
    std::abort();
}

bool vale(const TOpcionesCli& o) {
    if (o.generar > kMaximoGenerados) return false;
    if (o.pedidos && *o.pedidos != "-") return false;
    if (o.config || o.guardarConfig || o.estadisticasCsv) return false;
    if (o.ejercicio || !o.respuestas.empty()) return false;
    if (!o.comparar.empty()) return false;  // configuration files to read
    if (!o.barrido.empty()) return false;
    if (o.curva && o.curva->tamanios.size() > kMaximoTamanios) return false;
    for (const auto& [nombre, texto] : o.campos) {
        if (nombre == "EGArchivo" && !texto.empty()) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanio) {
    std::string_view texto(reinterpret_cast<const char*>(datos), tamanio);
    std::string pedidos;
    if (const size_t corte = texto.find('\x01'); corte != std::string_view::npos) {
        pedidos = texto.substr(corte + 1);
        texto = texto.substr(0, corte);
    }
    std::vector<std::string> argumentos;
    for (size_t inicio = 0; inicio <= texto.size() && !texto.empty();) {
        const size_t fin = std::min(texto.find('\0', inicio), texto.size());
        argumentos.emplace_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    const TAnalisisArgumentos analisis = analizarArgumentos(argumentos);
    if (!analisis.error && !vale(analisis.opciones)) return 0;

    std::istringstream entrada(pedidos);
    std::ostringstream salida;
    std::ostringstream errores;
    const int estado = EjecutarCli(argumentos, entrada, salida, errores);
    if (estado == kSalidaRechazo) {
        const bool enSuLinea = analisis.opciones.curva && !salida.str().empty();
        if (errores.str().empty() && !enSuLinea) falla("estado 2 sin mensaje");
    } else if (estado != kSalidaCorrecta) {
        falla("estado de salida distinto de 0 y 2");
    }
    if (analisis.error && estado != kSalidaRechazo) falla("opciones rechazadas con estado 0");
    return 0;
}
