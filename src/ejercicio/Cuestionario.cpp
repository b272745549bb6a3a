/*
 * Turns an exercise and the answer keys of its variants into two question bank texts, Moodle XML
 * and GIFT. clavesVariantes comes first: it builds each variant, has its key computed, and gives
 * the list both writers take. The writers walk that list through porPedido, request by request and
 * variant by variant inside each, so a category is opened once and then filled. For each question,
 * formaDe chooses between number, choice and word, and subpreguntaCloze or respuestaGift writes it
 * in the syntax of its format. Escaping is layered: text is made HTML first, and then gets the
 * escapes of the format that encloses it.
 */
#include "ejercicio/Cuestionario.h"

#include <cctype>
#include <cstdint>
#include <locale>
#include <sstream>

#include "ejercicio/TextoRespuesta.h"
#include "ejercicio/Variantes.h"

namespace piramide {

namespace {

// XML 1.0 takes no control character but tab and line breaks: any other becomes a space.
std::string sinControles(std::string_view texto) {
    // Works on a copy, since the caller's view may point at text it still needs.
    std::string limpio(texto);
    for (char& c : limpio) {
        // The cast matters for accented text: where char is signed, the UTF-8 bytes of "ó" are
        // negative and would pass for control characters, so they would become spaces.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
    }
    return limpio;
}

// Escapes text for an HTML or XML body or a double-quoted attribute. It copies character by
// character in a single pass, so the & of an entity it has just written is not escaped again.
std::string html(std::string_view texto) {
    std::string escrito;
    for (const char c : sinControles(texto)) {
        switch (c) {
            case '&':
                escrito += "&amp;";
                break;
            case '<':
                escrito += "&lt;";
                break;
            case '>':
                escrito += "&gt;";
                break;
            case '"':
                escrito += "&quot;";
                break;
            default:
                escrito += c;
        }
    }
    return escrito;
}

// The text of a CDATA section: "]]>" closes it, so it is split across two.
std::string cdata(std::string_view texto) {
    std::string escrito = "<![CDATA[";
    for (size_t i = 0; i < texto.size(); ++i) {
        // Near the end substr gives fewer than three characters, which cannot match. The text
        // a]]>b comes out as <![CDATA[a]]]]><![CDATA[>b]]>, two sections that a parser joins back
        // into a]]>b.
        if (texto.substr(i, 3) == "]]>") {
            escrito += "]]]]><![CDATA[>";
            // Skips the two characters already written; the loop's own step passes the third.
            i += 2;
        } else {
            escrito += texto[i];
        }
    }
    return escrito + "]]>";
}

// Within a cloze subquestion, as Moodle reads it: }, #, ~, /, " and \ after a backslash. The HTML
// escapes go first, so that the quote is an entity and only the backslash rule applies.
std::string cloze(std::string_view texto) {
    std::string escrito;
    for (const char c : html(texto)) {
        // Only ASCII characters are tested, so the bytes of an accented letter pass through whole.
        // As an example, "a/b < 3" reaches this loop as "a/b &lt; 3" and leaves it as "a\/b &lt;
        // 3".
        if (c == '}' || c == '#' || c == '~' || c == '/' || c == '"' || c == '\\') escrito += '\\';
        escrito += c;
    }
    return escrito;
}

// Within a GIFT question: ~ = # { } : and \ after a backslash.
std::string gift(std::string_view texto) {
    std::string escrito;
    for (const char c : sinControles(texto)) {
        // Without the backslash these characters would open answers, feedback or tolerances:
        // "conjunto 1: x=2" is written as "conjunto 1\: x\=2".
        if (c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\') {
            escrito += '\\';
        }
        // A blank line ends a GIFT question, so line breaks inside a text become spaces and each
        // question stays on one line.
        escrito += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return escrito;
}

// A segment of a category's path, where "/" separates segments and "//" is a slash.
std::string segmento(std::string texto) {
    std::string escrito;
    for (const char c : sinControles(texto)) {
        escrito += c;
        if (c == '/') escrito += '/';
    }
    return escrito;
}

// The whole text a real in the classic locale (read by a stream, which every standard library
// offers for doubles).
bool esNumero(const std::string& texto) {
    // An empty text or one that begins with a space is no number, whatever the stream would make
    // of it.
    if (texto.empty() || std::isspace(static_cast<unsigned char>(texto.front()))) return false;
    std::istringstream flujo(texto);
    flujo.imbue(std::locale::classic());
    double valor = 0;
    flujo >> std::noskipws >> valor;
    // The order of the two tests matters: after reading "3" to its end the stream is already at
    // end of file, and peek() on it sets the fail state. "3.5" is a number; "3,5" stops at the
    // comma and "12 ciclos" at the space, so neither is.
    return !flujo.fail() && flujo.peek() == std::char_traits<char>::eof();
}

// How a question's answer is asked, from its form and its answer.
enum class FormaCuestionario { Numero, Eleccion, Palabra };

// A question that admits a number is asked as one only when this particular answer is numeric: "3"
// gives Numero, while "ninguno" gives Palabra, so the same question may take different forms in
// different variants. Its options count only when it admits no number.
FormaCuestionario formaDe(const TPregunta& pregunta, const std::string& correcta) {
    if (pregunta.admiteNumero) {
        return esNumero(correcta) ? FormaCuestionario::Numero : FormaCuestionario::Palabra;
    }
    return pregunta.opciones.empty() ? FormaCuestionario::Palabra : FormaCuestionario::Eleccion;
}

// The tolerance of a numeric answer: the mean time is right within 0.01.
const char* tolerancia(const TPregunta& pregunta) {
    return pregunta.aspecto == AspectoPregunta::TiempoMedio ? "0.01" : "0";
}

// The root category of the exercise. The title passes through segmento, so one such as "E/S" gives
// the single segment "E//S" instead of two nested categories, and an empty title gets a fixed name
// so that the segment is not empty.
std::string categoriaEjercicio(const TEjercicio& ejercicio) {
    return "$course$/top/Pirámide/" +
           segmento(ejercicio.titulo.empty() ? "Ejercicio" : ejercicio.titulo);
}

// Pads the number with zeros to the width of the total, so that categories sorted by name stay in
// request order: request 3 of 12 is "Pedido 03", and of 9 it is "Pedido 3". The min keeps the
// unsigned subtraction from wrapping if the number is wider than the total.
std::string nombrePedido(size_t pedido, size_t cantidad) {
    std::string n = std::to_string(pedido);
    const size_t ancho = std::to_string(cantidad).size();
    return "Pedido " + std::string(ancho - std::min(ancho, n.size()), '0') + n;
}

// Variant 0 is the exercise as written and is not mentioned in the name; variant 2 gives "TITULO,
// variante 2, pedido 3". The request number here counts from 1.
std::string nombreVariante(const TEjercicio& ejercicio, int32_t variante, size_t pedido) {
    std::string nombre = ejercicio.titulo.empty() ? "Ejercicio" : ejercicio.titulo;
    if (variante > 0) nombre += ", variante " + std::to_string(variante);
    return nombre + ", pedido " + std::to_string(pedido);
}

std::string textoPedido(const TPedido& pedido) {
    return std::string(textoTipoPedido(pedido.tipo)) + ", dirección " +
           std::to_string(pedido.direccion);
}

// What the student reads before the questions of request i (from 0): the instructions, the
// requests before it, and it.
std::string contexto(const TEjercicio& ejercicio, const std::vector<TPedidoClave>& clave,
                     size_t i) {
    std::string t;
    if (!ejercicio.titulo.empty()) t += "<p><b>" + html(ejercicio.titulo) + "</b></p>";
    if (!ejercicio.instrucciones.empty()) t += "<p>" + html(ejercicio.instrucciones) + "</p>";
    if (i == 0) {
        t += "<p>Es el primer pedido: la jerarquía empieza vacía.</p>";
    } else {
        t += "<p>Pedidos ya procesados, en orden:</p><ol>";
        // Lists the requests of this variant's own key, strictly before i, since another variant
        // may have different ones at the same positions.
        for (size_t j = 0; j < i; ++j) t += "<li>" + html(textoPedido(clave[j].pedido)) + "</li>";
        t += "</ol>";
    }
    t += "<p><b>Pedido " + std::to_string(i + 1) + " de " + std::to_string(clave.size()) +
         ":</b> " + html(textoPedido(clave[i].pedido)) + "</p>";
    return t;
}

// Writes one subquestion worth one mark, to be placed inside the question's HTML. Whatever the
// form, the explanation goes with each answer written, so choosing a wrong option also shows why.
std::string subpreguntaCloze(const TPregunta& pregunta, const TRespuestaCorrecta& respuesta) {
    const std::string fb = "#" + cloze(respuesta.explicacion);
    switch (formaDe(pregunta, respuesta.correcta)) {
        case FormaCuestionario::Numero:
            return "{1:NUMERICAL:=" + cloze(respuesta.correcta) + ":" + tolerancia(pregunta) + fb +
                   "}";
        case FormaCuestionario::Eleccion: {
            std::string s = "{1:MULTICHOICE:";
            bool hay = false;
            for (const std::string& o : pregunta.opciones) {
                // Compares normalized texts, so an option is recognised as the right one even if
                // it is spelled a little differently from the computed answer.
                const bool bien = normalizarTexto(o) == normalizarTexto(respuesta.correcta);
                hay = hay || bien;
                // A tilde separates alternatives, so the first one, right after the colon of the
                // type, goes without it. With options "acierto" and "fallo" and the answer
                // "fallo", the list is acierto~=fallo, each followed by its feedback.
                s += (s.back() == ':' ? "" : "~") + std::string(bien ? "=" : "") + cloze(o) + fb;
            }
            // If no option matched, the computed answer is added as one more, because a choice
            // without a right option could not be answered. Options are not empty in this form, so
            // a separator is due here.
            if (!hay) s += "~=" + cloze(respuesta.correcta) + fb;
            return s + "}";
        }
        case FormaCuestionario::Palabra: {
            std::string s = "{1:SHORTANSWER:";
            for (const std::string& forma : formasDeRespuesta(respuesta.correcta)) {
                s += (s.back() == ':' ? "=" : "~=") + cloze(forma) + fb;
            }
            // The asterisk matches whatever the earlier forms did not. It carries no equals sign,
            // so it earns nothing, and it goes last so that it does not take a right answer; it is
            // there to show the explanation.
            return s + "~*" + fb + "}";
        }
    }
    return {};
}

// The GIFT counterpart of subpreguntaCloze, with the same choice of form. Right answers start with
// an equals sign and wrong options with a tilde, and a number is written as {#=3:0#...}, the value
// followed by its tolerance.
std::string respuestaGift(const TPregunta& pregunta, const TRespuestaCorrecta& respuesta) {
    const std::string fb = "#" + gift(respuesta.explicacion);
    switch (formaDe(pregunta, respuesta.correcta)) {
        case FormaCuestionario::Numero:
            return "{#=" + gift(respuesta.correcta) + ":" + tolerancia(pregunta) + fb + "}";
        case FormaCuestionario::Eleccion: {
            std::string s = "{";
            bool hay = false;
            for (const std::string& o : pregunta.opciones) {
                const bool bien = normalizarTexto(o) == normalizarTexto(respuesta.correcta);
                hay = hay || bien;
                s += std::string(bien ? " =" : " ~") + gift(o) + fb;
            }
            if (!hay) s += " =" + gift(respuesta.correcta) + fb;
            return s + " }";
        }
        case FormaCuestionario::Palabra: {
            std::string s = "{";
            for (const std::string& forma : formasDeRespuesta(respuesta.correcta)) {
                s += " =" + gift(forma) + fb;
            }
            return s + " }";
        }
    }
    return {};
}

// The key of every request of every variant, by request: f(i, variante, pedido).
template <typename Funcion>
void porPedido(const std::vector<TVarianteClave>& variantes, Funcion f) {
    // The first variant sets how many requests are walked, and a variant whose key is shorter is
    // passed over once it runs out. With no variants f is not called.
    const size_t pedidos = variantes.empty() ? 0 : variantes.front().clave.size();
    for (size_t i = 0; i < pedidos; ++i) {
        for (const TVarianteClave& v : variantes) {
            if (i < v.clave.size()) f(i, v);
        }
    }
}

}  // namespace

// Stops at the first variant that cannot be built or solved and returns its message, dropping the
// keys already computed, so a caller gets either the full list or one text.
std::variant<std::vector<TVarianteClave>, std::string> clavesVariantes(
    const TEjercicio& ejercicio, const TVariantes& variantes) {
    std::vector<TVarianteClave> claves;
    // With cantidad 0 the loop runs once, for k = 0; with cantidad 3 it runs for 1, 2 and 3, and
    // the exercise as written is left out.
    for (int32_t k = variantes.cantidad == 0 ? 0 : 1; k <= variantes.cantidad; ++k) {
        auto variante = varianteEjercicio(ejercicio, variantes, k);
        if (auto* mensaje = std::get_if<std::string>(&variante)) return *mensaje;
        auto clave = claveEjercicio(std::get<TEjercicio>(variante));
        if (auto* mensaje = std::get_if<std::string>(&clave)) return *mensaje;
        claves.push_back({k, std::get<std::vector<TPedidoClave>>(std::move(clave))});
    }
    return claves;
}

std::optional<std::string> revisarCuestionario(const TEjercicio& ejercicio) {
    // The limit itself is allowed. The repeated requests grow with the square of the count: 100
    // requests list 0 + 1 + ... + 99 = 4950 earlier ones for each variant.
    if (ejercicio.cantidadPedidos() <= kPedidosMaximosCuestionario) return std::nullopt;
    return "El ejercicio tiene " + std::to_string(ejercicio.cantidadPedidos()) +
           " pedidos: un cuestionario pregunta a lo sumo " +
           std::to_string(kPedidosMaximosCuestionario) +
           ", porque cada pregunta da todos los pedidos anteriores";
}

std::string escribirMoodleXml(const TEjercicio& ejercicio,
                              const std::vector<TVarianteClave>& variantes) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // In Moodle XML a category entry applies to the questions after it, so it must be written
    // before them. The info is HTML, hence escaped as such before it goes into the CDATA section.
    const auto categoria = [&x](const std::string& ruta, const std::string& info) {
        x += "  <question type=\"category\">\n    <category><text>" + html(ruta) +
             "</text></category>\n    <info format=\"html\"><text>" + cdata(html(info)) +
             "</text></info>\n  </question>\n";
    };
    const std::string raiz = categoriaEjercicio(ejercicio);
    categoria(raiz, ejercicio.instrucciones);
    // No index reaches SIZE_MAX, so the first request also opens its category.
    size_t anterior = SIZE_MAX;
    porPedido(variantes, [&](size_t i, const TVarianteClave& v) {
        const size_t cantidad = v.clave.size();
        if (i != anterior) {
            categoria(raiz + "/" + nombrePedido(i + 1, cantidad),
                      "El pedido " + std::to_string(i + 1) + " de cada variante");
            anterior = i;
        }
        const TPedidoClave& p = v.clave[i];
        std::string texto = contexto(ejercicio, v.clave, i);
        std::string general = "<ul>";
        for (size_t j = 0; j < p.preguntas.size(); ++j) {
            // preguntas and respuestas are read in parallel: answer j belongs to question j. The
            // subquestion is appended without html(), since subpreguntaCloze has already escaped
            // its texts and the rest is cloze syntax.
            texto += "<p>" + html(p.preguntas[j].texto) + " " +
                     subpreguntaCloze(p.preguntas[j], p.respuestas[j]) + "</p>";
            general += "<li>" + html(p.preguntas[j].texto) + " <b>" +
                       html(p.respuestas[j].correcta) + "</b>: " +
                       html(p.respuestas[j].explicacion) + "</li>";
        }
        general += "</ul>";
        x += "  <question type=\"cloze\">\n    <name><text>" +
             html(nombreVariante(ejercicio, v.variante, i + 1)) +
             "</text></name>\n    <questiontext format=\"html\"><text>" + cdata(texto) +
             "</text></questiontext>\n    <generalfeedback format=\"html\"><text>" +
             cdata(general) +
             "</text></generalfeedback>\n    <penalty>0.3333333</penalty>\n"
             "    <hidden>0</hidden>\n  </question>\n";
    });
    return x + "</quiz>\n";
}

std::string escribirGift(const TEjercicio& ejercicio,
                         const std::vector<TVarianteClave>& variantes) {
    std::string g;
    const std::string raiz = categoriaEjercicio(ejercicio);
    size_t anterior = SIZE_MAX;
    // A cloze question holds all the questions of a request, but here each one is a GIFT question
    // of its own, so the context is built once per request and repeated in front of each.
    porPedido(variantes, [&](size_t i, const TVarianteClave& v) {
        if (i != anterior) {
            g += "$CATEGORY: " + raiz + "/" + nombrePedido(i + 1, v.clave.size()) + "\n\n";
            anterior = i;
        }
        const TPedidoClave& p = v.clave[i];
        const std::string texto = contexto(ejercicio, v.clave, i);
        for (size_t j = 0; j < p.preguntas.size(); ++j) {
            // The name adds the question's own key, since the request alone would give the same
            // name to all its questions. The text is escaped by html and then by gift over the
            // whole, markup included, because an equals sign or a colon counts as syntax wherever
            // it stands.
            g += "::" + gift(nombreVariante(ejercicio, v.variante, i + 1) + ", " +
                             p.preguntas[j].clave) +
                 "::[html]" + gift(texto + "<p>" + html(p.preguntas[j].texto) + "</p>") + " " +
                 respuestaGift(p.preguntas[j], p.respuestas[j]) + "\n\n";
        }
    });
    return g;
}

}  // namespace piramide
