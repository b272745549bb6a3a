/*
 * Turns errno values and exceptions into the Spanish causes shown in messages. The number is first
 * taken out of the exception, with 0 meaning that it carries no usable errno, and then looked up
 * in one table. Reading failures and general failures choose differently what to fall back on when
 * no number or special case applies.
 */
#include "archivos/CausaSistema.h"

#include <cerrno>
#include <new>
#include <system_error>

namespace piramide {

std::string causaDelSistema(int error) {
    switch (error) {
        case 0:
            return "el flujo de datos falló";
        case ENOSPC:
            return "no queda espacio en el dispositivo";
        case EDQUOT:
            return "se agotó la cuota de disco";
        case EFBIG:
            return "el archivo es demasiado grande";
        case EPIPE:
            return "el lector de la tubería se cerró";
        case EBADF:
            return "el descriptor de archivo está cerrado";
        case EISDIR:
            return "es una carpeta";
        case EIO:
            return "error de entrada/salida";
        case EINVAL:
            return "el archivo no admite la operación";
        case EACCES:
        case EPERM:
            return "permiso denegado";
        case ENXIO:
        case ENODEV:
            return "el dispositivo no existe";
        case ENOENT:
        case ENOTDIR:
            return "la carpeta no existe";
        case EROFS:
            return "el sistema de archivos es de solo lectura";
        case EAGAIN:
            return "el descriptor de archivo no es bloqueante";
        case ELOOP:
            return "demasiados enlaces simbólicos";
        case ENAMETOOLONG:
            return "el nombre es demasiado largo";
        // An errno without a phrase of its own still shows its number, so the cause can be looked
        // up.
        default:
            return "error del sistema " + std::to_string(error);
    }
}

int errorDelSistema(const std::exception& falla) {
    const auto* sistema = dynamic_cast<const std::system_error*>(&falla);
    if (sistema == nullptr) return 0;
    const std::error_category& categoria = sistema->code().category();
    // Only these two categories hold errno values. A plain std::ios_base::failure carries the
    // iostream category, whose code 1 would otherwise be taken for EPERM and reported as "permiso
    // denegado".
    const bool delSistema =
        categoria == std::system_category() || categoria == std::generic_category();
    return delSistema ? sistema->code().value() : 0;
}

std::string causaDeLectura(const std::exception& falla) {
    // Tested first because its text is already a finished cause, which must not be replaced by the
    // generic one.
    if (dynamic_cast<const TFallaDeDatos*>(&falla) != nullptr) return falla.what();
    const int error = errorDelSistema(falla);
    return error != 0 ? causaDelSistema(error) : "error de lectura";
}

std::string causaDeFalla(const std::exception& falla) {
    if (dynamic_cast<const std::bad_alloc*>(&falla) != nullptr) return "no hay memoria suficiente";
    // std::thread reports this code when a thread cannot be started. It is handled here because
    // the table's phrase for EAGAIN speaks of a descriptor. Comparing with std::errc matches the
    // condition, whether the code came in the system or the generic category.
    if (const auto* sistema = dynamic_cast<const std::system_error*>(&falla);
        sistema != nullptr && sistema->code() == std::errc::resource_unavailable_try_again) {
        return "el sistema no da más hilos";
    }
    return falla.what();
}

std::string mensajeSalidaFallida(int error) {
    return "No se pudo escribir la salida: " + causaDelSistema(error);
}

}  // namespace piramide
