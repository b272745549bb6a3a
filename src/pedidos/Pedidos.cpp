/*
 * Produces requests one per call, from random draws, from a stepped address or from a list, and
 * maps request kinds to their texts and back. CrearGenerador picks the class, and the base
 * constructor reseeds the random source before the first request. The generators that draw take
 * the kind first and the address after it, so the order of the draws shapes the sequence a seed
 * gives.
 */
#include "pedidos/Pedidos.h"

#include <algorithm>

#include "modelo/Azar.h"

namespace piramide {

const std::vector<std::string_view>& opcionesTipoPedido() {
    static const std::vector<std::string_view> opciones = {kLecturaCacheCodigo, kLecturaCacheDatos,
                                                           kEscrituraCacheDatos};
    return opciones;
}

std::string_view textoTipoPedido(int32_t tipo) {
    if (tipo == 1) return kLecturaCacheCodigo;
    if (tipo == 2) return kLecturaCacheDatos;
    return kEscrituraCacheDatos;
}

// The kind is the text's index plus one, so the list's order must keep matching textoTipoPedido:
// the second text, at index 1, gives 2.
std::optional<int32_t> tipoDeTexto(std::string_view texto) {
    const auto& opciones = opcionesTipoPedido();
    const auto it = std::find(opciones.begin(), opciones.end(), texto);
    if (it == opciones.end()) return std::nullopt;
    return static_cast<int32_t>(it - opciones.begin()) + 1;
}

TGeneradorPedidos::TGeneradorPedidos(int32_t rango, double proporcionCodigo,
                                     double proporcionLectura)
    : rango(rango), proporcionCodigo(proporcionCodigo), proporcionLectura(proporcionLectura) {
    SembrarConReloj();
}

// With proportions 0.1 and 0.9, a first draw of 0.05 gives 1; 0.5 and then 0.3 give 2; 0.5 and
// then 0.95 give 3.
int32_t TGeneradorPedidos::SortearTipo() const {
    if (AzarReal() > proporcionCodigo) return AzarReal() > proporcionLectura ? 3 : 2;
    return 1;
}

// The % operator keeps the sign of valor, so a negative remainder is moved up by rango: -3 with a
// range of 10 leaves -3 and gives 7. The early return also avoids a division by zero.
int32_t TGeneradorPedidos::Reducir(int64_t valor) const {
    if (rango < 1) return 0;
    const int64_t resto = valor % rango;
    return static_cast<int32_t>(resto < 0 ? resto + rango : resto);
}

TPedidosAlAzar::TPedidosAlAzar(int32_t rango, double proporcionCodigo, double proporcionLectura)
    : TGeneradorPedidos(rango, proporcionCodigo, proporcionLectura) {}

std::optional<TPedido> TPedidosAlAzar::ObtenerPedido() {
    const int32_t tipo = SortearTipo();
    return TPedido{tipo, Azar(std::max(rango - 1, 0))};
}

TPedidosSecuenciales::TPedidosSecuenciales(int32_t rango, double proporcionCodigo,
                                           double proporcionLectura, int32_t inicio,
                                           int32_t incremento)
    : TGeneradorPedidos(rango, proporcionCodigo, proporcionLectura),
      actual(inicio),
      incremento(incremento) {}

// The reduced address is the next call's starting point: from 98, with step 5 and range 100, the
// addresses are 3, 8, 13.
std::optional<TPedido> TPedidosSecuenciales::ObtenerPedido() {
    const int32_t tipo = SortearTipo();
    // In 64 bits: a start near the top of the range plus the step must not wrap negative.
    actual = Reducir(static_cast<int64_t>(actual) + incremento);
    return TPedido{tipo, actual};
}

// The base is built before ultimo, so Reducir already sees rango here: with a range of 10 the
// first ultimo is at address 4.
TPedidosConRepeticion::TPedidosConRepeticion(int32_t rango, double proporcionCodigo,
                                             double proporcionLectura, double proporcionRepeticion)
    : TGeneradorPedidos(rango, proporcionCodigo, proporcionLectura),
      ultimo{1, Reducir(34)},
      proporcionRepeticion(proporcionRepeticion) {}

std::optional<TPedido> TPedidosConRepeticion::ObtenerPedido() {
    // A repetition skips the kind draw too, so kind and address come back together.
    if (AzarReal() > proporcionRepeticion) {
        const int32_t tipo = SortearTipo();
        ultimo = TPedido{tipo, Azar(std::max(rango, 0))};
    }
    return ultimo;
}

// A null list becomes an empty one, so ObtenerPedido can dereference pedidos and returns nullopt
// from the first call.
TPedidosDeArchivo::TPedidosDeArchivo(int32_t rango, std::shared_ptr<std::vector<TPedido>> lista)
    : TGeneradorPedidos(rango, 0.0, 0.0),
      pedidos(lista ? std::move(lista) : std::make_shared<std::vector<TPedido>>()) {}

std::optional<TPedido> TPedidosDeArchivo::ObtenerPedido() {
    if (indice < 0 || static_cast<size_t>(indice) >= pedidos->size()) return std::nullopt;
    TPedido& entrada = (*pedidos)[static_cast<size_t>(indice)];
    entrada.direccion = Reducir(entrada.direccion);
    ++indice;
    return entrada;
}

std::unique_ptr<TGeneradorPedidos> CrearGenerador(const ParametrosGenerador& p, int32_t rango,
                                                  std::shared_ptr<std::vector<TPedido>> pedidos) {
    switch (p.modo) {
        case ModoGenerador::Archivo:
            return std::make_unique<TPedidosDeArchivo>(rango, std::move(pedidos));
        case ModoGenerador::Secuenciales:
            return std::make_unique<TPedidosSecuenciales>(
                rango, p.proporcionCodigo, p.proporcionLectura, p.inicio, p.incremento);
        case ModoGenerador::Repeticiones:
            return std::make_unique<TPedidosConRepeticion>(
                rango, p.proporcionCodigo, p.proporcionLectura, p.proporcionRepeticion);
        // Leaves the switch so that the return below also covers a value outside the enumeration.
        case ModoGenerador::Azar:
            break;
    }
    return std::make_unique<TPedidosAlAzar>(rango, p.proporcionCodigo, p.proporcionLectura);
}

}  // namespace piramide
