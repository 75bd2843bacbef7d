// The item line of the sales form: "Inc&luir" and the picker, the exits of
// quantity, length, width, surcharge and unit price (ItemPricing), and
// "Confirma", "&Alterar", "&Excluir" of an item (ItemEntry).
#include "sales/form/U_Vendas.h"
#include "sales/load/SoldKind.h"
#include "sales/tools/LineDiscount.h"
#include "sales/tools/MaterialPanel.h"
#include "sales/tools/QuickEntryPanel.h"
#include "sales/tools/VendasPriceTools.h"
#include "sales/tools/VendasRoomTools.h"
#include "sales/tools/VendasTools.h"

#include "ui_U_Vendas.h"

#include "shell/CallerCodes.h"
#include "shell/FormRegistry.h"

#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"
#include "kit/ui/RowFollow.h"

#include <QPushButton>

namespace sales {

using kit::ui::prompts;

namespace {

const QString kPesquisarCliente = QStringLiteral("É Obrigatório Pesquisar um Cliente que Faça Parte do Cadastro...");
const QString kRepresentanteObrigatorio = QStringLiteral("É Obrigatório O Representante Comercial...");
const QString kMarketingObrigatorio = QStringLiteral("É obrigatório informar o Marketing");

bool isEditingMode()
{
    return U_Vendas.VendaModo == QLatin1String("1") || U_Vendas.VendaModo == QLatin1String("2");
}

}  // namespace

// ---- the line's boxes ---------------------------------------------------------

ItemLine TF_Vendas::line() const
{
    ItemLine l;
    l.quantity = ui->RealEdit1->value();
    l.length = ui->RealEdit2->value();
    l.width = ui->RealEdit3->value();
    l.surcharge = ui->RealEdit4->money();
    l.percent = ui->SpeedButton9->text() == QLatin1String("%");
    l.unitPrice = ui->RealEdit5->money();
    l.rtValue = ui->RealEdit6->money();
    l.total = ui->RealEdit7->money();
    l.rtPercent = ui->RealEdit16->value();
    l.unit = ui->Edit4->text().trimmed();
    l.serviceUnit = ui->Edit17->text().trimmed();
    l.note = ui->Edit6->text();
    l.editing = U_Vendas.ItemEmEdicao == QLatin1String("1");
    l.widthPriced = widthPriced_;
    return l;
}

void TF_Vendas::showLine(const ItemLine& l)
{
    ui->RealEdit1->setValue(l.quantity);
    ui->RealEdit2->setValue(l.length);
    ui->RealEdit3->setValue(l.width);
    ui->RealEdit4->setMoney(l.surcharge);
    ui->SpeedButton9->setText(l.percent ? QStringLiteral("%") : QStringLiteral("$"));
    ui->RealEdit5->setMoney(l.unitPrice);
    ui->RealEdit6->setMoney(l.rtValue);
    ui->RealEdit7->setMoney(l.total);
    if (ui->Edit6->text() != l.note)
        ui->Edit6->setText(l.note);
    ui->v_Re7->setValue(l.length * l.width * l.quantity);
    widthPriced_ = l.widthPriced;
}

ItemHeader TF_Vendas::header() const
{
    ItemHeader h;
    h.date = ui->MaskEdit1->date();
    h.document = ui->Edit1->text();
    h.budget = ui->RadioButton1->isChecked();
    h.cash = ui->RadioButton3->isChecked();
    h.instalments = ui->RadioButton4->isChecked();
    h.description = ui->Edit3->text();
    h.note = ui->Edit6->text();
    h.room = ui->Edit15->text();
    h.groupCode = ui->Label69->text();
    h.soma = ui->Memo3->toPlainText();
    h.freightPerArea = ui->RealEdit45->money();
    h.discount = ui->RealEdit13->money();
    return h;
}

PricingContext TF_Vendas::pricing() const
{
    PricingContext c;
    c.params = params();
    c.master = ctx_.master;
    if (Qy_Texto.isActive() && !Qy_Texto.isEmpty())
        c.boxesWord = Qy_Texto.field(QStringLiteral("UNIDADE")).asString().trimmed();
    return c;
}

// The line's service group, found by its code; none when the code names no
// group (never the group the list happened to stand on).
std::optional<ServiceGroupFacts> TF_Vendas::lineGroup()
{
    bool ok = false;
    const int code = ui->Edit34->text().trimmed().toInt(&ok);
    if (!ok || !Qy_Servico.isActive() || !Qy_Servico.locate(QStringLiteral("CODIGO"), code))
        return std::nullopt;
    return ServiceGroupFacts::fromRow(Qy_Servico);
}

void TF_Vendas::applyEditing(const LineEditing& e)
{
    if (e.priceEditable)
        ui->RealEdit5->setEnabled(*e.priceEditable);
    if (e.totalEditable)
        ui->RealEdit7->setEnabled(*e.totalEditable);
    if (e.confirmEnabled)
        ui->BitBtn13->setEnabled(*e.confirmEnabled);
    if (e.measuresEnabled)
        for (QWidget* w : std::initializer_list<QWidget*>{ui->RealEdit1, ui->RealEdit2, ui->RealEdit3, ui->RealEdit4})
            w->setEnabled(*e.measuresEnabled);
    if (e.surchargeTypable) {
        ui->RealEdit4->setEnabled(true);
        ui->RealEdit4->setReadOnly(!*e.surchargeTypable);
    }
    if (e.switchEnabled)
        ui->SpeedButton9->setEnabled(*e.switchEnabled);
}

void TF_Vendas::focusAfter(LineFocus f)
{
    switch (f) {
    case LineFocus::None: break;
    case LineFocus::Quantity: refocus(ui->RealEdit1); break;
    case LineFocus::Length: refocus(ui->RealEdit2); break;
    case LineFocus::Width: refocus(ui->RealEdit3); break;
    case LineFocus::Surcharge:
    case LineFocus::SurchargeIfEnabled: refocus(ui->RealEdit4); break;
    case LineFocus::PriceOrConfirm:
        refocus(ui->RealEdit5->isEnabled() ? static_cast<QWidget*>(ui->RealEdit5) : ui->BitBtn13);
        break;
    }
}

bool TF_Vendas::applyResult(const LineResult& r)
{
    showLine(r.line);
    applyEditing(r.editing);
    for (const QString& w : r.warnings)
        prompts().information(w);
    if (r.stopped())
        prompts().information(r.refusal);
    focusAfter(r.focus);
    return !r.stopped();
}

void TF_Vendas::clearItemLine()
{
    ui->Edit3->clear();
    ui->Edit6->clear();
    // "Und." is the line's product's: an emptied line shows none.
    ui->Edit4->clear();
    ui->RealEdit1->setValue(1);
    for (kit::ui::RealEdit* e : {ui->RealEdit2, ui->RealEdit3, ui->RealEdit4, ui->RealEdit5, ui->RealEdit6,
                                 ui->RealEdit7, ui->v_Re7, ui->RealEdit45})
        e->setValue(0);
    ui->SpeedButton9->setText(QStringLiteral("$"));
    widthPriced_ = false;
}

// ---- "Inc&luir" and the picker ---------------------------------------------------

void TF_Vendas::cmdNovoClick()
{
    U_Vendas.ItemEmEdicao = QStringLiteral("1");
    if (ui->Edit5->text().trimmed().isEmpty()) {
        prompts().information(kPesquisarCliente);
        return;
    }
    if (seller().isEmpty()) {
        prompts().information(kRepresentanteObrigatorio);
        return;
    }
    if (params().on1(32) && ui->DBLookupComboBox3->currentText().trimmed().isEmpty()) {
        prompts().information(kMarketingObrigatorio);
        return;
    }
    // A new item is added, whatever an earlier alteration left behind.
    U_Vendas.ItemModo.clear();
    shell::PesproModo = QStringLiteral("1");
    clearItemLine();
    ui->Memo3->clear();
    ui->SpeedButton10->setEnabled(true);
    Qy_Servico.close();
    Qy_Servico.setSql(QStringLiteral("select * from SERVICO order by DESCRICAO"));
    Qy_Servico.open();
    ui->RealEdit1->setEnabled(true);
    product_.reset();
    if (ui->CheckBox48->isChecked()) {
        // The quick multi-item entry takes the place of the picker; its
        // panel holds the entry while it is open.
        itemHold_.end();
        if (QuickEntryPanel* quick = quickEntryOf(*this)) {
            quick->open();
        } else {
            showPanel(ui->Panel29, 10);
            refocus(ui->Edit43);
        }
        return;
    }
    beginItemEntry(QVariant());
    shell::openForm(QStringLiteral("TF_Pespro"), this);
    productChosen();
    if (ui->Edit3->text().trimmed().isEmpty()) {
        endEmptyEntry();
        return;
    }
    if (isEditingMode())
        refocus(ui->Edit15);
}

void TF_Vendas::beginItemEntry(const QVariant& row)
{
    std::vector<QWidget*> movers{ui->DBGrid1, ui->BitBtn15, ui->cmdExcluir};
    // "Inc&luir" is an addition's own new pick; over an alteration it would
    // start another entry.
    if (!row.isNull())
        movers.push_back(ui->cmdNovo);
    // The confirms of the tools that rewrite items wait too: the item's
    // "Confirma" writes the line as typed before the tool ran, over what the
    // tool wrote (a whole-document discount, or "Preparação" spreading it
    // into the prices, would leave that item out).
    for (const char* name : {"BitBtn20", "BitBtn31", "BitBtn61", "BitBtn33"})
        movers.push_back(findChild<QPushButton*>(QString::fromLatin1(name)));
    movers.insert(movers.end(), {ui->BitBtn22, ui->Button5, ui->Button6, ui->RadioButton8});
    itemHold_.begin(row, movers);
}

bool TF_Vendas::itemLineRefuses()
{
    if (!itemHold_.active())
        return false;
    prompts().information(kItemNaLinha);
    return true;
}

void TF_Vendas::endEmptyEntry()
{
    itemHold_.end();
    U_Vendas.ItemModo.clear();
    U_Vendas.ItemEmEdicao.clear();
    ui->BitBtn13->setEnabled(false);
    product_.reset();
}

void TF_Vendas::SpeedButton8Click()
{
    U_Vendas.ItemEmEdicao = QStringLiteral("1");
    ui->SpeedButton8->setEnabled(false);
    shell::PesproModo = QStringLiteral("1");
    shell::openForm(QStringLiteral("TF_Pespro"), this);
    productChosen();
}

// The picker closed: the line is priced with the product its list stood on.
void TF_Vendas::productChosen()
{
    if (Qy_Produtos.isActive() && !Qy_Produtos.isEmpty() && !ui->Edit3->text().trimmed().isEmpty())
        product_ = ProductFacts::fromProduct(Qy_Produtos);
    widthPriced_ = false;
}

// ---- exits ---------------------------------------------------------------------

void TF_Vendas::RealEdit1Enter()
{
    ui->RealEdit6->setValue(0);
}

bool TF_Vendas::RealEdit1Exit()
{
    const LineResult r = ItemPricing::quantityExit(line(), product_.value_or(ProductFacts{}), pricing());
    const bool ok = applyResult(r);
    if (ok && !ui->RealEdit2->isEnabled())
        refocus(ui->RealEdit4);
    return ok;
}

bool TF_Vendas::RealEdit2Exit()
{
    // The length as typed: a tenth of a millimetre is refused before the box
    // rounds it to its three decimals.
    ItemLine typed = line();
    typed.length = kit::ui::RealEdit::parse(ui->RealEdit2->text(), 9);
    LineResult r = ItemPricing::lengthExit(typed);
    // The line goes on with the length the box holds.
    r.line = line();
    return applyResult(r);
}

bool TF_Vendas::RealEdit3Exit()
{
    return applyResult(ItemPricing::widthExit(line(), product_.value_or(ProductFacts{}), lineGroup(), pricing()));
}

bool TF_Vendas::RealEdit4Exit()
{
    return applyResult(ItemPricing::surchargeExit(line(), product_.value_or(ProductFacts{}), lineGroup(), pricing()));
}

bool TF_Vendas::RealEdit5Exit()
{
    return applyResult(ItemPricing::unitPriceExit(line(), product_.value_or(ProductFacts{}), lineGroup(), pricing()));
}

void TF_Vendas::SpeedButton9Click()
{
    ui->SpeedButton9->setText(ui->SpeedButton9->text() == QLatin1String("%") ? QStringLiteral("$")
                                                                             : QStringLiteral("%"));
}

// ---- "Confirma" -------------------------------------------------------------------

void TF_Vendas::BitBtn13Click()
{
    U_Vendas.ItemEmEdicao.clear();
    ui->v_Re7->setValue(0);
    ui->RealEdit5->setEnabled(false);
    ui->RealEdit7->setEnabled(false);
    DocumentTotals t = totals();
    // The item written, the list stands on it: the panels that show the
    // item the user chose show the one reached, as after any move of the
    // list made by the form.
    ConfirmResult r;
    kit::ui::moveByCode(tMovitemp, [&] {
        r = items_->confirm(line(), header(), product_.value_or(ProductFacts{}), pricing(), t, itemHold_.key());
    });
    // Refused, the entry stays as it is: nothing that moves the row comes
    // back on before the line is written.
    if (!r.refusal.isEmpty()) {
        if (r.disableConfirm)
            ui->BitBtn13->setEnabled(false);
        prompts().information(r.refusal);
        return;
    }
    itemHold_.end();
    ui->DBGrid1->setEnabled(true);
    ui->BitBtn13->setEnabled(false);
    showTotals(t);
    // The line shows its own figure; the totals, the items as the save
    // prices them (an RT the line leaves out, a labour or resale item).
    totalsFollowItems();
    ui->RealEdit45->setValue(0);
    ui->Memo3->clear();
    for (kit::ui::RealEdit* e : {ui->RealEdit42, ui->RealEdit43, ui->RealEdit44})
        e->setValue(0);
    ui->SpeedButton10->setEnabled(false);
    clearItemLine();
    product_.reset();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->RealEdit1, ui->RealEdit2, ui->RealEdit3, ui->RealEdit4})
        w->setEnabled(false);
    ui->BitBtn2->setEnabled(true);
    ui->cmdNovo->setEnabled(true);
    if (ui->RadioButton1->isChecked())
        refocus(ui->cmdNovo);
}

