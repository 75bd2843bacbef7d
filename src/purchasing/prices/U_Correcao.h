// "Correção de Preços": the selection, the values to set and the two runs.
#pragma once

#include "purchasing/common/ListGrid.h"
#include "purchasing/common/PurchasingContext.h"
#include "purchasing/prices/PriceCorrection.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Correcao;
}

namespace purchasing::prices {

class TF_Correcao : public QDialog {
    Q_OBJECT
public:
    explicit TF_Correcao(Context ctx, QWidget* parent = nullptr);
    ~TF_Correcao() override;

    Selection selection() const;
    Changes changes() const;
    void showSelection();  // the group list's events
    void BitBtn1Click();   // "Processar"
    void BitBtn3Click();   // "Correção do Valor de Venda"

    ListGrid& grid() { return *grid_; }
    std::unique_ptr<Ui::TF_Correcao> ui;

private:
    Context ctx_;
    std::unique_ptr<ListGrid> grid_;
};

}  // namespace purchasing::prices
