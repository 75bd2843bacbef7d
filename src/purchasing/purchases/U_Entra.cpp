/*
 * Runs the receiving window of one purchase document. Two grids hold its ENTRADA header and
 * ENTRADA1 items; the current item supplies a proposed quantity, price and order number, which the
 * user can change and confirm. Writes go through writeOrTell, and after a successful one the grids
 * are reopened so the window shows what is stored. The invoice page works as an edit session: one
 * button snapshots the boxes and opens them, the other saves only the differences and locks them
 * again.
 */
#include "purchasing/purchases/U_Entra.h"

#include "ui_U_Entra.h"

#include "purchasing/purchases/GoodsReceipt.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"

namespace purchasing::purchases {

TF_Entra::TF_Entra(Context ctx, int documento, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Entra>()), ctx_(std::move(ctx)), documento_(documento)
{
    ui->setupUi(this);
    header_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->EvDBGrid3D1,
        QVector<kit::db::GridColumn>{
            {QStringLiteral("N_ENTRADA"), QStringLiteral("DOCUMENTO"), 80},
            {QStringLiteral("COD_FOR"), QStringLiteral("COD. FORN."), 70},
            {QStringLiteral("FORNECEDOR"), QStringLiteral("FORNECEDOR"), 200},
            {QStringLiteral("DATA_ENTRADA"), QStringLiteral("DATA ENTRADA"), 90, QStringLiteral("dd/MM/yyyy")},
            {QStringLiteral("DATA_MOVIMENTO"), QStringLiteral("DATA MOVIMENTO"), 90, QStringLiteral("dd/MM/yyyy")},
            {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 80, QStringLiteral("#,##0.00"), kRight},
            {QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 60}});
    items_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->DBGrid2,
        QVector<kit::db::GridColumn>{
            {QStringLiteral("ENTRADA"), QStringLiteral("ETA"), 40},
            {QStringLiteral("COD_PRO"), QStringLiteral("COD. PROD."), 70},
            {QStringLiteral("PRODUTO"), QStringLiteral("PRODUTO"), 220},
            {QStringLiteral("QTDE"), QStringLiteral("QTDE_OR."), 70, QStringLiteral("#,##0.00"), kRight},
            {QStringLiteral("VALOR"), QStringLiteral("VLR. ORÇ."), 70, QStringLiteral("#,##0.00"), kRight},
            {QStringLiteral("QTDE_ENTRADA"), QStringLiteral("QTDE_ETDA"), 70, QStringLiteral("#,##0.00"), kRight},
            {QStringLiteral("VLR_ENTRADA"), QStringLiteral("VLR. ETDA"), 70, QStringLiteral("#,##0.00"), kRight}});
    kit::ui::installEnterNavigation(this);
    ui->MaskEdit3->setDate(ctx_.today);
    reopen();
    showHeader();
    proposeForItem();
    // Connected after the first fill, which makes its own direct call above. From here on, moving
    // to another item overwrites the quantity, price and order number typed for the previous one.
    kit::ui::onEvent(&items_->set(), &kit::db::DataSet::scrolled, this, [this] { proposeForItem(); });
    kit::ui::onClicked(ui->BitBtn6, this, &TF_Entra::BitBtn6Click);
    kit::ui::onClicked(ui->BitBtn4, this, &TF_Entra::BitBtn4Click);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Entra::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Entra::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Entra::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn10, this, [this] { close(); });
    // Each calculator runs whenever its box is left, changed or not: the
    // figures then follow the item picked since.
    for (QWidget* e : std::initializer_list<QWidget*>{ui->RealEdit3, ui->RealEdit5, ui->RealEdit6})
        kit::ui::onExit(e, this, [this] { calculators(); });
}

// Defaulted here and not in the header, where Ui::TF_Entra is only declared: unique_ptr needs the
// complete type to delete it.
TF_Entra::~TF_Entra() = default;

void TF_Entra::reopen()
{
    header_->reopen(QStringLiteral("select * from ENTRADA where CODIGO = :c"), {{"c", documento_}});
    // The current item's CODIGO is taken before the query runs again and sought afterwards, so a
    // confirmation leaves the user on the same row. A null code means there is nothing to seek.
    const QVariant item = items_->value(QStringLiteral("CODIGO"));
    items_->reopen(QStringLiteral("select * from ENTRADA1 where N_ENTRADA = :c order by CODIGO"), {{"c", documento_}});
    if (!item.isNull())
        items_->set().locate(QStringLiteral("CODIGO"), item);
}

void TF_Entra::showHeader()
{
    const QDate d = header_->value(QStringLiteral("DATA_MOVIMENTO")).toDate();
    ui->MaskEdit1->setDate(d.isValid() ? d : ctx_.today);
    ui->Edit1->setText(header_->value(QStringLiteral("N_NOTA")).toString());
    showInvoice();
}

