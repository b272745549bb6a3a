// TGrafico: a plot of plain data (each series a name and its points, or a name and one value per
// category) drawn with Qt Charts, with a legend, axes titled with their units and three buttons
// that export it: the picture as PNG or SVG and the numbers as CSV. The experiment windows show
// their runs, sweeps and comparisons with it.
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QChart;
class QChartView;
class QPushButton;

namespace piramide {

class TDialogos;

// One line: its name in the legend and its points in the order they are joined; or, with
// soloPuntos, marks at its points that nothing joins (the knees of curves, say).
struct SerieGrafico {
    QString nombre;
    std::vector<QPointF> puntos;
    bool soloPuntos = false;
};

// One part of every stacked bar: its name in the legend and its value in each category, in the
// categories' order.
struct BarrasGrafico {
    QString nombre;
    std::vector<double> valores;
};

enum class EscalaX {
    Lineal,
    Log2,  // for values that double from point to point (sizes, associativities)
};

// The axes: their titles say the magnitude and its unit, "Tiempo medio de acceso (ns)".
struct EjesGrafico {
    EjesGrafico() = default;
    EjesGrafico(QString tituloX, QString tituloY, EscalaX escalaX = EscalaX::Lineal)
        : x(std::move(tituloX)), y(std::move(tituloY)), escala(escalaX) {}

    QString x;
    QString y;
    EscalaX escala = EscalaX::Lineal;  // of the X axis of lines; bars have categories there
    std::optional<std::pair<double, double>> rangoY;  // nothing: the data's own range
};

class TGrafico final : public QWidget {
    Q_OBJECT

  public:
    // nombre is the widget's objectName; its buttons are nombre + "Png", "Svg" and "Csv", so
    // that a window may hold several plots. The dialogs ask for the exports' files and say why
    // one failed; they outlive the widget.
    TGrafico(TDialogos& dialogos, const QString& nombre, QWidget* padre = nullptr);
    ~TGrafico() override;

    // Replaces what the plot shows by these lines. On a log2 axis a point whose x is not above
    // zero cannot be drawn and is left out (of the picture and of the CSV).
    void mostrarLineas(const QString& titulo, const EjesGrafico& ejes,
                       std::vector<SerieGrafico> series);
    // Replaces what the plot shows by bars, one per category, each stacking the parts' values
    // in the order given. A part with fewer values than categories counts zero in the rest.
    void mostrarBarrasApiladas(const QString& titulo, const QStringList& categorias,
                               const EjesGrafico& ejes, std::vector<BarrasGrafico> partes);
    // Nothing to show: an empty plot whose title says why.
    void vaciar(const QString& aviso);

    // Whether there is anything to show or export.
    bool vacio() const { return series_.empty() && partes_.empty(); }
    QChart& grafico() const { return *grafico_; }

    // The numbers shown, one row per point (serie, x, y) or per bar part (serie, categoria,
    // valor), under a header with the axes' titles; numbers as short as they read back exactly.
    std::string textoCsv() const;

    // Ask for a file and write the plot to it; padre owns the dialogs. Whether it was written;
    // an empty plot is refused with a message and writes nothing.
    bool exportarPng(QWidget* padre);
    bool exportarSvg(QWidget* padre);
    bool exportarCsv(QWidget* padre);

  private:
    // The new chart replaces the one shown: the view owns it, and the old one is deleted.
    void reemplazar(QChart* nuevo, const QString& titulo);
    // The file to write to, once the plot is known to have something to export.
    std::optional<QString> pedirArchivo(QWidget* padre, const char* filtro, const char* sufijo);
    bool informar(QWidget* padre, const std::optional<std::string>& error);
    // The vertical axis' title at the default font or smaller, down to a size still read, so that
    // it fits along the plot's height; the whole title is the view's tooltip when even that is
    // too long (the chart then cuts it).
    void ajustarTituloY();
    // The size pictures are drawn at: the view's own when shown, otherwise a page-like size.
    QSize tamanoImagen() const;

    TDialogos& dialogos_;
    QChartView* vista_;
    QChart* grafico_;  // owned by vista_
    EjesGrafico ejes_;
    std::vector<SerieGrafico> series_;
    QStringList categorias_;
    std::vector<BarrasGrafico> partes_;
    qreal puntosTituloY_ = 0.0;  // the vertical title's size before ajustarTituloY; 0: not read
};

}  // namespace piramide
