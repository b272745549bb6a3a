#include "configuracion/Configuracion.h"
