// "Extrato do Movimento de Arquiteto": an architect's RT account over a
// period, printed as "Extrato de Arquiteto" (the order's "%" unless "Não
// Imprimir Indice", the note of the memo at the foot), or, with "Relação de
// RT a pagar", every architect's balance at the last day of the period,
// all of them, those owed ("Vlr +") or those owing ("Vlr -").
#pragma once

#include "finance/commissions/statements/StatementForm.h"

#include <memory>

namespace Ui {
class TF_Relexarque;
}

namespace finance::commissions::statements {

class TF_Relexarque : public StatementForm {
    Q_OBJECT
public:
    explicit TF_Relexarque(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Relexarque() override;

    std::unique_ptr<Ui::TF_Relexarque> ui;

    void CheckBox1Toggled(bool on);

protected:
    void print(const QDate& from, const QDate& to) override;
    StatementPrint printOptions() const override;

private:
    RtFilter filter() const;
};

}  // namespace finance::commissions::statements
