// A family of miss-rate curves of one cache: one curve per associativity (direct mapping, sets of
// a few ways, fully associative), each over the same sizes, and the knees of each curve, where the
// miss rate falls most from one size to the next: there the cache starts to hold a working set
// of the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "barrido/CurvaNivel.h"
#include "configuracion/ArchivoConfiguracion.h"
#include "modelo/Elecciones.h"
#include "simulacion/Simulador.h"

namespace piramide {

// How a curve's cache places its blocks; vias is read only for AsociativaConjuntos.
struct TAsociatividadCurva {
    Organizacion organizacion = Organizacion::MapeoDirecto;
    int32_t vias = 1;

    bool operator==(const TAsociatividadCurva&) const = default;
};

// Direct mapping, 2, 4 and 8 ways, fully associative: the usual family, in that order.
std::vector<TAsociatividadCurva> asociatividadesUsuales();

// "Mapeo directo", "2 vías", "Asociativa total".
std::string nombreAsociatividad(const TAsociatividadCurva& asociatividad);

// The base with the cache placing its blocks so, replacing the least recently used (the only
// replacement a curve of several sizes follows in one pass besides direct mapping); the message
// of a field the record refuses.
std::variant<TArchivoConfiguracion, std::string> conAsociatividad(
    const TArchivoConfiguracion& base, Nivel cache, const TAsociatividadCurva& asociatividad);

// Misses over accesses, from 0 to 1; 0 for a cache never accessed.
double tasaFallos(const TMedidasNivel& medidas);

// One point of a curve: a size and its miss rate, from 0 to 1.
struct TPuntoTasa {
    double tamanio = 0.0;
    double tasa = 0.0;
};

// The knees need at least this fraction of the curve's largest fall, and at least this fall of
// the rate (half a percentage point), not to mark the small steps of a flat curve.
inline constexpr double kFraccionCodo = 0.25;
inline constexpr double kCaidaMinimaCodo = 0.005;

// The knees of a curve whose sizes grow from point to point: the indices i of the points whose
// fall from point i - 1 is the largest of its neighbours' (the first of equal ones), with at least
// the fraction and the fall above. In increasing order; none for fewer than two points. A pair of
// points whose size does not grow gives no fall.
std::vector<size_t> codosCurva(const std::vector<TPuntoTasa>& puntos);

// One curve of the family.
struct TCurvaFamilia {
    TAsociatividadCurva asociatividad;
    std::string nombre;                           // nombreAsociatividad
    std::optional<std::string> rechazo;           // why the curve has no points at all
    std::optional<std::string> motivoSimulacion;  // why each size was simulated
    std::vector<TPuntoCurva> puntos;              // by size, as the curve gives them
    std::vector<int32_t> palabras;                // by size: the cache's words, 0 where refused
    std::vector<size_t> codos;                    // indices into puntos, as codosCurva finds them
};

struct TResultadoFamilia {
    std::vector<TCurvaFamilia> curvas;  // those finished, in the order asked
    std::optional<std::string> error;   // the trace could not be read: nothing stands
};

// The curve of the cache at those sizes for each associativity, one after another, over the
// requests of corrida (its classification too). terminada is told each curve once it finished,
// on the calling thread. control: shared by every curve; cancelar stops the one running (its
// points that did not run are kept as not run, without messages) and no other starts.
TResultadoFamilia correrFamilia(
    const TArchivoConfiguracion& base, Nivel cache, const std::vector<std::string>& tamanios,
    const std::vector<TAsociatividadCurva>& asociatividades, const TCorridaBarrido& corrida,
    unsigned hilos, TControlBarrido* control = nullptr,
    const std::function<void(size_t, const TCurvaFamilia&)>& terminada = {});

}  // namespace piramide
