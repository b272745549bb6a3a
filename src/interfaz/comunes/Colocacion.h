// Where a window goes and how large it may be: every window fits a laptop screen (1366 x 768 with
// a desktop panel) and opens on the screen that holds the main window, wholly visible.
#pragma once

class QScrollArea;
class QString;
class QWidget;

namespace piramide {

// The tallest minimum a window may ask for: a 768-pixel screen less a panel and a title bar.
inline constexpr int kAltoMinimoMaximo = 700;
inline constexpr int kAnchoMinimoMaximo = 1366;

// Before the window is first shown: on the screen of cerca (the main window), no larger than
// that screen's free area and wholly inside it; a window not yet placed is centred over cerca.
// A window already placed keeps its place when that place is wholly visible.
void colocarEnPantalla(QWidget& ventana, const QWidget& cerca);

// colocarEnPantalla each time ventana is shown, however it comes to be shown.
void colocarAlMostrar(QWidget& ventana, const QWidget& cerca);

// contenido in a scroll area that gives it all the room there is and scrolls when there is
// less than its minimum: the window that holds it may be smaller than its content.
// nombre: the area's accessible name.
QScrollArea* conDesplazamiento(QWidget* contenido, const QString& nombre);

}  // namespace piramide
