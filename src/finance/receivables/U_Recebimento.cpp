/*
 * Runs the cash desk screen where instalments are listed, picked, received, reversed and re-dated.
 * The list query fills Qy_Contasr_, rowReached reads its current row into cur_, and panelOf_ holds
 * the code of the instalment whose figures fill the boxes. Commands that take those figures first
 * check with panelOnCurrent that both name the same instalment, then pass the boxes to Collection
 * and re-list according to the Outcome. A comment typed but not stored is kept by commentHold_
 * through those re-lists. FormShow must load the parameters before the first list, since the
 * proposed interest depends on them.
 */
#include "finance/receivables/U_Recebimento.h"
#include "kit/ui/EnterNavigation.h"

#include "finance/cheques/ScratchCheques.h"
#include "finance/receivables/SettlementPanel.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"
#include "shell/CallerCodes.h"
#include "shell/FormRegistry.h"
#include "shell/Switches.h"
#include "shell/audit/ArqLog.h"
#include "ui_U_Recebimento.h"

#include <QScopedValueRollback>

#include <QAction>
#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTextDocument>

namespace finance::receivables {

using kit::db::DataSet;
using kit::db::GridColumn;
using kit::text::Money;
using kit::ui::prompts;

namespace {

const QString kRecebimentoNenhum = QStringLiteral("Nenhum registro encontrado!");
const QString kRecebimentoAmount = QStringLiteral("##########,0.00");
const QString kRecebimentoDate = QStringLiteral("dd/MM/yyyy");

// The position of a column matters: EvDBGrid3D2TitleClick takes the clicked index and sorts by the
// field found at that place, so each entry has to name a real CONTASR column.
QVector<GridColumn> instalmentColumns(bool withParcela)
{
    QVector<GridColumn> c{{QStringLiteral("C_VENDA"), QStringLiteral("Nº PED."), 60},
                          {QStringLiteral("SEQU"), QStringLiteral("PARC"), 40},
                          {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 220},
                          {QStringLiteral("DTLAN"), QStringLiteral("DATA"), 80, kRecebimentoDate},
                          {QStringLiteral("DTVEN"), QStringLiteral("VENCIMENTO"), 80, kRecebimentoDate},
                          {QStringLiteral("VALOR_PA"), QStringLiteral("VLR. PARC."), 90, kRecebimentoAmount,
                           Qt::AlignRight | Qt::AlignVCenter},
                          {QStringLiteral("VALOR_PG"), QStringLiteral("VLR. PAGO"), 90, kRecebimentoAmount,
                           Qt::AlignRight | Qt::AlignVCenter},
                          {QStringLiteral("CARTORIO"), QStringLiteral("DESC."), 70, kRecebimentoAmount,
                           Qt::AlignRight | Qt::AlignVCenter},
                          {QStringLiteral("DTPGTO"), QStringLiteral("DT. PGTO"), 80, kRecebimentoDate},
                          {QStringLiteral("C_CLIENTE"), QStringLiteral("CLIENTE"), 60},
                          {QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60}};
    if (withParcela)
        c.append({QStringLiteral("PARCELA"), QStringLiteral("PARCELA"), 60});
    return c;
}

}  // namespace

TF_Recebimento::TF_Recebimento(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Recebimento>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    // The five datasets, the lookups and rowReached all read through this one transaction, so it
    // is created before them. Commands that write from this form open a transaction of their own.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    Qy_Contasr_ = std::make_unique<DataSet>(*tr_);
    Qy_Bx_ = std::make_unique<DataSet>(*tr_);
    Qy_Contasa_ = std::make_unique<DataSet>(*tr_);
    tRT_ = std::make_unique<DataSet>(*tr_);
    Qy_x_Cheque_ = std::make_unique<DataSet>(*tr_);

    listModel_ = new kit::db::DataSetModel(Qy_Contasr_.get(), this);
    listModel_->setColumns(instalmentColumns(true));
    ui->EvDBGrid3D2->setDataSetModel(listModel_);
    bxModel_ = new kit::db::DataSetModel(Qy_Bx_.get(), this);
    bxModel_->setColumns(instalmentColumns(false));
    ui->EvDBGrid3D1->setDataSetModel(bxModel_);
    advModel_ = new kit::db::DataSetModel(Qy_Contasa_.get(), this);
    advModel_->setColumns({{QStringLiteral("C_CLIENTE"), QStringLiteral("CODIGO"), 60},
                           {QStringLiteral("CLIENTE"), QStringLiteral("CLIENTE"), 200},
                           {QStringLiteral("DTLAN"), QStringLiteral("DATA"), 80, kRecebimentoDate},
                           {QStringLiteral("VALOR_PA"), QStringLiteral("VALOR_AD."), 90, kRecebimentoAmount},
                           {QStringLiteral("VALOR_PG"), QStringLiteral("VALOR BX."), 90, kRecebimentoAmount},
                           {QStringLiteral("DTPGTO"), QStringLiteral("DT BAIXA"), 80, kRecebimentoDate},
                           {QStringLiteral("HIST_PGTO"), QStringLiteral("PG"), 30},
                           {QStringLiteral("CONTABIL"), QStringLiteral("HISTORICO"), 200}});
    ui->DBGrid1->setDataSetModel(advModel_);
    rtModel_ = new kit::db::DataSetModel(tRT_.get(), this);
    rtModel_->setColumns({{QStringLiteral("C_VENDA"), QStringLiteral("PEDIDO"), 60},
                          {QStringLiteral("VENDEDOR"), QStringLiteral("VENDEDOR"), 150},
                          {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, kRecebimentoAmount},
                          {QStringLiteral("ARQUITETO"), QStringLiteral("ARQUITETO"), 150},
                          {QStringLiteral("COMISSAO_ARQ"), QStringLiteral("COMISSAO_ARQ"), 90, kRecebimentoAmount},
                          {QStringLiteral("DATA_PGTO"), QStringLiteral("DT_PGTO"), 80, kRecebimentoDate},
                          {QStringLiteral("HIST_PGTO"), QStringLiteral("PG"), 30}});
    ui->DBGrid2->setDataSetModel(rtModel_);
    // The second grid shows the same model as EvDBGrid3D2, so both list the same instalments and
    // no second query is needed.
    ui->EvDBGrid3D3->setDataSetModel(listModel_);
    auto* chequeModel = new kit::db::DataSetModel(Qy_x_Cheque_.get(), this);
    chequeModel->setColumns({{QStringLiteral("BANCO"), QStringLiteral("BANCO"), 50},
                             {QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA"), 60},
                             {QStringLiteral("CONTA"), QStringLiteral("CONTA"), 80},
                             {QStringLiteral("DOCUMENTO"), QStringLiteral("Nº CHEQUE"), 80},
                             {QStringLiteral("VALOR"), QStringLiteral("VALOR"), 90, kRecebimentoAmount},
                             {QStringLiteral("DTVEN"), QStringLiteral("PARA"), 80, kRecebimentoDate},
                             {QStringLiteral("EMITENTE"), QStringLiteral("EMITENTE"), 160}});
    ui->DBGrid3->setDataSetModel(chequeModel);

    using kit::ui::onClicked;
    using kit::ui::onEvent;
    // textEdited comes from the cashier's typing and not from setText, so code that fills the box
    // does not start a search. Each edit runs the query again.
    onEvent(ui->Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    kit::ui::onExit(ui->Edit1, this, [this] { Edit1Exit(); });
    kit::ui::onExit(ui->Edit2, this, [this] { Edit2Exit(); });
    kit::ui::onExit(ui->Edit5, this, [this] { Edit5Exit(); });
    for (QRadioButton* b : {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4})
        onClicked(b, this, [this] { statusClick(); });
    // The instalment the actions act on is the list's current row; its
    // figures reach the panel only when the cashier picks it (a click, a key
    // in the list): a list opened or read again, or another row reached by
    // the right button, leaves the panel as it was and the actions off.
    kit::ui::followRow(*Qy_Contasr_, this, [this] { rowReached(); });
    onEvent(ui->EvDBGrid3D2, &QAbstractItemView::clicked, this, [this] { CarregaParcela(); });
    onEvent(ui->EvDBGrid3D2->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { EvDBGrid3D2TitleClick(c); });
    ui->Edit1->installEventFilter(this);
    ui->EvDBGrid3D2->installEventFilter(this);
    kit::ui::onExit(ui->MaskEdit1, this, [this] { MaskEdit1Exit(); });
    kit::ui::onExit(ui->RealEdit2, this, [this] { RealEdit2Exit(); });
    kit::ui::onExit(ui->RealEdit3, this, [this] { RealEdit3Exit(); });
    kit::ui::onExit(ui->RealEdit7, this, [this] { RealEdit7Exit(); });
    kit::ui::onExit(ui->RealEdit8, this, [this] {
        if (ui->BitBtn2->isEnabled())
            ui->BitBtn2->setFocus();
    });
    onClicked(ui->SpeedButton6, this, [this] { SpeedButton6Click(); });
    onClicked(ui->SpeedButton7, this, [this] { SpeedButton7Click(); });
    onClicked(ui->BitBtn7, this, [this] { BitBtn7Click(); });
    // The signal comes when the modified flag flips, not at each key: once when typing starts and
    // again when the flag is cleared. commentTyped ignores the second case.
    onEvent(ui->Memo2->document(), &QTextDocument::modificationChanged, this, [this] { commentTyped(); });
    onClicked(ui->BitBtn11, this, [this] { BitBtn11Click(); });
    onClicked(ui->BitBtn2, this, [this] { BitBtn2Click(); });
    onClicked(ui->BitBtn4, this, [this] { BitBtn4Click(); });
    onClicked(ui->BitBtn6, this, [this] { BitBtn6Click(); });
    onClicked(ui->BitBtn9, this, [this] { BitBtn9Click(); });
    onClicked(ui->BitBtn10, this, [this] { BitBtn10Click(); });
    onClicked(ui->btnQuitar, this, [this] { btnQuitarClick(); });
    onClicked(ui->BitBtn5, this, [this] { BitBtn5Click(); });
    // Closing the panel must also end the hold. BitBtn5Click asks only whether redateHold_ is
    // active, so a hold left behind would still name the old instalment.
    onClicked(ui->SpeedButton5, this, [this] {
        redateHold_.end();
        ui->Panel5->hide();
    });
    onClicked(ui->BitBtn8, this, [this] { BitBtn8Click(); });
    onClicked(ui->SpeedButton10, this, [this] { ui->Panel6->hide(); });
    // Moving to another advance changes the balance available, so the proposed amount in
    // RealEdit11 is worked out again for it.
    onEvent(Qy_Contasa_.get(), &DataSet::scrolled, this, [this] { advanceChosen(); });
    onClicked(ui->SpeedButton11, this, [this] { ui->Panel7->show(); });
    onClicked(ui->SpeedButton12, this, [this] { ui->Panel7->hide(); });
    onClicked(ui->BitBtn3, this, [this] { close(); });
    onEvent(ui->ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    kit::ui::onExit(ui->ComboBox3, this, [this] { ComboBox3Exit(); });
    // Edit11 is the issuer of the cheque being entered; this choice fills it with the name of the
    // current instalment's client.
    onClicked(ui->RadioButton5, this, [this] {
        if (cur_)
            ui->Edit11->setText(cur_->cliente);
    });
    onClicked(ui->SpeedButton13, this, [this] { SpeedButton13Click(); });
    onClicked(ui->SpeedButton14, this, [this] { SpeedButton14Click(); });
    onClicked(ui->BitBtn12, this, [this] { BitBtn12Click(); });
    onClicked(ui->BitBtn13, this, [this] { BitBtn13Click(); });

    ui->Edit10->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), this));

    // With ActionsContextMenu Qt builds the right-click menu from the actions added to the form.
    // The command therefore works on the row in cur_, which may differ from the one on the panel.
    auto* alterar = new QAction(QStringLiteral("Alterar Dados"), this);
    alterar->setObjectName(QStringLiteral("AlterarFormadePagamento1"));
    addAction(alterar);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    kit::ui::onTriggered(alterar, this, [this] { AlterarDadosClick(); });
}

// Defined here, where Ui::TF_Recebimento is a complete type, as its unique_ptr needs in order to
// delete it.
TF_Recebimento::~TF_Recebimento() = default;

void TF_Recebimento::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show event also comes when the window system restores the window; those are spontaneous
    // and are skipped. With shown_ the setup runs once, so a later show does not empty the lists
    // or clear the cheques being entered.
    if (!shown_ && !e->spontaneous()) {
        shown_ = true;
        kit::ui::guarded([this] { FormShow(); });
    }
}

