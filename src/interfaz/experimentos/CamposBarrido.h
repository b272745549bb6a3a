// The fields a sweep from the window can vary: every number of the cache, RAM and disk pages, in
// the pages' order, each with its page and whether it is a size (a log2 axis suits it).
#pragma once

#include <span>

namespace piramide {

struct TCampoBarrido {
    const char* campo;   // the control's name, as the configuration record keys it
    const char* pagina;  // the title of its page
    bool tamanio;        // a size in words or bytes: values that double from point to point
};

std::span<const TCampoBarrido> camposBarrido();

// The field of that name; nullptr when it is none of the list.
const TCampoBarrido* campoBarrido(const char* campo);

}  // namespace piramide
