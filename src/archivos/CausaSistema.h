// The cause of a failed read or write in the program's words: the system's own texts follow the
// user's locale and are mostly English.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace piramide {

// error: an errno value; 0 when the system gave none (a stream that failed by itself).
std::string causaDelSistema(int error);

// The errno value a failed stream operation carried, when its cause was the system's; 0 otherwise.
int errorDelSistema(const std::exception& falla);

// A read that failed for a reason of the data, not of the system (a damaged compressed file): its
// text is the cause, in the program's words.
class TFallaDeDatos : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Why a stream could not be read, from the exception its buffer threw: the data's cause, or the
// system's when it gave one.
std::string causaDeLectura(const std::exception& falla);

// Why a run stopped, from what it threw: the memory ran out, the system gave no more threads, or
// the exception's own text.
std::string causaDeFalla(const std::exception& falla);

// The message of a write to the output that failed, with its cause.
std::string mensajeSalidaFallida(int error);

}  // namespace piramide
