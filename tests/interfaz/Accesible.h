// The windows as a screen reader meets them: through Qt's accessibility interface only.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QAccessibleInterface;
class QWidget;

// What is wrong with the controls of one window (those of the windows it owns are theirs): a
// control without a name, a box that tells its read-only state wrong, a control its window's
// tree of children does not lead to, a table or tree that tells no column headers. Each fault
// names its control. Controls are the widgets that take the focus or that the user works; the
// parts Qt builds inside a list, a scroll area, a tab bar or a spin box are their control's. A
// control hidden by itself is left out until it is shown.
QStringList faltasDeAccesibilidad(QWidget* ventana);

// The windows a window owns, popups aside: the help window and the inspection windows once
// they have been opened.
QList<QWidget*> ventanasPropias(const QWidget* ventana);

// The column headers a table or tree tells, in order.
QStringList encabezadosAccesibles(QAbstractItemView* vista);

// The caption a screen reader gives a control: its name, a list's too (its chosen item is its
// value).
QString rotuloAccesible(QAccessibleInterface* control);