// The filter runs before the watched widget handles the event. On a key press the grid is
// therefore still on the old row, and on the release it has already moved, which is why only
// EvDBGrid3D2KeyUp picks the row. The base result is returned, so the widget still gets its event.
bool TF_Recebimento::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->Edit1 && e->type() == QEvent::FocusIn)
        kit::ui::guarded([this] { Edit1Enter(); });
    else if (watched == ui->EvDBGrid3D2 && e->type() == QEvent::KeyPress)
        kit::ui::guarded([this] { EvDBGrid3D2KeyDown(); });
    else if (watched == ui->EvDBGrid3D2 && e->type() == QEvent::KeyRelease)
        kit::ui::guarded([this] { EvDBGrid3D2KeyUp(); });
    return QDialog::eventFilter(watched, e);
}

void TF_Recebimento::Edit1Enter()
{
    // A name search starts over: nothing is settled until an instalment of
    // the new list is clicked.
    ui->BitBtn4->setEnabled(false);
    ui->BitBtn2->setEnabled(false);
    ui->BitBtn10->setEnabled(false);
    ui->BitBtn8->setEnabled(false);
}

void TF_Recebimento::EvDBGrid3D2KeyDown()
{
    keyPanel();
}

void TF_Recebimento::EvDBGrid3D2KeyUp()
{
    // With false, BitBtn2, BitBtn4 and BitBtn10 are not switched on by walking through the list.
    // Those that were on before the move come back through followPanel. keyPanel has to follow,
    // because this call fills the same boxes with the figures of a click.
    CarregaParcela(false);
    keyPanel();
}

void TF_Recebimento::keyPanel()
{
    if (!cur_)
        return;
    const Instalment& i = *cur_;
    // With interest on, the days late give the interest as on a click;
    // otherwise the row's stored interest stays in "Juros" and in the amount,
    // and the total carries the fine and the fee.
    if (interestOn())
        return;
    // Example with interest off: amount 100, received 30, discount 10, stored interest 5, fine 2,
    // fee 1. RealEdit3 gets 100 - 40 + 5 = 65 and RealEdit8 gets 100 - 30 + 2 + 1 - 10 = 63.
    ui->RealEdit2->setMoney(i.juros);
    ui->RealEdit3->setMoney(i.valorPa - (i.valorPg + i.cartorio) + i.juros);
    ui->RealEdit8->setMoney(i.valorPa - i.valorPg + i.multa + i.tarifa - i.cartorio);
}

// Without a PARAM row the members keep the values they had. CONTROLE1 goes into the form's own
// ctx_, the context later handed to Collection.
void TF_Recebimento::loadParams()
{
    kit::db::Query q(*tr_, QStringLiteral("select first 1 C_JUROS, JUROS, LIMITE_C, CONTROLE1 from PARAM"));
    q.open();
    if (q.eof())
        return;
    cJuros_ = q.field(QStringLiteral("C_JUROS")).asString();
    rate_ = q.field(QStringLiteral("JUROS")).asDouble();
    limiteC_ = q.field(QStringLiteral("LIMITE_C")).asDouble();
    ctx_.controle1 = q.field(QStringLiteral("CONTROLE1")).asString();
}

bool TF_Recebimento::interestOn() const
{
    return cJuros_ == QLatin1String("1");
}

// The order of the steps counts. The parameters come first because switches and interest rest on
// them, then the account and payment form boxes, because a panel filled by the first list looks up
// its codes there, and the list itself comes last.
void TF_Recebimento::FormShow()
{
    shown_ = true;
    ui->btnQuitar->setVisible(shell::ModoSuporte != 0);
    ui->btnQuitar->setEnabled(shell::ModoSuporte != 0);
    loadParams();

    ui->DBLookupComboBox1->clear();
    // The first entry is blank with an empty code and stands for no account chosen. The other
    // entries show account and description but carry only the account as data, which is what
    // chosenAccount returns.
    ui->DBLookupComboBox1->addItem(QString(), QString());
    {
        kit::db::Query q(*tr_, QStringLiteral("select CONTA, DESCRI from CONTAS where ATIVA is null order by CONTA"));
        for (q.open(); !q.eof(); q.next())
            ui->DBLookupComboBox1->addItem(q.field(QStringLiteral("CONTA")).asString() + QStringLiteral(" - ") +
                                               q.field(QStringLiteral("DESCRI")).asString(),
                                           q.field(QStringLiteral("CONTA")).asString());
    }
    // Both boxes get the same forms: ComboBox1 for the panel and ComboBox2 for "Alterar Dados".
    // The text is the description and the data is the code stored in FPGTO.
    for (QComboBox* box : {ui->ComboBox1, ui->ComboBox2}) {
        box->clear();
        box->addItem(QString(), QString());
        kit::db::Query q(*tr_, QStringLiteral("select CODIGO, DESCRI from TABDESH order by CODIGO"));
        for (q.open(); !q.eof(); q.next())
            box->addItem(q.field(QStringLiteral("DESCRI")).asString(), q.field(QStringLiteral("CODIGO")).asString());
    }

    ui->MaskEdit1->setDate(QDate::currentDate());
    if (ctx_.datesLocked())
        ui->MaskEdit1->setEnabled(false);
    // The box is hidden but stays in use: the panel still puts the instalment's discount there and
    // BitBtn2Click still reads it, so a receipt keeps the discount already granted.
    if (ctx_.controle1On(16)) {
        ui->RealEdit7->hide();
        ui->Label_Desconto->hide();
    }
    ui->BitBtn10->setVisible(ctx_.master);
    ui->MaskEdit5->setDate(QDate::currentDate());
    // Reads the receipts of the date in MaskEdit5, so that box has to be set first.
    BitBtn11Click();

    ui->ComboBox3->clear();
    ui->ComboBox3->addItem(QString());
    {
        kit::db::Query q(*tr_, QStringLiteral("select BANCODIGO, BANNOME from BANCO order by BANNOME"));
        for (q.open(); !q.eof(); q.next())
            ui->ComboBox3->addItem(q.field(QStringLiteral("BANCODIGO")).asString() + QStringLiteral(" - ") +
                                   q.field(QStringLiteral("BANNOME")).asString());
    }
    ui->DateTimePicker1->setDate(QDate::currentDate());
    // reloadScratch selects by user number alone, so cheques left from an earlier use of the
    // screen would turn up in this list. They are cleared before the first read.
    cheques::clearScratchCheques(ctx_.database(), userNumber());
    reloadScratch();

    // Shown from another screen on one order: that order's instalments.
    if (!ui->Edit2->text().trimmed().isEmpty()) {
        // Edit2Exit reads its own list and fills the panel, so the default list of open
        // instalments below must not run after it and replace the order.
        Edit2Exit();
        return;
    }
    Qy_Contasr_->close();
    Qy_Contasr_->setSql(QStringLiteral("Select * From CONTASR Where HIST_PGTO < '1' Order By DTVEN"));
    Qy_Contasr_->open();
    relisted();
}

