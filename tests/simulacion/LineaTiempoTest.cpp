#include "simulacion/LineaTiempo.h"
