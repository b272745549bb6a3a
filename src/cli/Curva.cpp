/*
 * Reads the --curva option, checks what it can be combined with, and writes a cache's misses for
 * each of the given sizes. leerOpcionCurva stores the cache name and sizes, revisarCurva turns
 * away options that do not go with them, and EjecutarCurva plans, runs and writes, taking its
 * requests the way a sweep does. The plan says whether the sizes are simulated one by one and
 * keeps them in the order of the points. Each output format has its own line builder, and they
 * share tasaFallos, so the rate is computed one way.
 */
#include "cli/Curva.h"

#include <cerrno>
#include <memory>
#include <nlohmann/json.hpp>

#include "archivos/CausaSistema.h"
#include "archivos/LecturaNumeros.h"
#include "barrido/CurvaNivel.h"
#include "cli/AvisosTraza.h"
#include "cli/Barrido.h"
#include "cli/CuentasNivel.h"
#include "cli/Ejecucion.h"
#include "modelo/TextoNumero.h"
#include "sesion/Csv.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

namespace {

using Json = nlohmann::ordered_json;

std::string volcar(const Json& valor) {
    return valor.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The jsonl and CSV name of the cache: the summary's key (the code cache without its accent).
const char* nombreSalida(Nivel cache) {
    for (const auto& [nivel, nombre] : kNivelesSalida) {
        if (nivel == cache) return nombre;
    }
    return "";
}

// The names for people: it searches kNivelesVisibles where nombreSalida searches kNivelesSalida,
// whose code cache has no accent.
const char* nombreVisible(Nivel cache) {
    for (const auto& [nivel, nombre] : kNivelesVisibles) {
        if (nivel == cache) return nombre;
    }
    return "";
}

// The sizes are decimal digits, checked by the plan.
uint64_t numero(const std::string& tamanio) {
    // Builds the number digit by digit: "320" goes 3, 32, 320. Leading zeros vanish, so "064" is
    // written as 64 in each format.
    uint64_t valor = 0;
    for (const char c : tamanio) valor = valor * 10 + static_cast<uint64_t>(c - '0');
    return valor;
}

// Misses over accesses; nullopt for a cache never accessed.
std::optional<double> tasaFallos(const TMedidasNivel& m) {
    // Without this a cache with no accesses would give 0/0, a NaN; 5 misses in 20 accesses give
    // 0.25.
    if (m.accesos <= 0) return std::nullopt;
    return static_cast<double>(m.fallos) / static_cast<double>(m.accesos);
}

std::string lineaJsonl(Nivel cache, const std::string& tamanio, const TPuntoCurva& punto) {
    Json j;
    j["nivel"] = nombreSalida(cache);
    j["tamanio"] = numero(tamanio);
    // A refused point keeps its level and size, so its line can still be told apart, but has no
    // counts.
    if (!punto.corrido) {
        j["errores"] = punto.errores;
        return volcar(j) + '\n';
    }
    const TMedidasNivel& m = punto.medidas;
    j["accesos"] = m.accesos;
    j["fallos"] = m.fallos;
    const auto tasa = tasaFallos(m);
    // No accesses gives null and not 0, which would read as a cache that never missed.
    j["tasaFallos"] = tasa ? Json(*tasa) : Json(nullptr);
    if (m.causas) {
        j["fallosObligatorios"] = m.causas->obligatorios;
        j["fallosCapacidad"] = m.causas->capacidad;
        j["fallosConflicto"] = m.causas->conflicto;
    }
    return volcar(j) + '\n';
}

// Fixes both the header and the width that filaCsv pads a refused row to, so a new column belongs
// here and in filaCsv.
std::vector<std::string> columnasCsv(bool clasificar) {
    std::vector<std::string> c = {"nivel", "tamanio", "accesos", "fallos", "tasaFallos"};
    if (clasificar) {
        for (const char* causa : {"fallosObligatorios", "fallosCapacidad", "fallosConflicto"})
            c.emplace_back(causa);
    }
    c.emplace_back("errores");
    return c;
}

std::string filaCsv(Nivel cache, const std::string& tamanio, const TPuntoCurva& punto,
                    bool clasificar) {
    std::vector<std::string> celdas = {nombreSalida(cache), std::to_string(numero(tamanio))};
    if (!punto.corrido) {
        // Unclassified there are 6 columns: the 2 filled cells grow to 5 and the messages take the
        // sixth. Classified there are 9, so the padding stops at 8.
        celdas.resize(columnasCsv(clasificar).size() - 1);
        std::string errores;
        for (const std::string& m : punto.errores) errores += (errores.empty() ? "" : "; ") + m;
        celdas.push_back(std::move(errores));
    } else {
        const TMedidasNivel& m = punto.medidas;
        const auto tasa = tasaFallos(m);
        // The real as JSON writes it, as the sweep's CSV does.
        for (std::string valor : {std::to_string(m.accesos), std::to_string(m.fallos),
                                  tasa ? Json(*tasa).dump() : std::string()}) {
            celdas.push_back(std::move(valor));
        }
        // The header goes by clasificar and this by the measures, so the row lines up only while
        // causas is present exactly when classification was asked for.
        if (m.causas) {
            for (const int64_t n :
                 {m.causas->obligatorios, m.causas->capacidad, m.causas->conflicto})
                celdas.push_back(std::to_string(n));
        }
        celdas.emplace_back();
    }
    std::string fila;
    agregarFilaCsv(fila, celdas);
    return fila;
}

std::string lineaResumen(Nivel cache, const std::string& tamanio, const TPuntoCurva& punto,
                         char separador) {
    std::string linea =
        std::string(nombreVisible(cache)) + ", tamaño " + std::to_string(numero(tamanio)) + ": ";
    if (!punto.corrido) {
        linea += "rechazado:";
        for (const std::string& m : punto.errores) linea += " " + m;
        return linea + '\n';
    }
    const TMedidasNivel& m = punto.medidas;
    linea += "accesos " + std::to_string(m.accesos) + ", fallos " + std::to_string(m.fallos);
    // Only this format writes the rate with the user's decimal separator; with no accesses the
    // phrase is left out.
    if (const auto tasa = tasaFallos(m)) linea += ", tasa de fallos " + textoReal(*tasa, separador);
    if (m.causas) {
        linea += ", fallos obligatorios " + std::to_string(m.causas->obligatorios) +
                 ", de capacidad " + std::to_string(m.causas->capacidad) + ", de conflicto " +
                 std::to_string(m.causas->conflicto);
    }
    return linea + '\n';
}

}  // namespace

std::optional<std::string> leerOpcionCurva(TOpcionesCli& opciones, std::string_view valor) {
    if (opciones.curva) return std::string("--curva se da una sola vez");
    const size_t igual = valor.find('=');
    // The name ends at the first '='. A value with none, or with nothing before it as in "=1024",
    // is refused here.
    if (igual == std::string_view::npos || igual == 0) {
        return "--curva espera NIVEL=TAMAÑOS: \"" + textoVisible(valor) + "\"";
    }
    const std::string_view nombre = valor.substr(0, igual);
    if (!cacheDeNombre(nombre)) {
        return "Curva: nivel desconocido: \"" + textoVisible(nombre) +
               "\" (use Cache Código, Cache Datos o Cache L2)";
    }
    TOpcionesCli::Curva curva;
    curva.cache = std::string(nombre);
    const std::string_view tamanios = valor.substr(igual + 1);
    if (tamanios.empty()) return "Curva: la " + curva.cache + " no tiene tamaños";
    if (auto error = leerValoresBarrido(tamanios, "Curva", curva.tamanios)) return error;
    // Stored last, so a value with an error leaves opciones.curva unset.
    opciones.curva = std::move(curva);
    return std::nullopt;
}

std::optional<std::string> revisarCurva(const TOpcionesCli& o) {
    if (!o.curva) return std::nullopt;
    const auto noSeUsa = [](const char* opcion) {
        return std::string(opcion) + " no se usa con --curva";
    };
    if (!o.barrido.empty()) return noSeUsa("--barrido");
    // Tests comparando and not the list, so that --comparar with no files after it is turned away
    // too.
    if (o.comparando) return noSeUsa("--comparar");
    if (o.ejercicio) return noSeUsa("--ejercicio");
    if (o.tramos) return noSeUsa("--tramos");
    if (o.exportar) return noSeUsa("--exportar-pedidos");
    if (o.guardarConfig) return noSeUsa("--guardar-config");
    if (o.estadisticasCsv) return noSeUsa("--estadisticas-csv");
    if (o.progreso != ModoProgreso::No) return noSeUsa("--progreso");
    if (o.punto) return noSeUsa("--punto");
    return std::nullopt;
}

int EjecutarCurva(const TOpcionesCli& opciones, const TArchivoConfiguracion& base,
                  std::istream& entrada, std::ostream& salida, std::ostream& errores) {
    const auto rechazar = [&](const std::string& mensaje) {
        errores << mensaje << '\n';
        return kSalidaRechazo;
    };
    // Needs opciones.curva set, with a name that leerOpcionCurva accepted; any other has no level
    // to take.
    const Nivel cache = *cacheDeNombre(opciones.curva->cache);
    const TPlanCurva plan = planCurva(base, cache, opciones.curva->tamanios, opciones.generar > 0,
                                      opciones.clasificarFallos);
    if (plan.rechazo) return rechazar(*plan.rechazo);

    const std::unique_ptr<TTrazaCorridas> traza = trazaDeLasCorridas(opciones, entrada, errores);
    const TCorridaBarrido corrida = corridaDelBarrido(opciones, traza.get());
    // The note goes to the error stream, so the output keeps only result lines. In this mode
    // motivoSimulacion must hold a value.
    if (plan.modo == ModoCurva::Simulacion) {
        errores << "Curva de la " << nombreVisible(cache) << ": " << *plan.motivoSimulacion
                << "; se simula cada tamaño\n";
    }
    const TResultadoCurva curva = correrCurva(plan, corrida, opciones.hilos);
    if (curva.error) return rechazar(*curva.error);
    const std::vector<TPuntoCurva>& puntos = curva.puntos;

    bool rechazados = false;
    // Reset after the runs, so mensajeSalidaFallida gets the cause of a write.
    errno = 0;
    if (opciones.salida == FormatoSalida::Csv) {
        std::string cabecera;
        agregarFilaCsv(cabecera, columnasCsv(opciones.clasificarFallos));
        salida << cabecera;
    }
    for (size_t i = 0; i < puntos.size(); ++i) {
        rechazados |= !puntos[i].corrido;
        // plan.tamanios and puntos run in parallel: entry i of one is the size of entry i of the
        // other.
        const std::string& tamanio = plan.tamanios[i];
        switch (opciones.salida) {
            case FormatoSalida::Jsonl:
                salida << lineaJsonl(cache, tamanio, puntos[i]);
                break;
            case FormatoSalida::Csv:
                salida << filaCsv(cache, tamanio, puntos[i], opciones.clasificarFallos);
                break;
            case FormatoSalida::Resumen:
                salida << lineaResumen(cache, tamanio, puntos[i], corrida.separador);
                break;
        }
    }
    salida.flush();
    if (!salida) return rechazar(mensajeSalidaFallida(errno));
    return rechazados ? kSalidaRechazo : kSalidaCorrecta;
}

}  // namespace piramide
