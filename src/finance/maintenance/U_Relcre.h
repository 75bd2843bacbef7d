// "Relação de Créditos" (right 69): the period's cash-book postings of one
// revenue code, chosen by its description; shown and exported.
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Relcre;
}

namespace finance::maintenance {

class CashListGrid;

class TF_Relcre : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relcre(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Relcre() override;

    bool selecionar();  // "Selecionar"
    CashListGrid& list() { return *list_; }

    std::unique_ptr<Ui::TF_Relcre> ui;

private:
    registers::Context ctx_;
    std::unique_ptr<CashListGrid> list_;
};

}  // namespace finance::maintenance
