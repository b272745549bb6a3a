// Building blocks of the pages: a caption label, its control and an optional units label in one
// row of a grid. Every control is found by its objectName; its caption label is "L" + that name
// and its units label "U" + that name, so rules and tests can reach the labels too.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "configuracion/CatalogoCampos.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QAbstractButton;
class QWidget;

namespace piramide {

// An edit box that takes digits only (EditKeyPress).
QLineEdit* campoNumerico(QGridLayout* grilla, int fila, const QString& nombre,
                         const QString& titulo, const QString& inicial,
                         const QString& unidades = {}, const QString& ayuda = {});

// An edit box without filter; the label goes to the given column, the box to the next one.
QLineEdit* campoTexto(QGridLayout* grilla, int fila, const QString& nombre, const QString& titulo,
                      const QString& inicial, int columna = 0);

// A list that takes no typing (ComboKeyPress); inicial empty shows no item.
QComboBox* campoLista(QGridLayout* grilla, int fila, const QString& nombre, const QString& titulo,
                      const QStringList& items, const QString& inicial, const QString& ayuda = {});

// The control of a configuration field as its row of the catalogue describes it: its name, title,
// units, items, start-up text and tooltip.
QLineEdit* campoNumerico(QGridLayout* grilla, int fila, const TCampo& campo);
QLineEdit* campoTexto(QGridLayout* grilla, int fila, const TCampo& campo);
QComboBox* campoLista(QGridLayout* grilla, int fila, const TCampo& campo);

// The width a box needs to show a number of that many digits whole, frame and margins included.
int anchoParaCifras(const QLineEdit* campo, int cifras);

// The caption label of a control built above; nullptr for any other widget.
QLabel* etiquetaDe(const QWidget* control);

// Enables or disables a control together with its caption label.
void habilitar(QWidget* control, bool habilitado);

// Tab and Shift+Tab visit the widgets in this order (those that take the focus by Tab).
void ordenTabulacion(std::initializer_list<QWidget*> controles);

// Of a set of exclusive radio buttons, Tab reaches only the selected one, however it came to be
// selected; the arrow keys move within the set.
void tabularAlElegido(const QList<QAbstractButton*>& grupo);

// Shows texto in a list: the item with that text, or no item when none has it.
void mostrarEnLista(QComboBox* lista, const QString& texto);

}  // namespace piramide
