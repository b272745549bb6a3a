/*
 * Builds the labelled controls of the pages, row by row in a grid, and offers helpers that act on
 * them afterwards. The TCampo overloads unpack a catalogue row and pass it to the builders that
 * take separate texts. Builders and helpers are tied together by object names: etiqueta names a
 * label after its control, and etiquetaDe later finds it by that name, so renaming a control
 * afterwards breaks the link.
 */
#include "interfaz/principal/Campos.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "interfaz/comunes/Filtros.h"
#include "interfaz/comunes/Textos.h"

namespace piramide {

namespace {

// Used as both minimum and maximum, which fixes the width of the numeric boxes. The list width is
// a minimum only, so long items can widen it.
constexpr int kAnchoNumero = 110;
constexpr int kAnchoLista = 190;

QLabel* etiqueta(QGridLayout* grilla, int fila, int columna, const QString& nombre,
                 const QString& titulo, QWidget* control) {
    auto* rotulo = new QLabel(titulo);
    rotulo->setObjectName(QStringLiteral("L") + nombre);
    // With a buddy set, a mnemonic in the title moves the focus to the control.
    rotulo->setBuddy(control);
    grilla->addWidget(rotulo, fila, columna);
    return rotulo;
}

}  // namespace

QLineEdit* campoTexto(QGridLayout* grilla, int fila, const QString& nombre, const QString& titulo,
                      const QString& inicial, int columna) {
    auto* campo = new QLineEdit(inicial);
    campo->setObjectName(nombre);
    etiqueta(grilla, fila, columna, nombre, titulo, campo);
    grilla->addWidget(campo, fila, columna + 1);
    return campo;
}

QLineEdit* campoNumerico(QGridLayout* grilla, int fila, const QString& nombre,
                         const QString& titulo, const QString& inicial, const QString& unidades,
                         const QString& ayuda) {
    auto* campo = new QLineEdit(inicial);
    campo->setObjectName(nombre);
    campo->setMinimumWidth(kAnchoNumero);
    campo->setMaximumWidth(kAnchoNumero);
    campo->setToolTip(ayuda);
    EditKeyPress(campo);
    etiqueta(grilla, fila, 0, nombre, titulo, campo);
    // Without units the box goes straight into the grid cell, and no "U" label exists to be found.
    if (unidades.isEmpty()) {
        grilla->addWidget(campo, fila, 1);
        return campo;
    }
    // The units follow the box closely, whatever the width of the column.
    auto* conUnidad = new QHBoxLayout;
    grilla->addLayout(conUnidad, fila, 1);
    conUnidad->addWidget(campo);
    auto* rotulo = new QLabel(unidades);
    rotulo->setObjectName(QStringLiteral("U") + nombre);
    conUnidad->addWidget(rotulo);
    // The stretch takes up the spare width, which would otherwise separate the units from the box.
    conUnidad->addStretch(1);
    return campo;
}

QComboBox* campoLista(QGridLayout* grilla, int fila, const QString& nombre, const QString& titulo,
                      const QStringList& items, const QString& inicial, const QString& ayuda) {
    auto* lista = new QComboBox;
    lista->setObjectName(nombre);
    lista->addItems(items);
    // Has to follow addItems: on an empty list no text would be found and nothing would be
    // selected.
    mostrarEnLista(lista, inicial);
    lista->setMinimumWidth(kAnchoLista);
    lista->setToolTip(ayuda);
    ComboKeyPress(lista);
    etiqueta(grilla, fila, 0, nombre, titulo, lista);
    grilla->addWidget(lista, fila, 1);
    return lista;
}

QLineEdit* campoNumerico(QGridLayout* grilla, int fila, const TCampo& campo) {
    return campoNumerico(grilla, fila, aQt(campo.nombre), aQt(campo.titulo), aQt(campo.inicial),
                         aQt(campo.unidades), aQt(campo.sugerencia));
}

QLineEdit* campoTexto(QGridLayout* grilla, int fila, const TCampo& campo) {
    // Leaves the column at its default, so the label lands in column 0 and the box in column 1.
    return campoTexto(grilla, fila, aQt(campo.nombre), aQt(campo.titulo), aQt(campo.inicial));
}

QComboBox* campoLista(QGridLayout* grilla, int fila, const TCampo& campo) {
    return campoLista(grilla, fila, aQt(campo.nombre), aQt(campo.titulo), listaQt(campo.opciones),
                      aQt(campo.inicial), aQt(campo.sugerencia));
}

int anchoParaCifras(const QLineEdit* campo, int cifras) {
    // QLineEdit keeps two pixels each side between its contents and the text.
    constexpr int kMargenInterno = 2;
    const QMargins margenes = campo->textMargins();
    // Measures a row of eights as a sample number: for 4 digits it is the width of "8888", plus 4
    // pixels of inner margin and the box's own text margins.
    const int texto = campo->fontMetrics().horizontalAdvance(QString(cifras, QLatin1Char('8'))) +
                      2 * kMargenInterno + margenes.left() + margenes.right();
    QStyleOptionFrame opcion;
    opcion.initFrom(campo);
    // initFrom does not fill in the frame width, so it is asked of the style before the style adds
    // the frame to the contents.
    opcion.lineWidth = campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, campo);
    return campo->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &opcion, QSize(texto, campo->height()), campo)
        .width();
}

QLabel* etiquetaDe(const QWidget* control) {
    const QString nombre = QStringLiteral("L") + control->objectName();
    // Climbs from the nearest parent outwards and searches each one's whole subtree, so the label
    // is found even if it does not share the control's direct parent. The closest match wins.
    for (QWidget* w = control->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* rotulo = w->findChild<QLabel*>(nombre)) return rotulo;
    }
    return nullptr;
}

void habilitar(QWidget* control, bool habilitado) {
    control->setEnabled(habilitado);
    if (QLabel* rotulo = etiquetaDe(control)) rotulo->setEnabled(habilitado);
}

void ordenTabulacion(std::initializer_list<QWidget*> controles) {
    QWidget* anterior = nullptr;
    for (QWidget* control : controles) {
        // Links neighbours in pairs: for a, b, c it sets a before b, then b before c. A single
        // widget sets nothing.
        if (anterior != nullptr) QWidget::setTabOrder(anterior, control);
        anterior = control;
    }
}

void tabularAlElegido(const QList<QAbstractButton*>& grupo) {
    // Keeps its own copy of the list, since it runs on later toggles, after the caller's list may
    // be gone.
    const auto actualizar = [grupo] {
        const bool alguno = std::any_of(grupo.begin(), grupo.end(),
                                        [](const QAbstractButton* b) { return b->isChecked(); });
        for (QAbstractButton* b : grupo) {
            // With no button selected all of them stay reachable; otherwise Tab would skip the
            // whole group.
            const bool alcanzable = b->isChecked() || !alguno;
            b->setFocusPolicy(alcanzable ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    // Every button is watched, because a change of selection toggles two of them. Each run works
    // out the whole group again, so the last one leaves the right state.
    for (QAbstractButton* b : grupo) QObject::connect(b, &QAbstractButton::toggled, b, actualizar);
    // A selection made before the connections raised no signal, so the policies are set once here.
    actualizar();
}

void mostrarEnLista(QComboBox* lista, const QString& texto) {
    // findText gives -1 for a missing text, and setting index -1 clears the selection. Empty text
    // goes there directly, without a search.
    lista->setCurrentIndex(texto.isEmpty() ? -1 : lista->findText(texto, Qt::MatchExactly));
}

}  // namespace piramide
