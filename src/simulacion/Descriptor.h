// TDescriptor: one event of a request's timeline, one phase of one level's work.
#pragma once

#include <cstdint>
#include <string>

namespace piramide {

// Event kind codes (accion), as the diagram shows them.
enum : int32_t {
    kAccionTrabajo = 0,        // the level works by itself: its box is lit
    kAccionRecibe = 1,         // receives the request from solicitante: box and request lane
    kAccionEnvia = 2,          // only sends to solicitante: the green answer lane
    kAccionTrabajaYEnvia = 3,  // works while sending a finished piece up
    kAccionTrabajaYBaja = 4,   // works while sending a piece of a displaced block down
};

// Level names double as identifiers: the stepper compares them for exact equality.
// Inside events the code cache is written without accent.
inline constexpr const char* kCPU = "CPU";
inline constexpr const char* kCacheCodigo = "Cache Codigo";
inline constexpr const char* kCacheDatos = "Cache Datos";
inline constexpr const char* kCacheL2 = "Cache L2";
inline constexpr const char* kRAM = "RAM";
inline constexpr const char* kDisco = "Disco";
inline constexpr const char* kLectura = "Lectura";
inline constexpr const char* kEscritura = "Escritura";

struct TDescriptor {
    TDescriptor(std::string solicitante, std::string nivel, std::string operacion,
                std::string descripcion, int32_t accion, int32_t ciclos)
        : solicitante(std::move(solicitante)),
          nivel(std::move(nivel)),
          operacion(std::move(operacion)),
          descripcion(std::move(descripcion)),
          accion(accion),
          ciclos(ciclos) {}

    std::string solicitante;  // who sent the request to the working level
    std::string nivel;        // the level doing the work
    std::string operacion;    // "Lectura" or "Escritura"
    std::string descripcion;  // text shown while the event is current
    int32_t accion;           // kind code, 0 to 4
    int32_t ciclos;           // duration in clock cycles, at least 1 once recorded
    // What it concerns in its level: the entry's set and slot (line, way or page frame; -1 where
    // none) and the word address (-1 when unknown).
    int32_t conjunto = 0;
    int32_t linea = -1;
    int32_t direccion = -1;
};

}  // namespace piramide
