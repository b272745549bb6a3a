#include "configuracion/Verificacion.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>

#include "archivos/LecturaNumeros.h"
#include "configuracion/ReglasPaginas.h"
#include "modelo/Catalogo.h"
#include "modelo/CiclosAcceso.h"
#include "modelo/Memorias.h"

namespace piramide {

namespace {

constexpr int64_t kMaximo = std::numeric_limits<int32_t>::max();
const std::string kFueraDeRango = " debe ser un número entero de 0 a 2147483647";
const std::string kNoEsOpcion = " no es una de las opciones de la lista";
const std::string kNoCero = " debe ser mayor que cero";

// Only the empty text and the literal "0" are missing: "00" is a number, zero.
bool falta(std::string_view texto) { return texto.empty() || texto == "0"; }

std::string entreComillas(std::string_view titulo) { return "\"" + std::string(titulo) + "\""; }

// The product when it fits a 32-bit signed integer; every factor is at least 0.
std::optional<int64_t> productoQueCabe(std::initializer_list<int64_t> factores) {
    int64_t producto = 1;
    for (const int64_t f : factores) {
        if (f != 0 && producto > kMaximo / f) return std::nullopt;
        producto *= f;
    }
    return producto;
}

// Collects one page's messages under its prefix.
class Revision {
  public:
    Revision(const TConfiguracion& configuracion, std::vector<std::string>& mensajes,
             std::string prefijo)
        : configuracion_(configuracion), mensajes_(mensajes), prefijo_(std::move(prefijo)) {}

    const std::string& texto(std::string_view campo) const { return configuracion_[campo]; }

    void error(std::string_view texto) {
        mensajes_.push_back(prefijo_ + std::string(texto));
        correcta_ = false;
    }

    void siFalta(std::string_view campo, std::string_view mensaje) {
        if (falta(texto(campo))) error(mensaje);
    }

    // The value of a field that is not missing (those were reported by the page's own rules);
    // a text that is not a 32-bit number is reported here.
    std::optional<int64_t> numero(std::string_view campo, std::string_view titulo) {
        const std::string& t = texto(campo);
        if (falta(t)) return std::nullopt;
        const auto valor = leerNatural(t);
        if (!valor) {
            error(entreComillas(titulo) + kFueraDeRango);
            return std::nullopt;
        }
        return *valor;
    }

    // A zero written as "00" would divide by zero or build a level without room.
    void positivo(std::optional<int64_t>& valor, std::string_view titulo) {
        if (valor && *valor == 0) {
            error(entreComillas(titulo) + kNoCero);
            valor.reset();
        }
    }

    void opcion(std::string_view campo, std::string_view titulo,
                const std::vector<std::string_view>& opciones) {
        if (valorDeOpcion(opciones, texto(campo)) == 0) error(entreComillas(titulo) + kNoEsOpcion);
    }

    bool correcta() const { return correcta_; }