// ---- the grid --------------------------------------------------------------------

void TF_Vendas::DBGrid1CellClick()
{
    itemReached(true);
}

void TF_Vendas::itemReached(bool chosen)
{
    const bool rows = tMovitemp.isActive() && !tMovitemp.isEmpty();
    ui->SpeedButton10->setEnabled(rows);
    if (ui->RadioButton1->isChecked() && isEditingMode()) {
        ui->BitBtn15->setEnabled(rows);
        ui->cmdExcluir->setEnabled(rows);
    }
    if (!rows)
        return;
    // The material panel works on the row chosen here: open, its tools move
    // to the row's material and room together.
    const QString code = tMovitemp.field(QStringLiteral("COD_PRODUTO")).asString();
    const QString description = tMovitemp.field(QStringLiteral("DESCRICAO")).asString();
    const QString room = tMovitemp.field(QStringLiteral("AMBIENTE")).asString();
    if (MaterialPanel* material = materialPanelOf(*this); material && material->isVisible()) {
        // the panel takes the item the user chose in the grid, never a row
        // a tool (its own or another panel's), a print or a re-list moved
        // the list to
        if (chosen)
            material->itemChosen(code, description, room);
    } else if (ui->RadioButton1->isChecked() && isEditingMode()) {
        ui->Edit26->setText(code);
        ui->Edit24->setText(description);
        ui->Edit28->setText(room);
    }
    showSelectedItem();
}

