// Number texts shown to the user and used by the disk's conversion of reals to whole cycles.
#pragma once

#include <cstdint>
#include <string>

namespace piramide {

// The general format of a real: rounded to 15 significant digits, trailing zeros removed, no
// separator for whole values, no grouping; fixed notation from 0.00001 up to 15 integer digits,
// exponent notation ("1,5E-7", "1E20") outside that range. separador is ',' or '.'.
std::string textoReal(double valor, char separador);

// The whole cycles of a real: its text above cut at the first ',' or '.', read as an integer.
// So 5555.5555... gives 5555 and 4999.9999999999999 gives 5000. Values written with an exponent
// follow the same rule numerically: below 0.00001 gives 0, and the result saturates at the int64
// limits; NaN gives 0.
int64_t parteEntera(double valor);

}  // namespace piramide
