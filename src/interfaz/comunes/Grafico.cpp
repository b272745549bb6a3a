/*
 * Turns plain series or bars into a Qt chart, shows it in a view and exports it as a picture or as
 * numbers. Each show method builds a fresh chart with its axes, hands it to reemplazar, then
 * stores the axes and fits the vertical title, in that order, because the fitting reads both the
 * new chart and the stored title. The data drawn is kept beside the chart, so the CSV comes from
 * the numbers while PNG and SVG render the view. The exports share one path: ask for a file, build
 * the content in memory, write it in one call and report an error.
 */
#include "interfaz/comunes/Grafico.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "archivos/EscrituraSegura.h"
#include "interfaz/comunes/Dialogos.h"
#include "interfaz/comunes/FuentesSvg.h"
#include "interfaz/comunes/Textos.h"
#include "interfaz/comunes/TiposArchivo.h"
#include "sesion/Csv.h"
#include "sesion/VistaCorrida.h"

namespace piramide {

namespace {

// The session layer's axis: round ends, their ticks and the decimals that tell one from the next,
// written out, never as 1e+07 (a run's 10000000 requests).
QValueAxis* ejeValores(const QString& titulo, std::pair<double, double> limites) {
    auto* eje = new QValueAxis;
    eje->setTitleText(titulo);
    const TEjeValores valores = ejeDeValores(limites.first, limites.second);
    eje->setRange(valores.minimo, valores.maximo);
    eje->setTickCount(valores.marcas);
    // Only %1 is replaced, so 2 decimals give the printf format "%.2f".
    eje->setLabelFormat(QStringLiteral("%.%1f").arg(valores.decimales));
    return eje;
}

// Powers of two around the values, so the axis' ticks fall on them.
QLogValueAxis* ejeLog2(const QString& titulo, std::pair<double, double> limites) {
    auto* eje = new QLogValueAxis;
    eje->setTitleText(titulo);
    eje->setBase(2.0);
    eje->setLabelFormat(QStringLiteral("%g"));
    // The qualified name reaches the session layer's function of two numbers; unqualified, the
    // name would find only the function being defined here, which hides it.
    const auto [menor, mayor] = piramide::ejeLog2(limites.first, limites.second);
    eje->setRange(menor, mayor);
    return eje;
}

// Borrows the bytes without copying them, so the array must stay alive and unchanged while the
// view is in use.
std::string_view vistaDe(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

QPushButton* botonExportar(const QString& nombre, const QString& texto, QWidget* padre) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setAccessibleName(texto);
    return boton;
}

}  // namespace

// The chart pointer stays null until the call to vaciar at the end, which installs the first
// chart; nothing before that may use it.
TGrafico::TGrafico(TDialogos& dialogos, const QString& nombre, QWidget* padre)
    : QWidget(padre), dialogos_(dialogos), vista_(new QChartView(this)), grafico_(nullptr) {
    setObjectName(nombre);
    vista_->setObjectName(nombre + QStringLiteral("Vista"));
    vista_->setRenderHint(QPainter::Antialiasing);
    vista_->setMinimumSize(320, 220);
    auto* png =
        botonExportar(nombre + QStringLiteral("Png"), QStringLiteral("Exportar PNG…"), this);
    auto* svg =
        botonExportar(nombre + QStringLiteral("Svg"), QStringLiteral("Exportar SVG…"), this);
    auto* csv =
        botonExportar(nombre + QStringLiteral("Csv"), QStringLiteral("Exportar CSV…"), this);
    // The third argument ties the connection to this widget's life; the captured one serves as
    // parent of the dialogs.
    connect(png, &QPushButton::clicked, this, [this] { exportarPng(this); });
    connect(svg, &QPushButton::clicked, this, [this] { exportarSvg(this); });
    connect(csv, &QPushButton::clicked, this, [this] { exportarCsv(this); });
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(png);
    botones->addWidget(svg);
    botones->addWidget(csv);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(vista_, 1);
    columna->addLayout(botones);
    vaciar(QStringLiteral("Sin datos"));
}

TGrafico::~TGrafico() = default;

// Takes a chart that already has its series and axes. Callers set ejes_ afterwards and then call
// ajustarTituloY themselves, since the connection made here only reacts to later changes of the
// plot area.
void TGrafico::reemplazar(QChart* nuevo, const QString& titulo) {
    nuevo->setTitle(titulo);
    nuevo->legend()->setAlignment(Qt::AlignBottom);
    nuevo->legend()->setVisible(true);
    // The view takes the new chart but only lets go of the one it showed (its own first one
    // included), which is then ours to delete.
    QChart* anterior = vista_->chart();
    // The swap comes before the delete, so the view never holds a deleted chart.
    vista_->setChart(nuevo);
    delete anterior;
    grafico_ = nuevo;
    vista_->setAccessibleName(titulo);
    vista_->setToolTip(QString());
    // The new chart brings its own title font, so the size remembered from the last one is
    // forgotten and read again.
    puntosTituloY_ = 0.0;
    connect(nuevo, &QChart::plotAreaChanged, this, &TGrafico::ajustarTituloY);
}

void TGrafico::ajustarTituloY() {
    constexpr qreal kPuntosMinimos = 8.0;
    // Starts from the whole title in ejes_, because the axis may already hold one broken into
    // lines by an earlier call.
    const QString titulo = ejes_.y;
    const qreal largo = grafico_->plotArea().height();
    // A chart not laid out yet has no height to fit into; the negated comparison also stops on a
    // NaN.
    if (titulo.isEmpty() || !(largo > 0.0)) return;
    for (QAbstractAxis* eje : grafico_->axes(Qt::Vertical)) {
        QFont fuente = eje->titleFont();
        // Read once per chart: later calls start from this size and not from a reduced one, so the
        // title grows back when the window does.
        if (!(puntosTituloY_ > 0.0)) puntosTituloY_ = fuente.pointSizeF();  // the theme's own
        fuente.setPointSizeF(std::max(puntosTituloY_, kPuntosMinimos));
        // Shrinks by half points and stops at the minimum exactly: from 9 it tries 8.5 and then 8.
        while (fuente.pointSizeF() > kPuntosMinimos &&
               QFontMetricsF(fuente).horizontalAdvance(titulo) > largo) {
            fuente.setPointSizeF(std::max(kPuntosMinimos, fuente.pointSizeF() - 0.5));
        }
        // Still too long: one line per run of words that fits, as many as it takes.
        const QFontMetricsF medidas(fuente);
        QStringList lineas;
        // Fills each line greedily. With room for 12 characters of equal width, "Tiempo medio de
        // acceso (ns)" becomes "Tiempo medio", "de acceso" and "(ns)".
        for (const QString& palabra : titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!lineas.isEmpty() &&
                medidas.horizontalAdvance(lineas.back() + QLatin1Char(' ') + palabra) <= largo) {
                lineas.back() += QLatin1Char(' ') + palabra;
            } else {
                lineas << palabra;
            }
        }
        bool cabe = true;
        for (QString& linea : lineas) {
            // Measured before escaping, which lengthens the text ("&" becomes "&amp;"). It turns
            // false only when a single word is longer than the axis, as words are joined only if
            // they fit.
            cabe = cabe && medidas.horizontalAdvance(linea) <= largo;
            // The lines are joined with a br tag, so a "<" in the title must not be read as
            // markup.
            linea = linea.toHtmlEscaped();
        }
        const QString texto = lineas.size() <= 1 ? titulo : lineas.join(QStringLiteral("<br>"));
        // A new font or text can change the layout and emit plotAreaChanged, which calls this
        // method again; setting them only when they differ ends that recursion.
        if (eje->titleFont() != fuente) eje->setTitleFont(fuente);
        if (eje->titleText() != texto) eje->setTitleText(texto);
        vista_->setToolTip(cabe ? QString() : titulo);
    }
}