void TF_Vendas::followItems()
{
    // The line, the material tools and the item buttons stand for the item
    // the list stands on, however it became current (a right click, a press
    // and a release on another row, a letter, a tool that walked the items):
    // "&Alterar" then writes the item with its own figures. While an item is
    // entered or altered (or the quick entry is open) nothing is refilled,
    // even when a refused "Confirma" reads the list again; the save's own
    // walk through the items shows nothing.
    const auto waiting = [this] {
        if (U_Vendas.GravandoModo == QLatin1String("1"))
            return true;
        const QuickEntryPanel* quick = quickEntryOf(*this);
        return quick && quick->hold().active();
    };
    kit::ui::followRow(tMovitemp, this,
                       [this, waiting] {
                           if (!waiting())
                               itemReached(false);
                       },
                       {&itemHold_});
    // The material panel works on the item the user chooses in the grid,
    // by whichever button or key; a tool or a print that moved the list by
    // code leaves it on its own item.
    kit::ui::followChosenRow(*ui->DBGrid1, this,
                             [this, waiting] {
                                 if (!waiting())
                                     itemReached(!kit::ui::RowFollower::showingMoveByCode());
                             },
                             {&itemHold_});
}

void TF_Vendas::itemProductToLine()
{
    if (!tMovitemp.isActive() || tMovitemp.isEmpty())
        return;
    showSelectedItem();
    U_Vendas.ItemModo.clear();
    U_Vendas.ItemEmEdicao = QStringLiteral("1");
    product_ = items_->currentProduct();
    widthPriced_ = true;
    beginItemEntry(QVariant());
}

