/*
 * Carries data both ways between the sales form and the product picker. TF_Pespro calls facts when
 * it opens and again when it closes, computes an ItemLineFill from them and hands that to fill,
 * which writes it into the form's boxes. Both methods dereference F_Vendas, so the opener has to
 * be obtained through salesItemLine while the form lives. The form's data sets are shared state:
 * facts may reopen the client list, and fill places the product and service lists on the chosen
 * rows.
 */
#include "sales/pickers/SalesItemLine.h"

#include "form/ui_U_Vendas.h"
#include "sales/form/SalesState.h"
#include "sales/form/U_Vendas.h"
#include "sales/pickers/PickerLists.h"

#include "kit/ui/Prompts.h"

namespace sales::pickers {

namespace {

// A column of the row whose `key` column holds `value`, without moving the
// list (null when no row does).
QVariant columnWhere(const kit::db::DataSet& ds, const QString& key, const QString& value, const QString& column)
{
    // An empty value ends the search here, so a combo box with no choice can't match a row whose
    // key is blank. Otherwise the first matching row wins.
    if (!ds.isActive() || value.isEmpty())
        return {};
    for (int i = 0; i < ds.recordCount(); ++i)
        if (ds.fieldAt(i, key).asString() == value)
            return ds.fieldAt(i, column).value();
    return {};
}

QVariant current(const kit::db::DataSet& ds, const QString& column)
{
    if (!ds.isActive() || ds.isEmpty() || ds.recNo() < 0)
        return {};
    return ds.value(column);
}

}  // namespace

OpenerFacts SalesItemLine::facts() const
{
    TF_Vendas& v = *F_Vendas;
    OpenerFacts f;
    f.specialTableBox = v.ui->CheckBox32->isChecked();
    f.currentProduct = current(v.Qy_Produtos, QStringLiteral("CODIGO"));
    f.currentGroup = current(v.tMovitemp, QStringLiteral("ITEM_SERV"));
    f.quantity = v.ui->RealEdit1->value();
    if (v.Qy_Param.isActive() && !v.Qy_Param.isEmpty()) {
        f.controle = v.Qy_Param.field(QStringLiteral("CONTROLE")).asString();
        f.controle1 = v.Qy_Param.field(QStringLiteral("CONTROLE1")).asString();
        f.indSer = v.Qy_Param.field(QStringLiteral("IND_SER")).asString();
    }
    // With no matching row the null QVariant becomes an empty string here, and 0 for the locality
    // index below.
    f.sellerTbes = columnWhere(v.Qy_Funciona, QStringLiteral("NOME"), v.ui->DBLookupComboBox1->currentText(),
                               QStringLiteral("TBES"))
                       .toString();
    // The client of the document as Edit5 names it, never the row another
    // choice left behind.
    const QString client = v.ui->Edit5->text().trimmed();
    if (!client.isEmpty() && client != QStringLiteral("0")) {
        // The list is reopened only if it stands on another client: with Edit5 at 25 and
        // CLI_NUMERO at 18, openClient("25") runs before T_ESP is read.
        if (current(v.Qy_Cliente, QStringLiteral("CLI_NUMERO")).toString() != client)
            v.openClient(client);
        f.clientTesp = current(v.Qy_Cliente, QStringLiteral("T_ESP")).toString();
    }
    f.localityIndex = columnWhere(v.Qy_Local, QStringLiteral("DESCRICAO"), v.ui->DBLookupComboBox4->currentText(),
                                  QStringLiteral("INDICE"))
                          .toDouble();
    f.dornel = v.ui->v_dornel->value();
    return f;
}

void SalesItemLine::fill(const ItemLineFill& f)
{
    TF_Vendas& v = *F_Vendas;
    auto* ui = v.ui.get();
    // Written ahead of the hasItem test, so a fill that carries just the locality amount still
    // updates this box.
    if (f.localityAmount)
        ui->RealEdit45->setMoney(*f.localityAmount);
    if (!f.hasItem)
        return;
    // The item entry prices and confirms the line with the rows the lists
    // stand on: an item the form cannot find is not written at all.
    if (!v.standInCatalogue(v.Qy_Produtos, f.productCode)) {
        kit::ui::prompts().information(kProdutoNaoEncontrado);
        return;
    }
    // An absent group code skips this check, so an item without a group can still be written.
    if (f.groupCode.isValid() && !f.groupCode.isNull() && !v.standInCatalogue(v.Qy_Servico, f.groupCode)) {
        kit::ui::prompts().information(kGrupoNaoEncontrado);
        return;
    }
    ui->Edit3->setText(f.description);
    ui->Edit4->setText(f.unit);
    ui->RealEdit5->setMoney(f.unitPrice);
    // An unset optional leaves what the form already shows, whereas a set one overwrites it, even
    // with 0 or an empty text.
    if (f.surcharge)
        ui->RealEdit4->setValue(*f.surcharge);
    if (f.rt)
        ui->RealEdit6->setValue(*f.rt);
    if (f.groupUnit)
        ui->Edit17->setText(*f.groupUnit);
    if (f.groupIndex)
        ui->RealEdit20->setValue(*f.groupIndex);
    if (f.groupCodeText) {
        ui->Edit34->setText(*f.groupCodeText);
        ui->Label69->setText(*f.groupCodeText);
    }
    if (f.quantity)
        ui->RealEdit1->setValue(*f.quantity);
    if (f.length)
        ui->RealEdit2->setValue(*f.length);
    if (f.width)
        ui->RealEdit3->setValue(*f.width);
    ui->RealEdit1->setEnabled(true);
    ui->RealEdit2->setEnabled(f.measuresEnabled);
    ui->RealEdit3->setEnabled(f.measuresEnabled);
    if (f.surchargeEnabled)
        ui->RealEdit4->setEnabled(*f.surchargeEnabled);
    if (f.surchargeCaption)
        ui->SpeedButton9->setText(*f.surchargeCaption);
    if (f.surchargeButtonEnabled)
        ui->SpeedButton9->setEnabled(*f.surchargeButtonEnabled);
}

ItemLineOpener* salesItemLine()
{
    // The object holds no data of its own, so one static instance serves every call and the caller
    // must not delete it.
    static SalesItemLine line;
    return F_Vendas ? &line : nullptr;
}

}  // namespace sales::pickers
