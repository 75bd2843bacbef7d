// "Pesquisa de Orçamentos e Pedidos de Compra": purchase documents by kind,
// period (the first item's launch date), number, supplier or invoice, with
// the items and invoice data of the current one. Closing hands over the
// document the list stands on (none when the list is empty).
#pragma once

#include "purchasing/common/ListGrid.h"
#include "purchasing/common/PurchasingContext.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class TF_Pesqentra;
}

namespace purchasing::purchases {

class TF_Pesqentra : public QDialog {
    Q_OBJECT
public:
    explicit TF_Pesqentra(const Context& ctx, QWidget* parent = nullptr);
    ~TF_Pesqentra() override;

    void kindChanged();          // the three kind radios
    void MaskEdit2Exit();        // the period
    void textSearch(int which);  // 1 number, 2 supplier, 3 invoice
    void showItems();

    std::optional<int> chosen() const;
    ListGrid& list() { return *list_; }
    ListGrid& items() { return *items_; }
    std::unique_ptr<Ui::TF_Pesqentra> ui;

private:
    QString kindCondition() const;
    void standOnLast();

    std::unique_ptr<ListGrid> list_;
    std::unique_ptr<ListGrid> items_;
};

}  // namespace purchasing::purchases
