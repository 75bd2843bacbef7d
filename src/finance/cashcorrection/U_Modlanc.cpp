#include "finance/cashcorrection/U_Modlanc.h"
#include "kit/ui/EnterNavigation.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Modlanc.h"

#include <QCloseEvent>
#include <QComboBox>

namespace finance::cashcorrection {

using kit::ui::prompts;

namespace {

const QString kModlancAmount = QStringLiteral("############,0.00");
constexpr int kBancoRole = Qt::UserRole + 1;

QVector<kit::db::GridColumn> ledgerColumns()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    return {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
            {QStringLiteral("BANCO"), QStringLiteral("BANCO"), 50},
            {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 70},
            {QStringLiteral("DTLAN"), QStringLiteral("DTLAN"), 80},
            {QStringLiteral("PLCON"), QStringLiteral("PLCON"), 50},
            {QStringLiteral("DEBIT"), QStringLiteral("DEBIT"), 90, kModlancAmount, right},
            {QStringLiteral("CREDI"), QStringLiteral("CREDI"), 90, kModlancAmount, right},
            {QStringLiteral("HIST"), QStringLiteral("HIST"), 200},
            {QStringLiteral("HIST1"), QStringLiteral("HIST1"), 200},
            {QStringLiteral("NUMD"), QStringLiteral("NUMD"), 70},
            {QStringLiteral("TITUL"), QStringLiteral("TITUL"), 120},
            {QStringLiteral("RECUR"), QStringLiteral("RECUR"), 120}};
}

}  // namespace

TF_Modlanc::TF_Modlanc(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Modlanc>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // No system menu and no close box: "Sair" leaves, working the balances.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    caixa_ = std::make_unique<kit::db::DataSet>(*tr_);
    debits_ = std::make_unique<kit::db::DataSet>(*tr_);
    credits_ = std::make_unique<kit::db::DataSet>(*tr_);
    account_ = std::make_unique<kit::db::DataSet>(*tr_);
    caixa_->setKeyFields({QStringLiteral("CODIGO")});
    const std::pair<kit::ui::DbGrid*, kit::db::DataSet*> grids[] = {
        {ui->DBGrid1, caixa_.get()}, {ui->DBGrid2, debits_.get()}, {ui->DBGrid3, credits_.get()}};
    for (const auto& [grid, ds] : grids) {
        auto* model = new kit::db::DataSetModel(ds, this);
        model->setColumns(ledgerColumns());
        grid->setDataSetModel(model);
    }
    auto* accountModel = new kit::db::DataSetModel(account_.get(), this);
    accountModel->setColumns(
        {{QStringLiteral("CONTA"), QStringLiteral("CONTA"), 80},
         {QStringLiteral("DESCRI"), QStringLiteral("DESCRI"), 220},
         {QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA"), 70},
         {QStringLiteral("BANCO"), QStringLiteral("BANCO"), 60},
         {QStringLiteral("RECUR"), QStringLiteral("RECUR"), 150},
         {QStringLiteral("SALDO"), QStringLiteral("SALDO"), 100, kModlancAmount, Qt::AlignRight | Qt::AlignVCenter}});
    ui->DBGrid4->setDataSetModel(accountModel);

    using kit::ui::onClicked;
    onClicked(ui->BitBtn1, this, [this] { selecionar(); });
    kit::ui::onEvent(caixa_.get(), &kit::db::DataSet::scrolled, this, [this] { carregar(); });
    kit::ui::onEvent(ui->DBGrid1, &QAbstractItemView::clicked, this, [this] { carregar(); });
    onClicked(ui->BitBtn2, this, [this] { alterar(); });
    onClicked(ui->BitBtn4, this, [this] { cancelar(); });
    onClicked(ui->BitBtn5, this, [this] { gravar(); });
    onClicked(ui->BitBtn6, this, [this] { sair(); });
}

TF_Modlanc::~TF_Modlanc() = default;

void TF_Modlanc::openOn(kit::db::DataSet& ds, const QString& sql, const QVariantMap& params)
{
    ds.close();
    ds.setSql(sql);
    ds.bindAll(params);
    ds.open();
}

bool TF_Modlanc::selecionar()
{
    QDate from, to;
    if (!kit::ui::typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to))
        return false;
    openOn(*caixa_, periodSql(), {{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to}});
    if (caixa_->isEmpty()) {
        carregar();  // no posting: nothing of the one shown before stays
        prompts().information(kSemLancamentos);
        return false;
    }
    carregar();
    ui->DBGrid1->setFocus();
    return true;
}

