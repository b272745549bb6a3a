/*
 * Finished runs are reduced to plain measures by medidasDe, and comparar turns a list of these
 * into a table. For each row, Armado applies one reading function to every run in the order given,
 * so position i of a row belongs to the i-th name, and then marks the best values. A measure that
 * a run lacks travels as an empty optional, which cannot be marked and which textoValor writes as
 * an empty text.
 */
#include "sesion/Comparacion.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "modelo/TextoNumero.h"
#include "simulacion/NivelesVisibles.h"

namespace piramide {

namespace {

using Medir = std::function<std::optional<double>(const TMedidasCorrida&)>;

// Two passes: the first finds the best value present, the second marks every cell equal to it, so
// ties share the mark. For Criterio::Menor, the values 5, none, 5, 7 give true, false, true,
// false. The marks are sized even when the row has no criterion, so callers can index them for
// every column.
void marcarMejores(TFilaComparacion& fila) {
    fila.mejores.assign(fila.valores.size(), false);
    if (fila.criterio == Criterio::Ninguno) return;
    std::optional<double> mejor;
    for (const auto& v : fila.valores) {
        if (!v) continue;
        if (!mejor || (fila.criterio == Criterio::Menor ? *v < *mejor : *v > *mejor)) mejor = v;
    }
    for (size_t i = 0; i < fila.valores.size(); ++i) {
        // Two empty optionals compare equal, so without the test of mejor a row with no values at
        // all would have every cell marked.
        fila.mejores[i] = mejor && fila.valores[i] == mejor;
    }
}

// Collects rows in the order of the calls, which is the order of the table. It keeps a reference
// to the runs, so they must outlive it.
class Armado {
  public:
    explicit Armado(const std::vector<TMedidasCorrida>& corridas) : corridas_(corridas) {}

    // medir is called once per run and may return none. The marking comes after all the values are
    // in, since it sizes and compares the complete row.
    void fila(std::string medida, Criterio criterio, bool entera, const Medir& medir) {
        TFilaComparacion f;
        f.medida = std::move(medida);
        f.criterio = criterio;
        f.entera = entera;
        for (const TMedidasCorrida& c : corridas_) f.valores.push_back(medir(c));
        marcarMejores(f);
        filas_.push_back(std::move(f));
    }

    // A count of a level's statistics.
    void cuenta(const TNivelVisible& nivel, const char* nombre, Criterio criterio,
                int64_t EstadisticasNivel::*campo, bool esCausa = false) {
        // The level's enumerator doubles as its index in niveles, the same index medidasDe writes
        // with.
        const auto i = static_cast<size_t>(nivel.nivel);
        fila(std::string(nivel.nombre) + ": " + nombre, criterio, true,
             [=](const TMedidasCorrida& c) -> std::optional<double> {
                 // Leaves the cell empty for a run that did not classify its misses; whatever
                 // count it holds could otherwise be marked as the lowest of the row.
                 if (esCausa && !c.clasificaFallos) return std::nullopt;
                 // Counts share the rows' double type, which is exact for integers up to 2^53.
                 return static_cast<double>(c.niveles[i].*campo);
             });
    }

    // Callable only on an rvalue because it moves the rows out and leaves the builder without
    // them.
    std::vector<TFilaComparacion> filas() && { return std::move(filas_); }

  private:
    const std::vector<TMedidasCorrida>& corridas_;
    std::vector<TFilaComparacion> filas_;
};

}  // namespace

TMedidasCorrida medidasDe(std::string nombre, const TSesion& sesion) {
    const TSimulador& s = sesion.simulador();
    TMedidasCorrida m;
    m.nombre = std::move(nombre);
    m.tiempoMedio = s.tiempoMedio();
    m.cantPedidos = s.cantPedidos();
    m.clasificaFallos = s.clasificaFallos();
    // Only the visible levels are copied; an entry of niveles for any other level keeps its
    // initial value.
    for (const TNivelVisible& nivel : kNivelesVisibles) {
        m.niveles[static_cast<size_t>(nivel.nivel)] = s.estadisticas(nivel.nivel);
    }
    return m;
}

TComparacion comparar(const std::vector<TMedidasCorrida>& corridas) {
    TComparacion comparacion;
    for (const TMedidasCorrida& c : corridas) comparacion.nombres.push_back(c.nombre);
    // One classifying run is enough to add the cause rows; the other runs then show empty cells in
    // them.
    const bool causas = std::any_of(corridas.begin(), corridas.end(),
                                    [](const TMedidasCorrida& c) { return c.clasificaFallos; });
    Armado armado(corridas);
    armado.fila("Tiempo medio de acceso (ciclos)", Criterio::Menor, false,
                [](const TMedidasCorrida& c) { return c.tiempoMedio; });
    armado.fila("Pedidos procesados", Criterio::Ninguno, true,
                [](const TMedidasCorrida& c) { return static_cast<double>(c.cantPedidos); });
    using E = EstadisticasNivel;
    for (const TNivelVisible& nivel : kNivelesVisibles) {
        const auto i = static_cast<size_t>(nivel.nivel);
        armado.cuenta(nivel, "accesos", Criterio::Ninguno, &E::accesos);
        armado.cuenta(nivel, "aciertos", Criterio::Ninguno, &E::aciertos);
        armado.cuenta(nivel, "fallos", Criterio::Menor, &E::fallos);
        armado.fila(std::string(nivel.nombre) + ": tasa de aciertos (%)", Criterio::Mayor, false,
                    [i](const TMedidasCorrida& c) -> std::optional<double> {
                        const EstadisticasNivel& e = c.niveles[i];
                        // A level without accesses has no rate: this avoids dividing by zero and
                        // keeps the cell out of the marking. With 120 accesses and 90 hits the
                        // rate is 75.
                        if (e.accesos == 0) return std::nullopt;
                        return 100.0 * static_cast<double>(e.aciertos) /
                               static_cast<double>(e.accesos);
                    });
        if (causas && esCache(nivel.nivel)) {
            armado.cuenta(nivel, "fallos obligatorios", Criterio::Menor, &E::fallosObligatorios,
                          true);
            armado.cuenta(nivel, "fallos de capacidad", Criterio::Menor, &E::fallosCapacidad, true);
            armado.cuenta(nivel, "fallos de conflicto", Criterio::Menor, &E::fallosConflicto, true);
        }
        armado.cuenta(nivel, "reemplazos", Criterio::Ninguno, &E::reemplazos);
        // Traffic to the level below: fewer is better.
        armado.cuenta(nivel, "actualizaciones del nivel inferior", Criterio::Menor,
                      &E::escriturasAlInferior);
        armado.cuenta(nivel, "escrituras directas", Criterio::Menor, &E::escriturasDirectas);
    }
    // The builder is spent here, so every row has to be added before this point.
    comparacion.filas = std::move(armado).filas();
    return comparacion;
}

// A column outside the row throws std::out_of_range. Counts bypass textoReal, which would round
// them to 15 digits and switch to exponent notation when they are longer.
std::string textoValor(const TFilaComparacion& fila, size_t columna, char separador) {
    const std::optional<double>& v = fila.valores.at(columna);
    if (!v) return "";
    if (fila.entera) return std::to_string(static_cast<int64_t>(*v));
    return textoReal(*v, separador);
}

}  // namespace piramide