// Each clause starts with a space because listByName puts it straight after the parameter :N;
// without it the two words would run together. The comparison is between texts: '0' is below '1'
// and is listed as open, '3' is not, and a null matches none of the clauses.
QString TF_Recebimento::statusClause() const
{
    if (ui->RadioButton2->isChecked())
        return QStringLiteral(" AND HIST_PGTO < '1'");
    if (ui->RadioButton3->isChecked())
        return QStringLiteral(" AND HIST_PGTO = '1'");
    if (ui->RadioButton4->isChecked())
        return QStringLiteral(" AND HIST_PGTO = '3'");
    return {};
}

// The typed name is bound, while the order column has to stand in the SQL text and so passes
// checkedIdentifier. Both sides are put in upper case, and the text may stand anywhere in the
// name: "sil" finds "Da Silva". An empty box gives "%%", which matches every name that is not
// null.
void TF_Recebimento::listByName(const QString& orderBy)
{
    Qy_Contasr_->close();
    Qy_Contasr_->setSql(QStringLiteral("SELECT * FROM CONTASR WHERE UPPER(CLIENTE) LIKE :N%1 Order By %2")
                            .arg(statusClause(), kit::db::checkedIdentifier(orderBy)));
    Qy_Contasr_->bind(QStringLiteral("N"),
                      QString(QStringLiteral("%") + ui->Edit1->text().toUpper() + QStringLiteral("%")));
    Qy_Contasr_->open();
    if (Qy_Contasr_->isEmpty())
        prompts().information(kRecebimentoNenhum);
}

void TF_Recebimento::Edit1Change()
{
    // A new search drops the comment in the box and ends its hold, even if it was typed and not
    // stored. This happens before the query, so the text cannot stay attached to an instalment of
    // the former list.
    showComment(nullptr);
    listByName();
    // A part of a name can match several clients; the advances shown are those of the client on
    // the list's current row.
    if (!Qy_Contasr_->isEmpty())
        CarregaAdiantamentos(Qy_Contasr_->field(QStringLiteral("C_CLIENTE")).asInt());
    relisted();
}

void TF_Recebimento::Edit1Exit()
{
    TotalizaLista(Totals::A);
    // Cleared after TotalizaLista, because startPanel puts today's date in this box; the other way
    // round the date would come back.
    ui->MaskEdit1->setText(QString());
}

void TF_Recebimento::statusClick()
{
    listByName();
    // Without a name the list covers all clients, and neither totals nor a starting row are worked
    // out for it.
    if (!ui->Edit1->text().isEmpty())
        TotalizaLista(Totals::BStatus);
    relisted();
}

void TF_Recebimento::EvDBGrid3D2TitleClick(int column)
{
    // Only a field of the grid's own columns ever reaches the order clause.
    const auto& cols = listModel_->columns();
    // An index outside the columns has no field to sort by, so the click leaves the list as it is.
    if (column < 0 || column >= cols.size())
        return;
    QString status;
    if (ui->RadioButton2->isChecked())
        status = QStringLiteral(" and HIST_PGTO <> '1'");
    else if (ui->RadioButton3->isChecked())
        status = QStringLiteral(" and HIST_PGTO = '1'");
    else if (ui->RadioButton4->isChecked())
        status = QStringLiteral(" and HIST_PGTO = '3'");
    Qy_Contasr_->close();
    Qy_Contasr_->setSql(QStringLiteral("select * from CONTASR WHERE UPPER(CLIENTE) LIKE :N%1 order by %2")
                            .arg(status, kit::db::checkedIdentifier(cols.at(column).field)));
    Qy_Contasr_->bind(QStringLiteral("N"),
                      QString(QStringLiteral("%") + ui->Edit1->text().toUpper() + QStringLiteral("%")));
    Qy_Contasr_->open();
    if (Qy_Contasr_->isEmpty())
        prompts().information(kRecebimentoNenhum);
    else if (!ui->Edit1->text().isEmpty())
        TotalizaLista(Totals::BStatus);
    relisted();
}

void TF_Recebimento::Edit2Exit()
{
    const QString typed = ui->Edit2->text().trimmed();
    // Without an order number the list stays as it is and only the receive and protest buttons go
    // off.
    if (typed.isEmpty()) {
        ui->BitBtn2->setEnabled(false);
        ui->BitBtn10->setEnabled(false);
        return;
    }
    bool ok = false;
    const int order = typed.toInt(&ok);
    if (!ok) {
        prompts().information(QStringLiteral("Lançamento não localizado"));
        return;
    }
    // Switched on before the list is read. If the new row is not the one on the panel, followPanel
    // switches them off again but remembers them, and startPanel brings them back once the panel
    // takes that row.
    ui->BitBtn2->setEnabled(true);
    ui->BitBtn10->setEnabled(true);
    Qy_Contasr_->close();
    Qy_Contasr_->setSql(QStringLiteral("Select * from CONTASR Where C_VENDA = :v Order By Dtven"));
    Qy_Contasr_->bind(QStringLiteral("v"), order);
    Qy_Contasr_->open();
    if (Qy_Contasr_->isEmpty()) {
        // An empty list leaves no current instalment, so relisted switches the row's actions off
        // before the message appears.
        relisted();
        prompts().information(QStringLiteral("Lançamento não localizado"));
        return;
    }
    CarregaAdiantamentos(Qy_Contasr_->field(QStringLiteral("C_CLIENTE")).asInt());
    TotalizaLista(Totals::BOrder);
}

void TF_Recebimento::Edit5Exit()
{
    Qy_Contasr_->close();
    // Both ends belong to the range: 100 to 200 lists instalments of exactly 100,00 and of 200,00.
    // The name and the order number play no part in this search.
    QString sql = QStringLiteral("Select * from CONTASR where VALOR_PA >= :de and VALOR_PA <= :ate");
    if (ui->RadioButton2->isChecked())
        sql += QStringLiteral(" and HIST_PGTO = '0'");
    else if (ui->RadioButton3->isChecked())
        sql += QStringLiteral(" and HIST_PGTO = '1'");
    else if (ui->RadioButton4->isChecked())
        sql += QStringLiteral(" and HIST_PGTO = '3'");
    Qy_Contasr_->setSql(sql + QStringLiteral(" Order By Dtven"));
    Qy_Contasr_->bind(QStringLiteral("de"), ui->Edit4->money()).bind(QStringLiteral("ate"), ui->Edit5->money());
    Qy_Contasr_->open();
    relisted();
    ui->EvDBGrid3D2->setFocus();
}

