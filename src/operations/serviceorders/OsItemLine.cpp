/*
 * Carries data both ways between the editor's boxes and the product picker. facts() gathers what
 * is on screen, the form's parameters and two database values; fill() writes the chosen product
 * back and leaves the line waiting for its price. Both work directly on the form's widgets and
 * members, so the form must outlive this object.
 */
#include "operations/serviceorders/OsItemLine.h"

#include "operations/serviceorders/U_Vendas_rm.h"
#include "ui_U_Vendas_rm.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace operations::serviceorders {

sales::pickers::OpenerFacts OsItemLine::facts() const
{
    sales::pickers::OpenerFacts f;
    auto& ui = *form_.ui;
    f.specialTableBox = ui.CheckBox32->isChecked();
    f.currentProduct = form_.productCode_;
    // Without an open, non-empty item list there is no current row to read, and currentGroup keeps
    // its default.
    if (form_.tMovitemp.isActive() && !form_.tMovitemp.isEmpty())
        f.currentGroup = form_.tMovitemp.value(QStringLiteral("N_SERV"));
    f.quantity = ui.RealEdit1->value();
    f.controle = form_.params().controle;
    f.controle1 = form_.params().controle1;
    f.indSer = form_.params().indSer;
    kit::db::Transaction tr(form_.context().database());
    // The seller is looked up by name, so `first 1` keeps one row if a name repeats; no match
    // gives an empty text.
    f.sellerTbes = kit::db::scalar(tr, QStringLiteral("select first 1 TBES from FUNCIONARIOS where NOME = :n"),
                                   {{QStringLiteral("n"), ui.DBLookupComboBox1->currentText()}})
                       .toString()
                       .trimmed();
    f.clientTesp = kit::db::scalar(tr, QStringLiteral("select T_ESP from CLIENTES where CLI_NUMERO = :c"),
                                   {{QStringLiteral("c"), ui.Edit5->text().trimmed().toInt()}})
                       .toString()
                       .trimmed();
    return f;
}

void OsItemLine::fill(const sales::pickers::ItemLineFill& f)
{
    // Without an item the line stays exactly as it was.
    if (!f.hasItem)
        return;
    auto& ui = *form_.ui;
    form_.picked_ = true;
    form_.productCode_ = f.productCode;
    ui.Edit3->setText(f.description);
    ui.Edit4->setText(f.unit);
    ui.RealEdit5->setMoney(f.unitPrice);
    form_.pickedUnit_ = f.unitPrice;
    // The product's own percentage, or none: never the one of the product
    // picked before.
    ui.RealEdit4->setValue(f.surcharge.value_or(0));
    // An absent unit or group code leaves its boxes as they are, unlike the amounts, which fall
    // back to defaults.
    if (f.groupUnit)
        ui.Edit17->setText(*f.groupUnit);
    if (f.groupCodeText) {
        ui.Edit34->setText(*f.groupCodeText);
        ui.Label69->setText(*f.groupCodeText);
    }
    ui.RealEdit1->setValue(f.quantity.value_or(1));
    ui.RealEdit2->setValue(f.length.value_or(0));
    ui.RealEdit3->setValue(f.width.value_or(0));
    ui.RealEdit1->setEnabled(true);
    ui.RealEdit2->setEnabled(f.measuresEnabled);
    ui.RealEdit3->setEnabled(f.measuresEnabled);
    // "&Confirma" comes on when the quantity is left, which prices the item.
    ui.BitBtn13->setEnabled(false);
}

}  // namespace operations::serviceorders
