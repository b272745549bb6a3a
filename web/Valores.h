// The values the page's links hand to JavaScript, built the same way by each link.
#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "sesion/Sesion.h"

namespace piramide {

struct TDibujoGrafico;

// A plot's description for the page's canvas (EnlaceExperimentos.cpp).
emscripten::val dibujoDe(const TDibujoGrafico& d);

// A list of texts as a JavaScript array of strings.
template <typename Textos>
emscripten::val arregloDe(const Textos& textos) {
    emscripten::val arreglo = emscripten::val::array();
    for (const auto& texto : textos) arreglo.call<void>("push", std::string(texto));
    return arreglo;
}

// An action's answer: {hecho, mensajes}.
inline emscripten::val respuestaDe(const TRespuesta& respuesta) {
    emscripten::val r = emscripten::val::object();
    r.set("hecho", respuesta.hecho);
    r.set("mensajes", arregloDe(respuesta.mensajes));
    return r;
}

// 0xAARRGGBB as CSS writes it: #rrggbbaa.
inline std::string cssDe(uint32_t color) {
    char texto[10];
    std::snprintf(texto, sizeof texto, "#%06x%02x", static_cast<unsigned>(color & 0xffffffu),
                  static_cast<unsigned>(color >> 24));
    return texto;
}

}  // namespace piramide