// Adds up the whole list, then moves to the first instalment without any receipt and starts the
// panel there. With neither a name nor an order typed it does nothing, so the labels keep their
// former totals.
void TF_Recebimento::TotalizaLista(Totals variant)
{
    if (ui->Edit1->text().isEmpty() && ui->Edit2->text().trimmed().isEmpty())
        return;
    Money total, paid;
    int firstOpen = -1;
    const int n = Qy_Contasr_->recordCount();
    for (int r = 0; r < n; ++r) {
        total += Qy_Contasr_->fieldAt(r, QStringLiteral("VALOR_PA")).money();
        const Money pg = Qy_Contasr_->fieldAt(r, QStringLiteral("VALOR_PG")).money();
        paid += pg + Qy_Contasr_->fieldAt(r, QStringLiteral("CARTORIO")).money();
        // Variant A counts the receipts in full, the others less the interest. For an amount of
        // 100 with 45 received, discount 10 and interest 5, variant A leaves 100 - 55 = 45 and the
        // others leave 100 - 50 = 50.
        if (variant != Totals::A)
            paid -= Qy_Contasr_->fieldAt(r, QStringLiteral("JUROS")).money();
        // Only an instalment with nothing received counts here; one received in part is passed
        // over. With receipts of 50, 0 and 0 the second row is taken, and if every row has a
        // receipt the first one is.
        if (firstOpen < 0 && pg.isZero())
            firstOpen = r;
    }
    if (n > 0) {
        // The move has to come before startPanel, which works from cur_, the instalment rowReached
        // read for the row landed on.
        Qy_Contasr_->moveTo(firstOpen < 0 ? 0 : firstOpen);
        startPanel(variant);
    }
    ui->Label8->setText(kit::text::money(total));
    ui->Label24->setText(kit::text::money(total - paid));
    ui->Label30->setText(ui->Label8->text());
    ui->Label31->setText(ui->Label24->text());
}

// Fills the panel for the row a list landed on, without a pick by the cashier. The variant decides
// whether the comment is loaded and whether fine, fee and discount enter the total.
void TF_Recebimento::startPanel(Totals variant)
{
    if (!cur_)
        return;
    const Instalment& i = *cur_;
    // Set before followPanel, which compares it with cur_ and gives back the buttons it had
    // switched off while the row and the panel differed.
    panelOf_ = i.codigo;
    followPanel();
    // "Valor Utilizado:" follows the panel: the advances of the row landed
    // on, the amount worked out for it.
    CarregaAdiantamentos(i.cCliente);
    ui->MaskEdit1->setDate(QDate::currentDate());
    ui->RealEdit1->setMoney(i.valorPa);
    ui->RealEdit4->setValue(rate_);
    // What is left less the discount granted, as a click proposes: after
    // part of a discounted receipt was given back the discount stands, and
    // "&Baixar" takes no more than that.
    const Money owed = i.valorPa - i.valorPg;
    ui->RealEdit3->setMoney(owed - i.cartorio);
    // Every box "&Baixar" reads comes from the row landed on, also those the
    // variant's own figures leave out: a discount, fine or interest typed
    // for the instalment before would otherwise be stored on this one.
    ui->RealEdit2->setMoney(i.juros);
    ui->RealEdit5->setMoney(i.multa);
    ui->RealEdit6->setMoney(i.tarifa);
    ui->RealEdit7->setMoney(i.cartorio);
    showPayForm(i.fpgto);
    // A change of status filter or a sort leaves the comment box as it was.
    if (variant != Totals::BStatus)
        showComment(&i);
    ui->BitBtn6->setEnabled(i.reversible());
    Money valorTotal = owed;
    if (interestOn()) {
        // Interest here runs on the whole open amount, discount included.
        Instalment base = i;
        base.cartorio = Money();
        // Example: amount 1000, received 200, discount 50, rate 0,1 per day and 10 days late.
        // Interest is 1 percent of 800 = 8,00, not of 750, and the total becomes 808,00.
        const Money juros = panelFor(base, QDate::currentDate(), true, rate_).juros;
        ui->RealEdit2->setMoney(juros);
        valorTotal += juros;
    }
    // Read from the boxes just filled above. Continuing the example with fine 5, fee 2 and
    // discount 50: 808 + 5 + 2 - 50 = 765,00.
    if (variant == Totals::BStatus)
        valorTotal += ui->RealEdit5->money() + ui->RealEdit6->money() - ui->RealEdit7->money();
    ui->RealEdit8->setMoney(valorTotal);
}

// Lists the client's advances that are not marked '1'. The amount proposed depends on cur_, so the
// instalment has to be current before this is called, or the proposal is made for the one before.
void TF_Recebimento::CarregaAdiantamentos(int client)
{
    Qy_Contasa_->close();
    Qy_Contasa_->setSql(
        QStringLiteral("Select * from CONTASA where C_CLIENTE = :c and HIST_PGTO <> '1' Order by Dtlan"));
    Qy_Contasa_->bind(QStringLiteral("c"), client);
    Qy_Contasa_->open();
    if (Qy_Contasa_->isEmpty()) {
        ui->Panel6->hide();
        // No advance is left to use, so the amount goes back to zero; otherwise the figure of the
        // client before would stay in the box.
        ui->RealEdit11->setMoney(Money());
        return;
    }
    ui->Panel6->show();
    // The date of use returns to today at each load, which is why relistKeepingTyped has to put a
    // typed one back afterwards.
    ui->MaskEdit4->setDate(QDate::currentDate());
    advanceChosen();
}

void TF_Recebimento::advanceChosen()
{
    // The scrolled signal can also come while the advances are closed or empty, when there is no
    // row to read.
    if (!Qy_Contasa_->isActive() || Qy_Contasa_->isEmpty())
        return;
    // Example: an advance of 500 with 200 used has 300 left; an instalment of 250 with 100
    // received and discount 10 owes 140. amountToUse then gets 300 and 140. With no current
    // instalment the whole 300 is proposed.
    const Money balance =
        Qy_Contasa_->field(QStringLiteral("VALOR_PA")).money() - Qy_Contasa_->field(QStringLiteral("VALOR_PG")).money();
    // what is left less the discount granted, as the cheques' limit counts it
    ui->RealEdit11->setMoney(cur_ ? amountToUse(balance, cur_->valorPa - cur_->valorPg - cur_->cartorio) : balance);
}

void TF_Recebimento::setAccount(const QString& conta)
{
    // An account that is not in the box, such as one no longer active, falls back to the blank
    // entry, so chosenAccount then returns an empty text and not that account.
    const int i = conta.isEmpty() ? 0 : ui->DBLookupComboBox1->findData(conta);
    ui->DBLookupComboBox1->setCurrentIndex(i < 0 ? 0 : i);
}

QString TF_Recebimento::chosenAccount() const
{
    return ui->DBLookupComboBox1->currentData().toString();
}

QString TF_Recebimento::chosenFormCode(const QComboBox* box) const
{
    return box->currentData().toString();
}

// To be called after a list was read. If the panel still belongs to the current row the buttons
// stay as they are; otherwise the row's actions go off. Forgetting the waiting buttons keeps
// followPanel from switching on later what belonged to the former list.
void TF_Recebimento::relisted()
{
    // read again: the actions wait for an instalment picked
    waitingActions_.clear();
    if (!panelOnCurrent())
        rowActions(false);
}

// Keeps the action buttons in step with the panel. While the current row differs from panelOf_,
// the enabled ones are switched off and remembered; when the row matches again, just those come
// back. With the panel on 10, moving to 12 switches them off and returning to 10 restores them.
void TF_Recebimento::followPanel()
{
    if (panelOnCurrent()) {
        for (const QPointer<QWidget>& w : std::as_const(waitingActions_))
            if (w)
                w->setEnabled(true);
        waitingActions_.clear();
        return;
    }
    // Only enabled buttons are remembered. One that was off for a reason of its own stays off
    // later, and calling this twice in a row adds nothing the second time.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn2, ui->BitBtn4, ui->BitBtn10, ui->BitBtn6, ui->BitBtn8,
                                                      ui->SpeedButton6, ui->SpeedButton7, ui->btnQuitar})
        if (w->isEnabled()) {
            waitingActions_ << w;
            w->setEnabled(false);
        }
}

// False when there is no current instalment or when panelOff has emptied panelOf_, so commands
// that start with this check do nothing in either case.
bool TF_Recebimento::panelOnCurrent() const
{
    return cur_ && panelOf_ && cur_->codigo == *panelOf_;
}

void TF_Recebimento::rowActions(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn2, ui->BitBtn4, ui->BitBtn10, ui->BitBtn6, ui->BitBtn8,
                                                      ui->SpeedButton6, ui->SpeedButton7})
        w->setEnabled(on);
    // Quitting needs support mode as well, so on alone is not enough for this button.
    ui->btnQuitar->setEnabled(on && shell::ModoSuporte != 0);
}

// Reads the instalment from the table by its code and does not copy the grid's row, so cur_
// carries every field and becomes empty if the row has been deleted. The figures in the boxes are
// not touched; followPanel only adjusts the buttons.
void TF_Recebimento::rowReached()
{
    if (!Qy_Contasr_->isActive() || Qy_Contasr_->isEmpty() || Qy_Contasr_->recNo() < 0)
        cur_.reset();
    else
        cur_ = readInstalment(*tr_, Qy_Contasr_->field(QStringLiteral("CODIGO")).asInt());
    followPanel();
}

