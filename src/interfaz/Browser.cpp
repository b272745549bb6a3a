#include "interfaz/Browser.h"
