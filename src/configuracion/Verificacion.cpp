/*
 * Checks a configuration before a hierarchy is built from it and returns the reasons for refusing
 * it as texts for the user. Each page has a check that gathers its messages through a Revision and
 * tells whether the page passed. Verificar runs the page checks in order and stops at the first
 * page that fails; the general rules, which combine fields of several pages, run once all of them
 * pass, because they divide by numbers the pages have proved positive. The functions at the end
 * wrap a plain record in a TConfiguracionLeida and call these checks.
 */
#include "configuracion/Verificacion.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>

#include "configuracion/ConfiguracionLeida.h"
#include "configuracion/ReglasPaginas.h"
#include "modelo/Catalogo.h"
#include "modelo/CiclosAcceso.h"
#include "modelo/Memorias.h"

namespace piramide {

namespace {

// The 32-bit limit is held in 64 bits, so comparisons and products with it are carried out in 64
// bits.
constexpr int64_t kMaximo = std::numeric_limits<int32_t>::max();
const std::string kFueraDeRango = " debe ser un número entero de 0 a 2147483647";
const std::string kNoEsOpcion = " no es una de las opciones de la lista";
const std::string kNoCero = " debe ser mayor que cero";

std::string entreComillas(std::string_view titulo) { return "\"" + std::string(titulo) + "\""; }

// The product when it fits a 32-bit signed integer; every factor is at least 0.
std::optional<int64_t> productoQueCabe(std::initializer_list<int64_t> factores) {
    // Stays at or below kMaximo after each step, so the 64-bit multiplication cannot overflow.
    int64_t producto = 1;
    for (const int64_t f : factores) {
        // Tests by division before multiplying: for 65536 x 32768, 2147483647 / 32768 is 65535,
        // and 65536 is above it, so the product is refused. The check for zero keeps the division
        // defined; a zero factor makes the product 0, which fits.
        if (f != 0 && producto > kMaximo / f) return std::nullopt;
        producto *= f;
    }
    return producto;
}

// Collects one page's messages under its prefix; a field is named by its title, or as the
// messages of a missing value name it.
class Revision {
  public:
    Revision(const TConfiguracionLeida& leida, std::vector<std::string>& mensajes,
             std::string prefijo)
        : leida_(leida), mensajes_(mensajes), prefijo_(std::move(prefijo)) {}

    const TConfiguracionLeida& leida() const { return leida_; }

    // The one place that clears correcta_: a rule that pushed to the messages by another way would
    // leave its page counted as passed.
    void error(std::string_view texto) {
        mensajes_.push_back(prefijo_ + std::string(texto));
        correcta_ = false;
    }

    // Call it for a field before numero, which returns nullopt for a missing field without a word.
    void siFalta(std::string_view campo) {
        if (leida_.falta(campo)) error("falta valor de " + entreComillas(campoDe(campo).mencion()));
    }

    // The value of a field that is not missing (those were reported by the page's own rules);
    // a text that is not a 32-bit number is reported here.
    std::optional<int64_t> numero(std::string_view campo) {
        // The caller gets nullopt for a missing field and for an unreadable one alike. Rules that
        // combine several fields test their optionals first, so a bad field is reported for itself
        // and not again through each rule that uses it.
        if (leida_.falta(campo)) return std::nullopt;
        const auto valor = leida_.numero(campo);
        if (!valor) {
            error(titulo(campo) + kFueraDeRango);
            return std::nullopt;
        }
        return *valor;
    }

    // A zero written as "00" would divide by zero or build a level without room.
    void positivo(std::optional<int64_t>& valor, std::string_view campo) {
        if (valor && *valor == 0) {
            error(titulo(campo) + kNoCero);
            // Emptying the value makes the later rules skip it, which keeps a zero from becoming
            // the divisor of a remainder.
            valor.reset();
        }
    }

    bool esOpcion(std::string_view campo) const {
        return leida_.lectura(campo) == Lectura::Valor;
    }

    void opcion(std::string_view campo) {
        if (!esOpcion(campo)) error(titulo(campo) + kNoEsOpcion);
    }

    bool correcta() const { return correcta_; }

    static std::string titulo(std::string_view campo) {
        return entreComillas(campoDe(campo).titulo);
    }