// Handles the cashier's own pick of a row: reads the instalment again, fills panel, advances,
// comment and commissions, and sets the buttons. A click also enables receiving, cheques and
// protest, while the keys pass false.
void TF_Recebimento::CarregaParcela(bool enableActions)
{
    // No row brings back a text held for an instalment no longer listed: the
    // cashier says whether the pick drops it, or keeps it with the panel off
    // for "Gravar Comentário".
    if (const std::optional<int> held = commentHeldUnlisted()) {
        if (!prompts().confirm(kComentarioNaoGravado.arg(*held))) {
            panelOff();
            return;
        }
        endCommentHold();
    }
    // Read again even if the row was current already, so that the panel is filled from a fresh
    // read and not from the one made when the row was first reached.
    rowReached();
    if (!cur_)
        return;
    CarregaAdiantamentos(cur_->cCliente);
    ui->BitBtn8->setEnabled(true);
    ui->SpeedButton6->setEnabled(true);
    ui->SpeedButton7->setEnabled(true);
    ui->btnQuitar->setEnabled(shell::ModoSuporte != 0);
    showPayForm(cur_->fpgto);
    setAccount(cur_->conta);
    if (enableActions) {
        ui->BitBtn4->setEnabled(true);
        ui->BitBtn2->setEnabled(true);
        ui->BitBtn10->setEnabled(true);
    }
    // Has to precede fillPanel, which counts the days late from this date. A date typed for the
    // instalment before would otherwise give the wrong interest.
    ui->MaskEdit1->setDate(QDate::currentDate());
    fillPanel();
    showComment(&*cur_);

    tRT_->close();
    tRT_->setSql(QStringLiteral("select * from COMIARQ where C_VENDA = :v and COMISSAO_ARQ > 0 order by SEQ, CODIGO"));
    tRT_->bind(QStringLiteral("v"), cur_->cVenda);
    tRT_->open();
    // The button that opens the commissions appears only if the order has some. The panel is
    // hidden without them, as it may still be open from another order.
    ui->SpeedButton11->setVisible(!tRT_->isEmpty());
    if (tRT_->isEmpty())
        ui->Panel7->hide();
    // Comes after fillPanel, whose followPanel may switch this button on again because the
    // instalment before could be reversed. The state of the one picked now has the last word.
    ui->BitBtn6->setEnabled(cur_->reversible());
}

void TF_Recebimento::fillPanel()
{
    if (!cur_)
        return;
    panelOf_ = cur_->codigo;
    // the panel is the current instalment's again
    followPanel();
    // Example with interest on: amount 1000, received 200, discount 50, rate 0,1 and 10 days late.
    // Interest is 1 percent of 750 = 7,50, the amount to receive 757,50, and the total 757,50 plus
    // fine and fee. With interest off, amount and total are both 750,00.
    const PanelFigures f = panelFor(*cur_, ui->MaskEdit1->date(), interestOn(), rate_);
    ui->RealEdit1->setMoney(cur_->valorPa);
    ui->RealEdit4->setValue(rate_);
    ui->RealEdit5->setMoney(cur_->multa);
    ui->RealEdit6->setMoney(cur_->tarifa);
    ui->RealEdit2->setMoney(f.juros);
    ui->RealEdit7->setMoney(f.desconto);
    ui->RealEdit3->setMoney(f.vlBaixa);
    ui->RealEdit8->setMoney(f.valorTotal);
}

// A new receipt date means new days late, so interest and total are worked out again. The amount
// to receive is proposed afresh as well, which replaces a part amount typed before the date was
// left.
void TF_Recebimento::MaskEdit1Exit()
{
    if (!cur_)
        return;
    const PanelFigures f = panelFor(*cur_, ui->MaskEdit1->date(), interestOn(), rate_);
    // less the discount granted, as the panel proposed it
    ui->RealEdit3->setMoney(cur_->valorPa - (cur_->valorPg + cur_->cartorio));
    if (interestOn()) {
        ui->RealEdit2->setMoney(f.juros);
        ui->RealEdit8->setMoney(cur_->valorPa - cur_->valorPg + f.juros);
    } else {
        ui->RealEdit8->setMoney(cur_->valorPa - cur_->valorPg);
    }
}

// Callers must have checked cur_, which is read here without a test. With amount 1000, received
// 200, interest 7,50 in its box and discount 50 it gives 757,50.
Money TF_Recebimento::owedLess(const Money& desconto) const
{
    // "Desconto" holds the whole discount of the instalment, the one granted
    // before included ("&Baixar" stores it as is): it is taken off once.
    return cur_->valorPa - cur_->valorPg + ui->RealEdit2->money() - desconto;
}

// Interest typed by hand changes what is to be received at once; the discount is taken from its
// box, so one typed before stays counted.
void TF_Recebimento::RealEdit2Exit()
{
    if (cur_)
        ui->RealEdit3->setMoney(owedLess(ui->RealEdit7->money()));
}

void TF_Recebimento::RealEdit3Exit()
{
    if (!cur_)
        return;
    if (!interestOn())
        ui->RealEdit8->setMoney(cur_->valorPa - cur_->valorPg);
    else if (!cur_->settled())
        ui->RealEdit8->setMoney(ui->RealEdit2->money() + ui->RealEdit3->money());
}

void TF_Recebimento::RealEdit7Exit()
{
    if (!cur_)
        return;
    // The limit holds for users without the master mark, and only while switch 65 is on; for
    // others the discount goes straight into the amount.
    if (ctx_.controle1On(65) && !ctx_.master) {
        std::optional<OrderDiscount> order;
        kit::db::Query q(*tr_, QStringLiteral("select VALOR, DESCONTO from MOVIMENTO where CODIGO = :c"));
        q.bind(QStringLiteral("c"), cur_->cVenda);
        q.open();
        // An order that is not found leaves the value empty, and the limit is then worked out
        // without an earlier discount.
        if (!q.eof())
            order =
                OrderDiscount{q.field(QStringLiteral("VALOR")).money(), q.field(QStringLiteral("DESCONTO")).money()};
        q.close();
        // Example: amount 1000 and LIMITE_C 5 allow 5,5 percent = 55,00. An order of 950 with a
        // discount of 50 has already given 5 percent = 50,00, so the limit is 55 - 50 + 2 = 7,00:
        // a discount of 7,00 passes and 7,01 is refused.
        if (DiscountLimit(cur_->valorPa, limiteC_, order).exceeded(ui->RealEdit7->money())) {
            prompts().information(kDescontoUltrapassou);
            // back to the discount already granted, and what is left less it
            ui->RealEdit7->setMoney(cur_->cartorio);
            ui->RealEdit3->setMoney(owedLess(cur_->cartorio));
            return;
        }
    }
    ui->RealEdit3->setMoney(owedLess(ui->RealEdit7->money()));
}

// Stores the chosen payment form on the order and on the instalment. This takes the master mark or
// the grant 163, and the panel must be on the current row, or the form shown might belong to
// another one.
void TF_Recebimento::SpeedButton6Click()
{
    if (!panelOnCurrent())
        return;
    if (!ctx_.master && !ctx_.granted(163)) {
        prompts().information(QStringLiteral("Modificação não autorizada"));
        return;
    }
    const QString code = chosenFormCode(ui->ComboBox1);
    // No form chosen: the order and the instalment keep the one they have.
    if (code.isEmpty()) {
        prompts().information(kInformarFormaPgto);
        return;
    }
    // An instalment (or order) another seat deleted meanwhile is told, not
    // taken for changed.
    kit::db::Transaction tr(ctx_.database());
    // Both updates share one transaction, so the order and its instalment are changed together.
    // The order gets only the first two characters of the code, the instalment up to ten.
    kit::ui::writeOrTell(tr, [&] {
        kit::db::updateOne(tr, QStringLiteral("update MOVIMENTO set TIPO_PGTO = :f where CODIGO = :v"),
                           {{QStringLiteral("f"), code.left(2)}, {QStringLiteral("v"), cur_->cVenda}});
        kit::db::updateOne(tr, QStringLiteral("update CONTASR set FPGTO = :f where CODIGO = :c"),
                           {{QStringLiteral("f"), code.left(10)}, {QStringLiteral("c"), cur_->codigo}});
    });
}

void TF_Recebimento::SpeedButton7Click()
{
    if (!panelOnCurrent())
        return;
    // No account chosen: the instalment keeps the one it has.
    if (chosenAccount().isEmpty()) {
        prompts().information(kInformarConta);
        return;
    }
    kit::db::Transaction tr(ctx_.database());
    kit::ui::writeOrTell(tr, [&] {
        // Bank and description are copied from CONTAS in the same statement as the account, so the
        // three columns of the instalment cannot name different accounts.
        kit::db::updateOne(
            tr,
            QStringLiteral("update CONTASR R set CONTA = :c, BANCO = (select BANCO from CONTAS where CONTA = :c), "
                           "DESCRI = (select DESCRI from CONTAS where CONTA = :c) where R.CODIGO = :k"),
            {{QStringLiteral("c"), chosenAccount()}, {QStringLiteral("k"), cur_->codigo}});
    });
}

