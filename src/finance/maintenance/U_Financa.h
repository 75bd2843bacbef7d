// "Relação de Lançamento no Financeiro" (right 67): the period's cash-book
// postings whose debit, credit or either lies within a range of amounts;
// shown and exported.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Financa;
}

namespace finance::maintenance {

class CashListGrid;

class TF_Financa : public QDialog {
    Q_OBJECT
public:
    explicit TF_Financa(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Financa() override;

    bool selecionar();  // "Selecionar"
    CashListGrid& list() { return *list_; }

    std::unique_ptr<Ui::TF_Financa> ui;

private:
    registers::Context ctx_;
    std::unique_ptr<CashListGrid> list_;
};

}  // namespace finance::maintenance
