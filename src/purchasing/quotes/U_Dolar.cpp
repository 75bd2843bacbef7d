#include "purchasing/quotes/U_Dolar.h"

#include "ui_U_Dolar.h"

#include "purchasing/quotes/QuotePricing.h"
#include "registers/products/QuoteRun.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/AskedRow.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FirstFocus.h"
#include "kit/ui/Prompts.h"

#include <QApplication>

namespace purchasing::quotes {

TF_Dolar::TF_Dolar(Context ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Dolar>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    quotes_ = std::make_unique<kit::db::DataSet>(*tr_);
    quotes_->setSql(QStringLiteral("select * from DOLAR order by DATA, CODIGO"));
    quotes_->setKeyFields({QStringLiteral("CODIGO")});
    model_ = std::make_unique<kit::db::DataSetModel>(quotes_.get());
    model_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("CÓDIGO"), 70},
                        {QStringLiteral("DATA"), QStringLiteral("DATA"), 110, QStringLiteral("dd/MM/yyyy")},
                        {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 100, QStringLiteral("#########,0.00"),
                         Qt::AlignRight | Qt::AlignVCenter}});
    ui->EvDBGrid3D1->setDataSetModel(model_.get());
    kit::ui::installEnterNavigation(this);
    // "&Calc.Vlr." prices every imported stone at the quote under the list's
    // cursor, never the one being typed: Enter from "Valor:" goes on past it.
    kit::ui::keepOffEnterPath(ui->BitBtn7);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Dolar::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Dolar::BitBtn2Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Dolar::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn4, this, &TF_Dolar::BitBtn4Click);
    kit::ui::onClicked(ui->BitBtn5, this, &TF_Dolar::BitBtn5Click);
    kit::ui::onClicked(ui->BitBtn6, this, [this] { close(); });
    kit::ui::onClicked(ui->BitBtn7, this, &TF_Dolar::BitBtn7Click);
    kit::ui::onClicked(ui->BitBtn8, this, &TF_Dolar::BitBtn8Click);
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) {
        ui->Label3->setEnabled(on);
        ui->RealEdit2->setEnabled(on);
        ui->BitBtn8->setEnabled(on);
    });
    reopen();
}

TF_Dolar::~TF_Dolar() = default;

void TF_Dolar::reopen(std::optional<int> standOn)
{
    quotes_->close();
    quotes_->open();
    quotes_->fetchAll();
    if (!standOn || !quotes_->locate(QStringLiteral("CODIGO"), *standOn))
        quotes_->last();
}

void TF_Dolar::setEditing(bool on)
{
    ui->BitBtn1->setEnabled(!on);
    ui->BitBtn2->setEnabled(!on);
    ui->BitBtn3->setEnabled(!on);
    ui->BitBtn4->setEnabled(on);
    ui->BitBtn5->setEnabled(on);
    // "&Grava" or "&Cancelar" going off would hand the focus on to "&Sair",
    // whose next Enter closes the window: it goes back where the window opens.
    if (!on)
        if (QWidget* first = kit::ui::firstBox(*this))
            first->setFocus(Qt::OtherFocusReason);
}

void TF_Dolar::BitBtn1Click()
{
    hold_.begin(QVariant(), {ui->EvDBGrid3D1});
    setEditing(true);
    ui->MaskEdit1->setDate(ctx_.today);
    ui->RealEdit1->setValue(0);
    ui->RealEdit1->setFocus();
}

void TF_Dolar::BitBtn2Click()
{
    if (quotes_->isEmpty())
        return;
    hold_.begin(quotes_->field(QStringLiteral("CODIGO")).value(), {ui->EvDBGrid3D1});
    setEditing(true);
    ui->MaskEdit1->setDate(quotes_->field(QStringLiteral("DATA")).asDate());
    ui->RealEdit1->setValue(quotes_->field(QStringLiteral("VALOR")).asDouble());
    ui->RealEdit1->setFocus();
}

void TF_Dolar::BitBtn4Click()
{
    if (!hold_.active())
        return;
    const std::optional<QDate> d = typedDate(ui->MaskEdit1->text());
    if (!d) {
        ui->MaskEdit1->setFocus();
        return;
    }
    // A quote of nothing would price every imported stone at its freight
    // alone at the next "&Calc.Vlr.": the edit stays for a value.
    if (ui->RealEdit1->money() <= kit::text::Money()) {
        kit::ui::prompts().information(kCotacaoZero);
        ui->RealEdit1->setFocus();
        return;
    }
    std::optional<int> codigo;
    if (!hold_.isAddition())
        codigo = hold_.key().toInt();
    int key = 0;
    if (!kit::ui::writeOrTell([&] { key = saveQuote(ctx_.database(), codigo, *d, ui->RealEdit1->value()); },
                              kErroGravacao))
        return;
    hold_.end();
    setEditing(false);
    ui->MaskEdit1->setText(kit::text::kEmptyDateMask);
    ui->RealEdit1->setValue(0);
    reopen(key);
}

void TF_Dolar::BitBtn5Click()
{
    hold_.end();
    setEditing(false);
    ui->MaskEdit1->setText(kit::text::kEmptyDateMask);
    ui->RealEdit1->setValue(0);
}

void TF_Dolar::BitBtn3Click()
{
    if (quotes_->isEmpty())
        return;
    // The quote deleted is the one the question was asked about.
    bool deleted = false;
    kit::ui::actOnAskedRow(*quotes_, QStringLiteral("Confirma a exclusão?"), [&](const kit::ui::AskedRow& row) {
        deleted = kit::ui::writeOrTell([&] { deleteQuote(ctx_.database(), row.key(QStringLiteral("CODIGO")).toInt()); },
                                       kErroExclusao);
    });
    if (deleted)
        reopen();
}

void TF_Dolar::progress(int done, int total)
{
    ui->ProgressBar1->setMaximum(total);
    ui->ProgressBar1->setValue(done);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_Dolar::BitBtn7Click()
{
    // The quote under the grid's cursor: an older row recomputes with it.
    const std::optional<double> chosen =
        quotes_->isEmpty() ? std::nullopt : std::optional<double>(quotes_->field(QStringLiteral("VALOR")).asDouble());
    if (const QString refusal = registers::quoteRunRefusal(chosen, QStringLiteral("dólar")); !refusal.isEmpty()) {
        kit::ui::prompts().warning(refusal);
        return;
    }
    if (!kit::ui::prompts().confirm(kConfirmaImportados))
        return;
    const double quote = *chosen;
    // A product another seat holds ends the run with the shop's words, and
    // nothing is said to be updated.
    if (!kit::ui::writeOrTell(
            [&] { recalcImportedStone(ctx_.database(), quote, [this](int d, int t) { progress(d, t); }); },
            kErroGravacao))
        return;
    kit::ui::prompts().information(kAtualizados);
}

void TF_Dolar::BitBtn8Click()
{
    const double index = ui->RealEdit2->value();
    if (index == 0) {
        kit::ui::prompts().information(kIndiceObrigatorio);
        return;
    }
    if (!kit::ui::prompts().confirm(kConfirmaEspecial))
        return;
    if (!kit::ui::writeOrTell(
            [&] {
                raiseSpecialTable(ctx_.database(), index, ui->CheckBox2->isChecked(),
                                  [this](int d, int t) { progress(d, t); });
            },
            kErroGravacao))
        return;
    // The prices now carry this index: a second press raises them again only
    // from an index typed anew, never from the one left in the box.
    ui->RealEdit2->setValue(0);
    kit::ui::prompts().information(kAtualizados);
}

}  // namespace purchasing::quotes