// Loads the stored comment of an instalment, or empties the box when given none. During a re-list
// reloading_ keeps typed text whatever instalment is loaded; otherwise it stays only for its own
// instalment and while it differs from what is stored.
void TF_Recebimento::showComment(const Instalment* i)
{
    // A comment typed and not kept yet stays in the box, held for its
    // instalment, through a reload of that instalment, and through a command
    // that reloads another ("&Finalizar", a re-list landing on the order's
    // first open one): only the cashier's own pick of a row or "Gravar
    // Comentário" ends it.
    if (i && commentHold_.active() && ui->Memo2->document()->isModified() &&
        ((commentHold_.key().toInt() == i->codigo && ui->Memo2->toPlainText() != i->comentario) || reloading_)) {
        commentOf_ = commentHold_.key().toInt();
        return;
    }
    commentOf_ = i ? std::optional<int>(i->codigo) : std::nullopt;
    ui->Memo2->setPlainText(i ? i->comentario : QString());
    // An empty box belongs to no instalment, so the hold ends. If another comment was loaded, a
    // hold still active is moved to that instalment, so box and hold name the same one.
    if (!commentOf_)
        commentHold_.end();
    else if (commentHold_.active())
        commentHold_.retarget(*commentOf_);
}

std::optional<QString> TF_Recebimento::commentFor(const Instalment& i) const
{
    // Only a text typed and not kept is the cashier's: the box otherwise shows
    // the comment as it was loaded, which another seat may have changed since.
    if (commentHold_.active() && ui->Memo2->document()->isModified() && commentHold_.key().toInt() == i.codigo)
        return ui->Memo2->toPlainText();
    return std::nullopt;
}

// Starts the hold when the first change is made to the text. A hold already active is left alone,
// so it keeps the instalment it began with even if the current row has moved since.
void TF_Recebimento::commentTyped()
{
    if (commentHold_.active() || !ui->Memo2->document()->isModified())
        return;
    // Typed over an empty box: the instalment the actions act on.
    const std::optional<int> row = commentOf_ ? commentOf_ : cur_ ? std::optional<int>(cur_->codigo) : std::nullopt;
    if (row)
        commentHold_.begin(*row, {ui->EvDBGrid3D2});
}

void TF_Recebimento::BitBtn7Click()
{
    // The instalment is looked for in this order: the one the typed text is held for, the one
    // whose comment was loaded, then the current row. So the text reaches its own instalment even
    // when that is no longer listed or the panel is off.
    const std::optional<int> row = commentHold_.active() ? std::optional<int>(commentHold_.key().toInt())
                                   : commentOf_          ? commentOf_
                                   : cur_                ? std::optional<int>(cur_->codigo)
                                                         : std::nullopt;
    if (!row)
        return;
    ui->BitBtn9->setEnabled(true);
    kit::db::Transaction tr(ctx_.database());
    std::optional<Instalment> written;
    // An instalment another seat deleted meanwhile keeps the comment typed.
    if (!kit::ui::writeOrTell(tr, [&] {
            kit::db::updateOne(tr, QStringLiteral("update CONTASR set COMENTARIO = :t where CODIGO = :c"),
                               {{QStringLiteral("t"), ui->Memo2->toPlainText()}, {QStringLiteral("c"), *row}});
            // Read in the same transaction as the update. The audit entry takes client code and
            // name from here, since cur_ may be another instalment or empty.
            written = readInstalment(tr, *row);
        }))
        return;
    // Reached only if the write succeeded. After a failure the text, its modified mark and the
    // hold are still there for another try.
    commentOf_ = row;
    commentHold_.end();
    ui->Memo2->document()->setModified(false);
    if (!written)
        return;
    shell::appendAuditEntry(ctx_.database(), {ctx_.userCode, ctx_.userName},
                            QStringLiteral("-FINANCEIRO - RECEBIMENTO"),
                            QStringLiteral(" - MODIFICAÇÃO DO COMENTÁRIO  - DATA = %1 - CLIENTE = %2-%3.")
                                .arg(kit::text::formatDate(QDate::currentDate()))
                                .arg(written->cCliente)
                                .arg(written->cliente));
}

// Lists the instalments whose payment date is the day in MaskEdit5. AtualizaContas calls it too,
// so a receipt or a reversal shows up here at once.
void TF_Recebimento::BitBtn11Click()
{
    Qy_Bx_->close();
    Qy_Bx_->setSql(QStringLiteral("Select * from CONTASR where DTPGTO = :d Order By codigo"));
    Qy_Bx_->bind(QStringLiteral("d"), ui->MaskEdit5->date());
    Qy_Bx_->open();
}

// Re-lists after a command, following the status filter or the order in Edit2, and tries to return
// to the instalment that was current. If it is found and the panel was on it, the panel is filled
// from the row as stored now.
void TF_Recebimento::AtualizaContas()
{
    // a command's re-list: a comment typed and not kept stays
    const QScopedValueRollback<bool> reloading(reloading_, true);
    QString sql = QStringLiteral("Select * From CONTASR");
    if (ui->RadioButton2->isChecked())
        sql += QStringLiteral(" Where HIST_PGTO <> '1'");
    else if (ui->RadioButton3->isChecked())
        sql += QStringLiteral(" Where HIST_PGTO = '1'");
    else if (ui->RadioButton4->isChecked())
        sql += QStringLiteral(" Where HIST_PGTO = '3'");
    // Taken before the list is closed, because closing or reading it can run rowReached, which
    // replaces or empties cur_.
    const QVariant key = cur_ ? QVariant(cur_->codigo) : QVariant();
    Qy_Contasr_->close();
    Qy_Contasr_->setSql(sql + QStringLiteral(" Order By DTVEN"));
    Qy_Contasr_->open();
    // With an order number typed the list is read again for that order, and the panel lands where
    // TotalizaLista puts it, not on the instalment kept in key.
    if (!ui->Edit2->text().trimmed().isEmpty()) {
        Edit2Exit();
    } else if (key.isValid()) {
        Qy_Contasr_->locate(QStringLiteral("CODIGO"), key);
        // The instalment the command acted on stays current: the panel shows
        // it as stored now, as a click does (what is left, the discount
        // granted, the interest of its due date, the advances left, its
        // payment form).
        if (panelOnCurrent()) {
            CarregaAdiantamentos(cur_->cCliente);
            fillPanel();
            showPayForm(cur_->fpgto);
        }
    }
    // A comment typed and not kept keeps the panel on its instalment, so the
    // box, the panel and the commands all name the same one. An instalment
    // no longer listed (received in full with "Abertas", reversed with
    // "Recebidas", deleted) keeps its text held with the panel off: no other
    // instalment takes a command under it, and "Gravar Comentário" stores it
    // on its own (one deleted is told and the text stays).
    if (commentHold_.active() && ui->Memo2->document()->isModified() && !backTo(commentHold_.key().toInt()))
        panelOff();
    // If the former instalment is no longer listed, another row is current while panelOf_ still
    // names the old one; relisted then switches the actions off.
    relisted();
    if (panelOnCurrent())
        ui->BitBtn6->setEnabled(cur_->reversible());
    else
        ui->RealEdit7->setMoney(Money());
    BitBtn11Click();
}

// Tries to put list and panel on one instalment and tells whether it worked. If both are there
// already it returns at once and leaves the boxes as they stand.
bool TF_Recebimento::backTo(int codigo)
{
    if (panelOnCurrent() && cur_->codigo == codigo)
        return true;
    // Finding the row is not enough: rowReached reads it from the table again, and if it has been
    // deleted since the list was read, cur_ is empty.
    if (!Qy_Contasr_->locate(QStringLiteral("CODIGO"), codigo) || !cur_ || cur_->codigo != codigo)
        return false;
    CarregaAdiantamentos(cur_->cCliente);
    fillPanel();
    showPayForm(cur_->fpgto);
    showComment(&*cur_);
    ui->BitBtn6->setEnabled(cur_->reversible());
    return true;
}

void TF_Recebimento::showPayForm(const QString& fpgto)
{
    // An empty or unknown code shows the blank entry. SpeedButton6Click then asks for a form, so
    // nothing is stored by mistake.
    const int form = fpgto.isEmpty() ? 0 : ui->ComboBox1->findData(fpgto);
    ui->ComboBox1->setCurrentIndex(form < 0 ? 0 : form);
}

// Detaches the panel from every instalment until one is picked or a list starts it again. The
// remembered buttons are dropped too, or followPanel would bring them back later. Amount and
// discount go to zero so that no figure of the former instalment is left to act on.
void TF_Recebimento::panelOff()
{
    panelOf_.reset();
    waitingActions_.clear();
    rowActions(false);
    ui->RealEdit3->setMoney(Money());
    ui->RealEdit7->setMoney(Money());
}

