// The din and lackey readers on any bytes: a block too small for a usual line never takes the
// in-place path, so reading with blocks of one byte, of a few bytes around a line's length and in
// one block, and in batches of one request and more, must give the same requests, the same message
// and the same count of skipped lines. The whole trace path, detection and decompression
// included, must read anything without failing otherwise than with a message, and read on a
// thread of its own it must give what it gives alone.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "pedidos/LectorDin.h"
#include "pedidos/LectorLackey.h"
#include "pedidos/LecturaEnHilo.h"
#include "pedidos/Traza.h"

namespace {

using namespace piramide;

struct Lectura {
    std::vector<TPedido> pedidos;
    std::optional<std::string> error;
    int64_t omitidas = 0;
};

bool iguales(const Lectura& a, const Lectura& b) {
    if (a.error != b.error || a.omitidas != b.omitidas || a.pedidos.size() != b.pedidos.size()) {
        return false;
    }
    for (size_t i = 0; i < a.pedidos.size(); ++i) {
        if (a.pedidos[i].tipo != b.pedidos[i].tipo ||
            a.pedidos[i].direccion != b.pedidos[i].direccion) {
            return false;
        }
    }
    return true;
}

// Word size 3 and a range that is no power of two, so the conversion's arithmetic shows.
const TConversionBytes kConversion(3, 1000003);

// A din or lackey request is one of the three kinds, within the range (an address file keeps
// the kind digit it read).
Lectura leer(TLectorTraza& lector, size_t lote, bool deBytes = true) {
    Lectura r;
    std::vector<TPedido> destino(lote);
    while (const size_t n = lector.leer(destino)) {
        for (size_t i = 0; i < n; ++i) {
            const TPedido& p = destino[i];
            if (p.direccion < 0 ||
                (deBytes && (p.tipo < 1 || p.tipo > 3 || p.direccion >= 1000003))) {
                std::abort();
            }
            r.pedidos.push_back(p);
        }
    }
    r.error = lector.error();
    r.omitidas = lector.lineasOmitidas();
    return r;
}

template <typename Lector>
Lectura conBloques(const std::string& bytes, size_t bloque, size_t lote) {
    std::istringstream entrada(bytes);
    Lector lector(entrada, kConversion, bloque);
    return leer(lector, lote);
}

template <typename Lector>
void comparar(const std::string& bytes, const char* nombre) {
    const Lectura esperada = conBloques<Lector>(bytes, 1, 1);
    for (const size_t bloque :
         {size_t{2}, size_t{3}, size_t{17}, size_t{47}, size_t{48}, size_t{49}, bytes.size() + 1}) {
        for (const size_t lote : {size_t{1}, size_t{2}, size_t{64}}) {
            if (!iguales(conBloques<Lector>(bytes, bloque, lote), esperada)) {
                std::fprintf(stderr, "%s: bloques de %zu bytes y lotes de %zu difieren\n", nombre,
                             bloque, lote);
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanio) {
    const std::string bytes(reinterpret_cast<const char*>(datos), tamanio);
    comparar<TLectorDin>(bytes, "din");
    comparar<TLectorLackey>(bytes, "lackey");
    // Detected and, when the bytes are compressed, decompressed: a message, never a failure.
    std::istringstream entrada(bytes);
    TOpcionesTraza opciones;
    opciones.tamPalabra = 3;
    opciones.rango = 1000003;
    TTraza traza(entrada, "la entrada", opciones);
    const Lectura detectada = leer(traza, 64, traza.formato() != FormatoTraza::Direcciones);
    // Blocks of one request and of a few, so the handing over between the threads shows.
    for (const size_t porBloque : {size_t{1}, size_t{3}}) {
        std::istringstream otra(bytes);
        TLecturaEnHilo enHilo(std::make_unique<TTraza>(otra, "la entrada", opciones), porBloque);
        Lectura r;
        for (TPedido p; enHilo.siguiente(p);) r.pedidos.push_back(p);
        r.error = enHilo.error();
        r.omitidas = enHilo.lineasOmitidas();
        if (!iguales(r, detectada)) {
            std::fprintf(stderr, "la traza leída en su hilo difiere, bloques de %zu\n", porBloque);
            std::abort();
        }
    }
    if (traza.compresion() == Compresion::Ninguna && traza.formato() != FormatoTraza::Direcciones) {
        std::istringstream otra(bytes);
        Lectura directa;
        if (traza.formato() == FormatoTraza::Din) {
            TLectorDin lector(otra, kConversion);
            directa = leer(lector, 64);
        } else {
            TLectorLackey lector(otra, kConversion);
            directa = leer(lector, 64);
        }
        if (!iguales(detectada, directa)) {
            std::fprintf(stderr, "la traza reconocida y su lector difieren\n");
            std::abort();
        }
    }
    return 0;
}
