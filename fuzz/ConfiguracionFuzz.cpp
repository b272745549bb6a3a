// The configuration from any text: fields typed (with the pages' rules) or assigned as a file
// would, a word size, a frequency and a generator mode, then validation. A refused record changes
// nothing in a session; an accepted one assembles, keeps the invariants the pages guarantee, has
// no negative cost or speed, and gives the same results by the counting and the timeline paths.
//
// Input, one command per line: "NOMBRE=TEXTO" types a field, "!NOMBRE=TEXTO" assigns it as given,
// "#palabra N", "#frecuencia N", "#modo N" (0..3) set the rest.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "configuracion/Configuracion.h"
#include "archivos/LecturaNumeros.h"
#include "configuracion/ReglasPaginas.h"
#include "configuracion/Verificacion.h"
#include "modelo/Azar.h"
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

// What a refused action must leave as it was.
struct Huella {
    uint32_t semilla;
    std::vector<std::string> resultados;
    int32_t rango;
};

Huella huellaDe(const TSesion& sesion) {
    const TResultados& r = sesion.resultados();
    return {piramide::semilla,
            {r.ETiempoAcceso, r.EFalloL2, r.EFalloRAM, r.EFalloDisco, r.EFrecuenciaL2,
             r.EFrecuenciaRAM, r.EVelocidadRAM, r.EVelocidadDisco},
            sesion.rangoDirecciones()};
}

bool igual(const Huella& a, const Huella& b) {
    return a.semilla == b.semilla && a.resultados == b.resultados && a.rango == b.rango;
}

void ajustar(TSesion& sesion, const Entrada& e) {
    sesion.fijarTamPalabra(e.tamPalabra);
    sesion.fijarFrecuencia(e.frecuencia);
}

constexpr int kPedidos = 4;
constexpr uint32_t kSemillaPedidos = 12345;
// Timelines longer than this are checked by their totals only, so one input stays quick.
constexpr int64_t kEventosRevisados = 20000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanio) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamanio);
    Entrada e;
    for (size_t inicio = 0; inicio < texto.size();) {
        const size_t fin = std::min(texto.find('\n', inicio), texto.size());
        aplicar(e, texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    const TConfiguracion& c = e.configuracion;
    TSesion sesion('.');
    ajustar(sesion, e);

    if (!VerificarValores(c, e.tamPalabra, e.frecuencia).empty()) {
        const Huella antes = huellaDe(sesion);
        if (sesion.Aplicar(c).hecho) falla("un registro rechazado se aplicó");
        if (!igual(antes, huellaDe(sesion))) falla("un rechazo cambió la sesión");
        return 0;
    }

    for (const std::string_view campo : kCamposTamBloque) {
        if (c[campo] != c[kCamposTamBloque.front()]) falla("bloques distintos aceptados");
    }
    const auto buses = busesRAMPara(c["EL2TamBloque"]);
    if (!buses || std::find(buses->begin(), buses->end(), c["CRAMBus"]) == buses->end()) {
        falla("ancho de bus no permitido aceptado");
    }

    if (!sesion.Aplicar(c).hecho) falla("lo que la validación acepta no se ensambla");
    const TSimulador& s = sesion.simulador();
    if (s.cacheL2().PenalizacionFallo() < 0 || s.ram().PenalizacionFallo() < 0 ||
        s.disco().PenalizacionFallo() < 0) {
        falla("una penalización de fallo negativa");
    }
    if (!std::isfinite(s.velocidadRAM()) || s.velocidadRAM() <= 0 ||
        !std::isfinite(s.velocidadDisco()) || s.velocidadDisco() <= 0) {
        falla("una velocidad que no es un número positivo");
    }

    // The same requests by the counting path and by the timeline path, from the same random
    // state, must leave the same results.
    std::vector<TPedido> contados;
    piramide::semilla = kSemillaPedidos;
    for (int i = 0; i < kPedidos; ++i) {
        const TRespuestaPedido r = sesion.ObtenerYContarPedido();
        if (!r.hecho) break;  // a file generator over no file has none
        contados.push_back(*r.pedido);
    }
    sesion.actualizarResultados();

    TSesion otra('.');
    ajustar(otra, e);
    if (!otra.Aplicar(c).hecho) falla("el mismo registro no se ensambla dos veces");
    std::vector<TPedido> procesados;
    piramide::semilla = kSemillaPedidos;
    for (int i = 0; i < kPedidos; ++i) {
        const TRespuestaPedido r = otra.ObtenerYProcesarPedido();
        if (!r.hecho) break;
        procesados.push_back(*r.pedido);
        const TLineaTiempo& linea = *otra.lineaTiempo();
        if (linea.totalCiclos() < 0) falla("una línea de tiempo de ciclos negativos");
        if (linea.cantidad() <= kEventosRevisados) {
            int64_t suma = 0;
            for (int64_t n = 0; n < linea.cantidad(); ++n) {
                const int32_t ciclos = linea.evento(n).ciclos;
                if (ciclos < 0) falla("un evento de ciclos negativos");
                suma += ciclos;
            }
            if (suma != linea.totalCiclos()) falla("los ciclos de los eventos no suman el total");
        }
    }
    if (contados.size() != procesados.size()) falla("los dos caminos dan otros pedidos");
    for (size_t i = 0; i < contados.size(); ++i) {
        if (contados[i].tipo != procesados[i].tipo ||
            contados[i].direccion != procesados[i].direccion) {
            falla("los dos caminos dan otros pedidos");
        }
    }
    if (!igual(huellaDe(sesion), huellaDe(otra))) falla("contar y simular dan otros resultados");
    return 0;
}