// True while unsaved text belongs to an instalment other than the one on the panel, or while the
// panel is on none.
bool TF_Recebimento::commentHeldOffPanel() const
{
    return commentHold_.active() && ui->Memo2->document()->isModified() &&
           !(panelOnCurrent() && cur_->codigo == commentHold_.key().toInt());
}

// Gives the code of the instalment whose unsaved text is held if no listed row has that code. A
// closed list counts as having no rows, so the text is then reported as unlisted.
std::optional<int> TF_Recebimento::commentHeldUnlisted() const
{
    if (!commentHold_.active() || !ui->Memo2->document()->isModified())
        return std::nullopt;
    const int held = commentHold_.key().toInt();
    const int n = Qy_Contasr_->isActive() ? Qy_Contasr_->recordCount() : 0;
    for (int r = 0; r < n; ++r)
        if (Qy_Contasr_->fieldAt(r, QStringLiteral("CODIGO")).asInt() == held)
            return std::nullopt;
    return held;
}

void TF_Recebimento::endCommentHold()
{
    commentHold_.end();
    // The mark has to go as well. While it stays set, the next key raises no modificationChanged,
    // and commentTyped would not begin a new hold.
    ui->Memo2->document()->setModified(false);
}

// Takes down what the cashier has typed, before a re-list writes over it. Dates are kept as text,
// so an entry that is not a complete date comes back as it was. The advance stays invalid when
// none is listed.
TF_Recebimento::Typed TF_Recebimento::typed() const
{
    Typed t;
    t.data = ui->MaskEdit1->text();
    t.juros = ui->RealEdit2->money();
    t.vlBaixa = ui->RealEdit3->money();
    t.desconto = ui->RealEdit7->money();
    t.total = ui->RealEdit8->money();
    t.conta = chosenAccount();
    if (Qy_Contasa_->isActive() && !Qy_Contasa_->isEmpty())
        t.advance = Qy_Contasa_->field(QStringLiteral("CODIGO")).asInt();
    t.utilizado = ui->RealEdit11->money();
    t.dataUso = ui->MaskEdit4->text();
    t.historicoUso = ui->Edit3->text();
    t.fpgto = ui->ComboBox1->currentIndex();
    return t;
}

// Used when an action failed: the list is read again, and the typed figures return only if the
// same instalment is still there and unchanged. Example: 100 typed of 300 owed stays 100, but if
// another seat received 50 meanwhile the panel proposes 250.
void TF_Recebimento::relistKeepingTyped()
{
    // Both copies must be made before AtualizaContas, which reads cur_ again and fills the boxes
    // anew. The copy of the old row is what the new one is compared with.
    const std::optional<Instalment> shown = panelOnCurrent() ? cur_ : std::nullopt;
    const Typed t = typed();
    AtualizaContas();
    if (!shown)
        return;
    // Deleted meanwhile: the re-list may have landed on another instalment,
    // proposed whole; the typed command must not act on it.
    if (!backTo(shown->codigo)) {
        panelOff();
        return;
    }
    // Changed meanwhile (a receipt, a discount granted, a new due date or
    // payment form on another seat): the panel shows it as stored now and
    // proposes afresh, for the cashier to type again over what is left;
    // "Desconto" is the instalment's whole discount, and put back it would
    // undo the other cashier's; "Fpgto:" put back, its "OK" would write the
    // old form over the other's.
    if (!sameState(*shown, *cur_) || !sameOnPanel(*shown, *cur_))
        return;
    // Only held: the list shows what the other seat did; the panel, proposed
    // from the row as stored, would otherwise offer the whole of it to the
    // next "&Baixar" in place of the part the client handed over.
    ui->MaskEdit1->setText(t.data);
    ui->RealEdit2->setMoney(t.juros);
    ui->RealEdit3->setMoney(t.vlBaixa);
    ui->RealEdit7->setMoney(t.desconto);
    ui->RealEdit8->setMoney(t.total);
    setAccount(t.conta);
    ui->ComboBox1->setCurrentIndex(t.fpgto);
    // Going to the advance can run advanceChosen, which proposes an amount of its own, so the
    // typed amount is put back after the move. If the advance is no longer listed, the new
    // proposal stands.
    if (t.advance.isValid() && Qy_Contasa_->isActive() && Qy_Contasa_->locate(QStringLiteral("CODIGO"), t.advance)) {
        ui->RealEdit11->setMoney(t.utilizado);
        ui->MaskEdit4->setText(t.dataUso);
        ui->Edit3->setText(t.historicoUso);
    }
}

// A refused action leaves list and boxes untouched, so the cashier can correct the entry. A failed
// one re-lists but keeps what was typed; any other outcome shows the rows as stored now.
void TF_Recebimento::afterAction(Outcome o)
{
    if (o == Outcome::Refused)
        return;
    if (o == Outcome::Failed) {
        relistKeepingTyped();
        return;
    }
    AtualizaContas();
}

void TF_Recebimento::BitBtn2Click()
{
    if (!panelOnCurrent())
        return;
    // An empty date goes on to settle, while a date that was typed but is not acceptable stops
    // here with the reason.
    if (!ui->MaskEdit1->isEmpty() && !ui->MaskEdit1->isAcceptable()) {
        prompts().information(ui->MaskEdit1->refusal());
        return;
    }
    SettlementEntry e;
    e.codigo = cur_->codigo;
    e.date = ui->MaskEdit1->date();
    e.received = ui->RealEdit3->money();
    e.juros = ui->RealEdit2->money();
    e.desconto = ui->RealEdit7->money();
    e.multa = ui->RealEdit5->money();
    e.tarifa = ui->RealEdit6->money();
    e.conta = chosenAccount();
    // Empty unless the cashier typed a comment for this very instalment; text merely loaded into
    // the box is not sent back.
    e.comentario = commentFor(*cur_);
    const Outcome o = Collection(ctx_).settle(e);
    if (o == Outcome::Refused)
        return;
    ui->BitBtn9->setEnabled(true);
    if (o == Outcome::Failed) {
        relistKeepingTyped();
        return;
    }
    // This has to come before AtualizaContas: with the hold still active, the re-list would treat
    // the stored text as unsaved and switch the panel off when the instalment leaves the list.
    if (o == Outcome::Done || o == Outcome::Partial) {
        ui->MaskEdit1->setText(QString());
        // the receipt stored the comment the box showed
        if (commentHold_.active() && commentHold_.key().toInt() == e.codigo)
            endCommentHold();
    }
    AtualizaContas();
    // The account returns to blank after the re-list, so the next receipt does not take over this
    // one's account unnoticed.
    setAccount({});
}

void TF_Recebimento::BitBtn6Click()
{
    if (!panelOnCurrent())
        return;
    bool amountRefused = false;
    // The amount to give back is taken from "Vl. Baixa:", the same box used for receiving.
    // amountRefused separates a wrong amount from other refusals, so the focus moves only when
    // there is something to correct there.
    const Outcome o = Collection(ctx_).reverse(cur_->codigo, ui->MaskEdit1->date(), ui->RealEdit3->money(),
                                               chosenAccount(), &amountRefused);
    if (o == Outcome::Refused) {
        // Only a wrong amount sends the cashier back to "Vl. Baixa:".
        if (amountRefused)
            ui->RealEdit3->setFocus();
        return;
    }
    // After a failure the date stays, because relistKeepingTyped puts back what is in the boxes.
    if (o != Outcome::Failed)
        ui->MaskEdit1->setText(QString());
    afterAction(o);
}

void TF_Recebimento::BitBtn9Click()
{
    // AtualizaContas sets the same flag and restores the value it found. As that is already true
    // here, the flag stays on after it returns, and CarregaParcela below also keeps a typed
    // comment.
    const QScopedValueRollback<bool> reloading(reloading_, true);
    AtualizaContas();
    ui->BitBtn9->setEnabled(false);
    // the box holds the text of an instalment no longer listed: another one
    // loaded would show under it
    if (commentHeldOffPanel())
        return;
    CarregaParcela();
}

void TF_Recebimento::BitBtn10Click()
{
    // The master mark is tested again here, because hiding the button in FormShow only affects
    // what is seen.
    if (panelOnCurrent() && ctx_.master)
        afterAction(Collection(ctx_).protest(cur_->codigo));
}

void TF_Recebimento::btnQuitarClick()
{
    if (panelOnCurrent() && shell::ModoSuporte != 0)
        afterAction(Collection(ctx_).quit(cur_->codigo, ui->RealEdit3->money()));
}

