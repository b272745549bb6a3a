/*
 * Parses a JSON text under stricter rules than the parser's own and checks the header of the
 * result, giving each failure as a Spanish message. analizarJson feeds the parser through TCursor,
 * which records the read position, and passes it TRevision, which watches the events and throws
 * TRechazo to stop it. The catch clauses turn that, or the parser's own exceptions, into messages,
 * with the place where it is known. TObjetoJson works on a root already parsed: revisarEncabezado
 * checks format, version and keys, and leerTexto takes single texts.
 */
#include "configuracion/LecturaJson.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <unordered_set>
#include <vector>

#include "archivos/NombreArchivo.h"
#include "archivos/LecturaNumeros.h"

namespace piramide {

namespace {

struct TLugar {
    size_t linea = 1;
    // Counted in bytes, so a letter that takes two bytes in UTF-8 moves the column by two.
    size_t columna = 1;
};

// Line and column of the byte-th byte of the text (the parser counts from 1; so do lines and
// columns), for the parser's messages.
TLugar lugarDe(std::string_view texto, size_t byte) {
    if (byte > 0) --byte;
    TLugar lugar;
    for (size_t i = 0; i < byte && i < texto.size(); ++i) {
        if (texto[i] == '\n') {
            ++lugar.linea;
            lugar.columna = 1;
        } else {
            ++lugar.columna;
        }
    }
    return lugar;
}

std::string lineaDe(std::string_view texto, size_t byte) {
    const TLugar lugar = lugarDe(texto, byte);
    return "línea " + std::to_string(lugar.linea) + ", columna " + std::to_string(lugar.columna);
}

// The text as the parser reads it, byte by byte, keeping how far it has read: when a check stops
// the parser, the byte it was reading names the line.
class TCursor {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // leido points to a variable of analizarJson that all copies share, because the parser
    // advances its own copy of the cursor.
    TCursor(const char* p, const char** leido) : p_(p), leido_(leido) {}
    reference operator*() const { return *p_; }
    TCursor& operator++() {
        *leido_ = ++p_;
        return *this;
    }
    TCursor operator++(int) {
        TCursor antes = *this;
        ++*this;
        return antes;
    }
    bool operator==(const TCursor& otro) const { return p_ == otro.p_; }

  private:
    const char* p_;
    const char** leido_;
};

// What stops the parser (the cursor says where).
struct TRechazo {
    enum class Motivo { Anidado, Repetida } motivo;
    // Filled only for Repetida.
    std::string clave;
};

// Follows the parser's events: refuses a level beyond the limit when it opens, and a key its
// object already has, keeping the keys of each open object.
class TRevision {
  public:
    bool operator()(int nivel, JsonOrdenado::parse_event_t evento, JsonOrdenado& leido) {
        using Evento = JsonOrdenado::parse_event_t;
        switch (evento) {
            case Evento::object_start:
            case Evento::array_start:
                // nivel is 0 for the outermost value, so with a limit of 3 the fourth nested
                // opening, at nivel 3, would be the one refused.
                if (nivel >= kNivelesMaximosJson) throw TRechazo{TRechazo::Motivo::Anidado, {}};
                // Arrays get no set: a key belongs to the innermost open object, whose set is the
                // last one even after an array inside it has closed.
                if (evento == Evento::object_start) claves_.emplace_back();
                break;
            case Evento::object_end:
                claves_.pop_back();
                break;
            case Evento::key:
                // insert gives false in second when the key was already there; the parser by
                // itself accepts repeated keys.
                if (!claves_.back().insert(leido.get_ref<const std::string&>()).second) {
                    throw TRechazo{TRechazo::Motivo::Repetida, leido.get<std::string>()};
                }
                break;
            case Evento::array_end:
            case Evento::value:
                break;
        }
        // true keeps the value in the result; false would make the parser discard it.
        return true;
    }

