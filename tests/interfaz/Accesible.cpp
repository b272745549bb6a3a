/*
 * Audits the widgets of one window through Qt's accessibility interface and returns its faults as
 * lines of text, each starting with the name of the widget at fault. The audit goes through the
 * window's descendants, drops hidden widgets, those of other windows and those that are no control
 * of their own, and checks the rest one by one. One widget can add several lines, and an empty
 * list means that no check failed. The helpers keep no state between calls.
 */
#include "Accesible.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>
#include <optional>

#include "interfaz/diagrama/Diagrama.h"

using namespace piramide;

namespace {

// Inside one of these, a widget is a part of the control that holds it.
bool esCompuesto(const QWidget* w) {
    // Item views and both kinds of text edit derive from QAbstractScrollArea, so that one cast
    // covers them too.
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

bool esControl(const QWidget* w, const QWidget* ventana) {
    // The climb starts at the parent, so a combo box is not rejected for being compound itself,
    // while the line edit inside a spin box is.
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != ventana;
         p = p->parentWidget()) {
        if (esCompuesto(p)) return false;
    }
    const bool enfocable = w->focusPolicy() != Qt::NoFocus;
    // Qt's own helpers (splitter handles, scroll area corners) count only if they take the focus.
    if (w->objectName().startsWith(QLatin1String("qt_")) && !enfocable) return false;
    // Focus alone would miss controls with no focus policy, such as a group box that cannot be
    // checked, so the types are listed as well.
    return enfocable || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabWidget*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const TDiagrama*>(w);
}

// An unnamed widget is placed by its nearest named ancestor: a QLineEdit inside a QGroupBox called
// GDestino gives "QLineEdit en GDestino (QGroupBox)". With no named ancestor the text ends in "?".
QString nombreDe(const QWidget* w) {
    const QString clase = QLatin1String(w->metaObject()->className());
    if (!w->objectName().isEmpty()) return QStringLiteral("%1 (%2)").arg(w->objectName(), clase);
    const QWidget* padre = w->parentWidget();
    return QStringLiteral("%1 en %2").arg(clase, padre ? nombreDe(padre) : QStringLiteral("?"));
}

// The read-only state of a text box; nothing for other controls.
std::optional<bool> soloLectura(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return t->isReadOnly();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->isReadOnly();
    return std::nullopt;
}

// The control is reached from its window going down through children: each parent up the way
// counts it among its children, at the index that gives it back.
bool alcanzable(QAccessibleInterface* control, QAccessibleInterface* raiz) {
    QAccessibleInterface* hijo = control;
    // The limit of 64 levels ends the climb if the parents form a loop; the last comparison then
    // gives false.
    for (int nivel = 0; nivel < 64 && hijo != raiz; ++nivel) {
        QAccessibleInterface* padre = hijo->parent();
        if (padre == nullptr) return false;
        const int indice = padre->indexOfChild(hijo);
        if (indice < 0 || padre->child(indice) != hijo) return false;
        hijo = padre;
    }
    return hijo == raiz;
}

bool tieneEncabezados(QAbstractItemView* vista) {
    // A table view is held to having headers even if they are hidden; a tree only while its header
    // is not. Other views, such as lists, are exempt.
    if (qobject_cast<QTableView*>(vista)) return true;
    const auto* arbol = qobject_cast<QTreeView*>(vista);
    return arbol != nullptr && !arbol->isHeaderHidden();
}

}  // namespace

QStringList faltasDeAccesibilidad(QWidget* ventana) {
    QStringList faltas;
    QAccessibleInterface* raiz = QAccessible::queryAccessibleInterface(ventana);
    if (raiz == nullptr) return {nombreDe(ventana) + QStringLiteral(": sin interfaz accesible")};
    if (raiz->text(QAccessible::Name).trimmed().isEmpty())
        faltas << nombreDe(ventana) + QStringLiteral(": ventana sin nombre");
    // The search goes down all levels and into owned windows, whose widgets the window() test
    // below drops.
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        // Hidden on its own, a control is not met until it is shown (pages out of sight are
        // hidden as a whole, and their controls are still checked).
        if (w->window() != ventana || w->isHidden() || !esControl(w, ventana)) continue;
        const QString control = nombreDe(w);
        QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(w);
        if (accesible == nullptr) {
            faltas << control + QStringLiteral(": sin interfaz accesible");
            continue;
        }
        if (accesible->text(QAccessible::Name).trimmed().isEmpty())
            faltas << control + QStringLiteral(": sin nombre");
        if (const std::optional<bool> lectura = soloLectura(w)) {
            const QAccessible::State estado = accesible->state();
            // The two flags must be opposite: a box that can be written in has to tell readOnly 0
            // and editable 1. Telling both, or neither, is a fault.
            if (estado.readOnly != *lectura || estado.editable == *lectura) {
                faltas << control + QStringLiteral(": dice %1%2")
                                        .arg(estado.readOnly ? "solo lectura " : "",
                                             estado.editable ? "editable" : "");
            }
        }
        if (!alcanzable(accesible, raiz))
            faltas << control + QStringLiteral(": fuera del árbol de su ventana");
        // The model is tested first because columnCount is called on it below.
        if (auto* vista = qobject_cast<QAbstractItemView*>(w);
            vista != nullptr && vista->model() != nullptr && tieneEncabezados(vista)) {
            const QStringList encabezados = encabezadosAccesibles(vista);
            const int columnas = vista->model()->columnCount(vista->rootIndex());
            // A null QString equals an empty one, so this finds a blank header even when the count
            // is right.
            if (encabezados.size() != columnas || encabezados.contains(QString()))
                faltas << control + QStringLiteral(": encabezados «%1» para %2 columnas")
                                        .arg(encabezados.join(QStringLiteral("|")))
                                        .arg(columnas);
        }
    }
    return faltas;
}

QList<QWidget*> ventanasPropias(const QWidget* ventana) {
    QList<QWidget*> propias;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        // Owned windows are found at any depth, since one may hang from an inner widget.
        if (w->isWindow() && w->windowType() != Qt::Popup) propias << w;
    }
    return propias;
}

QStringList encabezadosAccesibles(QAbstractItemView* vista) {
    QStringList encabezados;
    QAccessibleInterface* accesible = QAccessible::queryAccessibleInterface(vista);
    if (accesible == nullptr) return encabezados;
    for (int i = 0; i < accesible->childCount(); ++i) {
        QAccessibleInterface* hijo = accesible->child(i);
        // The role picks the column headers out from the cells and row headers that are children
        // of the same view.
        if (hijo != nullptr && hijo->role() == QAccessible::ColumnHeader)
            encabezados << hijo->text(QAccessible::Name);
    }
    return encabezados;
}

// The pointer is used unchecked, so the caller must pass an interface that exists.
QString rotuloAccesible(QAccessibleInterface* control) { return control->text(QAccessible::Name); }
