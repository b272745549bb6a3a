// The file types the program's file dialogs offer, as Qt filters.
#pragma once

namespace piramide {

inline constexpr const char* kFiltroArchivos = "Archivos de texto (*.txt)";
// The other formats "Abrir" reads, after the address files; the format is told by the content.
inline constexpr const char* kFiltrosTrazas =
    "Trazas din (*.din *.din.gz *.din.xz);;"
    "Trazas de lackey (*.lackey *.lackey.gz *.lackey.xz *.out *.out.gz *.out.xz);;"
    "Todos los archivos (*)";
inline constexpr const char* kFiltroConfiguraciones = "Configuraciones de Pirámide (*.json)";
inline constexpr const char* kFiltroEjercicios = "Ejercicios (*.json)";
inline constexpr const char* kFiltroCsv = "Archivos CSV (*.csv)";
inline constexpr const char* kFiltroPng = "Imagen PNG (*.png)";
inline constexpr const char* kFiltroSvg = "Imagen SVG (*.svg)";
inline constexpr const char* kFiltroPedidosExportados =
    "Archivos de texto (*.txt);;Trazas din (*.din)";

}  // namespace piramide
