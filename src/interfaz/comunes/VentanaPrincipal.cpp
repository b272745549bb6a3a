/*
 * Construction only passes the parent on to QWidget; destruction adds nothing.
 */
#include "interfaz/comunes/VentanaPrincipal.h"

namespace piramide {

TVentanaPrincipal::TVentanaPrincipal(QWidget* padre) : QWidget(padre) {}

TVentanaPrincipal::~TVentanaPrincipal() = default;

}  // namespace piramide