void TF_Modlanc::loadLists()
{
    ui->DBLookupComboBox1->clear();
    kit::db::Query accounts(*tr_, QStringLiteral("select CONTA, BANCO, DESCRI from CONTAS order by CONTA"));
    for (accounts.open(); !accounts.eof(); accounts.next()) {
        const QString conta = accounts.field(QStringLiteral("CONTA")).asString();
        ui->DBLookupComboBox1->addItem(
            conta + QStringLiteral(" - ") + accounts.field(QStringLiteral("DESCRI")).asString(), conta);
        ui->DBLookupComboBox1->setItemData(ui->DBLookupComboBox1->count() - 1,
                                           accounts.field(QStringLiteral("BANCO")).value(), kBancoRole);
    }
    ui->DBLookupComboBox2->clear();
    kit::db::Query plans(*tr_, QStringLiteral("select PLCON, DESCRI from TABDES order by PLCON"));
    for (plans.open(); !plans.eof(); plans.next()) {
        const QString plcon = plans.field(QStringLiteral("PLCON")).asString();
        ui->DBLookupComboBox2->addItem(plcon + QStringLiteral(" - ") + plans.field(QStringLiteral("DESCRI")).asString(),
                                       plcon);
    }
}

void TF_Modlanc::carregar()
{
    debits_->close();
    credits_->close();
    if (!caixa_->isActive() || caixa_->isEmpty()) {
        account_->close();
        for (QComboBox* list : {ui->DBLookupComboBox1, ui->DBLookupComboBox2})
            list->setCurrentIndex(-1);
        ui->MaskEdit3->clear();
        ui->RealEdit1->clear();
        ui->Edit1->clear();
        ui->Edit2->clear();
        shown_ = boxes();
        return;
    }
    const CashRow r = cashRow(*caixa_);
    hold_.retarget(r.codigo);
    const Journal j = journalOf(r.plconText());
    // The posting's journal row by its own date and code; a row whose cash
    // date or code another screen corrected alone is found, as before, by
    // account, amount and history.
    if (j != Journal::None) {
        kit::db::DataSet& journal = j == Journal::Debit ? *debits_ : *credits_;
        openOn(journal, journalSql(j, true), journalParams(r, j, true));
        if (journal.isEmpty())
            openOn(journal, journalSql(j, false), journalParams(r, j, false));
    }
    openOn(*account_, QStringLiteral("Select * from CONTAS where CONTA = :c"), {{QStringLiteral("c"), r.conta}});
    loadLists();
    ui->DBLookupComboBox1->setCurrentIndex(ui->DBLookupComboBox1->findData(r.conta.toString()));
    // The expense chart lists no revenue code: a posting that is no expense
    // shows the code it keeps, in a list it cannot change.
    const QString plan = planShown(r);
    if (ui->DBLookupComboBox2->findData(plan) < 0)
        ui->DBLookupComboBox2->addItem(plan, plan);
    ui->DBLookupComboBox2->setCurrentIndex(ui->DBLookupComboBox2->findData(plan));
    ui->DBLookupComboBox2->setEnabled(planChosen(r));
    ui->MaskEdit3->setDate(r.dtlan.toDate());
    const bool credit = credits_->isActive() && !credits_->isEmpty();
    ui->RealEdit1->setMoney(kit::text::Money::fromVariant(credit ? r.credi : r.debit));
    ui->Edit1->setText(r.hist.toString());
    ui->Edit2->setText(r.hist1.toString());
    shown_ = boxes();
}

TF_Modlanc::Boxes TF_Modlanc::boxes() const
{
    return {ui->DBLookupComboBox1->currentData().toString(), ui->DBLookupComboBox2->currentData().toString(),
            ui->MaskEdit3->text(), ui->Edit1->text(), ui->Edit2->text()};
}