  private:
    // Both references belong to the caller and must outlive this object; messages are appended
    // after those already in the list.
    const TConfiguracionLeida& leida_;
    std::vector<std::string>& mensajes_;
    std::string prefijo_;
    bool correcta_ = true;
};

std::string prefijoPagina(Pagina pagina) {
    return "ERROR en " + std::string(tituloPagina(pagina)) + ": ";
}

// Shared by the three cache pages. Messages come out in a fixed order: missing values, numbers out
// of range, zeros, size against block, lists without a valid option, and the cycles of a block
// write. Nothing returns early, so one call reports all it finds on the page.
bool VerificarCache(const TConfiguracionLeida& leida, std::vector<std::string>& mensajes,
                    Pagina pagina, bool conPoliticasEscritura) {
    const TCamposCache& c = camposCache(pagina);
    Revision r(leida, mensajes, prefijoPagina(pagina));
    const DefinicionCache& definida = pagina == Pagina::CacheCodigo ? leida.jerarquia().cacheCodigo
                                      : pagina == Pagina::CacheDatos
                                          ? leida.jerarquia().cacheDatos
                                          : leida.jerarquia().cacheL2;
    // definida.tipo is consulted only when the list's text was read as an option. With any other
    // text conjuntos is false: the ways are not examined and the plain multiple rule applies,
    // while the organisation itself is reported further down.
    const bool tipoLeido = r.esOpcion(c.tipo);
    const bool conjuntos = tipoLeido && usaVias(definida.tipo);

    if (conjuntos) r.siFalta(c.vias);
    r.siFalta(c.tamanio);
    r.siFalta(c.tamBloque);
    r.siFalta(c.velocidad);

    // The ways are read for a set-associative cache alone, so a leftover text in that field does
    // not block another organisation.
    auto vias = conjuntos ? r.numero(c.vias) : std::nullopt;
    auto tamanio = r.numero(c.tamanio);
    auto bloque = r.numero(c.tamBloque);
    auto velocidad = r.numero(c.velocidad);
    r.positivo(vias, c.vias);
    r.positivo(tamanio, c.tamanio);
    r.positivo(bloque, c.tamBloque);
    // A speed of zero cycles per word would give a read hit of -1 cycles.
    r.positivo(velocidad, c.velocidad);

    const std::string tam = Revision::titulo(c.tamanio);
    const std::string tamBloque = Revision::titulo(c.tamBloque);
    // A size of 1000 with blocks of 16 leaves 8 and is refused. With sets, the rule below divides
    // by block x ways: 1024 with blocks of 8 passes with 4 ways (1024 % 32 is 0) and fails with 3
    // (1024 % 24 is 16).
    if (!conjuntos && tamanio && bloque && *tamanio % *bloque != 0) {
        r.error(tam + " debe ser múltiplo de " + tamBloque);
    }
    // In 64 bits: a product that wrapped to 0 would divide by zero.
    if (conjuntos && vias && tamanio && bloque && *tamanio % (*bloque * *vias) != 0) {
        r.error(tam + " debe ser múltiplo de " + tamBloque + " x " + Revision::titulo(c.vias));
    }

    r.opcion(c.tipo);
    // The replacement list has to hold an option only where the organisation uses one, so direct
    // mapping passes with any text there.
    if (tipoLeido && usaReemplazo(definida.tipo)) r.opcion(c.reemplazo);
    if (conPoliticasEscritura) {
        r.opcion(c.escritAcierto);
        r.opcion(c.escritFallo);
    }
    // A block write is one event of the cache.
    if (velocidad && bloque) {
        // Computed in double, so a result beyond 32 bits can be compared with the limit instead of
        // wrapping. The casts lose nothing: numero lets through only values that fit 32 bits.
        if (ciclosEscrituraCache<double>(static_cast<int32_t>(*velocidad),
                                         static_cast<int32_t>(*bloque)) > kMaximo) {
            r.error(Revision::titulo(c.velocidad) + " x " + tamBloque +
                    " es demasiado grande: la escritura de un bloque superaría 2147483647 ciclos");
        }
    }
    return r.correcta();
}

bool VerificarCacheCodigo(const TConfiguracionLeida& leida, std::vector<std::string>& mensajes) {
    // The code cache's write-policy lists are disabled and empty; its policies are fixed.
    return VerificarCache(leida, mensajes, Pagina::CacheCodigo, false);
}

bool VerificarCacheDatos(const TConfiguracionLeida& leida, std::vector<std::string>& mensajes) {
    return VerificarCache(leida, mensajes, Pagina::CacheDatos, true);
}

bool VerificarCacheL2(const TConfiguracionLeida& leida, std::vector<std::string>& mensajes) {
    return VerificarCache(leida, mensajes, Pagina::CacheL2, true);
}

bool VerificarRAM(const TConfiguracionLeida& leida, std::vector<std::string>& mensajes) {
    Revision r(leida, mensajes, prefijoPagina(Pagina::RAM));
    for (const char* campo : {"ERAMTamanio", "ERAMTamVirtual", "ERAMCD", "ERAMCL", "ERAMCE"}) {
        r.siFalta(campo);
    }
    auto tamanio = r.numero("ERAMTamanio");
    auto virtual_ = r.numero("ERAMTamVirtual");
    // These three are not passed to positivo: each may be zero by itself, and the rule below
    // refuses them only when their sum is zero.
    const auto direccion = r.numero("ERAMCD");
    const auto lectura = r.numero("ERAMCL");
    const auto envio = r.numero("ERAMCE");
    r.positivo(tamanio, "ERAMTamanio");
    r.positivo(virtual_, "ERAMTamVirtual");

    // Neither value can be zero here, since positivo has emptied any that was.
    if (tamanio && virtual_ && *tamanio % *virtual_ != 0) {
        r.error(Revision::titulo("ERAMTamanio") + " debe ser múltiplo de " +
                Revision::titulo("ERAMTamVirtual"));
    }
    // The RAM's speed divides the word size by their sum.
    if (direccion && lectura && envio && *direccion + *lectura + *envio == 0) {
        r.error(
            "los ciclos de dirección, de lectura de datos y de envío de datos no pueden ser "
            "todos cero");
    }
    r.opcion("CRAMTipo");
    // Required whatever the RAM type, because Verificar compares the width with the block size
    // without looking at the type.
    r.opcion("CRAMBus");
    return r.correcta();
}

bool VerificarDisco(const TConfiguracionLeida& leida, std::vector<std::string>& mensajes) {
    Revision r(leida, mensajes, prefijoPagina(Pagina::Disco));
    // The order matters: the structured binding below names the values by position, so a field
    // moved here must be moved there too.
    constexpr std::array<const char*, 5> kNumeros = {"EDiscoTamSector", "EDiscoSectores",
                                                     "EDiscoPistas", "EDiscoCaras", "EDiscoRPM"};
    for (const char* campo : kNumeros) r.siFalta(campo);
    std::array<std::optional<int64_t>, kNumeros.size()> v;
    for (size_t i = 0; i < kNumeros.size(); ++i) v[i] = r.numero(kNumeros[i]);
    // A separate pass from the reading one, so the messages about range come before those about
    // zeros.
    for (size_t i = 0; i < kNumeros.size(); ++i) r.positivo(v[i], kNumeros[i]);
    const auto& [sector, sectores, pistas, caras, rpm] = v;
    r.opcion("CDiscoBus");

    const auto t = [](const char* campo) { return Revision::titulo(campo); };
    // Both products are taken in 32 bits when the hierarchy is built.
    if (sector && sectores && pistas && caras &&
        !productoQueCabe({*sector, *sectores, *pistas, *caras})) {
        // For example, 512 x 63 x 1024 x 16 is 528482304 and fits, while 128 faces in place of 16
        // give 4227858432 and are refused.
        r.error("la capacidad del disco (" + t("EDiscoTamSector") + " x " + t("EDiscoSectores") +
                " x " + t("EDiscoPistas") + " x " + t("EDiscoCaras") + ") excede 2147483647 bytes");
    }
    // A product of its own, which the capacity rule does not cover: the revolutions take no part
    // in the capacity. 512 x 63 x 7200 is 232243200, well within the limit.
    if (sector && sectores && rpm && !productoQueCabe({*sector, *sectores, *rpm})) {
        r.error(t("EDiscoTamSector") + " x " + t("EDiscoSectores") + " x " + t("EDiscoRPM") +
                " excede 2147483647");
    }
    return r.correcta();
}

// Which fields are examined depends on the generator's mode, so texts left in the settings of the
// other modes do not count against the record. The prefix is written out here instead of coming
// from prefijoPagina, as this page words its heading differently.
bool VerificarGenerador(const TConfiguracionLeida& leida, std::vector<std::string>& mensajes) {
    Revision r(leida, mensajes, "Error de GENERADOR DE PEDIDOS: ");
    const ModoGenerador modo = leida.modo();
    const auto vacio = [&](std::string_view campo) { return leida.lectura(campo) == Lectura::Vacio; };
    // This page's messages name its fields in lower case.
    const auto mencion = [](std::string_view campo) {
        return entreComillas(campoDe(campo).mencion());
    };

    if (modo == ModoGenerador::Archivo && vacio("EGArchivo")) {
        r.error("Falta especificar " + mencion("EGArchivo"));
    }
    if (modo == ModoGenerador::Secuenciales && vacio("EGInicio")) {
        r.error("Falta valor de " + mencion("EGInicio"));
    }
    if (modo == ModoGenerador::Secuenciales && vacio("EGIncremento")) {
        r.error("Falta valor de " + mencion("EGIncremento"));
    }
    if (modo == ModoGenerador::Repeticiones && vacio("CGRepeticion")) {
        r.error("Falta valor de " + mencion("CGRepeticion"));
    }

    // Only what the chosen generator reads: "0" is a good start, increment or file name.
    if (modo == ModoGenerador::Secuenciales) {
        for (const char* campo : {"EGInicio", "EGIncremento"}) {
            // An empty field has its own message above, so only a text that is not a number is
            // reported here and each field gets one message.
            if (leida.lectura(campo) == Lectura::NoEsNumero) r.error(mencion(campo) + kFueraDeRango);
        }
    }
    const auto esPorcentaje = [&](std::string_view campo) { return r.esOpcion(campo); };
    // The test for emptiness avoids a second message about a field already reported as missing.
    if (modo == ModoGenerador::Repeticiones && !vacio("CGRepeticion") &&
        !esPorcentaje("CGRepeticion")) {
        r.error(mencion("CGRepeticion") + kNoEsOpcion);
    }
    // With addresses taken from a file the shares are not examined at all.
    if (modo != ModoGenerador::Archivo) {
        if (!esPorcentaje("CPCC")) r.error(Revision::titulo("CPCC") + kNoEsOpcion);
        if (!esPorcentaje("CPL")) r.error(Revision::titulo("CPL") + kNoEsOpcion);
    }
    // The window keeps each share's partner at 100 minus it; a record from elsewhere must too.
    if (modo != ModoGenerador::Archivo) {
        // CPCC at 30 beside CPCD at 60 adds up to 90 and is refused. Both texts are confirmed as
        // options before their numbers are dereferenced, which also keeps a share already reported
        // from being reported again.
        for (const auto& [campo, pareja] : {std::pair{"CPCC", "CPCD"}, std::pair{"CPL", "CPE"}}) {
            if (esPorcentaje(campo) && esPorcentaje(pareja) &&
                *leida.numero(campo) + *leida.numero(pareja) != 100) {
                r.error(Revision::titulo(pareja) + " debe ser 100 % menos " +
                        Revision::titulo(campo));
            }
        }
    }
    return r.correcta();
}

// The cycles of the longest single RAM event, and of its miss penalty.
bool ciclosRAMCaben(const DefinicionJerarquia& d) {
    // The cycles are worked out in double, where a result above the 32-bit limit is still a number
    // that can be compared. They depend on the L2 block size as well as on the RAM, so this is
    // checked after both pages have passed.
    const double maximo = static_cast<double>(kMaximo);
    return ciclosLecturaRAM<double>(d.ram, d.cacheL2.tamBloque) + 4 <= maximo &&
           ciclosEscrituraRAM<double>(d.ram, d.cacheL2.tamBloque) <= maximo;
}

// Half a revolution and the transfer of one page, in whole cycles, as the disk counts them.
bool ciclosDiscoCaben(const DefinicionDisco& disco, int64_t bytesPagina, int32_t frecuencia) {
    // Needs a positive frequency and positive disk numbers: VerificarDisco ensures the latter, and
    // the caller tests the frequency first. ciclosDisco returns no value when the cycles do not
    // fit, and that is the answer here.
    const double velocidad =
        velocidadDisco(disco.tamSector, disco.sectoresPorPista, disco.rpm, frecuencia);
    return ciclosDisco(disco.rpm, frecuencia, bytesPagina, velocidad).has_value();
}

// The most the three caches and the page table may occupy once full, in bytes.
int64_t ocupacionMaxima(const DefinicionJerarquia& d) {
    int64_t total = 0;
    for (const DefinicionCache* cache : {&d.cacheCodigo, &d.cacheDatos, &d.cacheL2}) {
        total += OcupacionMaximaCache(*cache);
    }
    return total + TRAM::OcupacionMaxima(d.ram);
}

// Takes the record twice: leida gives the numbers, while configuracion gives the texts as written,
// which the last rules compare. The result is empty when the record is accepted. The general rules
// do not stop at the first failure, so one call can return several of their messages.
std::vector<std::string> Verificar(const TConfiguracion& configuracion,
                                   const TConfiguracionLeida& leida) {
    std::vector<std::string> mensajes;
    // Inside this unnamed namespace these names find the functions that take a
    // TConfiguracionLeida, which hide those of the same name outside it.
    for (const auto pagina : {VerificarCacheCodigo, VerificarCacheDatos, VerificarCacheL2,
                              VerificarRAM, VerificarDisco, VerificarGenerador}) {
        if (!pagina(leida, mensajes)) return mensajes;
    }

    // Every number the rules below read is valid and positive: the pages passed.
    const DefinicionJerarquia& d = leida.jerarquia();
    // Widened to 64 bits before any arithmetic, so the product of a word size and a block size,
    // each of 32 bits, cannot overflow.
    const int64_t sector = d.disco.tamSector;
    const int64_t virtual_ = d.ram.tamBloqueVirtual;
    const int64_t bloqueL2 = d.cacheL2.tamBloque;
    const int64_t ram = d.ram.tamanio;
    const int64_t bus = d.disco.anchoBus;
    const int64_t palabra = d.tamPalabra;
    const int32_t frecuencia = d.frecuencia;
    const auto general = [&](std::string_view texto) {
        mensajes.push_back("Error general: " + std::string(texto));
    };

    if (virtual_ % bloqueL2 != 0) {
        general("tamaño de bloque virtual debe ser múltiplo de tamaño de bloque de cache");
    }
    if (ram % bloqueL2 != 0) {
        general("tamaño de RAM debe ser múltiplo de tamaño de bloque de cache");
    }
    // The word size and the frequency are arguments, not fields of a page, so no page check has
    // looked at them. The else keeps a word of zero from being used as a divisor.
    if (palabra <= 0) {
        general("el tamaño de palabra del sistema debe ser mayor que cero");
    } else if (sector % palabra != 0) {
        general("tamaño de sector de disco debe ser múltiplo de tamaño de palabra del sistema");
    }
    // In bytes: words of 4 with virtual blocks of 1024 give 4096, a multiple of a 512-byte sector,
    // while blocks of 100 give 400 and are refused. A word of 0 gives 0 and adds no message to its
    // own.
    if ((palabra * virtual_) % sector != 0) {
        general("tamaño de bloque virtual debe ser múltiplo de tamaño de sector de disco");
    }
    if (virtual_ % bus != 0) {
        general("tamaño de bloque virtual debe ser múltiplo de tamaño de bus entre RAM y disco");
    }

    // Does not end the checks, so the disk cycles further down test the frequency again before
    // using it.
    if (frecuencia <= 0) general("la frecuencia de operación debe ser mayor que cero");
    if (!ciclosRAMCaben(d)) {
        general(
            "los ciclos de un acceso a RAM superarían 2147483647 (ciclos de la RAM o \"Tamaño de "
            "bloque\" de Cache L2 demasiado grandes)");
    }
    if (palabra > 0) {
        const int64_t bytesPagina = palabra * virtual_;
        // VerificarDisco has already shown that this product fits 32 bits. Dividing it by the word
        // size rounds down, so a word larger than the whole disk gives 0 and is refused below.
        const int64_t capacidad = sector * d.disco.sectoresPorPista * d.disco.pistas * d.disco.caras;
        // Words of 4 with 536870912 words per block make 2147483648, one more than allowed. The
        // disk cycles are worked out only for a page that fits.
        if (bytesPagina > kMaximo) {
            general(
                "el bloque virtual en bytes (\"Tamaño de bloque virtual\" x tamaño de palabra) "
                "excede 2147483647");
        } else if (frecuencia > 0 && !ciclosDiscoCaben(d.disco, bytesPagina, frecuencia)) {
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
    // allows. The engine relies on both. The pages copy the very text into the other two, so
    // "08" beside "8" is refused too.
    const std::string& bloque = configuracion[kCamposTamBloque.front()];
    if (!std::all_of(kCamposTamBloque.begin(), kCamposTamBloque.end(),
                     [&](std::string_view campo) { return configuracion[campo] == bloque; })) {
        general("los tamaños de bloque de Cache Código, Cache Datos y Cache L2 deben ser iguales");
    }
    const auto buses = busesPermitidos(configuracion[kCamposL2.tamBloque]);
    // Looks at the block size as text, through the same function that corrects the bus on the
    // pages. A record with blocks of "2" and CuartoBloque is refused here, whereas cambiarCampo
    // would have changed it to UnBloque.
    if (buses && std::find(buses->begin(), buses->end(), d.ram.anchoBus) == buses->end()) {
        general(
            "el ancho de bus \"Cuarto bloque\" de la RAM requiere bloques de cache de al menos 4 "
            "palabras");
    }

    const int64_t megabyte = int64_t{1} << 20;
    // Rounds the total up to whole megabytes for the message: 1048577 bytes are shown as 2 MB, so
    // a total slightly over the limit is not shown as smaller than it is.
    if (const int64_t ocupacion = ocupacionMaxima(d); ocupacion > kMemoriaMaximaJerarquia) {
        general("la jerarquía podría ocupar hasta " +
                std::to_string((ocupacion + megabyte - 1) / megabyte) + " MB de memoria (límite " +
                std::to_string(kMemoriaMaximaJerarquia / megabyte) +
                " MB): reduzca \"Tamaño\" de las caches o de la RAM, o aumente \"Tamaño de "
                "bloque\" o \"Tamaño de bloque virtual\"");
    }
    return mensajes;
}

}  // namespace

// The argument's type selects the function of the unnamed namespace, so this is not a call to
// itself. The two zeros stand in the places of the word size and the frequency, which the page
// rules do not read. The five functions below work the same way.
bool VerificarCacheCodigo(const TConfiguracion& configuracion, std::vector<std::string>& mensajes) {
    return VerificarCacheCodigo(TConfiguracionLeida(configuracion, 0, 0), mensajes);
}

bool VerificarCacheDatos(const TConfiguracion& configuracion, std::vector<std::string>& mensajes) {
    return VerificarCacheDatos(TConfiguracionLeida(configuracion, 0, 0), mensajes);
}

bool VerificarCacheL2(const TConfiguracion& configuracion, std::vector<std::string>& mensajes) {
    return VerificarCacheL2(TConfiguracionLeida(configuracion, 0, 0), mensajes);
}

bool VerificarRAM(const TConfiguracion& configuracion, std::vector<std::string>& mensajes) {
    return VerificarRAM(TConfiguracionLeida(configuracion, 0, 0), mensajes);
}

bool VerificarDisco(const TConfiguracion& configuracion, std::vector<std::string>& mensajes) {
    return VerificarDisco(TConfiguracionLeida(configuracion, 0, 0), mensajes);
}

bool VerificarGenerador(const TConfiguracion& configuracion, std::vector<std::string>& mensajes) {
    return VerificarGenerador(TConfiguracionLeida(configuracion, 0, 0), mensajes);
}

// The full check: unlike the functions above, it needs the real word size and frequency, since the
// general rules test both and refuse zero or less.
std::vector<std::string> VerificarValores(const TConfiguracion& configuracion, int32_t tamPalabra,
                                          int32_t frecuencia) {
    return Verificar(configuracion, TConfiguracionLeida(configuracion, tamPalabra, frecuencia));
}

}  // namespace piramide
