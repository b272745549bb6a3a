#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CuentasNivel.h"
#include "cli/Salida.h"

namespace piramide {

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kTrozo = size_t{1} << 16;  // bytes of output gathered before each write

Json arreglo(const TDescriptor& e) {
    return Json::array({e.solicitante, e.nivel, e.operacion, e.descripcion, e.accion, e.ciclos});
}

// The text with every run of decimal digits replaced by its value plus incremento; nothing when
// a run does not fit in 64 bits.
std::optional<std::string> avanzarNumeros(std::string_view texto, int64_t incremento) {
    std::string resultado;
    for (size_t i = 0; i < texto.size();) {
        if (texto[i] < '0' || texto[i] > '9') {
            resultado += texto[i++];
            continue;
        }
        int64_t valor = 0;
        const auto [fin, error] =
            std::from_chars(texto.data() + i, texto.data() + texto.size(), valor);
        if (error != std::errc{}) return std::nullopt;
        resultado += std::to_string(valor + incremento);
        i = static_cast<size_t>(fin - texto.data());
    }
    return resultado;
}

// The events of a stretch's first repetition, as arrays, when every repetition r is them with each
// number of their descriptions grown by r x paso; checked on the second and the last repetition,
// so what a reader expands is exactly what the events hold.
std::optional<Json> grupoRegular(const TLineaTiempo& linea, const TTramoEventos& tramo) {
    std::vector<TDescriptor> grupo;
    for (int32_t j = 0; j < tramo.eventosGrupo; ++j) {
        grupo.push_back(linea.evento(tramo.primerEvento + j));
    }
    for (const int64_t r : {int64_t{1}, tramo.repeticiones - 1}) {
        for (int32_t j = 0; j < tramo.eventosGrupo; ++j) {
            TDescriptor esperado = grupo[static_cast<size_t>(j)];
            auto descripcion = avanzarNumeros(esperado.descripcion, r * tramo.paso);
            if (!descripcion) return std::nullopt;
            esperado.descripcion = std::move(*descripcion);
            if (arreglo(esperado) !=
                arreglo(linea.evento(tramo.primerEvento + r * tramo.eventosGrupo + j))) {
                return std::nullopt;
            }
        }
    }
    Json eventos = Json::array();
    for (const TDescriptor& e : grupo) eventos.push_back(arreglo(e));
    return eventos;
}

// One object per cache miss of the request, in order; who evicted the block only when someone did.
Json causas(const std::vector<TCausaFallo>& causasPedido) {
    Json lista = Json::array();
    for (const TCausaFallo& c : causasPedido) {
        Json causa;
        causa["nivel"] = kNivelesSalida[static_cast<size_t>(c.nivel)].nombre;
        causa["bloque"] = c.bloque;
        causa["causa"] = claveCausa(c.tipo);
        if (c.desalojado()) {
            causa["desalojadoPor"] = c.desalojadoPor;
            causa["bloqueQueEntro"] = c.bloqueQueEntro;
        }
        lista.push_back(std::move(causa));
    }
    return lista;
}

class TSalidaJsonl final : public TSalida {
  public:
    TSalidaJsonl(std::ostream& salida, bool tramos) : salida_(salida), tramos_(tramos) {}

    void ensamblado(const TSesion& sesion) override {
        const TResultados& r = sesion.resultados();
        Json datos;
        datos["rangoDirecciones"] = sesion.rangoDirecciones();
        datos["EFalloL2"] = r.EFalloL2;
        datos["EFalloRAM"] = r.EFalloRAM;
        datos["EFalloDisco"] = r.EFalloDisco;
        datos["EVelocidadRAM"] = r.EVelocidadRAM;
        datos["EVelocidadDisco"] = r.EVelocidadDisco;
        escribir(Json{{"ensamblado", datos}});
    }

    bool necesitaEventos() const override { return true; }
    bool escribePorPedido() const override { return true; }