// A "Gravar" refused in its transaction (another seat changed the posting
// meanwhile, its account is gone): the correction stays open, the posting
// is read again as stored now, and what the user changed is put back over
// it, so nothing typed is lost and the next "Gravar" writes it over the
// posting as it stands, the other seat's change kept where nothing was typed.
void TF_Modlanc::readAgainKeepingTyped()
{
    const Boxes typed = boxes();
    const Boxes before = shown_;
    const QVariant key = hold_.key();
    caixa_->refresh();
    if (!caixa_->locate(QStringLiteral("CODIGO"), key)) {
        setCorrecting(false);  // the posting is gone
        carregar();
        return;
    }
    carregar();
    const auto choose = [](QComboBox* list, const QString& wanted) {
        if (const int at = list->findData(wanted); at >= 0)
            list->setCurrentIndex(at);
    };
    if (typed.conta != before.conta)
        choose(ui->DBLookupComboBox1, typed.conta);
    if (typed.plan != before.plan && ui->DBLookupComboBox2->isEnabled())
        choose(ui->DBLookupComboBox2, typed.plan);
    if (typed.date != before.date)
        ui->MaskEdit3->setText(typed.date);
    if (typed.hist != before.hist)
        ui->Edit1->setText(typed.hist);
    if (typed.hist1 != before.hist1)
        ui->Edit2->setText(typed.hist1);
}

void TF_Modlanc::setCorrecting(bool on)
{
    ui->BitBtn2->setEnabled(!on);
    ui->BitBtn4->setEnabled(on);
    ui->BitBtn5->setEnabled(on);
    if (!on)
        hold_.end();
    else if (caixa_->isActive() && !caixa_->isEmpty())
        hold_.begin(caixa_->value(QStringLiteral("CODIGO")), {ui->DBGrid1, ui->BitBtn1});
}

void TF_Modlanc::alterar()
{
    setCorrecting(true);
}

void TF_Modlanc::cancelar()
{
    endWithoutWriting();
}

// A correction ended with nothing written shows the posting as stored
// again: what was typed and given up must not wait in the boxes for the
// next "Gravar".
void TF_Modlanc::endWithoutWriting()
{
    setCorrecting(false);
    carregar();
}

bool TF_Modlanc::gravar()
{
    if (!caixa_->isActive() || caixa_->isEmpty()) {
        setCorrecting(false);
        return false;
    }
    // The date is read before anything is asked or written.
    QString refusal;
    const auto date = typedDate(ui->MaskEdit3->text(), refusal);
    if (!date) {
        prompts().information(refusal);
        return false;
    }
    if (!prompts().confirm(kConfirmaAlterar)) {
        endWithoutWriting();
        return false;
    }
    // The posting whose values the boxes show.
    if (hold_.active() && !caixa_->locate(QStringLiteral("CODIGO"), hold_.key())) {
        setCorrecting(false);
        return false;
    }
    const CashRow r = cashRow(*caixa_);
    const Journal j = journalOf(r.plconText());
    Correction c;
    // An account or code no longer in its list keeps the posting's own.
    if (ui->DBLookupComboBox1->currentIndex() >= 0) {
        c.conta = ui->DBLookupComboBox1->currentData().toString();
        c.banco = ui->DBLookupComboBox1->currentData(kBancoRole).toString();
    } else {
        c.conta = r.conta.toString();
        c.banco = r.banco.toString();
    }
    c.plan =
        ui->DBLookupComboBox2->currentIndex() >= 0 ? ui->DBLookupComboBox2->currentData().toString() : r.plconText();
    c.dtlan = *date;
    c.hist = ui->Edit1->text();
    c.hist1 = ui->Edit2->text();
    std::optional<int> journal;
    kit::db::DataSet& found = j == Journal::Debit ? *debits_ : *credits_;
    // Journal rows that still cannot be told apart are left alone: only the
    // cash book is corrected, as for a posting without its row.
    if (j != Journal::None && found.isActive() && found.recordCount() == 1)
        journal = found.field(QStringLiteral("CODIGO")).asInt();
    const Who who{ctx_.userCode.toInt(), ctx_.userName, QDate::currentDate()};
    if (correct(ctx_.database(), r, j, journal, c, who) != ledger::ActionEnd::Committed) {
        readAgainKeepingTyped();
        return false;
    }
    setCorrecting(false);
    caixa_->refresh();
    carregar();
    return true;
}

bool TF_Modlanc::sair()
{
    const bool ok = recomputeBalancesOnLeaving(ctx_.database());
    leaving_ = true;
    accept();
    return ok;
}

void TF_Modlanc::reject()
{
    // Esc does not leave: the balances are worked out by "Sair".
    if (leaving_)
        QDialog::reject();
}

void TF_Modlanc::closeEvent(QCloseEvent* e)
{
    if (!leaving_)
        e->ignore();
}

}  // namespace finance::cashcorrection
