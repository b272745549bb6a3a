/*
 * Grades one answer sheet file into a note and turns a list of notes into CSV text. Grading runs
 * in stages: read the rows, take the student and variant from them, build that variant of the
 * exercise, then correct the rows against it. Each stage that fails ends the grading with its
 * message in the note, so a bad sheet still yields a row.
 */
#include "ejercicio/Planilla.h"

#include "archivos/NombreArchivo.h"
#include "ejercicio/HojaRespuestas.h"
#include "ejercicio/Variantes.h"
#include "sesion/Csv.h"

namespace piramide {

TNotaHoja corregirArchivoHoja(const TEjercicio& ejercicio, const TVariantes& variantes,
                              const std::string& ruta) {
    TNotaHoja nota;
    nota.archivo = ruta;
    auto hoja = leerHojaRespuestas(ruta);
    if (auto* error = std::get_if<std::string>(&hoja)) {
        // With no rows to name the student, the path alone does; variante stays unset and its
        // column is left blank.
        nota.alumno = autorHoja({}, ruta).alumno;
        nota.error = *error;
        nota.hojaMala = true;
        return nota;
    }
    const auto& filas = std::get<std::vector<TFilaHoja>>(hoja);
    const TAutorHoja autor = autorHoja(filas, ruta);
    nota.alumno = autor.alumno;
    nota.variante = autor.variante;
    auto variante = varianteEjercicio(ejercicio, variantes, autor.variante);
    if (auto* error = std::get_if<std::string>(&variante)) {
        nota.error = "La hoja " + NombreArchivo(ruta) + " es de la variante " +
                     std::to_string(autor.variante) + ". " + *error;
        nota.hojaMala = true;
        return nota;
    }
    auto correccion = corregirHoja(std::get<TEjercicio>(variante), filas, NombreArchivo(ruta));
    // Here the sheet and its variant were both readable, so hojaMala stays false and only the
    // message tells of the failure.
    if (auto* error = std::get_if<std::string>(&correccion)) {
        nota.error = *error;
        return nota;
    }
    nota.correccion = std::get<TCorreccionHoja>(std::move(correccion));
    return nota;
}

std::string escribirPlanilla(const std::vector<TNotaHoja>& notas) {
    std::string texto;
    agregarFilaCsv(texto, {"alumno", "variante", "puntos", "total", "porcentaje", "archivo"});
    for (const TNotaHoja& n : notas) {
        // An unset variant gives a blank cell, while variant 0, the exercise as written, gives
        // "0".
        const std::string variante = n.variante ? std::to_string(*n.variante) : "";
        if (!n.correccion) {
            agregarFilaCsv(texto, {n.alumno, variante, "", "", "", n.archivo});
            continue;
        }
        const TPuntaje& p = n.correccion->puntaje;
        // With no questions the percentage is left blank, since porcentaje() would give 0 and look
        // like a sheet with every answer wrong.
        const std::string porcentaje =
            p.total > 0 ? std::to_string(p.porcentaje()) : "";
        agregarFilaCsv(texto, {n.alumno, variante, std::to_string(p.puntos),
                               std::to_string(p.total), porcentaje, n.archivo});
    }
    return texto;
}

}  // namespace piramide
