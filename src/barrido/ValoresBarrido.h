// The values a sweep gives one field, read from their text: a list ("64,128,256"), a range with a
// step ("64..8192+64") or a range by a factor ("64..8192*2").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace piramide {

// More points than this in a whole sweep is refused: a mistyped step would otherwise queue
// millions of runs.
inline constexpr size_t kPuntosMaximos = 10000;

// A field and its values, in the order they are run.
struct TEjeBarrido {
    std::string campo;
    std::vector<std::string> valores;
};

struct TLecturaEje {
    TEjeBarrido eje;
    std::optional<std::string> error;  // then eje is unusable
};

// texto is CAMPO=VALORES. A list's items are taken as they are written (any text a field
// accepts); a range's ends and step are natural numbers, the end included when reached. The
// field's name is not checked here: the points check it against the record.
TLecturaEje leerEjeBarrido(std::string_view texto);

// The values alone, as a sweep reads them, for the options that take values in its syntax; the
// message when they cannot be read starts with quien ("Barrido", "Curva").
std::optional<std::string> leerValoresBarrido(std::string_view valores, std::string_view quien,
                                              std::vector<std::string>& destino);

}  // namespace piramide
