// "Lançamento das Entradas de Mercadorias": the receipt of one purchase
// order, item by item, its posting to stock, the invoice data and the
// settlement. Opened only by the purchase form, on an order.
#pragma once

#include "purchasing/common/ListGrid.h"
#include "purchasing/common/PurchasingContext.h"

#include "kit/ui/EditHold.h"

#include <QDialog>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace Ui {
class TF_Entra;
}
class QWidget;

namespace purchasing::purchases {

class TF_Entra : public QDialog {
    Q_OBJECT
public:
    TF_Entra(Context ctx, int documento, QWidget* parent = nullptr);
    ~TF_Entra() override;

    void showHeader();      // the header's entry date and invoice number
    void proposeForItem();  // the items grid's current item
    void BitBtn6Click();    // "&Confirma"
    void BitBtn4Click();    // "Lançar as Entradas"
    void BitBtn1Click();    // "&Confirma a Liquidação do Pedido"
    void BitBtn3Click();    // "Lançar" (invoice)
    void BitBtn2Click();    // "&Confirma" (invoice)
    void calculators();

    ListGrid& items() { return *items_; }
    std::unique_ptr<Ui::TF_Entra> ui;

private:
    QVector<std::pair<QString, QWidget*>> invoiceFields() const;
    void showStoredInvoice();
    void showInvoice();
    // The invoice boxes as typed; nothing (after the message) for a date
    // that is no date.
    std::optional<QVariantMap> typedInvoice();
    void reopen();

    Context ctx_;
    int documento_;
    std::unique_ptr<ListGrid> header_;
    std::unique_ptr<ListGrid> items_;
    // The invoice typed after "Lançar": this order's, until "&Confirma".
    kit::ui::EditHold invoice_{this, QStringLiteral("TF_Entra")};
    // At "Lançar": the boxes as shown, and the stored columns they show.
    QVariantMap invoiceShown_;
    QVariantMap invoiceStored_;
};

}  // namespace purchasing::purchases
