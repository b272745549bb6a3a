#include "interfaz/Lineas.h"
