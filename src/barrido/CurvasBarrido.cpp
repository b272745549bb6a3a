/*
 * Turns the rows of a sweep into a drawable plot in two steps. dibujoBarrido settles the measure,
 * titles and axes, then curvasBarrido groups the rows into lines, parsing each x from the text of
 * the first field and taking each y from valorMedida. Nothing is kept between calls, so a plot can
 * be rebuilt from whatever rows exist so far.
 */
#include "barrido/CurvasBarrido.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <locale>
#include <sstream>

#include "configuracion/CatalogoCampos.h"
#include "sesion/TextoMedida.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

namespace {

// Accepts the text only if the whole of it is one number: "2.5" gives 2.5, while "2,5" stops at
// the comma and "64K" at the K, and both give nullopt.
std::optional<double> numero(const std::string& texto) {
    // Whatever locale the program runs in, a point is the decimal separator; nothing may come
    // before or after the number.
    if (texto.empty() || std::isspace(static_cast<unsigned char>(texto.front())) ||
        texto.front() == '+') {
        return std::nullopt;
    }
    std::istringstream entrada(texto);
    entrada.imbue(std::locale::classic());
    double valor = 0;
    entrada >> valor;
    if (entrada.fail() || entrada.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return valor;
}

// A field's title as the sweep's table heads its column.
std::string tituloDeCampo(const std::string& campo) {
    const TCampo* c = campoConfiguracion(campo);
    return c != nullptr ? tituloCompleto(*c) : campo;
}

}  // namespace

std::optional<double> valorMedida(const TMedidasPunto& medidas, MedidaBarrido medida, Nivel nivel) {
    switch (medida) {
        case MedidaBarrido::TiempoMedio:
            return medidas.tiempoMedio;
        case MedidaBarrido::TasaAciertos:
            if (const auto tasa = medidas.de(nivel).tasaAciertos()) return 100.0 * *tasa;
            return std::nullopt;
        case MedidaBarrido::TasaFallos:
            // The hit rate is a fraction, so 0.75 comes out as 25 percent misses.
            if (const auto tasa = medidas.de(nivel).tasaAciertos()) return 100.0 * (1.0 - *tasa);
            return std::nullopt;
        case MedidaBarrido::Fallos:
            // A count needs no accesses to exist, so unlike the rates it always has a value.
            return static_cast<double>(medidas.de(nivel).fallos);
    }
    return std::nullopt;
}

std::vector<TCurvaBarrido> curvasBarrido(const std::vector<TFilaBarrido>& filas,
                                         MedidaBarrido medida, Nivel nivel) {
    std::vector<TCurvaBarrido> curvas;
    for (const TFilaBarrido& fila : filas) {
        if (fila.campos.empty()) continue;
        const std::string segundo = fila.campos.size() > 1 ? fila.campos[1].second : "";
        auto curva = std::find_if(curvas.begin(), curvas.end(),
                                  [&](const auto& c) { return c.segundoValor == segundo; });
        // The line is added before the row's state is looked at; after the check, a second value
        // whose rows were all refused would lose its line. Lines therefore follow the order in
        // which second values first appear in the rows.
        if (curva == curvas.end()) curva = curvas.insert(curvas.end(), TCurvaBarrido{segundo, {}});
        if (fila.estado != EstadoPunto::Corrido) continue;
        const auto x = numero(fila.campos[0].second);
        const auto y = valorMedida(fila.medidas, medida, nivel);
        if (x && y) curva->puntos.emplace_back(*x, *y);
    }
    return curvas;
}

bool potenciasDeDos(const std::vector<TFilaBarrido>& filas) {
    // all_of is true of an empty range, so no rows has to be ruled out separately.
    return !filas.empty() && std::all_of(filas.begin(), filas.end(), [](const auto& fila) {
        if (fila.campos.empty()) return false;
        const std::string& texto = fila.campos[0].second;
        uint64_t valor = 0;
        const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
        // The text must be consumed to its end, so "64K" does not count. A power of two has a
        // single bit set: 64 & 63 is 0, but 96 & 95 is 64. Zero would pass that test too, hence
        // valor > 0.
        return error == std::errc() && fin == texto.data() + texto.size() && valor > 0 &&
               (valor & (valor - 1)) == 0;
    });
}

TDibujoGrafico dibujoBarrido(const std::vector<TFilaBarrido>& filas, size_t indiceMedida,
                             Nivel nivel) {
    TDibujoGrafico d;
    if (filas.empty() || filas.front().campos.empty()) {
        d.titulo = "Sin puntos: elija los campos y pulse \"Iniciar\"";
        return d;
    }
    // An index past the list falls back to its last measure instead of reading beyond the array.
    const TMedidaVisible& medida =
        kMedidasBarrido[std::min(indiceMedida, std::size(kMedidasBarrido) - 1)];
    // Titles and axis come from the first row alone, so the rows must all sweep the same fields in
    // the same order.
    const auto& primerCampo = filas.front().campos[0].first;
    const std::string titulo1 = tituloDeCampo(primerCampo);
    const TCampo* primero = campoConfiguracion(primerCampo);
    d.log2 = (primero != nullptr && primero->esTamanio()) || potenciasDeDos(filas);
    std::string nombreMedida = medida.nombre;
    if (medida.porNivel) {
        // The level's enum value is the index here, so kNivelesVisibles has to keep the order of
        // Nivel.
        nombreMedida += std::string(" de ") + kNivelesVisibles[static_cast<size_t>(nivel)].nombre;
    }
    // The level is in the title: the axis keeps only the measure, short enough to be read whole.
    d.ejeY = medida.nombre;
    if (medida.medida == MedidaBarrido::TiempoMedio) d.ejeY += " (ciclos)";
    // Of the per-level measures only Fallos is not a percentage; another plain count would have to
    // be excluded here too, or it would get the % label and the 0 to 100 axis.
    const bool tasa = medida.porNivel && medida.medida != MedidaBarrido::Fallos;
    if (tasa) d.ejeY += " (%)";
    d.ejeX = titulo1;
    const std::string titulo2 =
        filas.front().campos.size() > 1 ? tituloDeCampo(filas.front().campos[1].first) : "";
    std::vector<std::vector<double>> valores;
    for (const TCurvaBarrido& curva : curvasBarrido(filas, medida.medida, nivel)) {
        valores.emplace_back();
        TSerieDibujo serie{titulo2.empty() ? nombreMedida : titulo2 + " = " + curva.segundoValor,
                           {}};
        for (const auto& [x, y] : curva.puntos) {
            valores.back().push_back(y);
            serie.puntos.push_back({x, y});
        }
        d.series.push_back(std::move(serie));
    }
    d.rangoY = tasa ? std::pair{0.0, 100.0} : rangoEjeMedidas(valores);
    d.titulo = nombreMedida + " según " + titulo1;
    return d;
}

}  // namespace piramide
