// The payment plan on the sales form: "A Vista" / "A Prazo", "Parcelas"
// (Button1) and the payment panel Panel4 — "Nº de Parc.:" (RealEdit14),
// "Vcto 1º Parc." (MaskEdit2), "F.Pgto:" (ComboBox2), "Vcto. Hoje",
// "Todas Parc. Vcto. Único", "Gerar", "Confirmar", "Abortar", the plan grid
// (DBGrid10 over tMpgto) and "Total das Parcelas:" — and the release of the
// instalment grid ("Editar", Panel11 with Edit9, "Travar Edição de Parcelas").
//
// The plan's rows are the user's X_PARCETEMP rows (PlanRows); the rules are
// in PaymentPlan. The form calls installPlan(*this) once, when it is built.
#pragma once

#include "sales/plan/PaymentPlan.h"

#include <QObject>
#include <QString>

namespace sales {

class TF_Vendas;

class VendasPlan : public QObject {
    Q_OBJECT
public:
    explicit VendasPlan(TF_Vendas& form);

    // "L" while a release password has opened the instalment grid for
    // editing; empty otherwise.
    QString EdicaoParcelas;

    void RadioButton4Click();  // "A Prazo" chosen
    void RadioButton3Click();  // "A Vista" chosen
    void Button1Click();       // "Parcelas"
    void RealEdit14Exit();     // the number of instalments
    void MaskEdit2Exit();      // the first due date
    void BitBtn8Click();       // "Gerar"
    void BitBtn10Click();      // "Confirmar"
    void BitBtn9Click();       // "Abortar"
    void BitBtn43Click();      // "Editar": the release panel of the grid
    void Edit9Exit();          // the release password of the grid
    void Sbt1Click();          // "Travar Edição de Parcelas"

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    PlanRequest request() const;
    bool dateFree() const;
    void clearRows();
    void reopenRows();
    void closePanel();
    void focus(QWidget* w);

    TF_Vendas& form_;
    bool running_ = false;
};

void installPlan(TF_Vendas& form);
// The plan glue installed on a form (null before installPlan).
VendasPlan* planOf(const TF_Vendas& form);

}  // namespace sales