  private:
    const TConfiguracion& configuracion_;
    std::vector<std::string>& mensajes_;
    std::string prefijo_;
    bool correcta_ = true;
};

bool VerificarCache(const TConfiguracion& configuracion, std::vector<std::string>& mensajes,
                    std::string_view titulo, std::string_view p, bool conPoliticasEscritura) {
    const auto campo = [&](std::string_view letra, std::string_view nombre) {
        return std::string(letra) + std::string(p) + std::string(nombre);
    };
    Revision r(configuracion, mensajes, "ERROR en " + std::string(titulo) + ": ");
    const std::string& tipo = r.texto(campo("C", "Tipo"));
    const bool conjuntos = usaVias(tipo);

    if (conjuntos) r.siFalta(campo("E", "Vias"), "falta valor de \"Vías\"");
    r.siFalta(campo("E", "Tamanio"), "falta valor de \"Tamaño\"");
    r.siFalta(campo("E", "TamBloque"), "falta valor de \"Tamaño de bloque\"");
    r.siFalta(campo("E", "Velocidad"), "falta valor de \"Velocidad\"");

    auto vias = conjuntos ? r.numero(campo("E", "Vias"), "Vías") : std::nullopt;
    auto tamanio = r.numero(campo("E", "Tamanio"), "Tamaño");
    auto bloque = r.numero(campo("E", "TamBloque"), "Tamaño de bloque");
    auto velocidad = r.numero(campo("E", "Velocidad"), "Velocidad");
    r.positivo(vias, "Vías");
    r.positivo(tamanio, "Tamaño");
    r.positivo(bloque, "Tamaño de bloque");
    // A speed of zero cycles per word would give a read hit of -1 cycles.
    r.positivo(velocidad, "Velocidad");

    if (!conjuntos && tamanio && bloque && *tamanio % *bloque != 0) {
        r.error("\"Tamaño\" debe ser múltiplo de \"Tamaño de bloque\"");
    }
    // In 64 bits: a product that wrapped to 0 would divide by zero.
    if (conjuntos && vias && tamanio && bloque && *tamanio % (*bloque * *vias) != 0) {
        r.error("\"Tamaño\" debe ser múltiplo de \"Tamaño de bloque\" x \"Vías\"");
    }

    r.opcion(campo("C", "Tipo"), "Tipo", opcionesOrganizacion());
    if (valorDeOpcion(opcionesOrganizacion(), tipo) != 0 && usaReemplazo(tipo)) {
        r.opcion(campo("C", "PolReemplazo"), "Política de reemplazo", opcionesReemplazo());
    }
    if (conPoliticasEscritura) {
        r.opcion(campo("C", "PolEscAcierto"), "Acierto", opcionesEscritAcierto());
        r.opcion(campo("C", "PolEscFallo"), "Fallo", opcionesEscritFallo());
    }
    // A block write is one event of the cache.
    if (velocidad && bloque) {
        if (ciclosEscrituraCache<double>(static_cast<int32_t>(*velocidad),
                                         static_cast<int32_t>(*bloque)) > kMaximo) {
            r.error(
                "\"Velocidad\" x \"Tamaño de bloque\" es demasiado grande: la escritura de un "
                "bloque superaría 2147483647 ciclos");
        }
    }
    return r.correcta();
}

}  // namespace

bool VerificarCacheCodigo(const TConfiguracion& configuracion, std::vector<std::string>& mensajes) {
    // The code cache's write-policy lists are disabled and empty; its policies are fixed.
    return VerificarCache(configuracion, mensajes, "Cache Código", "Cod", false);
}

bool VerificarCacheDatos(const TConfiguracion& configuracion, std::vector<std::string>& mensajes) {
    return VerificarCache(configuracion, mensajes, "Cache Datos", "Datos", true);
}

bool VerificarCacheL2(const TConfiguracion& configuracion, std::vector<std::string>& mensajes) {
    return VerificarCache(configuracion, mensajes, "Cache L2", "L2", true);
}

bool VerificarRAM(const TConfiguracion& configuracion, std::vector<std::string>& mensajes) {
    Revision r(configuracion, mensajes, "ERROR en RAM: ");
    r.siFalta("ERAMTamanio", "falta valor de \"Tamaño\"");
    r.siFalta("ERAMTamVirtual", "falta valor de \"Tamaño de bloque virtual\"");
    r.siFalta("ERAMCD", "falta valor de \"ciclos de dirección\"");
    r.siFalta("ERAMCL", "falta valor de \"ciclos de lectura\"");
    r.siFalta("ERAMCE", "falta valor de \"Ciclos de envío de datos\"");

    auto tamanio = r.numero("ERAMTamanio", "Tamaño");
    auto virtual_ = r.numero("ERAMTamVirtual", "Tamaño de bloque virtual");
    const auto direccion = r.numero("ERAMCD", "Ciclos de dirección");
    const auto lectura = r.numero("ERAMCL", "Ciclos de lectura de datos");
    const auto envio = r.numero("ERAMCE", "Ciclos de envío de datos");
    r.positivo(tamanio, "Tamaño");
    r.positivo(virtual_, "Tamaño de bloque virtual");

    if (tamanio && virtual_ && *tamanio % *virtual_ != 0) {
        r.error("\"Tamaño\" debe ser múltiplo de \"Tamaño de bloque virtual\"");
    }
    // The RAM's speed divides the word size by their sum.
    if (direccion && lectura && envio && *direccion + *lectura + *envio == 0) {
        r.error(
            "los ciclos de dirección, de lectura de datos y de envío de datos no pueden ser "
            "todos cero");
    }
    r.opcion("CRAMTipo", "Tipo", opcionesTipoRAM());
    r.opcion("CRAMBus", "Ancho de bus", opcionesBusRAM());
    return r.correcta();
}

bool VerificarDisco(const TConfiguracion& configuracion, std::vector<std::string>& mensajes) {
    Revision r(configuracion, mensajes, "ERROR en Disco: ");
    r.siFalta("EDiscoTamSector", "falta valor de \"Tamaño de sector\"");
    r.siFalta("EDiscoSectores", "falta valor de \"Sectores por pista\"");
    r.siFalta("EDiscoPistas", "falta valor de \"Pistas\"");
    r.siFalta("EDiscoCaras", "falta valor de \"Caras\"");
    r.siFalta("EDiscoRPM", "falta valor de \"RPM\"");

    auto sector = r.numero("EDiscoTamSector", "Tamaño de sector");
    auto sectores = r.numero("EDiscoSectores", "Sectores por pista");
    auto pistas = r.numero("EDiscoPistas", "Pistas");
    auto caras = r.numero("EDiscoCaras", "Caras");
    auto rpm = r.numero("EDiscoRPM", "RPM");
    r.positivo(sector, "Tamaño de sector");
    r.positivo(sectores, "Sectores por pista");
    r.positivo(pistas, "Pistas");
    r.positivo(caras, "Caras");
    r.positivo(rpm, "RPM");
    r.opcion("CDiscoBus", "Ancho de bus con RAM", opcionesBusDisco());

    // Both products are taken in 32 bits when the hierarchy is built.
    if (sector && sectores && pistas && caras &&
        !productoQueCabe({*sector, *sectores, *pistas, *caras})) {
        r.error(
            "la capacidad del disco (\"Tamaño de sector\" x \"Sectores por pista\" x \"Pistas\" x "
            "\"Caras\") excede 2147483647 bytes");
    }
    if (sector && sectores && rpm && !productoQueCabe({*sector, *sectores, *rpm})) {
        r.error("\"Tamaño de sector\" x \"Sectores por pista\" x \"RPM\" excede 2147483647");
    }
    return r.correcta();
}

bool VerificarGenerador(const TConfiguracion& configuracion, std::vector<std::string>& mensajes) {
    Revision r(configuracion, mensajes, "Error de GENERADOR DE PEDIDOS: ");
    const ModoGenerador modo = configuracion.modo();
    const auto vacio = [&](std::string_view campo) { return r.texto(campo).empty(); };

    if (modo == ModoGenerador::Archivo && vacio("EGArchivo")) {
        r.error("Falta especificar \"archivo de origen\"");
    }
    if (modo == ModoGenerador::Secuenciales && vacio("EGInicio")) {
        r.error("Falta valor de \"inicio\"");
    }
    if (modo == ModoGenerador::Secuenciales && vacio("EGIncremento")) {
        r.error("Falta valor de \"incremento\"");
    }
    if (modo == ModoGenerador::Repeticiones && vacio("CGRepeticion")) {
        r.error("Falta valor de \"probabilidad de repetición\"");
    }

    // Only what the chosen generator reads: "0" is a good start, increment or file name.
    if (modo == ModoGenerador::Secuenciales) {
        for (const auto& [campo, titulo] :
             {std::pair{"EGInicio", "inicio"}, std::pair{"EGIncremento", "incremento"}}) {
            if (!vacio(campo) && !leerNatural(r.texto(campo))) {
                r.error(entreComillas(titulo) + kFueraDeRango);
            }
        }
    }
    const auto esPorcentaje = [&](std::string_view campo) {
        for (const std::string_view item : opcionesPorcentaje()) {
            if (item == r.texto(campo)) return true;
        }
        return false;
    };
    if (modo == ModoGenerador::Repeticiones && !vacio("CGRepeticion") &&
        !esPorcentaje("CGRepeticion")) {
        r.error("\"probabilidad de repetición\"" + kNoEsOpcion);
    }
    if (modo != ModoGenerador::Archivo) {
        if (!esPorcentaje("CPCC")) r.error("\"Cache Código\"" + kNoEsOpcion);
        if (!esPorcentaje("CPL")) r.error("\"Lecturas\"" + kNoEsOpcion);
    }
    // The window keeps each share's partner at 100 minus it; a record from elsewhere must too.
    if (modo != ModoGenerador::Archivo) {
        for (const auto& [campo, pareja, mensaje] :
             {std::tuple{"CPCC", "CPCD", "\"Cache Datos\" debe ser 100 % menos \"Cache Código\""},
              std::tuple{"CPL", "CPE", "\"Escrituras\" debe ser 100 % menos \"Lecturas\""}}) {
            if (esPorcentaje(campo) && esPorcentaje(pareja) &&
                *leerPorcentaje(r.texto(campo)) + *leerPorcentaje(r.texto(pareja)) != 100) {
                r.error(mensaje);
            }
        }
    }
    return r.correcta();
}

namespace {

// What the pages hold once they have passed their checks: every number valid and positive.
struct Valores {
    const TConfiguracion& c;
    int64_t operator()(std::string_view campo) const { return *leerNatural(c[campo]); }
};

// The cycles of the longest single RAM event, and of its miss penalty.
bool ciclosRAMCaben(const TConfiguracion& configuracion) {
    const Valores v{configuracion};
    DefinicionRAM ram;
    ram.ciclosDireccion = static_cast<int32_t>(v("ERAMCD"));
    ram.ciclosLecturaDatos = static_cast<int32_t>(v("ERAMCL"));
    ram.ciclosEnvio = static_cast<int32_t>(v("ERAMCE"));
    ram.tipoRAM = valorDeOpcion(opcionesTipoRAM(), configuracion["CRAMTipo"]);
    ram.anchoBus = valorDeOpcion(opcionesBusRAM(), configuracion["CRAMBus"]);
    const auto bloqueL2 = static_cast<int32_t>(v("EL2TamBloque"));
    const double maximo = static_cast<double>(kMaximo);
    return ciclosLecturaRAM<double>(ram, bloqueL2) + 4 <= maximo &&
           ciclosEscrituraRAM<double>(ram, bloqueL2) <= maximo;
}

// Half a revolution and the transfer of one page, in whole cycles, as the disk counts them.
bool ciclosDiscoCaben(const TConfiguracion& configuracion, int64_t bytesPagina,
                      int32_t frecuencia) {
    const Valores v{configuracion};
    const auto rpm = static_cast<int32_t>(v("EDiscoRPM"));
    const double velocidad =
        velocidadDisco(static_cast<int32_t>(v("EDiscoTamSector")),
                       static_cast<int32_t>(v("EDiscoSectores")), rpm, frecuencia);
    return ciclosDisco(rpm, frecuencia, bytesPagina, velocidad).has_value();
}

// The most the three caches and the page table may occupy once full, in bytes.
int64_t ocupacionMaxima(const TConfiguracion& configuracion) {
    const Valores v{configuracion};
    int64_t total = 0;
    for (const std::string_view pagina : {"Cod", "Datos", "L2"}) {
        const auto campo = [&](std::string_view tipo, std::string_view nombre) {
            return std::string(tipo) + std::string(pagina) + std::string(nombre);
        };
        DefinicionCache cache;
        cache.tipo = configuracion[campo("C", "Tipo")];
        cache.tamanio = static_cast<int32_t>(v(campo("E", "Tamanio")));
        cache.tamBloque = static_cast<int32_t>(v(campo("E", "TamBloque")));
        // "Vías" is read only where it counts: elsewhere it may be empty.
        if (cache.tipo == kAsociativaConjuntos) {
            cache.vias = static_cast<int32_t>(v(campo("E", "Vias")));
        }
        total += OcupacionMaximaCache(cache);
    }
    DefinicionRAM ram;
    ram.tamanio = static_cast<int32_t>(v("ERAMTamanio"));
    ram.tamBloqueVirtual = static_cast<int32_t>(v("ERAMTamVirtual"));
    return total + TRAM::OcupacionMaxima(ram);
}

}  // namespace

std::vector<std::string> VerificarValores(const TConfiguracion& configuracion, int32_t tamPalabra,
                                          int32_t frecuencia) {
    std::vector<std::string> mensajes;
    for (const auto pagina : {VerificarCacheCodigo, VerificarCacheDatos, VerificarCacheL2,
                              VerificarRAM, VerificarDisco, VerificarGenerador}) {
        if (!pagina(configuracion, mensajes)) return mensajes;
    }

    const Valores v{configuracion};
    const int64_t sector = v("EDiscoTamSector");
    const int64_t virtual_ = v("ERAMTamVirtual");
    const int64_t bloqueL2 = v("EL2TamBloque");
    const int64_t ram = v("ERAMTamanio");
    const int64_t bus = palabrasBusDisco(configuracion["CDiscoBus"]);
    const int64_t palabra = tamPalabra;
    const auto general = [&](std::string_view texto) {
        mensajes.push_back("Error general: " + std::string(texto));
    };

    if (virtual_ % bloqueL2 != 0) {
        general("tamaño de bloque virtual debe ser múltiplo de tamaño de bloque de cache");
    }
    if (ram % bloqueL2 != 0) {
        general("tamaño de RAM debe ser múltiplo de tamaño de bloque de cache");
    }
    if (palabra <= 0) {
        general("el tamaño de palabra del sistema debe ser mayor que cero");
    } else if (sector % palabra != 0) {
        general("tamaño de sector de disco debe ser múltiplo de tamaño de palabra del sistema");
    }
    if ((palabra * virtual_) % sector != 0) {
        general("tamaño de bloque virtual debe ser múltiplo de tamaño de sector de disco");
    }
    if (virtual_ % bus != 0) {
        general("tamaño de bloque virtual debe ser múltiplo de tamaño de bus entre RAM y disco");
    }

    if (frecuencia <= 0) general("la frecuencia de operación debe ser mayor que cero");
    if (!ciclosRAMCaben(configuracion)) {
        general(
            "los ciclos de un acceso a RAM superarían 2147483647 (ciclos de la RAM o \"Tamaño de "
            "bloque\" de Cache L2 demasiado grandes)");
    }
    if (palabra > 0) {
        const int64_t bytesPagina = palabra * virtual_;
        const int64_t capacidad =
            sector * v("EDiscoSectores") * v("EDiscoPistas") * v("EDiscoCaras");
        if (bytesPagina > kMaximo) {
            general(
                "el bloque virtual en bytes (\"Tamaño de bloque virtual\" x tamaño de palabra) "
                "excede 2147483647");
        } else if (frecuencia > 0 && !ciclosDiscoCaben(configuracion, bytesPagina, frecuencia)) {
            general(
                "los ciclos de un acceso a disco superarían 2147483647 (frecuencia de operación "
                "demasiado alta para este disco)");
        }
        // The generators draw addresses below the capacity in words.
        if (capacidad / palabra < 1) {
            general("el disco debe tener capacidad para al menos una palabra");
        }
    }

    // What the pages guarantee: one block size for the three caches, and a RAM bus the block size
    // allows. The engine relies on both.
    const std::string& bloque = configuracion[kCamposTamBloque.front()];
    if (!std::all_of(kCamposTamBloque.begin(), kCamposTamBloque.end(),
                     [&](std::string_view campo) { return configuracion[campo] == bloque; })) {
        general("los tamaños de bloque de Cache Código, Cache Datos y Cache L2 deben ser iguales");
    }
    const auto buses = busesRAMPara(configuracion["EL2TamBloque"]);
    if (buses &&
        std::find(buses->begin(), buses->end(), configuracion["CRAMBus"]) == buses->end()) {
        general(
            "el ancho de bus \"Cuarto bloque\" de la RAM requiere bloques de cache de al menos 4 "
            "palabras");
    }

    const int64_t megabyte = int64_t{1} << 20;
    if (const int64_t ocupacion = ocupacionMaxima(configuracion);
        ocupacion > kMemoriaMaximaJerarquia) {
        general("la jerarquía podría ocupar hasta " +
                std::to_string((ocupacion + megabyte - 1) / megabyte) + " MB de memoria (límite " +
                std::to_string(kMemoriaMaximaJerarquia / megabyte) +
                " MB): reduzca \"Tamaño\" de las caches o de la RAM, o aumente \"Tamaño de "
                "bloque\" o \"Tamaño de bloque virtual\"");
    }
    return mensajes;
}

}  // namespace piramide