void TF_Entra::showInvoice()
{
    // The number and date types are tried before the plain QLineEdit, so a box that is also a
    // QLineEdit still gets its typed value. A null column shows as 0 in a number box.
    for (const auto& [column, w] : invoiceFields()) {
        const QVariant v = header_->value(column);
        if (auto* r = qobject_cast<kit::ui::RealEdit*>(w))
            r->setValue(v.toDouble());
        else if (auto* d2 = qobject_cast<kit::ui::DateEdit*>(w))
            d2->setDate(v.toDate());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(v.toString());
    }
}

void TF_Entra::proposeForItem()
{
    if (items_->isEmpty())
        return;
    kit::db::Transaction tr(ctx_.database());
    const EntryProposal p = proposeEntry(tr, items_->value(QStringLiteral("CODIGO")).toInt());
    ui->RealEdit1->setValue(p.qtde);
    ui->RealEdit2->setValue(p.valor);
    ui->Edit2->setText(p.nPedido);
}

void TF_Entra::calculators()
{
    // With 10 in RealEdit1, 25.00 in RealEdit6 gives 2.50 in RealEdit7. Confirming an item takes
    // quantity and price from RealEdit1 and RealEdit2, not from these results.
    ui->RealEdit4->setValue(ui->RealEdit2->value() * ui->RealEdit3->value());
    ui->RealEdit8->setValue(ui->RealEdit1->value() * ui->RealEdit5->value());
    // No quantity: no freight per unit.
    ui->RealEdit7->setValue(ui->RealEdit1->value() == 0 ? 0 : ui->RealEdit6->value() / ui->RealEdit1->value());
}

void TF_Entra::BitBtn6Click()
{
    if (items_->isEmpty())
        return;
    const std::optional<QDate> d = typedDate(ui->MaskEdit1->text());
    if (!d)
        return;
    Confirmation c;
    c.item = items_->value(QStringLiteral("CODIGO")).toInt();
    c.qtde = ui->RealEdit1->value();
    c.valor = ui->RealEdit2->value();
    c.data = *d;
    c.nPedido = ui->Edit2->text();
    // On failure the handler stops before the reload, so the typed figures stay for another try.
    // After a success the proposal is asked for again from the item as now stored.
    if (!kit::ui::writeOrTell([&] { confirmItem(ctx_.database(), c); }, kErroGravacao))
        return;
    reopen();
    proposeForItem();
}

void TF_Entra::BitBtn4Click()
{
    // The result is not tested: posted or refused, the grids and the invoice number are read
    // again.
    kit::ui::writeOrTell([&] { postEntries(ctx_.database(), documento_, ui->Edit1->text()); }, kErroGravacao);
    reopen();
    showStoredInvoice();
}

void TF_Entra::showStoredInvoice()
{
    // An emptied box keeps the number stored, and another seat may have
    // stored one since the opening: the box shows what is stored now, as a
    // fresh opening would. "Data da Entrada:" keeps what was typed for the
    // next items, and an invoice page being typed keeps what was typed.
    ui->Edit1->setText(header_->value(QStringLiteral("N_NOTA")).toString());
    if (!invoice_.active())
        showInvoice();
}

void TF_Entra::BitBtn1Click()
{
    const std::optional<QDate> d = typedDate(ui->MaskEdit3->text());
    if (!d || !kit::ui::prompts().confirm(kConfirmaLiquidacao))
        return;
    kit::db::Transaction tr(ctx_.database());
    const Sums s = orderedAndReceived(tr, documento_);
    // Both sums are rounded to two decimals first, so 100.001 against 100.004 raises no question,
    // while 100.00 against 99.50 does. Declining the adjustment does not stop the settlement; it
    // only passes adjust as false.
    const bool adjust = kit::text::roundHalfUp(s.ordered, 2) != kit::text::roundHalfUp(s.received, 2) &&
                        kit::ui::prompts().confirm(kAjusteDiferenca);
    kit::ui::writeOrTell([&] { settle(ctx_.database(), documento_, *d, adjust, ui->Edit1->text()); }, kErroGravacao);
    reopen();
    showStoredInvoice();
}

