// What assistive technology is told about the program's widgets beyond what Qt tells it: a
// read-only box says that it is read-only and no more, and a picture (the diagram) says it is one.
#pragma once

#include <QLatin1String>
#include <QString>

class QWidget;

namespace piramide {

// Every control has a name for the tests (objeto) and one for assistive technology.
template <typename Control>
Control* nombrado(Control* control, const char* objeto, const QString& accesible) {
    control->setObjectName(QLatin1String(objeto));
    control->setAccessibleName(accesible);
    return control;
}

// Registers the program's accessible interfaces with Qt. Call it before the first window is
// made: Qt keeps the interface it made first for each widget. Calling it again does nothing.
//
// Qt reports a read-only line edit as editable too, which a screen reader announces as a box to
// type in. A box that is read-only when first asked about reports instead its text, its
// selection and where each character lies, and is read-only or editable as the box is at each
// moment; it offers no editing of its own, so the boxes the user types in keep Qt's interface.
//
// A list that takes no typing is named by its label (or its accessible name), not by its chosen
// item, which is its value. A button that opens its menu at once leads to that menu, whose
// actions the screen reader would otherwise never meet, and opens it on "ShowMenu"; set its
// popup mode before anything else, as the interface is chosen when it is first asked about.
void instalarAccesibilidad();

// The widget is a picture to assistive technology, whatever Qt would say of it. Call it before
// the widget is first asked about (in its constructor, say).
void mostrarComoImagen(QWidget& imagen);

}  // namespace piramide
