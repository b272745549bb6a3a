#include "interfaz/Interfaz.h"
