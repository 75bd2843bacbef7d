// The payment plan on the sales form: "A Vista" / "A Prazo", "Parcelas"
// (Button1) and the payment panel Panel4 — "Nº de Parc.:" (RealEdit14),
// "Vcto 1º Parc." (MaskEdit2), "F.Pgto:" (ComboBox2), "Vcto. Hoje",
// "Todas Parc. Vcto. Único", "Gerar", "Confirmar", "Abortar", the plan grid
// (DBGrid10 over tMpgto) and "Total das Parcelas:" — the release of the
// instalment grid ("Editar", Panel11 with Edit9, "Travar Edição de Parcelas")
// with its editing ("VCTO", "VALOR", "Manual") — and the payment form of a
// cash sale (Panel17: ComboBox3 and its "OK").
//
// The plan's rows are the user's X_PARCETEMP rows (PlanRows); the rules are
// in PaymentPlan. The form calls installPlan(*this) once, when it is built.
#pragma once

#include "sales/plan/PaymentPlan.h"

#include <QObject>
#include <QString>

class QComboBox;
class QPushButton;

namespace sales {

class PlanGridModel;
class TF_Vendas;

class VendasPlan : public QObject {
    Q_OBJECT
public:
    explicit VendasPlan(TF_Vendas& form);

    // "L" while a release password has opened the instalment grid for
    // editing; empty otherwise.
    QString EdicaoParcelas;
    // "OK" of the cash payment panel Panel17, made here (the form's drawing
    // has none).
    QPushButton* Button3 = nullptr;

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
    void CheckBox42Click();    // "Manual"
    void Button3Click();       // "OK" of the cash payment form
    void RealEdit15Exit();     // "Entrada:": its payment form offered or emptied
    void ComboBox1Exit();      // the down payment's "F. Pgto:"
    // A due date ("VCTO") or value ("VALOR") typed in the released grid on
    // the grid's `row`: written, and the plan re-summed. False when nothing
    // was written (the message was shown).
    bool DBGrid10Edit(int row, int column, const QVariant& value);
    // Opens or locks the instalment grid: a release holds for the plan it
    // was given on, not for the next document's.
    void setReleased(bool on);

private:
    PlanRequest request() const;
    bool dateFree() const;
    void clearRows();
    void reopenRows();
    void closePanel();
    void focus(QWidget* w);
    void buildGrid();
    void offerForms(QComboBox* box);

    TF_Vendas& form_;
    PlanGridModel* grid_ = nullptr;
};

void installPlan(TF_Vendas& form);
// The plan glue installed on a form (null before installPlan).
VendasPlan* planOf(const TF_Vendas& form);

}  // namespace sales
