#include "interfaz/ejercicios/FormularioPreguntas.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <limits>

#include "ejercicio/Correccion.h"
#include "ejercicio/TextosPartida.h"
#include "interfaz/comunes/Textos.h"

namespace piramide {

namespace {

// Right and wrong in colours that keep their contrast on a light background; the words say the
// same for whoever does not see them.
const QString kColorBien = QStringLiteral("#1a7f37");
const QString kColorMal = QStringLiteral("#c62828");

// A spin box below its range: nothing answered yet.
constexpr int kSinRespuesta = -1;
// The verdict sits a little in from its question, so each pair reads as one.
constexpr int kSangria = 16;

QString nombreDe(const char* prefijo, const TPregunta& pregunta) {
    return QLatin1String(prefijo) + aQt(pregunta.clave);
}

// Tab stops once in a question's options, on the chosen one or else on the first, so that it
// goes from question to question; the arrow keys move among the options.
void unaParadaDeTabulacion(const QList<QAbstractButton*>& opciones) {
    const auto actualizar = [opciones] {
        const bool alguna = std::any_of(opciones.begin(), opciones.end(),
                                        [](const QAbstractButton* b) { return b->isChecked(); });
        for (QAbstractButton* b : opciones) {
            const bool parada = alguna ? b->isChecked() : b == opciones.front();
            b->setFocusPolicy(parada ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QAbstractButton* b : opciones)
        QObject::connect(b, &QAbstractButton::toggled, b, actualizar);
    actualizar();
}

}  // namespace

TFormularioPreguntas::TFormularioPreguntas(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FormularioPreguntas"));
    grilla_ = new QGridLayout(this);
    // The question takes the room; the control and the correct answer what they need.
    grilla_->setColumnStretch(0, 1);
}

void TFormularioPreguntas::preguntar(const std::vector<TPregunta>& preguntas) {
    // The previous request's rows go at once: nothing may find them afterwards.
    while (QLayoutItem* item = grilla_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setObjectName(QString());
            for (QObject* parte : w->findChildren<QObject*>()) parte->setObjectName(QString());
            w->deleteLater();
        }
        delete item;
    }
    preguntas_ = preguntas;
    controles_.clear();
    correctas_.clear();
    marcas_.clear();
    for (size_t i = 0; i < preguntas_.size(); ++i) {
        const TPregunta& p = preguntas_[i];
        // Two rows a question: the question, its control and the correct answer; under them,
        // once checked, the verdict with its explanation across the form.
        const int fila = 2 * static_cast<int>(i);
        auto* texto = new QLabel(aQt(p.texto));
        texto->setObjectName(nombreDe("LPregunta:", p));
        texto->setWordWrap(true);
        grilla_->addWidget(texto, fila, 0, Qt::AlignTop);
        QWidget* control = controlPara(p);
        texto->setBuddy(control);
        grilla_->addWidget(control, fila, 1, Qt::AlignLeft | Qt::AlignTop);
        controles_.push_back(control);

        auto* correcta = new QLabel;
        correcta->setObjectName(nombreDe("Correcta:", p));
        grilla_->addWidget(correcta, fila, 2, Qt::AlignTop);
        correctas_.push_back(correcta);
        auto* marca = new QLabel;
        marca->setObjectName(nombreDe("Marca:", p));
        marca->setWordWrap(true);
        marca->setContentsMargins(kSangria, 0, 0, 0);
        marca->hide();
        grilla_->addWidget(marca, fila + 1, 0, 1, 3);
        marcas_.push_back(marca);
    }
    grilla_->setRowStretch(2 * static_cast<int>(preguntas_.size()), 1);
    for (size_t i = 1; i < controles_.size(); ++i) setTabOrder(controles_[i - 1], controles_[i]);
}

QWidget* TFormularioPreguntas::controlPara(const TPregunta& pregunta) {
    const QString nombre = nombreDe("Pregunta:", pregunta);
    const QString texto = aQt(pregunta.texto);
    const FormaRespuesta forma = formaRespuesta(pregunta);
    if (forma == FormaRespuesta::Numero || forma == FormaRespuesta::Real) {
        if (forma == FormaRespuesta::Real) {
            auto* real = new QDoubleSpinBox;
            real->setObjectName(nombre);
            real->setAccessibleName(texto);
            real->setDecimals(2);
            real->setRange(kSinRespuesta, 1e12);
            real->setSpecialValueText(QString::fromUtf8(kSinResponder));
            real->setValue(kSinRespuesta);
            return real;
        }
        auto* numero = new QSpinBox;
        numero->setObjectName(nombre);
        numero->setAccessibleName(texto);
        numero->setRange(kSinRespuesta, std::numeric_limits<int>::max());
        numero->setSpecialValueText(QString::fromUtf8(kSinResponder));
        numero->setValue(kSinRespuesta);
        return numero;
    }
    if (forma == FormaRespuesta::Lista || forma == FormaRespuesta::ListaONumero) {
        // A number typed, or one of the words offered ("ninguno").
        auto* lista = new QComboBox;
        lista->setObjectName(nombre);
        lista->setAccessibleName(texto);
        lista->setEditable(pregunta.admiteNumero);
        // What is typed is an answer, not a new item of the list.
        lista->setInsertPolicy(QComboBox::NoInsert);
        lista->addItems(listaQt(pregunta.opciones));
        lista->setCurrentIndex(-1);
        if (QLineEdit* caja = lista->lineEdit()) {
            const QString pista = aQt(textoNumeroOPalabra(deQt(lista->itemText(0))));
            caja->setPlaceholderText(pista);
            caja->setAccessibleName(texto);
            // Wide enough for the hint to be read whole.
            lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            lista->setMinimumContentsLength(static_cast<int>(pista.size()));
        } else {
            lista->setPlaceholderText(QString::fromUtf8(kSinResponder));
        }
        return lista;
    }
    // A few options side by side, in a box that names the question for a screen reader.
    auto* grupo = new QGroupBox;
    grupo->setObjectName(nombre);
    grupo->setAccessibleName(texto);
    grupo->setFlat(true);
    auto* fila = new QHBoxLayout(grupo);
    fila->setContentsMargins(0, 0, 0, 0);
    QList<QAbstractButton*> botones;
    auto* exclusivos = new QButtonGroup(grupo);
    for (const std::string& opcion : pregunta.opciones) {
        auto* boton = new QRadioButton(aQt(opcion));
        boton->setObjectName(nombre + QStringLiteral("=") + aQt(opcion));
        boton->setAccessibleDescription(texto);
        exclusivos->addButton(boton);
        fila->addWidget(boton);
        botones << boton;
    }
    fila->addStretch(1);
    unaParadaDeTabulacion(botones);
    grupo->setFocusProxy(botones.front());
    return grupo;
}

std::vector<std::string> TFormularioPreguntas::respuestas() const {
    std::vector<std::string> dadas;
    for (const QWidget* control : controles_) {
        if (const auto* numero = qobject_cast<const QSpinBox*>(control)) {
            dadas.push_back(numero->value() == kSinRespuesta ? std::string()
                                                             : std::to_string(numero->value()));
        } else if (const auto* real = qobject_cast<const QDoubleSpinBox*>(control)) {
            // The point whatever the locale shows: the grading reads both.
            dadas.push_back(real->value() == kSinRespuesta
                                ? std::string()
                                : deQt(QString::number(real->value(), 'f', 2)));
        } else if (const auto* lista = qobject_cast<const QComboBox*>(control)) {
            dadas.push_back(deQt(lista->currentText().trimmed()));
        } else {
            std::string elegida;
            for (const QRadioButton* b : control->findChildren<QRadioButton*>()) {
                if (b->isChecked()) elegida = deQt(b->text());
            }
            dadas.push_back(elegida);
        }
    }
    return dadas;
}

void TFormularioPreguntas::mostrarCorreccion(const TCorreccion& correccion) {
    for (size_t i = 0; i < controles_.size() && i < correccion.respuestas.size(); ++i) {
        const auto& r = correccion.respuestas[i];
        correctas_[i]->setText(aQt(textoCorrecta(r)));
        marcas_[i]->setText(aQt(textoVeredicto(r)));
        marcas_[i]->setStyleSheet(
            QStringLiteral("color: %1;").arg(r.bien ? kColorBien : kColorMal));
        marcas_[i]->show();
        // A screen reader on the control hears the verdict with the question.
        controles_[i]->setAccessibleDescription(correctas_[i]->text() + QStringLiteral(". ") +
                                                marcas_[i]->text());
        controles_[i]->setEnabled(false);
    }
}

}  // namespace piramide
