// The progress bar: drawn in place at each new whole percentage, cut by other messages, silent
// with nothing to measure.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "cli/Progreso.h"

namespace piramide {
namespace {

// The search resumes one character after each match, so overlapping matches are counted too.
size_t veces(const std::string& texto, const std::string& pieza) {
    size_t n = 0;
    for (size_t i = texto.find(pieza); i != std::string::npos; i = texto.find(pieza, i + 1)) ++n;
    return n;
}

struct CasoBarra {
    uint64_t total;
    uint64_t paso;
    size_t dibujos;  // whole percentages reached
};

class Barra : public testing::TestWithParam<CasoBarra> {};

TEST_P(Barra, SeDibujaUnaVezPorPorcentaje) {
    std::ostringstream salida;
    TProgreso progreso(salida, GetParam().total, "Procesando pedidos");
    progreso.avanzar(0);
    uint64_t hecho = 0;
    while (hecho < GetParam().total) {
        // The remaining amount is compared with the step before adding, so hecho lands exactly on
        // the total and the sum cannot overflow, even with a total of UINT64_MAX.
        hecho =
            GetParam().total - hecho < GetParam().paso ? GetParam().total : hecho + GetParam().paso;
        progreso.avanzar(hecho);
    }
    progreso.terminar();
    const std::string s = salida.str();
    EXPECT_EQ(veces(s, "\r"), GetParam().dibujos);
    EXPECT_EQ(s.rfind("\rProcesando pedidos [", 0), 0u);
    EXPECT_EQ(veces(s, "\n"), 1u);
    const std::string lleno = "[" + std::string(40, '#') + "] 100 %\n";
    EXPECT_EQ(s.substr(s.size() - lleno.size()), lleno);
    EXPECT_NE(s.find("]   0 %"), std::string::npos);
}

// The count includes the draw at 0 %: a total of 7 in steps of 1 gives 8, and 1000 in steps of 250
// gives 0, 25, 50, 75 and 100. UINT64_MAX / 7 leaves a remainder of 1, so the seventh step ends
// one short of the total. It must already show 100 %, and the eighth step then adds no draw.
INSTANTIATE_TEST_SUITE_P(Casos, Barra,
                         testing::Values(CasoBarra{1, 1, 2}, CasoBarra{7, 1, 8},
                                         CasoBarra{100, 1, 101}, CasoBarra{1000, 1, 101},
                                         CasoBarra{12345, 1, 101}, CasoBarra{1000000, 4096, 101},
                                         // Steps that jump over percentages draw only those hit.
                                         CasoBarra{1000, 250, 5},
                                         CasoBarra{UINT64_MAX, UINT64_MAX / 7, 8}));

TEST(Barra, CadaPorcentajeAparecePorOrden) {
    std::ostringstream salida;
    TProgreso progreso(salida, 250, "X");
    for (uint64_t i = 0; i <= 250; ++i) progreso.avanzar(i);
    progreso.terminar();
    const std::string s = salida.str();
    size_t desde = 0;
    for (int p = 0; p <= 100; ++p) {
        // The number is padded to three columns, so the bar keeps its width as it is redrawn in
        // place. Each search starts at the previous match, which makes the order count.
        const std::string pieza = (p < 10 ? "  " : p < 100 ? " " : "") + std::to_string(p) + " %";
        const size_t en = s.find("] " + pieza, desde);
        ASSERT_NE(en, std::string::npos) << p;
        desde = en;
    }
    // At 10 % the bar has 4 of its 40 cells filled.
    EXPECT_NE(s.find("\rX [####" + std::string(36, ' ') + "]  10 %"), std::string::npos);
}

// With a total of 0 there is no percentage to work out, so no call may write, not even the line
// breaks of cortar() and terminar().
TEST(Barra, SinTotalNoEscribeNada) {
    std::ostringstream salida;
    TProgreso progreso(salida, 0, "Procesando pedidos");
    progreso.avanzar(0);
    progreso.avanzar(5);
    progreso.cortar();
    progreso.terminar();
    EXPECT_EQ(salida.str(), "");
}

TEST(Barra, UnMensajeCortaLaLineaYLaBarraSigueDebajo) {
    std::ostringstream salida;
    TProgreso progreso(salida, 4, "P");
    progreso.avanzar(0);
    progreso.avanzar(1);
    // cortar() ends the bar's line, so the message starts on a line of its own. It also makes the
    // next avanzar() draw even though the percentage has not changed.
    progreso.cortar();
    salida << "aviso\n";
    progreso.avanzar(1);  // the same percentage, drawn again below the message
    // Only 1 of 4 was reached, which is 25 % or 10 cells. terminar() draws the full bar by itself
    // and then ends the line.
    progreso.terminar();
    const std::string vacia(40, ' ');
    EXPECT_EQ(salida.str(), "\rP [" + vacia + "]   0 %\rP [" + std::string(10, '#') +
                                std::string(30, ' ') + "]  25 %\naviso\n\rP [" +
                                std::string(10, '#') + std::string(30, ' ') + "]  25 %\rP [" +
                                std::string(40, '#') + "] 100 %\n");
}

}  // namespace
}  // namespace piramide
