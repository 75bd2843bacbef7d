// "Relatório de Entrada (Contábil)": the period, products or suppliers, and
// the print of the goods entered.
#pragma once

#include "purchasing/common/ListGrid.h"
#include "purchasing/common/PurchasingContext.h"
#include "purchasing/purchases/GoodsEntryReport.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Relsai;
}

namespace purchasing::purchases {

class TF_Relsai : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relsai(Context ctx, QWidget* parent = nullptr);
    ~TF_Relsai() override;

    void kindChanged();
    void Edit1Exit();
    void Edit2Change();
    // The filter as the form holds it; nullopt (and a message) for a date
    // that is no date.
    std::optional<GoodsEntryFilter> filter();
    void BitBtn3Click();  // "Imprimir"

    ListGrid& products() { return *products_; }
    ListGrid& suppliers() { return *suppliers_; }
    std::unique_ptr<Ui::TF_Relsai> ui;

private:
    Context ctx_;
    std::unique_ptr<ListGrid> products_;
    std::unique_ptr<ListGrid> suppliers_;
};

}  // namespace purchasing::purchases