void TF_Vendas::showSelectedItem()
{
    const SelectedItem s = items_->selected(ui->RealEdit16->value(), ui->RealEdit6->money(), pricing());
    ui->Edit3->setText(s.description);
    ui->Edit6->setText(s.note);
    ui->Edit15->setText(s.room);
    if (VendasRoomTools* rooms = roomToolsOf(*this))
        rooms->itemRoomShown(s.room, s.roomText);
    else
        ui->Memo4->setPlainText(s.roomText);
    ui->Edit4->setText(s.line.unit);
    ui->Edit17->setText(s.line.serviceUnit);
    ui->Edit34->setText(s.groupCode);
    ui->Label69->setText(s.groupCode);
    ui->Memo3->setPlainText(s.soma);
    ItemLine l = s.line;
    l.note = s.note;
    l.percent = s.line.percent || (!params().on1(31) && ui->SpeedButton9->text() == QLatin1String("%"));
    showLine(l);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->RealEdit1, ui->RealEdit2, ui->RealEdit3, ui->RealEdit4})
        w->setEnabled(false);
}

void TF_Vendas::BitBtn15Click()
{
    if (!tMovitemp.isActive() || tMovitemp.isEmpty())
        return;
    // The alteration keeps its row: "Confirma" writes it.
    beginItemEntry(tMovitemp.field(QStringLiteral("COD1")).value());
    ui->SpeedButton8->setEnabled(true);
    ui->SpeedButton10->setEnabled(true);
    // A stone picked out of use ("5") is altered as the stone it is sold as.
    const bool raw = soldKind(tMovitemp.field(QStringLiteral("LINHA")).asString()) == QLatin1String("1");
    ui->RealEdit1->setEnabled(true);
    ui->RealEdit2->setEnabled(raw);
    ui->RealEdit3->setEnabled(raw);
    if (raw && params().off1(20)) {
        ui->RealEdit4->setEnabled(true);
        ui->RealEdit4->setReadOnly(false);
    } else if (raw) {
        ui->SpeedButton9->setEnabled(false);
        ui->RealEdit4->setEnabled(true);
        ui->RealEdit4->setReadOnly(true);
    } else {
        ui->RealEdit4->setEnabled(false);
    }
    refocus(ui->RealEdit1);
    DocumentTotals t = totals();
    product_ = items_->alter(ui->RealEdit7->money(), header(), t);
    showTotals(t);
    // The stored price is the line's final price: the width rule has done
    // its work on it.
    widthPriced_ = true;
    ui->SpeedButton9->setText(ui->RealEdit4->money() > 0 ? QStringLiteral("$") : QStringLiteral("%"));
    ui->SpeedButton9->setEnabled(true);
}

