// What the exports of the main window's menu say and accept, for every front end: the diagram's
// scale, asked for before its picture, and the processed requests, which there may not be yet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace piramide {

// The largest factor the diagram's export offers.
inline constexpr int32_t kEscalaMaximaDiagrama = 8;

// "Escala de la imagen, de 1 a 8 (por ejemplo 1, 2 o 4)".
std::string preguntaEscalaDiagrama();

// The scale typed (1 .. kEscalaMaximaDiagrama), or the message that says why it is none.
std::variant<int32_t, std::string> leerEscalaDiagrama(std::string_view texto);

inline constexpr const char* kSinPedidosQueExportar =
    "No hay pedidos que exportar: todavía no se procesó ninguno";

}  // namespace piramide
