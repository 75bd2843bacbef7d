// The item actions of the service-order editor: the boxes under the grid,
// "Incluir", "Desdobrar", "Excluir", "&Confirma", the printing marks, the
// measure totals, and the delivered-quantity panel with the generation of
// delivery and installation orders.
#include "operations/serviceorders/DeliveryMarks.h"
#include "operations/serviceorders/OsEditorFacts.h"
#include "operations/serviceorders/OsFormBits.h"
#include "operations/serviceorders/OsItemLine.h"
#include "operations/serviceorders/OsItemPricing.h"
#include "operations/serviceorders/OsPreparation.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "ui_U_Vendas_rm.h"

#include "kit/db/Query.h"
#include "kit/ui/ChoiceGroup.h"
#include "kit/ui/Prompts.h"
#include "sales/form/ScratchTables.h"
#include "sales/load/SoldKind.h"
#include "sales/pickers/ItemLine.h"
#include "shell/CallerCodes.h"
#include "shell/FormRegistry.h"

#include <functional>

namespace operations::serviceorders {

using kit::db::Transaction;
using kit::text::Money;

namespace {

const QString kUsuarioNaoAutorizadoItem = QStringLiteral("Usuário não autorizado");
const QString kClienteObrigatorio = QStringLiteral("É Obrigatório Pesquisar um Cliente que Faça Parte do Cadastro...");
const QString kJaFoiParaEntrega = QStringLiteral("Este item já foi para entrega.");
const QString kItemEntregueEditor = QStringLiteral("Item entregue...");
const QString kSemItensMarcar = QStringLiteral("Não possui itens para serem marcados");
const QString kConfirmaMarcarTodos = QStringLiteral("Confirma marcar todos os itens desta O.S. para impressão?");

MarkRow markRowOf(const kit::db::DataSet& ds)
{
    MarkRow r;
    auto d = [&ds](const char* c) { return ds.field(QString::fromLatin1(c)).asDouble(); };
    r.linha = ds.field(QStringLiteral("LINHA")).asString().trimmed();
    r.tipoItem = ds.field(QStringLiteral("TIPO_ITEM")).asString().trimmed();
    r.qtde = d("QTDE");
    r.qtdeM2 = d("QTDE_M2");
    r.comprimento = d("COMPRIMENTO");
    r.largura = d("LARGURA");
    r.qtdeE = d("QTDE_E");
    r.qtdeM2E = d("QTDE_M2_E");
    r.comprimentoE = d("COMPRIMENTO_E");
    r.larguraE = d("LARGURA_E");
    return r;
}

void writeMarkRow(kit::db::DataSet& ds, const MarkRow& r)
{
    ds.edit();
    ds.setValue(QStringLiteral("TIPO_ITEM"), r.tipoItem.isEmpty() ? QVariant() : QVariant(r.tipoItem));
    ds.setValue(QStringLiteral("QTDE_E"), r.qtdeE);
    ds.setValue(QStringLiteral("QTDE_M2_E"), r.qtdeM2E);
    ds.setValue(QStringLiteral("COMPRIMENTO_E"), r.comprimentoE);
    ds.setValue(QStringLiteral("LARGURA_E"), r.larguraE);
    ds.post();
}

// What the O.S. item had delivered before the document being prepared.
DeliveredSoFar deliveredSoFar(kit::db::Database& db, const QVariant& itemKey)
{
    if (itemKey.isNull())
        return {};
    Transaction tr(db);
    kit::db::Query q(tr, QStringLiteral("select QTDE_E, QTDE_M2_E, LIQUIDACAO from MOVENTREGA1 where I_VENDAS = :k"));
    q.bind(QStringLiteral("k"), itemKey);
    q.open();
    if (q.eof())
        return {};
    return DeliveredSoFar{q.field(0).asDouble(), q.field(1).asDouble(), q.field(2).asString().trimmed()};
}

// The item the grid stands on may be changed or removed: one delivered
// already is refused ("Item entregue...").
bool changeableItem(const kit::db::DataSet& items)
{
    if (items.isEmpty())
        return false;
    if (items.field(QStringLiteral("TIPO_ITEM")).asString().trimmed() == QLatin1String("E")) {
        kit::ui::prompts().information(kItemEntregueEditor);
        return false;
    }
    return true;
}

// One mark of the delivered-quantity panel on the row the grid stands on: a
// refusal is shown and the row stays; else the row is written and the
// panel's "Qtde", "Comp." and "Larg." are emptied.
using MarkRule = std::function<std::optional<QString>(MarkRow&, const DeliveredSoFar&)>;
// True when the row was marked or unmarked (a refusal keeps what was typed).
bool markCurrentRow(kit::db::DataSet& items, kit::db::Database& db, Ui::TF_Vendas_rm& ui, const MarkRule& rule)
{
    if (items.isEmpty())
        return false;
    MarkRow r = markRowOf(items);
    if (const auto refusal = rule(r, deliveredSoFar(db, items.value(QStringLiteral("ITEM_IND"))))) {
        kit::ui::prompts().information(*refusal);
        return false;
    }
    writeMarkRow(items, r);
    ui.RealEdit4->setValue(0);
    ui.RealEdit6->setValue(0);
    ui.RealEdit8->setValue(0);
    return true;
}

}  // namespace

void TF_Vendas_rm::fillBoxesFromRow()
{
    if (!tMovitemp.isActive() || tMovitemp.isEmpty())
        return;
    auto s = [this](const char* c) { return tMovitemp.field(QString::fromLatin1(c)).asString(); };
    ui->Edit3->setText(s("DESCRICAO"));
    ui->Edit6->setText(s("DESCRICAO1"));
    ui->Edit15->setText(s("AMBIENTE"));
    ui->RealEdit1->setValue(tMovitemp.field(QStringLiteral("QTDE")).asDouble());
    ui->Edit4->setText(s("UM").trimmed());
    ui->Edit17->setText(s("UN").trimmed());
    // The sold item the row executes; a row that executes none (an item
    // added in the O.S.) empties the box, so an item confirmed from these
    // boxes never takes the reference of the row shown before it.
    if (tMovitemp.field(QStringLiteral("ITEM_SERV")).asInt() > 0)
        ui->Edit8->setText(s("ITEM_SERV"));
    else
        ui->Edit8->clear();
    ui->RealEdit2->setValue(tMovitemp.field(QStringLiteral("COMPRIMENTO")).asDouble());
    ui->RealEdit3->setValue(tMovitemp.field(QStringLiteral("LARGURA")).asDouble());
    ui->RealEdit5->setMoney(tMovitemp.field(QStringLiteral("PRECO_UNIT")).money());
    ui->RealEdit7->setMoney(tMovitemp.field(QStringLiteral("TOTAL_VISTA")).money());
    ui->RealEdit9->setMoney(tMovitemp.field(QStringLiteral("TOTAL_PRAZO")).money());
    ui->Edit34->setText(s("N_SERV"));
}

void TF_Vendas_rm::DBGrid1CellClick()
{
    // An item in the boxes (altered, or picked through either "Incluir")
    // stays there when the list moves under it ("Soma", "Excluir" of model
    // D.A., the printing marks): only a click in model D.A. re-targets an
    // alteration. In model B/C its held buttons stay off until it ends.
    const bool entry = itemEdit_.active();
    const bool held = entry && itemEdit_.form() == kit::ui::EditForm::Held;
    if (state.OSModo == QLatin1String("2") && !held) {
        const bool open = tMovitemp.isActive() && !tMovitemp.isEmpty() &&
                          tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString().trimmed().isEmpty();
        for (QWidget* w : {static_cast<QWidget*>(ui->BitBtn15), static_cast<QWidget*>(ui->cmdExcluir),
                           static_cast<QWidget*>(ui->cmdNovo), static_cast<QWidget*>(ui->cmdIncluir)})
            w->setEnabled(open);
    }
    if (!entry) {
        fillBoxesFromRow();
        return;
    }
    // Model D.A.: a row clicked while an item is altered is the row the
    // alteration goes on with, its own values in the boxes; a row delivered
    // in full or in part (kept as it is by the save) ends the alteration.
    if (state.ItemModo != QLatin1String("3") || itemEdit_.form() != kit::ui::EditForm::Retarget ||
        !tMovitemp.isActive() || tMovitemp.isEmpty())
        return;
    const QVariant key = tMovitemp.value(QStringLiteral("COD1"));
    if (key == itemEdit_.key())
        return;
    if (!tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString().trimmed().isEmpty()) {
        endItemEdit();
        fillBoxesFromRow();
        return;
    }
    itemEdit_.retarget(key);
    fillBoxesFromRow();
    ui->RealEdit4->setValue(0);
    openItemBoxes();
}

// The boxes an item's "Alterar" opens for the row the grid stands on: the
// quantity, and the sizes for a raw material; "&Confirma" at once otherwise.
void TF_Vendas_rm::openItemBoxes()
{
    // A stone picked out of use ("5") is a raw material too.
    const bool raw = sales::soldKind(tMovitemp.field(QStringLiteral("LINHA")).asString()) == QLatin1String("1");
    ui->RealEdit1->setEnabled(true);
    ui->RealEdit2->setEnabled(raw);
    ui->RealEdit3->setEnabled(raw);
    ui->BitBtn13->setEnabled(!raw);
    ui->RealEdit1->setFocus();
}

// The item altered or included is dropped as typed, nothing written (as
// the document's "Cancelar" would drop it): the other item buttons and the
// grid come back.
void TF_Vendas_rm::endItemEdit()
{
    itemEdit_.end();
    if (saveHeld_)
        ui->BitBtn2->setEnabled(true);
    saveHeld_ = false;
    picked_ = false;
    state.ItemModo.clear();
    state.InclusaoModo.clear();
    state.CodItemNovo = 0;
    for (QWidget* w : {static_cast<QWidget*>(ui->RealEdit1), static_cast<QWidget*>(ui->RealEdit2),
                       static_cast<QWidget*>(ui->RealEdit3), static_cast<QWidget*>(ui->RealEdit9),
                       static_cast<QWidget*>(ui->RealEdit5), static_cast<QWidget*>(ui->BitBtn13)})
        w->setEnabled(false);
    ui->DBGrid1->setEnabled(true);
}

// An item altered or included: the hold of the model ("Soma" and the
// printing marks, which move the list, among its movers), and "Gravar" waits
// for its "&Confirma" (or its drop), so no save leaves out the item still in
// the boxes.
void TF_Vendas_rm::beginItemEntry(const QVariant& key, std::initializer_list<QWidget*> movers)
{
    itemEdit_.begin(key, movers);
    if (ui->BitBtn2->isEnabled())
        saveHeld_ = true;
    ui->BitBtn2->setEnabled(false);
}

// A new item's line at both "Incluir": nothing of the row shown before, no
// price, total, surcharge or percentage until the picker writes its own.
void TF_Vendas_rm::startNewItemLine()
{
    ui->Edit3->clear();
    ui->Edit6->clear();
    ui->Edit8->clear();
    ui->RealEdit1->setValue(1);
    ui->RealEdit2->setValue(0);
    ui->RealEdit3->setValue(0);
    ui->RealEdit4->setValue(0);
    ui->RealEdit5->setValue(0);
    ui->RealEdit7->setValue(0);
    ui->RealEdit9->setValue(0);
}

void TF_Vendas_rm::DBGrid1DblClick()
{
    if (!tMovitemp.isActive() || tMovitemp.isEmpty())
        return;
    const bool marked = !tMovitemp.field(QStringLiteral("LIB")).asString().trimmed().isEmpty();
    tMovitemp.edit();
    tMovitemp.setValue(QStringLiteral("LIB"), marked ? QVariant() : QVariant(QStringLiteral("X")));
    tMovitemp.post();
}

void TF_Vendas_rm::SpeedButton2Click()
{
    auto& p = kit::ui::prompts();
    if (tMovitemp.isEmpty()) {
        p.information(kSemItensMarcar);
        return;
    }
    if (!p.confirm(kConfirmaMarcarTodos))
        return;
    Transaction tr(ctx_.database());
    kit::db::execute(tr, QStringLiteral("update X_MOVITEMP set LIB = 'X' where USUARIO = :u"),
                     {{QStringLiteral("u"), user()}});
    tr.commit();
    reopenItems();
}

void TF_Vendas_rm::BitBtn15Click()
{
    state.PrecoMLModo.clear();
    if (!changeableItem(tMovitemp))
        return;
    fillBoxesFromRow();
    // An altered row has no percentage of its own (its stored total holds
    // it already): none of the product picked before, nor the delivery
    // panel's quantity, which shares the box.
    ui->RealEdit4->setValue(0);
    openItemBoxes();
    ui->BitBtn15->setEnabled(false);
    beginItemEntry(tMovitemp.value(QStringLiteral("COD1")),
                   {ui->cmdNovo, ui->cmdIncluir, ui->cmdExcluir, ui->DBGrid1, ui->BitBtn18, ui->SpeedButton2});
    state.ItemModo = QStringLiteral("3");
    state.InclusaoModo.clear();
}

static bool osIncludeAllowed(const registers::Context& ctx)
{
    if (ctx.companyIs(kInclusionFirm) && !ctx.master && !ctx.granted(kRightInclusao)) {
        kit::ui::prompts().information(kUsuarioNaoAutorizadoItem);
        return false;
    }
    return true;
}

void TF_Vendas_rm::openPicker()
{
    picked_ = false;
    {
        sales::pickers::OpenerScope scope(QStringLiteral("3"), itemLine_.get());
        shell::PesproModo = QStringLiteral("3");
        shell::openForm(QStringLiteral("TF_Pespro"), this);
    }
    // A picker that hands nothing back ends the entry: the grid comes back.
    if (!picked_) {
        endItemEdit();
        DBGrid1CellClick();
        return;
    }
    if (state.OSModo == QLatin1String("1") || state.OSModo == QLatin1String("2"))
        ui->Edit15->setFocus();
}

void TF_Vendas_rm::cmdIncluirClick()
{
    if (!osIncludeAllowed(ctx_))
        return;
    state.PrecoMLModo = QStringLiteral("1");
    if (ui->Edit5->text().trimmed().isEmpty()) {
        kit::ui::prompts().information(kClienteObrigatorio);
        return;
    }
    // An item being altered is dropped first.
    if (state.ItemModo == QLatin1String("3"))
        endItemEdit();
    // Both models hold the grid still until "&Confirma"; D.A. leaves the
    // item buttons as they are.
    ui->DBGrid1->setEnabled(false);
    startNewItemLine();
    state.InclusaoModo = QStringLiteral("1");
    beginItemEntry(QVariant(), {ui->cmdNovo, ui->cmdExcluir, ui->BitBtn15, ui->BitBtn18, ui->SpeedButton2});
    state.CodItemNovo = tMovitemp.isEmpty() ? 1 : tMovitemp.field(QStringLiteral("COD2")).asInt() + 1;
    openPicker();
}

void TF_Vendas_rm::cmdNovoClick()
{
    if (!osIncludeAllowed(ctx_))
        return;
    // An item being altered is dropped first.
    if (state.ItemModo == QLatin1String("3"))
        endItemEdit();
    if (!isModC()) {
        if (ui->Edit5->text().trimmed().isEmpty()) {
            kit::ui::prompts().information(kClienteObrigatorio);
            return;
        }
        // The grid holds still until the picker's item is confirmed: a click
        // on a row would put that row back in the boxes. The other item
        // buttons wait as at "Incluir" (model B/C): "Excluir" or "Alterar"
        // would act on the grid's row under the boxes of the pick.
        ui->DBGrid1->setEnabled(false);
        startNewItemLine();
        beginItemEntry(QVariant(), {ui->cmdIncluir, ui->cmdExcluir, ui->BitBtn15, ui->BitBtn18, ui->SpeedButton2});
        openPicker();
        return;
    }
    // "Desdobrar": the row again as a second row of the same place. An item
    // picked and not yet confirmed is dropped first, as an alteration is: the
    // split row is never confirmed as the picked product.
    if (picked_) {
        endItemEdit();
        productCode_ = QVariant();
    }
    state.PrecoMLModo.clear();
    state.InclusaoModo.clear();
    if (tMovitemp.isEmpty())
        return;
    if (!tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString().trimmed().isEmpty()) {
        kit::ui::prompts().information(kJaFoiParaEntrega);
        return;
    }
    // The split is a copy of the row, its unit included (whatever unit a
    // row clicked or a product picked put in the boxes last).
    fillBoxesFromRow();
    state.SeqItem += 1;
    const QString code = tMovitemp.field(QStringLiteral("COD_PRODUTO")).asString().trimmed();
    const QVariant cod2 = tMovitemp.value(QStringLiteral("COD2"));
    const QVariantMap keep{{QStringLiteral("COD_PRODUTO"), code},
                           {QStringLiteral("N_FABRICANTE"), tMovitemp.value(QStringLiteral("N_FABRICANTE"))},
                           {QStringLiteral("LINHA"), tMovitemp.value(QStringLiteral("LINHA"))},
                           {QStringLiteral("TOTAL_PRAZO"), tMovitemp.value(QStringLiteral("TOTAL_PRAZO"))},
                           {QStringLiteral("N_SERV"), tMovitemp.value(QStringLiteral("N_SERV"))},
                           {QStringLiteral("ITEM_SERV"), tMovitemp.value(QStringLiteral("ITEM_SERV"))}};
    // a split a refused "Desdobrar" left pending is started over, never stored as well
    tMovitemp.appendAnew();
    tMovitemp.setValue(QStringLiteral("I_VENDAS"), state.SeqItem);
    tMovitemp.setValue(QStringLiteral("DATA"), ui->MaskEdit1->date());
    for (auto it = keep.begin(); it != keep.end(); ++it)
        tMovitemp.setValue(it.key(), it.value());
    tMovitemp.setValue(QStringLiteral("PRECO_UNIT"), ui->RealEdit5->money());
    tMovitemp.setValue(QStringLiteral("TOTAL_VISTA"), ui->RealEdit7->money());
    tMovitemp.setValue(QStringLiteral("DESCRICAO"), ui->Edit3->text());
    tMovitemp.setValue(QStringLiteral("DESCRICAO1"), ui->Edit6->text());
    tMovitemp.setValue(QStringLiteral("AMBIENTE"), ui->Edit15->text());
    tMovitemp.setValue(QStringLiteral("QTDE"), ui->RealEdit1->value());
    tMovitemp.setValue(QStringLiteral("QTDE_M2"),
                       ui->RealEdit1->value() * ui->RealEdit2->value() * ui->RealEdit3->value());
    tMovitemp.setValue(QStringLiteral("UM"), ui->Edit4->text());
    tMovitemp.setValue(QStringLiteral("UN"), ui->Edit17->text());
    tMovitemp.setValue(QStringLiteral("COMPRIMENTO"), ui->RealEdit2->value());
    tMovitemp.setValue(QStringLiteral("LARGURA"), ui->RealEdit3->value());
    tMovitemp.setValue(QStringLiteral("USUARIO"), user());
    tMovitemp.setValue(QStringLiteral("COD2"), cod2);
    // a split the database refuses is dropped: no later command stores it
    tMovitemp.postOrDrop();
    reopenItems();
    tMovitemp.locate(QStringLiteral("COD2"), cod2);
    ui->BitBtn2->setEnabled(true);
    fillBoxesFromRow();
    // Of the item buttons a split leaves the new pair's "Alterar" and
    // "Excluir" (the grid's row handler set them); "Incluir" waits for the
    // next row chosen in the grid. "&Confirma" has nothing to confirm.
    ui->BitBtn13->setEnabled(false);
    if (model_.itemEditLocksButtons)
        ui->cmdIncluir->setEnabled(false);
}

void TF_Vendas_rm::cmdExcluirClick()
{
    state.PrecoMLModo.clear();
    if (!changeableItem(tMovitemp))
        return;
    // An item being altered is dropped first; the row shown goes.
    if (state.ItemModo == QLatin1String("3"))
        endItemEdit();
    tMovitemp.remove();
    // An item still being included (model D.A. leaves "Excluir" on) keeps
    // "Gravar" waiting for its "&Confirma".
    if (itemEdit_.active())
        saveHeld_ = true;
    else
        ui->BitBtn2->setEnabled(true);
}

void TF_Vendas_rm::RealEdit1Exit()
{
    if (!ui->RealEdit1->isEnabled())
        return;
    if (!quantityAccepted(ui->RealEdit1->value())) {
        kit::ui::prompts().information(kQuantidadeObrigatoria);
        ui->RealEdit1->setFocus();
        return;
    }
    // A new item has no prices of its own yet.
    const bool altering = state.ItemModo == QLatin1String("3") && !tMovitemp.isEmpty();
    const OsRowPrices row = altering ? OsRowPrices{tMovitemp.field(QStringLiteral("TOTAL_VISTA")).money(),
                                                   tMovitemp.field(QStringLiteral("PRECO_VISTA")).money(),
                                                   tMovitemp.field(QStringLiteral("TOTAL_PRAZO")).money()}
                                     : OsRowPrices{};
    const bool bySizes = ui->RealEdit2->isEnabled();
    if (ctx_.companyIs(kPriceFirm) || (ctx_.companyIs(kInclusionFirm) && (ctx_.master || ctx_.granted(kRightInclusao))))
        ui->RealEdit5->setEnabled(true);
    // A raw material is priced by its sizes: leaving the quantity goes on to
    // the length, and "&Confirma" and the surcharge (a percentage of the
    // total) wait for the width's leaving, which prices it. Otherwise the
    // quantity prices the item.
    if (bySizes) {
        ui->BitBtn13->setEnabled(false);
        ui->RealEdit2->setFocus();
        return;
    }
    ui->RealEdit7->setMoney(quantityTotal(ui->RealEdit5->money(), ui->RealEdit1->value(), ui->RealEdit9->money(), row));
    ui->RealEdit9->setEnabled(true);
    ui->BitBtn13->setEnabled(true);
    ui->BitBtn13->setFocus();
}

void TF_Vendas_rm::RealEdit2Exit()
{
    if (!ui->RealEdit2->isEnabled() || !ui->RealEdit3->isEnabled())
        return;
    // Leaving the length goes on to the width, whose leaving prices the item
    // by both: "&Confirma" waits for it, so a click straight from the length
    // never stores the total of the length before.
    ui->BitBtn13->setEnabled(false);
    ui->RealEdit3->setFocus();
}

void TF_Vendas_rm::RealEdit3Exit()
{
    if (!ui->RealEdit3->isEnabled())
        return;
    WidthExitInput in;
    in.um = ui->Edit4->text();
    in.un = ui->Edit17->text();
    in.indSer = params_.indSer == QLatin1String("1");
    in.heightCheck = params_.on(43) && !params_.on1(17);
    in.c1_17 = params_.on1(17);
    in.precoMLModo = state.PrecoMLModo == QLatin1String("1");
    in.qtde = ui->RealEdit1->value();
    in.comprimento = ui->RealEdit2->value();
    in.largura = ui->RealEdit3->value();
    in.unit = ui->RealEdit5->money();
    if (in.precoMLModo && picked_)
        in.pickedUnit = pickedUnit_;
    const bool altering = state.ItemModo == QLatin1String("3") && !tMovitemp.isEmpty();
    if (altering)
        in.row = OsRowPrices{tMovitemp.field(QStringLiteral("TOTAL_VISTA")).money(),
                             tMovitemp.field(QStringLiteral("PRECO_VISTA")).money(),
                             tMovitemp.field(QStringLiteral("TOTAL_PRAZO")).money()};
    if (in.heightCheck && !ui->Edit34->text().trimmed().isEmpty()) {
        Transaction tr(ctx_.database());
        kit::db::Query q(tr, QStringLiteral("select Q_MIN, Q_MAX from SERVICO where CODIGO = :c"));
        q.bind(QStringLiteral("c"), ui->Edit34->text().trimmed().toInt());
        q.open();
        if (!q.eof()) {
            in.qMin = q.field(0).asDouble();
            in.qMax = q.field(1).asDouble();
        }
    }
    const WidthExitResult r = widthExit(in);
    if (r.priced) {
        for (const QString& m : r.refusals)
            kit::ui::prompts().information(m);
        if (!r.refusals.isEmpty()) {
            ui->RealEdit3->setFocus();
            return;
        }
        ui->RealEdit2->setValue(r.comprimento);
        ui->RealEdit3->setValue(r.largura);
        if (r.unit)
            ui->RealEdit5->setMoney(*r.unit);
        ui->RealEdit7->setMoney(r.total);
    }
    ui->RealEdit9->setEnabled(true);
    ui->BitBtn13->setEnabled(true);
    ui->BitBtn13->setFocus();
}

void TF_Vendas_rm::RealEdit9Exit()
{
    if (!ui->RealEdit9->isEnabled())
        return;
    const SurchargeResult r = surchargeExit(ui->RealEdit7->money(), ui->RealEdit9->value());
    ui->RealEdit7->setMoney(r.total);
    ui->RealEdit9->setMoney(r.amount);
    for (QWidget* w : {static_cast<QWidget*>(ui->RealEdit1), static_cast<QWidget*>(ui->RealEdit2),
                       static_cast<QWidget*>(ui->RealEdit3), static_cast<QWidget*>(ui->RealEdit9)})
        w->setEnabled(false);
}

void TF_Vendas_rm::RealEdit5Exit()
{
    if (!ui->RealEdit5->isEnabled() || !ctx_.companyIs(kPriceFirm))
        return;
    UnitPriceExitInput in;
    in.byMeasures = params_.on(5) || params_.on1(64);
    in.master = ctx_.master;
    in.negativeAllowed = params_.on(3);
    in.percent = ui->RealEdit4->value();
    in.qtde = ui->RealEdit1->value();
    in.comprimento = ui->RealEdit2->value();
    in.largura = ui->RealEdit3->value();
    in.unit = ui->RealEdit5->money();
    in.total = ui->RealEdit7->money();
    // The ceiling is the product's of the row altered, else the picked one's.
    const QString rowCode = productOfRow();
    const QVariant product = rowCode.isEmpty() ? productCode_ : QVariant(productCodeOf(rowCode).toLongLong());
    if (product.isValid()) {
        Transaction tr(ctx_.database());
        in.maxDiscount = kit::db::scalar(tr, QStringLiteral("select AD_DESCONTO from PRODUTOS where CODIGO = :c"),
                                         {{QStringLiteral("c"), product}})
                             .toDouble();
    }
    const UnitPriceExitResult r = unitPriceExit(in);
    if (r.refusal) {
        kit::ui::prompts().information(*r.refusal);
        ui->RealEdit4->setFocus();
        return;
    }
    if (r.total)
        ui->RealEdit7->setMoney(*r.total);
    if (r.change)
        ui->RealEdit4->setMoney(*r.change);
}

QString TF_Vendas_rm::productOfRow() const
{
    if (state.ItemModo == QLatin1String("3") && tMovitemp.isActive() && !tMovitemp.isEmpty())
        return tMovitemp.field(QStringLiteral("COD_PRODUTO")).asString().trimmed();
    return {};
}

void TF_Vendas_rm::BitBtn13Click()
{
    state.PrecoMLModo.clear();
    const QList<QWidget*> line{ui->RealEdit1, ui->RealEdit2, ui->RealEdit3, ui->RealEdit9, ui->RealEdit5, ui->BitBtn13};
    QList<bool> wereOn;
    for (QWidget* w : line) {
        wereOn << w->isEnabled();
        w->setEnabled(false);
    }
    // The row altered is the one the edit keeps, whose values the boxes show.
    const bool altering = state.ItemModo == QLatin1String("3");
    if (altering && itemEdit_.active() && !tMovitemp.locate(QStringLiteral("COD1"), itemEdit_.key())) {
        endItemEdit();
        DBGrid1CellClick();
        return;
    }
    const QString rowCode = productOfRow();
    const QVariant productCode = altering ? QVariant(productCodeOf(rowCode).toLongLong()) : productCode_;
    const ItemProduct chosen = itemProduct(ctx_.database(), productCode);
    const QString& codigo = chosen.codigo;
    const QString& fabricante = chosen.fabricante;
    const QString& linha = chosen.linha;
    // Nothing chosen in the picker: nothing to confirm, the entry ends.
    if (!altering && codigo.isEmpty()) {
        endItemEdit();
        DBGrid1CellClick();
        return;
    }
    state.SeqItem += 1;
    if (altering)
        tMovitemp.edit();
    else  // an item a refused confirm left pending is started over, never stored as well
        tMovitemp.appendAnew();
    tMovitemp.setValue(QStringLiteral("I_VENDAS"), state.SeqItem);
    tMovitemp.setValue(QStringLiteral("DATA"), ui->MaskEdit1->date());
    QString code;
    if (state.InclusaoModo == QLatin1String("1"))
        code = kAddedItemPrefix + codigo;
    else if (rowCode.startsWith(kAddedItemPrefix))
        code = rowCode;
    else
        code = codigo.isEmpty() ? rowCode : codigo;
    tMovitemp.setValue(QStringLiteral("COD_PRODUTO"), code);
    tMovitemp.setValue(QStringLiteral("N_FABRICANTE"), fabricante);
    if (!altering)
        tMovitemp.setValue(QStringLiteral("LINHA"), linha);
    tMovitemp.setValue(QStringLiteral("DESCRICAO"), ui->Edit3->text());
    tMovitemp.setValue(QStringLiteral("DESCRICAO1"), ui->Edit6->text());
    tMovitemp.setValue(QStringLiteral("AMBIENTE"), ui->Edit15->text());
    tMovitemp.setValue(QStringLiteral("PRECO_UNIT"), ui->RealEdit5->money());
    tMovitemp.setValue(QStringLiteral("TOTAL_VISTA"), ui->RealEdit7->money());
    tMovitemp.setValue(QStringLiteral("QTDE_M2"),
                       ui->RealEdit3->value() * ui->RealEdit2->value() * ui->RealEdit1->value());
    tMovitemp.setValue(QStringLiteral("QTDE"), ui->RealEdit1->value());
    tMovitemp.setValue(QStringLiteral("TOTAL_PRAZO"), ui->RealEdit9->money());
    tMovitemp.setValue(QStringLiteral("UM"), ui->Edit4->text());
    tMovitemp.setValue(QStringLiteral("UN"), ui->Edit17->text());
    if (ctx_.controleOn(46))
        tMovitemp.setValue(QStringLiteral("LIB"), QStringLiteral("X"));
    if (!ui->Edit8->text().trimmed().isEmpty())
        tMovitemp.setValue(QStringLiteral("ITEM_SERV"), ui->Edit8->text().trimmed().toInt());
    tMovitemp.setValue(QStringLiteral("COMPRIMENTO"), ui->RealEdit2->value());
    tMovitemp.setValue(QStringLiteral("LARGURA"), ui->RealEdit3->value());
    tMovitemp.setValue(QStringLiteral("USUARIO"), user());
    if (!ui->Edit34->text().trimmed().isEmpty())
        tMovitemp.setValue(QStringLiteral("N_SERV"), ui->Edit34->text().trimmed().toInt());
    if (state.InclusaoModo == QLatin1String("1"))
        tMovitemp.setValue(QStringLiteral("COD2"), state.CodItemNovo);
    try {
        // an item the database refuses is dropped, never stored by a later
        // command; the line stays open as it stood, to be corrected and
        // confirmed again
        tMovitemp.postOrDrop();
    } catch (...) {
        state.SeqItem -= 1;
        for (int i = 0; i < line.size(); ++i)
            line[i]->setEnabled(wereOn[i]);
        throw;
    }
    const QVariant key = tMovitemp.value(QStringLiteral("COD1"));
    reopenItems(QStringLiteral("AMBIENTE, COD2, COD1 desc"));
    tMovitemp.locate(QStringLiteral("COD1"), key);
    endItemEdit();
    clearItemBoxes();
    ui->BitBtn2->setEnabled(true);
    DBGrid1CellClick();
}

void TF_Vendas_rm::BitBtn18Click()
{
    if (tMovitemp.isEmpty())
        return;
    const double qtde = tMovitemp.field(QStringLiteral("QTDE")).asDouble();
    ui->RealEdit17->setValue(ui->RealEdit17->value() + tMovitemp.field(QStringLiteral("QTDE_M2")).asDouble());
    ui->RealEdit10->setValue(ui->RealEdit10->value() + qtde);
    ui->RealEdit16->setValue(ui->RealEdit16->value() +
                             qtde * tMovitemp.field(QStringLiteral("COMPRIMENTO")).asDouble());
    tMovitemp.next();
}

void TF_Vendas_rm::BitBtn19Click()
{
    ui->RealEdit17->setValue(0);
    ui->RealEdit10->setValue(0);
    ui->RealEdit16->setValue(0);
}

// ---- delivery and installation orders ------------------------------------

void TF_Vendas_rm::GerarOrdemdeEntrega1Click()
{
    if (!header_)
        return;
    refreshHeader();
    if (const auto refusal = deliveryRefusal(*header_, ctx_.controle1On(27))) {
        kit::ui::prompts().information(*refusal);
        return;
    }
    if (isModC()) {
        tMovitemp.close();
        tMovitemp.setSql(deliveryPanelSql());
        tMovitemp.bind(QStringLiteral("usuario"), user());
        sales::ScratchTables::writable(tMovitemp, sales::ScratchTable::Items);
        tMovitemp.open();
        ui->Panel18->show();
        ui->MaskEdit2->setDate(header_->entrega);
        ui->MaskEdit3->setDate(header_->entrega);
    }
    // Nothing left to deliver: no delivery order is being prepared, so the
    // O.S. stays as loaded, its whole list shown and the other generations
    // (the installation order needs a delivered item) offered.
    if (tMovitemp.isEmpty()) {
        kit::ui::prompts().information(kSemItensEntrega);
        BitBtn28Click();
        return;
    }
    ui->BitBtn4->setEnabled(false);
    ui->BitBtn5->setEnabled(false);
    ui->BitBtn7->setEnabled(true);
    ui->BitBtn2->setEnabled(true);
    // "Gravar" makes the delivery order of the model chosen now: "Mod. B"
    // carries every open row whole, "Mod. C" the rows marked. "Projeto",
    // whose window ends the editor, waits with them.
    document_.begin(header_->codigo, {ui->RadioButton1, ui->RadioButton2, ui->BitBtn12, ui->BitBtn8});
    state.OSModo = QStringLiteral("1");
    state.NovoDocModo = QStringLiteral("1");
    holdGenerations(true);
    if (ui->Panel18->isVisible())
        DBGrid6CellClick();
}

void TF_Vendas_rm::DBGrid6CellClick()
{
    if (!tMovitemp.isActive() || tMovitemp.isEmpty())
        return;
    const MarkBoxes b = boxesFor(markRowOf(tMovitemp));
    ui->RealEdit4->setEnabled(b.enabled);
    ui->BitBtn14->setEnabled(b.enabled);
    ui->RealEdit6->setEnabled(b.measuresEnabled);
    ui->RealEdit8->setEnabled(b.measuresEnabled);
    // The measures stand for this row too: an item other than a stone shows
    // none, never the length and width of the stone shown before ("OK"
    // would refuse the item over them).
    if (!b.measuresEnabled) {
        ui->RealEdit6->setValue(0);
        ui->RealEdit8->setValue(0);
    }
    if (!b.enabled)
        return;
    ui->RealEdit4->setValue(b.qtde);
    if (b.measuresEnabled) {
        ui->RealEdit6->setValue(b.comprimento);
        ui->RealEdit8->setValue(b.largura);
    }
    ui->Button4->setVisible(b.corrigir);
}

void TF_Vendas_rm::DBGrid6DblClick()
{
    markCurrentRow(tMovitemp, ctx_.database(), *ui, toggleWhole);
}

void TF_Vendas_rm::BitBtn14Click()
{
    const bool marked =
        markCurrentRow(tMovitemp, ctx_.database(), *ui, [this](MarkRow& r, const DeliveredSoFar& before) {
            return markWithAmounts(r, ui->RealEdit4->value(), ui->RealEdit6->value(), ui->RealEdit8->value(), before);
        });
    // The row marked stays current and "OK" on: its amounts are shown again
    // as a click on it shows them (what is still to deliver), never emptied
    // under an "OK" that would then unmark it or refuse a quantity of
    // nothing.
    if (marked)
        DBGrid6CellClick();
}

void TF_Vendas_rm::BitBtn26Click()
{
    for (tMovitemp.first(); !tMovitemp.eof(); tMovitemp.next()) {
        MarkRow r = markRowOf(tMovitemp);
        if (markAllRow(r, deliveredSoFar(ctx_.database(), tMovitemp.value(QStringLiteral("ITEM_IND")))))
            writeMarkRow(tMovitemp, r);
    }
    // The list stands on its last row: its amounts are shown as a click on
    // it shows them, never emptied under an "OK" that would then mark a row
    // left partly marked or partly delivered with nothing.
    DBGrid6CellClick();
}

void TF_Vendas_rm::BitBtn28Click()
{
    ui->Panel18->hide();
    reopenItems();
}

void TF_Vendas_rm::Button4Click()
{
    if (tMovitemp.isEmpty())
        return;
    const int cod1 = tMovitemp.field(QStringLiteral("COD1")).asInt();
    const int itemKey = tMovitemp.field(QStringLiteral("ITEM_IND")).asInt();
    tMovitemp.close();
    // Answered "Não" (or refused), the list stays on the row it was on, its
    // boxes and "Corrigir" as that row shows them.
    if (!OsPreparation(ctx_.database(), user()).correctOverDelivery(cod1, itemKey)) {
        tMovitemp.open();
        tMovitemp.locate(QStringLiteral("COD1"), cod1);
        DBGrid6CellClick();
        return;
    }
    BitBtn28Click();
    BitBtn7Click();
}

void TF_Vendas_rm::GerarOrdemdeInstalao1Click()
{
    if (!header_)
        return;
    refreshHeader();
    tMovitemp.close();
    const InstallationOutcome o = OsPreparation(ctx_.database(), user()).prepareInstallation(*header_);
    reopenItems();
    if (o != InstallationOutcome::Prepared)
        return;
    state.InstalacaoModo = QStringLiteral("1");
    state.OSModo = QStringLiteral("1");
    state.NovoDocModo = QStringLiteral("1");
    holdGenerations(true);
    // The scratch rows are the installation order's now: a delivery order
    // waits for "Gravar" or "Cancelar", as it does during an alteration.
    item(QStringLiteral("GerarOrdemdeEntrega1"))->setEnabled(false);
    ui->RadioButton1->setChecked(true);
    // Neither result choice: a comparison of this order saved now is
    // definitive.
    kit::ui::clearChoice(*ui->RadioButton3->group());
    resultClearedFor_ = header_->nVenda;
    ui->BitBtn4->setEnabled(false);
    ui->BitBtn5->setEnabled(false);
    ui->DBGrid1->setEnabled(false);
    ui->BitBtn7->setEnabled(true);
    ui->BitBtn2->setEnabled(true);
    // The scratch rows are no longer the O.S.: its prints wait, and so does
    // "Projeto", whose window ends the editor.
    holdPrints(true);
    document_.begin(header_->codigo, {ui->RadioButton1, ui->RadioButton2, ui->BitBtn12, ui->BitBtn8, ui->BitBtn6});
}

}  // namespace operations::serviceorders
