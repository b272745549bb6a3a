// TEjercicio: an exercise as a teacher hands it out. A JSON file, versioned like the configuration
// files, that holds a configuration, the requests (a list, or a generator with a fixed seed and a
// count), which kinds of question to ask and whether the contents views may be opened. It holds
// no answers: the simulator computes them, so a file can neither leak them nor be wrong.
//
//   {"formato": "piramide-ejercicio", "version": 1,
//    "titulo": "...", "instrucciones": "...",
//    "configuracion": {...the object of a configuration file...},
//    "pedidos": [{"tipo": "lectura", "direccion": 1000}, ...]
//       or "generador": {"semilla": 7, "cantidad": 10},
//    "semilla": 7,
//    "preguntas": ["acierto", "ubicacion", "victima", "escritura", "ciclos"],
//       or "preguntas": {"tipos": [...], "niveles": ["Cache Datos"],
//                        "pedidos": {"3": {"tipos": [...], "niveles": [...]}}},
//    "verContenido": false,
//    "variantes": {"semilla": 5, "cantidad": 30}}
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "configuracion/ArchivoConfiguracion.h"
#include "pedidos/Pedidos.h"
#include "simulacion/Simulador.h"

namespace piramide {

inline constexpr const char* kFormatoEjercicio = "piramide-ejercicio";
inline constexpr int32_t kVersionEjercicio = 1;
// An exercise is a few kilobytes; anything much larger is not one.
inline constexpr int64_t kTamanioMaximoEjercicio = 1 << 20;
// A student answers each request by hand: more than this is not an exercise.
inline constexpr int32_t kPedidosMaximosEjercicio = 1000;

// The kinds of question an exercise may ask, each by its key in the file's "preguntas" list.
enum class TipoPregunta {
    Acierto,      // "acierto": hit, miss, or not reached, per level
    Ubicacion,    // "ubicacion": the set and way, the line, or the page and frame of the block
    Victima,      // "victima": the block or page displaced, or none
    Escritura,    // "escritura": whether a write goes down to the next level
    Ciclos,       // "ciclos": the request's total cycles
    TiempoMedio,  // "tiempoMedio": the mean access time once the request is counted
};

// Which kinds an exercise asks. A file that names none asks every kind but the mean time.
struct TTiposPregunta {
    bool acierto = true;
    bool ubicacion = true;
    bool victima = true;
    bool escritura = true;
    bool ciclos = true;
    bool tiempoMedio = false;

    bool pide(TipoPregunta tipo) const;
    bool operator==(const TTiposPregunta&) const = default;
};

// The key of a kind in the file ("acierto", ...), and back; nullopt for an unknown key.
std::string_view claveDeTipo(TipoPregunta tipo);
std::optional<TipoPregunta> tipoDeClave(std::string_view clave);

// The levels with questions: the two first-level caches, L2 and the RAM (the disk has none).
inline constexpr size_t kCantNivelesPregunta = 4;

// Which levels an exercise asks about, each by the name the program shows ("Cache Datos").
// The request's own questions (cycles, mean time) belong to no level: the kinds choose them.
struct TNivelesPregunta {
    std::array<bool, kCantNivelesPregunta> porNivel{true, true, true, true};  // by Nivel

    bool pide(Nivel nivel) const;
    bool todos() const;
    bool operator==(const TNivelesPregunta&) const = default;
};

// The questions one request gets: of these kinds, about these levels.
struct TFiltroPreguntas {
    TTiposPregunta tipos;
    TNivelesPregunta niveles;

    bool operator==(const TFiltroPreguntas&) const = default;
};

// What the file changes for one request; what it leaves out is the exercise's.
struct TAjustePreguntas {
    std::optional<TTiposPregunta> tipos;
    std::optional<TNivelesPregunta> niveles;

    bool operator==(const TAjustePreguntas&) const = default;
};

// The file's "preguntas": a plain list of kinds, or an object with the kinds ("tipos"), the
// levels ("niveles") and changes for some requests ("pedidos", by request number from 1).
struct TPreguntasEjercicio {
    TTiposPregunta tipos;
    TNivelesPregunta niveles;
    std::map<int32_t, TAjustePreguntas> porPedido;

    // The questions of request numero (from 1).
    TFiltroPreguntas delPedido(int32_t numero) const;
    bool operator==(const TPreguntasEjercicio&) const = default;
};

// Requests drawn from the configuration's generator (random, sequential or with repetition)
// right after the seed is set.
struct TGeneradorEjercicio {
    uint32_t semilla = 0;
    int32_t cantidad = 0;

    bool operator==(const TGeneradorEjercicio&) const = default;
};

// Variants for each student (see Variantes.h): their seed and how many (1 to kVariantesMaximas;
// 0 where there are none).
inline constexpr int32_t kVariantesMaximas = 100;
struct TVariantes {
    uint32_t semilla = 0;
    int32_t cantidad = 0;

    bool operator==(const TVariantes&) const = default;
};

struct TEjercicio {
    std::string titulo;
    std::string instrucciones;
    TArchivoConfiguracion configuracion;
    std::vector<TPedido> pedidos;                  // empty when a generator gives them
    std::optional<TGeneradorEjercicio> generador;  // the requests, when no list is given
    // Set after the assembly, before any request, so random victims repeat. A generator's
    // seed is this one; with a list and no "semilla" key it is 0.
    uint32_t semilla = 0;
    TPreguntasEjercicio preguntas;
    bool verContenido = true;  // whether the contents views may be opened while playing
    std::optional<TVariantes> variantes;  // the file's "variantes", when it has them

    // The requests the exercise plays: the list, or as many as the generator draws.
    int32_t cantidadPedidos() const;
    bool operator==(const TEjercicio&) const = default;
};

// The request kinds as the file writes them: "lectura" (data), "escritura" (data) and
// "instruccion" (code); nullopt for another text.
std::optional<int32_t> tipoPedidoDeClave(std::string_view clave);
std::string_view claveDeTipoPedido(int32_t tipo);

// The exercise a text holds, or a Spanish message naming the file (nombre, as the user knows
// it), the line and column, or the key at fault: not JSON, another format, a newer version, an
// unknown key (answers included: a file never holds them), a configuration that its reader or
// the validation refuses (with their messages), a bad request, no requests, an unknown kind of
// question or level, a request number in "preguntas" the exercise does not have, a count too
// large.
std::variant<TEjercicio, std::string> leerEjercicioTexto(std::string_view texto,
                                                         const std::string& nombre);

// The same from a path; a file that cannot be opened or read, or over 1 MiB, gets a message
// naming it.
std::variant<TEjercicio, std::string> leerEjercicio(const std::string& ruta);

// The file's text, ending with a newline; reading it back gives the same exercise.
std::string escribirEjercicio(const TEjercicio& ejercicio);

}  // namespace piramide