// Clearing both kinds of data makes vacio() true, so the exports refuse; with the axes cleared
// too, ajustarTituloY returns at once on the empty title.
void TGrafico::vaciar(const QString& aviso) {
    series_.clear();
    categorias_.clear();
    partes_.clear();
    ejes_ = {};
    reemplazar(new QChart, aviso);
}

void TGrafico::mostrarLineas(const QString& titulo, const EjesGrafico& ejes,
                             std::vector<SerieGrafico> series) {
    const bool log2 = ejes.escala == EscalaX::Log2;
    std::vector<double> xs;
    std::vector<double> ys;
    for (SerieGrafico& serie : series) {
        // Filters the copy that is later stored, so picture and CSV hold the same points. The
        // negated test drops a NaN x as well as zero and negatives.
        if (log2) std::erase_if(serie.puntos, [](const QPointF& p) { return !(p.x() > 0.0); });
        for (const QPointF& p : serie.puntos) {
            xs.push_back(p.x());
            ys.push_back(p.y());
        }
    }
    auto* nuevo = new QChart;
    // A logarithmic axis needs limits above zero; when no point is left, a linear one takes its
    // place.
    QAbstractAxis* ejeX = log2 && !xs.empty()
                              ? static_cast<QAbstractAxis*>(ejeLog2(ejes.x, rangoDeValores(xs)))
                              : ejeValores(ejes.x, rangoDeValores(xs));
    QValueAxis* ejeY = ejeValores(ejes.y, ejes.rangoY.value_or(rangoDeValores(ys)));
    // ejeValores rounds the ends outwards, so a range asked for is set again exactly; the tick
    // count and label format stay.
    if (ejes.rangoY) ejeY->setRange(ejes.rangoY->first, ejes.rangoY->second);
    nuevo->addAxis(ejeX, Qt::AlignBottom);
    nuevo->addAxis(ejeY, Qt::AlignLeft);
    for (const SerieGrafico& serie : series) {
        QXYSeries* linea = nullptr;
        if (serie.soloPuntos) {
            auto* marcas = new QScatterSeries;
            marcas->setMarkerSize(11.0);
            linea = marcas;
        } else {
            linea = new QLineSeries;
            if (log2) linea->setPointsVisible(true);
        }
        linea->setName(serie.nombre);
        linea->replace(QList<QPointF>(serie.puntos.begin(), serie.puntos.end()));
        // The series must be in the chart before its axes are attached; the chart then owns both.
        nuevo->addSeries(linea);
        linea->attachAxis(ejeX);
        linea->attachAxis(ejeY);
    }
    reemplazar(nuevo, titulo);
    ejes_ = ejes;
    ajustarTituloY();
    // Moved only now, after the chart has copied the points. Clearing the bars below keeps
    // textoCsv from writing an earlier plot's rows.
    series_ = std::move(series);
    categorias_.clear();
    partes_.clear();
}

