// The values the page's links hand to JavaScript, built the same way by each link.
#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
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

// A file an action wrote into the module's memory, read back whole for the page to download and
// then removed. The safe writer leaves its file with no permissions: reading it takes one.
inline std::string leerYQuitar(const std::filesystem::path& ruta) {
    std::error_code error;
    std::filesystem::permissions(ruta, std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::add, error);
    std::ostringstream texto;
    {
        std::ifstream archivo(ruta, std::ios::binary);
        texto << archivo.rdbuf();
    }
    std::filesystem::remove(ruta, error);
    return texto.str();
}

// 0xAARRGGBB as CSS writes it: #rrggbbaa.
inline std::string cssDe(uint32_t color) {
    char texto[10];
    std::snprintf(texto, sizeof texto, "#%06x%02x", static_cast<unsigned>(color & 0xffffffu),
                  static_cast<unsigned>(color >> 24));
    return texto;
}

}  // namespace piramide
