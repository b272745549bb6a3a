#include "interfaz/principal/PaginaPrincipal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "pedidos/Pedidos.h"
#include "sesion/CamposResultado.h"
#include "interfaz/principal/Campos.h"
#include "interfaz/diagrama/Diagrama.h"
#include "interfaz/comunes/Textos.h"

namespace piramide {

namespace {

// The picture sits at (24, 24) of the page and "&Ayuda" at (32, 32), over its empty corner.
constexpr int kMargenDiagrama = 24;
constexpr int kAyudaX = 32;
constexpr int kAyudaY = 32;
constexpr int kAnchoAyuda = 89;
constexpr int kAltoAyuda = 33;
constexpr int kAltoMemo = 49;
constexpr int kAnchoMaximoDerecha = 460;
// The cycle counters hold up to the largest 32-bit count of cycles per press, and timelines as
// long as that.
constexpr int kCifrasContador = 10;

QLineEdit* resultado(QGridLayout* grilla, int fila, const char* nombre, const QString& titulo,
                     int columna = 0) {
    QLineEdit* campo = campoTexto(grilla, fila, QLatin1String(nombre), titulo, QString(), columna);
    campo->setReadOnly(true);
    campo->setFocusPolicy(Qt::ClickFocus);
    return campo;
}

// The narrowest width at which a wrapped caption still takes at most two lines.
int anchoEnDosRenglones(const QLabel* rotulo) {
    // Anything shorter than three lines; the leading between lines is the font's affair.
    const int tresRenglones =
        rotulo->heightForWidth(QWIDGETSIZE_MAX) + 2 * rotulo->fontMetrics().lineSpacing();
    int ancho = rotulo->fontMetrics().horizontalAdvance(rotulo->text()) + 2 * rotulo->margin();
    while (ancho > 1 && rotulo->heightForWidth(ancho - 1) < tresRenglones) --ancho;
    return ancho;
}

// Captions that share a column wrap into at most two lines. A layout's minimum size does not
// ask a wrapped caption how tall it gets at its narrowest, so each caption is given the width
// of the column at its narrowest and the height it needs there: at the window's smallest size
// the captions stay whole and clear of the rows below.
void ajustarEnDosRenglones(const QList<QLabel*>& rotulos) {
    int ancho = 0;
    for (QLabel* rotulo : rotulos) {
        rotulo->setWordWrap(true);
        ancho = std::max(ancho, anchoEnDosRenglones(rotulo));
    }
    for (QLabel* rotulo : rotulos) {
        rotulo->setMinimumWidth(ancho);
        rotulo->setMinimumHeight(rotulo->heightForWidth(ancho));
    }
}

QPushButton* boton(const char* nombre, const QString& titulo) {
    auto* b = new QPushButton(titulo);
    b->setObjectName(QLatin1String(nombre));
    return b;
}

}  // namespace

TPaginaPrincipal::TPaginaPrincipal(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("PPrincipal"));
    auto* columnas = new QHBoxLayout(this);
    columnas->setContentsMargins(kMargenDiagrama, kMargenDiagrama, 10, 10);
    columnas->setSpacing(14);

    // Left column: diagram, description, stepping.
    auto* izquierda = new QVBoxLayout;
    izquierda->setSpacing(8);
    columnas->addLayout(izquierda);

