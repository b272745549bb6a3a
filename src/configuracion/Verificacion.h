// VerificarValores: whether a hierarchy can be built from the record. The pages are checked in
// the window's order and the first page with a problem ends the check; then come the rules
// that relate pages to each other, all of them evaluated. Every message is returned, in the
// order found, for one modal box each; an empty list means the record is accepted. The record is
// read once (TConfiguracionLeida) and the rules check the values it gave; the messages name the
// fields by their titles in the catalogue.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "configuracion/Configuracion.h"

namespace piramide {

// The most memory a hierarchy's resident blocks and pages may take once every cache and the page
// table are full: 1 GiB. The levels allocate as blocks become resident, so a larger worst case
// would only fail later, out of memory, in the middle of a run; validation refuses it instead.
inline constexpr int64_t kMemoriaMaximaJerarquia = int64_t{1} << 30;

std::vector<std::string> VerificarValores(const TConfiguracion& configuracion, int32_t tamPalabra,
                                          int32_t frecuencia);

// The page checks: each appends its messages and returns true when it found none.
bool VerificarCacheCodigo(const TConfiguracion& configuracion, std::vector<std::string>& mensajes);
bool VerificarCacheDatos(const TConfiguracion& configuracion, std::vector<std::string>& mensajes);
bool VerificarCacheL2(const TConfiguracion& configuracion, std::vector<std::string>& mensajes);
bool VerificarRAM(const TConfiguracion& configuracion, std::vector<std::string>& mensajes);
bool VerificarDisco(const TConfiguracion& configuracion, std::vector<std::string>& mensajes);
bool VerificarGenerador(const TConfiguracion& configuracion, std::vector<std::string>& mensajes);

}  // namespace piramide
