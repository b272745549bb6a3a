// The tables of the inspection windows: a row per entry or event, read-only, chosen whole, one at
// a time, and as many rows as a level or a timeline holds without measuring any of them.
#pragma once

class QTableView;

namespace piramide {

// Rows chosen whole and one at a time, never edited, never wrapped; Tab leaves the table for the
// next control and the arrows move inside it; no row header (the model's columns number the
// rows), and every row as tall as the font, so a million rows scroll at once.
void prepararTablaDeFilas(QTableView& tabla);

}  // namespace piramide
