// The answers of a request's questions, computed once it has been processed on the timeline
// path: from the record of what it changed in each level (TSimulador::cambios()), the timeline's
// cycles and what each question saw before. Each answer comes with a short Spanish explanation
// drawn from the configuration ("La dirección 1000 es el bloque 125, conjunto 1 de 4: su etiqueta
// no está en el conjunto").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ejercicio/Preguntas.h"
#include "simulacion/LineaTiempo.h"
#include "simulacion/Simulador.h"

namespace piramide {

struct TRespuestaCorrecta {
    std::string correcta;  // as an answer is written: "fallo", "3", "ninguno", "sí" ...
    std::string explicacion;
};

// The answer to every question, in order, over the simulator right after the request's
// SimularPedido (its record of changes still that request's) and the request's timeline.
std::vector<TRespuestaCorrecta> respuestasCorrectas(const std::vector<TPregunta>& preguntas,
                                                    const TSimulador& despues,
                                                    const TLineaTiempo& linea);

// Whether an answer typed by a student says the same as the correct one: spaces around and case
// do not count, nor accents ("si" is "sí"); "acierto"/"fallo" are also "a"/"f", "hit"/"miss";
// numbers may carry leading zeros; the mean time is right within 0.01, with ',' or '.'.
bool mismaRespuesta(const TPregunta& pregunta, const std::string& dada,
                    const std::string& correcta);

// The correct answer as written first, then every other text mismaRespuesta takes for it without
// regard to case ("ninguno", "ninguna", "-", "nada" ...), for a grader that compares texts alone.
std::vector<std::string> formasDeRespuesta(const std::string& correcta);

struct TRespuestaCorregida {
    std::string clave;
    std::string texto;
    std::string dada;
    std::string correcta;
    bool bien = false;
    std::string explicacion;
};

struct TCorreccion {
    std::vector<TRespuestaCorregida> respuestas;  // one per question, in order
    int32_t puntos = 0;                           // the right ones
    int32_t total = 0;                            // the questions
};

// Grades respuestasDadas (one per question, in order; a missing or empty one is wrong).
TCorreccion corregir(const std::vector<TPregunta>& preguntas, const TSimulador& despues,
                     const TLineaTiempo& linea, const std::vector<std::string>& respuestasDadas);

}  // namespace piramide
