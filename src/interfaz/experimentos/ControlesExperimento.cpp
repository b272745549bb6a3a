/*
 * Builds the request and progress controls of an experiment and turns what was typed into the
 * settings of a run. Each crear returns a struct of plain pointers to widgets that Qt parents own
 * once they are placed in a window. The suffix given to crear keeps object names distinct between
 * windows. leer checks the fields when a run is about to be set up, and mostrarAvance reports on
 * it as it goes.
 */
#include "interfaz/experimentos/ControlesExperimento.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <charconv>

#include "archivos/LecturaNumeros.h"
#include "interfaz/comunes/Avance.h"
#include "interfaz/comunes/Textos.h"

namespace piramide {

namespace {

// More generated requests than this per point would keep a sweep running for hours.
constexpr int32_t kPedidosMaximos = 100000000;

// from_chars reports overflow instead of wrapping: 4294967295 is read, 4294967296 gives nullopt.
// The comparison with fin demands that the whole text was consumed.
std::optional<uint32_t> leerSemilla(const std::string& texto) {
    if (texto.empty() || !soloCifras(texto)) return std::nullopt;
    uint32_t valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (error != std::errc() || fin != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

}  // namespace

// The buddy makes the shortcut in the label's text move the focus to the control. The label has no
// parent until the caller adds it to a layout.
QLabel* rotuloDe(const QString& texto, const QString& nombre, QWidget* control) {
    auto* rotulo = new QLabel(texto);
    rotulo->setObjectName(nombre);
    rotulo->setBuddy(control);
    return rotulo;
}

// Everything hangs from p.grupo, including the button group, so the caller only has to place that
// box and the rest is destroyed with it.
TPedidosExperimento TPedidosExperimento::crear(const QString& sufijo) {
    TPedidosExperimento p;
    p.grupo = new QGroupBox(QStringLiteral("Pedidos de cada punto"));
    p.grupo->setObjectName(QStringLiteral("GPedidos") + sufijo);
    auto* fila = new QHBoxLayout(p.grupo);
    p.delArchivo = new QRadioButton(QStringLiteral("Los del archivo &cargado"));
    p.delArchivo->setObjectName(QStringLiteral("RB") + sufijo + QStringLiteral("Archivo"));
    p.delArchivo->setAccessibleName(QStringLiteral("Los del archivo cargado"));
    p.generados = new QRadioButton(QStringLiteral("&Generados"));
    p.generados->setObjectName(QStringLiteral("RB") + sufijo + QStringLiteral("Generados"));
    p.generados->setAccessibleName(QStringLiteral("Generados"));
    p.generados->setChecked(true);
    auto* grupoPedidos = new QButtonGroup(p.grupo);
    grupoPedidos->addButton(p.delArchivo);
    grupoPedidos->addButton(p.generados);
    p.cantidad = new QLineEdit(QStringLiteral("10000"));
    p.cantidad->setObjectName(QStringLiteral("ECantidad") + sufijo);
    p.cantidad->setAccessibleName(QStringLiteral("Cantidad de pedidos generados"));
    p.semilla = new QLineEdit(QStringLiteral("1"));
    p.semilla->setObjectName(QStringLiteral("ESemilla") + sufijo);
    p.semilla->setAccessibleName(QStringLiteral("Semilla"));
    p.semilla->setToolTip(
        QStringLiteral("Cada punto empieza con esta semilla: los generadores y el reemplazo "
                       "aleatorio repiten sus valores"));
    fila->addWidget(p.delArchivo);
    fila->addWidget(p.generados);
    fila->addWidget(p.cantidad);
    auto* unidad = new QLabel(QStringLiteral("pedidos"));
    unidad->setObjectName(QStringLiteral("UCantidad") + sufijo);
    fila->addWidget(unidad);
    fila->addSpacing(24);
    fila->addWidget(
        rotuloDe(QStringLiteral("Se&milla"), QStringLiteral("LSemilla") + sufijo, p.semilla));
    fila->addWidget(p.semilla);
    fila->addStretch(1);
    return p;
}

// The quantity needs both a free window and generated requests: with the file chosen,
// habilitar(true) leaves only that box disabled. The choice is read at the moment of the call and
// crear connects nothing to it, so this must be called again when the choice changes.
void TPedidosExperimento::habilitar(bool libre) const {
    delArchivo->setEnabled(libre);
    generados->setEnabled(libre);
    cantidad->setEnabled(libre && generados->isChecked());
    semilla->setEnabled(libre);
}

// Returns nullopt on success, or else the text to show. The seed is stored before the rest is
// checked, so after an error corrida may be partly filled and should not be run.
std::optional<std::string> TPedidosExperimento::leer(const TConfiguracion& configuracion,
                                                     TCorridaBarrido& corrida,
                                                     std::unique_ptr<TTrazaCorridas>& traza) const {
    const std::optional<uint32_t> leida = leerSemilla(deQt(semilla->text()));
    if (!leida) {
        return "Semilla inválida: \"" + textoVisible(deQt(semilla->text())) +
               "\" (escriba un número entero de 0 a 4294967295)";
    }
    corrida.semilla = *leida;
    if (generados->isChecked()) {
        const std::optional<int32_t> n = leerNatural(deQt(cantidad->text()));
        // Both limits are accepted, 1 and 100000000; text that is not a number takes the same path
        // as one out of range.
        if (!n || *n < 1 || *n > kPedidosMaximos) {
            return "Cantidad de pedidos inválida: \"" + textoVisible(deQt(cantidad->text())) +
                   "\" (escriba un número entero de 1 a " + std::to_string(kPedidosMaximos) + ")";
        }
        corrida.generar = *n;
        return std::nullopt;
    }
    const std::string& archivo = configuracion["EGArchivo"];
    if (archivo.empty()) {
        return std::string(
            "No hay archivo de pedidos cargado: ábralo con \"Abrir\" en la página "
            "\"Generador de pedidos\", o elija pedidos generados");
    }
    // traza owns the object and corrida only borrows it, so the caller must keep traza alive for
    // as long as the run uses it.
    traza = std::make_unique<TTrazaCorridas>(archivo);
    corrida.traza = traza.get();
    return std::nullopt;
}

// The row has no parent, and its widgets get one only when the caller adds it to a window's
// layout.
TMarchaExperimento TMarchaExperimento::crear(const QString& sufijo, const QString& nombreBarra,
                                             const QString& formato) {
    TMarchaExperimento m;
    m.fila = new QHBoxLayout;
    m.iniciar = new QPushButton(QStringLiteral("&Iniciar"));
    m.iniciar->setObjectName(QStringLiteral("BIniciar") + sufijo);
    m.iniciar->setAccessibleName(QStringLiteral("Iniciar"));
    m.iniciar->setDefault(true);
    m.cancelar = new QPushButton(QStringLiteral("Cance&lar"));
    m.cancelar->setObjectName(QStringLiteral("BCancelar") + sufijo);
    m.cancelar->setAccessibleName(QStringLiteral("Cancelar"));
    m.progreso = new QProgressBar;
    m.progreso->setObjectName(QStringLiteral("PB") + sufijo);
    m.progreso->setAccessibleName(nombreBarra);
    m.progreso->setFormat(formato);
    // A range of 0 to 1 at value 0 draws an empty bar, whereas 0 to 0 would make Qt show a busy
    // indicator.
    m.progreso->setRange(0, 1);
    m.progreso->setValue(0);
    m.tiempos = new QLabel;
    m.tiempos->setObjectName(QStringLiteral("LTiempos") + sufijo);
    m.fila->addWidget(m.iniciar);
    m.fila->addWidget(m.cancelar);
    m.fila->addWidget(m.progreso, 1);
    m.fila->addWidget(m.tiempos);
    return m;
}

// The bar's maximum is not set here: the caller has to set the range first, because QProgressBar
// ignores values outside it. With the 0 to 1 left by crear, a value of 5 would change nothing. A
// total of 0 means there is no run to describe, and the text is cleared.
void mostrarAvance(QProgressBar& barra, QLabel& tiempos, size_t hechos, size_t total, qint64 ms,
                   bool corriendo, bool cancelado) {
    barra.setValue(static_cast<int>(hechos));
    if (total == 0) {
        tiempos.clear();
        return;
    }
    const QString texto = QString::fromStdString(
        textoProgresoBarrido(static_cast<int64_t>(hechos), static_cast<int64_t>(total), ms,
                             corriendo, cancelado));
    tiempos.setText(texto);
    // Repeats the text as the accessible name so that a screen reader gets the current progress.
    tiempos.setAccessibleName(texto);
}

}  // namespace piramide