  private:
    std::vector<std::unordered_set<std::string>> claves_;  // of each open object, innermost last
};

}  // namespace

std::variant<JsonOrdenado, std::string> analizarJson(std::string_view texto,
                                                     const std::string& nombre) {
    // Declared outside the try so that the handlers can still read how far the parser got.
    const char* leido = texto.data();
    try {
        return JsonOrdenado::parse(TCursor(texto.data(), &leido),
                                   TCursor(texto.data() + texto.size(), &leido), TRevision());
    } catch (const TRechazo& r) {
        // The cursor has already moved past the byte just read, so the difference counts from 1,
        // as lugarDe expects.
        const size_t byte = static_cast<size_t>(leido - texto.data());
        if (r.motivo == TRechazo::Motivo::Anidado) {
            return alComienzo(nombre) + " tiene más de " + std::to_string(kNivelesMaximosJson) +
                   " niveles de objetos y listas anidados (" + lineaDe(texto, byte) + ")";
        }
        return "En " + nombre + ", la clave " + comillas(r.clave) + " está repetida (línea " +
               std::to_string(lugarDe(texto, byte).linea) + ")";
    } catch (const JsonOrdenado::parse_error& e) {
        return alComienzo(nombre) + " no es JSON válido (" + lineaDe(texto, e.byte) + ")";
    } catch (const JsonOrdenado::out_of_range&) {
        // Raised for a number too large for a double, such as 1e999. The specific exceptions must
        // be caught before JsonOrdenado::exception, their base, which would otherwise take them
        // all.
        return alComienzo(nombre) + " no es JSON válido (tiene un número fuera de rango)";
    } catch (const JsonOrdenado::exception&) {
        return alComienzo(nombre) + " no es JSON válido";
    }
}

std::optional<int64_t> naturalJson(const JsonOrdenado& valor, int64_t maximo) {
    // A number written with a fraction or an exponent, even 5.0 or 1e3, is stored as floating
    // point and refused here.
    if (!valor.is_number_integer()) return std::nullopt;
    if (valor.is_number_unsigned()) {
        const auto n = valor.get<uint64_t>();
        // Compared as unsigned before converting: 18446744073709551615 would become -1 as int64_t.
        // maximo must not be negative, or its cast would turn it into a huge bound.
        if (n > static_cast<uint64_t>(maximo)) return std::nullopt;
        return static_cast<int64_t>(n);
    }
    const auto n = valor.get<int64_t>();
    if (n < 0 || n > maximo) return std::nullopt;
    return n;
}

std::string comillas(std::string_view texto) { return "\"" + textoVisible(texto) + "\""; }

std::string valorVisible(const JsonOrdenado& valor) {
    if (valor.is_string()) return comillas(valor.get_ref<const std::string&>());
    // replace substitutes bytes that are not valid UTF-8, where the default handler would throw,
    // and -1 keeps the text on one line.
    return textoVisible(valor.dump(-1, ' ', false, JsonOrdenado::error_handler_t::replace));
}

std::optional<std::string> TObjetoJson::revisarEncabezado(
    std::string_view formato, std::string_view que, int64_t versionMaxima,
    std::span<const std::string_view> claves, std::string_view porQueDesconocida) const {
    const std::string noEs = "no es " + std::string(que);
    if (!raiz_.is_object()) return error(noEs);
    const auto dado = raiz_.find("formato");
    // The type is tested before get, which would throw on a value that is not a string.
    if (dado == raiz_.end() || !dado->is_string() || dado->get<std::string>() != formato) {
        return error(noEs + " (falta \"formato\": \"" + std::string(formato) + "\")");
    }
    const auto version = raiz_.find("version");
    if (version == raiz_.end()) return "En " + nombre_ + " falta la clave \"version\"";
    const auto numero = naturalJson(*version, std::numeric_limits<int32_t>::max());
    if (!numero || *numero < 1) return tipo("version", "un número entero positivo");
    // The version is judged before the keys, so a file of a later version is reported as such and
    // not for a key this version does not know.
    if (*numero > versionMaxima) {
        return error("es de la versión " + std::to_string(*numero) +
                     " del formato, y este programa lee hasta la versión " +
                     std::to_string(versionMaxima));
    }
    for (const auto& [clave, valor] : raiz_.items()) {
        // claves must contain "formato" and "version" too: every file that gets this far has both,
        // and would be refused without them.
        if (std::find(claves.begin(), claves.end(), clave) == claves.end()) {
            return error("tiene una clave desconocida: " + comillas(clave) +
                         std::string(porQueDesconocida));
        }
    }
    return std::nullopt;
}

std::string TObjetoJson::error(const std::string& que) const {
    return alComienzo(nombre_) + " " + que;
}

std::string TObjetoJson::tipo(std::string_view clave, std::string_view esperado) const {
    return "En " + nombre_ + ", la clave " + comillas(clave) + " debe ser " + std::string(esperado);
}

std::optional<std::string> TObjetoJson::leerTexto(std::string_view clave,
                                                  std::string& destino) const {
    const auto valor = raiz_.find(clave);
    // An absent key is no error and leaves destino untouched, so the caller's initial value serves
    // as the default.
    if (valor == raiz_.end()) return std::nullopt;
    if (!valor->is_string()) return tipo(clave, "un texto");
    destino = valor->get<std::string>();
    return std::nullopt;
}

}  // namespace piramide
