// What the page's links (Enlace.cpp, EnlaceExperimentos.cpp) answer in: JavaScript arrays of
// texts and the {hecho, mensajes} of an action.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "sesion/Sesion.h"

namespace piramide {

template <typename Textos>
emscripten::val arregloDe(const Textos& textos) {
    emscripten::val arreglo = emscripten::val::array();
    for (const auto& texto : textos) arreglo.call<void>("push", std::string(texto));
    return arreglo;
}

inline emscripten::val respuestaDe(const TRespuesta& respuesta) {
    emscripten::val r = emscripten::val::object();
    r.set("hecho", respuesta.hecho);
    r.set("mensajes", arregloDe(respuesta.mensajes));
    return r;
}

}  // namespace piramide
