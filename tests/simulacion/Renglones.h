// Renders timelines as text lines "nivel|solicitante|operacion|descripcion|accion|ciclos", so whole
// timelines compare with one EXPECT_EQ and a failure shows a readable line diff.
#pragma once

#include <string>
#include <vector>

#include "simulacion/LineaTiempo.h"

namespace piramide::prueba {

inline std::string renglon(const TDescriptor& e) {
    return e.nivel + "|" + e.solicitante + "|" + e.operacion + "|" + e.descripcion + "|" +
           std::to_string(e.accion) + "|" + std::to_string(e.ciclos);
}

inline std::vector<std::string> renglones(const TLineaTiempo& linea) {
    std::vector<std::string> r;
    for (int64_t i = 0; i < linea.cantidad(); ++i) r.push_back(renglon(linea.evento(i)));
    return r;
}

// Lines joined by newlines: gtest prints a diff of multi-line strings.
inline std::string texto(const std::vector<std::string>& lineas) {
    std::string t;
    for (const auto& l : lineas) t += l + "\n";
    return t;
}
inline std::string texto(const TLineaTiempo& linea) { return texto(renglones(linea)); }

// The requests between levels in call order: "nivel|solicitante|operacion" of each reception.
inline std::vector<std::string> recepciones(const TLineaTiempo& linea) {
    std::vector<std::string> r;
    for (int64_t i = 0; i < linea.cantidad(); ++i) {
        const TDescriptor e = linea.evento(i);
        if (e.accion == kAccionRecibe)
            r.push_back(e.nivel + "|" + e.solicitante + "|" + e.operacion);
    }
    return r;
}

// Prefixes "nivel|solicitante|operacion|" to lines written as "descripcion|accion|ciclos".
inline std::vector<std::string> de(const std::string& prefijo,
                                   const std::vector<std::string>& fases) {
    std::vector<std::string> r;
    for (const auto& f : fases) r.push_back(prefijo + "|" + f);
    return r;
}

inline std::vector<std::string>& operator+=(std::vector<std::string>& a,
                                            const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace piramide::prueba
