// The manual page's option list from the options' table: the page's text describes each option
// under a marker line, `.\" opción --generar`, which becomes the option's heading (".TP" and its
// name and argument, as the table has them), so the page names every option the command reads and
// no other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/Argumentos.h"

namespace piramide {

// The roff heading of an option: ".BI \-\-generar " N"", ".B \-\-tramos"...
std::string encabezadoManual(const TOpcionCli& opcion);

// The page with every marker replaced by its option's heading, into salida; the message when an
// option of the table has no marker, or has two, or a marker names no option.
std::optional<std::string> manualConOpciones(std::string_view pagina, std::string& salida);

}  // namespace piramide