void TGrafico::mostrarBarrasApiladas(const QString& titulo, const QStringList& categorias,
                                     const EjesGrafico& ejes, std::vector<BarrasGrafico> partes) {
    const auto cantidad = static_cast<size_t>(categorias.size());
    // Pads short parts and cuts long ones: for two categories, {5} becomes {5, 0} and {5, 1, 9}
    // becomes {5, 1}. The indexing by category here and in textoCsv relies on it.
    for (BarrasGrafico& parte : partes) parte.valores.resize(cantidad, 0.0);
    // The stack's height in each category sets the axis, from zero.
    std::vector<double> alturas{0.0};
    for (size_t c = 0; c < cantidad; ++c) {
        // Positive and negative values pile up on opposite sides of zero, so they are summed
        // apart: 3, -1 and 4 reach up to 7 and down to -1.
        double arriba = 0.0;
        double abajo = 0.0;
        for (const BarrasGrafico& parte : partes) {
            (parte.valores[c] >= 0.0 ? arriba : abajo) += parte.valores[c];
        }
        alturas.push_back(arriba);
        alturas.push_back(abajo);
    }
    auto* nuevo = new QChart;
    auto* barras = new QStackedBarSeries;
    for (const BarrasGrafico& parte : partes) {
        auto* conjunto = new QBarSet(parte.nombre);
        for (const double v : parte.valores) conjunto->append(v);
        barras->append(conjunto);
    }
    nuevo->addSeries(barras);
    auto* ejeX = new QBarCategoryAxis;
    ejeX->setTitleText(ejes.x);
    ejeX->append(categorias);
    QValueAxis* ejeY = ejeValores(ejes.y, ejes.rangoY.value_or(rangoDeValores(alturas)));
    if (ejes.rangoY) ejeY->setRange(ejes.rangoY->first, ejes.rangoY->second);
    nuevo->addAxis(ejeX, Qt::AlignBottom);
    nuevo->addAxis(ejeY, Qt::AlignLeft);
    barras->attachAxis(ejeX);
    barras->attachAxis(ejeY);
    reemplazar(nuevo, titulo);
    ejes_ = ejes;
    ajustarTituloY();
    series_.clear();
    categorias_ = categorias;
    partes_ = std::move(partes);
}

