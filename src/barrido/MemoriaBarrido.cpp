/*
 * Estimates how many points of a sweep fit in memory at once. A point's bound adds the simulator's
 * maximum occupancy to the cost of its stacks and reading blocks, and the free memory is the
 * smallest figure among those the machine and the process limits give. Dividing the second by the
 * first caps the number asked for. A figure that cannot be read is left out instead of stopping
 * the sweep.
 */
#include "barrido/MemoriaBarrido.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <limits>
#include <string_view>

#include "configuracion/Ensamblado.h"
#include "pedidos/LecturaEnHilo.h"
#include "simulacion/Simulador.h"

namespace piramide {

namespace {

constexpr int64_t kMegabyte = int64_t{1} << 20;
constexpr int64_t kPilaPorOmision = 8 * kMegabyte;  // glibc's when the limit is unlimited

int64_t pilaDeUnHilo() {
    rlimit limite{};
    // glibc takes the default stack size of a new thread from this soft limit, so it stands for
    // what one thread may use.
    if (getrlimit(RLIMIT_STACK, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY) {
        return kPilaPorOmision;
    }
    return static_cast<int64_t>(limite.rlim_cur);
}

// A line "Clave: N kB" of a file of /proc, in bytes.
std::optional<int64_t> leerKilobytes(const char* archivo, std::string_view clave) {
    std::ifstream entrada(archivo);
    for (std::string linea; std::getline(entrada, linea);) {
        if (!linea.starts_with(clave)) continue;
        try {
            // stoll skips the blanks after the key and stops at the unit, so "VmSize:  2048 kB"
            // gives 2097152 bytes.
            return std::stoll(linea.substr(clave.size())) * 1024;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// What a limit of the process leaves above what it already takes.
std::optional<int64_t> restoDelLimite(int recurso, std::string_view usado) {
    rlimit limite{};
    if (getrlimit(recurso, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY) return std::nullopt;
    // rlim_t is unsigned, so the limit is capped before the cast to keep it from turning negative.
    const int64_t maximo = static_cast<int64_t>(
        std::min<rlim_t>(limite.rlim_cur, std::numeric_limits<int64_t>::max()));
    // When the current use cannot be read it counts as 0 and the whole limit is taken as left; use
    // above the limit leaves 0.
    return std::max<int64_t>(0, maximo - leerKilobytes("/proc/self/status", usado).value_or(0));
}

}  // namespace

int64_t memoriaDeLaCorrida() {
    const int64_t bloques = static_cast<int64_t>(
        TLecturaEnHilo::kBloquesEnVuelo * TLecturaEnHilo::kPedidosPorBloque * sizeof(TPedido));
    return 2 * pilaDeUnHilo() + bloques + 4 * kMegabyte;
}

int64_t memoriaDelPunto(const TPuntoBarrido& punto, bool clasificarFallos) {
    const TArchivoConfiguracion& c = punto.configuracion;
    int64_t jerarquia = 0;
    try {
        jerarquia = TSimulador::OcupacionMaxima(
            definicionDesde(c.configuracion, c.tamPalabra, c.frecuencia), clasificarFallos);
    } catch (const std::exception&) {
        // A point that cannot be built never runs.
    }
    return jerarquia + memoriaDeLaCorrida();
}

std::optional<int64_t> memoriaDisponible() {
    std::optional<int64_t> disponible = leerKilobytes("/proc/meminfo", "MemAvailable:");
    if (!disponible) {
        const long paginas = sysconf(_SC_AVPHYS_PAGES);
        const long tamanio = sysconf(_SC_PAGESIZE);
        if (paginas > 0 && tamanio > 0) disponible = int64_t{paginas} * tamanio;
    }
    for (const auto resto :
         {restoDelLimite(RLIMIT_AS, "VmSize:"), restoDelLimite(RLIMIT_DATA, "VmData:")}) {
        // With no figure from the machine, the first limit found becomes the starting value.
        if (resto) disponible = std::min(disponible.value_or(*resto), *resto);
    }
    return disponible;
}

std::string megabytes(int64_t bytes) {
    return std::to_string((std::max<int64_t>(0, bytes) + kMegabyte - 1) / kMegabyte);
}

TPuntosALaVez puntosALaVez(size_t deseados, int64_t porPunto, std::optional<int64_t> disponible) {
    TPuntosALaVez r;
    r.cantidad = std::max<size_t>(1, deseados);
    // Without a figure for the memory the number asked for stands, and a bound of 0 must not reach
    // the division.
    if (!disponible || porPunto <= 0) return r;
    // A point larger than the free memory still counts as fitting once, so the sweep can advance.
    // With 1000 MB free and 300 MB per point, 3 fit; if 8 were asked for, the message tells of 3
    // instead of 8.
    const auto caben = static_cast<size_t>(std::max<int64_t>(1, *disponible / porPunto));
    if (caben >= r.cantidad) return r;
    r.cantidad = caben;
    r.aviso = "Barrido: corre" +
              std::string(caben == 1 ? " 1 punto" : "n " + std::to_string(caben) + " puntos") +
              " a la vez, no " + std::to_string(deseados) + ": cada uno puede ocupar hasta " +
              megabytes(porPunto) + " MB y hay unos " + megabytes(*disponible) +
              " MB de memoria disponibles";
    return r;
}

}  // namespace piramide
