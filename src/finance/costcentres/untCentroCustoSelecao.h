// "Escolha do Centro de Custo": the picker of the payable entry. Each opening
// starts a new choice; the chosen centres stay for the entry's save.
#pragma once

#include "finance/costcentres/CentreChoiceForm.h"

namespace Ui {
class TfrmCentroCustoSelecao;
}

namespace finance::costcentres {

class TfrmCentroCustoSelecao : public CentreChoiceForm {
    Q_OBJECT
public:
    explicit TfrmCentroCustoSelecao(kit::db::Database& db, QWidget* parent = nullptr);
    ~TfrmCentroCustoSelecao() override;

    void FormShow();
    void btnPesquisarClick();

    std::unique_ptr<Ui::TfrmCentroCustoSelecao> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool shown_ = false;
};

}  // namespace finance::costcentres