    // Written piece by piece, event by event, as the whole object would be dumped: a timeline
    // of millions of events never has all its texts in memory at once. With tramos_, a stretch
    // of two or more repetitions is one element that describes them instead.
    void procesado(const TPedido& pedido, const TSesion& sesion) override {
        const TLineaTiempo& linea = *sesion.lineaTiempo();
        Json cabeza;
        cabeza["tipo"] = pedido.tipo;
        cabeza["direccion"] = pedido.direccion;
        cabeza["ciclos"] = linea.totalCiclos();
        std::string texto = volcar(cabeza);
        texto.pop_back();  // the closing brace
        texto += ",\"eventos\":[";
        bool primero = true;
        const auto separar = [&] {
            if (!primero) texto += ',';
            primero = false;
        };
        for (int64_t j = 0; j < linea.tramos(); ++j) {
            const TTramoEventos tramo = linea.tramo(j);
            const int64_t eventos = tramo.repeticiones * tramo.eventosGrupo;
            if (tramos_ && tramo.repeticiones > 1) {
                if (auto grupo = grupoRegular(linea, tramo)) {
                    Json datos;
                    datos["desde"] = tramo.primerEvento;
                    datos["repeticiones"] = tramo.repeticiones;
                    datos["paso"] = tramo.paso;
                    datos["ciclos"] = linea.ciclosAntes(tramo.primerEvento + eventos) -
                                      linea.ciclosAntes(tramo.primerEvento);
                    datos["grupo"] = std::move(*grupo);
                    separar();
                    texto += volcar(Json{{"tramo", datos}});
                    continue;
                }
            }
            for (int64_t i = tramo.primerEvento; i < tramo.primerEvento + eventos; ++i) {
                separar();
                texto += volcar(arreglo(linea.evento(i)));
                if (texto.size() >= kTrozo) {
                    salida_ << texto;
                    texto.clear();
                }
            }
        }
        const TResultados& r = sesion.resultados();
        Json cola;
        if (sesion.simulador().anotaCausas()) cola["causas"] = causas(sesion.causasPedido());
        cola["ETiempoAcceso"] = r.ETiempoAcceso;
        cola["EFrecuenciaL2"] = r.EFrecuenciaL2;
        cola["EFrecuenciaRAM"] = r.EFrecuenciaRAM;
        texto += "],";
        texto += volcar(cola).substr(1);  // without the opening brace
        salida_ << texto << '\n';
    }

    void rechazado(const TPedido& pedido, const std::string& mensaje) override {
        Json j;
        j["tipo"] = pedido.tipo;
        j["direccion"] = pedido.direccion;
        j["error"] = mensaje;
        escribir(j);
    }

    void sinPedido(const std::string& mensaje) override { escribir(Json{{"error", mensaje}}); }

    void resumen(const TSesion& sesion) override {
        const TSimulador& s = sesion.simulador();
        Json datos;
        datos["cantPedidos"] = s.cantPedidos();
        datos["accesosL2"] = s.accesosL2();
        datos["accesosRAM"] = s.accesosRAM();
        datos["tiempoMedio"] = s.tiempoMedio();
        Json niveles = Json::object();
        for (const auto& [nivel, nombre] : kNivelesSalida) {
            const EstadisticasNivel& e = s.estadisticas(nivel);
            Json cuentas = Json::object();
            for (const TCuentaNivel& c : kCuentasNivel) {
                if (seInforma(c, nivel, s.clasificaFallos())) cuentas[c.clave] = e.*c.cuenta;
            }
            niveles[nombre] = std::move(cuentas);
        }
        datos["niveles"] = std::move(niveles);
        escribir(Json{{"resumen", datos}});
    }

  private:
    static std::string volcar(const Json& valor) {
        // Texts from files are made valid UTF-8 before they get here; replace keeps a stray
        // byte from ever aborting the run.
        return valor.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    void escribir(const Json& objeto) { salida_ << volcar(objeto) << '\n'; }

    std::ostream& salida_;
    bool tramos_;
};

}  // namespace

std::unique_ptr<TSalida> crearSalidaJsonl(std::ostream& salida, bool tramos) {
    return std::make_unique<TSalidaJsonl>(salida, tramos);
}

}  // namespace piramide
