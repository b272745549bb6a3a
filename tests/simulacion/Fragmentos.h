// Recurring pieces of timelines of the default hierarchy, as "descripcion|accion|ciclos".
#pragma once

#include <string>
#include <vector>

namespace piramide::prueba {

// "Simple" RAM, cycles 1 + 3 + 1, L2 blocks of 8 words: 40 cycles read, first word 5, then 4.
inline const std::vector<std::string> kTransferenciaRAM = {
    "Leyendo la palabra n°1 del bloque|0|5",
    "Leyendo la palabra n°2 y enviando la palabra n°1 del bloque|3|1",
    "Leyendo la palabra n°2 del bloque|0|4",
    "Leyendo la palabra n°3 y enviando la palabra n°2 del bloque|3|1",
    "Leyendo la palabra n°3 del bloque|0|4",
    "Leyendo la palabra n°4 y enviando la palabra n°3 del bloque|3|1",
    "Leyendo la palabra n°4 del bloque|0|4",
    "Leyendo la palabra n°5 y enviando la palabra n°4 del bloque|3|1",
    "Leyendo la palabra n°5 del bloque|0|4",
    "Leyendo la palabra n°6 y enviando la palabra n°5 del bloque|3|1",
    "Leyendo la palabra n°6 del bloque|0|4",
    "Leyendo la palabra n°7 y enviando la palabra n°6 del bloque|3|1",
    "Leyendo la palabra n°7 del bloque|0|4",
    "Leyendo la palabra n°8 y enviando la palabra n°7 del bloque|3|1",
    "Leyendo la palabra n°8 del bloque|0|4",
    "Enviando la palabra n°8 del bloque|2|1",
};

// L2 at 4 cycles per word, 8-word blocks, after a miss: the first word costs 4, the others 3.
inline const std::vector<std::string> kTransferenciaL2 = {
    "Leyendo palabra n°1|0|4", "Leyendo palabra n°2 y enviando palabra n°1|3|1",
    "Leyendo palabra n°2|0|3", "Leyendo palabra n°3 y enviando palabra n°2|3|1",
    "Leyendo palabra n°3|0|3", "Leyendo palabra n°4 y enviando palabra n°3|3|1",
    "Leyendo palabra n°4|0|3", "Leyendo palabra n°5 y enviando palabra n°4|3|1",
    "Leyendo palabra n°5|0|3", "Leyendo palabra n°6 y enviando palabra n°5|3|1",
    "Leyendo palabra n°6|0|3", "Leyendo palabra n°7 y enviando palabra n°6|3|1",
    "Leyendo palabra n°7|0|3", "Leyendo palabra n°8 y enviando palabra n°7|3|1",
    "Leyendo palabra n°8|0|3", "Enviando palabra n°8|2|1",
};

// The same after a hit: the reception cycle was the first word's first cycle.
inline std::vector<std::string> transferenciaL2Acierto() {
    std::vector<std::string> r = kTransferenciaL2;
    r.front() = "Leyendo palabra n°1|0|3";
    return r;
}

inline const std::vector<std::string> kLecturaDisco = {
    "Recibe el pedido y posiciona el cabezal|1|1",
    "Posicionando el cabezal|0|5554",
    "Leyendo y enviando el bloque virtual|3|1388",
};

inline const std::string kRecibeLectura =
    "Recibe el pedido, busca la etiqueta y comienza la lectura|1|1";
inline const std::string kRecibeEscritura = "Recibe el pedido y busca la etiqueta|1|1";
inline const std::string kFallo = "Fallo: buscando ubicación para el bloque|0|1";
inline const std::string kRecibeRAM = "Recibe el pedido y accede a la tabla de páginas|1|1";
inline const std::string kTablaRAM = "Accediendo a la tabla de páginas|0|3";

}  // namespace piramide::prueba
