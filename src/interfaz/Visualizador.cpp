#include "interfaz/Visualizador.h"
