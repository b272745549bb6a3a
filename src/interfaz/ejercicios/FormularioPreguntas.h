// TFormularioPreguntas: the questions of one request as a form the student fills in, one row per
// question: its text, a control to answer it (a few options as radio buttons, a number in a spin
// box, a number or a word such as "ninguno" in a list one can type in), and once it is checked,
// the correct answer beside the given one, marked right or wrong in colour and in words, with
// the explanation.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "ejercicio/Preguntas.h"

class QGridLayout;
class QLabel;

namespace piramide {

struct TCorreccion;

class TFormularioPreguntas final : public QWidget {
    Q_OBJECT

  public:
    explicit TFormularioPreguntas(QWidget* padre = nullptr);

    // A new form, unanswered, for these questions; none empties it.
    void preguntar(const std::vector<TPregunta>& preguntas);
    // The answers as the student gave them, one per question in order; an unanswered question
    // gives an empty text.
    std::vector<std::string> respuestas() const;
    // Shows the correction beside each answer and freezes the controls.
    void mostrarCorreccion(const TCorreccion& correccion);

    // The controls that answer, in order: where Tab goes.
    const std::vector<QWidget*>& controles() const { return controles_; }

  private:
    QWidget* controlPara(const TPregunta& pregunta);

    QGridLayout* grilla_;
    std::vector<TPregunta> preguntas_;
    std::vector<QWidget*> controles_;
    std::vector<QLabel*> correctas_;
    std::vector<QLabel*> marcas_;
};

}  // namespace piramide