void TF_Recebimento::AlterarDadosClick()
{
    // Works from cur_ without asking for the panel, since the right-click menu may be opened on a
    // row that was not picked. mayRedate has to agree before the panel opens.
    if (!cur_ || !Collection(ctx_).mayRedate(cur_->codigo))
        return;
    // Both boxes start with the present due date, but only MaskEdit3 is read by BitBtn5Click as
    // the new one.
    ui->MaskEdit3->setDate(cur_->dtven);
    ui->MaskEdit2->setDate(cur_->dtven);
    ui->RealEdit10->setMoney(cur_->valorPa);
    const int form = cur_->fpgto.isEmpty() ? 0 : ui->ComboBox2->findData(cur_->fpgto);
    ui->ComboBox2->setCurrentIndex(form < 0 ? 0 : form);
    // The hold keeps the code of the instalment being changed, and BitBtn5Click uses that code
    // instead of cur_. The controls passed along are those that would move or replace the list.
    redateHold_.begin(cur_->codigo,
                      {ui->EvDBGrid3D2, ui->EvDBGrid3D3, ui->Edit1, ui->Edit2, ui->Edit4, ui->Edit5, ui->RadioButton1,
                       ui->RadioButton2, ui->RadioButton3, ui->RadioButton4, ui->BitBtn9});
    ui->Panel5->show();
    ui->MaskEdit3->setFocus();
}

void TF_Recebimento::BitBtn5Click()
{
    if (!redateHold_.active())
        return;
    // Here an empty date is refused too, unlike for a receipt, since the instalment must keep a
    // due date.
    if (!ui->MaskEdit3->isAcceptable() || ui->MaskEdit3->isEmpty()) {
        prompts().information(ui->MaskEdit3->isEmpty() ? kCampoObrigatorio : ui->MaskEdit3->refusal());
        return;
    }
    ui->BitBtn9->setEnabled(true);
    // The panel stays open on its instalment for another change.
    afterAction(
        Collection(ctx_).redate(redateHold_.key().toInt(), ui->MaskEdit3->date(), chosenFormCode(ui->ComboBox2)));
}

void TF_Recebimento::BitBtn8Click()
{
    // Two rows are needed: the instalment on the panel and the advance chosen. Without either one
    // there is nothing to settle.
    if (!panelOnCurrent() || !Qy_Contasa_->isActive() || Qy_Contasa_->isEmpty())
        return;
    ui->BitBtn9->setEnabled(true);
    AdvanceUse u;
    u.instalment = cur_->codigo;
    u.advance = Qy_Contasa_->field(QStringLiteral("CODIGO")).asInt();
    u.amount = ui->RealEdit11->money();
    u.date = ui->MaskEdit4->date();
    u.historico = ui->Edit3->text();
    u.comentario = commentFor(*cur_);
    u.conta = chosenAccount();
    const Outcome o = Collection(ctx_).settleFromAdvance(u);
    // the use stored the comment the box showed
    if ((o == Outcome::Done || o == Outcome::Partial) && commentHold_.active() &&
        commentHold_.key().toInt() == u.instalment)
        endCommentHold();
    afterAction(o);
}

void TF_Recebimento::BitBtn4Click()
{
    shell::openForm(QStringLiteral("TF_Cheques"), this);
}

int TF_Recebimento::userNumber() const
{
    // A user code that is not a number gives 0, so all such users share one list of scratch
    // cheques.
    return ctx_.userCode.toInt();
}

void TF_Recebimento::reloadScratch()
{
    Qy_x_Cheque_->close();
    Qy_x_Cheque_->setSql(QStringLiteral("select * from X_CHEQUES where USUARIO = :u order by CODIGO"));
    Qy_x_Cheque_->bind(QStringLiteral("u"), userNumber());
    Qy_x_Cheque_->open();
}

// Empties the amount being entered, the running sum, the count and the text boxes of the cheque.
// The sum must go together with the rows, because SpeedButton13Click adds to it without reading
// the list.
void TF_Recebimento::resetChequePanel()
{
    ui->RealEdit18->setMoney(Money());
    ui->RealEdit19->setMoney(Money());
    ui->RealEdit20->setValue(0);
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(ui->Edit7), static_cast<QLineEdit*>(ui->Edit8), static_cast<QLineEdit*>(ui->Edit9),
          static_cast<QLineEdit*>(ui->Edit10), static_cast<QLineEdit*>(ui->Edit11)})
        e->clear();
}

void TF_Recebimento::ComboBox1Click()
{
    // Only the first six letters of the form are compared, in capitals, so every form starting
    // with "CHEQUE" opens the panel for this company. Any other choice hides it.
    if (ctx_.companyIs(kFirmaPainelCheques) && ui->ComboBox1->currentText().left(6) == QLatin1String("CHEQUE")) {
        // A list started anew: no cheque, so nothing summed.
        ui->RealEdit19->setMoney(Money());
        ui->RealEdit20->setValue(0);
        cheques::clearScratchCheques(ctx_.database(), userNumber());
        reloadScratch();
        ui->Panel8->show();
    } else {
        ui->Panel8->hide();
    }
}

void TF_Recebimento::ComboBox3Exit()
{
    const QString item = ui->ComboBox3->currentText();
    if (item.isEmpty())
        return;
    // Splits the entry built in FormShow as code, " - " and name, which assumes a code of three
    // characters. In "123 - NAME" the positions 0 to 2 give "123" and the name starts at position
    // 6.
    ui->Edit6->setText(item.left(3));
    ui->Edit7->setText(item.mid(6, 40));
}

void TF_Recebimento::SpeedButton13Click()
{
    if (!cur_)
        return;
    // The cheques pay the current client's listed open rows: they may add up
    // to what those rows still owe, never to other clients' rows, protested
    // ones or interest not yet charged.
    if (ui->RealEdit18->money() <= Money(0)) {
        prompts().information(kChequeSemValor);
        return;
    }
    const Money soma = ui->RealEdit19->money() + ui->RealEdit18->money();
    // The new cheque is counted before the test, and reaching the limit exactly is allowed: with a
    // limit of 300 and 200 listed, a cheque of 100,00 passes and one of 100,01 is refused.
    if (soma > chequeLimit(*Qy_Contasr_, cur_->cCliente)) {
        prompts().information(kChequesUltrapassam);
        return;
    }
    if (!ui->DateTimePicker1->isAcceptable() || ui->DateTimePicker1->isEmpty()) {
        prompts().information(kCampoObrigatorio);
        return;
    }
    cheques::ScratchCheque c;
    c.client = cur_->cCliente;
    c.banco = ui->Edit6->text();
    c.nBanco = ui->Edit7->text();
    c.agencia = ui->Edit8->text();
    c.conta = ui->Edit9->text();
    c.documento = ui->Edit10->text();
    c.emitente = ui->Edit11->text();
    c.valor = ui->RealEdit18->money();
    c.dtven = ui->DateTimePicker1->date();
    cheques::addScratchCheque(ctx_.database(), userNumber(), c);
    // Sum and count move only after the cheque was added, so an exception from that call leaves
    // them matching the list.
    ui->RealEdit19->setMoney(soma);
    ui->RealEdit20->setValue(ui->RealEdit20->value() + 1);
    reloadScratch();
}

void TF_Recebimento::SpeedButton14Click()
{
    if (Qy_x_Cheque_->isEmpty() || ui->RealEdit19->money() <= Money(0))
        return;
    // The amount is read before the row is removed and the list read again, as the current row is
    // another one afterwards.
    ui->RealEdit19->setMoney(ui->RealEdit19->money() - Qy_x_Cheque_->field(QStringLiteral("VALOR")).money());
    cheques::removeScratchCheque(ctx_.database(), userNumber(), Qy_x_Cheque_->field(QStringLiteral("CODIGO")).asInt());
    if (ui->RealEdit20->value() > 0)
        ui->RealEdit20->setValue(ui->RealEdit20->value() - 1);
    reloadScratch();
}

void TF_Recebimento::BitBtn13Click()
{
    // Cancelling removes every cheque the user has entered, so it is confirmed first. The boxes
    // are then emptied to match the empty list.
    if (!prompts().confirm(QStringLiteral("Confirma o cancelar esta operação?")))
        return;
    cheques::clearScratchCheques(ctx_.database(), userNumber());
    reloadScratch();
    resetChequePanel();
    ui->Panel8->hide();
}

// Settles the listed instalments with the cheques entered. All listed codes are passed with the
// current client's code, since a search by name can list several clients.
void TF_Recebimento::BitBtn12Click()
{
    if (!cur_)
        return;
    QList<int> listed;
    const int n = Qy_Contasr_->recordCount();
    for (int r = 0; r < n; ++r)
        listed << Qy_Contasr_->fieldAt(r, QStringLiteral("CODIGO")).asInt();
    const Outcome o = Collection(ctx_).saveChequePanel(listed, cur_->cCliente, chosenAccount(), userNumber());
    // After a refusal the panel stays open with its cheques, so the cashier can correct the entry
    // and save again.
    if (o == Outcome::Refused)
        return;
    if (o == Outcome::Failed) {
        // Nothing was written: the cheques stay listed for another "Gravar".
        relistKeepingTyped();
        return;
    }
    // The sum and count are reset and the panel closed before the re-list, so the next use starts
    // without the figures of this one.
    resetChequePanel();
    ui->Panel8->hide();
    AtualizaContas();
    setAccount({});
}

}  // namespace finance::receivables
