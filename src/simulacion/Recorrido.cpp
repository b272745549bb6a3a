#include "simulacion/Recorrido.h"
