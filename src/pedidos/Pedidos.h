// CPU requests and the four request generators. Exactly one generator is active at a time; every
// assembly replaces it, and building any of them reseeds the shared random source from the clock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace piramide {

// The request generator the configuration selects.
enum class ModoGenerador { Azar, Archivo, Secuenciales, Repeticiones };

struct TPedido {
    int32_t tipo = 1;       // 1 read of code, 2 read of data, anything else a write of data
    int32_t direccion = 0;  // word address

    bool operator==(const TPedido&) const = default;
};

// The request-kind list of the main page, in its order; kind 1, 2 and 3 are its positions.
inline constexpr std::string_view kLecturaCacheCodigo = "Lectura a Cache Código";
inline constexpr std::string_view kLecturaCacheDatos = "Lectura a Cache Datos";
inline constexpr std::string_view kEscrituraCacheDatos = "Escritura a Cache Datos";
const std::vector<std::string_view>& opcionesTipoPedido();
// The list text for a kind: 1 and 2 their reads, every other kind the write.
std::string_view textoTipoPedido(int32_t tipo);
// The kind for a list text (1, 2 or 3); nullopt when the text is none of the three items.
std::optional<int32_t> tipoDeTexto(std::string_view texto);

class TGeneradorPedidos {
  public:
    TGeneradorPedidos(int32_t rango, double proporcionCodigo, double proporcionLectura);
    virtual ~TGeneradorPedidos() = default;
    TGeneradorPedidos(const TGeneradorPedidos&) = delete;
    TGeneradorPedidos& operator=(const TGeneradorPedidos&) = delete;

    // The next request; nullopt only from the file generator past its last entry.
    virtual std::optional<TPedido> ObtenerPedido() = 0;

    int32_t rango;             // addresses produced lie in 0 .. rango - 1
    double proporcionCodigo;   // share of requests for the code cache, 0.0 to 1.0
    double proporcionLectura;  // share of reads among data requests, 0.0 to 1.0

  protected:
    // Kind draw: one real, and a second one only for a data request.
    int32_t SortearTipo() const;
    // valor mod rango, always within 0 .. rango - 1 (0 when rango is below 1).
    int32_t Reducir(int64_t valor) const;
};

class TPedidosAlAzar final : public TGeneradorPedidos {
  public:
    TPedidosAlAzar(int32_t rango, double proporcionCodigo, double proporcionLectura);
    // Addresses from Azar(rango - 1): the last word is never produced.
    std::optional<TPedido> ObtenerPedido() override;
};

class TPedidosSecuenciales final : public TGeneradorPedidos {
  public:
    TPedidosSecuenciales(int32_t rango, double proporcionCodigo, double proporcionLectura,
                         int32_t inicio, int32_t incremento);
    // (actual + incremento) mod rango, so the first request is at inicio + incremento.
    std::optional<TPedido> ObtenerPedido() override;

    int32_t actual;
    int32_t incremento;
};

class TPedidosConRepeticion final : public TGeneradorPedidos {
  public:
    TPedidosConRepeticion(int32_t rango, double proporcionCodigo, double proporcionLectura,
                          double proporcionRepeticion);
    // Gives ultimo again unless the repetition draw exceeds proporcionRepeticion.
    std::optional<TPedido> ObtenerPedido() override;

    TPedido ultimo;  // starts as a read of code at 34 (reduced into a range of 34 or fewer words)
    double proporcionRepeticion;
};

class TPedidosDeArchivo final : public TGeneradorPedidos {
  public:
    // Shares the list: opening another file replaces the session's list, while this generator
    // goes on with the one it was built over until the next assembly.
    TPedidosDeArchivo(int32_t rango, std::shared_ptr<std::vector<TPedido>> pedidos);
    // The next entry, its address reduced mod rango and stored back; nullopt past the end.
    std::optional<TPedido> ObtenerPedido() override;

    std::shared_ptr<std::vector<TPedido>> pedidos;
    int32_t indice = 0;
};

// What assembly reads from the request-generator page.
struct ParametrosGenerador {
    ModoGenerador modo = ModoGenerador::Azar;
    double proporcionCodigo = 0.1;
    double proporcionLectura = 0.9;
    double proporcionRepeticion = 0.5;
    int32_t inicio = 0;
    int32_t incremento = 5;
};

// The one table from the selected mode to the generator class.
std::unique_ptr<TGeneradorPedidos> CrearGenerador(const ParametrosGenerador& parametros,
                                                  int32_t rango,
                                                  std::shared_ptr<std::vector<TPedido>> pedidos);

}  // namespace piramide