void TF_Vendas::cmdExcluirClick()
{
    U_Vendas.ItemEmEdicao.clear();
    ui->cmdExcluir->setEnabled(false);
    if (!prompts().confirm(kConfirmaExclusao))
        return;
    ui->Edit2->setEnabled(false);
    ui->Edit36->setEnabled(false);
    struct ClientBoxesBack {
        Ui::TF_Vendas* u;
        ~ClientBoxesBack()
        {
            u->Edit2->setEnabled(true);
            u->Edit36->setEnabled(true);
        }
    } back{ui.get()};
    DocumentTotals t = totals();
    // The item gone (or read again on a refusal), the list stands on
    // another: the rooms and materials the tools' panels hold show it.
    bool removed = false;
    kit::ui::moveByCode(tMovitemp, [&] { removed = items_->remove(ui->RealEdit6->money(), header(), t); });
    if (removed) {
        showTotals(t);
        totalsFollowItems();
    }
    hidePanel(ui->Panel12);
}

// ---- measure-summing panel -------------------------------------------------------

void TF_Vendas::SpeedButton10Click()
{
    showPanel(ui->Panel21, 222);
    // A composition belongs to its item: in an edit it is shown, and summed
    // on from the line's length as it stands, only for the item being
    // altered; a new item (or none on the line) starts a list of its own.
    // Outside an edit the current item's is shown to be read.
    const bool row = tMovitemp.isActive() && !tMovitemp.isEmpty();
    const QString kept = row ? tMovitemp.field(QStringLiteral("SOMA")).asString() : QString();
    const bool altered = row && U_Vendas.ItemModo == QLatin1String("3") && itemHold_.active() &&
                         itemHold_.key() == tMovitemp.value(QStringLiteral("COD1"));
    // The altered item's composition as this alteration holds it: loaded
    // with the item and summed on at each opening, so a second opening
    // keeps the pieces the first one added.
    const QString held = altered ? ui->Memo3->toPlainText() : QString();
    ui->Memo3->clear();
    if (altered && (!held.isEmpty() || !kept.isEmpty())) {
        ui->Memo3->setPlainText(held.isEmpty() ? kept : held);
        ui->RealEdit42->setValue(0);
        ui->RealEdit43->setValue(0);
        ui->RealEdit44->setValue(ui->RealEdit2->value());
    } else if (!kept.isEmpty() && !isEditingMode()) {
        ui->Memo3->setPlainText(kept);
    } else if (isEditingMode()) {
        ui->Memo3->setPlainText(ui->Edit15->text() + u'\n' + QStringLiteral("   - ") + ui->Edit3->text() + u'\n' +
                                QString(59, u'_'));
        // A fresh list sums only the pieces it shows: what was added to a
        // list closed with "X" is gone with it.
        for (kit::ui::RealEdit* e : {ui->RealEdit42, ui->RealEdit43, ui->RealEdit44})
            e->setValue(0);
    }
}

