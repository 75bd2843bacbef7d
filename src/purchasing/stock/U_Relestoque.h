// "Relação do Estoque": the stock situation by kind, balance and group,
// printed or exported to a spreadsheet.
#pragma once

#include "kit/export/Table.h"
#include "purchasing/common/PurchasingContext.h"
#include "purchasing/prices/CatalogueListings.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Relestoque;
}

namespace purchasing::stock {

class TF_Relestoque : public QDialog {
    Q_OBJECT
public:
    explicit TF_Relestoque(Context ctx, QWidget* parent = nullptr);
    ~TF_Relestoque() override;

    // Its spreadsheet, written to a temporary file and opened at once.
    static kit::xport::Options exportOptions(const QString& title);

    prices::StockFilter filter() const;
    void BitBtn1Click();  // "&Imprimir" / "Exportar Excel"

    std::unique_ptr<Ui::TF_Relestoque> ui;

private:
    Context ctx_;
};

}  // namespace purchasing::stock
