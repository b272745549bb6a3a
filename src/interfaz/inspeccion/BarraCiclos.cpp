/*
 * Turns a list of cycles per level into a painted bar and a legend built from the same figures.
 * mostrar() refills the parts, adds up their total and writes the legend, then asks the inner
 * strip to repaint; the strip keeps no copy and reads the owner's parts and total through a
 * reference when Qt paints it. Parts and total therefore have to change together. The constructor
 * creates both child widgets before its first call to mostrar(), which writes to them.
 */
#include "interfaz/inspeccion/BarraCiclos.h"

#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QVBoxLayout>

#include "interfaz/comunes/Textos.h"

namespace piramide {

namespace {

constexpr int kAltoFranja = 22;

}  // namespace

// The painted bar; the legend carries the same figures in words.
class TBarraCiclos::Franja final : public QWidget {
  public:
    explicit Franja(const TBarraCiclos& barra) : barra_(barra) {
        setMinimumHeight(kAltoFranja);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {300, kAltoFranja}; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // One pixel less on the right and bottom: drawRect() with a one-pixel pen draws its far
        // edges one pixel beyond the rectangle, and they would fall outside the widget.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.fillRect(r, palette().base());
        // A total of 0 (no request, or no cycles) would divide by zero below, so only the empty
        // outlined bar is drawn.
        if (barra_.total_ > 0) {
            // Each stretch ends where the running sum ends, so the widths add up to the bar.
            int64_t acumulado = 0;
            int x = r.left();
            for (const Parte& parte : barra_.partes_) {
                acumulado += parte.ciclos;
                // With r 299 pixels wide and parts of 30 and 70 cycles, the ends are 89 and 299.
                // Rounding each width by itself could leave a gap at the right. The product is
                // taken in double, so large cycle counts don't overflow.
                const int fin = r.left() + static_cast<int>(static_cast<double>(r.width()) *
                                                            static_cast<double>(acumulado) /
                                                            static_cast<double>(barra_.total_));
                p.fillRect(QRect(QPoint(x, r.top()), QPoint(fin, r.bottom())), parte.color);
                x = fin;
            }
        }
        // The outline goes last, over the stretches, which would otherwise cover it.
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(r);
    }

  private:
    const TBarraCiclos& barra_;
};

TBarraCiclos::TBarraCiclos(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("BarraCiclos"));
    setAccessibleName(QStringLiteral("Reparto de ciclos por nivel"));
    auto* marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    // Created without a parent: adding it to the layout below gives it to this widget, which then
    // owns it.
    franja_ = new Franja(*this);
    franja_->setObjectName(QStringLiteral("FranjaCiclos"));
    franja_->setAccessibleName(QStringLiteral("Barra de ciclos por nivel"));
    leyenda_ = new QLabel;
    leyenda_->setObjectName(QStringLiteral("LeyendaCiclos"));
    leyenda_->setWordWrap(true);
    leyenda_->setTextFormat(Qt::RichText);
    // Selectable, so a keyboard user can reach and copy the figures.
    leyenda_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    marco->addWidget(franja_);
    marco->addWidget(leyenda_);
    mostrar({}, ',');
}

void TBarraCiclos::mostrar(const std::vector<TCiclosNivel>& reparto, char separador) {
    const std::vector<TParteCiclos> partes = partesCiclos(reparto, separador);
    partes_.clear();
    total_ = 0;
    QStringList items;
    for (const TParteCiclos& p : partes) {
        total_ += p.ciclos;
        Parte parte{aQt(p.nivel), p.ciclos, aQt(p.porcentaje), QColor::fromRgba(p.color)};
        // The legend is rich text, so names and percentages are escaped. The four texts go in with
        // a single arg() call, so a percent sign inside one isn't taken for a marker.
        items << QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2: %3 ciclos (%4)")
                     .arg(parte.color.name(), parte.nivel.toHtmlEscaped(),
                          QString::number(parte.ciclos), parte.porcentaje.toHtmlEscaped());
        // Moved only after the legend item has read its texts.
        partes_.push_back(std::move(parte));
    }
    textoLeyenda_ = aQt(textoLeyendaCiclos(partes));
    // With no parts there are no items to join, so the plain sentence stands in for the coloured
    // legend.
    leyenda_->setText(partes_.empty() ? textoLeyenda_
                                      : items.join(QStringLiteral("&nbsp;&nbsp;&nbsp; ")));
    leyenda_->setAccessibleName(textoLeyenda_);
    franja_->setAccessibleDescription(textoLeyenda_);
    franja_->setToolTip(textoLeyenda_);
    franja_->update();
}

}  // namespace piramide