// At most one of the two loops writes rows, since showing one kind of data clears the other; an
// empty plot gives just the header.
std::string TGrafico::textoCsv() const {
    std::string texto;
    const std::string x = deQt(ejes_.x);
    const std::string y = deQt(ejes_.y);
    agregarFilaCsv(texto, {"serie", x, y});
    for (const SerieGrafico& serie : series_) {
        const std::string nombre = deQt(serie.nombre);
        for (const QPointF& p : serie.puntos) {
            agregarFilaCsv(texto, {nombre, numeroCsv(p.x()), numeroCsv(p.y())});
        }
    }
    for (const BarrasGrafico& parte : partes_) {
        const std::string nombre = deQt(parte.nombre);
        for (qsizetype c = 0; c < categorias_.size(); ++c) {
            agregarFilaCsv(texto, {nombre, deQt(categorias_[c]),
                                   numeroCsv(parte.valores[static_cast<size_t>(c)])});
        }
    }
    return texto;
}

// nullopt means either an empty plot, already explained by a message, or a cancelled dialog; the
// exports return false for both without saying more.
std::optional<QString> TGrafico::pedirArchivo(QWidget* padre, const char* filtro,
                                              const char* sufijo) {
    if (vacio()) {
        dialogos_.mensaje(padre,
                          QStringLiteral("No hay gráfico que exportar: todavía no hay datos"));
        return std::nullopt;
    }
    // "GraficoBarrido" offers "grafico-barrido.png".
    QString sugerido = objectName();
    // Puts a hyphen before a capital that follows a small letter, so a run of capitals stays
    // together. It must run before toLower, which removes the capitals it looks for.
    sugerido.replace(QRegularExpression(QStringLiteral("(?<=[a-z])([A-Z])")),
                     QStringLiteral("-\\1"));
    sugerido = sugerido.toLower() + QLatin1Char('.') + QString::fromUtf8(sufijo);
    return dialogos_.guardarArchivo(padre, QString::fromUtf8(filtro), QString::fromUtf8(sufijo),
                                    sugerido);
}

bool TGrafico::informar(QWidget* padre, const std::optional<std::string>& error) {
    if (error) dialogos_.mensaje(padre, aQt(*error));
    return !error;
}

// A view that is not visible may never have been given a useful size by its layout.
QSize TGrafico::tamanoImagen() const {
    return vista_->isVisible() ? vista_->size() : QSize(1000, 650);
}

bool TGrafico::exportarPng(QWidget* padre) {
    const auto ruta = pedirArchivo(padre, kFiltroPng, "png");
    if (!ruta) return false;
    const QSize tamano = tamanoImagen();
    // Gives the hidden view the picture's proportions, since render scales the view's area into
    // the image.
    if (!vista_->isVisible()) vista_->resize(tamano);
    QImage imagen(tamano, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    imagen.fill(Qt::white);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing);
        vista_->render(&pintor);
    }
    QByteArray bytes;
    QBuffer bufer(&bytes);
    bufer.open(QIODevice::WriteOnly);
    QImageWriter(&bufer, "png").write(imagen);
    return informar(padre, escribirArchivoSeguro(rutaLocal(*ruta), vistaDe(bytes)));
}

bool TGrafico::exportarSvg(QWidget* padre) {
    const auto ruta = pedirArchivo(padre, kFiltroSvg, "svg");
    if (!ruta) return false;
    const QSize tamano = tamanoImagen();
    if (!vista_->isVisible()) vista_->resize(tamano);
    QByteArray bytes;
    QBuffer bufer(&bytes);
    bufer.open(QIODevice::WriteOnly);
    QSvgGenerator generador;
    generador.setOutputDevice(&bufer);
    generador.setSize(tamano);
    // Matching the view box to the size makes one drawing unit one pixel.
    generador.setViewBox(QRect(QPoint(0, 0), tamano));
    generador.setTitle(grafico_->title());
    {
        // The generator completes the document when its painter ends, so the block must close
        // before the bytes are read.
        QPainter pintor(&generador);
        vista_->render(&pintor);
    }
    // Qt names only the face it drew with, which other systems may lack.
    bytes = conFamiliasComunes(bytes);
    return informar(padre, escribirArchivoSeguro(rutaLocal(*ruta), vistaDe(bytes)));
}

// Needs no rendering, so the view's size and visibility do not matter here.
bool TGrafico::exportarCsv(QWidget* padre) {
    const auto ruta = pedirArchivo(padre, kFiltroCsv, "csv");
    if (!ruta) return false;
    return informar(padre, escribirArchivoSeguro(rutaLocal(*ruta), textoCsv()));
}

}  // namespace piramide
