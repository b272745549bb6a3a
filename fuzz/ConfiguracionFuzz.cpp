// The configuration from any text: fields typed (with the pages' rules) or assigned as a file
// would, a word size, a frequency and a generator mode, then validation. Whatever validation
// accepts must assemble, keep the invariants the pages guarantee, and process requests.
//
// Input, one command per line: "NOMBRE=TEXTO" types a field, "!NOMBRE=TEXTO" assigns it as given,
// "#palabra N", "#frecuencia N", "#modo N" (0..3) set the rest.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "configuracion/Configuracion.h"
#include "configuracion/LecturaNumeros.h"
#include "configuracion/ReglasPaginas.h"
#include "configuracion/Verificacion.h"
#include "sesion/Sesion.h"

namespace {

using namespace piramide;

[[noreturn]] void falla(const char* que) {
    std::fprintf(stderr, "%s\n", que);
    std::abort();
}

struct Entrada {
    TConfiguracion configuracion;
    int32_t tamPalabra = 2;
    int32_t frecuencia = 1000000;
};

void aplicar(Entrada& e, std::string_view linea) {
    if (linea.starts_with('#')) {
        const size_t espacio = linea.find(' ');
        if (espacio == std::string_view::npos) return;
        const auto valor = leerNatural(linea.substr(espacio + 1));
        if (!valor) return;
        const std::string_view orden = linea.substr(1, espacio - 1);
        if (orden == "palabra") e.tamPalabra = *valor;
        if (orden == "frecuencia") e.frecuencia = *valor;
        if (orden == "modo") e.configuracion.seleccionar(static_cast<ModoGenerador>(*valor % 4));
        return;
    }
    const bool comoArchivo = linea.starts_with('!');
    if (comoArchivo) linea.remove_prefix(1);
    const size_t igual = linea.find('=');
    if (igual == std::string_view::npos) return;
    const std::string_view campo = linea.substr(0, igual);
    std::string texto(linea.substr(igual + 1));
    if (comoArchivo) {
        e.configuracion.asignar(campo, std::move(texto));
    } else {
        cambiarCampo(e.configuracion, campo, std::move(texto));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanio) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamanio);
    Entrada e;
    for (size_t inicio = 0; inicio < texto.size();) {
        const size_t fin = std::min(texto.find('\n', inicio), texto.size());
        aplicar(e, texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    if (!VerificarValores(e.configuracion, e.tamPalabra, e.frecuencia).empty()) return 0;

    const TConfiguracion& c = e.configuracion;
    for (const std::string_view campo : kCamposTamBloque) {
        if (c[campo] != c[kCamposTamBloque.front()]) falla("bloques distintos aceptados");
    }
    const auto buses = busesRAMPara(c["EL2TamBloque"]);
    if (!buses || std::find(buses->begin(), buses->end(), c["CRAMBus"]) == buses->end()) {
        falla("ancho de bus no permitido aceptado");
    }

    TSesion sesion('.');
    sesion.fijarTamPalabra(e.tamPalabra);
    sesion.fijarFrecuencia(e.frecuencia);
    if (!sesion.InstanciarObjetos(c).hecho) falla("lo que la validación acepta no se ensambla");
    // The generator's first few requests; a file generator over no file has none.
    for (int i = 0; i < 4; ++i) {
        if (!sesion.ObtenerYContarPedido().hecho) break;
    }
    return 0;
}