QVector<std::pair<QString, QWidget*>> TF_Entra::invoiceFields() const
{
    // The one list tying each ENTRADA column to its box. Showing, reading, comparing and enabling
    // all walk it, so a field added here takes part in all four, provided its box is one of the
    // three types those loops handle.
    return {{QStringLiteral("NAT_OPER"), ui->edNAT_OPER},
            {QStringLiteral("CFOP"), ui->edCFOP},
            {QStringLiteral("IEST"), ui->edIEST},
            {QStringLiteral("DTEMISSAO"), ui->edDTEMISSAO},
            {QStringLiteral("DTSAIDA"), ui->edDTSAIDA},
            {QStringLiteral("BASEICMS"), ui->edBASEICMS},
            {QStringLiteral("VLICMS"), ui->edVLICMS},
            {QStringLiteral("BASEICMSSUB"), ui->edBASEICMSSUB},
            {QStringLiteral("VLSUBS"), ui->edVLSUBS},
            {QStringLiteral("VLTOTAL"), ui->edVLTOTAL},
            {QStringLiteral("VLFRETE"), ui->edVLFRETE},
            {QStringLiteral("VLSEGURO"), ui->edVLSEGURO},
            {QStringLiteral("ACESS"), ui->edACESS},
            {QStringLiteral("VLIPI"), ui->edVLIPI},
            {QStringLiteral("VLNOTA"), ui->edVLNOTA},
            {QStringLiteral("NOMETRANS"), ui->edNOMETRANS},
            {QStringLiteral("PORCONTA"), ui->edPORCONTA},
            {QStringLiteral("PLACA"), ui->edPLACA},
            {QStringLiteral("UF"), ui->edUF},
            {QStringLiteral("CODTRIBU"), ui->edCODTRIBU},
            {QStringLiteral("CLASSFISCAL"), ui->edCLASSFISCAL}};
}

void TF_Entra::BitBtn3Click()
{
    // The invoice as stored now: boxes filled when the window opened would
    // write back what another seat stored since. The items stay as they are,
    // with the quantity typed for the current one.
    header_->reopen(QStringLiteral("select * from ENTRADA where CODIGO = :c"), {{"c", documento_}});
    showInvoice();
    invoiceStored_.clear();
    // The raw columns are kept beside the shown values because a null and a 0 look alike in a
    // number box: changes are found by comparing boxes with boxes, but the save is handed the
    // value as stored.
    for (const auto& f : invoiceFields())
        invoiceStored_.insert(f.first, header_->value(f.first));
    // Read back through typedInvoice so that both sides of the later comparison have passed the
    // same conversions. If that yields nothing, the map is empty and every box will count as
    // changed.
    invoiceShown_ = typedInvoice().value_or(QVariantMap());
    invoice_.begin(documento_);
    ui->BitBtn3->setEnabled(false);
    ui->BitBtn2->setEnabled(true);
    ui->edUF->setMaxLength(2);
    for (const auto& f : invoiceFields())
        f.second->setEnabled(true);
}

std::optional<QVariantMap> TF_Entra::typedInvoice()
{
    QVariantMap values;
    for (const auto& [column, w] : invoiceFields()) {
        if (auto* r = qobject_cast<kit::ui::RealEdit*>(w)) {
            values.insert(column, r->value());
        } else if (auto* d = qobject_cast<kit::ui::DateEdit*>(w)) {
            // An empty date is accepted and becomes null below; text that forms no date stops the
            // whole reading, so the caller never gets a partial map.
            if (!d->isEmpty() && !d->date().isValid()) {
                kit::ui::prompts().warning(kit::text::notADate(d->text()));
                d->setFocus();
                return std::nullopt;
            }
            values.insert(column, d->date().isValid() ? QVariant(d->date()) : QVariant());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            values.insert(column, e->text());
        }
    }
    return values;
}

void TF_Entra::BitBtn2Click()
{
    if (!invoice_.active())
        return;
    const std::optional<QVariantMap> typed = typedInvoice();
    if (!typed)
        return;
    // Only the boxes changed here, each over the value "Lançar" showed:
    // another seat's invoice figures in the other boxes stay.
    QVariantMap values;
    QVariantMap asRead;
    // If VLFRETE was null it showed 0; typing 15 puts 15 in values and null in asRead, while an
    // untouched VLICMS enters neither map.
    for (auto it = typed->begin(); it != typed->end(); ++it)
        if (!invoiceShown_.contains(it.key()) || invoiceShown_.value(it.key()) != it.value()) {
            values.insert(it.key(), it.value());
            asRead.insert(it.key(), invoiceStored_.value(it.key()));
        }
    if (!kit::ui::writeOrTell([&] { saveInvoice(ctx_.database(), invoice_.key().toInt(), values, asRead); },
                              kErroGravacao)) {
        // What was typed stays; "Lançar" reads the invoice as stored again.
        ui->BitBtn3->setEnabled(true);
        // The hold is still active here, so confirming again retries against the same snapshot.
        return;
    }
    // Reached only once the save has succeeded; the boxes then stay locked until the next edit
    // takes a fresh snapshot.
    invoice_.end();
    ui->BitBtn3->setEnabled(true);
    ui->BitBtn2->setEnabled(false);
    for (const auto& f : invoiceFields())
        f.second->setEnabled(false);
    reopen();
    // The invoice as stored now: what was typed here with what another seat
    // stored in the other boxes since "Lançar".
    showInvoice();
}

}  // namespace purchasing::purchases
