// The eight result fields of the main page, in its order: each control's name, its caption and
// where its text is among the session's results. Every front end that shows the results takes
// their names and captions from here.
#pragma once

#include <string>

#include "sesion/Sesion.h"

namespace piramide {

struct TCampoResultado {
    const char* nombre;
    const char* titulo;
    std::string TResultados::*texto;
};

inline constexpr TCampoResultado kCamposResultado[] = {
    {"ETiempoAcceso", "Tiempo medio de acceso", &TResultados::ETiempoAcceso},
    {"EFalloL2", "Penalización de fallo (Cache L2)", &TResultados::EFalloL2},
    {"EFalloRAM", "Penalización de fallo (RAM)", &TResultados::EFalloRAM},
    {"EFalloDisco", "Penalización de fallo (Disco)", &TResultados::EFalloDisco},
    {"EFrecuenciaL2", "Frecuencia de acceso a  Cache L2", &TResultados::EFrecuenciaL2},
    {"EFrecuenciaRAM", "Frecuencia de acceso a RAM", &TResultados::EFrecuenciaRAM},
    {"EVelocidadRAM", "Velocidad de RAM", &TResultados::EVelocidadRAM},
    {"EVelocidadDisco", "Velocidad de disco", &TResultados::EVelocidadDisco},
};

}  // namespace piramide