void TF_Vendas::btSomaMaisClick()
{
    ui->Memo3->appendPlainText(QStringLiteral("       + Comp.:   ") +
                               kit::text::formatFloat(QStringLiteral("##########,0.000"), ui->RealEdit42->value()) +
                               QStringLiteral("                    Larg.:   ") +
                               kit::text::formatFloat(QStringLiteral("##########,0.000"), ui->RealEdit43->value()));
    refocus(ui->RealEdit42);
    ui->RealEdit44->setValue(ui->RealEdit44->value() + ui->RealEdit42->value());
}

void TF_Vendas::btSomaConcluirClick()
{
    if (isEditingMode()) {
        // The last piece's length says the seller measured: a composition
        // left on a piece of 0 hands nothing over.
        if (ui->RealEdit42->value() > 0) {
            ui->RealEdit2->setValue(ui->RealEdit44->value());
            ui->RealEdit3->setValue(ui->RealEdit43->value());
            refocus(ui->RealEdit1);
        }
    } else {
        ui->SpeedButton10->setEnabled(false);
    }
    hidePanel(ui->Panel21);
}

// ---- negative entry -------------------------------------------------------------

void TF_Vendas::LanarcomValorNegativo1Click()
{
    if (U_Vendas.VendaModo != QLatin1String("2")) {
        prompts().information(QStringLiteral("Este orçamento não esta em edição"));
        return;
    }
    // A raised item's credit would take the raised price and keep nothing
    // for "Desfazer": on a majorated budget it waits for the undo, as the
    // line discount and the substitution do.
    const double majoration = U_Vendas.IndiceMajoracao ? *U_Vendas.IndiceMajoracao
                                                       : (QY_MOVIMENTO.isActive() && !QY_MOVIMENTO.isEmpty()
                                                              ? QY_MOVIMENTO.field(QStringLiteral("IND_MJ")).asDouble()
                                                              : 0.0);
    if (majoration > 0) {
        prompts().information(kOrcamentoMajorado);
        return;
    }
    const bool rows = tMovitemp.isActive() && !tMovitemp.isEmpty();
    if (ui->RadioButton1->isChecked()) {
        ui->BitBtn15->setEnabled(rows);
        ui->cmdExcluir->setEnabled(rows);
    }
    if (!rows)
        return;
    auto text = [&](const char* f) { return tMovitemp.field(QLatin1String(f)).asString(); };
    if (ui->RadioButton1->isChecked()) {
        ui->Edit26->setText(text("COD_PRODUTO"));
        ui->Edit24->setText(text("DESCRICAO"));
        ui->Edit28->setText(text("AMBIENTE"));
    }
    ui->Edit3->setText(text("DESCRICAO"));
    ui->Edit6->setText(text("DESCRICAO1"));
    ui->Edit15->setText(text("AMBIENTE"));
    ui->RealEdit1->setValue(-tMovitemp.field(QStringLiteral("QTDE")).asDouble());
    ui->Edit4->setText(text("UM"));
    ui->Edit17->setText(text("UN"));
    ui->RealEdit2->setValue(tMovitemp.field(QStringLiteral("COMPRIMENTO")).asDouble());
    ui->RealEdit3->setValue(tMovitemp.field(QStringLiteral("LARGURA")).asDouble());
    ui->RealEdit4->setMoney(tMovitemp.field(QStringLiteral("TOTAL_PRAZO")).money());
    ui->RealEdit5->setMoney(tMovitemp.field(QStringLiteral("PRECO_UNIT")).money());
    ui->Edit34->setText(text("ITEM_SERV"));
    ui->Label69->setText(text("ITEM_SERV"));
    const QString unit = text("UM").trimmed();
    const Money total = tMovitemp.field(QStringLiteral("TOTAL_VISTA")).money();
    ui->RealEdit7->setMoney(unit == QLatin1String("M2") || unit == QLatin1String("ML")
                                ? total + tMovitemp.field(QStringLiteral("TOTAL_PRAZO")).money()
                                : total);
    // The line's own steps work out the credit line's RT again.
    ui->RealEdit6->setValue(0);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->RealEdit1, ui->RealEdit2, ui->RealEdit3, ui->RealEdit4})
        w->setEnabled(false);
    ui->SpeedButton8->setEnabled(true);
    ui->RealEdit1->setEnabled(true);
    // The credit line of a stone picked out of use ("5") is priced by its
    // area as the stone it is sold as, so it takes measures too.
    if (soldKind(text("LINHA")) == QLatin1String("1")) {
        ui->RealEdit2->setEnabled(true);
        ui->RealEdit3->setEnabled(true);
        ui->RealEdit4->setEnabled(true);
        ui->RealEdit4->setReadOnly(!params().off1(20));
    }
    refocus(ui->RealEdit1);
    ui->SpeedButton9->setText(ui->RealEdit4->money() > 0 ? QStringLiteral("$") : QStringLiteral("%"));
    ui->SpeedButton9->setEnabled(true);
    // The header is weighed again as the item "Alterar" does, without discount.
    DocumentTotals t = totals();
    product_ = items_->alter(ui->RealEdit7->money(), header(), t);
    showTotals(t);
    widthPriced_ = true;
    U_Vendas.ItemModo = QStringLiteral("2");
    // The credit line is an addition: the list and the other item buttons
    // wait for its "Confirma".
    beginItemEntry(QVariant());
}

}  // namespace sales
