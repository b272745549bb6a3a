// Measures as a person reads them in the experiment windows and the command's comparison table:
// a fixed number of decimals, so the noise of floating-point sums (38.7750000000001) never shows,
// and a plot's value axis that does not turn a rounding difference into a steep rise. Files of
// data (CSV, jsonl) keep every digit.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace piramide {

// Decimals of a measure shown to be read: cycles and percentages alike.
inline constexpr int kDecimalesMedida = 3;

// valor with kDecimalesMedida decimals and separador before them ("5261.237", "38,775");
// "" for a value that is not finite.
std::string textoMedida(double valor, char separador);

// The value axis of a plot of measures that are never negative (times, counts, rates): from zero,
// so the curves keep their proportions and a difference in the last decimals stays flat, up to
// a little above the largest value. Each series' first points can be left out of the top
// (desdePunto, a fraction of the series): a running mean starts at the cost of the first miss,
// thousands of cycles above where it settles, and would flatten every curve against the floor.
// Negative values lower the bottom to them. (0, 1) for no values.
std::pair<double, double> rangoEjeMedidas(const std::vector<std::vector<double>>& series,
                                          double desdePunto = 0.0);

}  // namespace piramide