    Image1 = new TDiagrama;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kAnchoArea, kAltoArea);
    // What the picture shows, for whoever cannot see it; each step is told in Memo1.
    Image1->setAccessibleDescription(QStringLiteral(
        "Los niveles de la jerarquía, de la CPU al disco, unidos por canales. En cada ciclo el "
        "nivel que trabaja se enmarca en rojo y el canal en uso se colorea: rojo, pedido de "
        "lectura; azul, pedido de escritura; verde, respuesta. Lo que ocurre se describe en "
        "«Descripción del evento»."));
    izquierda->addWidget(Image1, 0, Qt::AlignLeft | Qt::AlignTop);

    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Descripción del evento"));
    Memo1->setReadOnly(true);
    Memo1->setFixedSize(kAnchoArea, kAltoMemo);
    izquierda->addWidget(Memo1);

    propiedades = new QGroupBox(QStringLiteral("Propiedades de la simulación"));
    propiedades->setObjectName(QStringLiteral("GPropiedades"));
    // As wide as the column the diagram sets, or wider when a large desktop font needs it.
    izquierda->addWidget(propiedades);
    izquierda->addStretch(1);

    // Mode; then one row each for the cycles per press and the two counters, wide enough for
    // ten digits, with the two buttons beside the first two rows.
    auto* pasos = new QGridLayout(propiedades);
    pasos->setHorizontalSpacing(6);
    pasos->setVerticalSpacing(6);
    RadioButton1 = new QRadioButton(QStringLiteral("Por pedido de CPU"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Por ciclos de reloj"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setChecked(true);
    // The two modes share a row of their own, so their captions do not widen the columns below.
    auto* modos = new QHBoxLayout;
    modos->addWidget(RadioButton1);
    modos->addWidget(RadioButton2);
    modos->addStretch(1);
    pasos->addLayout(modos, 0, 0, 1, 3);

    ECantCiclos = campoNumerico(pasos, 1, QStringLiteral("ECantCiclos"),
                                QStringLiteral("Cantidad de ciclos"), QStringLiteral("1"));
    ECA = resultado(pasos, 2, "ECA", QStringLiteral("Ciclo actual"));
    ECR = resultado(pasos, 3, "ECR", QStringLiteral("Ciclos restantes"));
    for (QLineEdit* contador : {ECantCiclos, ECA, ECR}) {
        contador->setMinimumWidth(anchoParaCifras(contador, kCifrasContador));
        contador->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    pasos->setColumnStretch(1, 1);

    BRetroceder = boton("BRetroceder", QStringLiteral("Retroceder"));
    BAvanzar = boton("BAvanzar", QStringLiteral("Avanzar"));
    pasos->addWidget(BRetroceder, 1, 2);
    pasos->addWidget(BAvanzar, 2, 2);

    // "&Ayuda" floats over the picture's corner, outside the layouts.
    Button2 = new QPushButton(QStringLiteral("&Ayuda"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(kAyudaX, kAyudaY, kAnchoAyuda, kAltoAyuda);
    Button2->raise();

    // Right column: results, settings, request entry.
    // It grows with the window up to a comfortable width; beyond that the page stays empty.
    auto* columnaDerecha = new QWidget;
    columnas->addWidget(columnaDerecha, 1);
    columnas->addStretch(0);
    auto* derecha = new QVBoxLayout(columnaDerecha);
    derecha->setContentsMargins(0, 0, 0, 0);

    // Long captions wrap, so that the boxes keep room for "2,9491 bytes por ciclo".
    auto* resultados = new QGridLayout;
    resultados->setVerticalSpacing(4);
    derecha->addLayout(resultados);
    QLineEdit** campos[] = {&ETiempoAcceso, &EFalloL2,       &EFalloRAM,     &EFalloDisco,
                            &EFrecuenciaL2, &EFrecuenciaRAM, &EVelocidadRAM, &EVelocidadDisco};
    static_assert(std::size(campos) == std::size(kCamposResultado));
    for (size_t i = 0; i < std::size(campos); ++i) {
        const TCampoResultado& c = kCamposResultado[i];
        *campos[i] = resultado(resultados, static_cast<int>(i), c.nombre, QString::fromUtf8(c.titulo));
    }
    const int anchoResultado = EVelocidadDisco->fontMetrics().horizontalAdvance(
                                   QStringLiteral("2.94912 bytes por ciclo")) +
                               16;
    QList<QLabel*> rotulos;
    for (QLineEdit* campo : {ETiempoAcceso, EFalloL2, EFalloRAM, EFalloDisco, EFrecuenciaL2,
                             EFrecuenciaRAM, EVelocidadRAM, EVelocidadDisco}) {
        campo->setMinimumWidth(anchoResultado);
        rotulos << etiquetaDe(campo);
    }
    ajustarEnDosRenglones(rotulos);
    resultados->setColumnStretch(0, 1);

    derecha->addSpacing(18);
    auto* ajustes = new QHBoxLayout;
    derecha->addLayout(ajustes);
    BFrecuencia = boton("BFrecuencia", QStringLiteral("Frecuencia de operación"));
    BTamPalabra = boton("BTamPalabra", QStringLiteral("Tamaño de Palabra"));
    ajustes->addWidget(BFrecuencia);
    ajustes->addWidget(BTamPalabra);

    derecha->addSpacing(18);
    auto* pedido = new QGridLayout;
    derecha->addLayout(pedido);
    CTipoPedido =
        campoLista(pedido, 0, QStringLiteral("CTipoPedido"), QStringLiteral("Tipo de pedido"),
                   listaQt(opcionesTipoPedido()), aQt(kLecturaCacheCodigo));
    EDir = campoNumerico(pedido, 1, QStringLiteral("EDir"), QStringLiteral("Dirección"),
                         QStringLiteral("0"));
    EDir->setMaximumWidth(QWIDGETSIZE_MAX);
    pedido->setColumnStretch(1, 1);

    auto* acciones = new QGridLayout;
    derecha->addLayout(acciones);
    BObtenerDir = boton("BObtenerDir", QStringLiteral("Obtener y procesar pedido"));
    Button1 = boton("Button1", QStringLiteral("Procesar pedido"));
    BSalir = boton("BSalir", QStringLiteral("Salir"));
    acciones->addWidget(BObtenerDir, 0, 0);
    acciones->addWidget(Button1, 0, 1);
    acciones->addWidget(BSalir, 1, 0, 1, 2);
    derecha->addStretch(1);
    // Reading order: "&Ayuda" over the diagram, the left column, then the right one.
    ordenTabulacion({Button2,       Memo1,           RadioButton1,
                     RadioButton2,  ECantCiclos,     BRetroceder,
                     ECA,           BAvanzar,        ECR,
                     ETiempoAcceso, EFalloL2,        EFalloRAM,
                     EFalloDisco,   EFrecuenciaL2,   EFrecuenciaRAM,
                     EVelocidadRAM, EVelocidadDisco, BFrecuencia,
                     BTamPalabra,   CTipoPedido,     EDir,
                     BObtenerDir,   Button1,         BSalir});
    tabularAlElegido({RadioButton1, RadioButton2});

    // A large desktop font may need more than the comfortable width.
    columnaDerecha->setMaximumWidth(
        std::max(kAnchoMaximoDerecha, columnaDerecha->minimumSizeHint().width()));
}

void TPaginaPrincipal::habilitarPasos(bool habilitado) {
    for (QWidget* control : {static_cast<QWidget*>(ECantCiclos), static_cast<QWidget*>(ECA),
                             static_cast<QWidget*>(ECR)}) {
        habilitar(control, habilitado);
    }
    BRetroceder->setEnabled(habilitado);
    BAvanzar->setEnabled(habilitado);
}

}  // namespace piramide
